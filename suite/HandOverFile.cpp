/*
 * Writes and reads the address hand-over as four lines through the line-file helpers, and empties
 * it along with its three sibling files. Each field is flattened to one line before writing, so
 * that no field spills into the lines after it.
 */
#include "suite/HandOverFile.h"

#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"

#include <vector>

namespace {

// One line of the hand-over: CR LF, CR and LF each become one blank.
CString OneLine(CString strField)
{
    // CR LF goes before the lone CR and LF, so "a\r\nb" becomes "a b" and not "a  b".
    strField.Replace("\r\n", " ");
    strField.Replace('\r', ' ');
    strField.Replace('\n', ' ');
    return strField;
}

} // namespace

BOOL WriteHandOverFile(const CString& strBasePath, const CString& strLastName, const CString& strFirstName,
                       const CString& strStreet, const CString& strTown, CString& strError)
{
    const CString lines[] = {OneLine(strLastName), OneLine(strFirstName), OneLine(strStreet), OneLine(strTown)};
    return WriteLineFile(SuiteFilePath(strBasePath, SuiteFile::HandOverAddress), lines, strError);
}

BOOL ReadHandOverFile(const CString& strBasePath, CString& rLastName, CString& rFirstName, CString& rStreet,
                      CString& rTown)
{
    std::vector<CString> lines;
    if (!ReadLineFile(SuiteFilePath(strBasePath, SuiteFile::HandOverAddress), lines, 4, ByteOrderMark::ReadPast)
        || lines.empty())
        return FALSE;
    // Pads a short file with empty fields, so a file holding only a surname still sets all four
    // outputs.
    lines.resize(4);
    rLastName = lines[0];
    rFirstName = lines[1];
    rStreet = lines[2];
    rTown = lines[3];
    return TRUE;
}

void EmptyHandOverFiles(const CString& strBasePath)
{
    for (SuiteFile handOver : {SuiteFile::HandOverAddress, SuiteFile::HandOverFirstName, SuiteFile::HandOverStreet,
                               SuiteFile::HandOverTown}) {
        CFile file;
        // modeCreate without modeNoTruncate cuts an existing file to zero length.
        if (file.Open(SuiteFilePath(strBasePath, handOver), CFile::modeCreate | CFile::modeWrite))
            file.Close();
    }
}

/*
 * Writes, reads and empties the hand-over files found under a base path. WriteHandOverFile puts
 * the four address fields on one line each, in the order last name, first name, street, town.
 * ReadHandOverFile reads those four lines back in the same order. EmptyHandOverFiles cuts the
 * address file and three other hand-over files to zero length. ReadHandOverFile reports a
 * zero-length file as no hand-over.
 */
#include "customerdb/handover/HandOverFile.h"

#include "customerdb/handover/SuiteFiles.h"

namespace {

CString MessageOf(const CFileException& error)
{
    CString strMessage;
    // Gives the framework 512 characters for the text; ReleaseBuffer then sets the length at the
    // terminating zero.
    error.GetErrorMessage(strMessage.GetBuffer(512), 512);
    strMessage.ReleaseBuffer();
    return strMessage;
}

// Creates or empties the file and writes the lines; the file is whole only once it is closed.
// A failure leaves the framework's message for it in strError.
BOOL WriteLines(const CString& strPath, std::initializer_list<CString> lines, CString& strError)
{
    CStdioFile file;
    CFileException error;
    // modeCreate without modeNoTruncate empties a file that already exists, so an older, longer
    // hand-over leaves no lines behind.
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error)) {
        strError = MessageOf(error);
        return FALSE;
    }
    try {
        for (const CString& line : lines) {
            file.WriteString(line + "\n");
            file.Flush();
        }
        file.Close();
    } catch (CFileException* e) {
        strError = MessageOf(*e);
        e->Delete();
        // Abort closes the handle without throwing again, so strError keeps the first failure's
        // text.
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

// One line of the hand-over: CR LF, CR and LF each become one blank.
CString OneLine(CString strField)
{
    // CR LF is replaced first so it becomes one blank, not two: "Haupt\r\nstr." gives "Haupt
    // str.".
    strField.Replace("\r\n", " ");
    strField.Replace('\r', ' ');
    strField.Replace('\n', ' ');
    return strField;
}

} // namespace

BOOL WriteHandOverFile(const CString& strBasePath, const CString& strLastName, const CString& strFirstName,
                       const CString& strStreet, const CString& strTown, CString& strError)
{
    return WriteLines(SuiteFilePath(strBasePath, SuiteFile::HandOverAddress),
                      {OneLine(strLastName), OneLine(strFirstName), OneLine(strStreet), OneLine(strTown)}, strError);
}

BOOL ReadHandOverFile(const CString& strBasePath, CString& rLastName, CString& rFirstName, CString& rStreet,
                      CString& rTown)
{
    CStdioFile file;
    if (!file.Open(SuiteFilePath(strBasePath, SuiteFile::HandOverAddress), CFile::modeRead | CFile::typeText | CFile::shareDenyNone))
        return FALSE;
    // An empty file, such as the one EmptyHandOverFiles leaves, returns FALSE before any of the
    // four fields is touched.
    if (file.GetLength() == 0)
        return FALSE;
    for (CString* pField : {&rLastName, &rFirstName, &rStreet, &rTown}) {
        // A file that ends early empties the fields still missing: with two lines, street and town
        // come back empty.
        if (!file.ReadString(*pField))
            pField->Empty();
    }
    file.Close();
    return TRUE;
}

void EmptyHandOverFiles(const CString& strBasePath)
{
    for (SuiteFile handOver : {SuiteFile::HandOverAddress, SuiteFile::HandOverFirstName, SuiteFile::HandOverStreet,
                               SuiteFile::HandOverTown}) {
        CFile file;
        // Opening with modeCreate alone truncates the file; a file that cannot be opened is
        // skipped without a report.
        if (file.Open(SuiteFilePath(strBasePath, handOver), CFile::modeCreate | CFile::modeWrite))
            file.Close();
    }
}

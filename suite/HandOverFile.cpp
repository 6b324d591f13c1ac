#include "suite/HandOverFile.h"

#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"

namespace {

// One line of the hand-over: CR LF, CR and LF each become one blank.
CString OneLine(CString strField)
{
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
    CStdioFile file;
    if (!file.Open(SuiteFilePath(strBasePath, SuiteFile::HandOverAddress), CFile::modeRead | CFile::typeText | CFile::shareDenyNone))
        return FALSE;
    if (file.GetLength() == 0)
        return FALSE;
    for (CString* pField : {&rLastName, &rFirstName, &rStreet, &rTown}) {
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
        if (file.Open(SuiteFilePath(strBasePath, handOver), CFile::modeCreate | CFile::modeWrite))
            file.Close();
    }
}

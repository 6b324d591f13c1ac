#include "suite/DatabaseStateFile.h"

#include "suite/SuiteFiles.h"

const char kDatabaseStateOK[] = "";
const char kDatabaseStateBroken[] = "NO";

void WriteDatabaseState(const CString& strBasePath, const CString& strState)
{
    try {
        CStdioFile file(SuiteFilePath(strBasePath, SuiteFile::DatabaseState), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString(strState);
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
    }
}

CString ReadDatabaseState(const CString& strBasePath)
{
    CStdioFile file(SuiteFilePath(strBasePath, SuiteFile::DatabaseState), CFile::modeRead | CFile::typeText);
    CString strState;
    if (!file.ReadString(strState))
        strState.Empty();
    file.Close();
    return strState;
}

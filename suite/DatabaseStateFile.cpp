/*
 * Keeps the database state as the whole text of one file in the data folder. A write replaces the
 * file and swallows its exception, while a read takes only the first line and lets its exception
 * through.
 */
#include "suite/DatabaseStateFile.h"

#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"

#include <vector>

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
    std::vector<CString> lines;
    ReadLinesOrThrow(SuiteFilePath(strBasePath, SuiteFile::DatabaseState), lines, 1, kMaxLineFileBytes,
                     ByteOrderMark::ReadPast);
    // A file without lines reads as an empty CString.
    return lines.empty() ? CString() : lines.front();
}

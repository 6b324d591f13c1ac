#include "records/InvoiceArchiveFolder.h"

#include "customerdb/handover/SuiteFiles.h"
#include "install/ShellOperation.h"
#include "records/InvoiceArchiveRecord.h"

namespace {

constexpr FILEOP_FLAGS kSilently = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;

BOOL IsFolder(const CString& strPath)
{
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

BOOL DeleteArchiveRecord(const CString& strPath)
{
    if (!InvoiceArchiveRecordExists(strPath))
        return FALSE;
    RunShellOperation(FO_DELETE, ShellListOf(strPath), CString(), kSilently);
    return TRUE;
}

void ResetArchiveFolder(const CString& strBasePath)
{
    const CString strArchive = SuiteFolderPath(strBasePath, SuiteFolder::Archive);
    RunShellOperation(FO_DELETE, ShellListOf(strArchive), CString(), kSilently);
    RunShellOperation(FO_COPY, ShellListOf(SuiteFolderPath(strBasePath, SuiteFolder::ArchiveTemplate)),
                      SuiteFolderPath(strBasePath, SuiteFolder::Data), kSilently);
    RunShellOperation(FO_COPY, ShellListOf(SuiteFilePath(strBasePath, SuiteFile::ArchivePlaceholder)), strArchive,
                      kSilently);
    if (!IsFolder(strArchive))
        CreateDirectoryA(strArchive, NULL);
}

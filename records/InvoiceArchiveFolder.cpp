#include "records/InvoiceArchiveFolder.h"

#include "records/InvoiceArchiveRecord.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"

namespace zentavo {

namespace {

constexpr FILEOP_FLAGS kSilently = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;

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
    if (!FolderExists(strArchive))
        CreateDirectoryA(strArchive, NULL);
}

}  // namespace zentavo

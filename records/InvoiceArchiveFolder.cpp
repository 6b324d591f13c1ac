/*
 * Deletes archive records and rebuilds the archive folder through quiet shell operations. A reset
 * deletes the folder, copies the template folder into the data folder and the placeholder file
 * into the archive, then creates the folder empty if the copies left none.
 */
#include "records/InvoiceArchiveFolder.h"

#include "records/InvoiceArchiveRecord.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"

namespace zentavo {

BOOL DeleteArchiveRecord(const CString& strPath)
{
    // A folder or a missing path returns FALSE and nothing is deleted.
    if (!InvoiceArchiveRecordExists(strPath))
        return FALSE;
    DeleteQuietly(strPath);
    return TRUE;
}

void ResetArchiveFolder(const CString& strBasePath)
{
    const CString strArchive = SuiteFolderPath(strBasePath, SuiteFolder::Archive);
    DeleteQuietly(strArchive);
    RunShellOperation(FO_COPY, ShellListOf(SuiteFolderPath(strBasePath, SuiteFolder::ArchiveTemplate)),
                      SuiteFolderPath(strBasePath, SuiteFolder::Data), kQuietShellFlags);
    RunShellOperation(FO_COPY, ShellListOf(SuiteFilePath(strBasePath, SuiteFile::ArchivePlaceholder)), strArchive,
                      kQuietShellFlags);
    if (!FolderExists(strArchive))
        CreateDirectoryA(strArchive, NULL);
}

}  // namespace zentavo

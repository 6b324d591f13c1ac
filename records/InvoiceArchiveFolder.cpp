#include "records/InvoiceArchiveFolder.h"

#include "customerdb/handover/SuiteFiles.h"
#include "records/InvoiceArchiveRecord.h"

#include <string>

namespace {

constexpr FILEOP_FLAGS kSilently = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;

// The shell's list form: the path ended by a zero, the list by a second one.
std::string ShellList(const CString& strPath)
{
    std::string list(strPath.GetString(), size_t(strPath.GetLength()));
    list.append(2, '\0');
    return list;
}

void ShellOperation(UINT wFunc, const CString& strFrom, const CString& strTo)
{
    const std::string from = ShellList(strFrom);
    const std::string to = ShellList(strTo);
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = wFunc;
    operation.pFrom = from.c_str();
    operation.pTo = strTo.IsEmpty() ? nullptr : to.c_str();
    operation.fFlags = kSilently;
    SHFileOperationA(&operation);
}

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
    ShellOperation(FO_DELETE, strPath, CString());
    return TRUE;
}

void ResetArchiveFolder(const CString& strBasePath)
{
    const CString strArchive = SuiteFolderPath(strBasePath, SuiteFolder::Archive);
    ShellOperation(FO_DELETE, strArchive, CString());
    ShellOperation(FO_COPY, SuiteFolderPath(strBasePath, SuiteFolder::ArchiveTemplate),
                   SuiteFolderPath(strBasePath, SuiteFolder::Data));
    ShellOperation(FO_COPY, SuiteFilePath(strBasePath, SuiteFile::ArchivePlaceholder), strArchive);
    if (!IsFolder(strArchive))
        CreateDirectoryA(strArchive, NULL);
}

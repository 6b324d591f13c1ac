/*
 * Collects file replacements and removals in the order they are added and hands them all to
 * SaveFilesAsOneChange with the base path, so nothing reaches disk before Save.
 */
#include "settings/FileChange.h"

#include "settings/SettingFiles.h"

namespace zentavo {

CFileChange::CFileChange(const CString& strBasePath) : m_strBasePath(strBasePath)
{
}

void CFileChange::Add(const CString& strPath, const CString& strBytes)
{
    m_files.push_back({strPath, strBytes});
}

void CFileChange::Remove(const CString& strPath)
{
    // Empty bytes with the TRUE flag mark a removal, not a write of an empty file.
    m_files.push_back({strPath, CString(), TRUE});
}

BOOL CFileChange::Save(FileChangeFailure& rFailure) const
{
    return SaveFilesAsOneChange(m_strBasePath, m_files, rFailure);
}

void AddSettingString(CFileChange& change, const CString& strPath, const CString& strValue)
{
    change.Add(strPath, SettingFileBytes(strValue));
}

void AddSettingInts(CFileChange& change, const CString& strPath, const int* pValues, int nCount)
{
    change.Add(strPath, SettingFileBytes(SettingIntsText(pValues, nCount)));
}

}  // namespace zentavo

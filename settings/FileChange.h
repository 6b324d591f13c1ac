// CFileChange: several files of the data folder saved or removed as one change, through the change
// journal: after a failure or a kill each change is wholly there or wholly absent, and a failed one
// says which file failed and why.
#pragma once

#include "platform/afx.h"
#include "suite/ChangeJournal.h"

#include <vector>

namespace zentavo {

class CFileChange {
public:
    explicit CFileChange(const CString& strBasePath);
    // Adds the replacement of the file by the bytes; a file may be written more than once.
    void Add(const CString& strPath, const CString& strBytes);
    // Adds the removal of the file, where it is there.
    void Remove(const CString& strPath);
    // FALSE, with rFailure, when the change could not be saved (suite/ChangeJournal.h).
    BOOL Save(FileChangeFailure& rFailure) const;

private:
    CString m_strBasePath;
    std::vector<ChangedFile> m_files;
};

// Adds the replacement of a settings file by the text, or by the numbers, as the settings writers
// write them.
void AddSettingString(CFileChange& change, const CString& strPath, const CString& strValue);
void AddSettingInts(CFileChange& change, const CString& strPath, const int* pValues, int nCount);

}  // namespace zentavo

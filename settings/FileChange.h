// CFileChange: several files saved as one change. Each write replaces one file whole; when one
// fails, the files the change wrote before it get their old bytes back, the one written last first,
// so that a failed change leaves the old files and says which file failed and why.
#pragma once

#include "platform/afx.h"

#include <functional>
#include <vector>

// Replaces one file; FALSE, with the framework's message in rReason, when it could not.
using FileWrite = std::function<BOOL(CString& rReason)>;

// A write that throws CFileException* when it fails, as a FileWrite.
FileWrite ThrowingFileWrite(std::function<void()> write);

struct FileChangeFailure {
    CString strPath;       // the file that could not be written
    CString strReason;     // the framework's message, naming the file
    BOOL bRestored = TRUE; // every file written before it holds its old content again
};

class CFileChange {
public:
    // Adds a write of the file; a file may be written more than once.
    void Add(const CString& strPath, FileWrite write);
    // Writes in the order added and stops at the first failure: FALSE and rFailure then. A file that
    // exists but cannot be read fails before it is written, since it could not be put back.
    BOOL Save(FileChangeFailure& rFailure) const;

private:
    struct Step {
        CString strPath;
        FileWrite write;
    };
    std::vector<Step> m_steps;
};

// Adds the replacement of a settings file by the text (as WriteSettingString writes it).
void AddSettingString(CFileChange& change, const CString& strPath, const CString& strValue);

#include "settings/FileChange.h"

#include "settings/SettingFiles.h"

#include <algorithm>

namespace {

CString ReasonOf(const CFileException& error)
{
    CString strReason;
    error.GetErrorMessage(strReason.GetBuffer(512), 512);
    strReason.ReleaseBuffer();
    return strReason;
}

// A file's content before the change; a missing file is put back by removing it.
struct OldFile {
    CString strPath;
    BOOL bExisted = FALSE;
    CString strBytes;
};

BOOL ReadOldFile(const CString& strPath, OldFile& rOld, CString& rReason)
{
    rOld.strPath = strPath;
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone, &error)) {
        if (error.m_cause != CFileException::fileNotFound) {
            rReason = ReasonOf(error);
            return FALSE;
        }
        rOld.bExisted = FALSE;
        return TRUE;
    }
    try {
        char buffer[4096];
        for (UINT nRead; (nRead = file.Read(buffer, sizeof buffer)) > 0;)
            rOld.strBytes += CString(buffer, int(nRead));
        file.Close();
    } catch (CFileException* pError) {
        rReason = ReasonOf(*pError);
        pError->Delete();
        return FALSE;
    }
    rOld.bExisted = TRUE;
    return TRUE;
}

BOOL PutBack(const OldFile& old)
{
    try {
        if (!old.bExisted) {
            CFile::Remove(old.strPath);
            return TRUE;
        }
        CFile file(old.strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write(old.strBytes.GetString(), UINT(old.strBytes.GetLength()));
        file.Close();
        return TRUE;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

// Puts the written files back, the one written last first, and stops at the first that cannot be:
// the ones written before it keep their new content, so nothing they gained is lost.
BOOL PutBackInReverse(const std::vector<OldFile>& written)
{
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
        if (!PutBack(*it))
            return FALSE;
    }
    return TRUE;
}

}  // namespace

FileWrite ThrowingFileWrite(std::function<void()> write)
{
    return [write = std::move(write)](CString& rReason) {
        try {
            write();
            return TRUE;
        } catch (CFileException* pError) {
            rReason = ReasonOf(*pError);
            pError->Delete();
            return FALSE;
        }
    };
}

void AddSettingString(CFileChange& change, const CString& strPath, const CString& strValue)
{
    change.Add(strPath, ThrowingFileWrite([strPath, strValue] { WriteSettingString(strPath, strValue); }));
}

void CFileChange::Add(const CString& strPath, FileWrite write)
{
    m_steps.push_back({strPath, std::move(write)});
}

BOOL CFileChange::Save(FileChangeFailure& rFailure) const
{
    // In the order of each file's last write so far, with its content before the change.
    std::vector<OldFile> written;
    for (const Step& step : m_steps) {
        auto it = std::find_if(written.begin(), written.end(),
                               [&](const OldFile& old) { return old.strPath.CompareNoCase(step.strPath) == 0; });
        OldFile old;
        CString strReason;
        const BOOL bWrittenBefore = it != written.end();
        BOOL bRead = TRUE;
        if (bWrittenBefore) {
            old = *it;
            written.erase(it);
        } else {
            bRead = ReadOldFile(step.strPath, old, strReason);
        }
        if (!bRead || !step.write(strReason)) {
            // A failed save leaves its file as it was: as this change wrote it before, or old; a new
            // one may stay behind empty, as the framework makes it, and goes too.
            CFileStatus status;
            if (bWrittenBefore || (bRead && !old.bExisted && CFile::GetStatus(step.strPath, status)))
                written.push_back(old);
            rFailure.strPath = step.strPath;
            rFailure.strReason = strReason;
            rFailure.bRestored = PutBackInReverse(written);
            return FALSE;
        }
        written.push_back(old);
    }
    return TRUE;
}

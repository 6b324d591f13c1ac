#include "suite/ChangeJournal.h"

#include "suite/FileErrorText.h"
#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

// Shaped as a save's hidden temporary (".~<name>.zsave"), which finders and copies pass over.
const char kChangeJournalName[] = ".~Aenderungsjournal.zsave";

namespace {

// Version 1 (of earlier builds) holds no file's former state; version 2 holds its digest.
const char kJournalHeadV1[] = "Zentavo-Aenderung 1\n";
const char kJournalHead[] = "Zentavo-Aenderung 2\n";
const char kJournalEnd[] = "Ende ";
// What a version 2 journal records of a file that was not there before.
const char kAbsent[] = "-";
// A change holds at most the six lists and a record, each within the bound of a line file.
constexpr ULONGLONG kMaxJournalBytes = 8 * kMaxLineFileBytes;

// Byte for byte, a NUL byte too.
bool SameBytes(const CString& a, const CString& b)
{
    return a.GetLength() == b.GetLength() && std::memcmp(a.GetString(), b.GetString(), size_t(a.GetLength())) == 0;
}

// FNV-1a over the bytes, as 16 hexadecimal digits: a journal cut or changed anywhere fails it, and a
// file changed since the journal was written no longer matches its former state.
CString DigestOf(const CString& strBytes)
{
    uint64_t nSum = 14695981039346656037ULL;
    for (int i = 0; i < strBytes.GetLength(); ++i)
        nSum = (nSum ^ uint8_t(strBytes.GetString()[i])) * 1099511628211ULL;
    CString strSum;
    strSum.Format("%016llx", static_cast<unsigned long long>(nSum));
    return strSum;
}

CString CheckSumOf(const CString& strBytes)
{
    return DigestOf(strBytes) + "\n";
}

CString DataFolder(const CString& strBasePath)
{
    return SuiteFolderPath(strBasePath, SuiteFolder::Data);
}

CString JournalPath(const CString& strBasePath)
{
    return DataFolder(strBasePath) + "\\" + kChangeJournalName;
}

// Folders and a file below the data folder, none of them empty, "." or "..", none a temporary, and
// nothing a path could leave the folder by: a damaged journal never names a file elsewhere.
bool IsNameBelowDataFolder(const CString& strName)
{
    for (int nStart = 0;;) {
        const int nEnd = strName.Find('\\', nStart);
        const CString strPart = nEnd < 0 ? strName.Mid(nStart) : strName.Mid(nStart, nEnd - nStart);
        if (strPart.IsEmpty() || strPart == "." || strPart == ".." || strPart.FindOneOf("/:") >= 0
            || int(std::strlen(strPart.GetString())) != strPart.GetLength() || AfxIsTemporarySaveName(strPart))
            return false;
        if (nEnd < 0)
            return true;
        nStart = nEnd + 1;
    }
}

// A decimal count at nPos ended by cEnd; false when there is none.
bool ReadCount(const CString& strBytes, int& nPos, char cEnd, int& rCount)
{
    long long nValue = 0;
    const int nStart = nPos;
    for (; nPos < strBytes.GetLength() && nPos - nStart < 10; ++nPos) {
        const char c = strBytes.GetString()[nPos];
        if (c < '0' || c > '9')
            break;
        nValue = nValue * 10 + (c - '0');
    }
    if (nPos == nStart || nPos >= strBytes.GetLength() || strBytes.GetString()[nPos] != cEnd || nValue > INT_MAX)
        return false;
    ++nPos;
    rCount = int(nValue);
    return true;
}

// A file of a journal: its name below the data folder, its new bytes, and what it held before
// (kAbsent or a digest; empty in a version 1 journal, which does not know it).
struct JournaledFile {
    CString strName;
    CString strBytes;
    CString strBefore;
};

struct Journal {
    bool bKnowsFormerState = true;
    std::vector<JournaledFile> files;
};

// The former state at nPos, ended by a line end: kAbsent or a digest.
bool ReadFormerState(const CString& strBytes, int& nPos, CString& rBefore)
{
    const int nEnd = strBytes.Find('\n', nPos);
    if (nEnd < 0)
        return false;
    rBefore = strBytes.Mid(nPos, nEnd - nPos);
    nPos = nEnd + 1;
    return rBefore == kAbsent || (rBefore.GetLength() == 16 && rBefore.SpanIncluding("0123456789abcdef") == rBefore);
}

// The files of a complete journal; false for one that is cut short or damaged.
bool ParseJournal(const CString& strBytes, Journal& rJournal)
{
    const int nLength = strBytes.GetLength();
    int nPos = int(sizeof kJournalHead) - 1;
    rJournal.bKnowsFormerState = SameBytes(strBytes.Left(nPos), kJournalHead);
    if (!rJournal.bKnowsFormerState && !SameBytes(strBytes.Left(nPos), kJournalHeadV1))
        return false;
    std::vector<JournaledFile>& rFiles = rJournal.files;
    for (;;) {
        const int nEndAt = nPos;
        if (SameBytes(strBytes.Mid(nPos, int(sizeof kJournalEnd) - 1), kJournalEnd)) {
            nPos += int(sizeof kJournalEnd) - 1;
            int nCount = 0;
            return ReadCount(strBytes, nPos, ' ', nCount) && nCount == int(rFiles.size())
                && SameBytes(strBytes.Mid(nPos), CheckSumOf(strBytes.Left(nEndAt)));
        }
        int nName = 0, nSize = 0;
        JournaledFile file;
        if (!ReadCount(strBytes, nPos, ' ', nName) || !ReadCount(strBytes, nPos, rJournal.bKnowsFormerState ? ' ' : '\n', nSize)
            || (rJournal.bKnowsFormerState && !ReadFormerState(strBytes, nPos, file.strBefore))
            || nName > nLength - nPos || nSize >= nLength - nPos - nName)
            return false;
        file.strName = strBytes.Mid(nPos, nName);
        file.strBytes = strBytes.Mid(nPos + nName, nSize);
        nPos += nName + nSize;
        if (strBytes.GetString()[nPos++] != '\n' || !IsNameBelowDataFolder(file.strName))
            return false;
        rFiles.push_back(file);
    }
}

CString JournalBytes(const std::vector<JournaledFile>& files)
{
    CString strText = kJournalHead;
    for (const JournaledFile& file : files) {
        CString strSizes;
        strSizes.Format("%d %d %s\n", file.strName.GetLength(), file.strBytes.GetLength(), file.strBefore.GetString());
        strText += strSizes;
        strText += file.strName;
        strText += file.strBytes;
        strText += '\n';
    }
    CString strEnd;
    strEnd.Format("%s%d ", kJournalEnd, int(files.size()));
    strEnd += CheckSumOf(strText);
    return strText + strEnd;
}

CString FormerStateOf(BOOL bExisted, const CString& strOldBytes)
{
    return bExisted ? DigestOf(strOldBytes) : CString(kAbsent);
}

// Replaces the file whole; throws CFileException* when it cannot, and the old file then stays.
void WriteWholeFile(const CString& strPath, const CString& strBytes)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(strBytes.GetString(), UINT(strBytes.GetLength()));
    file.Close();
}

BOOL RemoveFile(const CString& strPath)
{
    try {
        CFile::Remove(strPath);
        return TRUE;
    } catch (CFileException* pError) {
        pError->Delete();
        return FALSE;
    }
}

// Whether a file that does not hold its new bytes still holds what it held when the journal was
// written. A version 1 journal does not know that: a file written after it, by another program,
// then holds something newer.
bool HoldsFormerState(const Journal& journal, const JournaledFile& file, BOOL bExists, const CString& strNow,
                      const CString& strPath, const CFileStatus& journalStatus)
{
    if (journal.bKnowsFormerState)
        return file.strBefore == FormerStateOf(bExists, strNow);
    CFileStatus status;
    return !bExists || !CFile::GetStatus(strPath, status) || status.m_mtime <= journalStatus.m_mtime;
}

// Rolls the journal forward. FALSE, with the file and the reason, when a file could not be read or
// written.
BOOL RollForward(const CString& strBasePath, CString& rPath, CString& rReason)
{
    const CString strJournal = JournalPath(strBasePath);
    CString strBytes;
    BOOL bExists = FALSE;
    CFileStatus journalStatus;
    if (!ReadFileBytes(strJournal, strBytes, bExists, rReason, kMaxJournalBytes) || !bExists
        || !CFile::GetStatus(strJournal, journalStatus))
        return TRUE;
    Journal journal;
    if (!ParseJournal(strBytes, journal)) {
        RemoveFile(strJournal);
        return TRUE;
    }
    std::vector<const JournaledFile*> toWrite;
    bool bCurrent = true;
    for (const JournaledFile& file : journal.files) {
        const CString strPath = DataFolder(strBasePath) + "\\" + file.strName;
        CString strNow;
        BOOL bFileExists = FALSE;
        if (!ReadFileBytes(strPath, strNow, bFileExists, rReason)) {
            rPath = strPath;
            return FALSE;
        }
        if (bFileExists && SameBytes(strNow, file.strBytes))
            continue;
        if (!HoldsFormerState(journal, file, bFileExists, strNow, strPath, journalStatus))
            bCurrent = false;
        toWrite.push_back(&file);
    }
    for (const JournaledFile* pFile : bCurrent ? toWrite : std::vector<const JournaledFile*>()) {
        const CString strPath = DataFolder(strBasePath) + "\\" + pFile->strName;
        try {
            WriteWholeFile(strPath, pFile->strBytes);
        } catch (CFileException* pError) {
            rPath = strPath;
            rReason = FileErrorText(*pError);
            pError->Delete();
            return FALSE;
        }
    }
    RemoveFile(strJournal);
    return TRUE;
}

struct PlannedFile {
    CString strPath;
    CString strBytes;
    CString strName; // below the data folder
    BOOL bExisted = FALSE;
    CString strOldBytes;
    std::unique_ptr<CFile> pSave; // the new content in its hidden temporary, until it takes the file's place
};

BOOL Failed(FileChangeFailure& rFailure, const CString& strPath, const CString& strReason, BOOL bRestored)
{
    rFailure.strPath = strPath;
    rFailure.strReason = strReason;
    rFailure.bRestored = bRestored;
    return FALSE;
}

// Each file once, with the bytes it was given last.
std::vector<PlannedFile> PlanOf(const std::vector<ChangedFile>& files)
{
    std::vector<PlannedFile> planned;
    for (const ChangedFile& file : files) {
        PlannedFile* pFound = nullptr;
        for (PlannedFile& plan : planned) {
            if (plan.strPath.CompareNoCase(file.strPath) == 0)
                pFound = &plan;
        }
        if (!pFound) {
            pFound = &planned.emplace_back();
            pFound->strPath = file.strPath;
        }
        pFound->strBytes = file.strBytes;
    }
    return planned;
}

void DiscardSaves(std::vector<PlannedFile>& planned)
{
    for (PlannedFile& plan : planned) {
        if (plan.pSave)
            plan.pSave->Abort();
    }
}

// Puts back the first nWritten files, the one written last first, then drops the journal; FALSE
// when one could not be, and the journal then stays to complete the change at the next start.
BOOL PutBack(const CString& strBasePath, const std::vector<PlannedFile>& planned, size_t nWritten, bool bJournaled)
{
    for (size_t i = nWritten; i-- > 0;) {
        const PlannedFile& plan = planned[i];
        try {
            if (plan.bExisted)
                WriteWholeFile(plan.strPath, plan.strOldBytes);
            else
                CFile::Remove(plan.strPath);
        } catch (CFileException* pError) {
            pError->Delete();
            return FALSE;
        }
    }
    return !bJournaled || RemoveFile(JournalPath(strBasePath));
}

}  // namespace

CString ChangeJournalBytes(const CString& strBasePath, const std::vector<ChangedFile>& files)
{
    std::vector<JournaledFile> journaled;
    for (const ChangedFile& file : files) {
        CString strOldBytes, strIgnored;
        BOOL bExisted = FALSE;
        ReadFileBytes(DataFolder(strBasePath) + "\\" + file.strPath, strOldBytes, bExisted, strIgnored);
        journaled.push_back({file.strPath, file.strBytes, FormerStateOf(bExisted, strOldBytes)});
    }
    return JournalBytes(journaled);
}

BOOL SaveFilesAsOneChange(const CString& strBasePath, const std::vector<ChangedFile>& files, FileChangeFailure& rFailure)
{
    // A change left behind is finished first, so that changes reach the files in their order; one
    // that cannot be stays for the next start.
    CString strReason;
    if (!FinishJournaledChange(strBasePath, &rFailure))
        return FALSE;
    std::vector<PlannedFile> planned = PlanOf(files);
    const CString strFolder = DataFolder(strBasePath) + "\\";
    for (PlannedFile& plan : planned) {
        if (plan.strPath.Left(strFolder.GetLength()).CompareNoCase(strFolder) != 0
            || !IsNameBelowDataFolder(plan.strName = plan.strPath.Mid(strFolder.GetLength())))
            return Failed(rFailure, plan.strPath, FileErrorText(CFileException(CFileException::badPath, -1, plan.strPath)), TRUE);
        // A file that is there but cannot be read could not be put back: it fails before any is written.
        if (!ReadFileBytes(plan.strPath, plan.strOldBytes, plan.bExisted, strReason))
            return Failed(rFailure, plan.strPath, strReason, TRUE);
    }
    // The journal first: a folder that takes no new file refuses the change before any file is touched.
    const bool bJournaled = planned.size() > 1;
    if (bJournaled) {
        std::vector<JournaledFile> journaled;
        for (const PlannedFile& plan : planned)
            journaled.push_back({plan.strName, plan.strBytes, FormerStateOf(plan.bExisted, plan.strOldBytes)});
        try {
            WriteWholeFile(JournalPath(strBasePath), JournalBytes(journaled));
        } catch (CFileException* pError) {
            // Told as the first file's failure: the journal is nothing the user knows of.
            const PlannedFile& first = planned.front();
            strReason = FileErrorText(CFileException(pError->m_cause, pError->m_lOsError, first.strPath));
            pError->Delete();
            return Failed(rFailure, first.strPath, strReason, TRUE);
        }
    }
    // Every new content into its hidden temporary before any takes its file's place: a full disk
    // refuses one while every file is still old.
    for (PlannedFile& plan : planned) {
        try {
            plan.pSave = std::make_unique<CFile>(plan.strPath, CFile::modeCreate | CFile::modeWrite);
            plan.pSave->Write(plan.strBytes.GetString(), UINT(plan.strBytes.GetLength()));
        } catch (CFileException* pError) {
            strReason = FileErrorText(*pError);
            pError->Delete();
            DiscardSaves(planned);
            return Failed(rFailure, plan.strPath, strReason, PutBack(strBasePath, planned, 0, bJournaled));
        }
    }
    for (size_t i = 0; i < planned.size(); ++i) {
        try {
            planned[i].pSave->Close();
        } catch (CFileException* pError) {
            strReason = FileErrorText(*pError);
            pError->Delete();
            DiscardSaves(planned);
            return Failed(rFailure, planned[i].strPath, strReason, PutBack(strBasePath, planned, i, bJournaled));
        }
    }
    if (bJournaled)
        RemoveFile(JournalPath(strBasePath));
    return TRUE;
}

BOOL FinishJournaledChange(const CString& strBasePath, FileChangeFailure* pFailure)
{
    CString strPath, strReason;
    if (RollForward(strBasePath, strPath, strReason))
        return TRUE;
    if (pFailure) {
        // Nothing of a later change is written while an earlier one stays unfinished: the files hold
        // what they held, and the earlier change is tried again at every save and start.
        pFailure->strPath = strPath;
        pFailure->strReason.Format("Eine zuvor unterbrochene Änderung der Daten konnte nicht abgeschlossen werden:\n"
                                   "%s\n"
                                   "Solange das nicht gelingt, wird keine weitere Änderung gespeichert.",
                                   strReason.GetString());
        pFailure->bRestored = TRUE;
        pFailure->bEarlierChangeUnfinished = TRUE;
    }
    return FALSE;
}

void FinishJournaledChangeAtStart()
{
    FileChangeFailure failure;
    if (FinishJournaledChange(kSuiteBasePath, &failure))
        return;
    AfxMessageBox(failure.strReason + "\n\nBis dahin zeigt das Programm die Daten in ihrem Stand vor dieser Änderung.",
                  MB_OK | MB_ICONEXCLAMATION);
}

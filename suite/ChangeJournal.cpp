#include "suite/ChangeJournal.h"

#include "suite/ChangeJournalFormat.h"
#include "suite/ChangeJournalLock.h"
#include "suite/FileErrorText.h"
#include "suite/LineFile.h"
#include "suite/SuiteFiles.h"

#include <algorithm>
#include <memory>
#include <optional>

// Shaped as a save's hidden temporary (".~<name>.zsave"), which finders and copies pass over.
const char kChangeJournalName[] = ".~Aenderungsjournal-2.zsave";
const char kEarlierChangeJournalName[] = ".~Aenderungsjournal.zsave";

namespace {

// A change holds at most the six lists and a record, each within the bound of a line file.
constexpr ULONGLONG kMaxJournalBytes = 8 * kMaxLineFileBytes;
// Another program's change, or its roll-forward, holds the lock for the moments of a few writes.
constexpr DWORD kLockWaitMilliseconds = 10000;

CString DataFolder(const CString& strBasePath)
{
    return SuiteFolderPath(strBasePath, SuiteFolder::Data);
}

CString JournalPath(const CString& strBasePath, LPCTSTR pszName = kChangeJournalName)
{
    return DataFolder(strBasePath) + "\\" + pszName;
}

// Replaces the file whole; throws CFileException* when it cannot, and the old file then stays.
void WriteWholeFile(const CString& strPath, const CString& strBytes)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(strBytes.GetString(), UINT(strBytes.GetLength()));
    file.Close();
}

// Writes the file's new bytes, or removes it; throws CFileException* when it cannot.
void WriteOrRemove(const CString& strPath, const JournaledFile& file)
{
    if (file.bRemoved)
        CFile::Remove(strPath);
    else
        WriteWholeFile(strPath, file.strBytes);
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

// Whether a file that does not hold its new bytes still holds what it held when the journal was written.
enum class FormerState {
    Held,
    Overtaken,  // another program wrote it since
    Undecided,  // an earlier build's journal, and the file's time cannot be told from the journal's
};

std::optional<FILETIME> WriteTimeOf(const CString& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesEx(strPath, GetFileExInfoStandard, &data))
        return std::nullopt;
    return data.ftLastWriteTime;
}

FormerState FormerStateOfFile(const ChangeJournalContent& journal, const JournaledFile& file, BOOL bExists,
                              const CString& strNow, const CString& strPath, const std::optional<FILETIME>& journalTime)
{
    if (journal.bKnowsFormerState)
        return file.strBefore == FormerStateOf(bExists, strNow) ? FormerState::Held : FormerState::Overtaken;
    // A version 1 journal does not know what a file held: a file last written before the journal holds
    // it, one written after it holds something newer, and one of the very same time could be either
    // (a coarse clock, a file system of two-second times).
    if (!bExists)
        return FormerState::Held;
    const std::optional<FILETIME> fileTime = WriteTimeOf(strPath);
    if (!journalTime || !fileTime)
        return FormerState::Undecided;
    const LONG nOrder = CompareFileTime(&*fileTime, &*journalTime);
    return nOrder < 0 ? FormerState::Held : nOrder > 0 ? FormerState::Overtaken : FormerState::Undecided;
}

// Why a roll-forward stopped: the file and the reason.
struct RollFailure {
    CString strPath;
    CString strReason;
};

// Rolls the journal at strJournal forward, the lock held. FALSE, with the file and the reason, when
// the journal is there but cannot be read, or a file could not be read or written. An earlier
// build's journal that cannot be judged is removed only where pstrUndecided takes the file.
BOOL RollJournalForward(const CString& strBasePath, const CString& strJournal, RollFailure& rFailure, CString* pstrUndecided)
{
    CString strBytes;
    BOOL bExists = FALSE;
    if (!ReadFileBytes(strJournal, strBytes, bExists, rFailure.strReason, kMaxJournalBytes)) {
        rFailure.strPath = strJournal;
        return FALSE;
    }
    if (!bExists)
        return TRUE;
    ChangeJournalContent journal;
    if (!ParseChangeJournal(strBytes, journal)) {
        RemoveFile(strJournal);
        return TRUE;
    }
    const std::optional<FILETIME> journalTime = journal.bKnowsFormerState ? std::nullopt : WriteTimeOf(strJournal);
    std::vector<const JournaledFile*> toWrite;
    FormerState state = FormerState::Held;
    CString strUndecided;
    for (const JournaledFile& file : journal.files) {
        const CString strPath = DataFolder(strBasePath) + "\\" + file.strName;
        CString strNow;
        BOOL bFileExists = FALSE;
        if (!ReadFileBytes(strPath, strNow, bFileExists, rFailure.strReason)) {
            rFailure.strPath = strPath;
            return FALSE;
        }
        const bool bHoldsNew = file.bRemoved ? !bFileExists : bFileExists && SameBytes(strNow, file.strBytes);
        if (bHoldsNew)
            continue;
        toWrite.push_back(&file);
        const FormerState fileState = FormerStateOfFile(journal, file, bFileExists, strNow, strPath, journalTime);
        if (fileState == FormerState::Undecided && strUndecided.IsEmpty())
            strUndecided = strPath;
        // One file written since makes the journal stale, whatever the others tell.
        if (fileState != FormerState::Held && state != FormerState::Overtaken)
            state = fileState;
    }
    if (state == FormerState::Undecided) {
        if (!pstrUndecided)
            return TRUE;
        *pstrUndecided = strUndecided;
    }
    for (const JournaledFile* pFile : state == FormerState::Held ? toWrite : std::vector<const JournaledFile*>()) {
        const CString strPath = DataFolder(strBasePath) + "\\" + pFile->strName;
        try {
            WriteOrRemove(strPath, *pFile);
        } catch (CFileException* pError) {
            rFailure.strPath = strPath;
            rFailure.strReason = FileErrorText(*pError);
            pError->Delete();
            return FALSE;
        }
    }
    RemoveFile(strJournal);
    return TRUE;
}

// Rolls forward what an earlier build left under the old name, then this build's own journal: when
// both are there, an earlier build wrote its journal after this build's was cut short.
BOOL RollForward(const CString& strBasePath, RollFailure& rFailure, CString* pstrUndecided)
{
    for (LPCTSTR pszName : {kEarlierChangeJournalName, kChangeJournalName}) {
        if (!RollJournalForward(strBasePath, JournalPath(strBasePath, pszName), rFailure, pstrUndecided))
            return FALSE;
    }
    return TRUE;
}

// Whether something stands at the path, or may: only a name known to be missing is not there.
bool MayBeThere(const CString& strPath)
{
    if (GetFileAttributes(strPath) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD dwError = GetLastError();
    return dwError != ERROR_FILE_NOT_FOUND && dwError != ERROR_PATH_NOT_FOUND;
}

// Whether a journal of this build or of an earlier one is there, whatever stands in its place.
bool AnyJournalThere(const CString& strBasePath)
{
    return MayBeThere(JournalPath(strBasePath, kEarlierChangeJournalName)) || MayBeThere(JournalPath(strBasePath));
}

// A change cut short earlier that could not be completed, for the user.
BOOL Unfinished(FileChangeFailure* pFailure, const RollFailure& failure)
{
    if (pFailure) {
        // Nothing of a later change is written while an earlier one stays unfinished: the files hold
        // what they held, and the earlier change is tried again at every save and start.
        pFailure->strPath = failure.strPath;
        pFailure->strReason.Format("Eine zuvor unterbrochene Änderung der Daten konnte nicht abgeschlossen werden:\n"
                                   "%s\n"
                                   "Solange das nicht gelingt, wird keine weitere Änderung gespeichert.",
                                   failure.strReason.GetString());
        pFailure->bRestored = TRUE;
        pFailure->bEarlierChangeUnfinished = TRUE;
    }
    return FALSE;
}

struct PlannedFile {
    CString strPath;
    CString strBytes;
    bool bRemoved = false;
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

// Each file once, with the change it was given last; the removals first, so that one refused leaves
// every file as it was.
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
        pFound->bRemoved = file.bRemoved;
    }
    std::stable_partition(planned.begin(), planned.end(), [](const PlannedFile& plan) { return plan.bRemoved; });
    return planned;
}

void DiscardSaves(std::vector<PlannedFile>& planned)
{
    for (PlannedFile& plan : planned) {
        if (plan.pSave)
            plan.pSave->Abort();
    }
}

// Puts back the first nDone files, the one changed last first, then drops the journal; FALSE when
// one could not be, and the journal then stays to complete the change at the next start.
BOOL PutBack(const CString& strBasePath, const std::vector<PlannedFile>& planned, size_t nDone, bool bJournaled)
{
    for (size_t i = nDone; i-- > 0;) {
        const PlannedFile& plan = planned[i];
        try {
            if (plan.bExisted)
                WriteWholeFile(plan.strPath, plan.strOldBytes);
            else if (!plan.bRemoved)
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
        journaled.push_back({file.strPath, file.strBytes, FormerStateOf(bExisted, strOldBytes), bool(file.bRemoved)});
    }
    return ChangeJournalText(journaled);
}

BOOL SaveFilesAsOneChange(const CString& strBasePath, const std::vector<ChangedFile>& files, FileChangeFailure& rFailure)
{
    std::vector<PlannedFile> planned = PlanOf(files);
    const bool bJournaled = planned.size() > 1;
    // Held from the roll-forward of a change left behind to the removal of this one's journal; a
    // change of one file where no journal is left writes none and needs none.
    ChangeJournalLock lock;
    if (bJournaled || AnyJournalThere(strBasePath)) {
        CFileException lockError;
        if (lock.Take(strBasePath, kLockWaitMilliseconds, lockError) != ChangeJournalLock::Held)
            return Failed(rFailure, lockError.m_strFileName, FileErrorText(lockError), TRUE);
        // A change left behind is finished first, so that changes reach the files in their order;
        // one that cannot be stays for the next start.
        RollFailure unfinished;
        if (!RollForward(strBasePath, unfinished, NULL))
            return Unfinished(&rFailure, unfinished);
    }
    CString strReason;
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
    if (bJournaled) {
        std::vector<JournaledFile> journaled;
        for (const PlannedFile& plan : planned)
            journaled.push_back({plan.strName, plan.strBytes, FormerStateOf(plan.bExisted, plan.strOldBytes), plan.bRemoved});
        try {
            WriteWholeFile(JournalPath(strBasePath), ChangeJournalText(journaled));
        } catch (CFileException* pError) {
            // Told as the first written file's failure: the journal is nothing the user knows of.
            const auto written = std::find_if(planned.begin(), planned.end(), [](const PlannedFile& plan) { return !plan.bRemoved; });
            const PlannedFile& first = written != planned.end() ? *written : planned.front();
            strReason = FileErrorText(CFileException(pError->m_cause, pError->m_lOsError, first.strPath));
            pError->Delete();
            return Failed(rFailure, first.strPath, strReason, TRUE);
        }
    }
    // Every new content into its hidden temporary before any takes its file's place: a full disk
    // refuses one while every file is still old.
    for (PlannedFile& plan : planned) {
        if (plan.bRemoved)
            continue;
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
        const PlannedFile& plan = planned[i];
        try {
            if (!plan.bRemoved)
                plan.pSave->Close();
            else if (plan.bExisted)
                CFile::Remove(plan.strPath);
        } catch (CFileException* pError) {
            strReason = FileErrorText(*pError);
            pError->Delete();
            DiscardSaves(planned);
            return Failed(rFailure, plan.strPath, strReason, PutBack(strBasePath, planned, i, bJournaled));
        }
    }
    if (bJournaled)
        RemoveFile(JournalPath(strBasePath));
    return TRUE;
}

BOOL FinishJournaledChange(const CString& strBasePath, FileChangeFailure* pFailure, CString* pstrUndecided)
{
    // Where no journal is, nothing is read or replayed: the lock is not needed, and its file not made.
    if (!AnyJournalThere(strBasePath))
        return TRUE;
    ChangeJournalLock lock;
    CFileException lockError;
    switch (lock.Take(strBasePath, 0, lockError)) {
    case ChangeJournalLock::HeldElsewhere:
        return TRUE; // its change is in flight: the program making it removes the journal
    case ChangeJournalLock::Unusable:
        return Unfinished(pFailure, {lockError.m_strFileName, FileErrorText(lockError)});
    case ChangeJournalLock::Held:
        break;
    }
    RollFailure unfinished;
    return RollForward(strBasePath, unfinished, pstrUndecided) || Unfinished(pFailure, unfinished);
}

void FinishJournaledChangeAtStart()
{
    FileChangeFailure failure;
    CString strUndecided;
    if (!FinishJournaledChange(kSuiteBasePath, &failure, &strUndecided)) {
        AfxMessageBox(failure.strReason + "\n\nBis dahin zeigt das Programm die Daten in ihrem Stand vor dieser Änderung.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (strUndecided.IsEmpty())
        return;
    CString strText;
    strText.Format("Eine unterbrochene Änderung der Daten aus einer früheren\n"
                   "Programmversion wurde verworfen, da sich nicht feststellen lässt,\n"
                   "ob diese Datei seitdem geändert wurde:\n"
                   "%s\n"
                   "\n"
                   "Die Daten bleiben in ihrem jetzigen Stand.",
                   strUndecided.GetString());
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

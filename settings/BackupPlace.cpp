/*
 * Judges a backup path as text and as folder lookups before any copy touches it. The path must be
 * at most 260 characters, start from a drive root, a share or "/", and end in a folder named
 * "Data". CheckBackupPlace then asks AfxCompareFolders how that folder relates to the live data
 * folder and checks that its drive and parent exist. CheckBackupMarker and CheckOutsideBackups add
 * the marker-file tests on the rParentFolder the place check hands back, so callers run the place
 * check first. BackupPlaceReason and BackupPlaceRefusal turn a refusal into German message text.
 */
#include "settings/BackupPlace.h"

#include "suite/DataFolderSwap.h"
#include "suite/PathExists.h"
#include "suite/SuiteFiles.h"

#include <algorithm>

namespace zentavo {

namespace {

// A longer line is no Windows path; it is refused before the file system sees it.
constexpr int kLongestBackupPlace = 260;

// TrimRight with a character set drops every trailing backslash and slash, so "E:\Sich\Data\\"
// becomes "E:\Sich\Data" and the last part is the folder name; "E:\" becomes "E:".
CString WithoutTrailingSeparators(CString strPath)
{
    strPath.TrimRight("\\/");
    return strPath;
}

bool IsDriveLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsSeparator(char ch)
{
    return ch == '\\' || ch == '/';
}

bool StartsWithDrive(const CString& strPath)
{
    // Three characters are needed, so "E:" alone or "E:Data", which has no root separator, is not
    // a drive path.
    return strPath.GetLength() >= 3 && IsDriveLetter(strPath[0]) && strPath[1] == ':' && IsSeparator(strPath[2]);
}

// A drive and its root folder ("E:\..."), a network share ("\\server\...") or a path from the
// file system's root ("/media/...").
bool IsFullPath(const CString& strPath)
{
    // IsEmpty guards the index; Left(2) on a one-character string simply yields that character.
    return StartsWithDrive(strPath) || strPath.Left(2) == "\\\\" || (!strPath.IsEmpty() && strPath[0] == '/');
}

// The position of the separator before the last part of the path; -1 when there is none.
int LastSeparator(const CString& strPath)
{
    // ReverseFind gives -1 when a separator is absent, and the larger position wins, so mixed
    // spellings work: "E:\a/b" gives 4.
    return std::max(strPath.ReverseFind('\\'), strPath.ReverseFind('/'));
}

bool HoldsBackupMarker(const CString& strFolder)
{
    // The marker file is looked for directly inside strFolder, not below it.
    return PathExists(strFolder + "\\" + SuiteFileName(SuiteFile::BackupMarker));
}

CString Shortened(const CString& strPath)
{
    const int nShown = 60;
    // Only paths over the limit are cut, to their first 60 characters plus "...", so a refusal box
    // stays readable; shorter paths are shown whole.
    return strPath.GetLength() > kLongestBackupPlace ? strPath.Left(nShown) + "..." : strPath;
}

}  // namespace

BackupPlaceCheck CheckBackupPlace(const CString& strRecordedPath, const CString& strDataFolder, CString& rParentFolder)
{
    // The text tests run first, so an overlong or partial path never reaches a file-system call.
    if (strRecordedPath.GetLength() > kLongestBackupPlace)
        return BackupPlaceCheck::TooLong;
    if (!IsFullPath(strRecordedPath))
        return BackupPlaceCheck::NotFullPath;
    const CString strBackup = WithoutTrailingSeparators(strRecordedPath);
    const int nSeparator = LastSeparator(strBackup);
    // nSeparator <= 0 refuses a path with no separator and one whose only separator leads, as in
    // "/Data". Example: "E:\Sich\Data\" trims to "E:\Sich\Data", the last separator is at 7, Mid
    // gives "Data" and the parent is "E:\Sich".
    if (nSeparator <= 0 || strBackup.Mid(nSeparator + 1).CompareNoCase("Data") != 0)
        return BackupPlaceCheck::NotNamedData;
    // rParentFolder is only written once the name test passes; earlier refusals leave the caller's
    // value as it was.
    rParentFolder = strBackup.Left(nSeparator);

    // The relation to the data folder is judged before existence, so the data folder itself is
    // refused as such even when everything else about it is in order.
    switch (AfxCompareFolders(strBackup, strDataFolder)) {
    case AfxFolderRelation::Same: return BackupPlaceCheck::IsDataFolder;
    case AfxFolderRelation::Inside: return BackupPlaceCheck::InsideDataFolder;
    case AfxFolderRelation::Contains: return BackupPlaceCheck::ContainsDataFolder;
    case AfxFolderRelation::Apart: break;
    }
    // Left(3) is the drive root such as "E:\"; shares and "/" paths skip this test and meet only
    // the parent test.
    if (StartsWithDrive(strBackup) && !PathExists(strBackup.Left(3)))
        return BackupPlaceCheck::DriveMissing;
    // The backup's "Data" itself need not exist yet; only the folder that will hold it must.
    if (!PathExists(rParentFolder))
        return BackupPlaceCheck::PlaceMissing;
    return BackupPlaceCheck::Fit;
}

BackupPlaceCheck CheckBackupMarker(const CString& strParentFolder)
{
    return HoldsBackupMarker(strParentFolder + "\\Data") ? BackupPlaceCheck::Fit : BackupPlaceCheck::NoBackupMarker;
}

void FinishInterruptedBackupRenewal(const CString& strRecordedPath, const CString& strDataFolder)
{
    CString strParent;
    // An empty record means no backup is set, so nothing is looked at; FinishInterruptedSwap only
    // ever gets a parent that passed every place check.
    if (!strRecordedPath.IsEmpty() && CheckBackupPlace(strRecordedPath, strDataFolder, strParent) == BackupPlaceCheck::Fit)
        FinishInterruptedSwap(strParent);
}

CString BackupPlaceOfChoice(const CString& strChosen)
{
    const CString strPlace = WithoutTrailingSeparators(strChosen);
    const int nSeparator = LastSeparator(strPlace);
    // Same name rule as CheckBackupPlace. Example: a chosen "E:\Sich\Data\Data" opens
    // "E:\Sich\Data", which is returned only when it holds the marker; otherwise the untrimmed
    // choice comes back.
    if (nSeparator <= 0 || strPlace.Mid(nSeparator + 1).CompareNoCase("Data") != 0)
        return strChosen;
    const CString strOpened = strPlace.Left(nSeparator);
    return HoldsBackupMarker(strOpened) ? strOpened : strChosen;
}

BackupPlaceCheck CheckOutsideBackups(const CString& strParentFolder)
{
    // Walks upward from the folder itself: "E:\A\B", then "E:\A", then "E:"; there no separator is
    // left, the string becomes empty and the loop ends with Fit.
    for (CString strFolder = WithoutTrailingSeparators(strParentFolder); !strFolder.IsEmpty();) {
        if (HoldsBackupMarker(strFolder))
            return BackupPlaceCheck::InsideBackup;
        const int nSeparator = LastSeparator(strFolder);
        strFolder = nSeparator < 0 ? CString() : strFolder.Left(nSeparator);
    }
    return BackupPlaceCheck::Fit;
}

CString BackupPlaceReason(BackupPlaceCheck check)
{
    switch (check) {
    // Fit falls through to the empty string, so an empty reason means nothing is refused.
    case BackupPlaceCheck::Fit: break;
    case BackupPlaceCheck::TooLong: return "Der Pfad des Sicherungsordners ist länger als 260 Zeichen.";
    case BackupPlaceCheck::NotFullPath:
        return "Der Sicherungsordner ist kein vollständiger Pfad mit Laufwerk\n"
               "(zum Beispiel E:\\Sicherung\\Data).";
    case BackupPlaceCheck::DriveMissing: return "Das Laufwerk des Sicherungsordners ist nicht vorhanden.";
    case BackupPlaceCheck::PlaceMissing:
        return "Der Ordner, in dem der Sicherungsordner liegt, ist nicht vorhanden.\n"
               "Ist der Datenträger (zum Beispiel ein USB-Stick) angeschlossen?";
    case BackupPlaceCheck::NotNamedData: return "Der Name des Sicherungsordners ist nicht \"Data\".";
    case BackupPlaceCheck::IsDataFolder: return "Der Sicherungsordner ist der Datenordner des Programms.";
    case BackupPlaceCheck::InsideDataFolder: return "Der Sicherungsordner liegt im Datenordner des Programms.";
    case BackupPlaceCheck::ContainsDataFolder: return "Der Datenordner des Programms liegt im Sicherungsordner.";
    case BackupPlaceCheck::NoBackupMarker:
        return "Der Ordner enthält keine Datensicherung des Programms\n"
               "(die Datei \"Datensicherung wiederherstellen.sic\" fehlt).";
    case BackupPlaceCheck::InsideBackup:
        return "Der Sicherungsordner läge in einer anderen Datensicherung\n"
               "(ein Ordner darüber enthält die Datei \"Datensicherung wiederherstellen.sic\").";
    }
    return CString();
}

CString BackupPlaceRefusal(LPCTSTR pszLead, BackupPlaceCheck check, const CString& strPath, LPCTSTR pszAdvice)
{
    CString strMessage;
    // The layout is the lead, a blank line, a label, the shortened path, a blank line, the reason,
    // and then the advice; an empty advice leaves the text ending after the reason's line.
    strMessage.Format("%s\n"
                      "\n"
                      "Sicherungsordner:\n"
                      "%s\n"
                      "\n"
                      "%s\n"
                      "%s",
                      pszLead, static_cast<LPCTSTR>(Shortened(strPath)), static_cast<LPCTSTR>(BackupPlaceReason(check)), pszAdvice);
    return strMessage;
}

CString BackupPlaceMessage(BackupPlaceCheck check, const CString& strRecordedPath)
{
    if (check == BackupPlaceCheck::Fit)
        return CString();
    // No advice is passed, so the exit backup's message ends with the reason.
    return BackupPlaceRefusal("Die automatische Datensicherung wurde nicht ausgeführt.", check, strRecordedPath, "");
}

}  // namespace zentavo

#include "suite/InstallLayout.h"

#include "suite/ChangeJournal.h"
#include "suite/DataFolderSwap.h"
#include "suite/FileErrorText.h"
#include "suite/LineFile.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"
#include "suite/UsedInstallations.h"
#include "suite/VersionMarker.h"

#include <vector>

namespace {

// The help file is the largest of the programs' own files, far below this.
constexpr ULONGLONG kMaxOwnFileBytes = 64 << 20;

// The programs' own entries of the skeleton, renewed by a layout; Version.dat is renewed last.
bool IsOwnInstalledEntry(const CString& strName)
{
    for (SuiteFile file : {SuiteFile::ListSavedSound, SuiteFile::SlotsFullSound, SuiteFile::Help})
        if (strName.CompareNoCase(SuiteFileName(file)) == 0)
            return true;
    return strName.CompareNoCase(kArchiveFolderName) == 0;
}

// The first reason a layout fell short, in the framework's words as the saves give it; FALSE.
BOOL NoteFailure(CString& strReason, const CFileException& error)
{
    if (strReason.IsEmpty())
        strReason = FileErrorText(error);
    return FALSE;
}

// A folder that could not be made, with the reason the layer gave.
BOOL NoteFolderFailure(CString& strReason, const CString& strFolder)
{
    const DWORD dwError = GetLastError();
    const int nCause = dwError == ERROR_DISK_FULL        ? CFileException::diskFull
                       : dwError == ERROR_PATH_NOT_FOUND ? CFileException::badPath
                                                         : CFileException::accessDenied;
    return NoteFailure(strReason, CFileException(nCause, -1, strFolder));
}

} // namespace

BOOL MakeFolderPath(const CString& strFolder, CString& strReason)
{
    for (int nEnd = strFolder.Find('\\', 3); ; nEnd = strFolder.Find('\\', nEnd + 1)) {
        const CString strPart = nEnd < 0 ? strFolder : strFolder.Left(nEnd);
        if (!PathExists(strPart) && !CreateDirectory(strPart, NULL))
            return NoteFolderFailure(strReason, strPart);
        if (nEnd < 0)
            return TRUE;
    }
}

namespace {

// Calls fn(path, name, whether it is a folder) for each entry of strFolder and goes on after a
// failure, so that one entry that cannot be laid out keeps none of the others away; FALSE when any
// call failed.
template <class Fn>
BOOL ForEachEntry(const CString& strFolder, Fn fn, CString* pstrReason = nullptr)
{
    BOOL bOk = TRUE;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*.*");
    // A folder that cannot be listed holds what is unknown: nothing of it counts as laid out.
    if (!bMore && GetLastError() == ERROR_ACCESS_DENIED)
        return pstrReason ? NoteFailure(*pstrReason, CFileException(CFileException::accessDenied, -1, strFolder)) : FALSE;
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDots())
            bOk = fn(finder.GetFilePath(), finder.GetFileName(), bool(finder.IsDirectory())) && bOk;
    }
    return bOk;
}

// A file laid out is the user's as if the program had written it: made anew, so that its mode
// follows the user's umask and not the installed skeleton's.
BOOL CopyAsNewFile(const CString& strFrom, const CString& strTo, CString& strReason)
{
    CFile in, out;
    CFileException error;
    if (!in.Open(strFrom, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error)
        || !out.Open(strTo, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
        return NoteFailure(strReason, error);
    try {
        BYTE buffer[65536];
        for (UINT nRead = in.Read(buffer, sizeof buffer); nRead > 0; nRead = in.Read(buffer, sizeof buffer))
            out.Write(buffer, nRead);
        out.Close();
    } catch (CFileException* e) {
        NoteFailure(strReason, *e);
        e->Delete();
        out.Abort();
        return FALSE;
    }
    return TRUE;
}

// A file or a whole folder of the skeleton to a missing target, made anew.
BOOL CopyAsNew(const CString& strFrom, const CString& strTo, bool bFolder, CString& strReason)
{
    if (!bFolder)
        return CopyAsNewFile(strFrom, strTo, strReason);
    if (!PathExists(strTo) && !CreateDirectory(strTo, NULL))
        return NoteFolderFailure(strReason, strTo);
    return ForEachEntry(strFrom, [&](const CString& strPath, const CString& strName, bool bEntryFolder) {
        return CopyAsNew(strPath, strTo + "\\" + strName, bEntryFolder, strReason);
    }, &strReason);
}

// Whether the target holds what the skeleton's entry holds: its bytes, or for a folder its entries alike.
bool HoldsAsSkeleton(const CString& strFrom, const CString& strTo, bool bFolder)
{
    if (!bFolder) {
        CString strBytes, strIgnored;
        BOOL bExists = FALSE;
        return ReadFileBytes(strFrom, strBytes, bExists, strIgnored, kMaxOwnFileBytes) && bExists
            && FileHoldsBytes(strTo, strBytes);
    }
    if (!FolderExists(strTo))
        return false;
    int nEntries = 0;
    const BOOL bSame = ForEachEntry(strFrom, [&](const CString& strPath, const CString& strName, bool bEntryFolder) {
        ++nEntries;
        return BOOL(HoldsAsSkeleton(strPath, strTo + "\\" + strName, bEntryFolder));
    });
    ForEachEntry(strTo, [&](const CString&, const CString&, bool) {
        --nEntries;
        return TRUE;
    });
    return bSame && nEntries == 0;
}

int VersionOf(const CString& strPath)
{
    std::vector<CString> lines;
    if (!ReadLineFile(strPath, lines, 1, ByteOrderMark::ReadPast) || lines.empty())
        return 0;
    return VersionMarkerNumber(lines.front());
}

// Every entry of one skeleton folder into its place: the programs' own entries renewed where they
// differ or are missing when bRenew, the rest added where missing when bAddMissing.
BOOL LayOutFolder(const CString& strFrom, const CString& strTo, bool bRenew, bool bAddMissing, CString& strReason)
{
    if (!MakeFolderPath(strTo, strReason))
        return FALSE;
    return ForEachEntry(strFrom, [&](const CString& strPath, const CString& strName, bool bFolder) {
        if (strName.CompareNoCase(SuiteFileName(SuiteFile::InstalledVersion)) == 0)
            return TRUE;
        const CString strTarget = strTo + "\\" + strName;
        const bool bOwn = bRenew && IsOwnInstalledEntry(strName);
        const bool bExists = PathExists(strTarget);
        if (bExists ? !bOwn || HoldsAsSkeleton(strPath, strTarget, bFolder) : !bOwn && !bAddMissing)
            return TRUE;
        // A renewed folder is the skeleton's alone, not merged with what was there.
        if (bExists && bFolder && DeleteQuietly(strTarget) != 0)
            return NoteFailure(strReason, CFileException(CFileException::accessDenied, -1, strTarget));
        return CopyAsNew(strPath, strTarget, bFolder, strReason);
    }, &strReason);
}

// The layout, with the first reason it fell short.
BOOL LayOutInstallationFor(const CString& strSkeletonFolder, const CString& strBasePath, CString& strReason)
{
    // A restore killed between its two renames left no data folder, which a layout would lay out afresh.
    FinishInterruptedRestore(SuiteFolderPath(strBasePath, SuiteFolder::Install));
    FinishJournaledChange(strBasePath);
    const CString strSkeletonVersion = strSkeletonFolder + "\\" + kDataFolderName + "\\" + SuiteFileName(SuiteFile::InstalledVersion);
    const int nSkeleton = VersionOf(strSkeletonVersion);
    if (nSkeleton == 0)
        return NoteFailure(strReason, CFileException(CFileException::fileNotFound, -1, strSkeletonVersion));
    const CString strVersion = SuiteFilePath(strBasePath, SuiteFile::InstalledVersion);
    const int nInstalled = VersionOf(strVersion);
    const CString strArchive = SuiteFolderPath(strBasePath, SuiteFolder::Archive);
    // A newer installation keeps its own files; only what is missing is added to it. One of the same
    // version gets the skeleton's own files where they differ, as builds of one version do.
    const bool bRenew = nInstalled <= nSkeleton;
    const bool bAddMissing = nInstalled < nSkeleton || !PathExists(strArchive)
                             || !PathExists(SuiteFolderPath(strBasePath, SuiteFolder::ArchiveTemplate));
    if (!bRenew && !bAddMissing)
        return TRUE;
    BOOL bOk = LayOutFolder(strSkeletonFolder + "\\Install", SuiteFolderPath(strBasePath, SuiteFolder::Install), bRenew, bAddMissing, strReason);
    bOk = LayOutFolder(strSkeletonFolder + "\\" + kDataFolderName, SuiteFolderPath(strBasePath, SuiteFolder::Data), bRenew, bAddMissing, strReason) && bOk;
    if (!PathExists(strArchive) && !CreateDirectory(strArchive, NULL))
        bOk = NoteFolderFailure(strReason, strArchive);
    if (bOk && (bRenew || !PathExists(strVersion)) && !HoldsAsSkeleton(strSkeletonVersion, strVersion, false))
        bOk = CopyAsNewFile(strSkeletonVersion, strVersion, strReason);
    return bOk;
}

} // namespace

CString InstalledSkeletonFolder()
{
    char szProgram[4096] = "";
    GetModuleFileName(NULL, szProgram, sizeof szProgram);
    CString strFolder(szProgram);
    strFolder = strFolder.Left(strFolder.ReverseFind('\\'));
    CString strRelative(ZENTAVO_SKELETON_FROM_PROGRAMS);
    int nStart = 0;
    CString strPart = strRelative.Tokenize("/", nStart);
    while (!strPart.IsEmpty()) {
        if (strPart == "..")
            strFolder = strFolder.Left(strFolder.ReverseFind('\\'));
        else if (strPart != ".")
            strFolder += "\\" + strPart;
        strPart = strRelative.Tokenize("/", nStart);
    }
    return strFolder;
}

BOOL LayOutInstallation(const CString& strSkeletonFolder, const CString& strBasePath, CString* pstrReason)
{
    CString strReason;
    const BOOL bOk = LayOutInstallationFor(strSkeletonFolder, strBasePath, strReason);
    if (pstrReason)
        *pstrReason = strReason;
    return bOk;
}

void LayOutInstallationAtStart()
{
    const CString strSkeleton = InstalledSkeletonFolder();
    CString strReason;
    const BOOL bLaidOut = LayOutInstallation(strSkeleton, kSuiteBasePath, &strReason);
    NoteUsedInstallation(strSkeleton, kSuiteBasePath);
    if (bLaidOut)
        return;
    CString strText;
    strText.Format("Die Programmdateien konnten nicht vollständig aus\n\"%s\"\nnach \"%s\" kopiert werden.\n\n%s",
                   strSkeleton.GetString(), SuiteFolderPath(kSuiteBasePath, SuiteFolder::Install).GetString(),
                   strReason.GetString());
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

void RemoveOwnInstalledFiles(const CString& strBasePath)
{
    for (SuiteFile file : {SuiteFile::Help, SuiteFile::ListSavedSound, SuiteFile::SlotsFullSound, SuiteFile::InstalledVersion})
        DeleteQuietly(SuiteFilePath(strBasePath, file));
    DeleteQuietly(SuiteFolderPath(strBasePath, SuiteFolder::ArchiveTemplate));
}

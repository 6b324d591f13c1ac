#include "suite/InstallLayout.h"

#include "suite/ChangeJournal.h"
#include "suite/DataFolderSwap.h"
#include "suite/LineFile.h"
#include "suite/PathExists.h"
#include "suite/ShellOperation.h"
#include "suite/SuiteFiles.h"
#include "suite/UsedInstallations.h"
#include "suite/VersionMarker.h"

#include <vector>

namespace {

// A folder and the folders above it that are missing.
BOOL MakeFolderPath(const CString& strFolder)
{
    for (int nEnd = strFolder.Find('\\', 3); ; nEnd = strFolder.Find('\\', nEnd + 1)) {
        const CString strPart = nEnd < 0 ? strFolder : strFolder.Left(nEnd);
        if (!PathExists(strPart) && !CreateDirectory(strPart, NULL))
            return FALSE;
        if (nEnd < 0)
            return TRUE;
    }
}

// Calls fn(path, name, whether it is a folder) for each entry of strFolder and goes on after a
// failure, so that one entry that cannot be laid out keeps none of the others away; FALSE when any
// call failed.
template <class Fn>
BOOL ForEachEntry(const CString& strFolder, Fn fn)
{
    BOOL bOk = TRUE;
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*.*");
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDots())
            bOk = fn(finder.GetFilePath(), finder.GetFileName(), bool(finder.IsDirectory())) && bOk;
    }
    return bOk;
}

// A file laid out is the user's as if the program had written it: made anew, so that its mode
// follows the user's umask and not the installed skeleton's.
BOOL CopyAsNewFile(const CString& strFrom, const CString& strTo)
{
    CFile in, out;
    if (!in.Open(strFrom, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)
        || !out.Open(strTo, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return FALSE;
    try {
        BYTE buffer[65536];
        for (UINT nRead = in.Read(buffer, sizeof buffer); nRead > 0; nRead = in.Read(buffer, sizeof buffer))
            out.Write(buffer, nRead);
        out.Close();
    } catch (CFileException* e) {
        e->Delete();
        out.Abort();
        return FALSE;
    }
    return TRUE;
}

// A file or a whole folder of the skeleton to a missing target, made anew.
BOOL CopyAsNew(const CString& strFrom, const CString& strTo, bool bFolder)
{
    if (!bFolder)
        return CopyAsNewFile(strFrom, strTo);
    if (!PathExists(strTo) && !CreateDirectory(strTo, NULL))
        return FALSE;
    return ForEachEntry(strFrom, [&](const CString& strPath, const CString& strName, bool bEntryFolder) {
        return CopyAsNew(strPath, strTo + "\\" + strName, bEntryFolder);
    });
}

int VersionOf(const CString& strPath)
{
    std::vector<CString> lines;
    if (!ReadLineFile(strPath, lines, 1) || lines.empty())
        return 0;
    return VersionMarkerNumber(lines.front());
}

// The programs' own entries of the skeleton, renewed by a layout; Version.dat is renewed last.
bool IsOwnEntry(const CString& strName)
{
    for (SuiteFile file : {SuiteFile::ListSavedSound, SuiteFile::SlotsFullSound, SuiteFile::Help})
        if (strName.CompareNoCase(SuiteFileName(file)) == 0)
            return true;
    return strName.CompareNoCase(kArchiveFolderName) == 0;
}

// Every entry of one skeleton folder into its place: own entries renewed when bRenew, the rest only
// where missing.
BOOL LayOutFolder(const CString& strFrom, const CString& strTo, bool bRenew)
{
    if (!MakeFolderPath(strTo))
        return FALSE;
    return ForEachEntry(strFrom, [&](const CString& strPath, const CString& strName, bool bFolder) {
        if (strName.CompareNoCase(SuiteFileName(SuiteFile::InstalledVersion)) == 0)
            return TRUE;
        const CString strTarget = strTo + "\\" + strName;
        const bool bExists = PathExists(strTarget);
        if (bExists && !(bRenew && IsOwnEntry(strName)))
            return TRUE;
        // A renewed folder is the skeleton's alone, not merged with what was there.
        if (bExists && bFolder && DeleteQuietly(strTarget) != 0)
            return FALSE;
        return CopyAsNew(strPath, strTarget, bFolder);
    });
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

BOOL LayOutInstallation(const CString& strSkeletonFolder, const CString& strBasePath)
{
    // A restore killed between its two renames left no data folder, which a layout would lay out afresh.
    FinishInterruptedRestore(SuiteFolderPath(strBasePath, SuiteFolder::Install));
    FinishJournaledChange(strBasePath);
    const CString strSkeletonVersion = strSkeletonFolder + "\\" + kDataFolderName + "\\" + SuiteFileName(SuiteFile::InstalledVersion);
    const int nSkeleton = VersionOf(strSkeletonVersion);
    if (nSkeleton == 0)
        return FALSE;
    const CString strVersion = SuiteFilePath(strBasePath, SuiteFile::InstalledVersion);
    const int nInstalled = VersionOf(strVersion);
    const CString strArchive = SuiteFolderPath(strBasePath, SuiteFolder::Archive);
    if (nInstalled >= nSkeleton && PathExists(strArchive) && PathExists(SuiteFolderPath(strBasePath, SuiteFolder::ArchiveTemplate)))
        return TRUE;
    // A newer installation keeps its own files; only what is missing is added to it.
    const bool bRenew = nInstalled <= nSkeleton;
    BOOL bOk = LayOutFolder(strSkeletonFolder + "\\Install", SuiteFolderPath(strBasePath, SuiteFolder::Install), bRenew);
    bOk = LayOutFolder(strSkeletonFolder + "\\" + kDataFolderName, SuiteFolderPath(strBasePath, SuiteFolder::Data), bRenew) && bOk;
    if (!PathExists(strArchive) && !CreateDirectory(strArchive, NULL))
        bOk = FALSE;
    if (bOk && (bRenew || !PathExists(strVersion)))
        bOk = CopyAsNewFile(strSkeletonVersion, strVersion);
    return bOk;
}

void LayOutInstallationAtStart()
{
    const CString strSkeleton = InstalledSkeletonFolder();
    const BOOL bLaidOut = LayOutInstallation(strSkeleton, kSuiteBasePath);
    NoteUsedInstallation(strSkeleton, kSuiteBasePath);
    if (bLaidOut)
        return;
    CString strText;
    strText.Format("Die Programmdateien konnten nicht vollständig aus\n\"%s\"\nnach \"%s\" kopiert werden.",
                   strSkeleton.GetString(), SuiteFolderPath(kSuiteBasePath, SuiteFolder::Install).GetString());
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

/*
 * Keeps the list of install records beside the data folder and tells which other installations may
 * still use that data. NoteUsedInstallation appends the running program's record path once.
 * OtherInstallationsInUse reads the list, maps each line to its installation folder, skips the
 * program's own, and sorts the rest into installed, unreadable or inexact. ArchiveKeptText turns
 * that result into the German message for the user.
 */
#include "suite/UsedInstallations.h"

#include "suite/LineFile.h"
#include "suite/PathExists.h"
#include "suite/SuiteFiles.h"

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

// A line starting with this prefix is a file URL, and any other line a Windows path; only the
// prefix is compared, case-sensitively.
const char kFileUrl[] = "file://";
const char kRecordHeader[] = "# Zentavo install record of ";

bool IsFileUrl(const CString& strPath)
{
    // The sizeof minus one leaves out the terminator, so exactly the prefix's characters are
    // compared.
    return strPath.Left(int(sizeof kFileUrl - 1)) == kFileUrl;
}

CString RecordBeside(const CString& strSkeletonFolder)
{
    // Cuts the skeleton folder after its last backslash and adds the record name, so the record
    // lies in the skeleton's parent: "X:\a\skel" gives "X:\a\" followed by the name. Without any
    // backslash, ReverseFind's -1 plus 1 keeps nothing, leaving the name alone.
    return strSkeletonFolder.Left(strSkeletonFolder.ReverseFind('\\') + 1) + ZENTAVO_INSTALL_RECORD_NAME;
}

// A path below an installation's folder in the form of the noted path: "/" between names in a
// file URL, "\" in a Windows path.
CString InFormOf(const CString& strNoted, CString strRelative)
{
    if (!IsFileUrl(strNoted))
        strRelative.Replace('/', '\\');
    return strRelative;
}

// The folder of the installation whose record the noted path names, in its form; empty for a line
// that names none (the script passes over it too).
CString InstallationOfRecord(const CString& strNoted)
{
    const CString strTail = InFormOf(strNoted, "/" ZENTAVO_RECORD_IN_PREFIX);
    // Only a Windows path on drive C or Z, in either case, followed by ":\" and at least one more
    // character, can name an installation.
    const bool bDrive = strNoted.GetLength() > 3 && strNoted.Mid(1, 2) == ":\\" && CString("CcZz").Find(strNoted[0]) >= 0;
    // The noted path must end in the tail and be longer than it; whatever precedes the tail is the
    // installation folder.
    if ((!bDrive && !IsFileUrl(strNoted)) || strNoted.GetLength() <= strTail.GetLength() || strNoted.Right(strTail.GetLength()) != strTail)
        return CString();
    return strNoted.Left(strNoted.GetLength() - strTail.GetLength());
}

bool IsFile(const CString& strPath)
{
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether the record is the install record of that installation and a program lies beside it.
bool IsInstalled(const std::vector<CString>& record, const CString& strInstallation)
{
    // An empty record, such as an empty file, names no installation.
    if (record.empty())
        return false;
    CString strHeader = record[0];
    // The first line may end in '\r' from CRLF line ends, which must not reach the path
    // comparison.
    strHeader.TrimRight('\r');
    const int nHeader = int(sizeof kRecordHeader - 1);
    // The header must name, as a native path, the same folder as the one derived from where the
    // record lies, so a record that names another folder does not count.
    if (strHeader.Left(nHeader) != kRecordHeader
        || AfxCompareFolders(AfxExactPathOfNative(std::string(strHeader.Mid(nHeader).GetString())), strInstallation) != AfxFolderRelation::Same)
        return false;
    // One program file beside the record is enough to count the installation as installed.
    static const char* const kPrograms[] = {"Zentavo", "Orvada"};
    return std::any_of(std::begin(kPrograms), std::end(kPrograms), [&](const char* pszProgram) {
        return IsFile(strInstallation + InFormOf(strInstallation, CString("/" ZENTAVO_PROGRAMS_IN_PREFIX "/") + pszProgram));
    });
}

// The lines of a file, told missing also where a folder on its way is missing: only where a folder
// cannot be searched (another account's home, say) is it unreadable.
LineFileRead ReadAsFarAsThere(const CString& strPath, std::vector<CString>& rLines, size_t nMaxLines)
{
    CFileException error;
    const LineFileRead read = ReadLines(strPath, rLines, nMaxLines, kMaxLineFileBytes, &error);
    // ENOENT turns into Missing, so a folder missing on the way is treated like a missing file;
    // every other read failure stays Unreadable.
    return read == LineFileRead::Unreadable && error.m_lOsError == ENOENT ? LineFileRead::Missing : read;
}

CString Listed(const std::vector<CString>& names)
{
    CString strNames;
    // Joined by ", ", with nothing before the first name; an empty vector gives an empty string.
    for (const CString& strName : names)
        strNames += (strNames.IsEmpty() ? "" : ", ") + strName;
    return strNames;
}

} // namespace

CString UsedInstallationsPath(const CString& strBasePath)
{
    return SuiteFolderPath(strBasePath, SuiteFolder::Install) + "\\Installationen.dat";
}

void NoteUsedInstallation(const CString& strSkeletonFolder, const CString& strBasePath)
{
    const CString strRecord = RecordBeside(strSkeletonFolder);
    if (!PathExists(strRecord))
        return;
    const CString strNoted = AfxExactPathText(strRecord);
    const CString strList = UsedInstallationsPath(strBasePath);
    std::vector<CString> listed;
    // The read's result goes unchecked: the list is rewritten from whatever lines the read leaves
    // in listed.
    ReadLineFile(strList, listed);
    // Duplicates are found by comparing whole lines as text.
    if (std::find(listed.begin(), listed.end(), strNoted) != listed.end())
        return;
    listed.push_back(strNoted);
    CString strError;
    WriteLineFile(strList, listed, strError);
}

InstallationsInUse OtherInstallationsInUse(const CString& strOwnSkeletonFolder, const CString& strBasePath)
{
    InstallationsInUse inUse;
    const CString strList = UsedInstallationsPath(strBasePath);
    std::vector<CString> noted;
    // No line limit applies here. An unreadable list is the only entry reported, since none of its
    // lines can then be judged.
    if (ReadAsFarAsThere(strList, noted, SIZE_MAX) == LineFileRead::Unreadable) {
        inUse.unreadable.push_back(AfxNativePathText(strList));
        return inUse;
    }
    // The own installation is derived from the record path just as each noted line is, so the
    // folder comparison below works on like forms.
    const CString strOwn = InstallationOfRecord(RecordBeside(strOwnSkeletonFolder));
    for (CString strNoted : noted) {
        strNoted.TrimRight('\r');
        const CString strInstallation = InstallationOfRecord(strNoted);
        if (strInstallation.IsEmpty())
            continue;
        // An earlier build's "?" may stand for any letter: this installation's own folder or another's.
        if (!IsFileUrl(strNoted) && strNoted.Find('?') >= 0) {
            inUse.inexact.push_back(AfxNativePathText(strNoted));
            continue;
        }
        // The own installation is skipped by folder comparison, not by the text of the line.
        if (AfxCompareFolders(strInstallation, strOwn) == AfxFolderRelation::Same)
            continue;
        std::vector<CString> record;
        // Only the first line is read, because IsInstalled looks at the header alone.
        const LineFileRead read = ReadAsFarAsThere(strNoted, record, 1);
        // A missing record, or one that is not an install record with a program beside it, puts
        // the installation in no list.
        if (read == LineFileRead::Unreadable)
            inUse.unreadable.push_back(AfxNativePathText(strNoted));
        else if (read == LineFileRead::Read && IsInstalled(record, strInstallation))
            inUse.installed.push_back(AfxNativePathText(strInstallation));
    }
    return inUse;
}

CString ArchiveKeptText(const InstallationsInUse& inUse, const CString& strBasePath)
{
    const CString strKept = "Das Rechnungsarchiv bleibt erhalten: ";
    // Installed folders take precedence: while any remain, unreadable and inexact entries go
    // unmentioned. With exactly one, the sentence is singular.
    if (inUse.installed.size() == 1)
        return strKept + "die Installation in " + inUse.installed[0] + " verwendet es noch.";
    if (!inUse.installed.empty())
        return strKept + "die Installationen in " + Listed(inUse.installed) + " verwenden es noch.";
    CString strText;
    const CString strList = AfxNativePathText(UsedInstallationsPath(strBasePath));
    // Unreadable and inexact entries each add their own sentence, separated by a newline; when
    // both are empty the text stays empty.
    if (!inUse.unreadable.empty())
        strText += strKept + strList + " nennt Installationen, deren Liste sich nicht lesen lässt und die es daher noch verwenden können: "
                   + Listed(inUse.unreadable);
    if (!inUse.inexact.empty())
        strText += (strText.IsEmpty() ? "" : "\n") + strKept + strList
                   + " nennt Installationen, deren Pfad sich nicht genau lesen lässt und die es daher noch verwenden können: "
                   + Listed(inUse.inexact);
    return strText;
}

/*
 * Helpers every fuzz target shares. libFuzzer calls LLVMFuzzerInitialize once before the first
 * input, and it picks the drive root for the run; the other functions are stateless. PutFuzzFile
 * and FuzzFileBytes move raw bytes through CFile. FuzzSame and FuzzCount work on the full length
 * of a CString, embedded NUL bytes included. FuzzPropertyFailed turns a failed FUZZ_EXPECT into an
 * abort, which libFuzzer reports as a crash.
 */
#include "FuzzFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

const char kFuzzInputPath[] = "C:\\Fuzz.dat";
const char kFuzzOutputPath[] = "C:\\Fuzz-geschrieben.dat";

// A run started by hand gets a fresh drive root in the temporary folder, so no real data folder
// is touched.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // An existing non-empty root is kept as it is; an empty value counts as unset.
    if (const char* root = std::getenv("ZENTAVO_DRIVE_ROOT"); root && *root)
        return 0;
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the six trailing X's in place, so the template has to be a writable
    // std::string.
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/zentavo-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    // The root is set before any input runs, so every file a target writes lands below it.
    setenv("ZENTAVO_DRIVE_ROOT", folder.c_str(), 1);
    return 0;
}

void PutFuzzFile(LPCTSTR pszPath, const uint8_t* pData, size_t nSize)
{
    CFile file(pszPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(pData, UINT(nSize));
    file.Close();
}

CString FuzzFileBytes(LPCTSTR pszPath)
{
    CFile file;
    if (!file.Open(pszPath, CFile::modeRead))
        return CString();
    std::string bytes(size_t(file.GetLength()), '\0');
    // The buffer is sized from GetLength and then cut to what Read returned, so a short read
    // leaves no trailing NUL bytes.
    bytes.resize(file.Read(bytes.data(), UINT(bytes.size())));
    return CString(bytes);
}

bool FuzzSame(const CString& a, const CString& b)
{
    // Comparing through views of the full length means "a\0b" and "a\0c" differ.
    return std::string_view(a.GetString(), size_t(a.GetLength())) == std::string_view(b.GetString(), size_t(b.GetLength()));
}

bool FuzzSame(const std::vector<CString>& a, const std::vector<CString>& b)
{
    // The size check comes first because std::equal with three iterators reads b only as far as a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const CString& x, const CString& y) {
               return FuzzSame(x, y);
           });
}

int FuzzCount(const CString& strText, const char* pszPart)
{
    const std::string_view text(strText.GetString(), size_t(strText.GetLength()));
    const std::string_view part(pszPart);
    int nCount = 0;
    // The search resumes after each match, so overlapping occurrences count once: "aa" in "aaa"
    // gives 1.
    for (size_t nAt = text.find(part); nAt != std::string_view::npos; nAt = text.find(part, nAt + part.size()))
        ++nCount;
    return nCount;
}

void MakeFuzzFolders(LPCTSTR pszFolder)
{
    const CString strFolder = pszFolder;
    // The search starts at index 3, past a drive prefix such as "C:\". For "C:\A\B" it creates
    // "C:\A" (backslash at 4), then the whole path once Find returns -1. A folder that already
    // exists makes CreateDirectoryA fail, and that failure is ignored.
    for (int nAt = strFolder.Find('\\', 3); ; nAt = strFolder.Find('\\', nAt + 1)) {
        CreateDirectoryA(nAt < 0 ? strFolder : strFolder.Left(nAt), NULL);
        if (nAt < 0)
            break;
    }
}

void FuzzPropertyFailed(const char* pszWhat, const char* pszFile, int nLine)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", pszFile, nLine, pszWhat);
    std::abort();
}

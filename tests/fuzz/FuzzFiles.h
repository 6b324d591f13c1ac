// What every fuzz target needs: a drive root of its own, the input as a file, files read back as
// bytes, and a check that stops the run with the reason when a property fails.
#pragma once

#include "platform/afx.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Where the targets put the input below the drive root.
extern const char kFuzzInputPath[];
extern const char kFuzzOutputPath[];

// The bytes as the file at pszPath, replacing what stood there.
void PutFuzzFile(LPCTSTR pszPath, const uint8_t* pData, size_t nSize);
// The whole file as bytes; "" for a missing one.
CString FuzzFileBytes(LPCTSTR pszPath);
// Whether both hold the same bytes, past NUL bytes too (CString compares as C strings do).
bool FuzzSame(const CString& a, const CString& b);
bool FuzzSame(const std::vector<CString>& a, const std::vector<CString>& b);
// How often the part occurs in the whole text, past NUL bytes too (CString::Find stops at them).
int FuzzCount(const CString& strText, const char* pszPart);
// The folders of a path below the drive root, made where missing.
void MakeFuzzFolders(LPCTSTR pszFolder);

// A property of the reader that failed: the reason on stderr, then the fuzzer's crash report.
[[noreturn]] void FuzzPropertyFailed(const char* pszWhat, const char* pszFile, int nLine);
#define FUZZ_EXPECT(condition) \
    ((condition) ? (void)0 : FuzzPropertyFailed(#condition, __FILE__, __LINE__))

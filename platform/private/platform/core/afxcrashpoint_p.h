// Test support for crash and failure safety: the layer passes these points, and only test programs
// give them a meaning (Zentavo, Orvada and Rozora carry neither).
//
// Crash points: every step that changes files as others see them (a write in place, the rename that
// ends a save, a removal, a folder made, a write of the database) passes one first; writes into a
// save's hidden temporary have none, as killing there leaves what killing before its rename does.
// ZENTAVO_CRASH_COUNT=<file> appends one line per point passed; ZENTAVO_CRASH_AT=<n> kills the
// process at the n-th point (counted from 1), before its step.
//
// Failure points: every write (into a temporary too), close of a written file, flush to disk and
// rename of a file or of the database, and every listing of a folder that a copy, a delete or a find
// walks, passes one first. ZENTAVO_FAIL_COUNT=<file> appends one line per point passed;
// ZENTAVO_FAIL_AT=<n> makes the step of the n-th point fail, ZENTAVO_FAIL_AT=<n>+ that one and every
// later one (a disk that stays full), with ZENTAVO_FAIL_ERRNO (ENOSPC, the default, or EIO);
// ZENTAVO_FAIL_STEP=<step> ("list", "close", ...) counts and fails the points of that step only
// (the "lock" of a lock file or of a save's named temporary counts only so),
// ZENTAVO_FAIL_NAME=<name> those on a path whose last name it is (a listing's folder).
//
// All unset, a point costs one test of a flag.
#pragma once

#include <cerrno>
#include <unistd.h>

// The test support's own definitions (afxcrashpoint.cpp, the object platform_test_points): only test
// programs link it, and without it every point below is nothing at all.
[[gnu::weak]] void AfxTestCrashPoint(const char* pszStep);
[[gnu::weak]] bool AfxTestCrashPointsActive();
[[gnu::weak]] int AfxTestFailPoint(const char* pszStep, const char* pszPath);
[[gnu::weak]] bool AfxTestFailPointsActive();
// ZENTAVO_NO_RENAME_EXCHANGE set: the layer acts as on a file system that cannot trade two names.
[[gnu::weak]] bool AfxTestExchangeUnsupported();
// ZENTAVO_NO_SYNCFS set: the layer acts as on a file system whose syncfs does not reach its medium (FUSE).
[[gnu::weak]] bool AfxTestWholeFlushUnreliable();

// pszStep names the step in the count file ("write", "rename", ...).
inline void AfxCrashPoint(const char* pszStep)
{
    if (AfxTestCrashPoint)
        AfxTestCrashPoint(pszStep);
}
// Whether either variable is set: the points of other libraries' steps (the database's) are hooked then only.
inline bool AfxCrashPointsActive()
{
    return AfxTestCrashPointsActive && AfxTestCrashPointsActive();
}

// The errno the step is to fail with, 0 when it is to be done; pszPath: what it acts on, where a
// test may pick the point by it.
inline int AfxFailPoint(const char* pszStep, const char* pszPath = nullptr)
{
    return AfxTestFailPoint ? AfxTestFailPoint(pszStep, pszPath) : 0;
}
inline bool AfxFailPointsActive()
{
    return AfxTestFailPointsActive && AfxTestFailPointsActive();
}

// A test program arms the failure points through platform/test/failpoints.h.

// A close behind the failure point "close": the descriptor is closed either way, as a failed
// close frees it too; -1 with errno set when it or the point fails.
inline int AfxFailingClose(int fd)
{
    const int err = AfxFailPoint("close");
    const int result = ::close(fd);
    if (err)
        errno = err;
    return err ? -1 : result;
}

// A system call behind the failure point of its step: -1 with errno set when the point fails it.
template <class Call>
auto AfxFailingStep(const char* pszStep, Call call) -> decltype(call())
{
    if (int err = AfxFailPoint(pszStep)) {
        errno = err;
        return -1;
    }
    return call();
}

// A test program's hold on the layer's failure points (platform/core/afxcrashpoint_p.h), defined
// by the test support that only test programs link.
#pragma once

// Which points count and fail: every one by default; with pszStep only those of that step ("list",
// "close", ...), with pszName only those on a path whose last name it is ("RechnungenVerwalten").
// Both strings outlive the arming.
struct AfxFailPointFilter {
    const char* pszStep = nullptr;
    const char* pszName = nullptr;
};

// For a sweep in one process, counting starts again, and the nAt-th point from now that the filter
// takes fails with nErrno (and every later one when bPersistent); 0 fails none. The count file
// stays that of the environment.
void AfxArmFailPoints(long nAt, int nErrno, bool bPersistent, AfxFailPointFilter only = {});
// The points passed since the last arming while one was armed (of its step only, where it names
// one); armed beyond them all, a run counts the steps a sweep over it fails in turn.
long AfxFailPointsPassed();

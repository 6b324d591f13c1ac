// Test support for crash safety: every step that changes files as others see them (a write in place,
// the rename that ends a save, a removal, a folder made, a write of the database) passes a crash point
// first; writes into a save's hidden temporary have none, as killing there leaves what killing
// before its rename does. ZENTAVO_CRASH_COUNT=<file> appends one line per point
// passed; ZENTAVO_CRASH_AT=<n> kills the process at the n-th point (counted from 1), before its step.
// Both unset, a point costs one test of a flag.
#pragma once

// pszStep names the step in the count file ("write", "rename", ...).
void AfxCrashPoint(const char* pszStep);
// Whether either variable is set: the points of other libraries' steps (the database's) are hooked then only.
bool AfxCrashPointsActive();

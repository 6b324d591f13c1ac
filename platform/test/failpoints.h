// A test program's hold on the layer's failure points (platform/core/afxcrashpoint_p.h), defined
// by the test support that only test programs link.
#pragma once

// For a sweep in one process, counting starts again, and the nAt-th point from now fails with
// nErrno (and every later one when bPersistent); 0 fails none. The count file stays that of the
// environment.
void AfxArmFailPoints(long nAt, int nErrno, bool bPersistent);
// The points passed since the last arming while one was armed; armed beyond them all, a run counts
// the steps a sweep over it fails in turn.
long AfxFailPointsPassed();

// Sweeps of a save over the layer's failure points: the save is run once to count its steps, then
// once failing at each of them.
#pragma once

#include "platform/test/failpoints.h"

#include <cerrno>
#include <climits>

// The failure points that act passes, none of them failing.
template <typename Act>
long FailurePointsOf(Act act)
{
    AfxArmFailPoints(LONG_MAX, ENOSPC, false);
    act();
    const long nPoints = AfxFailPointsPassed();
    AfxArmFailPoints(0, 0, false);
    return nPoints;
}

// Runs act with the nAt-th point from now failing (a full disk, or a hardware error for every
// other point), and every later one too when bPersistent (a disk that stays full); 0 fails none.
template <typename Act>
void FailingAt(long nAt, bool bPersistent, Act act)
{
    AfxArmFailPoints(nAt, nAt % 2 ? ENOSPC : EIO, bPersistent);
    act();
    AfxArmFailPoints(0, 0, false);
}

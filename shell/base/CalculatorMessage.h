// What the user is told when no calculator could be started, from the menu or the entry dialog.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// A box over pOwner naming the calculators that were looked for.
void ReportCalculatorNotStarted(CWnd* pOwner);

}  // namespace zentavo

// The editing rule of every amount field: the comma is the decimal sign, and a point is none.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// What an amount field holds once a change brought a point into it (strBefore: its text before
// the change). A paste that holds a comma as well is taken back whole, since without its point
// "12,345.67" would be 12,34567; a typed point is removed. rnCaret, where the caret stood after
// the change, becomes where typing goes on.
CString AmountWithoutPoints(const CString& strBefore, const CString& strAfter, int& rnCaret);

}  // namespace zentavo

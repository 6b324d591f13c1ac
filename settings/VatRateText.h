// The VAT rate as the layout dialog takes it: a plain decimal with a decimal comma, 0 to 100.
#pragma once

#include "platform/afx.h"

// TRUE for digits with at most one comma (blanks around them allowed) whose value lies from 0 to
// 100; an empty text is no rate and FALSE.
BOOL IsVatRateText(const CString& strText);

// Data exchange of the unit combos: the combo shows exactly the member's text.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// Reading takes the combo's text. Writing leaves a combo alone that already shows the text (its
// caret stays), selects an identical list item, and otherwise puts the text itself into the edit
// part, so "St" stays "St" and "stück" stays "stück".
void DDX_UnitCombo(CDataExchange* pDX, int nIDC, CString& value);

}  // namespace zentavo

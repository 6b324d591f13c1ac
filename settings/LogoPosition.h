// LogoKor.dat: where the logo's top-left corner lies on the screen form and on paper.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// Where the logo lies until it is moved, and after a reset: in the screen form's units and in
// hundredths of an inch on paper.
extern const CPoint kDefaultLogoScreen;
extern const CPoint kDefaultLogoPrint;

// Reads screen y, screen x, paper y and paper x under the suite's rule for the file; the values
// not read keep theirs. A corner that lies on no sheet makes the file a damaged one: both
// positions are the defaults then.
void ReadLogoPosition(const CString& strBasePath, CPoint& rScreen, CPoint& rPrint);

}  // namespace zentavo

// Opening a web page or a file with the desktop's programs, and telling the user in German when
// none opens it.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// What the box says when the target cannot be opened: its caption, the headline above the
// target, and why, for a target that is no readable file and for one no program opens.
struct DesktopOpenFailure {
    LPCTSTR pszCaption;
    LPCTSTR pszHeadline;
    LPCTSTR pszNoFile;
    LPCTSTR pszNoProgram;
};

// Opens the address or file (ShellExecuteA); where it cannot, a box over pOwner shows the
// headline, the target on a line of its own and the reason. FALSE then.
BOOL OpenOnDesktop(CWnd* pOwner, const CString& strTarget, const DesktopOpenFailure& failure);

}  // namespace zentavo

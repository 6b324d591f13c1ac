// The maker's update page, read line by line as the welcome box's update check does.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// Every line of the page added to rText without separator; rLine keeps the last line read. The
// page's exceptions pass, and what was added before stays.
void JoinPageLines(CStdioFile* pFile, CString& rLine, CString& rText);

}  // namespace zentavo

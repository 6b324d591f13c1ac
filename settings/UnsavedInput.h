// The message for a save of what the user entered that failed: what was not saved, the file and the
// reason, whether the files are unchanged, and to try again.
#pragma once

#include "platform/afx.h"
#include "settings/FileChange.h"

namespace zentavo {

// Saves the change; FALSE, after the message, when it failed. pszHeadline: its first line, what was
// not saved ("Die Notizen konnten nicht gespeichert werden!").
BOOL SaveUserInput(CWnd* pWnd, const CFileChange& change, LPCTSTR pszHeadline);

}  // namespace zentavo

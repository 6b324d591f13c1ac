// The logo bitmap the layout dialog imports into the data folder: its size check from the file's
// headers, and the copy that replaces Logo.bmp only once it is whole.
#pragma once

#include "platform/afx.h"

namespace zentavo {

constexpr int kMaxLogoWidth = 220;
constexpr int kMaxLogoHeight = 150;

enum class LogoCheck {
    Fits,
    TooLarge,   // wider than 220 or higher than 150 pixels (a top-down bitmap counts its height too)
    NoBitmap,   // shorter than its headers, not "BM", or a width or height of 0 or less
};

// Reads the 14-byte file header and the 40-byte info header; the open throws CFileException*.
LogoCheck CheckLogoHeader(LPCTSTR pszPath);
// Copies the chosen file to pszLogo through a temporary file beside it; a failure throws
// CFileException* and leaves the old logo as it was.
void CopyLogoFile(LPCTSTR pszChosen, LPCTSTR pszLogo);

}  // namespace zentavo

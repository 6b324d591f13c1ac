// The free faces that stand in for the font names the programs ask for.
#pragma once

#include "platform/core/afxstr.h"

// "Arial" -> "Liberation Sans", "Times New Roman" -> "Liberation Serif" (metric-compatible),
// "MS Shell Dlg", "Microsoft Sans Serif", "Tahoma" -> a close sans, "Impact" -> a condensed bold sans.
// Unknown names are returned as they are.
CString AfxMapFontFace(const char* pszFace);

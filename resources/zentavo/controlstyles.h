// The control styles that Zentavo's dialog templates share.
#pragma once

#include "platform/afx.h"

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kBitmap = WS_VISIBLE | SS_BITMAP;
constexpr DWORD kHidden = WS_DISABLED;
constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// An edit that stops at its width: no horizontal scrolling.
constexpr DWORD kFixedEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP;

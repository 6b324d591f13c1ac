// Umbrella of platform/win.
#pragma once

#include "core/afxcore.h"
#include "win/afxdlg.h"

// Umbrella of platform/core: types, text, files, paths and time.
#pragma once

#include "core/afxtypes.h"
#include "core/afxcodepage.h"
#include "core/afxstr.h"
#include "core/afxclock.h"
#include "core/afxmodalhook.h"
#include "core/afxresdata.h"
#include "core/afxfontface.h"

// Umbrella of platform/core: types, text, files, paths and time.
#pragma once

#include "core/afxtypes.h"
#include "core/afxcodepage.h"
#include "core/afxstr.h"
#include "core/afxclock.h"
#include "core/afxmodalhook.h"
#include "core/afxresdata.h"
#include "core/afxfontface.h"
#include "core/afxlocale.h"
#include "core/afxpath.h"
#include "core/afxexcept.h"
#include "core/afxtime.h"
#include "core/afxfile.h"
#include "core/afxstdiofile.h"
#include "core/afxfstream.h"
#include "core/afxfind.h"
#include "core/afxfileapi.h"

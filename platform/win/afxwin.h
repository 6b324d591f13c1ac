// Umbrella of platform/win.
#pragma once

#include "core/afxcore.h"
#include "win/wndconst.h"
#include "win/runtime.h"
#include "win/msgmap.h"
#include "win/cmdtarget.h"
#include "win/wnd.h"
#include "win/menu.h"
#include "win/resources.h"
#include "win/frame.h"
#include "win/docview.h"
#include "win/app.h"
#include "win/afxdlg.h"
#include "win/formview.h"

// Umbrella of platform/win.
#pragma once

#include "platform/core/afxcore.h"
#include "platform/win/wndconst.h"
#include "platform/win/runtime.h"
#include "platform/win/msgmap.h"
#include "platform/win/cmdtarget.h"
#include "platform/win/wnd.h"
#include "platform/win/winstation.h"
#include "platform/win/menu.h"
#include "platform/win/resources.h"
#include "platform/win/frame.h"
#include "platform/win/docview.h"
#include "platform/win/app.h"
#include "platform/win/afxdlg.h"
#include "platform/win/formview.h"

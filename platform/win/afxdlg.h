// The dialog half of platform/win: templates, dialogs, controls, data exchange, message boxes.
#pragma once

#include "platform/win/dlgtemplate.h"
#include "platform/win/dialog.h"
#include "platform/win/dialogcommon.h"
#include "platform/win/ddx.h"
#include "platform/win/msgbox.h"
#include "platform/win/icon.h"
#include "platform/win/controls/edit.h"
#include "platform/win/controls/button.h"
#include "platform/win/controls/static.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/controls/monthcal.h"
#include "platform/win/controls/datetime.h"
#include "platform/win/controls/listctrl.h"
#include "platform/win/controls/progress.h"
#include "platform/win/controls/spinbutton.h"

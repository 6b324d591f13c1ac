// The dialog half of platform/win: templates, dialogs, controls, data exchange, message boxes.
#pragma once

#include "win/dlgtemplate.h"
#include "win/dialog.h"
#include "win/dialogcommon.h"
#include "win/ddx.h"
#include "win/msgbox.h"
#include "win/icon.h"
#include "win/controls/edit.h"
#include "win/controls/button.h"
#include "win/controls/static.h"
#include "win/controls/combobox.h"
#include "win/controls/monthcal.h"
#include "win/controls/datetime.h"
#include "win/controls/listctrl.h"
#include "win/controls/progress.h"
#include "win/controls/spinbutton.h"

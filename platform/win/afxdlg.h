// The dialog half of platform/win: templates, dialogs, controls, data exchange, message boxes.
#pragma once

#include "win/dlgtemplate.h"
#include "win/dialog.h"
#include "win/msgbox.h"
#include "win/icon.h"
#include "win/controls/edit.h"
#include "win/controls/button.h"
#include "win/controls/static.h"
#include "win/controls/combobox.h"

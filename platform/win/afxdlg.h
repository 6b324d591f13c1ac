// The dialog half of platform/win: templates, dialogs, controls, data exchange, message boxes.
#pragma once

#include "win/dlgtemplate.h"

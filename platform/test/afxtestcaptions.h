// Whether the captions of a dialog template fit their controls in the installed stand-in face.
#pragma once

#include "platform/win/dlgtemplate.h"

#include <string>

// What does not fit, one line per control: each visible caption laid out as its button or static
// draws it (broken between words where the control breaks words), with a line wider than the
// control's room for it or lines taller than its height. Empty when all fit.
std::string AfxTestCaptionsThatDoNotFit(const AFX_DLGTEMPLATE& tmpl);

// The Qt side of dialog templates, for the layer's own sources only.
#pragma once

#include "win/dlgtemplate.h"

#include <QFont>

// The Qt font that stands for a template's font at 96 logical dpi.
QFont AfxTemplateFont(const AFX_DLGTEMPLATE& tmpl);

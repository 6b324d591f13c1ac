// The Qt side of dialog templates, for the layer's own sources only.
#pragma once

#include "platform/win/dlgtemplate.h"

#include <QFont>

// The Qt font that stands for a template's font at 96 logical dpi.
QFont AfxTemplateFont(const AFX_DLGTEMPLATE& tmpl);

#include <memory>
#include <vector>

class CWnd;
class QWidget;

// Creates the template's controls, in template order, as children of pParent, whose client
// widget is pClient; the objects made for them go into rControls.
void AfxCreateTemplateControls(CWnd* pParent, QWidget* pClient, const AFX_DLGTEMPLATE& tmpl,
                               std::vector<std::unique_ptr<CWnd>>& rControls);

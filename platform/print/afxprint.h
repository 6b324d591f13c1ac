// Umbrella of platform/print. CView::OnFilePrint, CView::DoPreparePrinting, CView::OnFilePrintPreview
// and CWinApp::OnFilePrintSetup are declared with their classes and defined here.
#pragma once

#include "platform/core/afxcore.h"
#include "platform/gdi/afxgdi.h"
#include "platform/print/afxprintinfo.h"
#include "platform/print/afxprintdlg.h"
#include "platform/print/afxprintfailure.h"

// Umbrella of platform/print. CView::OnFilePrint, CView::DoPreparePrinting, CView::OnFilePrintPreview
// and CWinApp::OnFilePrintSetup are declared with their classes and defined here.
#pragma once

#include "core/afxcore.h"
#include "gdi/afxgdi.h"
#include "print/afxprintinfo.h"
#include "print/afxprintdlg.h"

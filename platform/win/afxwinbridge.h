// The Qt side of windows, for the layer's own sources only (application code never includes this).
#pragma once

#include "core/afxtypes.h"

class QWidget;
class CWnd;

// The widget of a created window (null for a window without one, or a foreign window's handle).
QWidget* AfxWidgetOf(const CWnd* pWnd);
QWidget* AfxWidgetOfHandle(HWND hWnd);
// The window object a widget belongs to, or null.
CWnd* AfxWndOfWidget(const QWidget* pWidget);

// What the coloured dialogs paint under their controls: the one-colour background picture
// stretched over the client area, and a frame of colour that shows around a control.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// Bitmap 198 stretched over the whole client area of pWnd.
void PaintDialogBackground(CWnd* pWnd, CDC& dc);
// The control's rectangle, enlarged by nWidth on every side, filled with the colour; the control
// drawn on top leaves a frame of it.
void PaintControlFrame(CWnd* pWnd, CDC& dc, int nID, int nWidth, COLORREF color);

}  // namespace zentavo

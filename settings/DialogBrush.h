// The solid brushes of the coloured dialogs: made anew at each opening (the dialog objects live
// as long as the view) and freed with the object.
#pragma once

#include "platform/afx.h"

// Deletes the brush rhbr holds, if any, and puts a new solid brush of the colour there.
void RenewSolidBrush(HBRUSH& rhbr, COLORREF color);
void FreeBrush(HBRUSH& rhbr);

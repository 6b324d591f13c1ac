// The properties of a device that image and recording DCs stand for.
#pragma once

#include "platform/core/afxtypes.h"

struct AFX_DEVICE_DESC {
    int cxPixels = 800;       // drawable width (a printer's printable area)
    int cyPixels = 600;
    int nDpiX = 96;
    int nDpiY = 96;
    BOOL bPrinter = FALSE;    // DT_RASPRINTER and white paper instead of DT_RASDISPLAY
    int xPrintableOffset = 0; // printers: the printable area's offset on the sheet, in pixels
    int yPrintableOffset = 0;
    int cxPhysical = 0;       // printers: the whole sheet in pixels (0: the drawable size)
    int cyPhysical = 0;

    // A screen of that size at a logical 96 dpi.
    static AFX_DEVICE_DESC Screen(int cx, int cy);
    // An A4 portrait sheet at that resolution with 5 mm unprintable margins.
    static AFX_DEVICE_DESC A4Printer(int nDpi);
};

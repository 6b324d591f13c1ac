// GDI constants and structures with their Windows values and layouts.
#pragma once

#include "platform/core/afxtypes.h"

// Mapping modes.
#define MM_TEXT 1
// Metric modes count 0.1 mm, 0.01 mm, 0.01 in, 0.001 in and 1/1440 in per unit.
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// Text alignment.
#define TA_NOUPDATECP 0
// With TA_UPDATECP text is drawn at the current position rather than at the given point.
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// 6 holds the bit of TA_RIGHT (2), so a test of flags & TA_RIGHT also matches centred text;
// compare flags & TA_CENTER with each value instead.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
// 24 holds the bit of TA_BOTTOM (8), so the vertical choice is flags & TA_BASELINE compared with
// TA_TOP, TA_BOTTOM or TA_BASELINE.
#define TA_BASELINE 24

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Region kinds, as IntersectClipRect returns them.
#define RGN_ERROR 0
// IntersectClipRect returns RGN_ERROR on failure and otherwise how complex the clip became.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

// Stretch modes.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
// The STRETCH_ names are aliases of the four modes above, not separate values.
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

// Raster operations.
#define SRCCOPY ((DWORD)0x00CC0020)

// Pen styles.
#define PS_SOLID 0
// CreatePen accepts only PS_SOLID to PS_INSIDEFRAME (0 to 6) and returns null otherwise.
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

// Brush styles.
#define BS_SOLID 0
#define BS_NULL 1
// An alias; a hollow brush paints nothing.
#define BS_HOLLOW BS_NULL

// Stock objects.
#define WHITE_BRUSH 0
// Indexes into the stock table that GetStockObject reads; 9 has no object, and DEFAULT_GUI_FONT is
// the last index, which also sizes the table.
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
// The stock fonts other than DEFAULT_GUI_FONT have height 0 and take the device's default size
// when drawn.
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// Object types (GetObjectType).
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_MEMDC 10

// Font weights, character sets, precisions, qualities, pitches and families.
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
// BaseFont draws bold from this weight up.
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
// Pitch takes the low bits of lfPitchAndFamily and the FF_ family the high nibble, so FIXED_PITCH
// | FF_MODERN is 0x31.
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
// The face name's buffer includes its terminating zero, so names have at most 31 characters.
#define LF_FACESIZE 32

// GetDeviceCaps indexes and values.
#define DRIVERVERSION 0
// TECHNOLOGY answers DT_RASDISPLAY or DT_RASPRINTER.
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
// The PHYSICAL indexes give the whole sheet and the printable area's offset, in device pixels.
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
// Bits of the RASTERCAPS answer.
#define RC_BITBLT 0x0001
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

// Results.
#define GDI_ERROR ((DWORD)0xFFFFFFFF)
#define CLR_INVALID ((COLORREF)0xFFFFFFFF)
#define SP_ERROR (-1)

// lopnWidth.x holds the width; MakePen sets only x.
struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};
typedef LOGPEN* LPLOGPEN;

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    // Brushes made here leave lbHatch unset and use only style and colour.
    ULONG_PTR lbHatch;
};
typedef LOGBRUSH* LPLOGBRUSH;

// AfxRealizeFont reads lfHeight, lfWidth, lfWeight, the styles, the family and the face;
// CreateFontIndirect copies the whole struct.
struct LOGFONTA {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // CreateFontIndirect forces the last byte to zero, so longer names are cut at 31 characters.
    CHAR lfFaceName[LF_FACESIZE];
};
typedef LOGFONTA LOGFONT;
typedef LOGFONT* LPLOGFONT;

struct TEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
typedef TEXTMETRICA TEXTMETRIC;
typedef TEXTMETRIC* LPTEXTMETRIC;

// GetObject fills this for bitmaps as 32 bits a pixel, one plane and width times 4 bytes a row,
// with bmBits left null.
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};
typedef BITMAP* LPBITMAP;

struct DOCINFOA {
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
    LPCSTR lpszDatatype;
    DWORD fwType;
};
typedef DOCINFOA DOCINFO;
typedef DOCINFO* LPDOCINFO;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// The raw calls the application makes on device-context and object handles.
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int nPenStyle, int nWidth, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* pLogFont);
HPALETTE CreatePalette(const LOGPALETTE* pLogPalette);
HPALETTE CreateHalftonePalette(HDC hDC);
HGDIOBJ GetStockObject(int nIndex);
BOOL DeleteObject(HGDIOBJ hObject);
int GetObject(HGDIOBJ hObject, int nCount, LPVOID pObject);
DWORD GetObjectType(HGDIOBJ hObject);
HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject);
HPALETTE SelectPalette(HDC hDC, HPALETTE hPalette, BOOL bForceBackground);
UINT RealizePalette(HDC hDC);
int SetStretchBltMode(HDC hDC, int nStretchMode);
int GetStretchBltMode(HDC hDC);
int GetDeviceCaps(HDC hDC, int nIndex);
BOOL DeleteDC(HDC hDC);
// TRUE for the bitmaps StretchDIBits draws: one plane, 1 to 32767 pixels a side (4,194,304 in all),
// BI_RGB at 1, 4, 8, 16, 24 or 32 bits, BI_BITFIELDS at 16 or 32, BI_RLE8 at 8 and BI_RLE4 at 4 bits
// (bottom-up, with their image size given).
BOOL AfxIsDrawableDib(const BITMAPINFOHEADER* pHeader);
// Copies DIB pixels of a kind AfxIsDrawableDib accepts into the DC; returns the number of scan
// lines copied, 0 for what it refuses.
int StretchDIBits(HDC hDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight, const void* pBits, const BITMAPINFO* pBitsInfo,
                  UINT iUsage, DWORD dwRop);

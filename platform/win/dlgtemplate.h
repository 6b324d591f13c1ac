// Dialog templates as plain C++ tables a program registers, and the dialog-unit arithmetic.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/win/ctlstyles.h"

#include <cstddef>
#include <vector>

// The control classes a template can name.
enum class AfxControlClass {
    Button,          // push buttons, check boxes, radio buttons, group boxes (BS_ type)
    Edit,
    Static,          // text, SS_BITMAP, SS_ICON, etched lines and frames (SS_ type)
    ComboBox,
    ListView,
    MonthCalendar,
    DateTimePicker,
    Progress,
    UpDown,
};

struct AFX_DLGITEMTEMPLATE {
    AfxControlClass kind;
    UINT nID;
    const char* pszText;            // caption; null for none
    DWORD dwStyle;                  // WS_ and the class's style bits; WS_CHILD is implied
    DWORD dwExStyle;
    short x, y, cx, cy;             // dialog units; a combo box's height includes its list
    UINT nImageID = 0;              // SS_BITMAP / SS_ICON statics: the bitmap or icon resource
    const char* const* ppszItems = nullptr;  // combo boxes: initial items, ended by a null
};

struct AFX_DLGTEMPLATE {
    UINT nID;
    const char* pszCaption;
    DWORD dwStyle;
    DWORD dwExStyle;
    short x, y, cx, cy;             // dialog units
    WORD wPointSize;
    WORD wWeight;                   // FW_ value; 0 for normal
    BOOL bItalic;
    const char* pszFaceName;
    const AFX_DLGITEMTEMPLATE* pItems;
    size_t nItems;
};

// Templates are kept by pointer; a program registers its static tables once, at start-up.
void AfxRegisterDialogTemplates(const AFX_DLGTEMPLATE* pTemplates, size_t nCount);
const AFX_DLGTEMPLATE* AfxFindDialogTemplate(UINT nIDTemplate);
// Every template registered, by id (a later registration of an id replaces the earlier).
std::vector<const AFX_DLGTEMPLATE*> AfxRegisteredDialogTemplates();

// Base units of a template's font at 96 dpi: Windows' own values where known ("MS Shell Dlg" 8
// is 6 x 13), else measured from the substitute face as Windows measures its fonts.
CSize AfxGetTemplateBaseUnits(const AFX_DLGTEMPLATE& tmpl);
// A rectangle given in dialog units (origin and size) in pixels, rounding as the dialog manager does.
CRect AfxDialogUnitsToPixels(int x, int y, int cx, int cy, CSize baseUnits);

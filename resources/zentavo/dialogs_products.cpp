// Template of the product-list dialog.
#include "resources/zentavo/controlstyles.h"
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

namespace {

// Caption edits have no WS_VISIBLE, so they start hidden; each sits 28 units below its
// product-list button, inside the 54-unit step between buttons: button at 70, caption at 98, next
// button at 124.
constexpr DWORD kCaptionEdit = WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;

// Right column: five product-list buttons with their caption edits; top row: cancel, print and
// accept, whose \r breaks its caption under BS_MULTILINE. The five list buttons and the wide pick
// button carry no text here. The report list allows one selected row and keeps showing it without
// focus. Below it sit three row buttons, then the input edits at x 180 with their label bitmaps at
// x 97. The label-captions and take-captions buttons share one rectangle and only the first is
// visible at start; the unit combo's 30 includes its opened list.
const AFX_DLGITEMTEMPLATE kProductListItems[] = {
    {AfxControlClass::Button, IDC_PRODUCT_LIST_1, nullptr, kButton, 0, 516, 70, 133, 24},
    {AfxControlClass::Button, IDC_PRODUCT_LIST_2, nullptr, kButton, 0, 516, 124, 133, 24},
    {AfxControlClass::Button, IDC_PRODUCT_LIST_3, nullptr, kButton, 0, 516, 178, 133, 24},
    {AfxControlClass::Button, IDC_PRODUCT_LIST_4, nullptr, kButton, 0, 516, 232, 133, 24},
    {AfxControlClass::Button, IDC_PRODUCT_LIST_5, nullptr, kButton, 0, 516, 286, 133, 24},
    {AfxControlClass::Edit, IDC_PRODUCT_LIST_CAPTION_1, nullptr, kCaptionEdit, 0, 521, 98, 121, 14},
    {AfxControlClass::Edit, IDC_PRODUCT_LIST_CAPTION_2, nullptr, kCaptionEdit, 0, 521, 152, 121, 14},
    {AfxControlClass::Edit, IDC_PRODUCT_LIST_CAPTION_3, nullptr, kCaptionEdit, 0, 521, 206, 121, 14},
    {AfxControlClass::Edit, IDC_PRODUCT_LIST_CAPTION_4, nullptr, kCaptionEdit, 0, 521, 260, 121, 14},
    {AfxControlClass::Edit, IDC_PRODUCT_LIST_CAPTION_5, nullptr, kCaptionEdit, 0, 521, 314, 121, 14},
    {AfxControlClass::Button, IDOK, "  Geänderte Produktlisten speichern \r  Auswahl in Rechnung übernehmen",
     kButton | BS_DEFPUSHBUTTON | BS_MULTILINE, 0, 497, 7, 164, 33},
    {AfxControlClass::Button, IDCANCEL, "  Abbrechen", kButton, 0, 15, 7, 151, 23},
    {AfxControlClass::Button, IDC_PRODUCT_PRINT, "Produktliste drucken", kButton, 0, 248, 7, 165, 22},
    {AfxControlClass::Button, IDC_PRODUCT_PICK, nullptr, kButton, 0, 14, 42, 483, 25},
    {AfxControlClass::ListView, IDC_PRODUCT_ROWS, nullptr,
     WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0, 13, 70, 484, 220},
    {AfxControlClass::Button, IDC_PRODUCT_INSERT_ROW, "Neue Zeile ( Eingaben ) in Liste einfügen", kButton, 0, 13, 293, 147,
     18},
    {AfxControlClass::Button, IDC_PRODUCT_DELETE_ROW, "Zeile aus Liste löschen", kButton, 0, 188, 293, 135, 18},
    {AfxControlClass::Button, IDC_PRODUCT_EDIT_ROW, "Zeile aus Liste bearbeiten", kButton, 0, 352, 293, 145, 18},
    {AfxControlClass::Edit, IDC_PRODUCT_LINE_1, nullptr, kFixedEdit, 0, 180, 327, 150, 14},
    {AfxControlClass::Edit, IDC_PRODUCT_LINE_2, nullptr, kFixedEdit, 0, 180, 342, 150, 14},
    {AfxControlClass::ComboBox, IDC_PRODUCT_UNIT, nullptr, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT, 0,
     180, 361, 42, 30, 0, kUnitItems},
    {AfxControlClass::Edit, IDC_PRODUCT_PRICE, nullptr, kFixedEdit, 0, 180, 379, 53, 14},
    {AfxControlClass::Edit, IDC_PRODUCT_SHORT_NOTE, nullptr, kFixedEdit, 0, 180, 396, 150, 14},
    {AfxControlClass::Button, IDC_PRODUCT_CLEAR_INPUTS, "Eingaben löschen", kButton, 0, 348, 332, 81, 70},
    {AfxControlClass::Button, IDC_PRODUCT_EDIT_CAPTIONS, "Buttons Produktlisten 1 - 5  beschriften", kButton, 0, 514, 332,
     133, 14},
    {AfxControlClass::Button, IDC_PRODUCT_TAKE_CAPTIONS, "Beschriftung übernehmen", WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON,
     0, 514, 332, 133, 14},
    {AfxControlClass::Button, IDC_PRODUCT_CLEAR_LIST, "Komplette Produktliste löschen", kButton, 0, 514, 386, 133, 27},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 97, 328, 80, 12, IDB_PRODUCT_LINE_1_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 97, 344, 80, 12, IDB_PRODUCT_LINE_2_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 97, 363, 80, 12, IDB_PRODUCT_UNIT_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 97, 381, 80, 12, IDB_PRODUCT_PRICE_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 97, 398, 80, 12, IDB_PRODUCT_SHORT_NOTE_LABEL},
};

}  // namespace

// WS_CLIPCHILDREN keeps the dialog's own painting out of its controls' areas. The dialog is 668 by
// 423 units.
const AFX_DLGTEMPLATE kProductDialogs[] = {
    {IDD_PRODUCT_LIST, "Produktliste...",
     DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, 0, 0, 668, 423, 8, 0, FALSE,
     "MS Shell Dlg", kProductListItems, AFX_COUNTOF(kProductListItems)},
};
// Counted from the array, so it follows the table.
const size_t kProductDialogCount = AFX_COUNTOF(kProductDialogs);

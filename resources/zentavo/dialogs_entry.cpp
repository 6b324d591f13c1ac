// Templates of the manual entry dialog and of its calendar.
#include "resources/zentavo/controlstyles.h"
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

namespace {

// Bordered, right-aligned and read-only with no tab stop: the dialog's computed amounts, which the
// user can neither type into nor tab to.
constexpr DWORD kReadOnlyRight = WS_VISIBLE | WS_BORDER | ES_READONLY | ES_RIGHT;
// Description edit: several lines, and ES_WANTRETURN makes Enter start a new line instead of
// pressing the default button. At 23 units it is the tallest control of its row.
constexpr DWORD kDescription = kFixedEdit | ES_MULTILINE | ES_WANTRETURN;
// Drop-down combo, so a unit not in the list can be typed; CBS_SORT shows the entries sorted, not
// in the order of kUnitItems.
constexpr DWORD kUnitCombo = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT;

// One row of line fields; y is the upper edge of its quantity edit.
#define ENTRY_ROW(r, y)                                                                                          \
    {AfxControlClass::Edit, IDC_ENTRY_QTY_##r, nullptr, kFixedEdit, 0, 8, y, 45, 14},                                 \
    {AfxControlClass::ComboBox, IDC_ENTRY_UNIT_##r, nullptr, kUnitCombo, 0, 58, y, 41, 120, 0, kUnitItems},        \
    {AfxControlClass::Edit, IDC_ENTRY_UNIT_PRICE_##r, nullptr, kFixedEdit, 0, 109, y, 43, 14},                        \
    {AfxControlClass::Edit, IDC_ENTRY_DESCRIPTION_##r, nullptr, kDescription, 0, 160, y, 150, 23},               \
    {AfxControlClass::Edit, IDC_ENTRY_LINE_TOTAL_##r, nullptr, kReadOnlyRight, 0, 314, y, 67, 14},              \
    {AfxControlClass::Button, IDC_ENTRY_DELETE_ROW_##r, "Zeile löschen", kButton, 0, 386, y, 48, 14}

// Buttons along the top, column heads at y 55, twelve line rows, the address block at the right
// and the totals below it. Each ENTRY_ROW adds six controls with ids pasted from its number:
// ENTRY_ROW(3, 122) gives IDC_ENTRY_QTY_3 through IDC_ENTRY_DELETE_ROW_3. Rows are 26 to 28 units
// apart, so the 23-high description ends at least 3 units above the next row. The two page
// indicators share one rectangle, Cancel is disabled, not visible and 10 wide, and the unit
// combo's height 120 includes its opened list.
const AFX_DLGITEMTEMPLATE kManualEntryItems[] = {
    {AfxControlClass::Button, IDC_ENTRY_CALCULATOR, "RECHNER", kButton, 0, 7, 7, 67, 23},
    {AfxControlClass::Button, IDC_ENTRY_CALENDAR, "KALENDER", kButton, 0, 77, 7, 67, 23},
    {AfxControlClass::Button, IDC_ENTRY_SHOW_PAGE_1, "<< Seite 1", kButton, 0, 181, 7, 42, 23},
    {AfxControlClass::Button, IDC_ENTRY_SHOW_PAGE_2, "Seite 2 >>", kButton, 0, 227, 7, 42, 23},
    {AfxControlClass::Static, IDC_ENTRY_PAGE_1_INDICATOR, nullptr, kBitmap, 0, 278, 9, 80, 15, IDB_PAGE_1_INDICATOR},
    {AfxControlClass::Static, IDC_ENTRY_PAGE_2_INDICATOR, nullptr, kBitmap, 0, 278, 9, 80, 15, IDB_PAGE_2_INDICATOR},
    {AfxControlClass::Button, IDOK, "  Daten in Rechnung übernehmen", kButton | BS_DEFPUSHBUTTON, 0, 450, 7, 212, 23},
    {AfxControlClass::Button, IDC_ENTRY_OPEN_PRODUCT_LIST, "Produktliste öffnen", kButton, 0, 516, 37, 147, 23},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON, 0, 293, 44, 10, 23},
    {AfxControlClass::Button, IDC_ENTRY_DELETE_ALL, "Seiten 1/2 \r alles löschen", kButton | BS_MULTILINE, 0, 386, 41, 48,
     21},

    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 8, 55, 45, 11, IDB_QUANTITY_HEAD},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 58, 55, 41, 11, IDB_UNIT_HEAD},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 105, 55, 51, 11, IDB_UNIT_PRICE_HEAD},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 160, 55, 150, 11, IDB_DESCRIPTION_HEAD},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 314, 55, 67, 11, IDB_LINE_PRICE_HEAD},
    ENTRY_ROW(1, 69),
    ENTRY_ROW(2, 95),
    ENTRY_ROW(3, 122),
    ENTRY_ROW(4, 150),
    ENTRY_ROW(5, 176),
    ENTRY_ROW(6, 204),
    ENTRY_ROW(7, 231),
    ENTRY_ROW(8, 257),
    ENTRY_ROW(9, 285),
    ENTRY_ROW(10, 312),
    ENTRY_ROW(11, 338),
    ENTRY_ROW(12, 365),

    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 536, 93, 120, 12, IDB_CUSTOMER_ADDRESS_HEAD},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 461, 111, 60, 12, IDB_NAME_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 461, 137, 60, 12, IDB_FIRST_NAME_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 461, 163, 60, 12, IDB_STREET_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 461, 189, 60, 12, IDB_TOWN_LABEL},
    {AfxControlClass::Edit, IDC_ENTRY_LAST_NAME, nullptr, kFixedEdit | ES_AUTOHSCROLL, 0, 523, 111, 138, 14},
    {AfxControlClass::Edit, IDC_ENTRY_FIRST_NAME, nullptr, kFixedEdit | ES_AUTOHSCROLL, 0, 523, 137, 138, 14},
    {AfxControlClass::Edit, IDC_ENTRY_STREET, nullptr, kFixedEdit | ES_AUTOHSCROLL, 0, 523, 163, 138, 14},
    {AfxControlClass::Edit, IDC_ENTRY_TOWN, nullptr, kFixedEdit | ES_AUTOHSCROLL, 0, 523, 189, 138, 14},
    {AfxControlClass::Button, IDC_ENTRY_FROM_DATABASE, "Adresse für Rechnung aus Datenbank", kButton, 0, 523, 216, 138, 24},
    {AfxControlClass::Button, IDC_ENTRY_DELETE_ADDRESS, "Adresse löschen", kButton, 0, 523, 248, 138, 22},

    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 450, 302, 133, 12, IDB_NET_TOTAL_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 450, 327, 83, 12, IDB_VAT_AMOUNT_LABEL},
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, kBitmap, 0, 450, 352, 133, 12, IDB_GROSS_TOTAL_LABEL},
    {AfxControlClass::Edit, IDC_ENTRY_NET_TOTAL, nullptr, kReadOnlyRight, 0, 591, 302, 70, 14},
    {AfxControlClass::Edit, IDC_ENTRY_VAT_RATE, nullptr, WS_VISIBLE | WS_BORDER | ES_READONLY | ES_CENTER, 0, 537, 327, 41, 14},
    {AfxControlClass::Edit, IDC_ENTRY_VAT_AMOUNT, nullptr, kReadOnlyRight, 0, 591, 327, 70, 14},
    {AfxControlClass::Edit, IDC_ENTRY_GROSS_TOTAL, nullptr, kReadOnlyRight, 0, 591, 352, 70, 14},
};

#undef ENTRY_ROW

// Only the back button and the month calendar are visible; the accept button, both pickers and the
// edit carry WS_DISABLED and no WS_VISIBLE. The calendar shows week numbers but neither the today
// circle nor days of neighbouring months, and WS_EX_CLIENTEDGE gives it a sunken edge.
const AFX_DLGITEMTEMPLATE kCalendarItems[] = {
    {AfxControlClass::Button, IDOK, "Übernehmen", WS_DISABLED | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 194, 7, 34, 11},
    {AfxControlClass::Button, IDCANCEL, "Zurück", kButton, 0, 7, 7, 83, 23},
    {AfxControlClass::DateTimePicker, IDC_CALENDAR_PICKER_1, nullptr, WS_DISABLED | WS_TABSTOP, 0, 105, 7, 85, 15},
    {AfxControlClass::DateTimePicker, IDC_CALENDAR_PICKER_2, nullptr, WS_DISABLED | WS_TABSTOP, 0, 374, 7, 6, 15},
    {AfxControlClass::Edit, IDC_CALENDAR_EDIT, nullptr, WS_DISABLED | WS_BORDER | ES_AUTOHSCROLL, 0, 124, 23, 90, 14},
    {AfxControlClass::MonthCalendar, IDC_CALENDAR_MONTH, nullptr,
     WS_VISIBLE | WS_TABSTOP | MCS_WEEKNUMBERS | MCS_NOTODAYCIRCLE | MCS_NOTRAILINGDATES, WS_EX_CLIENTEDGE, 7, 45, 373,
     150},
};

}  // namespace

// Sixteen unit names ended by nullptr; both the entry rows' combos and the product dialog's unit
// combo take their entries from this list.
const char* const kUnitItems[] = {"m",  "m²", "m³", "Stück", "Liter", "kg", "VE", "g", "Ztr",
                                  "dz", "t",  "Kt", "ml",    "hl",    "ha", "Ster", nullptr};

// The entry dialog is 669 by 400 units and the calendar 387 by 210; both use MS Shell Dlg at size
// 8.
const AFX_DLGTEMPLATE kEntryDialogs[] = {
    {IDD_MANUAL_ENTRY, "Manuelle Eingabe...", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 669,
     400, 8, 0, FALSE, "MS Shell Dlg", kManualEntryItems, AFX_COUNTOF(kManualEntryItems)},
    {IDD_CALENDAR, "Kalender...", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 387, 210, 8, 0,
     FALSE, "MS Shell Dlg", kCalendarItems, AFX_COUNTOF(kCalendarItems)},
};
// Derived from the array, so it stays equal to the number of templates.
const size_t kEntryDialogCount = AFX_COUNTOF(kEntryDialogs);

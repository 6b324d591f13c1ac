// Templates of the invoice management and the reminder dialog.
#include "resources/zentavo/controlstyles.h"
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

namespace {

// Default push button style; both the open button and the back button carry it.
constexpr DWORD kDefaultButton = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
// Report view with single selection; without LVS_SHOWSELALWAYS a list's selected row is not
// highlighted while another control has focus.
constexpr DWORD kInvoiceList = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL;
// Visible left-aligned text, used for the reminder form's labels.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;

// Open and paid invoices fill two tall lists side by side; the right column stacks four 78-high
// lists at y 48, 129, 210 and 291, 81 units apart so 3 units stay between them. Six move buttons
// sit in two rows of three below, then the two bulk delete buttons. Cancel is disabled, not
// visible and 11 by 9.
const AFX_DLGITEMTEMPLATE kInvoiceManagerItems[] = {
    {AfxControlClass::Button, IDOK, "Ausgewählte Rechnung öffnen", kDefaultButton, 0, 18, 7, 204, 23},
    {AfxControlClass::Button, IDC_DELETE_INVOICE, "Ausgewählte Rechnung löschen", kButton | BS_MULTILINE, 0, 228, 7, 204, 23},
    {AfxControlClass::Button, IDC_BACK_TO_INVOICE_PAGE, "Zurück zur Rechnungsseite\n  (Formular: Rechnungen - Verwalten)",
     kDefaultButton | BS_MULTILINE, 0, 439, 7, 203, 33},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_DISABLED | BS_PUSHBUTTON, 0, 457, 30, 11, 9},
    {AfxControlClass::ListView, IDC_LIST_OPEN, nullptr, kInvoiceList, WS_EX_CLIENTEDGE, 18, 48, 204, 322},
    {AfxControlClass::ListView, IDC_LIST_PAID, nullptr, kInvoiceList, WS_EX_CLIENTEDGE, 228, 48, 204, 322},
    {AfxControlClass::ListView, IDC_LIST_REMINDER, nullptr, kInvoiceList, WS_EX_CLIENTEDGE, 439, 48, 203, 78},
    {AfxControlClass::ListView, IDC_LIST_DUNNING_1, nullptr, kInvoiceList, WS_EX_CLIENTEDGE, 439, 129, 203, 78},
    {AfxControlClass::ListView, IDC_LIST_DUNNING_2, nullptr, kInvoiceList, WS_EX_CLIENTEDGE, 439, 210, 203, 78},
    {AfxControlClass::ListView, IDC_LIST_LAST_DUNNING, nullptr, kInvoiceList, WS_EX_CLIENTEDGE, 439, 291, 203, 78},
    {AfxControlClass::Button, IDC_MOVE_TO_PAID, "Verschieben nach \" Bezahlte Rechnungen \"", kButton, 0, 18, 384, 150, 14},
    {AfxControlClass::Button, IDC_MOVE_TO_OPEN, "Verschieben nach \" Offene Rechnungen \"", kButton, 0, 18, 404, 150, 14},
    {AfxControlClass::Button, IDC_MOVE_TO_REMINDER, "Verschieben nach \" Zahlungserinnerung \"", kButton, 0, 169, 384, 150, 14},
    {AfxControlClass::Button, IDC_MOVE_TO_DUNNING_1, "Verschieben nach \" 1. Mahnung \"", kButton, 0, 169, 404, 150, 14},
    {AfxControlClass::Button, IDC_MOVE_TO_DUNNING_2, "Verschieben nach \" 2. Mahnung \"", kButton, 0, 321, 384, 149, 14},
    {AfxControlClass::Button, IDC_MOVE_TO_LAST_DUNNING, "Verschieben nach \" Letzte Mahnung \"", kButton, 0, 321, 404, 149, 14},
    {AfxControlClass::Button, IDC_DELETE_PAID_INVOICES, "Alle bezahlten Rechnungen \r löschen", kButton | BS_MULTILINE, 0, 488,
     384, 75, 37},
    {AfxControlClass::Button, IDC_DELETE_ALL_INVOICES, "Alle Listenfelder \n und gespeicherte Rechnungen löschen",
     kButton | BS_MULTILINE, 0, 579, 384, 64, 37},
};

// Each edit has its label at its left; the amounts a "€" at their right.
#define REMINDER_FIELD(id, label, y, cx, style)                                                   \
    {AfxControlClass::Static, UINT(IDC_STATIC), label, kLabel, 0, 25, y + 3, 100, 8},             \
    {AfxControlClass::Edit, id, nullptr, style, 0, 133, y, cx, 14}
// REMINDER_FIELD puts a label at x 25, three units below the edit's top, which centres 8-high text
// beside a 14-high edit, and the edit at x 133. REMINDER_AMOUNT fixes the edit at 150 wide and
// adds the € at 287, four units past its right edge. REMINDER_AMOUNT(IDC_REMINDER_FEES,
// "Mahnspesen:", 252, style) yields the label at 25,255, the edit at 133,252 and the € at 287,255.
#define REMINDER_AMOUNT(id, label, y, style)                                                      \
    REMINDER_FIELD(id, label, y, 150, style),                                                     \
    {AfxControlClass::Static, UINT(IDC_STATIC), "€", kLabel, 0, 287, y + 3, 10, 8}

// Address edits are 180 wide, the invoice number and the amounts 150 and centred. A line of
// underscores rules off the total, whose edit is read-only. The due date uses the short date
// format, with its calendar aligned to the picker's right edge.
const AFX_DLGITEMTEMPLATE kReminderItems[] = {
    {AfxControlClass::Button, IDCANCEL, "  Abbrechen", kButton, 0, 7, 7, 84, 23},
    {AfxControlClass::Button, IDOK, "  Übernehmen", kDefaultButton, 0, 236, 7, 132, 23},
    REMINDER_FIELD(IDC_REMINDER_NAME, "Vorname u. Name:", 85, 180, kEdit),
    REMINDER_FIELD(IDC_REMINDER_STREET, "Strasse u. Hausnummer:", 114, 180, kEdit),
    REMINDER_FIELD(IDC_REMINDER_TOWN, "Postleitzahl u. Ort:", 144, 180, kEdit),
    REMINDER_FIELD(IDC_REMINDER_INVOICE_NUMBER, "Rechnungsnummer:", 208, 150, kEdit | ES_CENTER),
    REMINDER_AMOUNT(IDC_REMINDER_OPEN_AMOUNT, "Offener Betrag:", 229, kEdit | ES_CENTER),
    REMINDER_AMOUNT(IDC_REMINDER_FEES, "Mahnspesen:", 252, kEdit | ES_CENTER),
    REMINDER_AMOUNT(IDC_REMINDER_INTEREST, "Verzugszinsen:", 275, kEdit | ES_CENTER),
    {AfxControlClass::Static, UINT(IDC_STATIC),
     "______________________________________________________________________________________", kLabel, 0, 115, 293,
     167, 8},
    REMINDER_AMOUNT(IDC_REMINDER_TOTAL, "Gesamte Forderung:", 310, kEdit | ES_CENTER | ES_READONLY),
    {AfxControlClass::Static, UINT(IDC_STATIC), "Fälligkeitsdatum:", kLabel, 0, 25, 334, 100, 8},
    {AfxControlClass::DateTimePicker, IDC_REMINDER_DUE_DATE, nullptr,
     WS_VISIBLE | WS_TABSTOP | DTS_SHORTDATEFORMAT | DTS_RIGHTALIGN, 0, 132, 331, 150, 15},
};

#undef REMINDER_AMOUNT
#undef REMINDER_FIELD

}  // namespace

// The manager is 658 by 428 units and the reminder form 377 by 412; both use MS Shell Dlg at size
// 8.
const AFX_DLGTEMPLATE kRecordsDialogs[] = {
    {IDD_INVOICE_MANAGER, "Rechnungen - Verwalten...", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     0, 0, 658, 428, 8, 0, FALSE, "MS Shell Dlg", kInvoiceManagerItems, AFX_COUNTOF(kInvoiceManagerItems)},
    {IDD_REMINDER, "Zahlungserinnerung u. Mahnungen...", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     0, 0, 0, 377, 412, 8, 0, FALSE, "MS Shell Dlg", kReminderItems, AFX_COUNTOF(kReminderItems)},
};
// Counted from the array, so it follows the table.
const size_t kRecordsDialogCount = AFX_COUNTOF(kRecordsDialogs);

// Templates of the invoice-number dialog, the new-invoice notice and the raised-number picture.
#include "resources/zentavo/controlstyles.h"
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

namespace {

// Top group: the last number in a read-only box with + and - beside it, and the next number
// read-only to its right. Lower group: three explanatory lines, an editable base number and a
// button whose \n breaks its caption into two lines under BS_MULTILINE. The second counter's items
// use kHidden, which is WS_DISABLED alone: without WS_VISIBLE they exist under their ids, lying
// just below or beside the first counter's boxes, but stay unseen and disabled until code changes
// them.
const AFX_DLGITEMTEMPLATE kInvoiceNumberItems[] = {
    {AfxControlClass::Button, IDCANCEL, "  Abbrechen", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 7, 7, 83, 22},
    {AfxControlClass::Button, IDOK, "  Übernehmen", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 290, 7, 122, 22},
    {AfxControlClass::Button, UINT(IDC_STATIC), "Rechnungsnummer ändern", WS_VISIBLE | BS_GROUPBOX, 0, 23, 54, 389, 66},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Letzte Rechnungsnummer ", WS_VISIBLE | SS_LEFT, 0, 73, 75, 143, 8},
    {AfxControlClass::Edit, IDC_LAST_NUMBER, nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_READONLY, 0, 72, 89, 144, 14},
    {AfxControlClass::Button, IDC_RAISE_LAST_NUMBER, "+", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 222, 81, 18, 14},
    {AfxControlClass::Button, IDC_LOWER_LAST_NUMBER, "-", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 222, 97, 18, 14},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Nächste Rechnungsnummer", WS_VISIBLE | SS_LEFT, 0, 258, 75, 128, 8},
    {AfxControlClass::Edit, IDC_NEXT_NUMBER, nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_READONLY, 0, 258, 88, 108, 14},
    {AfxControlClass::Button, UINT(IDC_STATIC), "Basis - Rechnungsnummer", WS_VISIBLE | BS_GROUPBOX, 0, 24, 136, 388, 108},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Wenn Sie nicht mit der Rechnungsnummer 1 beginnen wollen,", WS_VISIBLE | SS_LEFT, 0, 76, 154, 300, 8},
    {AfxControlClass::Static, UINT(IDC_STATIC), "können Sie hier eine höhere Rechnungsnummer eingeben.", WS_VISIBLE | SS_LEFT, 0, 76, 166, 300, 8},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Diese Nummer ist dann die Rechnungsnummer der ersten Rechnung.", WS_VISIBLE | SS_LEFT, 0, 76, 178, 300, 8},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Basis - Rechnungsnummer:", WS_VISIBLE | SS_LEFT, 0, 45, 218, 108, 8},
    {AfxControlClass::Edit, IDC_BASE_NUMBER, nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL, 0, 164, 216, 125, 14},
    {AfxControlClass::Button, IDC_USE_BASE_NUMBER, "Basis - Rechnungsnummer \n verwenden", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0, 300, 208, 106, 29},
    // The second counter's controls: never shown.
    {AfxControlClass::Edit, IDC_LAST_NUMBER_2, nullptr, kHidden | WS_BORDER | ES_CENTER | ES_READONLY, 0, 72, 105, 144, 12},
    {AfxControlClass::Edit, IDC_NEXT_NUMBER_2, nullptr, kHidden | WS_BORDER | ES_CENTER | ES_READONLY, 0, 258, 104, 108, 12},
    {AfxControlClass::Button, IDC_RAISE_LAST_NUMBER_2, "+", kHidden | BS_PUSHBUTTON, 0, 244, 81, 10, 14},
    {AfxControlClass::Button, IDC_LOWER_LAST_NUMBER_2, "-", kHidden | BS_PUSHBUTTON, 0, 244, 97, 10, 14},
    {AfxControlClass::UpDown, IDC_SPIN_LAST_NUMBER_2, nullptr, kHidden, 0, 216, 105, 10, 12},
    {AfxControlClass::UpDown, IDC_SPIN_NEXT_NUMBER_2, nullptr, kHidden, 0, 366, 104, 10, 12},
    {AfxControlClass::Static, IDC_NUMBER_STATIC, "Statisch", kHidden | SS_LEFT, 0, 30, 30, 40, 8},
    {AfxControlClass::Button, IDC_NUMBER_BUTTON_1, "Button1", kHidden | BS_PUSHBUTTON, 0, 120, 7, 50, 14},
};

// Two lines of text; OK and Cancel are kHidden, so the notice offers no visible button.
const AFX_DLGITEMTEMPLATE kNewInvoiceNoticeItems[] = {
    {AfxControlClass::Static, UINT(IDC_STATIC), "Neue Rechnung wird angelegt ", WS_VISIBLE | SS_LEFT, 0, 16, 10, 104, 13},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Rechnungsnummer +1", WS_VISIBLE | SS_LEFT, 0, 28, 27, 80, 13},
    {AfxControlClass::Button, IDOK, "OK", kHidden | BS_DEFPUSHBUTTON, 0, 4, 36, 20, 10},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", kHidden | BS_PUSHBUTTON, 0, 98, 36, 20, 10},
};

// One bitmap at 0,0 with the dialog's own size, 256 by 79, so the picture named by
// IDB_INVOICE_NUMBER_RAISED fills the whole popup.
const AFX_DLGITEMTEMPLATE kInvoiceNumberRaisedItems[] = {
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, WS_VISIBLE | SS_BITMAP, 0, 0, 0, 256, 79, IDB_INVOICE_NUMBER_RAISED},
};

}  // namespace

// The notice and the raised-number popup have no title and no WS_CAPTION or frame style, and
// DS_CENTER centres them. The notice uses Microsoft Sans Serif at size 20, the other two MS Shell
// Dlg at 8. The number dialog is 419 by 269 units.
const AFX_DLGTEMPLATE kNumberingDialogs[] = {
    {IDD_INVOICE_NUMBER, "Rechnungsnummer bearbeiten...", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     0, 0, 419, 269, 8, 0, FALSE, "MS Shell Dlg", kInvoiceNumberItems, AFX_COUNTOF(kInvoiceNumberItems)},
    {IDD_NEW_INVOICE_NOTICE, nullptr, DS_SETFONT | DS_CENTER | WS_POPUP, 0, 0, 0, 123, 48, 20, 0, FALSE,
     "Microsoft Sans Serif", kNewInvoiceNoticeItems, AFX_COUNTOF(kNewInvoiceNoticeItems)},
    {IDD_INVOICE_NUMBER_RAISED, nullptr, DS_SETFONT | DS_CENTER | WS_POPUP, 0, 0, 0, 256, 79, 8, 0, FALSE, "MS Shell Dlg",
     kInvoiceNumberRaisedItems, AFX_COUNTOF(kInvoiceNumberRaisedItems)},
};
// Counted from the array, so it stays in step with the templates.
const size_t kNumberingDialogCount = AFX_COUNTOF(kNumberingDialogs);

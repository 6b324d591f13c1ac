/*
 * Defines the about-box template and kZentavoDialogs, the dialog table that
 * RegisterZentavoResources passes to AfxRegisterDialogTemplates together with kZentavoDialogCount.
 */
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

namespace {

// The three bitmap statics name their picture by the trailing id and carry SS_NOTIFY, so clicks on
// them are reported to the dialog; the update label has WS_DISABLED and no WS_VISIBLE, so it
// starts hidden and disabled. The logo sits low at the right, the two labels at the left.
const AFX_DLGITEMTEMPLATE kAboutBoxItems[] = {
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, WS_VISIBLE | SS_ICON, 0, 17, 36, 20, 20, IDR_MAINFRAME},
    {AfxControlClass::Static, UINT(IDC_STATIC), "\"Zentavo\"  /   Version 1.0.1.1", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 51, 36, 223, 8},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Copyright (C) 2026 QUENTARO Software - Programme für kleine Betriebe", WS_VISIBLE | SS_LEFT, 0, 51, 49, 309, 8},
    {AfxControlClass::Button, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0, 267, 7, 93, 22},
    {AfxControlClass::Static, IDC_MAKER_LOGO, nullptr, WS_VISIBLE | SS_BITMAP | SS_NOTIFY, 0, 275, 93, 69, 60, IDB_MAKER_LOGO},
    {AfxControlClass::Static, IDC_CONTACT_LABEL, nullptr, WS_VISIBLE | SS_BITMAP | SS_NOTIFY, 0, 7, 109, 217, 23, IDB_CONTACT_LABEL},
    {AfxControlClass::Static, IDC_UPDATE_LABEL, nullptr, WS_DISABLED | SS_BITMAP | SS_NOTIFY, 0, 7, 72, 217, 23, IDB_UPDATE_LABEL},
    {AfxControlClass::Static, IDC_THANKS_LINE_1,
     "Vielen Dank für die Verwendung von ZENTAVO. Wir würden uns freuen, wenn Sie unsere", WS_VISIBLE | SS_LEFT, 0, 10, 176, 353, 8},
    {AfxControlClass::Static, IDC_THANKS_LINE_2, "zukünftigen Entwicklungsarbeiten mit einer Spende unterstützen.",
     WS_VISIBLE | SS_LEFT, 0, 10, 188, 353, 8},
};

}  // namespace

// Later dialogs of the program join this table.
const AFX_DLGTEMPLATE kZentavoDialogs[] = {
    {IDD_ABOUTBOX, "Programm - Info", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 367, 239,
     8, 0, FALSE, "MS Shell Dlg", kAboutBoxItems, AFX_COUNTOF(kAboutBoxItems)},
};
// Counted from the array, so a dialog added to the table is counted with it.
const size_t kZentavoDialogCount = AFX_COUNTOF(kZentavoDialogs);

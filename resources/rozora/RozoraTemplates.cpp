// Dialog templates of Rozora: the main dialog 102 and the about box 100, and its one string.
#include "resources/rozora/RozoraResources.h"
#include "resources/rozora/images.h"
#include "resources/rozora/resource.h"

#include "platform/afx.h"

namespace {

// Short aliases for the two control classes used below, one each.
const AfxControlClass kB = AfxControlClass::Button;
const AfxControlClass kS = AfxControlClass::Static;

// OK and Cancel stack at the right edge; the centred line spans the dialog's left part.
const AFX_DLGITEMTEMPLATE kMainItems[] = {
    {kB, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 262, 7, 50, 14},
    {kB, IDCANCEL, "Abbrechen", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 262, 24, 50, 14},
    {kS, UINT(IDC_STATIC), "Zentavo rozorauriert Dateien...", SS_CENTER | WS_VISIBLE, 0, 7, 37, 248, 8},
};

// The icon item has no text; its trailing IDR_MAINFRAME names the picture it shows, the program
// icon from Rozora's image table.
const AFX_DLGITEMTEMPLATE kAboutItems[] = {
    {kS, UINT(IDC_STATIC), nullptr, SS_ICON | WS_VISIBLE, 0, 11, 17, 20, 20, IDR_MAINFRAME},
    {kS, UINT(IDC_STATIC), "Rozora Version 1.0", SS_LEFT | SS_NOPREFIX | WS_VISIBLE, 0, 40, 10, 119, 8},
    {kS, UINT(IDC_STATIC), "Aufräumen beim Deinstallieren von Zentavo", SS_LEFT | WS_VISIBLE, 0, 40, 25, 150, 8},
    {kB, IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 0, 178, 7, 50, 14},
};

// Only the main dialog carries DS_CENTER and WS_VISIBLE; both use MS Shell Dlg at size 8.
const AFX_DLGTEMPLATE kTemplates[] = {
    {IDD_ROZORA_DIALOG, "Rozora", DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0, 0,
     319, 82, 8, 0, FALSE, "MS Shell Dlg", kMainItems, AFX_COUNTOF(kMainItems)},
    {IDD_ABOUTBOX, "Info über Rozora", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 235, 55, 8, 0, FALSE,
     "MS Shell Dlg", kAboutItems, AFX_COUNTOF(kAboutItems)},
};

// The & marks the mnemonic letter of the menu text.
const AFX_STRING_ENTRY kStrings[] = {
    {IDS_ABOUTBOX, "&Info über Rozora..."},
};

} // namespace

// Registers the icon first, then both dialog templates, then the one-entry string table.
void RegisterRozoraResources()
{
    RegisterRozoraImages();
    AfxRegisterDialogTemplates(kTemplates, AFX_COUNTOF(kTemplates));
    AfxSetStringTable(kStrings, AFX_COUNTOF(kStrings));
}

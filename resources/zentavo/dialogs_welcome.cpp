// Templates of the welcome box and the update notice.
#include "resources/zentavo/controlstyles.h"
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

namespace {

// Only the three centred lines at y 3, 19 and 35 and the empty IDC_WELCOME_PICTURE start visible.
// The tiny OK, Cancel and edit controls are kHidden, and the search bitmap, search text and black
// frame lack WS_VISIBLE. SS_NOTIFY lets the search bitmap report clicks once shown. The version
// line has its own id, unlike the IDC_STATIC lines, so code can address it.
const AFX_DLGITEMTEMPLATE kWelcomeItems[] = {
    {AfxControlClass::Static, UINT(IDC_STATIC), "Zentavo", WS_VISIBLE | SS_CENTER, 0, 0, 3, 91, 14},
    {AfxControlClass::Static, UINT(IDC_STATIC), "QUENTARO", WS_VISIBLE | SS_CENTER, 0, 0, 19, 91, 14},
    {AfxControlClass::Static, IDC_WELCOME_VERSION, "Version 1.0.1.1", WS_VISIBLE | SS_CENTER, 0, 0, 35, 91, 14},
    {AfxControlClass::Button, IDOK, "OK", kHidden | BS_DEFPUSHBUTTON, 0, 2, 2, 10, 6},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", kHidden | BS_PUSHBUTTON, 0, 14, 2, 10, 6},
    {AfxControlClass::Edit, IDC_WELCOME_EDIT, nullptr, kHidden | WS_BORDER, 0, 26, 2, 10, 6},
    {AfxControlClass::Static, IDC_WELCOME_SEARCH_BITMAP, nullptr, kHidden | SS_BITMAP | SS_NOTIFY, 0, 20, 40, 40, 10, IDB_UPDATE_SEARCH},
    {AfxControlClass::Static, IDC_WELCOME_PICTURE, nullptr, WS_VISIBLE | SS_LEFT, 0, 70, 40, 18, 10},
    {AfxControlClass::Static, IDC_WELCOME_SEARCH_TEXT, "Suche Update", SS_CENTER, 0, 0, 44, 91, 8},
    {AfxControlClass::Static, IDC_WELCOME_FRAME, nullptr, SS_BLACKFRAME, 0, 1, 1, 89, 50},
};

// "Jetzt nicht" is IDOK with BS_DEFPUSHBUTTON, so Enter dismisses the notice rather than opening
// the page. The line break in the other button's caption splits it onto two lines under
// BS_MULTILINE.
const AFX_DLGITEMTEMPLATE kProgramUpdateItems[] = {
    {AfxControlClass::Static, UINT(IDC_STATIC), nullptr, WS_VISIBLE | SS_BITMAP, 0, 8, 7, 300, 25, IDB_UPDATE_AVAILABLE},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Es ist ein Update für Zentavo verfügbar.", WS_VISIBLE | SS_LEFT, 0, 14, 45, 290, 8},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Es wird empfohlen das Update umgehend zu installieren.", WS_VISIBLE | SS_LEFT, 0, 14, 60, 290, 8},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Laden Sie Bitte das Update von der Webseite und Installieren Sie es anschließend.",
     WS_VISIBLE | SS_LEFT, 0, 14, 75, 290, 8},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Näheres dazu können Sie in der Programm - Hilfe lesen.", WS_VISIBLE | SS_LEFT, 0, 14, 90, 290, 8},
    {AfxControlClass::Button, IDC_OPEN_UPDATE_PAGE, "Internet QUENTARO \n Update - Seite öffnen",
     WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0, 14, 128, 140, 36},
    {AfxControlClass::Button, IDOK, "Jetzt nicht", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 176, 128, 127, 36},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", kHidden | BS_PUSHBUTTON, 0, 250, 170, 50, 10},
};

}  // namespace

// The welcome box has no caption or frame style, only WS_POPUP with DS_CENTER. Because dialog
// units scale with the dialog font, its 91 by 52 units at 28-point bold Impact cover far more
// pixels than the same units would at the update notice's 8-point font.
const AFX_DLGTEMPLATE kWelcomeDialogs[] = {
    {IDD_WELCOME, nullptr, DS_SETFONT | DS_CENTER | WS_POPUP, 0, 0, 0, 91, 52, 28, FW_BOLD, FALSE, "Impact", kWelcomeItems,
     AFX_COUNTOF(kWelcomeItems)},
    {IDD_PROGRAM_UPDATE, "Suche nach Programm - Update...", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     0, 0, 317, 184, 8, 0, FALSE, "MS Shell Dlg", kProgramUpdateItems, AFX_COUNTOF(kProgramUpdateItems)},
};
// Entry count of kWelcomeDialogs, two.
const size_t kWelcomeDialogCount = AFX_COUNTOF(kWelcomeDialogs);

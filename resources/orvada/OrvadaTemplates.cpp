// Dialog templates of Orvada: the record form 101 and the about box 100.
#include "resources/orvada/OrvadaResources.h"
#include "resources/orvada/resource.h"

#include "platform/afx.h"

namespace {

// Shared style sets: every push button and edit gets a tab stop, and edits are bordered and scroll
// sideways.
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// These fields get WS_DISABLED and no WS_VISIBLE, so they are neither shown nor usable.
const DWORD kHidden = WS_DISABLED;
// Pictures are static controls showing a bitmap, and the last value of their row names the bitmap
// resource.
const DWORD kPicture = SS_BITMAP;
// Short names for the control classes keep each template row on one line.
const AfxControlClass kB = AfxControlClass::Button;
const AfxControlClass kE = AfxControlClass::Edit;
const AfxControlClass kS = AfxControlClass::Static;

// Pictures take their bitmap's size; the template's size is that size in dialog units.
const AFX_DLGITEMTEMPLATE kFormItems[] = {
    {kB, IDC_CANCEL_HAND_OVER, "  Abbrechen", kButton | WS_VISIBLE, 0, 18, 19, 113, 29},
    {kB, IDC_HAND_OVER_ADDRESS, "  Adresse in Rechnung übernehmen", kButton | WS_VISIBLE, 0, 181, 19, 428, 29},
    {kB, IDC_RECORD_GROUP, nullptr, BS_GROUPBOX | WS_VISIBLE, 0, 18, 90, 312, 309},
    {kS, IDC_RECORD_TITLE, nullptr, kPicture | WS_VISIBLE, 0, 25, 90, 107, 9, IDB_CUSTOMER_DATA_TITLE},
    {kB, IDC_FIRST_RECORD, "||<<", kButton | WS_VISIBLE, 0, 94, 106, 40, 14},
    {kB, IDC_NEXT_RECORD, ">>", kButton | WS_VISIBLE, 0, 144, 106, 40, 14},
    {kB, IDC_PREV_RECORD, "<<", kButton | WS_VISIBLE, 0, 194, 106, 40, 14},
    {kB, IDC_LAST_RECORD, ">>||", kButton | WS_VISIBLE, 0, 244, 106, 40, 14},
    {kS, IDC_STATUS_PICTURE, nullptr, kPicture | WS_VISIBLE, 0, 24, 123, 267, 15, IDB_STATUS_BLANK},
    {kS, IDC_NAME_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 49, 144, 47, 9, IDB_NAME_LABEL},
    {kE, IDC_CUSTOMER_LAST_NAME, nullptr, kEdit | WS_VISIBLE, 0, 108, 142, 162, 14},
    {kS, IDC_FIRST_NAME_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 49, 168, 50, 9, IDB_FIRST_NAME_LABEL},
    {kE, IDC_CUSTOMER_FIRST_NAME, nullptr, kEdit | WS_VISIBLE, 0, 108, 166, 162, 14},
    {kS, IDC_STREET_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 49, 192, 47, 9, IDB_STREET_LABEL},
    {kE, IDC_CUSTOMER_STREET, nullptr, kEdit | WS_VISIBLE, 0, 108, 190, 162, 14},
    {kS, IDC_TOWN_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 49, 216, 47, 9, IDB_TOWN_LABEL},
    {kE, IDC_CUSTOMER_TOWN, nullptr, kEdit | WS_VISIBLE, 0, 108, 214, 162, 14},
    {kS, IDC_PHONE_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 49, 240, 47, 9, IDB_TELEPHONE_LABEL},
    {kE, IDC_CUSTOMER_PHONE, nullptr, kEdit | WS_VISIBLE, 0, 108, 238, 162, 14},
    {kS, IDC_FAX_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 49, 264, 47, 9, IDB_FAX_LABEL},
    {kE, IDC_CUSTOMER_FAX, nullptr, kEdit | WS_VISIBLE, 0, 108, 262, 162, 14},
    {kS, IDC_EMAIL_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 49, 288, 47, 9, IDB_EMAIL_LABEL},
    {kE, IDC_CUSTOMER_EMAIL, nullptr, kEdit | WS_VISIBLE, 0, 108, 286, 162, 14},
    {kB, IDC_NEW_CUSTOMER, "Neuen Kunden anlegen", kButton | WS_VISIBLE, 0, 29, 323, 103, 30},
    {kB, IDC_SAVE_CUSTOMER, "Geänderte Kundendaten \r übernehmen", kButton | BS_MULTILINE | WS_VISIBLE, 0, 175, 323, 95, 30},
    {kB, IDC_INSERT_CUSTOMER, "Neue Kundendaten einfügen", kButton | WS_VISIBLE, 0, 29, 358, 103, 30},
    {kB, IDC_DELETE_CUSTOMER, "Kundendaten löschen", kButton | WS_VISIBLE, 0, 175, 359, 96, 30},
    {kB, IDC_SEARCH_GROUP, nullptr, BS_GROUPBOX | WS_VISIBLE, 0, 392, 90, 255, 309},
    {kS, IDC_SEARCH_TITLE, nullptr, kPicture | WS_VISIBLE, 0, 400, 90, 107, 9, IDB_CUSTOMER_SEARCH_TITLE},
    {kB, IDC_TAKE_SEARCH_INTO_FORM, "In Orvada übernehmen?", kButton | WS_VISIBLE, 0, 458, 111, 161, 18},
    {kS, IDC_SEARCH_NAME_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 405, 144, 47, 9, IDB_NAME_LABEL},
    {kE, IDC_SEARCH_NAME, nullptr, kEdit | WS_VISIBLE, 0, 458, 141, 163, 14},
    {kS, IDC_SEARCH_FIRST_NAME_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 405, 168, 50, 9, IDB_FIRST_NAME_LABEL},
    {kE, IDC_SEARCH_FIRST_NAME, nullptr, kEdit | WS_VISIBLE, 0, 458, 165, 163, 14},
    {kS, IDC_SEARCH_PHONE_LABEL, nullptr, kPicture | WS_VISIBLE, 0, 405, 191, 47, 9, IDB_TELEPHONE_LABEL},
    {kE, IDC_SEARCH_PHONE, nullptr, kEdit | WS_VISIBLE, 0, 458, 189, 163, 14},
    {kB, IDC_CLEAR_SEARCH, "Eingaben löschen", kButton | WS_VISIBLE, 0, 458, 220, 163, 24},
    {kS, IDC_SEARCH_PICTURE, nullptr, kPicture | WS_VISIBLE, 0, 458, 264, 133, 38, IDB_SEARCH_BLANK},
    {kB, IDC_SEARCH_NAME_FIRST_NAME, "Kundensuche ( Name - Vorname )", kButton | WS_VISIBLE, 0, 415, 323, 206, 30},
    {kB, IDC_SEARCH_NAME_FIRST_NAME_PHONE, "Kundensuche ( Name - Vorname - Telefonnummer )", kButton | WS_VISIBLE, 0, 415, 358, 206, 31},
    {kE, IDC_CUSTOMER_NUMBER, nullptr, kEdit | kHidden, 0, 7, 64, 50, 14},
    {kE, IDC_UNUSED_EDIT1, nullptr, kEdit | kHidden, 0, 7, 40, 50, 14},
    {kE, IDC_UNUSED_EDIT2, nullptr, kEdit | kHidden, 0, 7, 16, 50, 14},
    {kE, IDC_UNUSED_EDIT3, nullptr, kEdit | kHidden, 0, 60, 64, 50, 14},
    {kS, IDC_UNUSED_STATIC, "", SS_LEFT | kHidden, 0, 60, 40, 50, 8},
};

// About box: the main frame's icon, two text lines and a default OK button. Its static items all
// carry IDC_STATIC, cast to UINT for the id field.
const AFX_DLGITEMTEMPLATE kAboutItems[] = {
    {kS, UINT(IDC_STATIC), nullptr, SS_ICON | WS_VISIBLE, 0, 11, 17, 20, 20, IDR_MAINFRAME},
    {kS, UINT(IDC_STATIC), "Orvada Version 1.0", SS_LEFT | SS_NOPREFIX | WS_VISIBLE, 0, 40, 10, 119, 8},
    {kS, UINT(IDC_STATIC), "Kundendatenbank für Zentavo", SS_LEFT | WS_VISIBLE, 0, 40, 25, 119, 8},
    {kB, IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 0, 178, 7, 50, 14},
};

// Form 101 is a child window of 667 x 418 dialog units in 8-point MS Shell Dlg. The about box is a
// modal popup of 235 x 55 with a caption and a system menu.
const AFX_DLGTEMPLATE kTemplates[] = {
    {IDD_ORVADA_FORM, nullptr, WS_CHILD, 0, 0, 0, 667, 418, 8, 0, FALSE, "MS Shell Dlg", kFormItems, AFX_COUNTOF(kFormItems)},
    {IDD_ABOUTBOX, "Info über Orvada", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 235, 55, 8, 0, FALSE,
     "MS Shell Dlg", kAboutItems, AFX_COUNTOF(kAboutItems)},
};

// A single popup with a blank title holds one blank item, and each row carries MF_END because it
// is the last item at its level.
const AFX_MENU_ITEM_RESOURCE kMainMenu[] = {
    {MF_POPUP | MF_END, 0, " "},
    {MF_STRING | MF_END, ID_EMPTY_MENU_ITEM, "      "},
};

// The IDR_MAINFRAME string holds newline-separated fields, with the second field left empty.
const AFX_STRING_ENTRY kStrings[] = {
    {IDP_OLE_INIT_FAILED, "OLE-Initialisierungsfehler. Stellen Sie sicher, dass die OLE-Bibliotheken in der richtigen Version vorliegen."},
    {IDR_MAINFRAME, "Orvada - Datenbank Bereit\n\nOrvada"},
    {AFX_IDS_APP_TITLE, "Orvada"},
};

} // namespace

// Registers the three tables with the layer, and each array's length comes from AFX_COUNTOF, so
// adding rows needs no count changes.
void RegisterOrvadaResources()
{
    AfxRegisterDialogTemplates(kTemplates, AFX_COUNTOF(kTemplates));
    // The menu is registered under IDR_MAINFRAME, the same id as the frame's string and the about
    // box icon.
    AfxRegisterMenuResource(IDR_MAINFRAME, kMainMenu, AFX_COUNTOF(kMainMenu));
    AfxSetStringTable(kStrings, AFX_COUNTOF(kStrings));
}

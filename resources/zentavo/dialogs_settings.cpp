// Templates of the settings dialogs: letterhead and layout, sound, copies, logo position, backup
// and notes.
#include "resources/zentavo/controlstyles.h"
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

namespace {

// Push-button style for each settings dialog's IDOK. BS_DEFPUSHBUTTON makes it the dialog's
// default button, so pressing Enter in a control that does not consume Enter triggers it.
constexpr DWORD kDefault = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
// Adds ES_CENTER to kEdit from controlstyles.h, so short values such as the tax number, IBAN, VAT
// rate and the notes captions sit centred in their boxes.
constexpr DWORD kCentredEdit = kEdit | ES_CENTER;
// Edit boxes the user cannot type into, showing values the program writes. It carries no
// WS_TABSTOP: the copies count adds it back so focus can rest there, while the logo position boxes
// stay out of the Tab order.
constexpr DWORD kReadOnly = WS_VISIBLE | WS_BORDER | ES_CENTER | ES_READONLY;
// BS_AUTOCHECKBOX makes a check box flip its own state on each click, so the dialog code only has
// to read the state, not toggle it.
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// Carries neither WS_TABSTOP nor WS_GROUP. The first radio of each set adds WS_GROUP | WS_TABSTOP,
// so Tab stops once per set, and BS_AUTORADIOBUTTON clears the other radios up to the next control
// with WS_GROUP.
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// Group boxes are BS_GROUPBOX buttons, which is why they are listed with AfxControlClass::Button.
// They get no tab stop and only frame and title the controls placed inside their rectangles.
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
// Left-aligned static text; SS_LEFT wraps words that do not fit the control's width onto further
// lines.
constexpr DWORD kText = WS_VISIBLE | SS_LEFT;
// Shared by all six settings dialogs: a modal-framed popup with a caption and a system menu.
// DS_SETFONT makes the size 8 and "MS Shell Dlg" given in each kSettingsDialogs entry the dialog's
// font.
constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// One id for every label, group box and picture that the dialog code never addresses; the cast
// makes IDC_STATIC fit the item table's unsigned id field.
constexpr UINT kStatic = UINT(IDC_STATIC);

// Controls of the layout dialog in creation order, which is also the order that Tab and the radio
// groups follow. The four numbers after the 0 are x, y, width and height: Übernehmen at 462 with
// width 100 ends at 562, as do the right-hand groups (293 + 269) and the bank group (12 + 550).
// The tax radios stay one group until IDC_LAYOUT_LINES starts the next, and the first preview
// bitmap's WS_GROUP ends the layout radios, so each set of three excludes only its own members.
const AFX_DLGITEMTEMPLATE kLayoutItems[] = {
    {AfxControlClass::Button, IDCANCEL, "  Abbrechen", kButton, 0, 12, 7, 100, 23},
    {AfxControlClass::Button, IDOK, "  Übernehmen", kDefault, 0, 462, 7, 100, 23},

    {AfxControlClass::Button, kStatic, "Firmenadresse", kGroup, 0, 12, 36, 270, 170},
    {AfxControlClass::Static, kStatic, "Geben Sie hier die Firmenadresse ein.", kText, 0, 22, 50, 170, 8},
    {AfxControlClass::Button, IDC_LAYOUT_DELETE_ADDRESS, "Adresse löschen", kButton, 0, 200, 46, 72, 14},
    {AfxControlClass::Static, kStatic, "*", kText, 0, 18, 69, 5, 8},
    {AfxControlClass::Static, kStatic, " Name oder Firmenname:", kText, 0, 24, 69, 88, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_COMPANY_NAME, nullptr, kEdit, 0, 115, 66, 157, 14},
    {AfxControlClass::Static, kStatic, "*", kText, 0, 18, 89, 5, 8},
    {AfxControlClass::Static, kStatic, " Strasse:", kText, 0, 24, 89, 88, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_COMPANY_STREET, nullptr, kEdit, 0, 115, 86, 157, 14},
    {AfxControlClass::Static, kStatic, "*", kText, 0, 18, 109, 5, 8},
    {AfxControlClass::Static, kStatic, " Postleizahl Ort:", kText, 0, 24, 109, 88, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_COMPANY_TOWN, nullptr, kEdit, 0, 115, 106, 157, 14},
    {AfxControlClass::Static, kStatic, "*", kText, 0, 18, 129, 5, 8},
    {AfxControlClass::Static, kStatic, " Telefon:", kText, 0, 24, 129, 88, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_COMPANY_PHONE, nullptr, kEdit, 0, 115, 126, 157, 14},
    {AfxControlClass::Static, kStatic, "Mobil:", kText, 0, 28, 149, 84, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_COMPANY_MOBILE, nullptr, kEdit, 0, 115, 146, 157, 14},
    {AfxControlClass::Static, kStatic, " E - Mail:", kText, 0, 24, 169, 88, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_COMPANY_EMAIL, nullptr, kEdit, 0, 115, 166, 157, 14},
    {AfxControlClass::Static, kStatic, "* Diese Eingaben sind erforderlich!", kText, 0, 18, 189, 200, 8},

    {AfxControlClass::Button, kStatic, "Sonstige Einstellungen", kGroup, 0, 293, 36, 269, 170},
    {AfxControlClass::Static, kStatic, " Kopfzeile:", kText, 0, 303, 52, 42, 8},
    {AfxControlClass::Button, IDC_LAYOUT_HEADER_COLOUR, "Farbe", kButton, 0, 352, 49, 40, 14},
    {AfxControlClass::Edit, IDC_LAYOUT_HEADER_LINE, nullptr, kCentredEdit, 0, 402, 49, 151, 14},
    {AfxControlClass::Button, IDC_LAYOUT_SHOW_LOGO, "Logo ( Bild ) anzeigen", kCheck, 0, 303, 74, 130, 10},
    {AfxControlClass::Button, IDC_LAYOUT_IMPORT_LOGO, "Logo einstellen", kButton, 0, 440, 71, 113, 14},
    {AfxControlClass::Progress, IDC_LAYOUT_PROGRESS, nullptr, WS_BORDER, 0, 303, 89, 250, 9},
    {AfxControlClass::Button, IDC_LAYOUT_SHOW_DELIVERY_DATE, "\"Rechnungsdatum ist Lieferdatum\" anzeigen", kCheck, 0, 303, 104, 250, 10},
    {AfxControlClass::Button, IDC_LAYOUT_SHOW_THANKS, "\"Wir bedanken uns für Ihren Auftrag.\" anzeigen", kCheck, 0, 303, 120, 250, 10},
    {AfxControlClass::Button, IDC_LAYOUT_SHOW_TRANSFER_NOTE, "\"Bitte überweisen Sie den Rechnungsbetrag...\" anzeigen", kCheck, 0, 303, 136, 250, 10},
    {AfxControlClass::Button, IDC_LAYOUT_SHOW_NO_DEDUCTION, "\"ohne Abzüge\" anzeigen", kCheck, 0, 303, 152, 250, 10},
    {AfxControlClass::Button, IDC_LAYOUT_SAVE_INVOICES, "RECHNUNGEN IN \"RECHNUNGEN VERWALTEN\" SPEICHERN", kCheck, 0, 303, 176, 250, 10},

    {AfxControlClass::Button, kStatic, "Steuernummer ", kGroup, 0, 12, 212, 270, 72},
    {AfxControlClass::Button, IDC_LAYOUT_TAX_OPTION_NUMBER, "Steuernummer:", kRadio | WS_GROUP | WS_TABSTOP, 0, 22, 228, 72, 10},
    {AfxControlClass::Edit, IDC_LAYOUT_TAX_NUMBER, nullptr, kCentredEdit, 0, 100, 226, 172, 14},
    {AfxControlClass::Button, IDC_LAYOUT_TAX_OPTION_VAT_ID, "Ust-Id-Nr.:", kRadio, 0, 22, 247, 72, 10},
    {AfxControlClass::Edit, IDC_LAYOUT_VAT_ID, nullptr, kCentredEdit, 0, 100, 245, 172, 14},
    {AfxControlClass::Button, IDC_LAYOUT_TAX_OPTION_NONE, "Keine Anzeige", kRadio, 0, 22, 266, 72, 10},

    {AfxControlClass::Button, kStatic, "Layout der Rechnung", kGroup, 0, 293, 212, 269, 138},
    // In the group's order "Linien", "Balken", "Leer"; on screen "Leer" stands first.
    {AfxControlClass::Button, IDC_LAYOUT_LINES, "Layout  \"Linien\"", kRadio | WS_GROUP | WS_TABSTOP, 0, 386, 224, 80, 10},
    {AfxControlClass::Button, IDC_LAYOUT_BARS, "Layout  \"Balken\"", kRadio, 0, 471, 224, 80, 10},
    {AfxControlClass::Button, IDC_LAYOUT_PLAIN, "Layout  \"Leer\"", kRadio, 0, 301, 224, 80, 10},
    {AfxControlClass::Static, kStatic, nullptr, kBitmap | WS_GROUP, 0, 301, 237, 80, 92, IDB_LAYOUT_PLAIN_PREVIEW},
    {AfxControlClass::Static, kStatic, nullptr, kBitmap, 0, 386, 237, 80, 92, IDB_LAYOUT_LINES_PREVIEW},
    {AfxControlClass::Static, kStatic, nullptr, kBitmap, 0, 471, 237, 80, 92, IDB_LAYOUT_BARS_PREVIEW},
    {AfxControlClass::Button, IDC_LAYOUT_SAVE_INK, "Tinte sparen", kCheck, 0, 301, 335, 60, 10},
    {AfxControlClass::Static, kStatic, "(Balken Weiß)", kText, 0, 364, 336, 60, 8},

    {AfxControlClass::Button, kStatic, "Mehrwertsteuer", kGroup, 0, 12, 290, 270, 34},
    {AfxControlClass::Static, kStatic, "Mehrwertsteuer in % :", kText, 0, 22, 305, 80, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_VAT_RATE, nullptr, kCentredEdit, 0, 110, 302, 60, 14},

    {AfxControlClass::Button, kStatic, "Bankverbindung", kGroup, 0, 12, 356, 550, 52},
    {AfxControlClass::Static, kStatic, "IBAN:", kText, 0, 22, 377, 24, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_IBAN, nullptr, kCentredEdit, 0, 48, 374, 200, 14},
    {AfxControlClass::Static, kStatic, "BIC:", kText, 0, 258, 377, 20, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_BIC, nullptr, kCentredEdit, 0, 280, 374, 100, 14},
    {AfxControlClass::Static, kStatic, " Bank:", kText, 0, 390, 377, 26, 8},
    {AfxControlClass::Edit, IDC_LAYOUT_BANK_NAME, nullptr, kCentredEdit, 0, 418, 374, 134, 14},
};

// Choices of the sound combo box, with nullptr marking the end of the list. Because that box has
// CBS_SORT, it lists them alphabetically, so "Aus" shows first even though "Ein" is first here.
const char* const kSoundChoices[] = {"Ein", "Aus", nullptr};

// For a combo box the template height covers the opened list, so the 53 units are the drop-down's
// height, not the field's. CBS_DROPDOWN also lets the user type text that is not in the list. The
// 0 before the list leaves the picture field empty.
const AFX_DLGITEMTEMPLATE kSoundItems[] = {
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", kButton, 0, 7, 7, 47, 23},
    {AfxControlClass::Button, IDOK, "Übernehmen", kDefault, 0, 120, 7, 100, 23},
    {AfxControlClass::ComboBox, IDC_SOUND_CHOICE, nullptr, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT, 0, 64, 43,
     56, 53, 0, kSoundChoices},
};

// The count box is read-only yet keeps a tab stop, so the number changes only through the + and -
// buttons stacked beside it at y 80 and 98, each 14 units high.
const AFX_DLGITEMTEMPLATE kCopiesItems[] = {
    {AfxControlClass::Button, IDCANCEL, "  Abbrechen", kButton, 0, 7, 7, 82, 23},
    {AfxControlClass::Button, IDOK, "  Übernehmen", kDefault, 0, 209, 7, 130, 23},
    {AfxControlClass::Button, kStatic, "Geben Sie die Anzahl der Ausdrucke (Kopien) ein.", kGroup, 0, 42, 50, 255, 85},
    {AfxControlClass::Static, kStatic, "Ausdrucke:", kText, 0, 73, 90, 38, 8},
    {AfxControlClass::Edit, IDC_COPIES_COUNT, nullptr, kReadOnly | WS_TABSTOP, 0, 120, 89, 40, 14},
    {AfxControlClass::Button, IDC_COPIES_MORE, "+", kButton, 0, 166, 80, 23, 14},
    {AfxControlClass::Button, IDC_COPIES_FEWER, "-", kButton, 0, 166, 98, 23, 14},
};

// Pixel steps of the logo dialog. Its combo box has no CBS_SORT, so it keeps this numeric order;
// sorted as text it would read "10", "15", "20", "5". CBS_DROPDOWN still allows typing another
// value.
const char* const kLogoSteps[] = {"5", "10", "15", "20", nullptr};

// The logo itself is painted at the top, between the two buttons.
const AFX_DLGITEMTEMPLATE kLogoPositionItems[] = {
    {AfxControlClass::Button, IDCANCEL, "  Abbrechen", kButton, 0, 7, 7, 83, 23},
    {AfxControlClass::Button, IDOK, "  Übernehmen", kDefault, 0, 255, 7, 100, 23},
    {AfxControlClass::ComboBox, IDC_LOGO_STEP, nullptr, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0, 40, 102, 40, 70, 0,
     kLogoSteps},
    {AfxControlClass::Static, kStatic, nullptr, kBitmap, 0, 86, 104, 180, 9, IDB_SHIFT_PIXELS_LABEL},
    {AfxControlClass::Edit, IDC_LOGO_Y, nullptr, kReadOnly, 0, 156, 126, 50, 14},
    {AfxControlClass::Button, IDC_LOGO_UP, "Nach Oben", kButton, 0, 141, 144, 80, 18},
    {AfxControlClass::Edit, IDC_LOGO_X_LEFT, nullptr, kReadOnly, 0, 8, 174, 44, 14},
    {AfxControlClass::Button, IDC_LOGO_LEFT, "Nach Links", kButton, 0, 56, 172, 80, 18},
    {AfxControlClass::Button, IDC_LOGO_RIGHT, "Nach Rechts", kButton, 0, 226, 172, 80, 18},
    {AfxControlClass::Edit, IDC_LOGO_X, nullptr, kReadOnly, 0, 310, 174, 44, 14},
    {AfxControlClass::Button, IDC_LOGO_DOWN, "Nach Unten", kButton, 0, 141, 200, 80, 18},
    {AfxControlClass::Edit, IDC_LOGO_Y_LOWER, nullptr, kReadOnly, 0, 156, 222, 50, 14},
    {AfxControlClass::Button, IDC_LOGO_RESET, "Grundeinstellung wiederherstellen", kButton, 0, 91, 256, 180, 20},
};

// IDOK, captioned as a close button, is the default. The IDCANCEL button has no WS_VISIBLE and is
// disabled, so it is neither shown nor clickable, though its id exists. IDC_BACKUP_MAKE has no
// caption in the template. BS_MULTILINE wraps the long captions inside the 30-unit buttons, and
// the 1-unit SS_ETCHEDHORZ static draws a rule between the make and delete row and the restore
// button.
const AFX_DLGITEMTEMPLATE kBackupItems[] = {
    {AfxControlClass::Button, IDOK, "Schliessen", kDefault, 0, 343, 7, 100, 23},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_DISABLED | BS_PUSHBUTTON, 0, 290, 7, 40, 14},
    {AfxControlClass::Static, kStatic, nullptr, kBitmap, 0, 7, 7, 240, 74, IDB_BACKUP_TITLE},
    {AfxControlClass::Button, IDC_BACKUP_MAKE, nullptr, kButton | BS_MULTILINE, 0, 13, 104, 290, 30},
    {AfxControlClass::Button, IDC_BACKUP_DELETE, "Sicherungsort ( Pfad ) löschen", kButton | BS_MULTILINE, 0, 320, 104, 117, 30},
    {AfxControlClass::Static, kStatic, nullptr, WS_VISIBLE | SS_ETCHEDHORZ, 0, 7, 152, 436, 1},
    {AfxControlClass::Button, IDC_BACKUP_RESTORE, "  Automatische Sicherung von Festplatte wiederherstellen", kButton | BS_MULTILINE, 0, 13,
     168, 424, 30},
    {AfxControlClass::Progress, IDC_BACKUP_PROGRESS, nullptr, WS_BORDER, 0, 7, 226, 436, 10},
};

// IDC_NOTES_RENAME and IDC_NOTES_SAVE_CAPTIONS share the rectangle 106, 47, 80, 18. ES_WANTRETURN
// makes Enter in the notes text insert a line break instead of pressing the default Übernehmen
// button. Each caption edit starts 20 units below its page button's top, e.g. page 1 at 302 and
// its caption at 322.
const AFX_DLGITEMTEMPLATE kNotesItems[] = {
    {AfxControlClass::Button, IDCANCEL, "  Abbrechen", kButton, 0, 7, 7, 83, 23},
    {AfxControlClass::Button, IDC_NOTES_PRINT, "Notizen Drucken", kButton, 0, 106, 7, 80, 18},
    {AfxControlClass::Button, IDC_NOTES_CLEAR, "Notizen löschen", kButton, 0, 106, 27, 80, 18},
    {AfxControlClass::Button, IDC_NOTES_RENAME, "Buttons umbenennen", kButton, 0, 106, 47, 80, 18},
    {AfxControlClass::Button, IDC_NOTES_SAVE_CAPTIONS, "Speichern...", kButton, 0, 106, 47, 80, 18},
    {AfxControlClass::Button, IDOK, "  Übernehmen", kDefault, 0, 204, 7, 135, 23},
    {AfxControlClass::Edit, IDC_NOTES_TITLE, nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_READONLY, 0, 7, 68, 332, 14},
    {AfxControlClass::Edit, IDC_NOTES_TEXT, nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 0, 7, 85, 332, 208},
    {AfxControlClass::Button, IDC_NOTES_PAGE_1, "Notizen 1", kButton, 0, 7, 302, 332, 18},
    {AfxControlClass::Edit, IDC_NOTES_CAPTION_1, nullptr, kCentredEdit, 0, 30, 322, 287, 14},
    {AfxControlClass::Button, IDC_NOTES_PAGE_2, "Notizen 2", kButton, 0, 7, 338, 332, 18},
    {AfxControlClass::Edit, IDC_NOTES_CAPTION_2, nullptr, kCentredEdit, 0, 30, 358, 287, 14},
    {AfxControlClass::Button, IDC_NOTES_PAGE_3, "Notizen 3", kButton, 0, 7, 374, 332, 18},
    {AfxControlClass::Edit, IDC_NOTES_CAPTION_3, nullptr, kCentredEdit, 0, 30, 394, 287, 14},
};

}  // namespace

// Each entry gives the dialog id, caption, style, size (the layout dialog is 587 by 421), font
// size, weight, italic flag, face and item array. AFX_COUNTOF keeps every item count in step when
// controls are added or removed.
const AFX_DLGTEMPLATE kSettingsDialogs[] = {
    {IDD_LAYOUT, "Layout Rechnung ändern...", kDialogStyle, 0, 0, 0, 587, 421, 8, 0, FALSE, "MS Shell Dlg", kLayoutItems,
     AFX_COUNTOF(kLayoutItems)},
    {IDD_SOUND, "Sound", kDialogStyle, 0, 0, 0, 227, 116, 8, 0, FALSE, "MS Shell Dlg", kSoundItems, AFX_COUNTOF(kSoundItems)},
    {IDD_COPIES, "Anzahl der Ausdrucke...", kDialogStyle, 0, 0, 0, 346, 184, 8, 0, FALSE, "MS Shell Dlg", kCopiesItems,
     AFX_COUNTOF(kCopiesItems)},
    {IDD_LOGO_POSITION, "LOGO - Justierung...", kDialogStyle, 0, 0, 0, 362, 292, 8, 0, FALSE, "MS Shell Dlg", kLogoPositionItems,
     AFX_COUNTOF(kLogoPositionItems)},
    {IDD_BACKUP, "Keine Datensicherung vorhanden...", kDialogStyle, 0, 0, 0, 450, 254, 8, 0, FALSE, "MS Shell Dlg", kBackupItems,
     AFX_COUNTOF(kBackupItems)},
    {IDD_NOTES, "Notizen...", kDialogStyle, 0, 0, 0, 346, 414, 8, 0, FALSE, "MS Shell Dlg", kNotesItems, AFX_COUNTOF(kNotesItems)},
};
// Entry count of kSettingsDialogs, six, so other files can walk the table without a terminating
// entry.
const size_t kSettingsDialogCount = AFX_COUNTOF(kSettingsDialogs);

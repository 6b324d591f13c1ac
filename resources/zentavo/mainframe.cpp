/*
 * Static tables for the main frame: a menu flattened into one array, an accelerator table of
 * key-to-command pairs, and the tool bar's ordered command list. In the menu array, MF_POPUP opens
 * a submenu and MF_END closes the current level, so the nesting comes only from the order of the
 * entries and their end flags. Each array has a count from AFX_COUNTOF beside it, and tables.h
 * declares both for use elsewhere. Every command id comes from resource.h, and one id can appear
 * in the menu, the accelerators and the tool bar at once, as ID_FILE_PRINT does.
 */
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

// Opens a submenu: the entries after it, up to and including the one that carries MF_END, belong
// to it.
#define POPUP(text) {MF_POPUP, 0, text}
// Also ends the top level, so only the last popup may use it; the items under it still need their
// own ITEM_LAST.
#define POPUP_LAST(text) {MF_POPUP | MF_END, 0, text}
#define ITEM(id, text) {MF_STRING, id, text}
// Closes the popup it belongs to; if it were dropped, the next POPUP would be nested inside this
// submenu instead of following it.
#define ITEM_LAST(id, text) {MF_STRING | MF_END, id, text}
// Separators carry no command id and no text.
#define SEPARATOR {MF_SEPARATOR, 0, nullptr}

// The text after a tab is only the shortcut shown beside the label; the key itself comes from
// kMainAccelerators, as Ctrl+P does for ID_FILE_PRINT.
const AFX_MENU_ITEM_RESOURCE kMainMenu[] = {
    POPUP("&Datei"),
        SEPARATOR,
        ITEM(ID_FILE_PRINT, "&Drucken...\tStrg+P"),
        ITEM(ID_FILE_PRINT_SETUP, "Dru&ckeinrichtung..."),
        SEPARATOR,
        SEPARATOR,
        ITEM_LAST(ID_APP_EXIT, "&Beenden"),
    POPUP("&Bearbeiten"),
        SEPARATOR,
        ITEM(ID_INVOICE_NUMBER_DLG, "Rechnungsnummer bearbeiten"),
        ITEM(ID_LAYOUT_DLG, "Layout Rechnung ändern"),
        ITEM(ID_CALCULATOR, "Rechner einschalten"),
        ITEM(ID_FORM_INVOICE, "Formular - Rechnung - Drucken"),
        ITEM(ID_FORM_PAYMENT_REMINDER, "Formular - Zahlungserinnerung"),
        ITEM(ID_FORM_FIRST_DUNNING, "Formular - 1. Mahnung"),
        ITEM(ID_FORM_SECOND_DUNNING, "Formular - 2. Mahnung"),
        ITEM(ID_FORM_LAST_DUNNING, "Formular - Letzte Mahnung"),
        ITEM(ID_REMINDER_DLG, "Dialog: Zahlungserinnerung oder Mahnungen"),
        ITEM(ID_NEW_INVOICE, "Neue Rechnung anlegen"),
        ITEM(ID_INVOICE_MANAGER_DLG, "Dialog: Rechnungen - Verwalten"),
        ITEM(ID_LOGO_POSITION_DLG, "LOGO - Justierung"),
        ITEM(ID_MANUAL_ENTRY, "Manuelle Eingabe"),
        ITEM(ID_PRODUCT_LIST, "Produktliste"),
        ITEM(ID_BACKUP_DLG, "Datensicherung"),
        ITEM(ID_SHOW_PAGE_1, "Rechnung - Seite 1"),
        ITEM(ID_SHOW_PAGE_2, "Rechnung - Seite 2"),
        ITEM(ID_NOTES_DLG, "Dialog: Notizen"),
        ITEM_LAST(ID_SOUND_DLG, "Sound..."),
    POPUP("&Ansicht"),
        ITEM(ID_VIEW_TOOLBAR, "&Symbolleiste"),
        ITEM_LAST(ID_VIEW_STATUS_BAR, "Status&leiste"),
    POPUP("Programminfo / Kontakt "),
        ITEM_LAST(ID_APP_ABOUT, "&Programm - Info"),
    POPUP_LAST("Hilfe zum Programm"),
        ITEM_LAST(ID_HELP_OPEN, "Hilfe öffnen"),
};
// Computed at compile time, so the count stays correct when entries are added or removed.
const size_t kMainMenuCount = AFX_COUNTOF(kMainMenu);

// Letters are upper case because FVIRTKEY makes them virtual-key codes. Some commands have two
// keys, e.g. Ctrl+Z and Alt+Backspace both send ID_EDIT_UNDO.
const ACCEL kMainAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
};
// Computed from the array, like kMainMenuCount.
const size_t kMainAcceleratorCount = AFX_COUNTOF(kMainAccelerators);

namespace {
// Buttons appear left to right in this order, and each ID_SEPARATOR leaves a gap between groups.
// ID_COPIES_DLG is reached from here but not from the menu.
const UINT kMainToolBarButtons[] = {
    ID_FILE_PRINT, ID_COPIES_DLG, ID_NEW_INVOICE, ID_MANUAL_ENTRY, ID_PRODUCT_LIST, ID_SHOW_PAGE_1,
    ID_SHOW_PAGE_2, ID_LAYOUT_DLG, ID_INVOICE_NUMBER_DLG,
    ID_SEPARATOR,
    ID_FORM_INVOICE, ID_FORM_PAYMENT_REMINDER, ID_FORM_FIRST_DUNNING, ID_FORM_SECOND_DUNNING, ID_FORM_LAST_DUNNING,
    ID_SEPARATOR,
    ID_REMINDER_DLG,
    ID_SEPARATOR,
    ID_INVOICE_MANAGER_DLG,
    ID_SEPARATOR,
    ID_CALCULATOR, ID_LOGO_POSITION_DLG, ID_BACKUP_DLG, ID_NOTES_DLG,
};
}  // namespace

// Holds the button array and its count; the array is in an anonymous namespace, so other files
// reach it only through this struct.
const AFX_TOOLBAR_RESOURCE kMainToolBar = {42, 19, kMainToolBarButtons, AFX_COUNTOF(kMainToolBarButtons)};

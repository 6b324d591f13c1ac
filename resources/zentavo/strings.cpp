/*
 * Table of strings keyed by resource id, exported with its count through tables.h. The
 * IDR_MAINFRAME string is split at line feeds into the parts MFC's document template reads, and
 * empty parts are kept as adjacent line feeds. Each command's entry holds the status-bar prompt
 * and, after the line feed, the tool tip. The two can differ, as for ID_CALCULATOR, whose tool tip
 * is shorter than its prompt.
 */
#include "resources/zentavo/resource.h"
#include "resources/zentavo/tables.h"

#include "platform/afx.h"

// A command's string is its prompt, a line feed and its tool tip.
const AFX_STRING_ENTRY kZentavoStrings[] = {
    {IDR_MAINFRAME, "Zentavo\nBereit\nVaro\n\n\nVaro.Document\nVaro.Document"},
    {AFX_IDS_APP_TITLE, "Zentavo - Rechnung Drucken"},
    {IDS_OLE_INIT_FAILED, "Die OLE-Bibliotheken konnten nicht initialisiert werden."},
    {ID_FILE_PRINT, "Rechnung drucken\nRechnung drucken"},
    {ID_TAKE_OVER_DATA, "Daten ins Formular übernehmen\nDaten ins Formular übernehmen"},
    {ID_INVOICE_NUMBER_DLG, "Rechnungsnummer bearbeiten\nRechnungsnummer bearbeiten"},
    {ID_LAYOUT_DLG, "Layout Rechnung ändern\nLayout Rechnung ändern"},
    {ID_CHANGE_DATE, "Datum ändern\nDatum ändern"},
    {ID_CALCULATOR, "Rechner einschalten\nRechner"},
    {ID_FORM_INVOICE, "Formular - Rechnung - Drucken\nFormular - Rechnung - Drucken"},
    {ID_FORM_PAYMENT_REMINDER, "Formular - Zahlungserinnerung\nFormular - Zahlungserinnerung"},
    {ID_FORM_FIRST_DUNNING, "Formular - 1. Mahnung\nFormular - 1. Mahnung"},
    {ID_FORM_SECOND_DUNNING, "Formular - 2. Mahnung\nFormular - 2. Mahnung"},
    {ID_FORM_LAST_DUNNING, "Formular - Letzte Mahnung\nFormular - Letzte Mahnung"},
    {ID_REMINDER_DLG, "Dialog: Zahlungserinnerung oder Mahnungen\nDialog: Zahlungserinnerung oder Mahnungen"},
    {ID_NEW_INVOICE, "Neue Rechnung anlegen\nNeue Rechnung anlegen"},
    {ID_INVOICE_MANAGER_DLG, "Dialog: Rechnungen - Verwalten\nRechnungen - Verwalten"},
    {ID_COPIES_DLG, "Anzahl der Ausdrucke einstellen\nAnzahl der Ausdrucke einstellen"},
    {ID_LOGO_POSITION_DLG, "LOGO - Justierung\nLOGO - Justierung"},
    {ID_MANUAL_ENTRY, "Manuelle Eingabe\nManuelle Eingabe"},
    {ID_PRODUCT_LIST, "Produktliste\nProduktliste"},
    {ID_BACKUP_DLG, "Datensicherung\nDatensicherung"},
    {ID_SHOW_PAGE_1, "Rechnung - Seite 1\nRechnung - Seite 1"},
    {ID_SHOW_PAGE_2, "Rechnung - Seite 2\nRechnung - Seite 2"},
    {ID_NOTES_DLG, "Dialog: Notizen\nNotizen"},
    {ID_HELP_OPEN, "Hilfe öffnen\nHilfe öffnen"},
};
// Computed from the array, so adding an entry needs no change here.
const size_t kZentavoStringCount = AFX_COUNTOF(kZentavoStrings);

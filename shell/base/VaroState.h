// The program-wide part of the invoice state: globals of the main view's unit, each with its start
// value in one table. Text flags compare with fixed words; "" matches none of them.
#pragma once

#include "platform/afx.h"
#include "shell/base/StateTable.h"

namespace zentavo {

// Each X line gives a global's type, name and start value. VaroState.cpp expands this table with
// STATE_TABLE_DEFINE, and any unit including this header gets the extern declarations below. A
// line added here is therefore declared and defined at once, and STATE_TABLE_RESET over the same
// table would put it back to its start value. Most strings start empty, so they match no fixed
// word. The exceptions are g_strNewInvoiceAllowed "Ja", g_strInvoiceFormReady "NO",
// g_strReloadInvoiceNumber "OK", g_strCopyLabel, and the two archive paths "0" and "1", which
// therefore differ from each other before either is set.
#define VARO_STATE(X)                                                                               \
    /* Invoice number, date, totals and their labels. */                                            \
    X(int, g_nInvoiceNumber, 0)                                                                     \
    X(int, g_nInvoiceNumber2, 0)                                                                    \
    X(CString, g_strInvoiceNumberLine, "")                                                          \
    X(CString, g_strPage2Header, "")                                                                \
    X(CString, g_strInvoiceDate, "")                                                                \
    X(CString, g_strNetTotal, "")                                                                   \
    X(CString, g_strVatAmount, "")                                                                  \
    X(CString, g_strGrossTotal, "")                                                                 \
    X(double, g_dVatRate, 0.0)                                                                      \
    X(CString, g_strVatLabel, "")                                                                   \
    X(CString, g_strGrossTotalLabel, "")                                                            \
    X(int, g_nTaxIdOption, 0)                                                                       \
    X(CString, g_strTaxLine, "")                                                                    \
    X(CString, g_strTaxNumber, "")                                                                  \
    X(CString, g_strVatId, "")                                                                      \
    X(CString, g_strTaxNumberFile, "")                                                              \
    X(CString, g_strVatIdFile, "")                                                                  \
    /* Letterhead and header values as read from their files. */                                    \
    X(CString, g_strCompanyName, "")                                                                \
    X(CString, g_strCompanyStreet, "")                                                              \
    X(CString, g_strCompanyTown, "")                                                                \
    X(CString, g_strCompanyPhone, "")                                                               \
    X(CString, g_strCompanyMobile, "")                                                              \
    X(CString, g_strCompanyEmail, "")                                                               \
    X(CString, g_strBankName, "")                                                                   \
    X(CString, g_strBic, "")                                                                        \
    X(CString, g_strIban, "")                                                                       \
    X(CString, g_strBankNameLine, "")                                                               \
    X(CString, g_strBicLine, "")                                                                    \
    X(CString, g_strIbanLine, "")                                                                   \
    X(CString, g_strHeaderLine, "")                                                                 \
    X(CString, g_strHeaderLineShown, "")                                                            \
    /* Options and switches: "Ein" or "Aus". */                                                     \
    X(CString, g_strShowDeliveryDate, "")                                                           \
    X(CString, g_strShowThanks, "")                                                                 \
    X(CString, g_strShowTransferNote, "")                                                           \
    X(CString, g_strShowNoDeduction, "")                                                            \
    X(CString, g_strShowLogo, "")                                                                   \
    X(CString, g_strSaveInk, "")                                                                    \
    X(CString, g_strSaveInvoices, "")                                                               \
    X(CString, g_strBackupState, "")                                                                \
    X(CString, g_strSoundSetting, "")                                                               \
    /* Form mode: 0 archived invoice, 1 invoice being written, 2-5 reminders, 6 management form. */ \
    X(int, g_nFormMode, 0)                                                                          \
    X(int, g_bArchivedInvoiceOpened, 0)                                                             \
    /* Workflow flags. */                                                                           \
    X(BYTE, g_bNewInvoiceCreated, 0)                                                                \
    X(CString, g_strNewInvoiceCreated, "")                                                          \
    X(CString, g_strNewInvoiceAllowed, "Ja")                                                        \
    X(CString, g_strNumberDrawnUnprinted, "")                                                       \
    X(CString, g_strInvoicePrinted, "")                                                             \
    X(CString, g_strPrintFinished, "")                                                              \
    /* The invoice just printed was to be archived and is not (failed or declined). */              \
    X(int, g_bPrintedInvoiceNotStored, 0)                                                           \
    X(CString, g_strReminderPrinted, "")                                                            \
    X(CString, g_strReminderFormOpen, "")                                                           \
    X(CString, g_strInvoiceFormReady, "NO")                                                         \
    X(CString, g_strReloadInvoiceNumber, "OK")                                                      \
    X(CString, g_strWelcomeShown, "")                                                               \
    X(CString, g_strDateInitialised, "")                                                            \
    X(int, g_bSkipBackupOnExit, 0)                                                                  \
    X(int, g_bDataRestored, 0)                                                                      \
    /* The folder holding the backup a refused or failed restore of this run was tried from. */     \
    X(CString, g_strRestoreTriedFrom, "")                                                           \
    /* The backup dialog's operation and its report one timer tick later. */                        \
    X(bool, g_bAutoBackupActive, false)                                                             \
    X(CString, g_strBackupAction, "")                                                               \
    X(int, g_nBackupTimerTicks, 0)                                                                  \
    X(CString, g_strBackupSourcePath, "")                                                           \
    X(CString, g_strBackupTargetPath, "")                                                           \
    /* Reminder values. */                                                                          \
    X(CString, g_strReminderOpenAmount, "")                                                         \
    X(CString, g_strReminderFees, "")                                                               \
    X(CString, g_strReminderInterest, "")                                                           \
    X(CString, g_strReminderTotal, "")                                                              \
    /* Printing counters and texts. */                                                              \
    X(int, g_nPrintPageSingle, 0)                                                                   \
    X(int, g_nPrintPageDouble, 0)                                                                   \
    X(CString, g_strCopyLabel, "Kopie für Ihre Unterlagen")                                         \
    /* Invoice archive bookkeeping. */                                                              \
    X(CString, g_strArchiveItemName, "")                                                            \
    X(CString, g_strArchiveFilePath, "0")                                                           \
    X(CString, g_strLastArchiveFilePath, "1")                                                       \
    /* The base folder every data path starts with. */                                              \
    X(CString, g_strBasePath, "")

// This expands to one extern declaration per table line. The definitions with their start values
// all live in VaroState.cpp, in table order. The CString globals get their start values by dynamic
// initialisation, so code that runs during another unit's static initialisation must not rely on
// them yet.
VARO_STATE(STATE_TABLE_DECLARE)

}  // namespace zentavo

// The program-wide part of the invoice state: globals of the main view's unit, with their start
// values in VaroState.cpp. Text flags compare with fixed words; "" matches none of them.
#pragma once

#include "platform/afx.h"

// Invoice number, date, totals and their labels.
extern int g_nInvoiceNumber;
extern int g_nInvoiceNumber2;
extern CString g_strInvoiceNumberLine;
extern CString g_strPage2Header;
extern CString g_strInvoiceDate;
extern CString g_strNetTotal;
extern CString g_strVatAmount;
extern CString g_strGrossTotal;
extern double g_dVatRate;
extern CString g_strVatLabel;
extern CString g_strGrossTotalLabel;
extern int g_nTaxIdOption;
extern CString g_strTaxLine;
extern CString g_strTaxNumber;
extern CString g_strVatId;
extern CString g_strTaxNumberFile;
extern CString g_strVatIdFile;

// Letterhead and header values as read from their files.
extern CString g_strCompanyName;
extern CString g_strCompanyStreet;
extern CString g_strCompanyTown;
extern CString g_strCompanyPhone;
extern CString g_strCompanyMobile;
extern CString g_strCompanyEmail;
extern CString g_strBankName;
extern CString g_strBic;
extern CString g_strIban;
extern CString g_strBankNameLine;
extern CString g_strBicLine;
extern CString g_strIbanLine;
extern CString g_strHeaderLine;
extern CString g_strHeaderLineShown;

// Options and switches: "Ein" or "Aus".
extern CString g_strShowDeliveryDate;
extern CString g_strShowThanks;
extern CString g_strShowTransferNote;
extern CString g_strShowNoDeduction;
extern CString g_strShowLogo;
extern CString g_strSaveInk;
extern CString g_strSaveInvoices;
extern CString g_strBackupState;
extern CString g_strSoundSetting;

// Form mode: 0 archived invoice, 1 invoice being written, 2 to 5 reminder letters, 6 management form.
extern int g_nFormMode;
extern int g_bArchivedInvoiceOpened;

// Workflow flags.
extern BYTE g_bNewInvoiceCreated;
extern CString g_strNewInvoiceCreated;
extern CString g_strNewInvoiceAllowed;
extern CString g_strNumberDrawnUnprinted;
extern CString g_strInvoicePrinted;
extern CString g_strPrintFinished;
extern CString g_strReminderPrinted;
extern CString g_strReminderFormOpen;
extern CString g_strInvoiceFormReady;
extern CString g_strReloadInvoiceNumber;
extern CString g_strWelcomeShown;
extern CString g_strDateInitialised;
extern int g_bSkipBackupOnExit;

// Reminder values.
extern CString g_strReminderOpenAmount;
extern CString g_strReminderFees;
extern CString g_strReminderInterest;
extern CString g_strReminderTotal;

// Printing counters and texts.
extern int g_nPrintPageSingle;
extern int g_nPrintPageDouble;
extern CString g_strCopyLabel;

// Invoice archive bookkeeping.
extern CString g_strArchiveItemName;
extern CString g_strArchiveFilePath;
extern CString g_strLastArchiveFilePath;
extern CString g_strArchiveDeletePath;

// The base folder every data path starts with.
extern CString g_strBasePath;

// Guards the renderers test that nothing ever sets to the word they are tested against.
extern CString g_strHideNetTotal;
extern CString g_strHideGrossTotal;
extern CString g_strHideVatAmount;
extern CString g_strCheckResult;
extern CString g_strCheckResult1;
extern CString g_strCheckResult2;
extern CString g_strCheckResult6;

#include "shell/VaroState.h"

// Start values; unless given, a string starts as "", a number as 0.

// Invoice number, date, totals and their labels.
int g_nInvoiceNumber = 0;
int g_nInvoiceNumber2 = 0;
CString g_strInvoiceNumberLine;
CString g_strPage2Header;
CString g_strInvoiceDate;
CString g_strNetTotal;
CString g_strVatAmount;
CString g_strGrossTotal;
double g_dVatRate = 0.0;
CString g_strVatLabel;
CString g_strGrossTotalLabel;
int g_nTaxIdOption = 0;
CString g_strTaxLine;
CString g_strTaxNumber;
CString g_strVatId;
CString g_strTaxNumberFile;
CString g_strVatIdFile;

// Letterhead and header values as read from their files.
CString g_strCompanyName;
CString g_strCompanyStreet;
CString g_strCompanyTown;
CString g_strCompanyPhone;
CString g_strCompanyMobile;
CString g_strCompanyEmail;
CString g_strBankName;
CString g_strBic;
CString g_strIban;
CString g_strBankNameLine;
CString g_strBicLine;
CString g_strIbanLine;
CString g_strHeaderLine;
CString g_strHeaderLineShown;

// Options and switches: "Ein" or "Aus".
CString g_strShowDeliveryDate;
CString g_strShowThanks;
CString g_strShowTransferNote;
CString g_strShowNoDeduction;
CString g_strShowLogo;
CString g_strSaveInk;
CString g_strSaveInvoices;
CString g_strBackupState;
CString g_strSoundSetting;

// Form mode: 0 archived invoice, 1 invoice being written, 2 to 5 reminder letters, 6 management form.
int g_nFormMode = 0;
int g_bArchivedInvoiceOpened = 0;

// Workflow flags.
BYTE g_bNewInvoiceCreated = 0;
CString g_strNewInvoiceCreated;
CString g_strNewInvoiceAllowed = "Ja";
CString g_strNumberDrawnUnprinted;
CString g_strInvoicePrinted;
CString g_strPrintFinished;
CString g_strReminderPrinted;
CString g_strReminderFormOpen;
CString g_strInvoiceFormReady = "NO";
CString g_strReloadInvoiceNumber = "OK";
CString g_strWelcomeShown;
CString g_strDateInitialised;
int g_bSkipBackupOnExit = 0;

// Reminder values.
CString g_strReminderOpenAmount;
CString g_strReminderFees;
CString g_strReminderInterest;
CString g_strReminderTotal;

// Printing counters and texts.
int g_nPrintPageSingle = 0;
int g_nPrintPageDouble = 0;
CString g_strCopyLabel = "Kopie für Ihre Unterlagen";

// Invoice archive bookkeeping.
CString g_strArchiveItemName;
CString g_strArchiveFilePath = "0";
CString g_strLastArchiveFilePath = "1";
CString g_strArchiveDeletePath;

// The base folder every data path starts with.
CString g_strBasePath;

// Guards the renderers test that nothing ever sets to the word they are tested against.
CString g_strHideNetTotal;
CString g_strHideGrossTotal;
CString g_strHideVatAmount;
CString g_strCheckResult;
CString g_strCheckResult1;
CString g_strCheckResult2;
CString g_strCheckResult6;

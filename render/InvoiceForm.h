// What the forms draw from: the invoice's line slots and customer, the letterhead lines and the
// header colour, the layout, copies and logo, the page shown, the reminder letter's dates, and the
// layout and entry dialogs whose values the forms read as they stand when they draw.
#pragma once

#include "entry/HandeingabeDlg.h"
#include "money/Money.h"
#include "platform/afx.h"
#include "settings/AdresseSaegewerkDlg.h"
#include "settings/LogoPosition.h"
#include "shell/base/Dib.h"

namespace zentavo {

struct InvoiceForm {
    // The dialogs live as long as the form; the forms read them while they run, and a paint
    // refreshes the layout dialog's tax option from its file.
    InvoiceForm(CAdresseSaegewerkDlg& dlgLayout, const CHandeingabeDlg& dlgManualEntry);

    static constexpr int kLineSlots = 24;

    // Line slots: slot i is row i % 12 + 1 of page i / 12 + 1.
    CString m_strQtyUnit[kLineSlots];
    CString m_strDescLine1[kLineSlots];
    CString m_strDescLine2[kLineSlots];
    CString m_strUnitPrice[kLineSlots];
    CString m_strLinePrice[kLineSlots];
    Decimal m_dUnitPrice[kLineSlots];

    // Customer address.
    CString m_strCustomerName;
    CString m_strCustomerFirstName;
    CString m_strCustomerStreet;
    CString m_strCustomerTown;

    // Letterhead lines as drawn, and the header line's colour.
    CString m_strCompanyNameLine;
    CString m_strCompanyStreetLine;
    CString m_strCompanyTownLine;
    CString m_strCompanyPhoneLine;
    CString m_strCompanyMobileLine;
    CString m_strCompanyEmailLine;
    CString m_strBankNameLine;
    CString m_strBicLine;
    CString m_strIbanLine;
    int m_nHeaderRed = 0;
    int m_nHeaderGreen = 0;
    int m_nHeaderBlue = 0;
    int m_nLayout = 0;   // 0 lines, 1 bars, 2 plain
    CAdresseSaegewerkDlg& m_dlgLayout;
    const CHandeingabeDlg& m_dlgManualEntry;

    // Copies and logo.
    int m_nCopies = 0;
    CDib m_dibLogo;
    CSize m_sizeLogo{0, 0};
    CPoint m_ptLogoScreen = kDefaultLogoScreen;
    CPoint m_ptLogoPrint = kDefaultLogoPrint;

    // Page of the invoice shown.
    int m_nShownPage = 0;

    // Reminder letter.
    CString m_strReminderDate;
    CString m_strReminderDueDate;

    // Printing: page 1 of a two-page invoice leaves its page 2 due.
    BYTE m_bPrintPage2Pending = 0;

    // Per-slot guards of quantity and price that nothing sets; the forms draw unless "Nein".
    CString m_strHideQty[kLineSlots];
    CString m_strHidePrice[kLineSlots];
};

}  // namespace zentavo

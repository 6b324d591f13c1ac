// The settings commands of the view: letterhead and layout, copies, logo position, backup, notes,
// sound, date and the calculator.
#include "shell/VaroView.h"
#include "shell/base/CalculatorMessage.h"

#include "money/Money.h"
#include "money/VatRateText.h"
#include "settings/FileChange.h"
#include "settings/LayoutSettingFiles.h"
#include "settings/LetterheadLines.h"
#include "settings/LogoPosition.h"
#include "settings/SettingFiles.h"
#include "settings/UnsavedInput.h"

#include <cstdlib>

namespace zentavo {

namespace {

// Screen units to the printed page's.
constexpr int kPrintOffsetX = 590;
constexpr int kPrintOffsetY = -490;

CString SettingPath(SuiteFile file)
{
    return SuiteFilePath(g_strBasePath, file);
}

// Writes a setting the user chose; FALSE, after telling the user, when it could not be saved (the
// file then stays as it was).
BOOL SaveChosenSetting(CWnd* pWnd, SuiteFile file, const CString& strValue, LPCTSTR pszHeadline)
{
    CFileChange change(g_strBasePath);
    AddSettingString(change, SettingPath(file), strValue);
    return SaveUserInput(pWnd, change, pszHeadline);
}

// A damaged rate file is no VAT here too, as it was at the start.
double RateOf(const CString& strText)
{
    Decimal rate;
    return ReadStoredVatRate(strText, rate) == StoredVatRate::Rate ? std::strtod(rate.Format(0), nullptr) : 0.0;
}

}  // namespace

void CVaroView::OnLayoutDlg()
{
    m_dlgLayout.m_nHeaderRed = m_form.m_nHeaderRed;
    m_dlgLayout.m_nHeaderGreen = m_form.m_nHeaderGreen;
    m_dlgLayout.m_nHeaderBlue = m_form.m_nHeaderBlue;
    m_dlgLayout.m_strBasePath = g_strBasePath;

    // A rate file that cannot be read is mended here, the one place a rate is typed: it opens empty.
    CString strVatRate;
    ReadSettingString(g_strBasePath, SuiteFile::VatRate, strVatRate);
    g_dVatRate = RateOf(strVatRate);
    strVatRate.Replace(".", ",");
    m_dlgLayout.m_strVatPercent = strVatRate;
    ReadSettingInt(SettingPath(SuiteFile::TaxIdOption), m_dlgLayout.m_nTaxIdOption, MissingFile::Keep);
    ReadSettingInt(SettingPath(SuiteFile::Layout), m_dlgLayout.m_nLayout, MissingFile::Keep);
    for (const LayoutOnOffSetting& setting : LayoutOnOffSettings()) {
        if (setting.pValue != &g_strSaveInk)
            setting.pValue->Empty();
        ReadSettingString(SettingPath(setting.file), *setting.pValue, MissingFile::MustExist);
        if (*setting.pValue == "Ein")
            m_dlgLayout.*setting.pMember = 1;
        else if (*setting.pValue == "Aus")
            m_dlgLayout.*setting.pMember = 0;
    }
    for (const LayoutTextSetting& setting : LayoutTextSettings()) {
        ReadSettingString(SettingPath(setting.file), *setting.pValue, MissingFile::MustExist);
        m_dlgLayout.*setting.pMember = *setting.pValue;
    }
    ReadSettingString(SettingPath(SuiteFile::HeaderLine), g_strHeaderLine, MissingFile::MustExist);
    g_strHeaderLineShown.Format("%s", static_cast<LPCTSTR>(g_strHeaderLine));
    m_dlgLayout.m_strHeaderLine = g_strHeaderLineShown;

    if (m_dlgLayout.DoModal() == IDOK)
        TakeOverLayout();
    Invalidate(TRUE);
    UpdateWindow();
}

// The dialog's OK has written the settings files; the view takes the values over.
void CVaroView::TakeOverLayout()
{
    CAdresseSaegewerkDlg& dlg = m_dlgLayout;
    CString strVatRate = dlg.m_strVatPercent;
    strVatRate.Replace(",", ".");
    if (g_nFormMode == 1)
        g_dVatRate = RateOf(strVatRate);

    m_strHeaderColourChosen = dlg.m_strHeaderColourChosen;
    if (m_strHeaderColourChosen == "Ja") {
        m_form.m_nHeaderRed = dlg.m_nHeaderRed;
        m_form.m_nHeaderGreen = dlg.m_nHeaderGreen;
        m_form.m_nHeaderBlue = dlg.m_nHeaderBlue;
        m_strHeaderColourChosen = "Nein";
    }

    g_strHeaderLineShown.Format("%s", static_cast<LPCTSTR>(dlg.m_strHeaderLine));
    m_form.m_strBankNameLine = dlg.m_strBankName;
    m_form.m_strBicLine = BicLine(dlg.m_strBic);
    m_form.m_strIbanLine = IbanLine(dlg.m_strIban);
    BuildTaxLine(dlg.m_nTaxIdOption, dlg.m_strTaxNumber, dlg.m_strVatId, g_strTaxLine);
    m_form.m_strCompanyNameLine = dlg.m_strCompanyName;
    m_form.m_strCompanyStreetLine = dlg.m_strCompanyStreet;
    m_form.m_strCompanyTownLine = dlg.m_strCompanyTown;
    m_form.m_strCompanyPhoneLine = PhoneLine(dlg.m_strCompanyPhone);
    m_form.m_strCompanyMobileLine = MobileLine(dlg.m_strCompanyMobile);
    m_form.m_strCompanyEmailLine = EmailLine(dlg.m_strCompanyEmail);

    for (const LayoutTextSetting& setting : LayoutTextSettings())
        *setting.pValue = dlg.*setting.pMember;
    for (const LayoutOnOffSetting& setting : LayoutOnOffSettings())
        *setting.pValue = dlg.*setting.pMember ? "Ein" : "Aus";
    m_form.m_nLayout = dlg.m_nLayout;
    LoadLogo();
}

void CVaroView::OnLayoutDlgAndTakeOver()
{
    OnLayoutDlg();
}

void CVaroView::OnCopiesDlg()
{
    ReadSettingInt(SettingPath(SuiteFile::Copies), m_form.m_nCopies, MissingFile::Keep);
    m_dlgCopies.m_nCopies = m_form.m_nCopies;
    // A count that could not be saved is shown again for another try.
    while (m_dlgCopies.DoModal() == IDOK) {
        CString strCopies;
        strCopies.Format("%d", m_dlgCopies.m_nCopies);
        if (SaveChosenSetting(this, SuiteFile::Copies, strCopies, "Die Anzahl der Ausdrucke konnte nicht gespeichert werden!")) {
            m_form.m_nCopies = m_dlgCopies.m_nCopies;
            break;
        }
    }
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::OnLogoPositionDlg()
{
    ReadLogoPosition(g_strBasePath, m_form.m_ptLogoScreen, m_form.m_ptLogoPrint);
    m_dlgLogo.m_strBasePath = g_strBasePath;
    m_dlgLogo.m_nLogoY = m_dlgLogo.m_nLogoYLower = m_form.m_ptLogoScreen.y;
    m_dlgLogo.m_nLogoX = m_dlgLogo.m_nLogoXLeft = m_form.m_ptLogoScreen.x;
    if (m_dlgLogo.DoModal() == IDOK) {
        CPoint ptScreen(m_dlgLogo.m_nLogoX, m_dlgLogo.m_nLogoY);
        CPoint ptPrint(ptScreen.x + kPrintOffsetX, ptScreen.y + kPrintOffsetY);
        if (m_dlgLogo.m_bResetPosition) {
            ptScreen = kDefaultLogoScreen;
            ptPrint = kDefaultLogoPrint;
            m_dlgLogo.m_bResetPosition = false;
        }
        // A position that could not be saved is not taken.
        const int nStored[4] = {ptScreen.y, ptScreen.x, ptPrint.y, ptPrint.x};
        const CString strPath = SettingPath(SuiteFile::LogoPosition);
        CFileChange change(g_strBasePath);
        AddSettingInts(change, strPath, nStored, 4);
        if (SaveUserInput(this, change, "Die Position des Logos konnte nicht gespeichert werden!")) {
            m_form.m_ptLogoScreen = ptScreen;
            m_form.m_ptLogoPrint = ptPrint;
        }
    }
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::OnBackupDlg()
{
    m_dlgBackup.m_strBasePath = g_strBasePath;
    if (m_dlgBackup.DoModal() == IDOK)
        g_strBackupState = m_dlgBackup.m_strBackupState;
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::OnNotesDlg()
{
    m_dlgNotes.m_strBasePath = g_strBasePath;
    m_dlgNotes.m_nCurrentPage = 0;
    m_dlgNotes.m_bMarkPage[0] = true;
    m_dlgNotes.m_bMarkPage[1] = false;
    m_dlgNotes.m_bMarkPage[2] = false;
    m_dlgNotes.DoModal();
}

// The choice is kept for the next start too; one that could not be saved is shown again.
void CVaroView::OnSoundDlg()
{
    while (m_dlgSound.DoModal() == IDOK) {
        if (SaveChosenSetting(this, SuiteFile::Sound, m_dlgSound.m_strSound,
                              "Die Sound-Einstellung konnte nicht gespeichert werden!")) {
            g_strSoundSetting = m_dlgSound.m_strSound;
            return;
        }
    }
}

// A date that cannot be changed in the form shown stays as it is.
void CVaroView::OnChangeDate()
{
    if (m_dlgCalendar.DoModal() != IDOK)
        return;
    if (g_nFormMode != 1 && g_nFormMode != 6) {
        MessageBox("Das Datum kann nicht geändert werden im Modus:  \n"
                   " \n"
                   " - Zahlungserinnerung \n"
                   " - 1. bis 3. Mahnung \n",
                   "Datum ändern...", MB_ICONINFORMATION | MB_OK);
    } else {
        g_strInvoiceDate.Format("%s", static_cast<LPCTSTR>(m_dlgCalendar.m_strDate));
    }
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::OnCalendarDlg()
{
    if (m_dlgCalendar.DoModal() == IDOK)
        g_strInvoiceDate.Format("%s", static_cast<LPCTSTR>(m_dlgCalendar.m_strDate));
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::OnCalculator()
{
    if (WinExec("calc.exe", SW_SHOW) <= 31)
        ReportCalculatorNotStarted(this);
}

}  // namespace zentavo

// The view's start-up (single instance, welcome box, settings, logo, date) and shutdown
// (Orvada's minimised window, the unprinted number, the backup of the data folder).
#include "shell/VaroView.h"

#include "settings/BackupPlace.h"
#include "settings/InvoiceCounter.h"
#include "settings/LetterheadLines.h"
#include "settings/LogoPosition.h"
#include "settings/SettingFiles.h"
#include "suite/ChangeJournal.h"
#include "suite/DataFolderSwap.h"
#include "suite/DatabaseStateFile.h"
#include "suite/SingleInstance.h"

namespace zentavo {

namespace {

// The guard is taken once per process; its outcome is told at the first initial update only.
bool s_bInstanceChecked = false;

bool HoldsSingleInstance()
{
    return ProgramStartGuard().outcome == InstanceGuard::First;
}

// A rate file that holds no rate would leave the invoice without VAT, and no one would know.
void WarnOfDamagedVatRate(CWnd& view)
{
    double dRate = 0.0;
    if (ReadSettingRate(g_strBasePath, SuiteFile::VatRate, dRate))
        return;
    CString strText;
    strText.Format("Die Datei %s\n"
                   "enthält keinen gültigen Mehrwertsteuersatz.\n"
                   "\n"
                   "Die Rechnungen werden ohne Mehrwertsteuer berechnet,\n"
                   "bis Sie den Satz unter \"Layout Rechnung ändern\" neu eingeben.",
                   static_cast<LPCTSTR>(SuiteFilePath(g_strBasePath, SuiteFile::VatRate)));
    view.MessageBox(strText, "Mehrwertsteuer...", MB_ICONWARNING | MB_OK);
}

// Counting on from 0 would issue every number a second time.
void WarnOfDamagedCounters(CWnd& view)
{
    for (const CString& strPath : DamagedNumberingFiles(g_strBasePath))
        view.MessageBox(DamagedCounterText(strPath, "Es wird keine neue Rechnungsnummer vergeben, bis Sie die\n"
                                                    "Nummern unter \"Rechnungsnummer bearbeiten\" neu eingeben."),
                        "Rechnungsnummer...", MB_ICONWARNING | MB_OK);
}

}  // namespace

void CVaroView::OnInitialUpdate()
{
    if (!s_bInstanceChecked) {
        s_bInstanceChecked = true;
        const InstanceGuard guard = TakeStartGuard(kZentavoGuardName, ProgramStartGuard());
        switch (guard) {
        case InstanceGuard::First:
            break;
        case InstanceGuard::Unusable:
        case InstanceGuard::ForeignFolder:
            MessageBox(ProgramStartGuard().strMessage, kProgramStartCaption, MB_ICONSTOP | MB_OK);
            PostQuitMessage(1);
            // Root writes nothing in another account's folder, not even the settings the next steps make.
            if (guard == InstanceGuard::ForeignFolder)
                return;
            break;
        case InstanceGuard::RunningForThisUser:
        case InstanceGuard::RunningOnDataFolder:
            MessageBox(kAlreadyRunningText, kProgramStartCaption, MB_ICONINFORMATION | MB_OK);
            PostQuitMessage(0);
            break;
        }
    }

    if (g_strWelcomeShown.IsEmpty()) {
        m_bUpdateAvailable = 0;
        if (m_dlgWelcome.DoModal() == IDOK)
            m_bUpdateAvailable = m_dlgWelcome.m_bUpdateAvailable;
        if (m_bUpdateAvailable == 1 && m_dlgUpdate.DoModal() == IDOK) {
            m_bUpdateChosen = m_dlgUpdate.m_bUpdateChosen;
            if (m_bUpdateChosen == 1) {
                g_bSkipBackupOnExit = 1;
                PostQuitMessage(0);
            }
        }
        g_strBasePath = kSuiteBasePath;
        g_nFormMode = 1;
        m_form.m_nShownPage = 1;
        LoadSettingFiles();
        g_strWelcomeShown = "Aus";
    }

    LoadLogo();
    if (g_strDateInitialised.IsEmpty()) {
        g_strInvoiceDate = CTime::GetCurrentTime().Format("%d.%m.%Y");
        g_strDateInitialised = "Ende";
    }
    ReadSettingString(g_strBasePath, SuiteFile::Sound, g_strSoundSetting);
}

void CVaroView::LoadSettingFiles()
{
    ReadLogoPosition(g_strBasePath, m_form.m_ptLogoScreen, m_form.m_ptLogoPrint);

    LoadCopiesAndOptionFiles();
    ReadSettingString(g_strBasePath, SuiteFile::SaveInk, g_strSaveInk);
    LoadLetterheadAndLayoutFiles();
    WarnOfDamagedVatRate(*this);
    WarnOfDamagedCounters(*this);

    CString strBackupPath;
    ReadSettingString(g_strBasePath, SuiteFile::BackupPlace, strBackupPath);
    g_strBackupState = strBackupPath.IsEmpty() ? "Aus" : "Ein";
    // A backup is to be there for a restore at any time, not only after the next exit; a second
    // instance leaves it to the first.
    if (HoldsSingleInstance())
        FinishInterruptedBackupRenewal(strBackupPath, SuiteFolderPath(g_strBasePath, SuiteFolder::Data));
}

// The open is not checked: a missing logo is the bitmap's message.
void CVaroView::LoadLogo()
{
    CFile file;
    file.Open(SuiteFilePath(g_strBasePath, SuiteFile::Logo), CFile::modeRead);
    m_form.m_dibLogo.Read(&file);
    CClientDC dc(this);
    m_form.m_dibLogo.MakeHalftonePalette(&dc);
}

void CVaroView::OnDestroy()
{
    CScrollView::OnDestroy();
    HWND hOrvada = FindWindowA(NULL, kCustomerProgramWindowTitle);
    if (hOrvada && ::IsIconic(hOrvada))
        ::PostMessage(hOrvada, WM_CLOSE, 0, 0);
    // Restored data are the backup's as they were: nothing is written into them now.
    if (g_bDataRestored == 0)
        GiveBackUnprintedNumber();
    const CString strDatabaseState = ReadDatabaseState(g_strBasePath);
    if (g_bSkipBackupOnExit == 0 && strDatabaseState == kDatabaseStateOK)
        BackUpDataFolder();
    for (UINT_PTR nTimer : {1, 2, 3})
        KillTimer(nTimer);
}

BOOL CVaroView::BeginSingleInstance()
{
    return TakeStartGuard(kZentavoGuardName, ProgramStartGuard()) == InstanceGuard::First;
}

void CVaroView::EndSingleInstance()
{
    ReleaseSingleInstance(ProgramStartGuard().held);
}

void CVaroView::GiveBackUnprintedNumber()
{
    if (m_dlgLayout.m_nAddressChoice == 0 && g_strPrintFinished != "OK" && g_strInvoicePrinted == "NO" && g_nInvoiceNumber != 0 &&
        g_strNumberDrawnUnprinted == "Ja") {
        // A counter that cannot be written keeps the drawn number: a gap, never a number issued
        // twice, and no reason to skip the backup.
        --g_nInvoiceNumber;
        TryWriteSettingInt(SuiteFilePath(g_strBasePath, SuiteFile::InvoiceNumber), g_nInvoiceNumber);
    }
}

void CVaroView::BackUpDataFolder()
{
    CString strBackupPath;
    ReadSettingString(g_strBasePath, SuiteFile::BackupPlace, strBackupPath);
    if (strBackupPath.IsEmpty())
        return;
    const CString strDataFolder = SuiteFolderPath(g_strBasePath, SuiteFolder::Data);
    CString strBackupParent;
    BackupPlaceCheck check = CheckBackupPlace(strBackupPath, strDataFolder, strBackupParent);
    // The backup a restore of this run was refused or failed from is what the user wants back.
    if (check == BackupPlaceCheck::Fit && !g_strRestoreTriedFrom.IsEmpty()
        && AfxCompareFolders(strBackupParent, g_strRestoreTriedFrom) == AfxFolderRelation::Same) {
        MessageBox("Die automatische Datensicherung wurde nicht ausgeführt, damit die Sicherung, "
                   "aus der die Daten nicht wiederhergestellt wurden, unverändert erhalten bleibt.",
                   "Automatische Datensicherung...", MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (check == BackupPlaceCheck::Fit) {
        // A renewal killed half-way left no "Data"; finished, the marker is where it belongs.
        FinishInterruptedSwap(strBackupParent);
        check = CheckBackupMarker(strBackupParent);
    }
    if (check != BackupPlaceCheck::Fit) {
        MessageBox(BackupPlaceMessage(check, strBackupPath), "Automatische Datensicherung...", MB_ICONWARNING | MB_OK);
        return;
    }
    // A change cut short this run is completed first: the copy holds each change whole or not at all.
    if (!FinishJournaledChange(g_strBasePath) || !RefreshBackupCopy(strDataFolder, strBackupParent))
        MessageBox("Die automatische Datensicherung ist fehlgeschlagen.\n"
                   "\n"
                   "Die bisherige Sicherung bleibt unverändert erhalten.\n",
                   "Automatische Datensicherung...", MB_ICONWARNING | MB_OK);
}

void CVaroView::LoadCopiesAndOptionFiles()
{
    ReadSettingInt(g_strBasePath, SuiteFile::Copies, m_form.m_nCopies);

    const std::pair<SuiteFile, CString*> kOptions[] = {
        {SuiteFile::SaveInvoices, &g_strSaveInvoices},         {SuiteFile::ShowLogo, &g_strShowLogo},
        {SuiteFile::ShowDeliveryDate, &g_strShowDeliveryDate}, {SuiteFile::ShowThanks, &g_strShowThanks},
        {SuiteFile::ShowTransferNote, &g_strShowTransferNote}, {SuiteFile::ShowNoDeduction, &g_strShowNoDeduction},
    };
    for (auto [option, pValue] : kOptions) {
        pValue->Empty();
        ReadSettingString(g_strBasePath, option, *pValue);
    }
}

void CVaroView::LoadLetterheadAndLayoutFiles()
{
    if (ReadSettingString(g_strBasePath, SuiteFile::CompanyName, g_strCompanyName))
        m_form.m_strCompanyNameLine = g_strCompanyName;
    if (ReadSettingString(g_strBasePath, SuiteFile::CompanyStreet, g_strCompanyStreet))
        m_form.m_strCompanyStreetLine = g_strCompanyStreet;
    if (ReadSettingString(g_strBasePath, SuiteFile::CompanyTown, g_strCompanyTown))
        m_form.m_strCompanyTownLine = g_strCompanyTown;
    if (ReadSettingString(g_strBasePath, SuiteFile::CompanyPhone, g_strCompanyPhone))
        m_form.m_strCompanyPhoneLine = PhoneLine(g_strCompanyPhone);
    if (ReadSettingString(g_strBasePath, SuiteFile::CompanyMobile, g_strCompanyMobile))
        m_form.m_strCompanyMobileLine = MobileLine(g_strCompanyMobile);
    if (ReadSettingString(g_strBasePath, SuiteFile::CompanyEmail, g_strCompanyEmail))
        m_form.m_strCompanyEmailLine = EmailLine(g_strCompanyEmail);

    if (ReadSettingString(g_strBasePath, SuiteFile::BankName, g_strBankName))
        g_strBankNameLine = g_strBankName;
    if (ReadSettingString(g_strBasePath, SuiteFile::Bic, g_strBic))
        g_strBicLine = BicLine(g_strBic);
    if (ReadSettingString(g_strBasePath, SuiteFile::Iban, g_strIban)) {
        g_strIbanLine = IbanLine(g_strIban);
        m_form.m_strBankNameLine = g_strBankNameLine;
        m_form.m_strBicLine = g_strBicLine;
        m_form.m_strIbanLine = g_strIbanLine;
    }
    if (ReadSettingString(g_strBasePath, SuiteFile::HeaderLine, g_strHeaderLine))
        g_strHeaderLineShown = g_strHeaderLine;

    ReadSettingRate(g_strBasePath, SuiteFile::VatRate, g_dVatRate);
    g_strSaveInvoices.Empty();
    // Read once more: created or not, the file must be there now.
    ReadSettingString(SuiteFilePath(g_strBasePath, SuiteFile::SaveInvoices), g_strSaveInvoices, MissingFile::MustExist);
    ReadSettingInt(g_strBasePath, SuiteFile::Layout, m_form.m_nLayout);
    int nHeaderColour[3] = {m_form.m_nHeaderRed, m_form.m_nHeaderGreen, m_form.m_nHeaderBlue};
    ReadSettingInts(g_strBasePath, SuiteFile::HeaderColour, nHeaderColour, 3);
    m_form.m_nHeaderRed = nHeaderColour[0];
    m_form.m_nHeaderGreen = nHeaderColour[1];
    m_form.m_nHeaderBlue = nHeaderColour[2];
}

}  // namespace zentavo

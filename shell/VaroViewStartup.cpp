// The view's start-up (single instance, welcome box, settings, logo, date) and shutdown
// (Orvada's minimised window, the unprinted number, the backup of the data folder).
#include "shell/VaroView.h"

#include "settings/BackupPlace.h"
#include "settings/BackupSwap.h"
#include "settings/LetterheadLines.h"
#include "settings/SettingFiles.h"

namespace {

// The instance check runs at the first initial update of the process only.
bool s_bInstanceChecked = false;

const char kOrvadaWindowTitle[] = "Orvada - Datenbank Bereit";

CString DataFile(LPCTSTR pszName)
{
    return SettingFilePath(g_strBasePath, pszName);
}

CString InstallFile(LPCTSTR pszName)
{
    return g_strBasePath + "\\QUENTARO\\Zentavo\\" + pszName;
}

}  // namespace

void CVaroView::OnInitialUpdate()
{
    if (!s_bInstanceChecked) {
        s_bInstanceChecked = true;
        CreateMutexA(NULL, TRUE, "KeinDoppelstart");
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            MessageBox("Das Programm ist bereits geöffnet!     \n"
                       "                                       \n"
                       "Es kann nur eine Instanz des Programms \n"
                       "ausgeführt werden.                     \n",
                       "Programmstart...", MB_ICONINFORMATION | MB_OK);
            PostQuitMessage(0);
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
        g_strBasePath = "C:\\Users\\Public";
        g_nFormMode = 1;
        m_nShownPage = 1;
        LoadSettingFiles();
        g_strWelcomeShown = "Aus";
    }

    LoadLogo();
    if (g_strDateInitialised.IsEmpty()) {
        g_strInvoiceDate = CTime::GetCurrentTime().Format("%d.%m.%Y");
        g_strDateInitialised = "Ende";
    }
    ReadSettingString(DataFile("Sound.dat"), g_strSoundSetting, MissingSetting::MustExist);
}

void CVaroView::LoadSettingFiles()
{
    int nLogo[4] = {m_ptLogoScreen.y, m_ptLogoScreen.x, m_ptLogoPrint.y, m_ptLogoPrint.x};
    ReadSettingInts(DataFile("LogoKor.dat"), nLogo, 4, MissingSetting::Keep);
    m_ptLogoScreen = CPoint(nLogo[1], nLogo[0]);
    m_ptLogoPrint = CPoint(nLogo[3], nLogo[2]);

    ReadSettingInt(DataFile("KopieAnzahl.dat"), m_nCopies, MissingSetting::Create);

    const std::pair<LPCTSTR, CString*> kOptions[] = {
        {"RechnungenSpeichernJaNein.dat", &g_strSaveInvoices}, {"LogoAnzeigen.dat", &g_strShowLogo},
        {"RechnungLieferdatum.dat", &g_strShowDeliveryDate},   {"DankeEinkauf.dat", &g_strShowThanks},
        {"Ueberweisen.dat", &g_strShowTransferNote},           {"OhneAbzug.dat", &g_strShowNoDeduction},
    };
    for (auto [pszName, pValue] : kOptions) {
        pValue->Empty();
        ReadSettingString(DataFile(pszName), *pValue, MissingSetting::Create);
    }
    ReadSettingString(DataFile("TinteSparen.dat"), g_strSaveInk, MissingSetting::Create);

    if (ReadSettingString(DataFile("Adresse1Vorname.dat"), g_strCompanyName, MissingSetting::Create))
        m_strCompanyNameLine = g_strCompanyName;
    if (ReadSettingString(DataFile("Adresse1Strasse.dat"), g_strCompanyStreet, MissingSetting::Create))
        m_strCompanyStreetLine = g_strCompanyStreet;
    if (ReadSettingString(DataFile("Adresse1Ort.dat"), g_strCompanyTown, MissingSetting::Create))
        m_strCompanyTownLine = g_strCompanyTown;
    if (ReadSettingString(DataFile("Adresse1Telefon.dat"), g_strCompanyPhone, MissingSetting::Create))
        m_strCompanyPhoneLine = PhoneLine(g_strCompanyPhone);
    if (ReadSettingString(DataFile("Adresse1Handy.dat"), g_strCompanyMobile, MissingSetting::Create))
        m_strCompanyMobileLine = MobileLine(g_strCompanyMobile);
    if (ReadSettingString(DataFile("Adresse1Fax.dat"), g_strCompanyEmail, MissingSetting::Create))
        m_strCompanyEmailLine = EmailLine(g_strCompanyEmail);

    if (ReadSettingString(DataFile("BankName.dat"), g_strBankName, MissingSetting::Create))
        g_strBankNameLine = g_strBankName;
    if (ReadSettingString(DataFile("Bankleitzahl.dat"), g_strBic, MissingSetting::Create))
        g_strBicLine = BicLine(g_strBic);
    if (ReadSettingString(DataFile("Kontonummer.dat"), g_strIban, MissingSetting::Create)) {
        g_strIbanLine = IbanLine(g_strIban);
        m_strBankNameLine = g_strBankNameLine;
        m_strBicLine = g_strBicLine;
        m_strIbanLine = g_strIbanLine;
    }
    if (ReadSettingString(DataFile("Kopfzeile.dat"), g_strHeaderLine, MissingSetting::Create))
        g_strHeaderLineShown = g_strHeaderLine;

    ReadSettingRate(DataFile("Mwst.dat"), g_dVatRate, MissingSetting::Keep);
    g_strSaveInvoices.Empty();
    ReadSettingString(DataFile("RechnungenSpeichernJaNein.dat"), g_strSaveInvoices, MissingSetting::MustExist);
    ReadSettingInt(DataFile("OptionLayout.dat"), m_nLayout, MissingSetting::Keep);
    int nHeaderColour[3] = {m_nHeaderRed, m_nHeaderGreen, m_nHeaderBlue};
    ReadSettingInts(DataFile("RGB-Kopfzeile.dat"), nHeaderColour, 3, MissingSetting::Keep);
    m_nHeaderRed = nHeaderColour[0];
    m_nHeaderGreen = nHeaderColour[1];
    m_nHeaderBlue = nHeaderColour[2];

    CString strBackupPath;
    ReadSettingString(InstallFile("SicherungZentavo.dat"), strBackupPath, MissingSetting::MustExist);
    g_strBackupState = strBackupPath.IsEmpty() ? "Aus" : "Ein";
}

// The open is not checked: a missing logo is the bitmap's "Read error".
void CVaroView::LoadLogo()
{
    CFile file;
    file.Open(DataFile("Logo.bmp"), CFile::modeRead);
    m_dibLogo.Read(&file);
    CClientDC dc(this);
    m_dibLogo.MakeHalftonePalette(&dc);
}

void CVaroView::OnDestroy()
{
    CScrollView::OnDestroy();
    HWND hOrvada = FindWindowA(NULL, kOrvadaWindowTitle);
    if (hOrvada && ::IsIconic(hOrvada))
        ::PostMessage(hOrvada, WM_CLOSE, 0, 0);
    GiveBackUnprintedNumber();
    CString strDatabaseState;
    ReadSettingString(DataFile("SicherungOKDatenbank.dat"), strDatabaseState, MissingSetting::MustExist);
    if (g_bSkipBackupOnExit == 0 && strDatabaseState.IsEmpty())
        BackUpDataFolder();
    for (UINT_PTR nTimer : {1, 2, 3})
        KillTimer(nTimer);
}

void CVaroView::GiveBackUnprintedNumber()
{
    if (m_dlgLayout.m_nAddressChoice == 0 && g_strPrintFinished != "OK" && g_strInvoicePrinted == "NO" && g_nInvoiceNumber != 0 &&
        g_strNumberDrawnUnprinted == "Ja") {
        // A counter that cannot be written keeps the drawn number: a gap, never a number issued
        // twice, and no reason to skip the backup.
        --g_nInvoiceNumber;
        TryWriteSettingInt(DataFile("Rechnungsnummer1.dat"), g_nInvoiceNumber);
    }
}

void CVaroView::BackUpDataFolder()
{
    CString strBackupPath;
    ReadSettingString(InstallFile("SicherungZentavo.dat"), strBackupPath, MissingSetting::MustExist);
    if (strBackupPath.IsEmpty())
        return;
    const CString strDataFolder = g_strBasePath + "\\QUENTARO\\Zentavo\\Data";
    CString strBackupParent;
    BackupPlaceCheck check = CheckBackupPlace(strBackupPath, strDataFolder, strBackupParent);
    if (check == BackupPlaceCheck::Fit) {
        // A renewal killed half-way left no "Data"; finished, the marker is where it belongs.
        FinishInterruptedSwap(strBackupParent);
        check = CheckBackupMarker(strBackupParent);
    }
    if (check != BackupPlaceCheck::Fit) {
        MessageBox(BackupPlaceMessage(check, strBackupPath), "Automatische Datensicherung...", MB_ICONWARNING | MB_OK);
        return;
    }
    if (!RefreshBackupCopy(strDataFolder, strBackupParent))
        MessageBox("Die automatische Datensicherung ist fehlgeschlagen.\n"
                   "\n"
                   "Die bisherige Sicherung bleibt unverändert erhalten.\n",
                   "Automatische Datensicherung...", MB_ICONWARNING | MB_OK);
}

/*
 * Dialog for the letterhead and invoice layout: company address, header line and its colour, tax
 * number or VAT id, VAT rate, bank details, one of three layouts and several on/off options.
 * DoDataExchange ties each control to a member, and handlers call UpdateData(TRUE) before reading
 * members and UpdateData(FALSE) to show changes. OK runs FieldsAccepted, then passes the entries
 * built by SettingsChange to SaveUserInput, and closes only if both succeed. The header colour and
 * the logo, however, are written to their files at once by their own buttons. Every path is built
 * from m_strBasePath, which is not assigned in this file, so it must hold the base folder before
 * the dialog runs.
 */
#include "settings/AdresseSaegewerkDlg.h"

#include "money/VatRateText.h"
#include "settings/DialogPaint.h"
#include "settings/FileChange.h"
#include "settings/LayoutSettingFiles.h"
#include "settings/LogoFile.h"
#include "settings/SettingFiles.h"
#include "settings/UnsavedInput.h"
#include "shell/base/Dib.h"
#include "suite/SuiteFiles.h"

namespace zentavo {

namespace {

// Passed to PaintControlFrame in OnPaint together with the header colour button.
constexpr int kColourFrame = 6;

const int kCompanyFields[] = {IDC_LAYOUT_COMPANY_NAME,  IDC_LAYOUT_COMPANY_STREET, IDC_LAYOUT_COMPANY_TOWN,
                              IDC_LAYOUT_COMPANY_PHONE, IDC_LAYOUT_COMPANY_MOBILE, IDC_LAYOUT_COMPANY_EMAIL};

// The chosen file is the data folder's own logo, in whatever spelling.
BOOL IsTheLogoItself(const CString& strChosen, const CString& strDataFolder)
{
    // The last backslash splits the folder from the file name; a path with none, or with one only
    // at index 0, gives FALSE at once. For "D:\a\b.bmp", the folder is "D:\a" and the name is
    // "b.bmp".
    const int nSeparator = strChosen.ReverseFind('\\');
    // Both parts must match: the name is compared without case, and the folder through
    // AfxCompareFolders, so two spellings of one folder still count as Same.
    return nSeparator > 0 && strChosen.Mid(nSeparator + 1).CompareNoCase(SuiteFileName(SuiteFile::Logo)) == 0 &&
           AfxCompareFolders(strChosen.Left(nSeparator), strDataFolder) == AfxFolderRelation::Same;
}

BOOL IsReadableBitmap(const CString& strPath)
{
    // The file is opened for reading and closed by the CFile destructor when the function returns.
    CFile file(strPath, CFile::modeRead);
    CDib dib;
    // The result is what CDib::Read reports for the whole file; OnImportLogo uses this as a second
    // test after CheckLogoHeader.
    return dib.Read(&file);
}

}  // namespace

// Gives the class MFC runtime type information with CDialog as its base.
IMPLEMENT_DYNAMIC(CAdresseSaegewerkDlg, CDialog)

BEGIN_MESSAGE_MAP(CAdresseSaegewerkDlg, CDialog)
    ON_EN_CHANGE(IDC_LAYOUT_COMPANY_NAME, &CAdresseSaegewerkDlg::OnChangeCompanyField)
    ON_EN_CHANGE(IDC_LAYOUT_COMPANY_STREET, &CAdresseSaegewerkDlg::OnChangeCompanyField)
    ON_EN_CHANGE(IDC_LAYOUT_COMPANY_TOWN, &CAdresseSaegewerkDlg::OnChangeCompanyField)
    ON_EN_CHANGE(IDC_LAYOUT_COMPANY_PHONE, &CAdresseSaegewerkDlg::OnChangeCompanyField)
    ON_EN_CHANGE(IDC_LAYOUT_COMPANY_MOBILE, &CAdresseSaegewerkDlg::OnChangeCompanyField)
    ON_EN_CHANGE(IDC_LAYOUT_COMPANY_EMAIL, &CAdresseSaegewerkDlg::OnChangeCompanyField)
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_LAYOUT_SHOW_LOGO, &CAdresseSaegewerkDlg::OnShowLogo)
    ON_EN_CHANGE(IDC_LAYOUT_HEADER_LINE, &CAdresseSaegewerkDlg::OnChangeHeaderLine)
    ON_EN_CHANGE(IDC_LAYOUT_VAT_RATE, &CAdresseSaegewerkDlg::OnChangeVatRate)
    ON_BN_CLICKED(IDC_LAYOUT_DELETE_ADDRESS, &CAdresseSaegewerkDlg::OnDeleteAddress)
    ON_BN_CLICKED(IDC_LAYOUT_HEADER_COLOUR, &CAdresseSaegewerkDlg::OnHeaderColour)
    ON_BN_CLICKED(IDC_LAYOUT_IMPORT_LOGO, &CAdresseSaegewerkDlg::OnImportLogo)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAdresseSaegewerkDlg::CAdresseSaegewerkDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CAdresseSaegewerkDlg::~CAdresseSaegewerkDlg() = default;

// Called by UpdateData: TRUE copies every listed control into its member, and FALSE copies the
// other way. So any UpdateData(FALSE) rewrites all these controls at once, not just the one a
// handler changed.
void CAdresseSaegewerkDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LAYOUT_COMPANY_NAME, m_strCompanyName);
    DDX_Text(pDX, IDC_LAYOUT_COMPANY_STREET, m_strCompanyStreet);
    DDX_Text(pDX, IDC_LAYOUT_COMPANY_TOWN, m_strCompanyTown);
    DDX_Text(pDX, IDC_LAYOUT_COMPANY_PHONE, m_strCompanyPhone);
    DDX_Text(pDX, IDC_LAYOUT_COMPANY_MOBILE, m_strCompanyMobile);
    DDX_Text(pDX, IDC_LAYOUT_COMPANY_EMAIL, m_strCompanyEmail);
    DDX_Text(pDX, IDC_LAYOUT_HEADER_LINE, m_strHeaderLine);
    DDX_Check(pDX, IDC_LAYOUT_SHOW_LOGO, m_bShowLogo);
    DDX_Check(pDX, IDC_LAYOUT_SHOW_DELIVERY_DATE, m_bShowDeliveryDate);
    DDX_Check(pDX, IDC_LAYOUT_SHOW_THANKS, m_bShowThanks);
    DDX_Check(pDX, IDC_LAYOUT_SHOW_TRANSFER_NOTE, m_bShowTransferNote);
    DDX_Check(pDX, IDC_LAYOUT_SHOW_NO_DEDUCTION, m_bShowNoDeduction);
    DDX_Check(pDX, IDC_LAYOUT_SAVE_INVOICES, m_bSaveInvoices);
    DDX_Check(pDX, IDC_LAYOUT_SAVE_INK, m_bSaveInk);
    // DDX_Radio names the group's first button and stores the index of the checked one;
    // FieldsAccepted reads 0 as tax number and 1 as VAT id.
    DDX_Radio(pDX, IDC_LAYOUT_TAX_OPTION_NUMBER, m_nTaxIdOption);
    DDX_Text(pDX, IDC_LAYOUT_TAX_NUMBER, m_strTaxNumber);
    DDX_Text(pDX, IDC_LAYOUT_VAT_ID, m_strVatId);
    // The rate is kept as typed, comma included; SettingsChange turns the comma into a point only
    // when saving.
    DDX_Text(pDX, IDC_LAYOUT_VAT_RATE, m_strVatPercent);
    DDX_Radio(pDX, IDC_LAYOUT_LINES, m_nLayout);
    DDX_Text(pDX, IDC_LAYOUT_IBAN, m_strIban);
    DDX_Text(pDX, IDC_LAYOUT_BIC, m_strBic);
    DDX_Text(pDX, IDC_LAYOUT_BANK_NAME, m_strBankName);
    // DDX_Control attaches these on the first exchange, so the three members are usable only after
    // CDialog::OnInitDialog has run.
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_LAYOUT_PROGRESS, m_progressLogo);
}

BOOL CAdresseSaegewerkDlg::OnInitDialog()
{
    // Must come first: it runs the first exchange, which fills the controls from the members and
    // attaches the buttons and the progress bar that the next lines use.
    CDialog::OnInitDialog();
    m_btnOk.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK)));
    m_btnCancel.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_CANCEL)));
    // OnCtlColor hands out these two brushes, so they are created before the controls paint.
    m_hbrBlue.Renew(kSkyBlue);
    m_hbrWhite.Renew(kWhite);
    // ShowLogoProgress steps the bar through 0 to 99 within this range.
    m_progressLogo.SetRange(0, 100);
    // Hidden until a logo import shows it.
    m_progressLogo.ShowWindow(SW_HIDE);
    // Uses the members loaded by the first exchange, so the button starts enabled only if some
    // company field already holds text.
    EnableDeleteAddress();
    return TRUE;
}

CString CAdresseSaegewerkDlg::DataFile(LPCTSTR pszName) const
{
    // Joins the data folder and the name with one backslash; for "x.txt" the result is the data
    // folder path followed by "\x.txt".
    return SuiteFolderPath(m_strBasePath, SuiteFolder::Data) + "\\" + pszName;
}

void CAdresseSaegewerkDlg::EnableDeleteAddress()
{
    // Reads members, not controls, so callers need UpdateData(TRUE) first to judge the current
    // text; only the six company fields count.
    const BOOL bAny = !m_strCompanyName.IsEmpty() || !m_strCompanyStreet.IsEmpty() || !m_strCompanyTown.IsEmpty() ||
                      !m_strCompanyPhone.IsEmpty() || !m_strCompanyMobile.IsEmpty() || !m_strCompanyEmail.IsEmpty();
    GetDlgItem(IDC_LAYOUT_DELETE_ADDRESS)->EnableWindow(bAny);
}

BOOL CAdresseSaegewerkDlg::FieldsAccepted()
{
    // Every check runs even after one fails, so one OK can show several message boxes; any failure
    // makes the result FALSE.
    BOOL bAccepted = TRUE;
    // Option 0 requires a tax number; option 2 requires neither a tax number nor a VAT id.
    if (m_nTaxIdOption == 0 && m_strTaxNumber.IsEmpty()) {
        MessageBox("Sie haben die Option < Anzeige der Steuernummer > gewählt, \n"
                   "aber keine Steuernummer eingegeben! \n"
                   "  \n"
                   "Geben Sie bitte Ihre Steuernummer ein, oder wählen Sie die  \n"
                   "Option < Keine Anzeige >. \n",
                   "Steuernummer anzeigen...", MB_ICONINFORMATION | MB_OK);
        bAccepted = FALSE;
    }
    // Option 1 requires a VAT id.
    if (m_nTaxIdOption == 1 && m_strVatId.IsEmpty()) {
        MessageBox("Sie haben die Option < Anzeige der Umsatzsteuer ID > gewählt, \n"
                   "aber keine Umsatzsteuer ID eingegeben! \n"
                   "  \n"
                   "Geben Sie bitte Ihre Umsatzsteuer ID ein, oder wählen Sie die  \n"
                   "Option < Keine Anzeige >. \n",
                   "Umsatzsteuer ID anzeigen...", MB_ICONINFORMATION | MB_OK);
        bAccepted = FALSE;
    }
    // All three bank fields are required; one empty field fails this check.
    if (m_strIban.IsEmpty() || m_strBic.IsEmpty() || m_strBankName.IsEmpty()) {
        MessageBox("Sie haben nicht alle Eingabefelder für die < Bankverbindung >\n"
                   "ausgefüllt.   \n"
                   "              \n"
                   "Wenn nicht alle Eingabefelder ausgefüllt sind,werden die Daten \n"
                   "nicht gespeichert! \n",
                   "Bankverbindung...", MB_ICONINFORMATION | MB_OK);
        bAccepted = FALSE;
    }
    // Mobile and email may stay empty; name, street, town and phone may not.
    if (m_strCompanyName.IsEmpty() || m_strCompanyStreet.IsEmpty() || m_strCompanyTown.IsEmpty() || m_strCompanyPhone.IsEmpty()) {
        MessageBox("Sie haben nicht alle Pflichfelder für die Firmenadresse        \n"
                   "ausgefüllt.                                                    \n"
                   "Wenn nicht alle Pflichtfelder ausgefüllt sind,werden die Daten \n"
                   "nicht gespeichert! \n",
                   "Firmenadresse...", MB_ICONINFORMATION | MB_OK);
        bAccepted = FALSE;
    }
    // An empty rate stays allowed: the invoice then has no VAT.
    if (!m_strVatPercent.IsEmpty() && !IsVatRateText(m_strVatPercent)) {
        MessageBox("Die Mehrwertsteuer ist keine gültige Zahl.                     \n"
                   "                                                               \n"
                   "Geben Sie bitte eine Zahl von 0 bis 100 ein,                   \n"
                   "mit höchstens einer Kommastelle. Beispiel: 19 oder 7,5         \n",
                   "Mehrwertsteuer...", MB_ICONINFORMATION | MB_OK);
        bAccepted = FALSE;
    }
    return bAccepted;
}

void CAdresseSaegewerkDlg::OnOK()
{
    // The checks read members, so these must first hold the typed text.
    UpdateData(TRUE);
    // On failure the dialog stays open with the input as typed.
    if (!FieldsAccepted())
        return;
    // Settings that could not be saved stay in the fields for another try.
    if (!SaveUserInput(this, SettingsChange(), "Die Einstellungen konnten nicht gespeichert werden!"))
        return;
    // CDialog::OnOK is not called; the dialog closes directly after a successful save.
    EndDialog(IDOK);
}

CFileChange CAdresseSaegewerkDlg::SettingsChange() const
{
    // All entries are collected into one change rooted at m_strBasePath, which OnOK passes to
    // SaveUserInput.
    CFileChange change(m_strBasePath);
    auto write = [&](SuiteFile file, const CString& strValue) {
        AddSettingString(change, SuiteFilePath(m_strBasePath, file), strValue);
    };
    // Numbers are stored as decimal text, e.g. layout index 2 becomes "2".
    auto writeNumber = [&](SuiteFile file, int nValue) {
        CString strValue;
        strValue.Format("%d", nValue);
        write(file, strValue);
    };
    write(SuiteFile::HeaderLine, m_strHeaderLine);
    CString strVatRate = m_strVatPercent;
    // "7,5" is stored as "7.5"; the member and the field keep the comma.
    strVatRate.Replace(",", ".");
    write(SuiteFile::VatRate, strVatRate);
    // The writes follow the order of LayoutTextSettings.
    for (const LayoutTextSetting& setting : LayoutTextSettings()) {
        // The tax id option and the layout index are added just before the tax number's entry, so
        // they land at that point in the change.
        if (setting.file == SuiteFile::TaxNumber) {
            writeNumber(SuiteFile::TaxIdOption, m_nTaxIdOption);
            writeNumber(SuiteFile::Layout, m_nLayout);
        }
        // The pointer to member picks the dialog field named by each table entry.
        write(setting.file, this->*setting.pMember);
    }
    for (const LayoutOnOffSetting& setting : LayoutOnOffSettings())
        write(setting.file, this->*setting.pMember ? "Ein" : "Aus");
    return change;
}

void CAdresseSaegewerkDlg::OnChangeCompanyField()
{
    // Reads every field first, so the write-back below shows the same text rather than older
    // member values.
    UpdateData(TRUE);
    // Enabled on any edit, even one that empties the field; EnableDeleteAddress on the next mouse
    // move disables it again when all six are empty.
    GetDlgItem(IDC_LAYOUT_DELETE_ADDRESS)->EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CAdresseSaegewerkDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // Runs on each mouse move over the dialog's own surface; moves over child controls go to those
    // controls instead.
    UpdateData(TRUE);
    EnableDeleteAddress();
    CDialog::OnMouseMove(nFlags, point);
}

void CAdresseSaegewerkDlg::OnShowLogo()
{
    const CButton* pShowLogo = static_cast<CButton*>(GetDlgItem(IDC_LAYOUT_SHOW_LOGO));
    // The import button works only while the show-logo box is checked.
    GetDlgItem(IDC_LAYOUT_IMPORT_LOGO)->EnableWindow(pShowLogo->GetCheck() == BST_CHECKED);
}

void CAdresseSaegewerkDlg::OnChangeHeaderLine()
{
    CString strHeader;
    // Reads the control directly, so no member changes here; the colour button is enabled only
    // while the header line has text.
    GetDlgItemText(IDC_LAYOUT_HEADER_LINE, strHeader);
    GetDlgItem(IDC_LAYOUT_HEADER_COLOUR)->EnableWindow(!strHeader.IsEmpty());
}

// Writing the text back sends no change, so every point goes here, one message each.
void CAdresseSaegewerkDlg::OnChangeVatRate()
{
    UpdateData(TRUE);
    // Without a point there is nothing to change and no write-back.
    int nPoint = m_strVatPercent.Find('.');
    if (nPoint < 0)
        return;
    // Each point is removed with its own message: "1.2.3" shows two messages and leaves "123".
    while (nPoint >= 0) {
        MessageBox("Geben Sie Bitte ein Komma für die \nKommastellen ein. Beispiel: 99,99", "Falsches Zeichen...",
                   MB_ICONINFORMATION | MB_OK);
        m_strVatPercent.Delete(nPoint);
        nPoint = m_strVatPercent.Find('.');
    }
    // The write-back also refills every other field from the members read at the start.
    UpdateData(FALSE);
}

void CAdresseSaegewerkDlg::OnDeleteAddress()
{
    // Nothing is cleared unless the user answers Yes.
    if (MessageBox("Wollen Sie die Eingaben wirklich löschen?\n", "Firmenadresse ändern...", MB_YESNO) != IDYES)
        return;
    // Reading first keeps the tax, bank and other typed text, because the write-back below refills
    // every control from the members.
    UpdateData(TRUE);
    for (CString* pField : {&m_strCompanyName, &m_strCompanyStreet, &m_strCompanyTown, &m_strCompanyPhone, &m_strCompanyMobile,
                            &m_strCompanyEmail})
        pField->Empty();
    // All six fields are now empty, so the button goes off.
    GetDlgItem(IDC_LAYOUT_DELETE_ADDRESS)->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CAdresseSaegewerkDlg::OnHeaderColour()
{
    UpdateData(TRUE);
    CColorDialog dlg;
    // On Cancel the RGB members keep their previous values.
    if (dlg.DoModal() == IDOK) {
        const COLORREF color = dlg.GetColor();
        m_nHeaderRed = GetRValue(color);
        m_nHeaderGreen = GetGValue(color);
        m_nHeaderBlue = GetBValue(color);
        // Set to "Ja" only when a colour is confirmed.
        m_strHeaderColourChosen = "Ja";
    }
    const int nColour[3] = {m_nHeaderRed, m_nHeaderGreen, m_nHeaderBlue};
    // Written at once, outside SettingsChange, so it stays even if the dialog is cancelled; it
    // also runs after a cancelled colour choice and rewrites the current values. For example,
    // RGB(255,128,0) is stored as 255, 128, 0.
    WriteSettingInts(SuiteFilePath(m_strBasePath, SuiteFile::HeaderColour), nColour, 3);
    // Repaints now so that OnPaint draws the frame in the new colour.
    Invalidate();
    UpdateWindow();
}

void CAdresseSaegewerkDlg::ShowLogoProgress()
{
    // OK and Cancel are hidden so the dialog can't be closed while the bar runs.
    m_btnOk.ShowWindow(SW_HIDE);
    m_btnCancel.ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_LAYOUT_IMPORT_LOGO, "Logo wird eingefügt...");
    m_progressLogo.ShowWindow(SW_SHOW);
    // Pending painting is done first, because the loop below processes no messages.
    UpdateWindow();
    // 100 steps of 10 ms, about one second, with positions 0 to 99.
    for (int nPos = 0; nPos < 100; ++nPos) {
        Sleep(10);
        m_progressLogo.SetPos(nPos);
        // Each step repaints the bar itself, since no message loop runs during the loop.
        m_progressLogo.UpdateWindow();
    }
    m_progressLogo.ShowWindow(SW_HIDE);
    m_btnOk.ShowWindow(SW_SHOW);
    m_btnCancel.ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_LAYOUT_IMPORT_LOGO, "Logo einstellen");
}

void CAdresseSaegewerkDlg::OnImportLogo()
{
    // A single "*.bmp" filter; the double bar ends the filter list.
    CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY, "Bild-Dateien (*.bmp)|*.bmp||", this);
    dlg.m_ofn.lpstrTitle = "Logo auswählen...";
    if (dlg.DoModal() != IDOK)
        return;
    const CString strChosen = dlg.GetPathName();
    // Only the header is checked first; a file whose header passes still goes through a full read
    // below.
    const LogoCheck check = CheckLogoHeader(strChosen);
    if (check == LogoCheck::TooLarge) {
        MessageBox("HINWEIS:                                              \n"
                   "                                                      \n"
                   "Das ausgewählte Logo (Bitmap) ist zu groß.            \n"
                   "                                                      \n"
                   "Maximale Breite = 220 Pixel.                          \n"
                   "Maximale Höhe = 150 Pixel.                            \n"
                   "220 x 150 Pixel.                                      \n"
                   "                                                      \n"
                   "Bitte ändern Sie die Größe des Logos.                 \n"
                   "Das Logo wird nicht in die Rechnung eingefügt.        \n",
                   "Logo einstellen Fehler...", MB_ICONINFORMATION | MB_OK);
        return;
    }
    // A bad header or a failed full read each refuses the file before anything is copied.
    if (check == LogoCheck::NoBitmap || !IsReadableBitmap(strChosen)) {
        MessageBox("HINWEIS:                                              \n"
                   "                                                      \n"
                   "Die ausgewählte Datei ist kein lesbares Bild (Bitmap).\n"
                   "Das Logo wird nicht in die Rechnung eingefügt.        \n",
                   "Logo einstellen Fehler...", MB_ICONINFORMATION | MB_OK);
        return;
    }
    // The data folder's own logo chosen again is in place already.
    if (!IsTheLogoItself(strChosen, SuiteFolderPath(m_strBasePath, SuiteFolder::Data)))
        CopyLogoFile(strChosen, SuiteFilePath(m_strBasePath, SuiteFile::Logo));
    // The progress display runs only after the copy step.
    ShowLogoProgress();
    MessageBox("Ihr Logo wurde erfolgreich eingefügt und gespeichert. \n"
               "                                                      \n"
               "Um die Position des Logos zu verändern, klicken Sie   \n"
               "in der Symboleiste auf < LOGO - Justierung >          \n",
               "Logo einstellen...", MB_ICONINFORMATION | MB_OK);
}

void CAdresseSaegewerkDlg::OnPaint()
{
    // CPaintDC validates the update region; the only drawing is the colour frame.
    CPaintDC dc(this);
    // The frame colour comes from the RGB members set by OnHeaderColour.
    PaintControlFrame(this, dc, IDC_LAYOUT_HEADER_COLOUR, kColourFrame, RGB(m_nHeaderRed, m_nHeaderGreen, m_nHeaderBlue));
}

HBRUSH CAdresseSaegewerkDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base class's brush is passed along with the groups below.
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Three groups: the edits and push buttons get m_hbrWhite, the check boxes and radio buttons
    // get m_hbrBlue, and the dialog itself and every static get kSkyBlue with m_hbrBlue.
    return AnswerCtlColor(pDC, pWnd, nCtlColor, hbr, {
        {{IDC_LAYOUT_COMPANY_NAME, IDC_LAYOUT_COMPANY_STREET, IDC_LAYOUT_COMPANY_TOWN, IDC_LAYOUT_COMPANY_PHONE,
          IDC_LAYOUT_COMPANY_MOBILE, IDC_LAYOUT_COMPANY_EMAIL, IDC_LAYOUT_HEADER_LINE, IDC_LAYOUT_TAX_NUMBER, IDC_LAYOUT_VAT_ID,
          IDC_LAYOUT_VAT_RATE, IDC_LAYOUT_IBAN, IDC_LAYOUT_BIC, IDC_LAYOUT_BANK_NAME, IDOK, IDCANCEL, IDC_LAYOUT_DELETE_ADDRESS,
          IDC_LAYOUT_HEADER_COLOUR, IDC_LAYOUT_IMPORT_LOGO, IDC_LAYOUT_PROGRESS},
         kWhite, kBlack, m_hbrWhite},
        {{IDC_LAYOUT_SHOW_LOGO, IDC_LAYOUT_SHOW_DELIVERY_DATE, IDC_LAYOUT_SHOW_THANKS, IDC_LAYOUT_SHOW_TRANSFER_NOTE,
          IDC_LAYOUT_SHOW_NO_DEDUCTION, IDC_LAYOUT_SAVE_INVOICES, IDC_LAYOUT_SAVE_INK, IDC_LAYOUT_TAX_OPTION_NUMBER,
          IDC_LAYOUT_TAX_OPTION_VAT_ID, IDC_LAYOUT_TAX_OPTION_NONE, IDC_LAYOUT_LINES, IDC_LAYOUT_BARS, IDC_LAYOUT_PLAIN},
         kWhite, kBlack, m_hbrBlue},
        {{kCtlTheDialog, kCtlEveryStatic}, kSkyBlue, kBlack, m_hbrBlue},
    });
}

}  // namespace zentavo

/*
 * Runs the product-list dialog, which shows one of five lists in a list control, each with its own
 * colour, button and caption. Rows come from ReadProductList and go back through WriteProductList.
 * A switch to another list saves the shown one first, and OK saves it before closing. A file that
 * holds a NUL is shown empty, and m_bShownListRefused then keeps it from being written over.
 * Captions live both in the g_strProductListCaption globals and in m_strListCaption; caption mode
 * shows five edits whose text follows onto the buttons as typed and saves all five as one change.
 * g_nCurrentProductList keeps the shown list's number between openings of the dialog.
 */
#include "records/ProduktlisteDlg.h"

#include "entry/UnitComboExchange.h"
#include "settings/DialogBrush.h"
#include "settings/SettingFiles.h"
#include "settings/UnsavedInput.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

PRODUCT_LIST_STATE(STATE_TABLE_DEFINE)

const CProduktlisteDlg::ListLook CProduktlisteDlg::kListLooks[kProductLists] = {
    {IDC_PRODUCT_LIST_1, IDC_PRODUCT_LIST_CAPTION_1, RGB(0, 255, 0)},
    {IDC_PRODUCT_LIST_2, IDC_PRODUCT_LIST_CAPTION_2, RGB(234, 234, 0)},
    {IDC_PRODUCT_LIST_3, IDC_PRODUCT_LIST_CAPTION_3, RGB(255, 141, 62)},
    {IDC_PRODUCT_LIST_4, IDC_PRODUCT_LIST_CAPTION_4, RGB(123, 169, 255)},
    {IDC_PRODUCT_LIST_5, IDC_PRODUCT_LIST_CAPTION_5, RGB(0, 255, 220)},
};

namespace {

// nList counts from 1. The table holds the addresses of the caption globals, and list n's caption
// is entry n - 1.
CString& CaptionOfList(int nList)
{
    CString* const kCaptions[kProductLists] = {&g_strProductListCaption1, &g_strProductListCaption2,
                                               &g_strProductListCaption3, &g_strProductListCaption4,
                                               &g_strProductListCaption5};
    return *kCaptions[nList - 1];
}

struct ListColumn {
    LPCTSTR pszHeading;
    int nWidth;
};
// Column headings and widths in pixels, in the order text, unit, price, short note, which is the
// order of a file row's lines.
constexpr ListColumn kColumns[] = {{"Produkt", 300}, {"Einheit", 70}, {"Preis", 80}, {"Kurznotiz", 330}};

}  // namespace

IMPLEMENT_DYNAMIC(CProduktlisteDlg, CDialog)

using ProductListHandler = void (CProduktlisteDlg::*)();
#define PRODUCT_LIST_HANDLER(fn) static_cast<ProductListHandler>(&CProduktlisteDlg::fn)

// The list buttons and caption edits pass their list number, counted from 1, as the template
// argument.
BEGIN_MESSAGE_MAP(CProduktlisteDlg, CDialog)
    ON_BN_CLICKED(IDC_PRODUCT_LIST_1, PRODUCT_LIST_HANDLER(OnShowList<1>))
    ON_BN_CLICKED(IDC_PRODUCT_LIST_2, PRODUCT_LIST_HANDLER(OnShowList<2>))
    ON_BN_CLICKED(IDC_PRODUCT_LIST_3, PRODUCT_LIST_HANDLER(OnShowList<3>))
    ON_BN_CLICKED(IDC_PRODUCT_LIST_4, PRODUCT_LIST_HANDLER(OnShowList<4>))
    ON_BN_CLICKED(IDC_PRODUCT_LIST_5, PRODUCT_LIST_HANDLER(OnShowList<5>))
    ON_BN_CLICKED(IDC_PRODUCT_INSERT_ROW, &CProduktlisteDlg::OnInsertRow)
    ON_BN_CLICKED(IDC_PRODUCT_DELETE_ROW, &CProduktlisteDlg::OnDeleteRow)
    ON_BN_CLICKED(IDC_PRODUCT_EDIT_ROW, &CProduktlisteDlg::OnEditRow)
    ON_BN_CLICKED(IDC_PRODUCT_CLEAR_INPUTS, &CProduktlisteDlg::OnClearInputs)
    ON_BN_CLICKED(IDC_PRODUCT_CLEAR_LIST, &CProduktlisteDlg::OnClearList)
    ON_BN_CLICKED(IDC_PRODUCT_EDIT_CAPTIONS, &CProduktlisteDlg::OnEditCaptions)
    ON_BN_CLICKED(IDC_PRODUCT_TAKE_CAPTIONS, &CProduktlisteDlg::OnTakeCaptions)
    ON_EN_CHANGE(IDC_PRODUCT_LIST_CAPTION_1, PRODUCT_LIST_HANDLER(OnCaptionChanged<1>))
    ON_EN_CHANGE(IDC_PRODUCT_LIST_CAPTION_2, PRODUCT_LIST_HANDLER(OnCaptionChanged<2>))
    ON_EN_CHANGE(IDC_PRODUCT_LIST_CAPTION_3, PRODUCT_LIST_HANDLER(OnCaptionChanged<3>))
    ON_EN_CHANGE(IDC_PRODUCT_LIST_CAPTION_4, PRODUCT_LIST_HANDLER(OnCaptionChanged<4>))
    ON_EN_CHANGE(IDC_PRODUCT_LIST_CAPTION_5, PRODUCT_LIST_HANDLER(OnCaptionChanged<5>))
    ON_EN_CHANGE(IDC_PRODUCT_PRICE, &CProduktlisteDlg::OnPriceChanged)
    ON_BN_CLICKED(IDC_PRODUCT_PRINT, &CProduktlisteDlg::OnPrintPriceList)
    ON_BN_CLICKED(IDC_PRODUCT_PICK, &CProduktlisteDlg::OnPickProduct)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CProduktlisteDlg::CProduktlisteDlg() : CDialog(IDD_PRODUCT_LIST) {}

CProduktlisteDlg::~CProduktlisteDlg() = default;

void CProduktlisteDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRODUCT_ROWS, m_listProducts);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Text(pDX, IDC_PRODUCT_LINE_1, m_strProductLine1);
    DDX_Text(pDX, IDC_PRODUCT_LINE_2, m_strProductLine2);
    // The unit stays exactly as typed, "St" does not become "Ster".
    DDX_UnitCombo(pDX, IDC_PRODUCT_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_PRODUCT_PRICE, m_strPrice);
    DDX_Text(pDX, IDC_PRODUCT_SHORT_NOTE, m_strShortNote);
    // Every caption edit is bound to m_strListCaption[n - 1]. The exchange runs while the edits
    // are hidden too, so the members always follow them.
    for (int n = 1; n <= kProductLists; ++n)
        DDX_Text(pDX, LookOf(n).nCaptionEdit, m_strListCaption[n - 1]);
}

BOOL CProduktlisteDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnOk.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_OK)));
    m_btnCancel.SetIcon(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDI_CANCEL)));
    // The dialog opens outside caption mode, with only the button that opens it shown.
    ShowCaptionEdits(FALSE);
    EmptyInputs();
    m_bProductsTaken = false;

    // Captions are read before the five buttons take their text from the globals.
    ReadCaptions();
    for (int n = 1; n <= kProductLists; ++n)
        GetDlgItem(LookOf(n).nButton)->SetWindowText(CaptionOfList(n));
    // m_nFreeSlots fills the %d: with 3 free the button reads "...  3  von  24  frei."
    ShowFreeSlots("Produkt für Rechnung wählen   >>   %d  von  24  frei.");

    // Adds full-row selection and grid lines to the styles the control already has.
    m_listProducts.SetExtendedStyle(m_listProducts.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (int nCol = 0; nCol < int(std::size(kColumns)); ++nCol)
        m_listProducts.InsertColumn(nCol, kColumns[nCol].pszHeading, LVCFMT_CENTER, kColumns[nCol].nWidth);
    // The number passed equals g_nCurrentProductList, so ShowProductList skips the save and only
    // loads the last shown list.
    ShowProductList(g_nCurrentProductList);
    UpdateData(FALSE);
    return TRUE;
}

// A caption file read gives the list its caption; a missing one is created holding the caption
// this run knows, and the member keeps its own.
void CProduktlisteDlg::ReadCaptions()
{
    for (int n = 1; n <= kProductLists; ++n) {
        // Only a successful read copies the global into the edit's member.
        if (ReadSettingString(m_strBasePath, ProductListCaptionFile(n), CaptionOfList(n)))
            m_strListCaption[n - 1] = CaptionOfList(n);
    }
}

void CProduktlisteDlg::ShowFreeSlots(LPCTSTR pszFormat)
{
    g_strFreeSlotsCaption.Format(pszFormat, m_nFreeSlots);
    GetDlgItem(IDC_PRODUCT_PICK)->SetWindowText(g_strFreeSlotsCaption);
}

void CProduktlisteDlg::OnOK()
{
    // A failed exchange keeps the dialog open with nothing saved.
    if (!UpdateData(TRUE))
        return;
    // The sound plays only when m_strSound is "Ein" and the shown list is not list 1. SND_ASYNC
    // lets the save go on while it plays.
    if (m_strSound == "Ein" && g_nCurrentProductList != 1)
        PlaySound(SuiteFilePath(m_strBasePath, SuiteFile::ListSavedSound), NULL, SND_FILENAME | SND_ASYNC);
    // A failed or refused save keeps the dialog open, so the shown rows are not lost.
    if (SaveShownList())
        EndDialog(IDOK);
}

void CProduktlisteDlg::OnCancel()
{
    // Cancel does not save the shown list. Lists left earlier were already saved when the dialog
    // switched away from them.
    m_bProductsTaken = false;
    CDialog::OnCancel();
}

void CProduktlisteDlg::ShowProductList(int nList)
{
    // Leaving a list saves it first; if that save fails, the shown list and its rows stay. Asking
    // for the shown list again saves nothing and reloads it from its file.
    if (g_nCurrentProductList != nList && !SaveShownList())
        return;
    g_nCurrentProductList = nList;
    // The list's colour from kListLooks, green for list 1, fills both the control and its text
    // background.
    m_listProducts.SetBkColor(LookOf(nList).color);
    m_listProducts.SetTextBkColor(LookOf(nList).color);
    LoadProductList(nList);
    EmptyInputs();
    UpdateData(FALSE);
}

BOOL CProduktlisteDlg::SaveShownList()
{
    // A refused list is never written. An empty control lets a switch or close go on with the file
    // unchanged, while rows added to a refused list stop it.
    if (m_bShownListRefused) {
        if (m_listProducts.GetItemCount() == 0)
            return TRUE;
        MessageBox("Die Produktliste wird nicht gespeichert: ihre Datei enthält ein Nullzeichen \n"
                   "(Byte 0) und würde mit den neuen Einträgen überschrieben. \n"
                   "  \n"
                   "Stellen Sie die Datei mit der Datensicherung wieder her. \n",
                   "Fehler: Datei Speichern", MB_ICONEXCLAMATION | MB_OK);
        return FALSE;
    }
    CString strError;
    // The rows are taken from the control as it stands.
    if (WriteProductList(SuiteFilePath(m_strBasePath, ProductListFile(g_nCurrentProductList)), ShownRows(), strError))
        return TRUE;
    MessageBox("Die Produktliste konnte nicht gespeichert werden! \n" + strError +
                   "\n  \nDie angezeigten Einträge bleiben erhalten, die Datei ist unverändert. \n"
                   "Bitte prüfen Sie den Datenträger und speichern Sie erneut. \n",
               "Fehler: Datei Speichern", MB_ICONEXCLAMATION | MB_OK);
    return FALSE;
}

void CProduktlisteDlg::LoadProductList(int nList)
{
    m_listProducts.DeleteAllItems();
    // Cleared before the read, so a list that loads fine after a refused one can be saved again.
    m_bShownListRefused = FALSE;
    std::vector<ProductRow> rows;
    if (!ReadProductList(SuiteFilePath(m_strBasePath, ProductListFile(nList)), rows)) {
        // After a failed read the control stays empty and m_bShownListRefused stays FALSE, so the
        // next save writes the empty or newly entered rows to this list's file.
        g_bSkipBackupOnExit = 1;
        MessageBox("Fehler beim Laden einer Produktdatei! \n"
                   "Die Datei für diese Produktliste wurde entweder gelöscht oder beschädigt. \n"
                   "  \n"
                   "Die Datei kann mit der Datensicherung wiederhergestellt werden. \n"
                   "  \n"
                   "  \n"
                   "ACHTUNG: \n"
                   "Falls die automatische Datensicherung aktiviert ist, müssen \n"
                   "die Daten jetzt wiederhergestellt werden!!!  \n"
                   "Öffnen Sie Bitte den Dialog < Datensicherung > u. klicken Sie auf den \n"
                   "Button < Automatische Datensicherung...wiederherstellen >.\n"
                   "    \n"
                   "Falls Sie die Daten jetzt nicht wiederherstellen, wird beim beenden des Programms  \n"
                   "eine neue (leere) Produktdatei angelegt.  \n",
                   "Fehler: Datei Laden", MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    // A NUL would end a text in the list control, and the rest would be lost at the next save.
    if (const size_t nLine = FirstProductLineWithNul(rows)) {
        g_bSkipBackupOnExit = 1;
        // Keeps SaveShownList from writing the empty control over the file that holds the NUL.
        m_bShownListRefused = TRUE;
        CString strText;
        strText.Format("Die Produktliste %d enthält in Zeile %d ein Nullzeichen (Byte 0) \n"
                       "und kann nicht angezeigt werden. \n"
                       "  \n"
                       "Die Liste bleibt leer und ihre Datei unverändert. \n"
                       "Die Datei kann mit der Datensicherung wiederhergestellt werden. \n",
                       nList, int(nLine));
        MessageBox(strText, "Fehler: Datei Laden", MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    // Rows go in at the same positions they hold in the file.
    for (int nRow = 0; nRow < int(rows.size()); ++nRow)
        InsertRow(nRow, rows[nRow]);
}

void CProduktlisteDlg::OnEditCaptions()
{
    // Pulls the current inputs into the members before the caption edits appear.
    UpdateData(TRUE);
    ShowCaptionEdits(TRUE);
}

void CProduktlisteDlg::OnTakeCaptions()
{
    UpdateData(TRUE);
    // All five captions are added to one change, so they are saved together.
    CFileChange change(m_strBasePath);
    for (int n = 1; n <= kProductLists; ++n)
        AddSettingString(change, SuiteFilePath(m_strBasePath, ProductListCaptionFile(n)), m_strListCaption[n - 1]);
    // Captions that could not be saved stay in their edits for another try.
    if (!SaveUserInput(this, change, "Die Namen der Produktlisten konnten nicht gespeichert werden!"))
        return;
    // Caption mode ends only after the save succeeded.
    ShowCaptionEdits(FALSE);
}

// Caption mode shows the five edits and the button that stores them in place of the one that
// shows them.
void CProduktlisteDlg::ShowCaptionEdits(BOOL bShow)
{
    for (int n = 1; n <= kProductLists; ++n)
        GetDlgItem(LookOf(n).nCaptionEdit)->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    for (int nID : {IDC_PRODUCT_EDIT_CAPTIONS, IDC_PRODUCT_TAKE_CAPTIONS}) {
        // The take button is on in caption mode, the edit button outside it. With bShow TRUE, the
        // take button is shown and enabled and the edit button is hidden and disabled.
        const BOOL bOn = (nID == IDC_PRODUCT_TAKE_CAPTIONS) == bool(bShow);
        GetDlgItem(nID)->EnableWindow(bOn);
        GetDlgItem(nID)->ShowWindow(bOn ? SW_SHOW : SW_HIDE);
    }
}

void CProduktlisteDlg::CaptionChanged(int nList)
{
    UpdateData(TRUE);
    // As each key is typed, only the button text and m_strListCaption follow the edit; the caption
    // globals are not changed here.
    GetDlgItem(LookOf(nList).nButton)->SetWindowText(m_strListCaption[nList - 1]);
}

void CProduktlisteDlg::OnPaint()
{
    CPaintDC dc(this);
    // The background is painted first so that the 6-pixel frames drawn after it stay visible. Each
    // list button gets a frame in its list's colour, and the clear-list button gets a red one.
    PaintDialogBackground(dc, *this);
    for (int n = 1; n <= kProductLists; ++n)
        PaintControlFrame(dc, *this, LookOf(n).nButton, LookOf(n).color, 6);
    PaintControlFrame(dc, *this, IDC_PRODUCT_CLEAR_LIST, kRed, 6);
}

}  // namespace zentavo

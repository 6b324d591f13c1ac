/*
 * Implements the manual entry dialog. Twelve shown rows are bound by DDX to the m_strRow arrays,
 * while two page stores hold the 24 lines. ShowPage copies one page's store into the shown rows,
 * and the per-row change handlers write back into the store of the page m_nPage names. A 250 ms
 * refresh timer reads the controls, shows delete buttons for rows with text and lets page 2 be
 * reached only when every page-1 description is filled. Each row's handlers come from member
 * templates wired up by macros.
 */
#include "entry/HandeingabeDlg.h"

#include "entry/EntryRows.h"
#include "entry/UnitComboExchange.h"
#include "settings/DialogBrush.h"

namespace zentavo {

// Defines the module globals from the same list the header declares them with, so names, types and
// starting values stay in step.
ENTRY_DIALOG_STATE(STATE_TABLE_DEFINE)

namespace {

// Period of the refresh timer that OnInitialUpdate starts.
constexpr UINT kRefreshPeriodMs = 250;

}  // namespace

IMPLEMENT_DYNAMIC(CHandeingabeDlg, CDialog)

// The handlers made per row or per address edit from one member template each.
using EntryHandler = void (CHandeingabeDlg::*)();
// The cast turns a template instantiation into the plain member function pointer type the
// message-map macros take.
#define ENTRY_HANDLER(fn) static_cast<EntryHandler>(&CHandeingabeDlg::fn)

// The 60 line-field handlers, one set per row.
#define ENTRY_ROW_MESSAGES(r, n)                                                    \
    ON_EN_CHANGE(IDC_ENTRY_QTY_##n, ENTRY_HANDLER(OnQuantityChanged<r>))            \
    ON_EN_CHANGE(IDC_ENTRY_UNIT_PRICE_##n, ENTRY_HANDLER(OnUnitPriceChanged<r>))    \
    ON_EN_CHANGE(IDC_ENTRY_DESCRIPTION_##n, ENTRY_HANDLER(OnDescriptionChanged<r>)) \
    ON_CBN_SELCHANGE(IDC_ENTRY_UNIT_##n, ENTRY_HANDLER(OnUnitChanged<r>))           \
    ON_CBN_EDITCHANGE(IDC_ENTRY_UNIT_##n, ENTRY_HANDLER(OnUnitChanged<r>))          \
    ON_CBN_KILLFOCUS(IDC_ENTRY_UNIT_##n, ENTRY_HANDLER(OnUnitChanged<r>))           \
    ON_CBN_CLOSEUP(IDC_ENTRY_UNIT_##n, &CHandeingabeDlg::OnUnitCloseUp)             \
    ON_BN_CLICKED(IDC_ENTRY_DELETE_ROW_##n, ENTRY_HANDLER(OnDeleteRow<r>))

// In ENTRY_ROW_MESSAGES, r is the row index from 0 that the templates and kEntryRows use, and n is
// the resource suffix from 1. Selection, typing and losing focus on the unit combo all reach
// OnUnitChanged.
BEGIN_MESSAGE_MAP(CHandeingabeDlg, CDialog)
    ON_BN_CLICKED(IDOK, &CHandeingabeDlg::OnTakeOver)
    ON_BN_CLICKED(IDC_ENTRY_OPEN_PRODUCT_LIST, &CHandeingabeDlg::OnOpenProductList)
    ON_BN_CLICKED(IDCANCEL, &CHandeingabeDlg::OnCancelCommand)
    ON_BN_CLICKED(IDC_ENTRY_SHOW_PAGE_1, &CHandeingabeDlg::OnShowPage1)
    ON_BN_CLICKED(IDC_ENTRY_SHOW_PAGE_2, &CHandeingabeDlg::OnShowPage2)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_ENTRY_FROM_DATABASE, &CHandeingabeDlg::OnStartCustomerDatabase)
    ON_BN_CLICKED(IDC_ENTRY_DELETE_ADDRESS, &CHandeingabeDlg::OnDeleteAddress)
    ON_BN_CLICKED(IDC_ENTRY_CALCULATOR, &CHandeingabeDlg::OnCalculator)
    ON_BN_CLICKED(IDC_ENTRY_CALENDAR, &CHandeingabeDlg::OnCalendar)
    ON_EN_CHANGE(IDC_ENTRY_LAST_NAME, ENTRY_HANDLER(OnAddressChanged<0>))
    ON_EN_CHANGE(IDC_ENTRY_FIRST_NAME, ENTRY_HANDLER(OnAddressChanged<1>))
    ON_EN_CHANGE(IDC_ENTRY_STREET, ENTRY_HANDLER(OnAddressChanged<2>))
    ON_EN_CHANGE(IDC_ENTRY_TOWN, ENTRY_HANDLER(OnAddressChanged<3>))
    ENTRY_ROW_MESSAGES(0, 1)
    ENTRY_ROW_MESSAGES(1, 2)
    ENTRY_ROW_MESSAGES(2, 3)
    ENTRY_ROW_MESSAGES(3, 4)
    ENTRY_ROW_MESSAGES(4, 5)
    ENTRY_ROW_MESSAGES(5, 6)
    ENTRY_ROW_MESSAGES(6, 7)
    ENTRY_ROW_MESSAGES(7, 8)
    ENTRY_ROW_MESSAGES(8, 9)
    ENTRY_ROW_MESSAGES(9, 10)
    ENTRY_ROW_MESSAGES(10, 11)
    ENTRY_ROW_MESSAGES(11, 12)
    ON_BN_CLICKED(IDC_ENTRY_DELETE_ALL, &CHandeingabeDlg::OnDeleteAll)
END_MESSAGE_MAP()

#undef ENTRY_ROW_MESSAGES
#undef ENTRY_HANDLER

CHandeingabeDlg::CHandeingabeDlg(CWnd* pParent)
    : CDialog(IDD_MANUAL_ENTRY, pParent), m_nPage(0), m_bOpenProductList(false), m_dlgCalendar(NULL)
{
    // The description line lengths and shift flags start at zero and false; the CString members
    // start empty.
    for (int s = 0; s < kSlots; ++s)
        m_nDescLineLen[s][0] = m_nDescLineLen[s][1] = 0;
    for (int i = 0; i < kRows; ++i)
        m_bShiftPage1[i] = m_bShiftPage2[i] = false;
}

CHandeingabeDlg::~CHandeingabeDlg() = default;

namespace {

// One body serves both Slot overloads: for the const overload Dlg is deduced const, so the
// references bind to const CString. Slot 14 is page 2, row 2.
template <class Stores, class Dlg>
Stores SlotOf(Dlg& dlg, int nSlot)
{
    const int i = CHandeingabeDlg::RowOfSlot(nSlot);
    if (CHandeingabeDlg::PageOfSlot(nSlot) == 1)
        return {dlg.m_strQtyPage1[i], dlg.m_strUnitPage1[i], dlg.m_strUnitPricePage1[i], dlg.m_strDescriptionPage1[i],
                dlg.m_strLineTotalPage1[i]};
    return {dlg.m_strQtyPage2[i], dlg.m_strUnitPage2[i], dlg.m_strUnitPricePage2[i], dlg.m_strDescriptionPage2[i],
            dlg.m_strLineTotalPage2[i]};
}

}  // namespace

CHandeingabeDlg::SlotStores CHandeingabeDlg::Slot(int nSlot)
{
    return SlotOf<SlotStores>(*this, nSlot);
}

CHandeingabeDlg::ConstSlotStores CHandeingabeDlg::Slot(int nSlot) const
{
    return SlotOf<ConstSlotStores>(*this, nSlot);
}

void CHandeingabeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Only the 12 shown rows are bound. The page stores are filled by ShowPage and by the change
    // handlers.
    for (int i = 0; i < kRows; ++i) {
        const EntryRowIds& row = kEntryRows[i];
        DDX_Text(pDX, row.nQty, m_strRowQty[i]);
        DDX_UnitCombo(pDX, row.nUnit, m_strRowUnit[i]);
        DDX_Text(pDX, row.nUnitPrice, m_strRowUnitPrice[i]);
        DDX_Text(pDX, row.nDescription, m_strRowDescription[i]);
        DDX_Text(pDX, row.nLineTotal, m_strRowLineTotal[i]);
        // Attaches the row's description edit to m_editDescription[i] on the first exchange.
        DDX_Control(pDX, row.nDescription, m_editDescription[i]);
    }
    DDX_Text(pDX, IDC_ENTRY_LAST_NAME, m_strCustomerLastName);
    DDX_Text(pDX, IDC_ENTRY_FIRST_NAME, m_strCustomerFirstName);
    DDX_Text(pDX, IDC_ENTRY_STREET, m_strCustomerStreet);
    DDX_Text(pDX, IDC_ENTRY_TOWN, m_strCustomerTown);
    DDX_Text(pDX, IDC_ENTRY_NET_TOTAL, m_strNetTotal);
    DDX_Text(pDX, IDC_ENTRY_VAT_AMOUNT, m_strVatAmount);
    DDX_Text(pDX, IDC_ENTRY_GROSS_TOTAL, m_strGrossTotal);
    DDX_Text(pDX, IDC_ENTRY_VAT_RATE, m_strVatRateText);
    DDX_Control(pDX, IDC_ENTRY_CALCULATOR, m_btnCalculator);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDC_ENTRY_CALENDAR, m_btnCalendar);
}

BOOL CHandeingabeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnOk.SetIcon(AfxGetApp()->LoadIcon(IDI_OK));
    m_btnCalculator.SetIcon(AfxGetApp()->LoadIcon(IDI_CALCULATOR));
    m_btnCalendar.SetIcon(AfxGetApp()->LoadIcon(IDI_CALENDAR));

    // Each opening starts on page 1. The members outlive the window, so lines typed earlier appear
    // again.
    OnShowPage1();
    RecalcTotals();

    // All delete buttons start hidden; the refresh timer shows them again within 250 ms for rows
    // that hold text.
    for (const EntryRowIds& row : kEntryRows)
        ShowControl(row.nDeleteRow, FALSE);
    ShowControl(IDC_ENTRY_DELETE_ALL, FALSE);
    ShowControl(IDC_ENTRY_DELETE_ADDRESS, FALSE);
    ShowControl(IDC_ENTRY_PAGE_2_INDICATOR, FALSE);
    ShowControl(IDC_ENTRY_PAGE_1_INDICATOR, TRUE);
    // Shown only when an address is present.
    if (HasAddress())
        ShowControl(IDC_ENTRY_DELETE_ADDRESS, TRUE);
    EnablePage2ButtonWhenPage1Full();

    SetTimer(kRefreshTimer, kRefreshPeriodMs, NULL);
    // A rate of 19 becomes "19.00 %", then "19,00 %".
    m_strVatRateText = DecimalPointToComma(m_dVatRate.Rounded(2).Format(2) + " %");
    UpdateData(FALSE);
    return TRUE;
}

void CHandeingabeDlg::OnCancelCommand()
{
    // Ends without clearing anything, so the typed lines stay in the members.
    EndDialog(IDCANCEL);
}

void CHandeingabeDlg::OnShowPage1()
{
    ShowPage(1);
    UpdateDeleteButtonsPage1();
    UpdateData(FALSE);
}

void CHandeingabeDlg::OnShowPage2()
{
    ShowPage(2);
    for (int i = 0; i < kRows; ++i) {
        // A page-2 row with neither quantity nor price gets a zero line total before the totals
        // are recalculated.
        if (m_strQtyPage2[i].IsEmpty() && m_strUnitPricePage2[i].IsEmpty())
            m_dLineTotalPage2[i] = Money();
    }
    RecalcTotals();
    UpdateDeleteButtonsPage2();
    UpdateData(FALSE);
}

// Loads the page's store into the shown rows; quantities get their commas back in the store,
// unit prices only in the shown copy.
void CHandeingabeDlg::ShowPage(int nPage)
{
    ShowControl(IDC_ENTRY_PAGE_1_INDICATOR, nPage == 1);
    ShowControl(IDC_ENTRY_PAGE_2_INDICATOR, nPage == 2);
    m_nPage = nPage;
    // Only the quantity store is non-const, since its text is rewritten below.
    CString* pQty = nPage == 1 ? m_strQtyPage1 : m_strQtyPage2;
    const CString* pUnit = nPage == 1 ? m_strUnitPage1 : m_strUnitPage2;
    const CString* pPrice = nPage == 1 ? m_strUnitPricePage1 : m_strUnitPricePage2;
    const CString* pDescription = nPage == 1 ? m_strDescriptionPage1 : m_strDescriptionPage2;
    const Money* pLineTotal = nPage == 1 ? m_dLineTotalPage1 : m_dLineTotalPage2;
    for (int i = 0; i < kRows; ++i) {
        m_strRowDescription[i] = pDescription[i];
        // The store's own quantity takes the comma form; the price store keeps its text and only
        // the shown copy is converted.
        pQty[i] = DecimalPointToComma(pQty[i]);
        m_strRowQty[i] = pQty[i];
        m_strRowUnitPrice[i] = DecimalPointToComma(pPrice[i]);
        m_strRowUnit[i] = pUnit[i];
        m_strRowLineTotal[i] = pLineTotal[i].Text();
    }
}

void CHandeingabeDlg::UpdateDeleteButtonsPage1()
{
    SetDeleteButtonsFromStore(m_strQtyPage1, m_strUnitPage1, m_strUnitPricePage1, m_strDescriptionPage1);
}

void CHandeingabeDlg::UpdateDeleteButtonsPage2()
{
    SetDeleteButtonsFromStore(m_strQtyPage2, m_strUnitPage2, m_strUnitPricePage2, m_strDescriptionPage2);
}

// All four fields empty hides a row's button, all four filled shows it, anything else keeps it.
void CHandeingabeDlg::SetDeleteButtonsFromStore(const CString* pQty, const CString* pUnit, const CString* pPrice,
                                                const CString* pDescription)
{
    for (int i = 0; i < kRows; ++i) {
        // The bools add up to the number of filled fields, 0 to 4. A row with only quantity and
        // description counts 2 and keeps its button as it is.
        const int nFilled = !pQty[i].IsEmpty() + !pUnit[i].IsEmpty() + !pPrice[i].IsEmpty() + !pDescription[i].IsEmpty();
        if (nFilled == 0)
            ShowControl(kEntryRows[i].nDeleteRow, FALSE);
        else if (nFilled == 4)
            ShowControl(kEntryRows[i].nDeleteRow, TRUE);
    }
}

void CHandeingabeDlg::UpdatePage2Button()
{
    // Page 2 is enabled when any field of any page-2 row holds text.
    BOOL bAnyFilled = FALSE;
    for (int i = 0; i < kRows; ++i) {
        if (!m_strQtyPage2[i].IsEmpty() || !m_strUnitPage2[i].IsEmpty() || !m_strUnitPricePage2[i].IsEmpty() ||
            !m_strDescriptionPage2[i].IsEmpty())
            bAnyFilled = TRUE;
    }
    GetDlgItem(IDC_ENTRY_SHOW_PAGE_2)->EnableWindow(bAnyFilled);
}

// Page 2 can be reached only while every page-1 row has a description.
void CHandeingabeDlg::EnablePage2ButtonWhenPage1Full()
{
    BOOL bAllFilled = TRUE;
    // A single empty page-1 description disables page 2.
    for (const CString& description : m_strDescriptionPage1) {
        if (description.IsEmpty())
            bAllFilled = FALSE;
    }
    // The refresh timer calls this on every tick, so it decides the page-2 button's state every
    // 250 ms.
    GetDlgItem(IDC_ENTRY_SHOW_PAGE_2)->EnableWindow(bAllFilled);
}

void CHandeingabeDlg::OnTimer(UINT_PTR nIDEvent)
{
    // The hand-over timer checks on the customer database started from this dialog.
    if (nIDEvent == kHandOverTimer)
        WatchCustomerDatabase();
    if (nIDEvent == kRefreshTimer) {
        // The shown rows are read back on each tick. A row with any text shows its own delete
        // button and Delete all; this timer only ever shows them.
        UpdateData(TRUE);
        for (int i = 0; i < kRows; ++i) {
            if (!m_strRowUnit[i].IsEmpty() || !m_strRowUnitPrice[i].IsEmpty() || !m_strRowDescription[i].IsEmpty() ||
                !m_strRowQty[i].IsEmpty()) {
                ShowControl(kEntryRows[i].nDeleteRow, TRUE);
                ShowControl(IDC_ENTRY_DELETE_ALL, TRUE);
            }
        }
        EnablePage2ButtonWhenPage1Full();
    }
    CDialog::OnTimer(nIDEvent);
}

void CHandeingabeDlg::OnPaint()
{
    CPaintDC dc(this);
    // The background goes down first so the frames are drawn on top of it.
    PaintDialogBackground(dc, *this);

    struct Frame {
        int nID;
        COLORREF color;
        int nWidth;
    };
    // Page buttons get yellow frames 4 wide, totals green frames 4 wide, and the address edits and
    // database button black frames 6 wide.
    static const Frame kFrames[] = {
        {IDC_ENTRY_SHOW_PAGE_1, kYellow, 4},     {IDC_ENTRY_SHOW_PAGE_2, kYellow, 4},
        {IDC_ENTRY_LINE_TOTAL_1, kGreen, 4},     {IDC_ENTRY_LINE_TOTAL_2, kGreen, 4},
        {IDC_ENTRY_LINE_TOTAL_3, kGreen, 4},     {IDC_ENTRY_LINE_TOTAL_4, kGreen, 4},
        {IDC_ENTRY_LINE_TOTAL_5, kGreen, 4},     {IDC_ENTRY_LINE_TOTAL_6, kGreen, 4},
        {IDC_ENTRY_LINE_TOTAL_7, kGreen, 4},     {IDC_ENTRY_LINE_TOTAL_8, kGreen, 4},
        {IDC_ENTRY_LINE_TOTAL_9, kGreen, 4},     {IDC_ENTRY_LINE_TOTAL_10, kGreen, 4},
        {IDC_ENTRY_LINE_TOTAL_11, kGreen, 4},    {IDC_ENTRY_LINE_TOTAL_12, kGreen, 4},
        {IDC_ENTRY_NET_TOTAL, kGreen, 4},        {IDC_ENTRY_VAT_AMOUNT, kGreen, 4},
        {IDC_ENTRY_GROSS_TOTAL, kGreen, 4},      {IDC_ENTRY_LAST_NAME, kBlack, 6},
        {IDC_ENTRY_FIRST_NAME, kBlack, 6},       {IDC_ENTRY_STREET, kBlack, 6},
        {IDC_ENTRY_TOWN, kBlack, 6},             {IDC_ENTRY_FROM_DATABASE, kBlack, 6},
    };
    for (const Frame& frame : kFrames)
        PaintControlFrame(dc, *this, frame.nID, frame.color, frame.nWidth);
}

void CHandeingabeDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // Reads every control into its member and writes the members straight back, so each mouse move
    // runs a full exchange both ways.
    UpdateData(TRUE);
    UpdateData(FALSE);
    CDialog::OnMouseMove(nFlags, point);
}

void CHandeingabeDlg::OnDestroy()
{
    CDialog::OnDestroy();
    // The window still exists while WM_DESTROY is handled, so both timers can be killed after the
    // base call.
    KillTimer(kRefreshTimer);
    KillTimer(kHandOverTimer);
}

void CHandeingabeDlg::ShowControl(int nID, BOOL bShow)
{
    GetDlgItem(nID)->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

}  // namespace zentavo

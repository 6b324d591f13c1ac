/*
 * Builds the controls dialog from an in-code template and implements its handlers. Each handler
 * records what reached it in a public vector for the tests to inspect. RegisterControlsTemplate
 * makes IDD_CONTROLS known to the dialog code. The colour handler answers with brushes that
 * OnInitDialog creates and OnDestroy deletes, and it logs each request for WasAsked.
 */
#include "ControlsTestSupport.h"

#include <algorithm>

namespace {
const AFX_DLGITEMTEMPLATE kControlsItems[] = {
    {AfxControlClass::ListView, IDC_LIST, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL, WS_EX_CLIENTEDGE, 7, 7, 200, 80},
    {AfxControlClass::MonthCalendar, IDC_CALENDAR, "", WS_VISIBLE | WS_TABSTOP | MCS_WEEKNUMBERS | MCS_NOTODAYCIRCLE | MCS_NOTRAILINGDATES, WS_EX_CLIENTEDGE, 214, 7, 140, 100},
    {AfxControlClass::DateTimePicker, IDC_PICKER, "", WS_VISIBLE | WS_TABSTOP | DTS_SHORTDATEFORMAT | DTS_RIGHTALIGN, 0, 214, 112, 70, 14},
    {AfxControlClass::Progress, IDC_PROGRESS, "", WS_VISIBLE | WS_BORDER, 0, 7, 92, 200, 10},
    {AfxControlClass::UpDown, IDC_SPIN, "", WS_VISIBLE | UDS_ARROWKEYS, 0, 290, 112, 10, 14},
    {AfxControlClass::Button, IDC_GROUP, "Angaben", WS_VISIBLE | BS_GROUPBOX, 0, 7, 106, 200, 84},
    {AfxControlClass::Edit, IDC_WRAP, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 0, 14, 118, 90, 34},
    {AfxControlClass::Edit, IDC_PLAIN, "fest", WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL, 0, 110, 118, 90, 14},
    {AfxControlClass::Edit, IDC_FIELD, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 110, 136, 90, 14},
    {AfxControlClass::Static, IDC_LABEL, "Hinweis:", WS_VISIBLE | SS_LEFT, 0, 14, 158, 60, 8},
    {AfxControlClass::Static, IDC_LINK, "Mehr...", WS_VISIBLE | SS_LEFT | SS_NOTIFY, 0, 80, 158, 60, 8},
    {AfxControlClass::Button, IDC_OPTION, "Merken", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 14, 172, 60, 10},
    {AfxControlClass::Button, IDC_START, "Start", WS_VISIBLE | WS_TABSTOP, 0, 214, 150, 50, 14},
    {AfxControlClass::Button, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 250, 176, 50, 14},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_VISIBLE | WS_TABSTOP, 0, 304, 176, 50, 14},
};

// A single template under IDD_CONTROLS, whose controls are the item table above.
const AFX_DLGTEMPLATE kControlsTemplate[] = {
    {IDD_CONTROLS, "Steuerelemente", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 0, 361, 197, 8, 0, FALSE,
     "MS Shell Dlg", kControlsItems, std::size(kControlsItems)},
};
} // namespace

void RegisterControlsTemplate()
{
    AfxRegisterDialogTemplates(kControlsTemplate, std::size(kControlsTemplate));
}

// Routes the list click, date change, link click and Start click from their control ids to the
// recorders below, along with mouse moves, colour requests and destruction.
BEGIN_MESSAGE_MAP(CControlsDlg, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CControlsDlg::OnListClick)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PICKER, &CControlsDlg::OnDateChange)
    ON_STN_CLICKED(IDC_LINK, &CControlsDlg::OnLinkClicked)
    ON_BN_CLICKED(IDC_START, &CControlsDlg::OnStart)
    ON_WM_MOUSEMOVE()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CControlsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_PICKER, m_picker);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    // The date members are exchanged only when a test sets m_bExchangeDates, so other runs leave
    // them untouched.
    if (m_bExchangeDates) {
        DDX_DateTimeCtrl(pDX, IDC_PICKER, m_timePicked);
        DDX_MonthCalCtrl(pDX, IDC_CALENDAR, m_dtCalendar);
    }
}

BOOL CControlsDlg::OnInitDialog()
{
    // The brushes are made before the base OnInitDialog, so they exist for any colour request
    // raised while the controls are set up.
    CreateBrushes();
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "Produkt", LVCFMT_CENTER, 150);
    m_list.InsertColumn(1, "Preis", LVCFMT_CENTER, 80);
    m_progress.SetRange(0, 100);
    return TRUE;
}

void CControlsDlg::CreateBrushes()
{
    m_brDialog.CreateSolidBrush(m_crDialog);
    m_brEdit.CreateSolidBrush(m_crEdit);
}

void CControlsDlg::DeleteBrushes()
{
    m_brDialog.DeleteObject();
    m_brEdit.DeleteObject();
}

void CControlsDlg::OnDestroy()
{
    // Releases the brushes made in OnInitDialog while the window is destroyed.
    DeleteBrushes();
    CDialog::OnDestroy();
}

void CControlsDlg::OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pClick = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // Records the clicked item and what is selected at that moment; GetNextItem gives -1 when
    // nothing is selected.
    m_clicks.push_back({pClick->iItem, m_list.GetNextItem(-1, LVNI_SELECTED)});
    *pResult = 0;
}

void CControlsDlg::OnDateChange(NMHDR* pNMHDR, LRESULT* pResult)
{
    m_dateChanges.push_back(reinterpret_cast<NMDATETIMECHANGE*>(pNMHDR)->st);
    *pResult = 0;
}

void CControlsDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    m_mouseMoves.push_back(point);
    CDialog::OnMouseMove(nFlags, point);
}

BOOL CControlsDlg::PreTranslateMessage(MSG* pMsg)
{
    // Records the target of every mouse move before dispatch, including moves sent to a child
    // control, which the dialog's OnMouseMove never sees.
    if (pMsg->message == WM_MOUSEMOVE)
        m_moveTargets.push_back(pMsg->hwnd);
    return CDialog::PreTranslateMessage(pMsg);
}

// A handler that fails half-way, as one does when its data file is missing.
void CControlsDlg::OnStart()
{
    // The count shows how far the handler got: 1 after the throw, 2 when it runs through.
    ++m_nStartSteps;
    if (m_bFailOnStart)
        AfxThrowFileException(CFileException::fileNotFound, 2, "C:\\Daten\\Fehlt.dat");
    ++m_nStartSteps;
}

HBRUSH CControlsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base answer is kept for the kinds of control not handled below.
    HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Each request is logged as MAKELONG(id, kind). For example, IDC_FIELD (1112, 0x458) asking as
    // CTLCOLOR_EDIT (1) gives 0x00010458.
    m_colorAsks.push_back(MAKELONG(pWnd->GetDlgCtrlID(), nCtlColor));
    pDC->SetTextColor(m_crText);
    switch (nCtlColor) {
    case CTLCOLOR_STATIC:
        pDC->SetBkColor(m_crStaticTextBk);
        pDC->SetBkMode(m_nStaticBkMode);
        // Statics get the dialog brush, with their own text background colour and mode set on the
        // DC.
        return (HBRUSH)m_brDialog.GetSafeHandle();
    case CTLCOLOR_DLG:
    case CTLCOLOR_BTN:
        pDC->SetBkColor(m_crDialog);
        return (HBRUSH)m_brDialog.GetSafeHandle();
    case CTLCOLOR_EDIT:
        pDC->SetBkColor(m_crEdit);
        return (HBRUSH)m_brEdit.GetSafeHandle();
    default:
        return hbr;
    }
}

BOOL CControlsDlg::WasAsked(int nID, UINT nCtlColor) const
{
    // Packs the id and kind the same way OnCtlColor logged them, cast to DWORD to match the
    // vector's element type.
    return std::find(m_colorAsks.begin(), m_colorAsks.end(), DWORD(MAKELONG(nID, nCtlColor))) != m_colorAsks.end();
}

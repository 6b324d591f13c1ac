// A template-driven dialog with list view, calendar, date picker, progress bar, up-down control,
// statics and colour handlers, recording what reaches it, for the control tests.
#pragma once

#include "platform/afx.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

enum {
    IDD_CONTROLS = 9200,
    IDC_LIST = 1101,         // report view, single selection, client edge
    IDC_CALENDAR = 1102,     // week numbers, no today circle, no trailing days
    IDC_PICKER = 1103,       // short date
    IDC_PROGRESS = 1104,
    IDC_SPIN = 1105,
    IDC_WRAP = 1106,         // multi-line, word-wrapping, no auto-scroll
    IDC_PLAIN = 1107,        // read-only single-line edit
    IDC_LABEL = 1108,        // plain static text
    IDC_LINK = 1109,         // SS_NOTIFY static text
    IDC_GROUP = 1110,
    IDC_OPTION = 1111,       // check box
    IDC_FIELD = 1112,        // single-line edit
    IDC_START = 1113,
};

class CControlsDlg : public CDialog {
public:
    CControlsDlg() : CDialog(IDD_CONTROLS) {}

    CListCtrl m_list;
    CDateTimeCtrl m_picker;
    CProgressCtrl m_progress;
    CTime m_timePicked;
    COleDateTime m_dtCalendar;
    BOOL m_bExchangeDates = FALSE;

    struct Click {
        int nItem;
        int nSelectedThen;
    };
    std::vector<Click> m_clicks;
    std::vector<SYSTEMTIME> m_dateChanges;
    std::vector<UINT> m_linkClicks;
    std::vector<CPoint> m_mouseMoves;
    std::vector<HWND> m_moveTargets;     // pMsg->hwnd of the mouse moves PreTranslateMessage saw
    BOOL m_bFailOnStart = FALSE;
    int m_nStartSteps = 0;
    // Colours the handler answers with, and what it was asked: MAKELONG(id, kind).
    COLORREF m_crDialog = RGB(0, 180, 255);
    COLORREF m_crEdit = RGB(255, 255, 208);
    COLORREF m_crText = RGB(0, 0, 197);
    COLORREF m_crStaticTextBk = RGB(0, 180, 255);   // behind the letters of statics and check boxes
    int m_nStaticBkMode = OPAQUE;
    std::vector<DWORD> m_colorAsks;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL WasAsked(int nID, UINT nCtlColor) const;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void CreateBrushes();
    void DeleteBrushes();

protected:
    afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLinkClicked() { m_linkClicks.push_back(IDC_LINK); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnStart();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CBrush m_brDialog;
    CBrush m_brEdit;
};

void RegisterControlsTemplate();

// A test on the controls dialog: act works on it while it is open; then it is ended with nEnd
// (IDOK through its button, so the data exchange runs) unless act ended it.
class ControlsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterControlsTemplate(); }
    void Run(const std::function<void(CControlsDlg&)>& act, int nEnd = IDCANCEL);

    CTestScript script;
    CControlsDlg dlg;
};

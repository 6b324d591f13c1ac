// A small template-driven dialog that records what reaches it, for the dialog tests.
#pragma once

#include "platform/afx.h"

#include <vector>

enum {
    IDD_PROBE = 9100,
    IDC_NAME = 1001,      // single-line edit, no ES_AUTOHSCROLL
    IDC_NOTE = 1002,      // multi-line, wants return, two lines
    IDC_UNIT = 1003,      // drop-down, sorted
    IDC_CHECK = 1004,
    IDC_RADIO1 = 1005,
    IDC_RADIO2 = 1006,
    IDC_COUNT = 1007,     // a number
    IDC_APPLY = 1008,
};

class CProbeDlg : public CDialog {
public:
    CProbeDlg() : CDialog(IDD_PROBE) {}

    CString m_strName;
    CString m_strNote;
    CString m_strUnit;
    int m_nCheck = 0;
    int m_nRadio = 0;
    int m_nCount = 0;

    int m_nInitCalls = 0;
    std::vector<UINT> m_notifications;   // MAKELONG(id, code) in arrival order
    CString m_strUnitTextAtSelChange;
    BOOL m_bEndInInit = FALSE;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    int CountOf(int nID, UINT nCode) const;

protected:
    void Record(int nID, UINT nCode) { m_notifications.push_back(UINT(MAKELONG(nID, nCode))); }
    afx_msg void OnNameChange() { Record(IDC_NAME, EN_CHANGE); }
    afx_msg void OnNoteChange() { Record(IDC_NOTE, EN_CHANGE); }
    afx_msg void OnCountChange() { Record(IDC_COUNT, EN_CHANGE); }
    afx_msg void OnUnitEditChange() { Record(IDC_UNIT, CBN_EDITCHANGE); }
    afx_msg void OnUnitSelChange();
    afx_msg void OnCheckClicked() { Record(IDC_CHECK, BN_CLICKED); }
    afx_msg void OnApply() { Record(IDC_APPLY, BN_CLICKED); }
    DECLARE_MESSAGE_MAP()
};

// Registers the template once.
void RegisterProbeTemplate();

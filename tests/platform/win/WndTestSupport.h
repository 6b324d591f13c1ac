// A window that records the messages it handles, for the window layer's tests.
#pragma once

#include "platform/afx.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wndqueue_p.h"

#include <string>

class CLogWnd : public CWnd {
public:
    std::string m_strLog;
    std::string* m_pSharedLog = nullptr;   // where destruction of children is seen in order
    CString m_strName;

    // Appends to the window's own log and, when a shared log is set, to that one with the window's
    // name as prefix. Several windows' events then land in one ordered string.
    void Log(const std::string& s)
    {
        m_strLog += s + ";";
        if (m_pSharedLog)
            *m_pSharedLog += std::string(m_strName.GetString()) + ":" + s + ";";
    }

    // A top-level window at (10,20), 300 by 200, hidden unless dwStyle includes WS_VISIBLE.
    BOOL CreateTop(LPCTSTR lpszTitle, DWORD dwStyle = WS_OVERLAPPEDWINDOW)
    {
        return CreateEx(0, NULL, lpszTitle, dwStyle, 10, 20, 300, 200, NULL, NULL);
    }
    BOOL CreateChild(CWnd* pParent, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE)
    {
        // The rectangle is fixed, so tests can check geometry against (5,6)-(105,56).
        return Create(NULL, "", dwStyle, CRect(5, 6, 105, 56), pParent, nID);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) { Log("create"); return CWnd::OnCreate(lpcs); }
    afx_msg void OnDestroy() { Log("destroy"); CWnd::OnDestroy(); }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { Log("timer " + std::to_string(nIDEvent)); }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        Log("size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    DECLARE_MESSAGE_MAP()
};

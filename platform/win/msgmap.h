// Message maps: tables of handlers per class, chained to the base class's table.
#pragma once

#include "platform/core/afxtypes.h"
#include "platform/win/wndconst.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CScrollBar;
class CMenu;
struct tagCREATESTRUCT;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
typedef MSG* LPMSG;

struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
typedef NMHDR* LPNMHDR;

// What WM_NOTIFY carries through command routing.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// WM_CTLCOLOR as the window layer sends it: lParam points to this.
struct AFX_CTLCOLOR {
    CWnd* pWnd;     // the control (or the dialog itself for CTLCOLOR_DLG)
    CDC* pDC;       // the control's drawing state: colours, background mode
    UINT nCtlType;  // CTLCOLOR_*
};

// One call of a handler: the message's parameters and room for its result.
struct AFX_MSG_CALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    void* pExtra;       // CCmdUI* for update handlers, AFX_NOTIFY* for notifications
    LRESULT lResult;    // commands: starts TRUE, an ON_COMMAND_EX handler may say FALSE
};

typedef void (*AFX_PMSG)(CCmdTarget* pTarget, AFX_MSG_CALL& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // WM_COMMAND, WM_NOTIFY or the window message
    UINT nCode;      // command or notification code
    UINT nID;        // control or command id (0 for window messages)
    UINT nLastID;
    AFX_PMSG pfn;    // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Signed coordinates packed into an LPARAM, as Win32 packs them.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() \
    { \
        using ThisClass [[maybe_unused]] = theClass; \
        using TheBaseClass = baseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, nullptr} \
        }; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }

// A handler call: the entry's lambda sees the class's protected members through ThisClass.
#define AFX_MSG_THUNK(body) \
    [](CCmdTarget* pTarget, [[maybe_unused]] AFX_MSG_CALL& call) { \
        [[maybe_unused]] ThisClass* pThis = static_cast<ThisClass*>(pTarget); \
        body; \
    }

// Commands and update handlers (member-function pointers, &CMyClass::OnSomething).
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AFX_MSG_THUNK((pThis->*(memberFxn))())},
// BOOL OnSomething(UINT nID): FALSE lets the command go on to the next target.
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), \
     AFX_MSG_THUNK(call.lResult = (pThis->*(memberFxn))((UINT)call.wParam))},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), \
     AFX_MSG_THUNK((pThis->*(memberFxn))(static_cast<CCmdUI*>(call.pExtra)))},

// Control notifications through WM_COMMAND.
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    {WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AFX_MSG_THUNK((pThis->*(memberFxn))())},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// Notifications through WM_NOTIFY: void OnSomething(NMHDR* pNMHDR, LRESULT* pResult).
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), \
     AFX_MSG_THUNK(AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(call.pExtra); \
                   (pThis->*(memberFxn))(pNotify->pNMHDR, pNotify->pResult))},

// Window messages, decoded as the framework decodes them.
#define AFX_ON_WM(message, body) {(UINT)(message), 0, 0, 0, AFX_MSG_THUNK(body)},
#define ON_WM_CREATE() \
    AFX_ON_WM(WM_CREATE, call.lResult = pThis->OnCreate(reinterpret_cast<tagCREATESTRUCT*>(call.lParam)))
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, pThis->OnDestroy())
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, pThis->OnNcDestroy())
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, pThis->OnClose())
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, pThis->OnPaint())
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, pThis->OnTimer((UINT_PTR)call.wParam))
#define ON_WM_SIZE() \
    AFX_ON_WM(WM_SIZE, pThis->OnSize((UINT)call.wParam, (int)LOWORD(call.lParam), (int)HIWORD(call.lParam)))
#define AFX_ON_WM_MOUSE(message, memberFxn) \
    AFX_ON_WM(message, pThis->memberFxn((UINT)call.wParam, CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam))))
#define ON_WM_MOUSEMOVE() AFX_ON_WM_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_ON_WM_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_KEYDOWN() \
    AFX_ON_WM(WM_KEYDOWN, pThis->OnKeyDown((UINT)call.wParam, (UINT)LOWORD(call.lParam), (UINT)HIWORD(call.lParam)))
#define ON_WM_CONTEXTMENU() \
    AFX_ON_WM(WM_CONTEXTMENU, pThis->OnContextMenu(CWnd::FromHandle((HWND)call.wParam), \
                                                   CPoint(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam))))
#define ON_WM_SYSCOMMAND() AFX_ON_WM(WM_SYSCOMMAND, pThis->OnSysCommand((UINT)call.wParam, call.lParam))
#define ON_WM_QUERYDRAGICON() AFX_ON_WM(WM_QUERYDRAGICON, call.lResult = (LRESULT)pThis->OnQueryDragIcon())
#define AFX_ON_WM_SCROLL(message, memberFxn) \
    AFX_ON_WM(message, pThis->memberFxn((UINT)LOWORD(call.wParam), (UINT)(short)HIWORD(call.wParam), \
                                        reinterpret_cast<CScrollBar*>(CWnd::FromHandle((HWND)call.lParam))))
#define ON_WM_VSCROLL() AFX_ON_WM_SCROLL(WM_VSCROLL, OnVScroll)
#define ON_WM_HSCROLL() AFX_ON_WM_SCROLL(WM_HSCROLL, OnHScroll)
#define ON_WM_INITMENUPOPUP() \
    AFX_ON_WM(WM_INITMENUPOPUP, pThis->OnInitMenuPopup(CMenu::FromHandle((HMENU)call.wParam), \
                                                       (UINT)LOWORD(call.lParam), (BOOL)HIWORD(call.lParam)))
#define ON_WM_CTLCOLOR() \
    AFX_ON_WM(WM_CTLCOLOR, AFX_CTLCOLOR* pCtl = reinterpret_cast<AFX_CTLCOLOR*>(call.lParam); \
              call.lResult = (LRESULT)pThis->OnCtlColor(pCtl->pDC, pCtl->pWnd, pCtl->nCtlType))

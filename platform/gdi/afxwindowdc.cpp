// The DCs of a window: its paint and, outside the paint, its client area.
#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxsurfaces_p.h"
#include "platform/win/afxwin.h"
#include "platform/win/afxwinbridge_p.h"

#include <QWidget>

CPaintDC::CPaintDC(CWnd* pWnd)
{
    QWidget* widget = AfxWidgetOf(pWnd);
    // A paint DC draws on the window's widget through a widget surface, measured as the screen
    // device.
    AttachOwned(AfxCreateDC(AfxScreenDevice(), AfxWidgetSurface(widget)));
    m_hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    m_ps.hdc = m_hDC;
    m_ps.fErase = TRUE;
    // When no paint rectangle is known, the whole widget is used. If there is no widget either,
    // rcPaint keeps its initial value.
    if (!AfxGetPaintRect(pWnd, &m_ps.rcPaint) && widget)
        m_ps.rcPaint = CRect(0, 0, widget->width(), widget->height());
}

CPaintDC::~CPaintDC()
{
    DeleteDC();
}

CClientDC::CClientDC(CWnd* pWnd)
{
    m_hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    // The client DC has a null surface, so what it draws reaches nothing on screen.
    AttachOwned(AfxCreateDC(AfxScreenDevice(), AfxNullSurface()));
}

CClientDC::~CClientDC()
{
    DeleteDC();
}

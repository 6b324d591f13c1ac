// Control bars and the tool bar: a strip of buttons from a tool-bar resource and its bitmap.
#include "platform/win/frame.h"
#include "platform/win/wndimpl_p.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxresdata.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

// Both classes record their base for IsKindOf but have no create function, so
// CRuntimeClass::CreateObject gives null for them.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    {WM_IDLEUPDATECMDUI, 0, 0, 0,
     AFX_MSG_THUNK(call.lResult = pThis->OnIdleUpdateCmdUI(call.wParam, call.lParam))},
END_MESSAGE_MAP()

namespace {

// The framework's button is the image plus 7 by 7 pixels; the bar adds a border above and below.
const int kButtonMarginX = 7;
// With a 16 by 15 image a button is 23 by 22, the size Impl starts with, and the bar is 22 + 2 * 2
// = 26 pixels high.
const int kButtonMarginY = 7;
const int kBarBorder = 2;
const int kSeparatorWidth = 8;

// The part of a command string "prompt\ntip" that a tool tip shows.
CString ToolTipOf(UINT nID)
{
    // Index 1 is the part after the first newline; strTip stays empty when the id has no string,
    // so such a button gets no tool tip.
    CString strFull, strTip;
    if (AfxLoadStringText(nID, strFull))
        AfxExtractSubString(strTip, strFull, 1);
    return strTip;
}

// The gap between groups of buttons; a flat bar draws an etched line in its middle.
class ToolBarSeparator : public QWidget {
public:
    ToolBarSeparator(QWidget* pParent, bool bEtched) : QWidget(pParent), m_bEtched(bEtched)
    {
        setFixedWidth(kSeparatorWidth);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_bEtched)
            return;
        QPainter painter(this);
        // With the fixed width of 8, the dark line falls at x = 3 and the white one at x = 4,
        // which together draw an etched groove.
        const int x = width() / 2 - 1;
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(x, 0, x, height() - 1);
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(x + 1, 0, x + 1, height() - 1);
    }

private:
    bool m_bEtched;
};

class CToolCmdUI : public CCmdUI {
public:
    QToolButton* m_pButton = nullptr;
    // Besides changing the button, this records that an update handler set the enabled state.
    void Enable(BOOL bOn) override
    {
        m_pButton->setEnabled(bOn != FALSE);
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override
    {
        // Qt ignores setChecked on a button that is not checkable, so the first SetCheck makes it
        // checkable; from then on GetButtonStyle reports it as TBBS_CHECKBOX.
        m_pButton->setCheckable(true);
        m_pButton->setChecked(nCheck != 0);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR) override {}   // tool-bar buttons show no text
};

} // namespace

// buttons holds one entry per command in the tool-bar resource, separators included and in layout
// order, so an index here is a position in the resource's command list.
struct CToolBar::Impl {
    struct Button {
        UINT nID;
        QToolButton* pButton;   // null for a separator
    };
    std::vector<Button> buttons;
    // This is the size until LoadToolBar derives one from the resource's image size.
    CSize sizeButton{23, 22};
    bool bFlat = false;
};

CControlBar::~CControlBar() = default;

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Hidden bars are skipped, and the idle message's wParam is passed on as OnUpdateCmdUI's
    // bDisableIfNoHndler.
    if (GetStyle() & WS_VISIBLE)
        if (CFrameWnd* pTarget = GetDockingFrame())
            OnUpdateCmdUI(pTarget, BOOL(wParam));
    return 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    // This is null when the parent is not a frame window; then no update runs and button clicks
    // are sent nowhere.
    return dynamic_cast<CFrameWnd*>(GetParent());
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL)
{
    // The base bar asks for its current client size.
    CRect rc;
    GetClientRect(&rc);
    return rc.Size();
}

CToolBar::CToolBar() : m_pImpl(new Impl) {}

CToolBar::~CToolBar()
{
    DestroyWindow();
    delete m_pImpl;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    // TBSTYLE_FLAT only decides whether separators draw their etched line.
    m_pImpl->bFlat = (dwCtrlStyle & TBSTYLE_FLAT) != 0;
    // The window keeps the window styles; the bar styles (and the gripper) change nothing here.
    DWORD dwWindowStyle = (dwStyle & 0xFFFF0000) & ~DWORD(CBRS_GRIPPER);
    // WS_CHILD is forced and the rectangle starts empty, because the bar's size comes from its
    // layout.
    if (!CWnd::Create(NULL, NULL, dwWindowStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    auto* pLayout = new QHBoxLayout(AfxWidgetOf(this));
    pLayout->setContentsMargins(kBarBorder, kBarBorder, kBarBorder, kBarBorder);
    pLayout->setSpacing(0);
    // The trailing stretch keeps the items packed to the left, and LoadToolBar inserts each item
    // just before it, at count() - 1.
    pLayout->addStretch(1);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const AFX_TOOLBAR_RESOURCE* pResource = AfxFindToolBarResource(nIDResource);
    QWidget* pWidget = AfxWidgetOf(this);
    // Fails before the bar is created, for an unregistered id, and when the bitmap of the same id
    // is missing or cannot be decoded.
    if (!pResource || !pWidget)
        return FALSE;
    QImage strip;
    if (const AFX_RESOURCE_DATA* pData = AfxFindResourceData(AfxResourceType::Bitmap, nIDResource))
        strip = AfxImageOfResource(pData->pData, pData->nSize);
    if (strip.isNull())
        return FALSE;
    // The strip is drawn on grey 192, which the bar shows in the button face colour, as Windows does.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // Only the colour bits are compared, so a grey 192 pixel with any alpha becomes the opaque
    // face colour.
    const QRgb face = pWidget->palette().color(QPalette::Button).rgb();
    for (int y = 0; y < strip.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((pLine[x] & 0xFFFFFF) == 0xC0C0C0)
                pLine[x] = face;
    }
    m_pImpl->sizeButton = CSize(pResource->cxImage + kButtonMarginX, pResource->cyImage + kButtonMarginY);
    auto* pLayout = static_cast<QHBoxLayout*>(pWidget->layout());
    int nImage = 0;
    // Separators take no image. For commands A, separator, B, A shows image 0 and B shows the
    // image at x = cxImage.
    for (size_t i = 0; i < pResource->nCount; ++i) {
        UINT nID = pResource->pCommands[i];
        if (nID == ID_SEPARATOR) {
            pLayout->insertWidget(pLayout->count() - 1, new ToolBarSeparator(pWidget, m_pImpl->bFlat));
            m_pImpl->buttons.push_back({nID, nullptr});
            continue;
        }
        auto* pButton = new QToolButton(pWidget);
        pButton->setAutoRaise(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setFixedSize(m_pImpl->sizeButton.cx, m_pImpl->sizeButton.cy);
        pButton->setIconSize(QSize(pResource->cxImage, pResource->cyImage));
        pButton->setIcon(QPixmap::fromImage(strip.copy(nImage * pResource->cxImage, 0, pResource->cxImage, pResource->cyImage)));
        pButton->setToolTip(AfxToQString(ToolTipOf(nID)));
        // The handle is copied for the message's lParam, and the connection belongs to the button,
        // so it ends when the button is deleted.
        HWND hBar = m_hWnd;
        // The nonzero lParam makes CWnd::OnCommand treat the click as a control notification
        // rather than a menu command, so the notify lockout applies and no update check runs.
        QObject::connect(pButton, &QToolButton::clicked, pButton, [this, hBar, nID] {
            // The bar tells its frame, as a tool-bar control tells its owner.
            if (CFrameWnd* pFrame = GetDockingFrame())
                pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hBar));
        });
        pLayout->insertWidget(pLayout->count() - 1, pButton);
        m_pImpl->buttons.push_back({nID, pButton});
        ++nImage;
    }
    // The fixed height matches CalcFixedLayout, and RecalcLayout lets the frame make room for the
    // bar now that it has its size.
    pWidget->setFixedHeight(m_pImpl->sizeButton.cy + 2 * kBarBorder);
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->RecalcLayout();
    return TRUE;
}

int CToolBar::GetCount() const
{
    return int(m_pImpl->buttons.size());
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // Separators never match, even when ID_SEPARATOR is asked for. The first button with the id
    // wins, and -1 means none.
    for (int i = 0; i < GetCount(); ++i)
        if (m_pImpl->buttons[size_t(i)].nID == nIDFind && m_pImpl->buttons[size_t(i)].pButton)
            return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    // An index out of range gives 0, and a separator gives TBBS_SEPARATOR.
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    QToolButton* pButton = m_pImpl->buttons[size_t(nIndex)].pButton;
    if (!pButton)
        return TBBS_SEPARATOR;
    UINT nStyle = pButton->isCheckable() ? TBBS_CHECKBOX : TBBS_BUTTON;
    if (pButton->isChecked())
        nStyle |= TBBS_CHECKED;
    if (!pButton->isEnabled())
        nStyle |= TBBS_DISABLED;
    return nStyle;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(GetCount());
    // m_nIndex runs over every entry, separators included, so it stays equal to the position in
    // the command list.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const Impl::Button& button = m_pImpl->buttons[state.m_nIndex];
        if (!button.pButton)
            continue;
        state.m_nID = button.nID;
        state.m_pButton = button.pButton;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL)
{
    // Only the height is given: the button height plus a border above and below, which is 26 for
    // 22-pixel buttons.
    return CSize(0, m_pImpl->sizeButton.cy + 2 * kBarBorder);
}

/*
 * Qt widgets that stand in for the Win32 progress bar and up-down control, each answering its
 * control messages in OnControlMessage from its own range and position fields. The progress widget
 * clamps every new position into its range and copies range and position into the QProgressBar
 * through Show after each change. The up-down widget moves its position with two auto-repeating
 * arrow buttons. The two factory functions at the end create them for a dialog item.
 */
#include "platform/win/controls/progress.h"
#include "platform/win/controls/spinbutton.h"

#include "platform/win/afxctlbridge_p.h"
#include "platform/win/controls/ctlfactory_p.h"

#include <QBoxLayout>
#include <QProgressBar>
#include <QToolButton>

#include <algorithm>

namespace {
class AfxProgressWidget : public QProgressBar, public AfxControlProc {
public:
    AfxProgressWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent) : QProgressBar(pParent)
    {
        setTextVisible(false);
        // The system's green bar.
        QPalette bar = palette();
        bar.setColor(QPalette::Highlight, QColor(6, 176, 37));
        setPalette(bar);
        setOrientation((item.dwStyle & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
        // Paints the default range, 0 to 100, with the position at 0.
        Show();
    }

    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        switch (message) {
        // Answers the old range packed with the lower end in the low word and the upper end in the
        // high word, then takes the new ends from lParam's words.
        case PBM_SETRANGE:
            *pResult = MAKELONG(m_nLower, m_nUpper);
            SetRange(int(LOWORD(lParam)), int(HIWORD(lParam)));
            return TRUE;
        case PBM_SETRANGE32:
            *pResult = MAKELONG(m_nLower, m_nUpper);
            SetRange(int(wParam), int(lParam));
            return TRUE;
        // Fills a given PBRANGE and answers the lower end for a nonzero wParam, the upper end
        // otherwise.
        case PBM_GETRANGE:
            if (auto* pRange = reinterpret_cast<PBRANGE*>(lParam))
                *pRange = PBRANGE{m_nLower, m_nUpper};
            *pResult = wParam ? m_nLower : m_nUpper;
            return TRUE;
        case PBM_SETPOS:
            *pResult = Move(int(wParam));
            return TRUE;
        case PBM_DELTAPOS:
            *pResult = Move(m_nPos + int(wParam));
            return TRUE;
        case PBM_GETPOS:
            *pResult = m_nPos;
            return TRUE;
        case PBM_SETSTEP:
            *pResult = m_nStep;
            m_nStep = int(wParam);
            return TRUE;
        // Wraps past the upper end: with 0 to 100, step 30 and position 90, next is 120 and
        // becomes 0 + 120 % 100 = 20. An empty or reversed range skips the wrap, and Move clamps
        // instead.
        case PBM_STEPIT: {
            int next = m_nPos + m_nStep;
            const int span = m_nUpper - m_nLower;
            if (span > 0 && next > m_nUpper)
                next = m_nLower + (next - m_nLower) % span;
            *pResult = Move(next);
            return TRUE;
        }
        default:
            return FALSE;
        }
    }

private:
    void SetRange(int nLower, int nUpper)
    {
        m_nLower = nLower;
        m_nUpper = nUpper;
        // A reversed range pins the position at the lower end, because max(lower, upper) is then
        // the lower end.
        m_nPos = std::clamp(m_nPos, m_nLower, std::max(m_nLower, m_nUpper));
        Show();
    }

    int Move(int nPos)
    {
        const int previous = m_nPos;
        m_nPos = std::clamp(nPos, m_nLower, std::max(m_nLower, m_nUpper));
        Show();
        return previous;
    }

    // QProgressBar::setValue paints at once when the bar changes, so a bar moved inside a
    // blocking loop shows every step.
    void Show()
    {
        // An empty range shows an empty bar, not Qt's busy indicator.
        if (m_nUpper > m_nLower) {
            setRange(m_nLower, m_nUpper);
            setValue(m_nPos);
        } else {
            setRange(0, 1);
            setValue(0);
        }
    }

    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    int m_nStep = 10;
};

class AfxUpDownWidget : public QWidget, public AfxControlProc {
public:
    AfxUpDownWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent) : QWidget(pParent), m_dwStyle(item.dwStyle)
    {
        const bool bHorz = m_dwStyle & UDS_HORZ;
        QBoxLayout* pLayout = new QBoxLayout(bHorz ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        // The first arrow (up, or left when horizontal) moves towards the lower end when the range runs backwards.
        AddArrow(pLayout, bHorz ? Qt::LeftArrow : Qt::UpArrow, bHorz ? -1 : 1);
        AddArrow(pLayout, bHorz ? Qt::RightArrow : Qt::DownArrow, bHorz ? 1 : -1);
    }

    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        switch (message) {
        case UDM_SETRANGE:
            // lParam's high word holds the lower end and its low word the upper end, each
            // sign-extended through short.
            SetRange(short(HIWORD(lParam)), short(LOWORD(lParam)));
            *pResult = 0;
            return TRUE;
        case UDM_SETRANGE32:
            SetRange(int(wParam), int(lParam));
            *pResult = 0;
            return TRUE;
        case UDM_GETRANGE:
            *pResult = MAKELONG(m_nUpper, m_nLower);
            return TRUE;
        case UDM_GETRANGE32:
            if (auto* pLower = reinterpret_cast<int*>(wParam))
                *pLower = m_nLower;
            if (auto* pUpper = reinterpret_cast<int*>(lParam))
                *pUpper = m_nUpper;
            return TRUE;
        case UDM_SETPOS:
            *pResult = SetPos(short(LOWORD(lParam)));
            return TRUE;
        case UDM_SETPOS32:
            *pResult = SetPos(int(lParam));
            return TRUE;
        case UDM_GETPOS:
            *pResult = MAKELONG(m_nPos, 0);
            return TRUE;
        case UDM_GETPOS32:
            if (auto* pError = reinterpret_cast<BOOL*>(lParam))
                *pError = FALSE;
            *pResult = m_nPos;
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    // Auto-repeat fires clicked again while the button is held, and NoFocus keeps a click from
    // taking the focus.
    void AddArrow(QBoxLayout* pLayout, Qt::ArrowType arrow, int nDirection)
    {
        auto* pButton = new QToolButton(this);
        pButton->setArrowType(arrow);
        pButton->setAutoRepeat(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pLayout->addWidget(pButton);
        connect(pButton, &QToolButton::clicked, this, [this, nDirection] { Step(nDirection); });
    }

    // Low and High put the ends in order, so clamping works whichever way the range runs.
    int Low() const { return std::min(m_nLower, m_nUpper); }
    int High() const { return std::max(m_nLower, m_nUpper); }

    void SetRange(int nLower, int nUpper)
    {
        m_nLower = nLower;
        m_nUpper = nUpper;
        m_nPos = std::clamp(m_nPos, Low(), High());
    }

    LRESULT SetPos(int nPos)
    {
        const int previous = m_nPos;
        m_nPos = std::clamp(nPos, Low(), High());
        return previous;
    }

    // nDirection 1 moves towards the upper end of the range, -1 towards the lower end.
    void Step(int nDirection)
    {
        // The sign flips when the range runs backwards. With the default 100 to 0 and position 0,
        // the up arrow gives delta -1 and next -1, which is below Low(): without UDS_WRAP the
        // position stays 0, and with it the position jumps to High(), which is 100.
        const int delta = (m_nUpper >= m_nLower ? 1 : -1) * nDirection;
        int next = m_nPos + delta;
        if (next < Low() || next > High())
            next = (m_dwStyle & UDS_WRAP) ? (next < Low() ? High() : Low()) : m_nPos;
        m_nPos = next;
    }

    DWORD m_dwStyle;
    // 100 down to 0, Win32's default range.
    int m_nLower = 100;
    int m_nUpper = 0;
    int m_nPos = 0;
};
} // namespace

// The returned widget is owned by pParent through Qt's parent-child ownership.
QWidget* AfxCreateProgressWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    return new AfxProgressWidget(item, pParent);
}

QWidget* AfxCreateUpDownWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    return new AfxUpDownWidget(item, pParent);
}

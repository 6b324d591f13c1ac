/*
 * Builds the Qt widget for a Win32 button item from its dialog template and answers the button
 * messages sent to it. AfxCreateButtonWidget picks a check box, radio button, group box or push
 * button by the style's BS_TYPEMASK bits. The button template keeps the Win32 caption in m_strText
 * and shows a laid-out copy through ShowCaption, which reruns on resize, font or style change and
 * a new image. User clicks reach the parent as BN_CLICKED, and the Win32 style, not Qt, decides
 * what a click does to the check state.
 */
#include "platform/win/controls/button.h"

#include "platform/gdi/afxgdibridge_p.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxiconbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/captionlayout_p.h"
#include "platform/win/controls/ctlfactory_p.h"
#include "platform/win/icon.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {
// Where a group box's caption begins, from its left edge.
const int kCaptionIndent = 8;

// Win32 breaks a caption at CR, LF and CR LF alike.
QString CaptionOf(const CString& text)
{
    QString caption = AfxToQString(text);
    // CR LF is replaced before lone CR, so "a\r\nb" gives one break, "a\nb", not two.
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    caption.replace(u'\r', u'\n');
    return caption;
}

DWORD StyleOfWidget(const QWidget* pWidget)
{
    // A widget without a window or before its handle exists counts as having no style, so it never
    // starts a group.
    CWnd* pWnd = AfxWndOfWidget(pWidget);
    return pWnd && pWnd->m_hWnd ? pWnd->GetStyle() : 0;
}

// Clicking an auto radio button checks it and clears the others of its group: the radio
// buttons from the last WS_GROUP control before it up to the next WS_GROUP control.
void CheckInGroup(QAbstractButton* pButton)
{
    QWidget* pParent = pButton->parentWidget();
    if (!pParent)
        return;
    // Walks back from the button to the nearest sibling with WS_GROUP, or to the first child.
    QList<QWidget*> siblings = pParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const qsizetype self = siblings.indexOf(pButton);
    qsizetype first = self;
    while (first > 0 && !(StyleOfWidget(siblings[first]) & WS_GROUP))
        --first;
    // Siblings [R1 (WS_GROUP), R2, R3, B (WS_GROUP), R4]: clicking R3 gives first 0, stops at B,
    // checks R3, clears R1 and R2 and leaves R4 alone.
    for (qsizetype i = first; i < siblings.size(); ++i) {
        if (i > first && (StyleOfWidget(siblings[i]) & WS_GROUP))
            break;
        // Other controls inside the group are passed over without change.
        if (auto* pRadio = qobject_cast<QRadioButton*>(siblings[i]))
            pRadio->setChecked(pRadio == pButton);
    }
}

// A group box is a button in Win32 but only shows a frame with a caption; mouse moves go through it.
class AfxGroupBox : public QGroupBox, public AfxControlProc, public AfxCaptionedControl {
public:
    AfxGroupBox(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent) : QGroupBox(pParent), m_strText(item.pszText)
    {
        setTitle(CaptionOf(m_strText));
        // Mouse events go to whatever lies under the box, such as the controls inside its frame.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        BOOL bChanged;
        // When the shared text handler takes the message, the title is rebuilt only if it reports
        // a change.
        if (AfxTextMessage(m_strText, message, wParam, lParam, pResult, &bChanged)) {
            if (bChanged)
                setTitle(CaptionOf(m_strText));
            return TRUE;
        }
        // The box reports itself as static text.
        if (message == WM_GETDLGCODE) {
            *pResult = DLGC_STATIC;
            return TRUE;
        }
        return FALSE;
    }

    // One line between the frame's corners.
    AfxCaptionLayout CaptionLayout() const override
    {
        if (title().isEmpty())
            return {};
        // Indented 8 pixels on both sides and one font line high: width 200 gives x 8 and width
        // 184.
        return {{title()}, QRect(kCaptionIndent, 0, width() - 2 * kCaptionIndent, fontMetrics().height()), true};
    }

protected:
    // Drawn as Win32 draws it: an etched frame and the caption, nothing over what lies inside
    // (a style's group box lays a tint over the parent's colours).
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const int flags = int(Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic);
        // Measured with mnemonic handling, so an "&" takes no room and the next letter is
        // underlined.
        const QRect caption = title().isEmpty() ? QRect()
                                                : metrics.boundingRect(QRect(kCaptionIndent, 0, width(), height()), flags, title());
        // The frame's top runs through the middle of the caption's line; the 2-pixel inset leaves
        // room for the offset white copy.
        const int top = metrics.height() / 2;
        const QRect frame(0, top, width() - 2, height() - top - 2);
        // A white frame one pixel down and right, then a grey one over it, give the etched look;
        // the top line stops 2 pixels before and after the caption.
        for (const auto& [offset, color] : {std::pair{1, QColor(255, 255, 255)}, std::pair{0, QColor(160, 160, 160)}}) {
            painter.setPen(color);
            const QRect r = frame.translated(offset, offset);
            painter.drawLine(r.topLeft(), QPoint(caption.isNull() ? r.right() : caption.left() - 2, r.top()));
            if (!caption.isNull())
                painter.drawLine(QPoint(caption.right() + 2, r.top()), r.topRight());
            painter.drawLine(r.topRight(), r.bottomRight());
            painter.drawLine(r.bottomRight(), r.bottomLeft());
            painter.drawLine(r.bottomLeft(), r.topLeft());
        }
        if (caption.isNull())
            return;
        // The caption uses the palette's window-text colour, taken from the disabled group when
        // the box is disabled.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(caption, flags, title());
    }

private:
    CString m_strText;
};

// Where Qt's style draws a button's caption.
template <class Base>
constexpr QStyle::SubElement kCaptionElement = std::is_same_v<Base, QCheckBox>      ? QStyle::SE_CheckBoxContents
                                               : std::is_same_v<Base, QRadioButton> ? QStyle::SE_RadioButtonContents
                                                                                    : QStyle::SE_PushButtonContents;

// One template serves QCheckBox, QRadioButton and QPushButton; if constexpr picks the behaviour
// that differs by base.
template <class Base>
class AfxButtonWidget : public Base, public AfxControlProc, public AfxCaptionedControl {
public:
    AfxButtonWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent) : Base(pParent), m_dwStyle(item.dwStyle)
    {
        // A template item without text gets an empty caption.
        SetCaption(item.pszText ? item.pszText : "");
        // Qt emits clicked for user clicks and click(), not for setChecked, so BM_SETCHECK sends
        // no BN_CLICKED.
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { AfxNotifyParent(this, BN_CLICKED); });
        if constexpr (std::is_same_v<Base, QRadioButton>)
            this->setAutoExclusive(false);
        if constexpr (std::is_same_v<Base, QPushButton>) {
            // Without auto-default, only the BS_DEFPUSHBUTTON style makes a push button the
            // default one.
            this->setAutoDefault(false);
            this->setDefault((item.dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            // 32 by 32 until BM_SETIMAGE sets the size of its image.
            this->setIconSize(QSize(32, 32));
        }
    }

    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        BOOL bChanged;
        if (AfxTextMessage(m_strText, message, wParam, lParam, pResult, &bChanged)) {
            if (bChanged)
                SetCaption(m_strText);
            return TRUE;
        }
        switch (message) {
        case WM_GETDLGCODE:
            *pResult = DialogCode();
            return TRUE;
        case BM_GETCHECK:
            *pResult = CheckState();
            return TRUE;
        case BM_SETCHECK:
            SetCheckState(int(wParam));
            return TRUE;
        // The state answer carries only the check bits.
        case BM_GETSTATE:
            *pResult = CheckState();
            return TRUE;
        case BM_CLICK:
            this->click();
            return TRUE;
        case BM_SETSTYLE:
            // The high word of the style is kept and the low word replaced: 0x50010000 with wParam
            // 1 gives 0x50010001.
            m_dwStyle = (m_dwStyle & ~0xFFFFu) | DWORD(wParam & 0xFFFF);
            if constexpr (std::is_same_v<Base, QPushButton>)
                this->setDefault((m_dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            return TRUE;
        case BM_SETIMAGE:
            *pResult = SetImage(UINT(wParam), lParam);
            return TRUE;
        case BM_GETIMAGE:
            *pResult = UINT(wParam) == IMAGE_ICON ? (LRESULT)m_hIcon : (LRESULT)m_hBitmap;
            return TRUE;
        default:
            return FALSE;
        }
    }

    // BS_MULTILINE breaks the caption between words as well as at its line breaks.
    AfxCaptionLayout CaptionLayout() const override
    {
        if (m_strText.IsEmpty())
            return {};
        const QRect room = CaptionRoom();
        // Mnemonic "&" signs take no width in the breaking, and the room's width is the limit in
        // pixels.
        return {AfxBreakCaption(CaptionOf(m_strText), this->fontMetrics(), room.width(), (m_dwStyle & BS_MULTILINE) != 0, true),
                room, true};
    }

protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        Base::resizeEvent(pEvent);
        // The style's room for the caption follows the size, so the caption is broken again.
        ShowCaption();
    }

    void changeEvent(QEvent* pEvent) override
    {
        Base::changeEvent(pEvent);
        if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::StyleChange)
            ShowCaption();
    }

    // Qt calls this on a user click; BS_CHECKBOX, BS_3STATE, BS_RADIOBUTTON and push buttons keep
    // their state, so a click only notifies.
    void nextCheckState() override
    {
        const UINT type = m_dwStyle & BS_TYPEMASK;
        if (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE)
            Base::nextCheckState();
        else if (type == BS_AUTORADIOBUTTON)
            CheckInGroup(this);
    }

private:
    void SetCaption(const CString& text)
    {
        m_strText = text;
        ShowCaption();
    }

    void ShowCaption()
    {
        // setText runs only when the shown text differs from the current one.
        const QString shown = CaptionLayout().lines.join(u'\n');
        if (shown != this->text())
            this->setText(shown);
    }

    // The style's room for the label, less the icon a push button shows beside it.
    QRect CaptionRoom() const
    {
        QStyleOptionButton option;
        this->initStyleOption(&option);
        // The base's content rectangle, e.g. a check box's area right of its indicator.
        QRect room = this->style()->subElementRect(kCaptionElement<Base>, &option, this);
        if constexpr (std::is_same_v<Base, QPushButton>) {
            if (!this->icon().isNull())
                room.setLeft(room.left() + this->iconSize().width() + 4);
        }
        return room;
    }

    UINT DialogCode() const
    {
        switch (m_dwStyle & BS_TYPEMASK) {
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        default: return DLGC_BUTTON;
        }
    }

    int CheckState() const
    {
        if constexpr (std::is_same_v<Base, QCheckBox>)
            return this->checkState() == Qt::Checked ? BST_CHECKED : this->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED;
        else if constexpr (std::is_same_v<Base, QRadioButton>)
            return this->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        else
            return BST_UNCHECKED;
    }

    void SetCheckState(int nCheck)
    {
        // Push buttons ignore BM_SETCHECK; any value but checked or indeterminate unchecks.
        if constexpr (std::is_same_v<Base, QCheckBox>)
            this->setCheckState(nCheck == BST_CHECKED ? Qt::Checked : nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked);
        else if constexpr (std::is_same_v<Base, QRadioButton>)
            this->setChecked(nCheck == BST_CHECKED);
    }

    LRESULT SetImage(UINT nType, LPARAM hImage)
    {
        LRESULT previous = 0;
        QPixmap pixmap;
        // An unknown type leaves the pixmap null, clears the shown icon and returns 0; the icon
        // size stays as it was.
        if (nType == IMAGE_ICON) {
            previous = (LRESULT)m_hIcon;
            m_hIcon = reinterpret_cast<HICON>(hImage);
            pixmap = AfxPixmapOfIcon(m_hIcon);
        } else if (nType == IMAGE_BITMAP) {
            previous = (LRESULT)m_hBitmap;
            m_hBitmap = reinterpret_cast<HBITMAP>(hImage);
            pixmap = QPixmap::fromImage(AfxImageOfBitmap(m_hBitmap));
        }
        this->setIcon(QIcon(pixmap));
        if (!pixmap.isNull())
            this->setIconSize(pixmap.size());
        // The image changes the room left for the caption.
        ShowCaption();
        return previous;
    }

    DWORD m_dwStyle;
    CString m_strText;
    HICON m_hIcon = nullptr;
    HBITMAP m_hBitmap = nullptr;
};
} // namespace

QWidget* AfxCreateButtonWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    switch (item.dwStyle & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* pBox = new AfxButtonWidget<QCheckBox>(item, pParent);
        // Only the two 3-state types allow the partly checked state.
        pBox->setTristate((item.dwStyle & BS_TYPEMASK) == BS_3STATE || (item.dwStyle & BS_TYPEMASK) == BS_AUTO3STATE);
        return pBox;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return new AfxButtonWidget<QRadioButton>(item, pParent);
    case BS_GROUPBOX: return new AfxGroupBox(item, pParent);
    // Push, default push and any other type become push buttons.
    default: return new AfxButtonWidget<QPushButton>(item, pParent);
    }
}

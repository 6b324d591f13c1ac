/*
 * A QLabel that plays the Win32 static control. The style's type picks the alignment, an etched
 * line or frame, or a bitmap or icon loaded from resources, and SS_NOTIFY decides whether the
 * static sees the mouse at all. For the four text types the caption is broken into lines by
 * AfxBreakCaption to fit the contents width and shown as plain text; ShowCaption redoes this after
 * a text, size or font change. Images set later through STM_SETIMAGE or STM_SETICON keep their
 * handles, so STM_GETIMAGE and STM_GETICON can answer with them.
 */
#include "platform/win/controls/static.h"

#include "platform/core/afxresdata.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxiconbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/captionlayout_p.h"
#include "platform/win/controls/ctlfactory_p.h"
#include "platform/win/icon.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {
// A static shows "&x" as an underlined x unless SS_NOPREFIX; "&&" is one "&".
QString ShownText(const CString& text, DWORD dwStyle)
{
    const QString shown = AfxToQString(text);
    return dwStyle & SS_NOPREFIX ? shown : AfxCaptionWithoutMnemonics(shown);
}

// A missing resource yields a null pixmap, which ShowPixmap shows without resizing the static.
QPixmap ResourcePixmap(AfxResourceType type, UINT nID)
{
    const AFX_RESOURCE_DATA* pData = AfxFindResourceData(type, nID);
    if (!pData)
        return QPixmap();
    return QPixmap::fromImage(AfxImageOfResource(pData->pData, pData->nSize));
}

class AfxStaticWidget : public QLabel, public AfxControlProc, public AfxCaptionedControl {
public:
    AfxStaticWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
        : QLabel(pParent), m_dwStyle(item.dwStyle), m_strText(item.pszText)
    {
        // Plain text keeps a caption such as "<b>" from being read as rich text.
        setTextFormat(Qt::PlainText);
        const UINT type = m_dwStyle & SS_TYPEMASK;
        switch (type) {
        case SS_CENTER: setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
        case SS_RIGHT: setAlignment(Qt::AlignRight | Qt::AlignTop); break;
        case SS_LEFT: setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
        case SS_LEFTNOWORDWRAP: setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
        case SS_ETCHEDHORZ: setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
        case SS_ETCHEDVERT: setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
        case SS_ETCHEDFRAME:
        case SS_GRAYFRAME:
        case SS_BLACKFRAME:
        case SS_WHITEFRAME: setFrameStyle(QFrame::Box | QFrame::Sunken); break;
        case SS_BITMAP: ShowPixmap(ResourcePixmap(AfxResourceType::Bitmap, item.nImageID)); break;
        case SS_ICON: ShowPixmap(ResourcePixmap(AfxResourceType::Icon, item.nImageID)); break;
        default: break;
        }
        // Keeps the horizontal alignment and replaces only the vertical part with centring.
        if (m_dwStyle & SS_CENTERIMAGE)
            setAlignment((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        // Comes after the type's frame, so SS_SUNKEN replaces any frame the switch chose.
        if (m_dwStyle & SS_SUNKEN)
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ShowCaption();
        // Without SS_NOTIFY a static is transparent to the mouse: moves and clicks reach the dialog.
        if (!(m_dwStyle & SS_NOTIFY))
            setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        BOOL bChanged;
        // The text messages are answered first; only WM_SETTEXT marks the text as changed and
        // re-breaks the caption.
        if (AfxTextMessage(m_strText, message, wParam, lParam, pResult, &bChanged)) {
            if (bChanged)
                ShowCaption();
            return TRUE;
        }
        switch (message) {
        case WM_GETDLGCODE:
            *pResult = DLGC_STATIC;
            return TRUE;
        case STM_SETIMAGE:
            *pResult = SetImage(UINT(wParam), lParam);
            return TRUE;
        case STM_SETICON:
            *pResult = SetImage(IMAGE_ICON, LPARAM(wParam));
            return TRUE;
        // Any type other than IMAGE_ICON answers the bitmap handle.
        case STM_GETIMAGE:
            *pResult = UINT(wParam) == IMAGE_ICON ? (LRESULT)m_hIcon : (LRESULT)m_hBitmap;
            return TRUE;
        case STM_GETICON:
            *pResult = (LRESULT)m_hIcon;
            return TRUE;
        default:
            return FALSE;
        }
    }

    // SS_LEFT, SS_CENTER and SS_RIGHT break their text between words, SS_LEFTNOWORDWRAP only at
    // its line breaks.
    AfxCaptionLayout CaptionLayout() const override
    {
        // Image, line and frame statics, and a static with empty text, get an empty layout.
        if (!IsTextKind() || m_strText.IsEmpty())
            return {};
        const QRect room = contentsRect();
        const bool bWordBreak = (m_dwStyle & SS_TYPEMASK) != SS_LEFTNOWORDWRAP;
        return {AfxBreakCaption(ShownText(m_strText, m_dwStyle), fontMetrics(), room.width(), bWordBreak, false), room,
                false};
    }

protected:
    void resizeEvent(QResizeEvent* pEvent) override
    {
        QLabel::resizeEvent(pEvent);
        // A new width can break the caption at other words.
        ShowCaption();
    }

    void changeEvent(QEvent* pEvent) override
    {
        QLabel::changeEvent(pEvent);
        if (pEvent->type() == QEvent::FontChange)
            ShowCaption();
    }

    void mouseReleaseEvent(QMouseEvent* pEvent) override
    {
        QLabel::mouseReleaseEvent(pEvent);
        // Only a left-button release inside the static notifies, so pressing here and releasing
        // outside sends no STN_CLICKED.
        if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint()))
            AfxNotifyParent(this, STN_CLICKED);
    }

private:
    void ShowCaption()
    {
        if (!IsTextKind())
            return;
        // setText runs only on a real change, so a resize that breaks the lines the same way sets
        // nothing.
        const QString shown = CaptionLayout().lines.join(u'\n');
        if (shown != text())
            setText(shown);
    }

    bool IsTextKind() const
    {
        const UINT type = m_dwStyle & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_LEFTNOWORDWRAP;
    }

    // An image static takes the size of its image, as Win32's does.
    void ShowPixmap(const QPixmap& pixmap)
    {
        setPixmap(pixmap);
        // With SS_CENTERIMAGE the static keeps its size, and the alignment set in the constructor
        // centres the image vertically.
        if (!pixmap.isNull() && !(m_dwStyle & SS_CENTERIMAGE))
            resize(pixmap.size());
    }

    // Answers the previous handle of the given type; a type that is neither bitmap nor icon
    // changes nothing and answers 0.
    LRESULT SetImage(UINT nType, LPARAM hImage)
    {
        LRESULT previous = 0;
        if (nType == IMAGE_BITMAP) {
            previous = (LRESULT)m_hBitmap;
            m_hBitmap = reinterpret_cast<HBITMAP>(hImage);
            ShowPixmap(QPixmap::fromImage(AfxImageOfBitmap(m_hBitmap)));
        } else if (nType == IMAGE_ICON) {
            previous = (LRESULT)m_hIcon;
            m_hIcon = reinterpret_cast<HICON>(hImage);
            ShowPixmap(AfxPixmapOfIcon(m_hIcon));
        }
        return previous;
    }

    DWORD m_dwStyle;
    CString m_strText;
    HBITMAP m_hBitmap = nullptr;
    HICON m_hIcon = nullptr;
};
} // namespace

QWidget* AfxCreateStaticWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    return new AfxStaticWidget(item, pParent);
}

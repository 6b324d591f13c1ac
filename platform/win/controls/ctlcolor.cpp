// WM_CTLCOLOR: before a dialog or one of its controls paints, the parent is asked for the
// control's colours as Win32 asks (by kind), and the answer is put into the Qt palette.
#include "platform/win/afxctlbridge_p.h"

#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/gdi/afxgdidefs.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/ctlstyles.h"
#include "platform/win/wnd.h"

#include <QCheckBox>
#include <QPaintEvent>
#include <QChildEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QAbstractButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
const COLORREF kWindow = RGB(255, 255, 255);
const COLORREF kButtonFace = RGB(240, 240, 240);
const COLORREF kWindowText = RGB(0, 0, 0);
const char kColorClient[] = "afxCtlColorClient";

// What the parent answered: the brush's colour (invalid for a hollow brush), the text colour
// and, in OPAQUE mode, the colour behind the letters.
struct ControlColors {
    QColor brush;
    QColor text;
    QColor textBk;
};
const char kTextBk[] = "afxTextBk";

bool IsEditLike(UINT nCtlType)
{
    return nCtlType == CTLCOLOR_EDIT || nCtlType == CTLCOLOR_LISTBOX;
}

// Which WM_CTLCOLOR a control sends, as Win32 decides; -1 for controls that send none.
int CtlColorTypeOf(CWnd* pCtrl, QWidget* pWidget)
{
    const DWORD dwStyle = pCtrl->GetStyle();
    if (qobject_cast<QPushButton*>(pWidget))
        return CTLCOLOR_BTN;
    if (qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget) || qobject_cast<QGroupBox*>(pWidget) ||
        qobject_cast<QLabel*>(pWidget))
        return CTLCOLOR_STATIC;
    if (qobject_cast<QComboBox*>(pWidget))
        return pCtrl->IsWindowEnabled() ? CTLCOLOR_EDIT : CTLCOLOR_STATIC;
    if (AfxControlProc* pProc = AfxControlProcOf(pWidget)) {
        LRESULT code = 0;
        // Edits are the controls that take characters and offer a selection.
        if (pProc->OnControlMessage(WM_GETDLGCODE, 0, 0, &code) && (code & DLGC_HASSETSEL))
            return (dwStyle & ES_READONLY) || !pCtrl->IsWindowEnabled() ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    }
    return -1;
}

ControlColors Ask(CWnd* pAsked, CWnd* pCtrl, UINT nCtlType)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SetTextColor(kWindowText);
    dc.SetBkColor(IsEditLike(nCtlType) ? kWindow : kButtonFace);
    dc.SetBkMode(OPAQUE);
    AFX_CTLCOLOR ctl{pCtrl, &dc, nCtlType};
    auto hBrush = reinterpret_cast<HBRUSH>(pAsked->SendMessage(WM_CTLCOLOR, (WPARAM)dc.GetSafeHdc(), (LPARAM)&ctl));
    ControlColors colors;
    if (!hBrush) {
        // Not answered: the system's colours.
        colors.brush = AfxQColorOf(IsEditLike(nCtlType) ? kWindow : kButtonFace);
        colors.text = AfxQColorOf(kWindowText);
        return colors;
    }
    COLORREF crBrush;
    if (AfxColorOfBrush(hBrush, crBrush))
        colors.brush = AfxQColorOf(crBrush);
    colors.text = AfxQColorOf(dc.GetTextColor());
    if (dc.GetBkMode() == OPAQUE)
        colors.textBk = AfxQColorOf(dc.GetBkColor());
    return colors;
}

void SetPaletteIfChanged(QWidget* pWidget, const QPalette& palette)
{
    if (pWidget->palette() != palette)
        pWidget->setPalette(palette);
}

void SetTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
}

void Apply(QWidget* pWidget, UINT nCtlType, const ControlColors& colors)
{
    QPalette palette = pWidget->palette();
    if (nCtlType == CTLCOLOR_BTN)
        return;   // push buttons draw themselves, ignoring text colour and brush
    if (qobject_cast<QGroupBox*>(pWidget)) {
        // A group box shows what lies beneath it; only its caption takes the colour.
        SetTextColor(palette, QPalette::WindowText, colors.text);
        SetPaletteIfChanged(pWidget, palette);
        return;
    }
    if (qobject_cast<QLabel*>(pWidget) || qobject_cast<QCheckBox*>(pWidget) || qobject_cast<QRadioButton*>(pWidget)) {
        pWidget->setAutoFillBackground(colors.brush.isValid());
        // Buttons fill with the Button role, labels with Window.
        if (colors.brush.isValid()) {
            palette.setColor(QPalette::Window, colors.brush);
            palette.setColor(QPalette::Button, colors.brush);
        }
        SetTextColor(palette, QPalette::WindowText, colors.text);
        SetTextColor(palette, QPalette::ButtonText, colors.text);
        SetPaletteIfChanged(pWidget, palette);
        // Text drawn OPAQUE shows its background colour behind the letters, where it differs.
        const bool bStripe = colors.textBk.isValid() && colors.textBk != colors.brush;
        pWidget->setProperty(kTextBk, bStripe ? QVariant(colors.textBk) : QVariant());
        return;
    }
    // Edits and combo boxes: the brush fills the client, read-only or not.
    if (colors.brush.isValid()) {
        palette.setColor(QPalette::Base, colors.brush);
        palette.setColor(QPalette::Button, colors.brush);
    }
    SetTextColor(palette, QPalette::Text, colors.text);
    SetPaletteIfChanged(pWidget, palette);
}

void ApplyControlColors(QWidget* pWidget)
{
    CWnd* pCtrl = AfxWndOfWidget(pWidget);
    CWnd* pParent = pCtrl && pCtrl->m_hWnd ? pCtrl->GetParent() : nullptr;
    if (!pParent || !pParent->m_hWnd)
        return;
    const int nCtlType = CtlColorTypeOf(pCtrl, pWidget);
    if (nCtlType >= 0)
        Apply(pWidget, UINT(nCtlType), Ask(pParent, pCtrl, UINT(nCtlType)));
}

// Where a static's or a check box's text goes, as the widget will draw it.
QRect TextRectOf(QWidget* pWidget)
{
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        if (pLabel->text().isEmpty())
            return QRect();
        const int flags = int(pLabel->alignment()) | (pLabel->wordWrap() ? Qt::TextWordWrap : 0);
        return pLabel->fontMetrics().boundingRect(pLabel->contentsRect(), flags, pLabel->text());
    }
    auto* pButton = qobject_cast<QAbstractButton*>(pWidget);
    if (!pButton || pButton->text().isEmpty())
        return QRect();
    QStyleOptionButton option;
    option.initFrom(pButton);
    option.text = pButton->text();
    const bool bRadio = qobject_cast<QRadioButton*>(pWidget) != nullptr;
    const QRect contents = pButton->style()->subElementRect(bRadio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, pButton);
    return pButton->fontMetrics().boundingRect(contents, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic), option.text);
}

// Runs before the widget paints its text over it.
void PaintTextBackground(QWidget* pWidget)
{
    const QVariant textBk = pWidget->property(kTextBk);
    if (!textBk.isValid())
        return;
    const QRect rect = TextRectOf(pWidget);
    if (!rect.isEmpty())
        QPainter(pWidget).fillRect(rect, textBk.value<QColor>());
}

// The dialog's background comes from CTLCOLOR_DLG, before the dialog's own WM_PAINT.
void PaintDialogBackground(QWidget* pClient, const QRect& rect)
{
    CWnd* pDlg = AfxWndOfWidget(pClient);
    if (!pDlg || !pDlg->m_hWnd)
        return;
    const ControlColors colors = Ask(pDlg, pDlg, CTLCOLOR_DLG);
    if (colors.brush.isValid())
        QPainter(pClient).fillRect(rect, colors.brush);
}

void ApplyChildColors(QWidget* pClient)
{
    for (QObject* pChild : pClient->children())
        if (pChild->isWidgetType() && AfxControlProcOf(static_cast<QWidget*>(pChild)))
            ApplyControlColors(static_cast<QWidget*>(pChild));
}

class CtlColorFilter : public QObject {
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        auto* pWidget = static_cast<QWidget*>(pObject);
        const bool bClient = pObject->property(kColorClient).toBool();
        if (bClient && pEvent->type() == QEvent::ChildAdded) {
            QObject* pChild = static_cast<QChildEvent*>(pEvent)->child();
            if (pChild->isWidgetType())
                pChild->installEventFilter(this);
        } else if (bClient && pEvent->type() == QEvent::Show) {
            // The first paint already shows the answers.
            ApplyChildColors(pWidget);
        } else if (pEvent->type() == QEvent::Paint) {
            if (bClient) {
                PaintDialogBackground(pWidget, static_cast<QPaintEvent*>(pEvent)->rect());
                // The controls are painted after their parent: they get their colours now.
                ApplyChildColors(pWidget);
            } else if (AfxControlProcOf(pWidget)) {
                ApplyControlColors(pWidget);
                PaintTextBackground(pWidget);
            }
        }
        return false;
    }
};

CtlColorFilter& Filter()
{
    static CtlColorFilter* pFilter = new CtlColorFilter;
    return *pFilter;
}
} // namespace

void AfxInstallDialogColors(QWidget* pClient)
{
    pClient->setProperty(kColorClient, true);
    pClient->installEventFilter(&Filter());
    for (QObject* pChild : pClient->children())
        if (pChild->isWidgetType())
            pChild->installEventFilter(&Filter());
}

HBRUSH AfxDefaultCtlColorBrush(UINT nCtlType)
{
    static const HBRUSH hWindow = CreateSolidBrush(kWindow);
    static const HBRUSH hButtonFace = CreateSolidBrush(kButtonFace);
    return IsEditLike(nCtlType) ? hWindow : hButtonFace;
}

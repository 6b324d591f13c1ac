/*
 * Implements CColorDialog on QColorDialog. m_cc carries the preset in and the chosen colour out.
 * The sixteen custom colours are copied into Qt's shared custom slots before the chooser opens and
 * read back once it is accepted. AfxAnswerModal may answer instead, and then no chooser appears
 * and the custom colours are not touched.
 */
#include "platform/win/dialogcommon.h"

#include "platform/core/afxmodalhook.h"
#include "platform/gdi/afxgdibridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/app.h"

#include <QColorDialog>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.Flags = dwFlags;
    // lpCustColors points into this object's own array, and every custom colour starts white.
    m_cc.lpCustColors = m_custColors;
    for (COLORREF& custom : m_custColors)
        custom = RGB(255, 255, 255);
    // As the framework does: a colour other than black is a preset.
    if ((m_cc.rgbResult = clrInit) != 0)
        m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal()
{
    // Without CC_RGBINIT the chooser starts on black.
    const COLORREF initial = (m_cc.Flags & CC_RGBINIT) ? m_cc.rgbResult : RGB(0, 0, 0);
    AfxModalRequest request{AfxModalKind::ColorDialog, 0, "Farbe", CString(), 0, this};
    AfxModalAnswer answer;
    if (AfxAnswerModal(request, answer)) {
        if (answer.nResult != IDOK)
            return IDCANCEL;
        m_cc.rgbResult = answer.color;
        return IDOK;
    }
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QWidget* pOwnerWidget = pOwner && pOwner->m_hWnd ? AfxWidgetOf(pOwner->GetTopLevelParent()) : nullptr;
    QColorDialog dialog(AfxQColorOf(initial), pOwnerWidget);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(AfxToQString("Farbe"));
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, AfxQColorOf(m_custColors[i]));
    // Cancelling leaves rgbResult and the custom colours as they were.
    if (AfxExecModalDialog(&dialog) != QDialog::Accepted)
        return IDCANCEL;
    const QColor chosen = dialog.selectedColor();
    m_cc.rgbResult = RGB(chosen.red(), chosen.green(), chosen.blue());
    for (int i = 0; i < 16; ++i) {
        const QColor custom = QColorDialog::customColor(i);
        m_custColors[i] = RGB(custom.red(), custom.green(), custom.blue());
    }
    return IDOK;
}

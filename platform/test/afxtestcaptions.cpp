/*
 * Builds each visible captioned control of a template on a stack client with the template's font
 * and places it as the dialog would. It then measures the caption's laid-out lines against the
 * room that AfxCaptionLayoutOf reports. Each misfit adds one line to the report.
 */
#include "platform/test/afxtestcaptions.h"

#include "platform/win/afxdlgbridge_p.h"
#include "platform/win/controls/captionlayout_p.h"
#include "platform/win/controls/ctlfactory_p.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

std::string AfxTestCaptionsThatDoNotFit(const AFX_DLGTEMPLATE& tmpl)
{
    std::string misfits;
    const CSize baseUnits = AfxGetTemplateBaseUnits(tmpl);
    // The controls are children of this widget and are destroyed with it on return.
    QWidget client;
    client.setFont(AfxTemplateFont(tmpl));
    for (size_t i = 0; i < tmpl.nItems; ++i) {
        const AFX_DLGITEMTEMPLATE& item = tmpl.pItems[i];
        // A control never shown (the templates keep a few hidden ones) shows no caption.
        if (!item.pszText || !*item.pszText || !(item.dwStyle & WS_VISIBLE))
            continue;
        QWidget* pControl = AfxCreateControlWidget(item, &client);
        pControl->setFont(client.font());
        // Dialog units become pixels through the template's base units, then AfxFitControlRect
        // adjusts the rectangle before it is applied.
        CRect rect = AfxDialogUnitsToPixels(item.x, item.y, item.cx, item.cy, baseUnits);
        AfxFitControlRect(item, pControl, rect);
        pControl->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
        const AfxCaptionLayout layout = AfxCaptionLayoutOf(pControl);
        if (layout.lines.isEmpty())
            continue;
        const QFontMetrics metrics = pControl->fontMetrics();
        int nWidest = 0;
        for (const QString& line : layout.lines) {
            // A line of underscores is a rule drawn with text, cut at the control's edge by design.
            if (!line.isEmpty() && line.count(u'_') == line.size())
                continue;
            nWidest = std::max(nWidest, AfxCaptionLineWidth(line, metrics, layout.bPrefix));
        }
        // The last line has no leading after it. Two lines with spacing 16 and leading 1 need 31
        // pixels.
        const int nHeight = int(layout.lines.size()) * metrics.lineSpacing() - metrics.leading();
        if (nWidest > layout.rcRoom.width() || nHeight > layout.rcRoom.height())
            misfits += "  control " + std::to_string(item.nID) + " \"" + layout.lines.join(" | ").toStdString() + "\": " +
                       std::to_string(nWidest) + " x " + std::to_string(nHeight) + " in " +
                       std::to_string(layout.rcRoom.width()) + " x " + std::to_string(layout.rcRoom.height()) + "\n";
    }
    return misfits;
}

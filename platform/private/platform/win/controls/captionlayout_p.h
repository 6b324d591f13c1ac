// How buttons and text statics lay out their captions: broken at line breaks and, where the
// control breaks words as Win32 does, between words; for the controls and for the tests that
// check that every caption of a template fits its control.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The caption's lines as a control draws them: one per CR, LF or CR LF, and with bWordBreak each
// of those broken before the word that would pass nWidth pixels (the blanks at a break vanish; a
// word wider than nWidth stands alone and is cut as Win32 cuts it). "&" marks a mnemonic and
// takes no room when bPrefix.
QStringList AfxBreakCaption(const QString& caption, const QFontMetrics& metrics, int nWidth, bool bWordBreak,
                            bool bPrefix);
// The caption as shown: "&x" is x (underlined), "&&" is one "&".
QString AfxCaptionWithoutMnemonics(const QString& caption);
// The width a line takes as the control draws it.
int AfxCaptionLineWidth(const QString& line, const QFontMetrics& metrics, bool bPrefix);

struct AfxCaptionLayout {
    QStringList lines;   // as drawn; empty for a control without a caption
    QRect rcRoom;        // where they are drawn, in the control's coordinates
    bool bPrefix = true;
};

// What each captioned control of the layer reports of its caption.
class AfxCaptionedControl {
public:
    virtual AfxCaptionLayout CaptionLayout() const = 0;

protected:
    ~AfxCaptionedControl() = default;
};

// The caption layout of a control widget the layer made; empty lines for controls without one.
AfxCaptionLayout AfxCaptionLayoutOf(const QWidget* pControl);

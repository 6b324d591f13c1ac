// The look of the coloured dialogs: their colours, the solid brushes they own, and their answer to
// WM_CTLCOLOR from a small table of which controls get which colours.
#pragma once

#include "platform/afx.h"

#include <climits>
#include <initializer_list>

namespace zentavo {

// The dialogs' colours.
constexpr COLORREF kSkyBlue = RGB(0, 180, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kPaleCyan = RGB(166, 255, 255);
constexpr COLORREF kPaleYellow = RGB(255, 255, 197);
constexpr COLORREF kDarkBlue = RGB(0, 0, 197);
constexpr COLORREF kLightBlue = RGB(117, 210, 255);
constexpr COLORREF kDeepBlue = RGB(0, 97, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Deletes the brush rhbr holds, if any, and puts a new solid brush of the colour there.
void RenewSolidBrush(HBRUSH& rhbr, COLORREF color);
void FreeBrush(HBRUSH& rhbr);

// A solid brush of a dialog object: made anew at each opening (the dialog objects live as long as
// the view) and freed with the object.
class CDialogBrush {
public:
    CDialogBrush() = default;
    ~CDialogBrush() { FreeBrush(m_hbr); }
    CDialogBrush(const CDialogBrush&) = delete;
    CDialogBrush& operator=(const CDialogBrush&) = delete;

    void Renew(COLORREF color) { RenewSolidBrush(m_hbr, color); }
    operator HBRUSH() const { return m_hbr; }

private:
    HBRUSH m_hbr = nullptr;
};

// In a line's controls, beside control ids: the dialog's own background, and every control that
// asks as a static, whatever its id.
constexpr int kCtlTheDialog = INT_MIN;
constexpr int kCtlEveryStatic = INT_MIN + 1;
// A colour a line leaves as it is.
constexpr COLORREF kKeepColour = CLR_INVALID;

// One line of a dialog's colour table: the text background and text colour it sets for its
// controls, and the brush it hands back for them.
struct CtlColour {
    std::initializer_list<int> controls;
    COLORREF crBack;
    COLORREF crText;
    HBRUSH hbr;
};

// A dialog's answer to WM_CTLCOLOR: the first line that covers the asking control sets its colours
// and hands back its brush; a control that no line covers gets hbrDefault, the framework's answer,
// and keeps its colours.
HBRUSH AnswerCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor, HBRUSH hbrDefault, std::initializer_list<CtlColour> table);

// The dialogs' background bitmap stretched over the window's client area.
void PaintDialogBackground(CDC& dc, CWnd& wnd);
// Control nID's rectangle grown by nWidth on every side and filled: the control paints over the
// middle, so a frame of that width shows around it.
void PaintControlFrame(CDC& dc, CWnd& wnd, int nID, COLORREF color, int nWidth);

}  // namespace zentavo

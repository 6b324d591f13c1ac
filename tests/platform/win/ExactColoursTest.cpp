// Colours a program asks for reach the screen as they are: read back by pixel from the painted
// dialog, inside a group box as well as outside.
#include "platform/afx.h"

#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

// The dialog ID links the template to CColoursDlg's constructor and to the script callback; the
// control IDs are what OnCtlColor and ControlSpot look controls up by.
enum : UINT {
    IDD_COLOURS = 9400,
    IDC_COLOUR_GROUP = 1401,
    IDC_COLOUR_BUTTON = 1402,
    IDC_COLOUR_LABEL = 1403,
    IDC_COLOUR_EDIT = 1404,
};

// Each paint step and each brush has its own colour, so the pixel read back tells which one
// reached the screen; any substitution or rounding on the way shows up as a mismatch.
const COLORREF kBackground = RGB(117, 210, 255);
const COLORREF kFrame = RGB(255, 255, 0);
const COLORREF kPen = RGB(0, 255, 0);
const COLORREF kBitmap = RGB(12, 34, 56);
const COLORREF kLabel = RGB(250, 1, 3);
const COLORREF kEdit = RGB(1, 254, 2);

// The group box at 7,7 spans 180 by 90 dialog units, reaching y 97, so the button at 20,25 lies
// inside it while the label and the edit at y 105 lie below it, outside the group.
const AFX_DLGITEMTEMPLATE kColourItems[] = {
    {AfxControlClass::Button, IDC_COLOUR_GROUP, "Datensatz", WS_VISIBLE | BS_GROUPBOX, 0, 7, 7, 180, 90},
    {AfxControlClass::Button, IDC_COLOUR_BUTTON, "Weiter", WS_VISIBLE | WS_TABSTOP, 0, 20, 25, 50, 14},
    {AfxControlClass::Static, IDC_COLOUR_LABEL, "Name:", WS_VISIBLE | SS_LEFT, 0, 7, 105, 80, 10},
    {AfxControlClass::Edit, IDC_COLOUR_EDIT, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 100, 105, 80, 14},
};

// A one-entry table, registered by the test before the dialog is shown, so that the ID passed to
// CDialog resolves to these controls.
const AFX_DLGTEMPLATE kColourTemplate[] = {
    {IDD_COLOURS, "Farben", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 200, 130, 8, 0, FALSE, "MS Shell Dlg",
     kColourItems, std::size(kColourItems)},
};

// Paints as the customer form does: a frame filled around a button, a pen line and a bitmap,
// all inside the group box, over the background brush of its WM_CTLCOLOR answer.
class CColoursDlg : public CDialog {
public:
    CColoursDlg() : CDialog(IDD_COLOURS) {}

    // Converts the button's screen rectangle into dialog client coordinates, the space OnPaint
    // draws in and the grabbed image is indexed by, so painted shapes and probed spots line up.
    CRect ButtonRect()
    {
        CRect rect;
        GetDlgItem(IDC_COLOUR_BUTTON)->GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    }
    // Where the pen line and the bitmap go: below the button, inside the group box.
    CPoint PenStart() { return CPoint(ButtonRect().left, ButtonRect().bottom + 20); }
    // A 20 by 20 square, starting 30 pixels right of the button at its top; for a button ending at
    // x 105 with top 40, it is 135,40 to 155,60.
    CRect BitmapRect() { return CRect(ButtonRect().right + 30, ButtonRect().top, ButtonRect().right + 50, ButtonRect().top + 20); }

protected:
    // Paints, in order, a solid frame two pixels larger than the button on every side, a 60-pixel
    // horizontal pen line, and a bitmap copied from a memory DC. The old pen and bitmap are
    // selected back before the local objects go out of scope, so neither DC is left holding a
    // destroyed GDI object. The frame test probes one pixel outside the button's top-left corner,
    // inside that two-pixel rim.
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect frame = ButtonRect();
        frame.InflateRect(2, 2);
        dc.FillSolidRect(&frame, kFrame);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, kPen);
        CPen* pOldPen = dc.SelectObject(&pen);
        dc.MoveTo(PenStart());
        dc.LineTo(PenStart().x + 60, PenStart().y);
        dc.SelectObject(pOldPen);
        const CRect target = BitmapRect();
        CDC memDC;
        memDC.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, target.Width(), target.Height());
        CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
        // The whole memory bitmap is one solid fill copied with SRCCOPY, so the centre pixel the
        // test reads must carry kBitmap exactly.
        memDC.FillSolidRect(0, 0, target.Width(), target.Height(), kBitmap);
        dc.BitBlt(target.left, target.top, target.Width(), target.Height(), &memDC, 0, 0, SRCCOPY);
        memDC.SelectObject(pOldBitmap);
    }
    // Picks the brush by message kind first, so any edit gets m_brEdit. Next, the control with the
    // label's ID gets m_brLabel. Everything else, the dialog and the group box included, gets the
    // background brush. pWnd is tested for null before its ID is read.
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor)
    {
        if (nCtlColor == CTLCOLOR_EDIT)
            return m_brEdit;
        if (pWnd && pWnd->GetDlgCtrlID() == int(IDC_COLOUR_LABEL))
            return m_brLabel;
        return m_brBackground;
    }
    DECLARE_MESSAGE_MAP()

private:
    // The brushes are members so that the HBRUSH handed back from OnCtlColor stays valid for as
    // long as the dialog lives.
    CBrush m_brBackground{kBackground};
    CBrush m_brLabel{kLabel};
    CBrush m_brEdit{kEdit};
};

BEGIN_MESSAGE_MAP(CColoursDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

QColor ColorOf(COLORREF cr)
{
    // Both sides of the comparison go through QColor::name(), which gives #rrggbb, so a failure
    // prints two readable colours.
    return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// One table row: the case name, a function that finds the pixel to probe in the running dialog (it
// needs the dialog because the spots depend on the laid-out button), and the colour expected
// there.
struct SpotCase {
    const char* name;
    CPoint (*spot)(CColoursDlg& d);
    COLORREF crExpected;
};

// Probes 4 pixels in from a control's right edge at half its height; a client rectangle from
// 150,157 to 270,180 gives 266,168.
CPoint ControlSpot(CDialog& d, int nID)
{
    CRect rect;
    d.GetDlgItem(nID)->GetWindowRect(&rect);
    d.ScreenToClient(&rect);
    return CPoint(rect.right - 4, rect.top + rect.Height() / 2);
}

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const SpotCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class ExactColours : public ::testing::TestWithParam<SpotCase> {};

// Registers the template, then runs the dialog modally. In the script callback for IDD_COLOURS,
// the dialog's widget is grabbed as an image, one pixel is compared by colour name, and the dialog
// is ended so that DoModal can return.
TEST_P(ExactColours, ReachTheScreenUnchanged)
{
    AfxRegisterDialogTemplates(kColourTemplate, std::size(kColourTemplate));
    const SpotCase& c = GetParam();
    CTestScript script;
    CColoursDlg dlg;
    script.Dialog(IDD_COLOURS, [&c](CDialog& d) {
        auto& dialog = static_cast<CColoursDlg&>(d);
        const QImage image = AfxWidgetOf(&dialog)->grab().toImage();
        const CPoint spot = c.spot(dialog);
        EXPECT_EQ(image.pixelColor(spot.x, spot.y).name().toStdString(), ColorOf(c.crExpected).name().toStdString())
            << "at " << spot.x << "," << spot.y;
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

// The spots cover the background outside and inside the group box, each of the three painted
// marks, and both control brushes. The last argument names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(Table, ExactColours, ::testing::Values(
    SpotCase{"BackgroundOutsideTheGroup", [](CColoursDlg&) { return CPoint(3, 3); }, kBackground},
    SpotCase{"BackgroundInsideTheGroup", [](CColoursDlg& d) { return CPoint(d.ButtonRect().right + 10, d.ButtonRect().bottom + 5); }, kBackground},
    SpotCase{"FilledFrameInsideTheGroup", [](CColoursDlg& d) { return CPoint(d.ButtonRect().left - 1, d.ButtonRect().top - 1); }, kFrame},
    SpotCase{"PenLineInsideTheGroup", [](CColoursDlg& d) { return CPoint(d.PenStart().x + 30, d.PenStart().y); }, kPen},
    SpotCase{"BitmapInsideTheGroup", [](CColoursDlg& d) { return d.BitmapRect().CenterPoint(); }, kBitmap},
    SpotCase{"StaticBrush", [](CColoursDlg& d) { return ControlSpot(d, IDC_COLOUR_LABEL); }, kLabel},
    SpotCase{"EditBrush", [](CColoursDlg& d) { return ControlSpot(d, IDC_COLOUR_EDIT); }, kEdit}),
    [](const ::testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.name); });

} // namespace

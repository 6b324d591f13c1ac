/*
 * Checks how the controls dialog asks for control colours and how the answers reach the screen. A
 * table states which CTLCOLOR kind, if any, each control asks for. Pixel tests grab the painted
 * dialog and compare chosen spots with the colours the dialog holds, such as m_crDialog, m_crEdit,
 * m_crText and the static text background. RunPainted runs a prepare step inside the dialog,
 * clears the record of asks, and then grabs the widget, so that the asks recorded afterwards come
 * from that grab's paint. EmptySpotOf turns a control into a client point, and ColorOf turns a
 * COLORREF into a QColor, for those comparisons.
 */
#include "ControlsTestSupport.h"

#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {
class CtlColorTest : public ControlsDialogTest {
protected:
    // Renders the dialog as it is painted, then lets check look at it.
    void RunPainted(const std::function<void(CControlsDlg&)>& prepare, const std::function<void(CControlsDlg&, const QImage&)>& check)
    {
        Run([&](CControlsDlg& d) {
            prepare(d);
            // Clearing after prepare and before the grab drops the asks made while creating and
            // showing the dialog, so the kind table sees only what this paint asks.
            d.m_colorAsks.clear();
            // grab() renders the widget and its children into a pixmap for check to read pixel by
            // pixel; the points it reads come from EmptySpotOf in the dialog's client coordinates.
            check(d, AfxWidgetOf(&d)->grab().toImage());
        });
    }

    // A point inside control nID near its right edge, where no text is drawn.
    static QPoint EmptySpotOf(CDialog& d, int nID)
    {
        CRect rect;
        d.GetDlgItem(nID)->GetWindowRect(&rect);
        // The window rect comes in screen coordinates and is turned into the dialog's client
        // coordinates, the space of the grabbed dialog image.
        d.ScreenToClient(&rect);
        // Four pixels in from the right edge, halfway down. For a control from (10, 20) to (110,
        // 34) this gives (106, 27).
        return QPoint(rect.right - 4, rect.top + rect.Height() / 2);
    }

    // Each Get*Value macro pulls one channel out of the COLORREF; the QColor has full alpha, so it
    // compares equal to an opaque grabbed pixel.
    static QColor ColorOf(COLORREF cr) { return QColor(GetRValue(cr), GetGValue(cr), GetBValue(cr)); }

};

// One row of the kind table: the control (nID 0 is the dialog itself), whether it is disabled
// before the paint, and the one kind it should ask for.
struct KindCase {
    const char* name;
    int nID;
    bool bDisable;
    int nKind;       // -1: the control asks nothing
};

class CtlColorKinds : public CtlColorTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CtlColorKinds, AreAskedAsWin32AsksThem)
{
    const KindCase c = GetParam();
    RunPainted([&c](CControlsDlg& d) {
            // Disabling happens in prepare, before the grab, so a disabled edit is checked as it
            // paints while disabled.
            if (c.bDisable)
                d.GetDlgItem(c.nID)->EnableWindow(FALSE);
        },
        [&c](CControlsDlg& d, const QImage&) {
            // Every kind is checked both ways: the expected kind must be asked and the other four
            // must not. With nKind -1, none of the five may be asked.
            const UINT kinds[] = {CTLCOLOR_EDIT, CTLCOLOR_BTN, CTLCOLOR_STATIC, CTLCOLOR_LISTBOX, CTLCOLOR_DLG};
            for (UINT kind : kinds)
                EXPECT_EQ(d.WasAsked(c.nID, kind), int(kind) == c.nKind) << "kind " << kind;
        });
}

// The lambda makes each row's name the test's suffix, so the names must be unique and valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Table, CtlColorKinds, ::testing::Values(
    KindCase{"Dialog", 0, false, CTLCOLOR_DLG},
    KindCase{"Edit", IDC_FIELD, false, CTLCOLOR_EDIT},
    KindCase{"MultiLineEdit", IDC_WRAP, false, CTLCOLOR_EDIT},
    KindCase{"ReadOnlyEdit", IDC_PLAIN, false, CTLCOLOR_STATIC},
    KindCase{"DisabledEdit", IDC_FIELD, true, CTLCOLOR_STATIC},
    KindCase{"StaticText", IDC_LABEL, false, CTLCOLOR_STATIC},
    KindCase{"CheckBox", IDC_OPTION, false, CTLCOLOR_STATIC},
    KindCase{"GroupBox", IDC_GROUP, false, CTLCOLOR_STATIC},
    KindCase{"PushButton", IDC_START, false, CTLCOLOR_BTN},
    KindCase{"ListView", IDC_LIST, false, -1},
    KindCase{"MonthCalendar", IDC_CALENDAR, false, -1},
    KindCase{"Progress", IDC_PROGRESS, false, -1}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(CtlColorTest, BrushesAndTextColoursArePainted)
{
    RunPainted([](CControlsDlg&) {},
        [](CControlsDlg& d, const QImage& image) {
            // The dialog's own background, between the controls.
            EXPECT_EQ(image.pixelColor(QPoint(3, 3)), ColorOf(d.m_crDialog));
            // Background spots are taken where no text is drawn, so they show the brush each
            // control's answer returned. The label, check box and read-only edit get the dialog
            // colour; the editable edits get m_crEdit.
            EXPECT_EQ(image.pixelColor(EmptySpotOf(d, IDC_LABEL)), ColorOf(d.m_crDialog));
            EXPECT_EQ(image.pixelColor(EmptySpotOf(d, IDC_OPTION)), ColorOf(d.m_crDialog));
            EXPECT_EQ(image.pixelColor(EmptySpotOf(d, IDC_FIELD)), ColorOf(d.m_crEdit));
            EXPECT_EQ(image.pixelColor(EmptySpotOf(d, IDC_WRAP)), ColorOf(d.m_crEdit));
            EXPECT_EQ(image.pixelColor(EmptySpotOf(d, IDC_PLAIN)), ColorOf(d.m_crDialog));
            // A push button keeps its own face.
            EXPECT_NE(image.pixelColor(EmptySpotOf(d, IDC_START)), ColorOf(d.m_crDialog));
            // Text colours are checked in each widget's palette rather than in pixels: WindowText
            // for the static label, Text for the edit.
            EXPECT_EQ(AfxWidgetOf(d.GetDlgItem(IDC_LABEL))->palette().color(QPalette::WindowText), ColorOf(d.m_crText));
            EXPECT_EQ(AfxWidgetOf(d.GetDlgItem(IDC_FIELD))->palette().color(QPalette::Text), ColorOf(d.m_crText));
        });
}

TEST_F(CtlColorTest, ANewAnswerShowsAtTheNextPaint)
{
    RunPainted([](CControlsDlg& d) {
            // This first grab paints with the old brushes, so the later grab in RunPainted checks
            // a repaint, not a first paint.
            AfxWidgetOf(&d)->grab();
            d.m_crDialog = RGB(226, 153, 38);
            d.m_crEdit = RGB(255, 255, 255);
            // The brushes are deleted and made again so that they take the two colours just set.
            d.DeleteBrushes();
            d.CreateBrushes();
            // Invalidate marks the dialog for painting; the grab that RunPainted makes afterwards
            // paints with the new brushes.
            d.Invalidate();
        },
        [](CControlsDlg& d, const QImage& image) {
            // The expected colours are written as literals here, not taken through ColorOf, since
            // the members were just set to them.
            EXPECT_EQ(image.pixelColor(QPoint(3, 3)), QColor(226, 153, 38));
            EXPECT_EQ(image.pixelColor(EmptySpotOf(d, IDC_FIELD)), QColor(255, 255, 255));
        });
}
// One row of the text background table. crTextBk and nBkMode go to the static controls; bStripe
// says whether crTextBk must show behind the letters, and when it is false the dialog colour must
// show there whatever crTextBk is.
struct TextBkCase {
    const char* name;
    COLORREF crTextBk;
    int nBkMode;
    bool bStripe;
};

class CtlColorTextBackground : public CtlColorTest, public ::testing::WithParamInterface<TextBkCase> {};

TEST_P(CtlColorTextBackground, ShowsBehindTheLettersInOpaqueMode)
{
    const TextBkCase c = GetParam();
    // Both are set on the fixture's dialog before any run creates its window, so every paint of
    // the static controls uses them.
    dlg.m_crStaticTextBk = c.crTextBk;
    dlg.m_nStaticBkMode = c.nBkMode;
    // Each control with a point inside its line of text but above the capitals (the check box's
    // text begins after its box).
    const struct {
        int nID;
        QPoint aboveText;
    } controls[] = {{IDC_LABEL, QPoint(2, 1)}, {IDC_OPTION, QPoint(30, 1)}};
    for (const auto& control : controls) {
        // Each control gets its own RunPainted call, and so its own paint.
        RunPainted([](CControlsDlg&) {},
            [&c, &control](CControlsDlg& d, const QImage&) {
                // Only the control is grabbed, so its own coordinates index this image rather than
                // the dialog image passed in.
                const QImage image = AfxWidgetOf(d.GetDlgItem(control.nID))->grab().toImage();
                const QColor expected = c.bStripe ? ColorOf(c.crTextBk) : ColorOf(d.m_crDialog);
                EXPECT_EQ(image.pixelColor(control.aboveText), expected) << "control " << control.nID;
                // Near the right end of the top row, past the text, the dialog colour must show in
                // every case: the text background covers the line of text only, not the whole
                // control.
                EXPECT_EQ(image.pixelColor(image.width() - 2, 1), ColorOf(d.m_crDialog)) << "control " << control.nID;
            });
    }
}

// OPAQUE and TRANSPARENT are the Win32 SetBkMode values.
INSTANTIATE_TEST_SUITE_P(Table, CtlColorTextBackground, ::testing::Values(
    TextBkCase{"OpaqueWhite", RGB(255, 255, 255), OPAQUE, true},
    TextBkCase{"TransparentWhite", RGB(255, 255, 255), TRANSPARENT, false},
    TextBkCase{"OpaqueSameAsBrush", RGB(0, 180, 255), OPAQUE, false}),
    [](const ::testing::TestParamInfo<TextBkCase>& info) { return std::string(info.param.name); });
} // namespace

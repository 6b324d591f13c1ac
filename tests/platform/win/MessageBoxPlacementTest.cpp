// Where a real message box appears on an X screen: over its owner, or in the middle of the
// screen without one, and always on the screen, whatever its text.
#include "WndTestSupport.h"
#include "XDisplay.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <string>

namespace {

// A megabyte in one line, as a damaged list entry quoted in a message.
CString OneLongLine()
{
    return CString(std::string(1 << 20, 'x').c_str());
}

// Thousands of short lines.
CString ManyLines()
{
    CString text;
    for (int i = 0; i < 5000; ++i)
        text += "Zeile\n";
    return text;
}

struct PlacementCase {
    const char* name;
    bool bOwner;
    CRect rcOwner;   // screen coordinates of the owner's window
    CString (*textOf)();
    bool bCut;       // the box leaves part of the text off
};

CString ShortText()
{
    return "Die Datei fehlt.";
}

// A failed save names its file in a sentence longer than a row; the box wraps it and shows it whole.
CString SentenceWithAPath()
{
    return "Die gedruckte Rechnung konnte nicht gespeichert werden.\n"
           "\n"
           "Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\"
           "Datum 17.12.2026  -  Rechnungsnummer 12345.dat wurde verweigert.\n"
           "\n"
           "Sie wird nicht in >>Rechnungen - Verwalten<< eingetragen.";
}

class MessageBoxPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MessageBoxPlacement, IsCentredOverTheOwnerOrTheScreen)
{
    if (!XDisplayRunning())
        GTEST_SKIP() << "no Xvfb installed";
    const PlacementCase& c = GetParam();
    CLogWnd owner;
    if (c.bOwner) {
        ASSERT_TRUE(owner.CreateTop("Besitzer"));
        owner.MoveWindow(c.rcOwner);
        owner.ShowWindow(SW_SHOW);
    }
    const CString strText = c.textOf();
    std::optional<QRect> boxFrame;
    QString shown;
    CTestScript script;
    script.Live(AfxModalKind::MessageBox, [&] {
        QWidget* pBox = QApplication::activeModalWidget();
        boxFrame = pBox->frameGeometry();
        if (auto* pLabel = pBox->findChild<QLabel*>("qt_msgbox_label"))
            shown = pLabel->text();
        AfxTestKey(nullptr, 0, VK_RETURN);
    });
    if (c.bOwner)
        owner.MessageBox(strText, "Hinweis", MB_OK);
    else
        AfxMessageBox(strText);
    ASSERT_TRUE(boxFrame.has_value());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(*boxFrame))
        << "box at " << boxFrame->x() << "," << boxFrame->y() << " size " << boxFrame->width() << "x" << boxFrame->height();
    const QRect area = c.bOwner ? AfxWidgetOf(&owner)->window()->frameGeometry() : screen;
    EXPECT_LE((boxFrame->center() - area.center()).manhattanLength(), 2)
        << "box at " << boxFrame->x() << "," << boxFrame->y() << " size " << boxFrame->width() << "x" << boxFrame->height();
    // What the box leaves off it shows as "…"; the text the program gave stays whole.
    EXPECT_EQ(shown.endsWith(u'…'), c.bCut) << shown.toStdString();
    if (!c.bCut) {
        // A path is kept whole with invisible word joiners and blanks that do not break.
        shown.remove(QChar(0x2060));
        shown.replace(QChar(0x00A0), u' ');
        EXPECT_EQ(shown.toStdString(), std::string(strText.GetString()));
    }
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_TRUE(script.MessageBoxes().front().strText == strText);
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxPlacement, ::testing::Values(
    PlacementCase{"NoOwner", false, CRect(), ShortText, false},
    PlacementCase{"OwnerTopLeft", true, CRect(0, 0, 500, 400), ShortText, false},
    PlacementCase{"OwnerFarRight", true, CRect(1200, 500, 1800, 900), ShortText, false},
    PlacementCase{"SentenceWithAPath", true, CRect(300, 200, 1300, 900), SentenceWithAPath, false},
    PlacementCase{"MegabyteLine", false, CRect(), OneLongLine, true},
    PlacementCase{"ThousandsOfLines", true, CRect(600, 300, 1300, 800), ManyLines, true}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace

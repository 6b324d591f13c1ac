// Captions broken as Win32 breaks them: at CR, LF and CR LF, and where the control breaks words,
// before the word that would pass the line's width; and a multi-line push button shows them so.
#include "platform/afx.h"
#include "platform/win/controls/captionlayout_p.h"
#include "platform/win/controls/ctlfactory_p.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPushButton>

#include <memory>

namespace {

QFont CaptionFont()
{
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    return font;
}

// Plain ASCII here: narrow literals are compiled to Windows-1252, and QString reads UTF-8.
struct BreakCase {
    const char* name;
    const char* caption;
    const char* widthOf;   // the line width is this text's width
    bool bWordBreak;
    QStringList lines;
};

class CaptionBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(CaptionBreak, AsTheControlDrawsIt)
{
    const BreakCase& c = GetParam();
    const QFontMetrics metrics(CaptionFont());
    const int nWidth = AfxCaptionLineWidth(QString(c.widthOf), metrics, true);
    EXPECT_EQ(AfxBreakCaption(QString(c.caption), metrics, nWidth, c.bWordBreak, true), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptionBreak,
    ::testing::Values(
        BreakCase{"OnlyAtLineBreaksWithoutWordBreak", "Alle bezahlten Rechnungen \r loeschen", "Alle", false,
                  {"Alle bezahlten Rechnungen ", " loeschen"}},
        BreakCase{"BetweenWordsToTheWidth", "Alle bezahlten Rechnungen \r loeschen", "Alle bezahlten", true,
                  {"Alle bezahlten", "Rechnungen", " loeschen"}},
        BreakCase{"AWordWiderThanTheLineStandsAlone", "Alle Listenfelder \n und gespeicherte", "und", true,
                  {"Alle", "Listenfelder", " und", "gespeicherte"}},
        BreakCase{"CrLfIsOneBreak", "eins\r\nzwei", "eins zwei", true, {"eins", "zwei"}},
        BreakCase{"AMnemonicTakesNoRoom", "&Datei oeffnen", "Datei oeffnen", true, {"&Datei oeffnen"}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(CaptionLayout, AMultiLinePushButtonShowsItsCaptionBrokenToItsWidth)
{
    QWidget parent;
    parent.setFont(CaptionFont());
    const AFX_DLGITEMTEMPLATE item{AfxControlClass::Button, 1060, "Alle bezahlten Rechnungen \r löschen",
                                   WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE, 0, 0, 0, 75, 37};
    std::unique_ptr<QWidget> pButton(AfxCreateControlWidget(item, &parent));
    pButton->setFont(parent.font());
    pButton->setGeometry(0, 0, 112, 60);
    const AfxCaptionLayout layout = AfxCaptionLayoutOf(pButton.get());
    ASSERT_EQ(layout.lines.size(), 3) << layout.lines.join("|").toStdString();
    EXPECT_EQ(static_cast<QPushButton*>(pButton.get())->text(), layout.lines.join(u'\n'));

    AFX_DLGITEMTEMPLATE single = item;
    single.dwStyle &= ~BS_MULTILINE;
    std::unique_ptr<QWidget> pSingle(AfxCreateControlWidget(single, &parent));
    pSingle->setGeometry(0, 0, 112, 60);
    EXPECT_EQ(AfxCaptionLayoutOf(pSingle.get()).lines.size(), 2) << "without BS_MULTILINE only the CR breaks";
}

}  // namespace

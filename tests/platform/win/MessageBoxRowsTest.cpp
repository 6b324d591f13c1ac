// The rows a real message box shows its text in, on screens 1024, 1366 and 1920 pixels wide: lines
// break only at blanks, as Win32 breaks them, never after a hyphen, and nothing of a path is cut. A
// path, a Windows one or one of this file system, stays whole on one row where one row holds it (on
// the widest screen), never broken after its "C:" or a "/"; a path wider than a row breaks only
// after a "\" or "/" or at a blank. A word wider than a row breaks inside it, and what follows it
// shows.
#include "WndTestSupport.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <string>
#include <vector>

namespace {

const char kPath[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\"
                     "Datum 17.12.2026  -  Rechnungsnummer 12345.dat";
const char kFolder[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Archiv2026";
const char kLockFile[] = "/home/anna/.local/share/zentavo/drive_c/Users/Public/QUENTARO/Zentavo/Data/.~KeinDoppelstart.lock.zsave";

struct RowsCase {
    const char* name;
    CString strText;
    const char* pszPath;   // the path of the text
};

void PrintTo(const RowsCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

struct BoxRows {
    std::vector<std::string> rows;
    bool bEachFits = false;   // no row is wider than the box's label
};

// The rows of the box the text is shown in.
BoxRows ShownRowsOfBox(const CString& strText)
{
    CLogWnd owner;
    EXPECT_TRUE(owner.CreateTop("Besitzer"));
    CString strRows;
    BoxRows shown;
    CTestScript script;
    script.Live(AfxModalKind::MessageBox, [&] {
        strRows = AfxTestMessageBoxRows();
        const QLabel* pLabel = QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
        shown.bEachFits = true;
        for (const QString& row : AfxToQString(strRows).split(u'\n'))
            shown.bEachFits = shown.bEachFits && pLabel->fontMetrics().horizontalAdvance(row.trimmed()) <= pLabel->contentsRect().width();
        AfxTestKey(nullptr, 0, VK_RETURN);
    });
    owner.MessageBox(strText, "Hinweis", MB_OK | MB_ICONWARNING);
    int nStart = 0;
    for (CString strRow = strRows.Tokenize("\n", nStart); nStart >= 0; strRow = strRows.Tokenize("\n", nStart))
        shown.rows.push_back(strRow.GetString());
    return shown;
}

std::vector<std::string> RowsOfBox(const CString& strText)
{
    return ShownRowsOfBox(strText).rows;
}

bool OnWidestScreen()
{
    return QGuiApplication::primaryScreen()->geometry().width() >= 1920;
}

class MessageBoxRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(MessageBoxRows, KeepAPathWhole)
{
    const RowsCase& c = GetParam();
    const std::vector<std::string> rows = RowsOfBox(c.strText);
    ASSERT_FALSE(rows.empty());
    std::string joined, shown;
    std::vector<size_t> breaks;   // where in the joined text a row ends
    for (const std::string& row : rows) {
        shown += row + "\n";
        joined += row;
        breaks.push_back(joined.size());
    }
    EXPECT_EQ(joined.find("…"), std::string::npos) << shown;
    const size_t nPath = joined.find(c.pszPath);
    ASSERT_NE(nPath, std::string::npos) << shown;
    const size_t nEnd = nPath + std::string(c.pszPath).size();
    bool bOnOneRow = false;
    for (const std::string& row : rows)
        bOnOneRow = bOnOneRow || row.find(c.pszPath) != std::string::npos;
    if (OnWidestScreen()) {
        EXPECT_TRUE(bOnOneRow) << shown;
    }
    for (const size_t nBreak : breaks) {
        if (nBreak > nPath && nBreak < nEnd) {
            EXPECT_TRUE(joined[nBreak - 1] == '\\' || joined[nBreak - 1] == '/' || joined[nBreak - 1] == ' ') << shown;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxRows, ::testing::Values(
    RowsCase{"PathOnItsOwnLine",
             CString("Die gespeicherte Rechnung kann nicht geöffnet werden:\n\n") + kPath +
                 "\n\nDie Datei wurde gelöscht oder ist nicht lesbar.",
             kPath},
    RowsCase{"PathInASentence",
             CString("Die gedruckte Rechnung konnte nicht gespeichert werden.\n\nDer Zugriff auf ") + kPath +
                 " wurde verweigert.\n\nSie wird nicht in >>Rechnungen - Verwalten<< eingetragen.",
             kPath},
    RowsCase{"FolderPath", CString("Der Ordner ") + kFolder +
                               " fehlt und wird nicht angelegt, weil der Datenträger schreibgeschützt ist.",
             kFolder},
    RowsCase{"PathOfThisFileSystem",
             CString("Sie liegt auf der Festplatte unter\n") + kLockFile +
                 "\nIst sie vorhanden, darf sie entfernt werden, solange weder Zentavo noch Orvada\n"
                 "auf diesem Datenordner läuft, unter keinem Benutzerkonto.",
             kLockFile}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// A name of 5,000 characters without a blank or "\" in a path, or a word as long beside no path:
// the box breaks it inside, no row is wider than the box, and the sentence after it shows.
TEST(MessageBoxRowsOfWords, AWordLongerThanARowBreaksInsideItAndWhatFollowsShows)
{
    const CString strLong(std::string(5000, 'x').c_str());
    const char kAfter[] = "Ihre bisherigen Daten und die Sicherung bleiben unverändert erhalten.";
    for (const CString& strWord : {"C:\\Sicherung\\Data\\RechnungenVerwalten\\" + strLong + ".dat", strLong}) {
        const BoxRows shown = ShownRowsOfBox("Die Daten wurden nicht wiederhergestellt.\n\n"
                                             "In der Sicherung fehlt, was ein Datenordner braucht:\n"
                                             + strWord + "\n" + kAfter + "\n");
        std::string joined;
        size_t nRowsOfTheWord = 0;
        for (const std::string& row : shown.rows) {
            joined += row;
            nRowsOfTheWord += row.find("xxxxx") != std::string::npos ? 1 : 0;
        }
        EXPECT_NE(joined.find(kAfter), std::string::npos) << joined;
        EXPECT_GT(nRowsOfTheWord, 1u) << joined;
        EXPECT_TRUE(shown.bEachFits) << joined;
    }
}

// "mate-calc" stays one word wherever its line wraps: of so many, some would end a row.
TEST(MessageBoxRowsOfWords, NeverBreakAtAHyphen)
{
    CString strText = "Es wurde kein Rechner gefunden. Bitte installieren Sie eines der Programme";
    for (int i = 0; i < 12; ++i)
        strText += " gnome-calculator, kcalc, galculator, mate-calc, qalculate-gtk oder xcalc";
    const std::vector<std::string> rows = RowsOfBox(strText);
    ASSERT_GT(rows.size(), 1u);
    for (const std::string& row : rows)
        EXPECT_NE(row.back(), '-') << row;
}

} // namespace

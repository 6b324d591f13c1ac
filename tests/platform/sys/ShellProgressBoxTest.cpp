// The box a copy shows while it runs, as the replace prompts met along the way see it.
#include "platform/afx.h"
#include "platform/core/afxclock.h"
#include "platform/sys/afxshfileopui_p.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/driveroot.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Put(const std::string& relative)
{
    const fs::path path = fs::path(AfxTestDriveRoot()) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << relative;
}

// Answers every replace prompt with "Ja", noting what the progress box shows at each and moving the
// manual clock on by the next of the steps.
class ProgressAtPrompts {
public:
    explicit ProgressAtPrompts(std::vector<int64_t> clockSteps = {}) : m_clockSteps(std::move(clockSteps))
    {
        AfxUseManualClock(0);
        AfxSetModalHook([this](const AfxModalRequest& request, AfxModalAnswer& answer) {
            if (request.kind != AfxModalKind::ShellPrompt)
                return false;
            m_shown.push_back(AfxTestShellProgressRows().GetString());
            if (m_shown.size() <= m_clockSteps.size())
                AfxAdvanceManualClock(m_clockSteps[m_shown.size() - 1]);
            answer.nResult = IDYES;
            return true;
        });
    }
    ~ProgressAtPrompts()
    {
        AfxSetModalHook(nullptr);
        AfxUseRealClock();
    }

    std::vector<std::string> m_shown;

private:
    std::vector<int64_t> m_clockSteps;
};

int Copy(const std::vector<std::string>& from, const char* pszTitle, FILEOP_FLAGS fFlags, HWND hWnd = NULL)
{
    std::string list;
    for (const std::string& path : from)
        list += path + '\0';
    list += '\0';
    const std::string to = std::string("C:\\B") + '\0';
    SHFILEOPSTRUCTA op {};
    op.wFunc = FO_COPY;
    op.pFrom = list.c_str();
    op.pTo = to.c_str();
    op.fFlags = fFlags;
    op.lpszProgressTitle = pszTitle;
    op.hwnd = hWnd;
    return SHFileOperationA(&op);
}

// It paints at its first file and then only once the clock has moved on 150 ms since it last did:
// 200 ms after the first file, then 100 ms (not yet), and 100 ms more.
TEST(ShellProgressBox, PaintsTheFileAndTheFilesDoneAtMostEveryFewTenthsOfASecond)
{
    for (const char* pszName : {"A/1.dat", "A/2.dat", "A/3.dat", "A/4.dat", "B/2.dat", "B/3.dat", "B/4.dat"})
        Put(pszName);
    ProgressAtPrompts prompts({200, 100, 100});
    EXPECT_EQ(Copy({"C:\\A\\*.dat"}, "Ihre Daten werden in \"C:\\B\" gesichert.", 0), 0);
    const std::string strLines = "Kopieren...\nIhre Daten werden in \"C:\\B\" gesichert.\n";
    EXPECT_EQ(prompts.m_shown, (std::vector<std::string>{strLines + "1.dat\n0 von 4 Dateien", strLines + "2.dat\n1 von 4 Dateien",
                                                         strLines + "2.dat\n1 von 4 Dateien"}));
    EXPECT_EQ(AfxTestShellProgressRows(), "") << "the box goes with the copy";
}

struct BoxCase {
    const char* pszName;
    std::vector<std::string> from;
    const char* pszTitle;
    FILEOP_FLAGS fFlags;
    std::string shown; // at the prompt for the last file
};

class ShellProgressBoxLines : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ShellProgressBoxLines, SayWhatIsBeingDone)
{
    for (const char* pszName : {"A/Data/1.dat", "A/Data/Archiv/2.dat", "A/Data/Archiv/3.dat", "B/3.dat", "B/Archiv/3.dat"})
        Put(pszName);
    ProgressAtPrompts prompts;
    EXPECT_EQ(Copy(GetParam().from, GetParam().pszTitle, GetParam().fFlags), 0);
    ASSERT_EQ(prompts.m_shown.size(), 1u);
    EXPECT_EQ(prompts.m_shown[0], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ShellProgressBoxLines, ::testing::Values(
    BoxCase{"TheOperationsOwnLineWithoutATitle", {"C:\\A\\Data\\Archiv\\*"}, nullptr, 0,
            "Kopieren...\nDie Dateien werden kopiert.\n2.dat\n0 von 2 Dateien"},
    BoxCase{"TheCallersLineAndEveryFileOfAFolder", {"C:\\A\\Data\\1.dat", "C:\\A\\Data\\Archiv"}, "Ihre Daten werden gesichert.", 0,
            "Kopieren...\nIhre Daten werden gesichert.\n1.dat\n0 von 3 Dateien"},
    BoxCase{"SimpleProgressTitledAndWithoutFiles", {"C:\\A\\Data\\Archiv\\*"}, "Sicherung läuft", FOF_SIMPLEPROGRESS,
            "Sicherung läuft\nSicherung läuft\n0 von 2 Dateien"}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.pszName); });

// Where the box stands: centred over the operation's window, else over the main window, else on
// the screen, as a dialog without a place of its own; never at the screen's corner.
struct PlaceCase {
    const char* pszName;
    bool bOperationsWindow; // the window is the operation's (hwnd)
    bool bMainWindow;       // the window is the program's main window
};

class ShellProgressBoxPlace : public ::testing::TestWithParam<PlaceCase> {};

class CPlaceApp : public CWinApp {};

TEST_P(ShellProgressBoxPlace, IsCentredOverItsOwner)
{
    const PlaceCase& c = GetParam();
    // The box is up from the first file on; the second one's replace prompt looks at it.
    for (const char* pszName : {"A/1.dat", "A/2.dat", "B/2.dat"})
        Put(pszName);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 1200, 500, 600, 400, NULL, NULL));
    CPlaceApp app;
    app.m_pMainWnd = c.bMainWindow ? &owner : nullptr;
    std::optional<QRect> box;
    AfxSetModalHook([&](const AfxModalRequest& request, AfxModalAnswer& answer) {
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (pWidget->objectName() == QLatin1String(kShellProgressBoxName) && pWidget->isVisible())
                box = pWidget->frameGeometry();
        answer.nResult = request.kind == AfxModalKind::ShellPrompt ? IDYES : IDOK;
        return true;
    });
    EXPECT_EQ(Copy({"C:\\A\\*.dat"}, nullptr, 0, c.bOperationsWindow ? owner.m_hWnd : NULL), 0);
    AfxSetModalHook(nullptr);
    app.m_pMainWnd = nullptr;
    ASSERT_TRUE(box.has_value());
    const QRect over = c.bOperationsWindow || c.bMainWindow ? AfxWidgetOf(&owner)->window()->frameGeometry()
                                                            : QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((box->center() - over.center()).manhattanLength(), 2)
        << "box at " << box->x() << "," << box->y() << " size " << box->width() << "x" << box->height();
}

INSTANTIATE_TEST_SUITE_P(Table, ShellProgressBoxPlace, ::testing::Values(
    PlaceCase{"OverTheOperationsWindow", true, false},
    PlaceCase{"OverTheMainWindow", false, true},
    PlaceCase{"OnTheScreenWithoutEither", false, false}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.pszName); });

// Its line of what is being done breaks as a message box breaks its lines: at a blank, never after
// a hyphen, and the path whole on one row that holds it.
TEST(ShellProgressBox, BreaksItsLineAtBlanksAndKeepsAPathWithHyphensWhole)
{
    // The box is up from the first file on; the second one's replace prompt looks at it.
    for (const char* pszName : {"A/1.dat", "A/2.dat", "B/2.dat"})
        Put(pszName);
    const std::string path = "C:\\Sicherung-für-Meldungsfenster-und-Umbrüche\\Data";
    const std::string line = "Ihre Daten werden in \"" + path + "\" gesichert.";
    ProgressAtPrompts prompts;
    EXPECT_EQ(Copy({"C:\\A\\*.dat"}, line.c_str(), 0), 0);
    ASSERT_EQ(prompts.m_shown.size(), 1u);
    std::vector<std::string> rows;
    std::string joined;
    for (size_t from = 0, end = 0; from <= prompts.m_shown[0].size(); from = end + 1) {
        end = std::min(prompts.m_shown[0].find('\n', from), prompts.m_shown[0].size());
        rows.push_back(prompts.m_shown[0].substr(from, end - from));
    }
    ASSERT_GE(rows.size(), 5u) << prompts.m_shown[0] << ": the title, the line in two rows, the file, the bar";
    for (size_t i = 1; i + 2 < rows.size(); ++i) {
        EXPECT_NE(rows[i].back(), '-') << prompts.m_shown[0];
        joined += rows[i];
    }
    EXPECT_EQ(joined, line);
    bool bPathOnARow = false;
    for (const std::string& row : rows)
        bPathOnARow = bPathOnARow || row.find(path) != std::string::npos;
    EXPECT_TRUE(bPathOnARow) << prompts.m_shown[0];
}

} // namespace

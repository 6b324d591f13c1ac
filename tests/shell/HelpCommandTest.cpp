// "Hilfe öffnen" where the help cannot be shown: the user is told which file and why.
#include "ZentavoFixture.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/emptydesktop.h"
#include "platform/test/tempfolder.h"
#include "resources/zentavo/resource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace zentavo;

namespace {

namespace fs = std::filesystem;

enum class HelpFile { Regular, Fifo, Folder, Missing };

struct HelpCase {
    const char* pszName;
    HelpFile file;
    const char* pszOpener;   // the body of an xdg-open on PATH; null: there is none
    bool bOpenerTried;
    const char* pszReason;
};

const char kNoFile[] = "Die Hilfedatei fehlt oder ist keine lesbare Datei.";
const char kNoViewer[] = "Auf diesem Computer ist kein Programm eingerichtet, das\n"
                         "Hilfedateien (.chm) anzeigt. Bitte installieren Sie eines,\n"
                         "zum Beispiel xchm.";

// Deletes whatever is at the help path first, so each case starts from nothing and Missing needs
// no branch of its own. Regular writes a short ordinary file, Fifo makes a named pipe with mode
// 0600, and Folder makes a directory.
void PutHelpFile(HelpFile file)
{
    const std::string path = InstallFile("Hilfe.chm");
    fs::remove_all(path);
    // A failing ASSERT_EQ here only returns from PutHelpFile, not from the test that called it.
    if (file == HelpFile::Fifo)
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    else if (file == HelpFile::Folder)
        fs::create_directory(path);
    else if (file == HelpFile::Regular)
        std::ofstream(path) << "ITSF";
}

class HelpNotShown : public ZentavoTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpNotShown, NamesTheFileAndWhy)
{
    const HelpCase& c = GetParam();
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    PutHelpFile(c.file);
    CEmptyDesktop desktop;
    const std::string openers = AfxTestMakeTemporaryFolder("oeffner");
    if (c.pszOpener) {
        const std::string opener = openers + "/xdg-open";
        std::ofstream(opener) << "#!/bin/sh\n" << c.pszOpener;
        // owner_all includes the execute bit, so the script can run as xdg-open. PATH is then
        // replaced, not extended, so this folder is the only one searched. With pszOpener null,
        // PATH is left as it is.
        fs::permissions(opener, fs::perms::owner_all);
        setenv("PATH", openers.c_str(), 1);
    }
    // While the box is open nothing waits on the file: the opener has been tried or not, and is done.
    size_t nTriedWhileShown = 0;
    // Runs while the message box is modal: it records how many launches the desktop saw, then
    // Enter closes the box so that Command can return.
    script.Live(AfxModalKind::MessageBox, [&] {
        nTriedWhileShown = desktop.Launches().size();
        AfxTestKey(nullptr, 0, VK_RETURN);
    });
    Command(ID_HELP_OPEN);
    // In the fifo and folder cases the opener would sleep for 60 seconds. Expecting zero launches
    // checks that the file is refused before any opener is started.
    EXPECT_EQ(nTriedWhileShown, c.bOpenerTried ? 1u : 0u);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strCaption, CString("Hilfe öffnen..."));
    // The expected text is a fixed header, the help file's Windows path and a blank line, followed
    // by the reason for the case.
    EXPECT_EQ(boxes[0].strText, CString("Die Hilfe konnte nicht geöffnet werden:\n"
                                        "\n"
                                        "C:\\Users\\Public\\QUENTARO\\Zentavo\\Hilfe.chm\n"
                                        "\n") +
                                    c.pszReason);
    fs::remove_all(openers);
}

// Each case's pszName becomes its test name.
INSTANTIATE_TEST_SUITE_P(Table, HelpNotShown, ::testing::Values(
    HelpCase{"no_opener", HelpFile::Regular, nullptr, true, kNoViewer},
    HelpCase{"no_viewer_for_the_type", HelpFile::Regular, "exit 3\n", true, kNoViewer},
    HelpCase{"fifo", HelpFile::Fifo, "exec /bin/sleep 60\n", false, kNoFile},
    HelpCase{"folder", HelpFile::Folder, "exec /bin/sleep 60\n", false, kNoFile},
    HelpCase{"missing", HelpFile::Missing, nullptr, false, kNoFile}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.pszName); });

}  // namespace

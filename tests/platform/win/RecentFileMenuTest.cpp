// The recent-file list in the file menu: the entries replace the menu's placeholder item, newest
// first, and choosing one opens it again.
#include "DocViewTestSupport.h"
#include "platform/test/driveroot.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// One resource ID shared by the menu, the string table entry and the document template.
const UINT IDR_MRUFRAME = 212;

// The ID_FILE_MRU_FILE1 item is the one that shows greyed while the recent list is empty.
const AFX_MENU_ITEM_RESOURCE kRecentMenu[] = {
    {MF_POPUP | MF_END, 0, "&Datei"},
    {MF_STRING, ID_FILE_MRU_FILE1, "Zuletzt geöffnete Datei"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_END, ID_APP_EXIT, "&Beenden"},
};
const AFX_STRING_ENTRY kRecentStrings[] = {{IDR_MRUFRAME, "Liste\n\nListe\n\n\n"}};

class CListApp : public CWinApp {
public:
    CListApp() : CWinApp("Listenprogramm") {}
    BOOL InitInstance() override
    {
        SetRegistryKey("QUENTARO Test");
        // Loads the stored recent list, here with room for four entries.
        LoadStdProfileSettings(4);
        AddDocTemplate(new CSingleDocTemplate(IDR_MRUFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CFrameWnd),
                                              RUNTIME_CLASS(CTestView)));
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        return ProcessShellCommand(cmdInfo);
    }
};

class RecentFileMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the configuration directory at a fresh temporary folder, so nothing a previous
        // run stored shows up; the first test relies on the list starting empty.
        setenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit().constData(), 1);
        AfxRegisterMenuResource(IDR_MRUFRAME, kRecentMenu, AFX_COUNTOF(kRecentMenu));
        AfxSetStringTable(kRecentStrings, AFX_COUNTOF(kRecentStrings));
        // InitInstance is called directly, without AfxWinMain, so no message loop runs; TearDown
        // ends the program through EndTestProgram.
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd);
        ASSERT_NE(m_pFrame, nullptr);
    }
    void TearDown() override
    {
        EndTestProgram(m_app);
        unsetenv("XDG_CONFIG_HOME");
    }
    // The file menu as it shows after opening: each item's text, "-" for a separator, "(grau)" after a greyed one.
    std::vector<std::string> OpenFileMenu()
    {
        CMenu* pPopup = m_pFrame->GetMenu()->GetSubMenu(0);
        // WM_INITMENUPOPUP lets the frame fill the recent entries into the popup before its items
        // are read.
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup->m_hMenu), 0);
        std::vector<std::string> items;
        for (int i = 0; i < pPopup->GetMenuItemCount(); ++i) {
            CString text;
            pPopup->GetMenuString(UINT(i), text, MF_BYPOSITION);
            const UINT nState = pPopup->GetMenuState(UINT(i), MF_BYPOSITION);
            items.push_back(nState & MF_SEPARATOR ? "-" : std::string(text) + (nState & MF_GRAYED ? " (grau)" : ""));
        }
        return items;
    }

    QTemporaryDir m_config;
    CListApp m_app;
    CFrameWnd* m_pFrame = nullptr;
};

TEST_F(RecentFileMenuTest, AnEmptyListLeavesThePlaceholderGreyed)
{
    EXPECT_EQ(OpenFileMenu(), (std::vector<std::string>{"Zuletzt geöffnete Datei (grau)", "-", "&Beenden"}));
}

TEST_F(RecentFileMenuTest, EntriesStandNewestFirstAndAreOpenedAgain)
{
    std::filesystem::create_directories(AfxTestDriveRoot() + "/Daten");
    std::ofstream(AfxTestDriveRoot() + "/Daten/Alt.dat") << "";
    m_app.AddToRecentFileList("C:\\Daten\\Alt.dat");
    m_app.AddToRecentFileList("C:\\Daten\\Kunden & Preise.dat");
    // The & in the file name is doubled so the menu shows it literally instead of taking it as a
    // mnemonic. The entries are numbered &1 and &2, newest first.
    const std::vector<std::string> expected = {"&1 C:\\Daten\\Kunden && Preise.dat", "&2 C:\\Daten\\Alt.dat", "-",
                                               "&Beenden"};
    EXPECT_EQ(OpenFileMenu(), expected);
    // Opening the menu again shows the same entries once.
    EXPECT_EQ(OpenFileMenu(), expected);

    // ID_FILE_MRU_FILE1 + 1 picks the second entry, Alt.dat, the only one created on the test
    // drive; opening it moves it to the top.
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_MRU_FILE1 + 1, 0), 0);
    std::vector<std::string> items = OpenFileMenu();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].substr(0, 3), "&1 ");
    EXPECT_NE(items[0].find("Alt.dat"), std::string::npos);
}

} // namespace

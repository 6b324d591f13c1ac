// The welcome box: the start counter, the update check against a local web server, and the
// update notice with the page it opens, also where no browser can open it.
#include "ZentavoFixture.h"
#include "platform/test/emptydesktop.h"

#include "tests/platform/net/LocalHttpServer.h"

#include "shell/ProgramStateReset.h"
#include "shell/ProgrammUpdateDlg.h"
#include "shell/WillkommenDlg.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/launches.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace zentavo;

namespace {

// Answers one request after a pause that stays within the layer's time-out.
class SlowHttpServer {
public:
    // Binds the listener to the loopback address with port zero, so the system picks a free port,
    // and getsockname reads that port back for Address. The thread is started last, after every
    // member it reads has been set.
    SlowHttpServer(std::string response, std::chrono::milliseconds pause) : m_response(std::move(response))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 1);
        socklen_t nLength = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &nLength);
        m_nPort = ntohs(address.sin_port);
        // The thread serves one connection only. It reads once, up to 1024 bytes, without waiting
        // for the whole request, holds the answer back for the pause, then sends it and closes.
        m_thread = std::thread([this, pause] {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            // accept4 fails when the destructor shuts the listener down before any client came;
            // the thread then ends without answering.
            if (client < 0)
                return;
            char buffer[1024];
            (void)::recv(client, buffer, sizeof buffer, 0);
            std::this_thread::sleep_for(pause);
            ::send(client, m_response.data(), m_response.size(), MSG_NOSIGNAL);
            ::close(client);
        });
    }
    // The listener is shut down before the join, so a thread still blocked in accept4 returns and
    // the join does not wait forever.
    ~SlowHttpServer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_nPort); }

private:
    std::string m_response;
    int m_listener = -1;
    int m_nPort = 0;
    std::thread m_thread;
};

// Runs the welcome dialog on its own, without starting the program. SetUp sets the manual clock,
// resets the program state and lays out the skeleton, and each test points the maker's address at
// its own server through Run.
class WelcomeBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxUseManualClock(1781000000);
        ResetProgramState();
        LayOutSkeleton();
    }
    void TearDown() override
    {
        unsetenv("ZENTAVO_MAKER_WEB_ADDRESS");
        AfxUseRealClock();
    }
    // Runs the box to its end with the maker's site at strAddress, the test's script answering it.
    INT_PTR Run(const std::string& strAddress)
    {
        // The variable is set just before DoModal, so the check the box runs sees this test's
        // address; TearDown removes it again even after a failed assertion.
        setenv("ZENTAVO_MAKER_WEB_ADDRESS", strAddress.c_str(), 1);
        return m_dlg.DoModal();
    }

    // Built with the fixture, so before SetUp resets the program state; tests read its fields
    // after Run returns.
    CWillkommenDlg m_dlg;
};

struct UpdateCheckCase {
    const char* pszName;
    const char* pszStatus;          // null: nothing listens
    std::string page;
    const char* pszInstalled;       // Version.dat; null: missing
    BYTE bUpdateAvailable;
    const char* pszFoundMarker;     // VersionInternet.dat afterwards
    bool bFileErrorShown;
};

class UpdateCheck : public WelcomeBox, public ::testing::WithParamInterface<UpdateCheckCase> {};

TEST_P(UpdateCheck, ComparesThePagesMarkerWithTheInstalledOne)
{
    const UpdateCheckCase& c = GetParam();
    if (c.pszInstalled)
        WriteFile(DataFile("Version.dat"), c.pszInstalled);
    else
        std::remove(DataFile("Version.dat").c_str());
    // The server is built for every row, with a 200 status when the row has none; for such rows
    // the address below points elsewhere and this server goes unused.
    LocalHttpServer server({{"/updatemoeglich.html", HttpResponse(c.pszStatus ? c.pszStatus : "200 OK", c.page)}});
    // A row without a status gets a port where nothing listens, so the check meets a refused
    // connection instead of an answer.
    const std::string strAddress = c.pszStatus ? server.Url("") : "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort());
    CTestScript script;
    // Advancing the manual clock by 2000 ms passes both ticks that ChecksOnlyOnTheSecondTick steps
    // through one at a time, so the check runs and the box ends.
    script.Dialog(IDD_WELCOME, [](CDialog&) { AfxTestAdvanceClock(2000); });
    // Only the row without Version.dat queues an answer, because only that row expects a message
    // box.
    if (c.bFileErrorShown)
        script.MessageBox(IDOK);
    EXPECT_EQ(Run(strAddress), IDOK);
    EXPECT_EQ(m_dlg.m_bUpdateAvailable, c.bUpdateAvailable);
    EXPECT_EQ(ReadFile(DataFile("VersionInternet.dat")), c.pszFoundMarker);
    EXPECT_EQ(script.MessageBoxes().size(), c.bFileErrorShown ? 1u : 0u);
}

// The rows set out the marker rules. The smaller of two markers is taken, and a line break inside
// a marker is dropped. 500 still counts while 0 and 501 do not. Where no marker counts (none on
// the page, an error page, no server), XXX500XXX is stored and no update is flagged. A marker with
// no Version.dat to compare against shows one message box and is stored without flagging an
// update.
INSTANTIATE_TEST_SUITE_P(Table, UpdateCheck, ::testing::Values(
    UpdateCheckCase{"marker_equal", "200 OK", "<p>XXX7XXX</p>\r\n", "XXX7XXX", 0, "XXX7XXX", false},
    UpdateCheckCase{"marker_differs", "200 OK", "<p>XXX8XXX</p>\r\n", "XXX7XXX", 1, "XXX8XXX", false},
    UpdateCheckCase{"smallest_marker_wins", "200 OK", "XXX9XXX und XXX3XXX\n", "XXX3XXX", 0, "XXX3XXX", false},
    UpdateCheckCase{"marker_split_across_lines", "200 OK", "<b>XXX1\r\n2XXX</b>\r\n", "XXX12XXX", 0, "XXX12XXX", false},
    UpdateCheckCase{"last_marker_counts", "200 OK", "XXX500XXX", "XXX1XXX", 1, "XXX500XXX", false},
    UpdateCheckCase{"no_marker", "200 OK", "XXX0XXX XXX501XXX", "XXX1XXX", 0, "XXX500XXX", false},
    UpdateCheckCase{"no_marker_needs_no_version_file", "200 OK", "<html></html>", nullptr, 0, "XXX500XXX", false},
    UpdateCheckCase{"error_page", "404 Not Found", "<h1>Nicht gefunden</h1>", "XXX1XXX", 0, "XXX500XXX", false},
    UpdateCheckCase{"version_file_missing", "200 OK", "XXX2XXX", nullptr, 0, "XXX2XXX", true},
    UpdateCheckCase{"server_down", nullptr, "", "XXX1XXX", 0, "XXX500XXX", false}),
    [](const ::testing::TestParamInfo<UpdateCheckCase>& info) { return std::string(info.param.pszName); });

TEST_F(WelcomeBox, SlowServerWithinTheTimeOutIsRead)
{
    // The answer comes after 700 ms, and the test expects it still to be read, stored and flagged.
    SlowHttpServer server(HttpResponse("200 OK", "XXX4XXX"), std::chrono::milliseconds(700));
    CTestScript script;
    script.Dialog(IDD_WELCOME, [](CDialog&) { AfxTestAdvanceClock(2000); });
    EXPECT_EQ(Run(server.Address()), IDOK);
    EXPECT_EQ(m_dlg.m_bUpdateAvailable, 1);
    EXPECT_EQ(ReadFile(DataFile("VersionInternet.dat")), "XXX4XXX");
}

TEST_F(WelcomeBox, ChecksOnlyOnTheSecondTick)
{
    LocalHttpServer server({{"/updatemoeglich.html", HttpResponse("200 OK", "XXX9XXX")}});
    CTestScript script;
    // The clock is stepped in two halves. After the first 1000 ms the box is shown with its
    // picture hidden and no marker stored yet; only the second 1000 ms lets the check write
    // VersionInternet.dat.
    script.Dialog(IDD_WELCOME, [](CDialog& dlg) {
        AfxTestAdvanceClock(1000);
        EXPECT_FALSE(FileExists(DataFile("VersionInternet.dat")));
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_WELCOME_PICTURE)->IsWindowVisible());
        AfxTestAdvanceClock(1000);
    });
    EXPECT_EQ(Run(server.Url("")), IDOK);
    EXPECT_EQ(ReadFile(DataFile("VersionInternet.dat")), "XXX9XXX");
}

struct CounterCase {
    const char* pszBefore;   // null: no file
    const char* pszAfter;
};

class StartCounter : public WelcomeBox, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(StartCounter, RunsFromOneToNineThenZero)
{
    if (GetParam().pszBefore)
        WriteFile(DataFile("Update-Suche.dat"), GetParam().pszBefore);
    CTestScript script;
    script.Dialog(IDD_WELCOME, [](CDialog&) { AfxTestAdvanceClock(2000); });
    // The address is an unused port, so the check fails at once and only the counter file's change
    // is compared.
    Run("http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()));
    EXPECT_EQ(ReadFile(DataFile("Update-Suche.dat")), GetParam().pszAfter);
}

// A missing file and text that is not a number both give 1, 3 counts up to 4, 9 and 10 both become
// 0, and 15 is left as it is.
INSTANTIATE_TEST_SUITE_P(Table, StartCounter, ::testing::Values(
    CounterCase{nullptr, "1"},
    CounterCase{"3", "4"},
    CounterCase{"9", "0"},
    CounterCase{"10", "0"},
    CounterCase{"15", "15"},
    CounterCase{"kein Wert", "1"}));

struct NoticeCase {
    int nButton;
    BYTE bUpdateChosen;
    bool bPageOpened;
};

// Not derived from WelcomeBox: the notice runs alone, with no skeleton laid out and no manual
// clock set.
class UpdateNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(UpdateNotice, ButtonsEndItWithOkAndOnlyOneOpensTheSecurePage)
{
    setenv("ZENTAVO_MAKER_WEB_ADDRESS", "http://hersteller.test", 1);
    CLaunchCapture launches;
    CProgrammUpdateDlg dlg;
    CTestScript script;
    script.Dialog(IDD_PROGRAM_UPDATE, [](CDialog& notice) {
        // Escape is sent first; the notice must stay open, and only the row's button ends it.
        AfxTestKey(&notice, 0, VK_ESCAPE);
        EXPECT_TRUE(notice.IsWindowVisible()) << "Escape does not end the notice";
        AfxTestClick(&notice, GetParam().nButton);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Removed by hand, since this test has no TearDown of its own.
    unsetenv("ZENTAVO_MAKER_WEB_ADDRESS");
    EXPECT_EQ(dlg.m_bUpdateChosen, GetParam().bUpdateChosen);
    // ASSERT instead of EXPECT, so the element below is read only when the count is right.
    ASSERT_EQ(launches.Launches().size(), GetParam().bPageOpened ? 1u : 0u);
    if (GetParam().bPageOpened) {
        // The address was given with http, yet the page expected is https with the download path
        // appended, its space written as %20.
        EXPECT_EQ(launches.Launches()[0].arguments.back(), "https://hersteller.test/download%20zentavo.html");
    }
}

// Both buttons end the notice with IDOK; only the open-page button sets the choice and leads to a
// launch.
INSTANTIATE_TEST_SUITE_P(Table, UpdateNotice, ::testing::Values(
    NoticeCase{IDC_OPEN_UPDATE_PAGE, 1, true},
    NoticeCase{IDOK, 0, false}));

// Without a browser the user is told the address before the program ends for the update.
TEST(UpdateNoticeWithoutBrowser, ShowsTheAddressAndGoesOn)
{
    setenv("ZENTAVO_MAKER_WEB_ADDRESS", "http://hersteller.test", 1);
    // With CEmptyDesktop no browser handles the page, but the one launch attempt is still recorded
    // and counted below.
    CEmptyDesktop desktop;
    CProgrammUpdateDlg dlg;
    CTestScript script;
    script.Dialog(IDD_PROGRAM_UPDATE, [](CDialog& notice) { AfxTestClick(&notice, IDC_OPEN_UPDATE_PAGE); });
    // The warning is answered with IDOK; the notice still ends with IDOK and the choice stays set.
    script.MessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    unsetenv("ZENTAVO_MAKER_WEB_ADDRESS");
    EXPECT_EQ(dlg.m_bUpdateChosen, 1);
    ASSERT_EQ(desktop.Launches().size(), 1u) << "the opener was looked for";
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const AfxModalRequest box = script.MessageBoxes()[0];
    EXPECT_EQ(box.strCaption, CString("Internetseite öffnen..."));
    EXPECT_EQ(box.strText, CString("Die Internetseite konnte nicht geöffnet werden:\n"
                                   "\n"
                                   "https://hersteller.test/download%20zentavo.html\n"
                                   "\n"
                                   "Auf diesem Computer ist kein Browser eingerichtet, der sie öffnet.\n"
                                   "Geben Sie die Adresse bitte selbst in einen Browser ein."));
    EXPECT_EQ(box.nType, UINT(MB_ICONWARNING | MB_OK));
}

class UpdateChosen : public ZentavoTest {};

TEST_F(UpdateChosen, EndsTheProgramWithoutBackup)
{
    LocalHttpServer server({{"/updatemoeglich.html", HttpResponse("200 OK", "XXX2XXX")}});
    // Set after ZentavoTest::SetUp, replacing its address where nothing answers with this test's
    // server, which the welcome box then checks.
    setenv("ZENTAVO_MAKER_WEB_ADDRESS", server.Url("").c_str(), 1);
    CLaunchCapture launches;
    CTestScript script;
    // Both answers are queued before Start, the welcome box's first and then the notice's, which
    // the test expects the check to bring up.
    AnswerWelcomeBox(script);
    script.Dialog(IDD_PROGRAM_UPDATE, [](CDialog& notice) { AfxTestClick(&notice, IDC_OPEN_UPDATE_PAGE); });
    ASSERT_NE(Start(), nullptr);
    // Choosing the update is expected to set the view's flag, skip the backup on exit and post a
    // quit; TearDown then closes the program that is still open.
    EXPECT_EQ(m_pView->m_bUpdateChosen, 1);
    EXPECT_EQ(g_bSkipBackupOnExit, 1);
    EXPECT_TRUE(QuitPosted());
    EXPECT_EQ(launches.Launches().size(), 1u);
}

}  // namespace

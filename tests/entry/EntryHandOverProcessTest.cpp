// The entry dialog with the real customer database program, started by its button as a process of
// its own.
#include "EntryTestSupport.h"

#include "platform/test/launches.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <sys/types.h>

using namespace zentavo;

namespace {

const char kTitle[] = "Orvada - Datenbank Bereit";

// Real time: the timers of the dialog run while the layer's messages are pumped.
template <class Done>
bool PumpUntil(Done bDone, int nLimitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!bDone()) {
        if (timer.elapsed() > nLimitMs)
            return false;
        AfxTestAdvanceClock(10);
        QThread::msleep(20);
    }
    return true;
}

class EntryWithCustomerDb : public EntryDialogTest {
protected:
    void SetUp() override
    {
        EntryDialogTest::SetUp();
        AfxUseRealClock();
        setenv("ZENTAVO_PROGRAM_DIR", std::filesystem::path(ORVADA_PROGRAM).parent_path().c_str(), 1);
        // The customer database as the installation brings it.
        std::filesystem::copy_file(ZENTAVO_SKELETON "/Data/Orvada.mdb", DataFolder() + "/Orvada.mdb",
                                   std::filesystem::copy_options::overwrite_existing);
        m_launches.StartForReal("Orvada");
    }
    void TearDown() override
    {
        if (HWND hWnd = FindWindowA(NULL, kTitle)) {
            PostMessage(hWnd, WM_CLOSE, 0, 0);
            PumpUntil([] { return FindWindowA(NULL, kTitle) == nullptr; }, 20000);
        }
        unsetenv("ZENTAVO_PROGRAM_DIR");
        EntryDialogTest::TearDown();
    }

    CLaunchCapture m_launches;
};

// The customer database's processes: those running the built program.
std::vector<pid_t> CustomerDbProcesses()
{
    std::vector<pid_t> pids;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", error);
        if (!error && exe == std::filesystem::path(ORVADA_PROGRAM))
            pids.push_back(pid_t(std::stoi(entry.path().filename().string())));
    }
    return pids;
}

// How the program ends without handing an address over.
struct EndCase {
    const char* name;
    void (*end)(HWND hWnd);
};

const EndCase kEndCases[] = {
    {"ClosedFromOutside", [](HWND hWnd) { PostMessage(hWnd, WM_CLOSE, 0, 0); }},
    {"MinimisedAndClosedByTheDialog", [](HWND hWnd) { ShowWindow(hWnd, SW_MINIMIZE); }},
    {"Killed",
     [](HWND) {
         for (pid_t pid : CustomerDbProcesses())
             ::kill(pid, SIGKILL);
     }},
};

class EntryCustomerDbEnds : public EntryWithCustomerDb, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EntryCustomerDbEnds, AnOldAnswerIsNotTakenAndTheTypedAddressStays)
{
    WriteDataFile("Name.dat", "Alt\r\nAntwort\r\nWeg 9\r\n9 Ort\r\n");   // left from an earlier hand-over
    dlg.m_strCustomerLastName = "Muster";
    dlg.m_strCustomerTown = "12345 Musterstadt";
    Run([](CHandeingabeDlg& d) {
        AfxTestClick(&d, IDC_ENTRY_FROM_DATABASE);
        ASSERT_TRUE(PumpUntil([] { return FindWindowA(NULL, kTitle) != nullptr; }, 20000))
            << "the customer database's window never appeared";
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), "Muster");   // the dialog stays usable meanwhile
        // Its window is published before its start-up has cleared the old answer; end it after that.
        ASSERT_TRUE(PumpUntil([] { return !std::filesystem::exists(DataFolder() + "/Name.dat"); }, 20000))
            << "the customer database's start never removed the old Name.dat";
        GetParam().end(FindWindowA(NULL, kTitle));
        ASSERT_TRUE(PumpUntil([] { return FindWindowA(NULL, kTitle) == nullptr; }, 20000));
        // The pause and the bounded wait for a Name.dat that does not come.
        PumpUntil([] { return false; }, 1500 + CHandeingabeDlg::kHandOverFileBoundMs + 1000);
        EXPECT_EQ(Text(d, IDC_ENTRY_LAST_NAME), "Muster");
        EXPECT_EQ(Text(d, IDC_ENTRY_FIRST_NAME), "");
        EXPECT_EQ(Text(d, IDC_ENTRY_TOWN), "12345 Musterstadt");
        Leave(d);
    });
    EXPECT_TRUE(script.MessageBoxes().empty());
    ASSERT_EQ(m_launches.Launches().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() + "/Name.dat"));
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryCustomerDbEnds, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace

// Rozora's start in the test's process: it ends from its own initialisation, so its window is
// never shown and no loop ever waits for the user; the two seconds pass with nothing processed.
#include "uninstall/RozoraApp.h"

#include "platform/test/afxtestscript.h"
#include "platform/test/driveroot.h"
#include "platform/test/afxtestloop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

extern CRozoraApp theApp;

TEST(RozoraStart, EndsUnseenAfterTwoSecondsWithoutAMessageLoop)
{
    const fs::path data = fs::path(AfxTestDriveRoot()) / "Users/Public/QUENTARO/Zentavo/Data";
    fs::create_directories(data / "RechnungenVerwalten");
    std::ofstream(data / "RechnungenVerwalten/dummy.dat");
    AfxUseManualClock(1781000000);
    const int64_t nStart = AfxClockMilliseconds();
    {
        CTestScript script;
        EXPECT_FALSE(theApp.InitInstance());
        EXPECT_TRUE(script.Seen().empty());
    }
    EXPECT_EQ(AfxClockMilliseconds() - nStart, 2000);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_FALSE(fs::exists(data / "RechnungenVerwalten"));
    QCoreApplication::processEvents();
    AfxTestResetQuit();
    AfxUseRealClock();
}

// Runs every test headless: Qt's offscreen platform on a 1920 x 1080 desktop, numbers in the C locale, a fresh drive root per test.
#include <gtest/gtest.h>

#include "platform/test/afxtestapp.h"
#include "platform/test/driveroot.h"
#include "platform/test/sourcefilter.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
// Qt's offscreen screen is 800 x 600 unless told otherwise; the suite's layouts expect a desktop.
std::filesystem::path WriteOffscreenScreen()
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("zentavo-screen-" + std::to_string(getpid()) + ".json");
    std::ofstream(path) << R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return path;
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!AfxTestTakeOnlySources(std::getenv("ZENTAVO_TEST_SOURCES")))
        return 1;
    // CTest asks for the list as it starts: no application is needed for it.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // A test that starts this binary again names the test to run on its command line.
    unsetenv("ZENTAVO_TEST_SOURCES");
    const char* pszPlatform = std::getenv("QT_QPA_PLATFORM");
    const bool bOffscreen = !pszPlatform || std::strcmp(pszPlatform, "offscreen") == 0;
    std::filesystem::path screen;
    if (bOffscreen) {
        screen = WriteOffscreenScreen();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);
    }
    QApplication app(argc, argv);
    if (bOffscreen) {
        // Programs the tests start get the plain platform, not a path to a file that is gone.
        std::filesystem::remove(screen);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    AfxTestSetUpApplication();
    AfxInstallFreshDriveRootPerTest();
    return RUN_ALL_TESTS();
}

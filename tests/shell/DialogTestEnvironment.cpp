/*
 * Prepares and clears the process-wide state a dialog test runs in, and reads and writes files in
 * the data folder of the test drive root. Enter builds the application object and registers the
 * resources once per process, then gives each test a fresh runtime folder, the manual clock and
 * reset program state; Leave restores the real clock and drops the folder.
 */
#include "DialogTestEnvironment.h"

#include "platform/core/afxclock.h"
#include "platform/test/driveroot.h"
#include "platform/test/runtimefolder.h"
#include "shell/ProgramStateReset.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/ZentavoResources.h"
#include "platform/test/filecontent.h"

#include <filesystem>
#include <fstream>
#include <optional>

using namespace zentavo;

namespace {

// The windows the tests make stay among themselves, out of sight of other programs' tests.
std::optional<CTestRuntimeFolder> g_runtimeFolder;

}  // namespace

void EnterDialogTestEnvironment()
{
    static CWinApp app("Zentavo");
    static const bool bRegistered = (RegisterZentavoResources(), true);
    (void)bRegistered;
    // emplace destroys any folder still held before making the new one.
    g_runtimeFolder.emplace();
    AfxUseManualClock(1765843200);   // 16.12.2025; the timers move only when a test says so
    ResetProgramState();
}

void LeaveDialogTestEnvironment()
{
    AfxUseRealClock();
    g_runtimeFolder.reset();
}

std::string TestDataFolder()
{
    const std::string folder = AfxTestDriveRoot() + "/Users/Public/QUENTARO/Zentavo/Data";
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteTestDataFile(const char* pszName, const std::string& bytes)
{
    std::ofstream(TestDataFolder() + "/" + pszName, std::ios::binary) << bytes;
}

std::string ReadTestDataFile(const char* pszName)
{
    return AfxTestFileContent(TestDataFolder() + "/" + pszName);
}

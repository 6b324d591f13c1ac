#include "DialogTestEnvironment.h"

#include "core/afxclock.h"
#include "shell/VaroState.h"
#include "test/driveroot.h"
#include "zentavo/ZentavoResources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void EnterDialogTestEnvironment()
{
    static CWinApp app("Zentavo");
    static const bool bRegistered = (RegisterZentavoResources(), true);
    (void)bRegistered;
    // The windows the tests make stay among themselves, out of sight of other programs' tests.
    const std::string runtime = AfxTestDriveRoot() + "/runtime";
    std::filesystem::create_directories(runtime);
    setenv("ZENTAVO_RUNTIME_DIR", runtime.c_str(), 1);
    AfxUseManualClock(1765843200);   // 16.12.2025; the timers move only when a test says so
    ResetProgramState();
}

void LeaveDialogTestEnvironment()
{
    AfxUseRealClock();
    unsetenv("ZENTAVO_RUNTIME_DIR");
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
    std::ifstream in(TestDataFolder() + "/" + pszName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

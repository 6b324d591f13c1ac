#include "platform/afx.h"
#include "test/launches.h"

#include "SysTestProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using Arguments = std::vector<std::string>;

// An environment variable set for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* pszName, const std::string& value) : m_name(pszName) { setenv(pszName, value.c_str(), 1); }
    ~ScopedEnvironment() { unsetenv(m_name.c_str()); }

private:
    std::string m_name;
};

std::string MakeProgram(const QTemporaryDir& dir, const char* pszName)
{
    std::string path = dir.filePath(pszName).toStdString();
    std::ofstream(path) << "#!/bin/sh\n";
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

intptr_t ShellOpen(const char* pszFile, const char* pszParameters = NULL)
{
    return reinterpret_cast<intptr_t>(ShellExecuteA(NULL, "open", pszFile, pszParameters, NULL, SW_SHOWNORMAL));
}

} // namespace

TEST(ShellExecuteOpen, WebAddressesGoToTheDesktopsOpener)
{
    CLaunchCapture capture;
    EXPECT_GT(ShellOpen("http://www.example.org/download zentavo.html"), 32);
    ASSERT_EQ(capture.Launches().size(), 1u);
    EXPECT_EQ(capture.Launches()[0].arguments, (Arguments{"xdg-open", "http://www.example.org/download zentavo.html"}));
}

TEST(ShellExecuteOpen, DocumentsMustExist)
{
    QTemporaryDir dir;
    std::string help = dir.filePath("Hilfe.chm").toStdString();
    std::ofstream(help) << "ITSF";
    CLaunchCapture capture;
    EXPECT_GT(ShellOpen(help.c_str()), 32);
    EXPECT_EQ(ShellOpen(dir.filePath("Fehlt.pdf").toUtf8().constData()), SE_ERR_FNF);
    ASSERT_EQ(capture.Launches().size(), 1u);
    EXPECT_EQ(capture.Launches()[0].arguments, (Arguments{"xdg-open", help}));
}

TEST(ShellExecuteOpen, AProgramOfTheSuiteIsTheBuiltProgramOfThatName)
{
    // A name no program of the build has, which would be found beside this test first.
    QTemporaryDir programs;
    std::string program = MakeProgram(programs, "Probeprogramm");
    ScopedEnvironment programDir("ZENTAVO_PROGRAM_DIR", programs.path().toStdString());
    CLaunchCapture capture;
    EXPECT_GT(ShellOpen("C:\\Users\\Public\\QUENTARO\\Zentavo\\Probeprogramm.exe"), 32);
    EXPECT_GT(ShellOpen("Probeprogramm.exe", "\"zwei Worte\" drei"), 32);
    EXPECT_EQ(ShellOpen("C:\\Users\\Public\\QUENTARO\\Zentavo\\Fehlt.exe"), SE_ERR_FNF);
    EXPECT_EQ(WinExec("Fehlt.exe", SW_SHOW), UINT(ERROR_FILE_NOT_FOUND));
    ASSERT_EQ(capture.Launches().size(), 2u);
    EXPECT_EQ(capture.Launches()[0].arguments, (Arguments{program}));
    EXPECT_EQ(capture.Launches()[1].arguments, (Arguments{program, "zwei Worte", "drei"}));
}

TEST(ShellExecuteOpen, TheCalculatorIsTheConfiguredCommand)
{
    ScopedEnvironment calculator("ZENTAVO_CALCULATOR", "mein-rechner --klein");
    CLaunchCapture capture;
    EXPECT_GT(WinExec("calc.exe", SW_SHOW), 31u);
    EXPECT_GT(ShellOpen("calc.exe"), 32);
    ASSERT_EQ(capture.Launches().size(), 2u);
    for (const AfxLaunch& launch : capture.Launches())
        EXPECT_EQ(launch.arguments, (Arguments{"mein-rechner", "--klein"}));
}

TEST(ShellExecuteOpen, ARealProgramStartsInTheSameRuntimeFolder)
{
    ScopedRuntimeFolder runtime;
    QFileInfo helper(SYS_TEST_HELPER);
    ScopedEnvironment programDir("ZENTAVO_PROGRAM_DIR", helper.absolutePath().toStdString());
    CLaunchCapture capture;
    capture.StartForReal(helper.fileName().toStdString());
    std::string exe = helper.fileName().toStdString() + ".exe";
    ASSERT_GT(ShellOpen(exe.c_str(), "window \"Gestartet vom Test\" 1 detached"), 32);

    HWND hWnd = nullptr;
    for (int i = 0; i < 500 && !hWnd; ++i) {
        hWnd = ::FindWindowA(NULL, "Gestartet vom Test");
        if (!hWnd)
            usleep(10000);
    }
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(::IsIconic(hWnd));
    EXPECT_TRUE(::PostMessage(hWnd, WM_CLOSE, 0, 0));
}

TEST(Sleep, OnTheManualClockTimeMovesWithoutWaiting)
{
    AfxUseManualClock(0);
    int64_t before = AfxClockMilliseconds();
    Sleep(1500);
    EXPECT_EQ(AfxClockMilliseconds() - before, 1500);
    AfxUseRealClock();
}

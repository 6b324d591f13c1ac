/*
 * Tests how ShellExecuteA and WinExec start things on this platform: web addresses and documents
 * go to xdg-open, programs of the suite are found in ZENTAVO_PROGRAM_DIR, and calc.exe runs the
 * command in ZENTAVO_CALCULATOR. Most tests only record the asked launches through CLaunchCapture.
 * StartForReal lets a named program actually run. ScopedEnvironment and MakeProgram set up the
 * PATH and the program folders for each test. A ShellExecute result above 32 means success, and a
 * smaller one is an SE_ERR code.
 */
#include "platform/afx.h"
#include "platform/test/launches.h"

#include "SysTestProcess.h"
#include "platform/test/runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace {

using Arguments = std::vector<std::string>;

// An environment variable set for one test; the value it had comes back.
class ScopedEnvironment {
public:
    // The old value is copied into a string before setenv, because setenv may invalidate the
    // pointer getenv returned; an empty m_old means the variable was unset, so the destructor
    // unsets it again rather than setting it empty.
    ScopedEnvironment(const char* pszName, const std::string& value) : m_name(pszName)
    {
        if (const char* old = std::getenv(pszName))
            m_old = old;
        setenv(pszName, value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// Writes a shell script with the given body and makes it readable and executable by its owner
// only; with an empty body it just exits 0.
std::string MakeProgram(const QTemporaryDir& dir, const char* pszName, const std::string& body = std::string())
{
    std::string path = dir.filePath(pszName).toStdString();
    std::ofstream(path) << "#!/bin/sh\n" << body;
    QFile::setPermissions(QString::fromStdString(path), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

// The HINSTANCE is cast to an integer so callers can compare it with 32 and with the SE_ERR codes.
intptr_t ShellOpen(const char* pszFile, const char* pszParameters = NULL)
{
    return reinterpret_cast<intptr_t>(ShellExecuteA(NULL, "open", pszFile, pszParameters, NULL, SW_SHOWNORMAL));
}

} // namespace

TEST(ShellExecuteOpen, WebAddressesGoToTheDesktopsOpener)
{
    CLaunchCapture capture;
    // The blank stays inside one argument, because the address is handed on whole and not split
    // like a command line.
    EXPECT_GT(ShellOpen("http://www.example.org/download zentavo.html"), 32);
    ASSERT_EQ(capture.Launches().size(), 1u);
    EXPECT_EQ(capture.Launches()[0].arguments, (Arguments{"xdg-open", "http://www.example.org/download zentavo.html"}));
}

// Only a regular file is handed on: the opener would wait on a FIFO for good.
TEST(ShellExecuteOpen, DocumentsMustBeExistingFiles)
{
    QTemporaryDir dir;
    std::string help = dir.filePath("Hilfe.chm").toStdString();
    std::ofstream(help) << "ITSF";
    const std::string fifo = dir.filePath("Leitung.chm").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ordner.chm"));
    CLaunchCapture capture;
    EXPECT_GT(ShellOpen(help.c_str()), 32);
    // A missing file, a FIFO and a folder each give SE_ERR_FNF and start nothing, so only the help
    // file's launch is recorded.
    EXPECT_EQ(ShellOpen(dir.filePath("Fehlt.pdf").toUtf8().constData()), SE_ERR_FNF);
    EXPECT_EQ(ShellOpen(fifo.c_str()), SE_ERR_FNF);
    EXPECT_EQ(ShellOpen(dir.filePath("Ordner.chm").toUtf8().constData()), SE_ERR_FNF);
    ASSERT_EQ(capture.Launches().size(), 1u);
    EXPECT_EQ(capture.Launches()[0].arguments, (Arguments{"xdg-open", help}));
}

// The real opener, found on PATH: what it says within the start's watch decides the result.
TEST(ShellExecuteOpen, FailsWhenTheDesktopsOpenerIsMissingOrCannotOpenTheTarget)
{
    struct Case {
        const char* what;
        const char* opener; // the body of xdg-open; null: there is none
        bool bOpened;
    };
    const Case cases[] = {
        {"no opener", nullptr, false},
        {"no program for the type", "exit 3\n", false},
        {"cannot start the program", "exit 4\n", false},
        {"opened", "exit 0\n", true},
        {"program in the foreground", "exec /bin/sleep 3 >/dev/null 2>&1\n", true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder that becomes the whole PATH, so only that case's xdg-open,
        // or none at all, can be found.
        QTemporaryDir path;
        std::string seen = path.filePath("geoeffnet").toStdString();
        if (c.opener)
            MakeProgram(path, "xdg-open", "echo \"$@\" > '" + seen + "'\n" + c.opener);
        ScopedEnvironment onlyThere("PATH", path.path().toStdString());
        CLaunchCapture capture;
        capture.StartForReal("xdg-open");
        intptr_t result = ShellOpen("http://www.example.org/kontakt.html");
        // The sleeping opener counts as opened because it has not failed within the watch; exit 3,
        // exit 4 and a missing opener all give SE_ERR_NOASSOC.
        EXPECT_EQ(result > 32, c.bOpened) << c.what << ": " << result;
        if (!c.bOpened) {
            EXPECT_EQ(result, SE_ERR_NOASSOC) << c.what;
        }
        if (c.opener) {
            std::ifstream in(seen);
            std::string line;
            std::getline(in, line);
            EXPECT_EQ(line, "http://www.example.org/kontakt.html") << c.what;
        }
    }
}

TEST(ShellExecuteOpen, AProgramOfTheSuiteIsTheBuiltProgramOfThatName)
{
    // A name no program of the build has, which would be found beside this test first.
    QTemporaryDir programs;
    std::string program = MakeProgram(programs, "Probeprogramm");
    ScopedEnvironment programDir("ZENTAVO_PROGRAM_DIR", programs.path().toStdString());
    CLaunchCapture capture;
    // Only the file name counts: the Windows folder is dropped and Probeprogramm is looked up in
    // ZENTAVO_PROGRAM_DIR.
    EXPECT_GT(ShellOpen("C:\\Users\\Public\\QUENTARO\\Zentavo\\Probeprogramm.exe"), 32);
    // The parameters are split like a command line, so "zwei Worte" arrives as one argument and
    // drei as another.
    EXPECT_GT(ShellOpen("Probeprogramm.exe", "\"zwei Worte\" drei"), 32);
    EXPECT_EQ(ShellOpen("C:\\Users\\Public\\QUENTARO\\Zentavo\\Fehlt.exe"), SE_ERR_FNF);
    // Neither missing program is recorded, which keeps the launch count at 2.
    EXPECT_EQ(WinExec("Fehlt.exe", SW_SHOW), UINT(ERROR_FILE_NOT_FOUND));
    ASSERT_EQ(capture.Launches().size(), 2u);
    EXPECT_EQ(capture.Launches()[0].arguments, (Arguments{program}));
    EXPECT_EQ(capture.Launches()[1].arguments, (Arguments{program, "zwei Worte", "drei"}));
}

TEST(ShellExecuteOpen, TheCalculatorIsTheConfiguredCommand)
{
    // The configured command is split at its blank into the program and its argument.
    ScopedEnvironment calculator("ZENTAVO_CALCULATOR", "mein-rechner --klein");
    CLaunchCapture capture;
    // WinExec reports success with a value above 31.
    EXPECT_GT(WinExec("calc.exe", SW_SHOW), 31u);
    EXPECT_GT(ShellOpen("calc.exe"), 32);
    ASSERT_EQ(capture.Launches().size(), 2u);
    for (const CAskedLaunch& launch : capture.Launches())
        EXPECT_EQ(launch.arguments, (Arguments{"mein-rechner", "--klein"}));
    EXPECT_EQ(AfxCalculatorsLookedFor(), CString("mein-rechner --klein"));
}

TEST(ShellExecuteOpen, WithoutACalculatorNothingStartsAndTheNamesLookedForAreKnown)
{
    QTemporaryDir path;
    // With an empty folder as PATH and an empty ZENTAVO_CALCULATOR, none of the fallback names can
    // be found.
    ScopedEnvironment onlyThere("PATH", path.path().toStdString());
    ScopedEnvironment calculator("ZENTAVO_CALCULATOR", "");
    CLaunchCapture capture;
    EXPECT_EQ(WinExec("calc.exe", SW_SHOW), UINT(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(ShellOpen("calc.exe"), SE_ERR_FNF);
    EXPECT_TRUE(capture.Launches().empty());
    EXPECT_EQ(AfxCalculatorsLookedFor(), CString("gnome-calculator, kcalc, galculator, mate-calc, qalculate-gtk, xcalc"));
}

TEST(ShellExecuteOpen, ARealProgramStartsInTheSameRuntimeFolder)
{
    CTestRuntimeFolder runtime;
    QFileInfo helper(SYS_TEST_HELPER);
    ScopedEnvironment programDir("ZENTAVO_PROGRAM_DIR", helper.absolutePath().toStdString());
    CLaunchCapture capture;
    capture.StartForReal(helper.fileName().toStdString());
    std::string exe = helper.fileName().toStdString() + ".exe";
    ASSERT_GT(ShellOpen(exe.c_str(), "window \"Gestartet vom Test\" 1 detached"), 32);

    // The window is published when it is made, and minimised when it is shown.
    HWND hWnd = nullptr;
    // The loop polls up to 500 times, 10 ms apart, which is about 5 s. Finding the window alone is
    // not enough, since it exists before it is minimised.
    for (int i = 0; i < 500 && !(hWnd && ::IsIconic(hWnd)); ++i) {
        hWnd = ::FindWindowA(NULL, "Gestartet vom Test");
        usleep(10000);
    }
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(::IsIconic(hWnd));
    // WM_CLOSE closes the helper's window, which was started detached.
    EXPECT_TRUE(::PostMessage(hWnd, WM_CLOSE, 0, 0));
}

TEST(Sleep, OnTheManualClockTimeMovesWithoutWaiting)
{
    // On the manual clock, Sleep adds exactly 1500 ms without waiting. AfxUseRealClock then
    // restores real time for the tests that follow.
    AfxUseManualClock(0);
    int64_t before = AfxClockMilliseconds();
    Sleep(1500);
    EXPECT_EQ(AfxClockMilliseconds() - before, 1500);
    AfxUseRealClock();
}

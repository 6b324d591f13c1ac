// Windows of another process, through the window calls the programs make.
#include "platform/afx.h"
#include "platform/sys/afxpublishedwindows_p.h"
#include "platform/sys/afxwinstore_p.h"

#include "SysTestProcess.h"
#include "platform/test/runtimefolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>
#include <unistd.h>

namespace {
const char kTitle[] = "Orvada - Datenbank Bereit";

// Polls the way the caller's timer would, bounded.
bool Within(const std::function<bool()>& condition)
{
    for (int i = 0; i < 300; ++i) {
        if (condition())
            return true;
        usleep(10000);
    }
    return condition();
}

CString TextOf(HWND hWnd)
{
    char text[64] = "unverändert";
    int nLength = ::GetWindowText(hWnd, text, sizeof text);
    return CString(text, nLength);
}

// The published windows' files that belong to a process other than this one.
std::vector<std::string> OtherProcessesFiles(const CTestRuntimeFolder& runtime)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(runtime.Path() + "/windows")) {
        std::string name = entry.path().filename().string();
        if (name.rfind(AfxOwnProcessToken(), 0) != 0)
            names.push_back(name);
    }
    return names;
}

// Another process with one window of that title; the test's runtime folder lives as long as the fixture.
class ForeignWindow : public ::testing::Test {
protected:
    CTestRuntimeFolder runtime;
    std::optional<HelperProcess> orvada;

    HWND Start(bool bIconic)
    {
        orvada.emplace(QStringList{"window", kTitle, bIconic ? "1" : "0"});
        if (orvada->ReadLine() != "published")
            return nullptr;
        return ::FindWindowA(NULL, kTitle);
    }
};

TEST_F(ForeignWindow, IsFoundByItsExactTitleBeforeItIsShown)
{
    HWND hWnd = Start(false);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(AfxIsForeignWindow(hWnd));
    EXPECT_TRUE(::IsWindow(hWnd));
    EXPECT_FALSE(::IsIconic(hWnd));
    EXPECT_EQ(TextOf(hWnd), kTitle);
    EXPECT_EQ(::FindWindowA(NULL, kTitle), hWnd);
    EXPECT_EQ(::FindWindowA(NULL, "Orvada - Datenbank"), nullptr);
    EXPECT_EQ(::FindWindowA(NULL, "orvada - datenbank bereit"), nullptr);
}

TEST_F(ForeignWindow, WhenMinimisedIsClosedByAPostedCloseAndVanishes)
{
    HWND hWnd = Start(true);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(::IsIconic(hWnd));
    EXPECT_TRUE(::PostMessage(hWnd, WM_CLOSE, 0, 0));
    EXPECT_EQ(orvada->ReadLine(), "closed");
    EXPECT_TRUE(orvada->WaitForExit());

    EXPECT_TRUE(Within([] { return ::FindWindowA(NULL, kTitle) == nullptr; }));
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_FALSE(::IsIconic(hWnd));
    EXPECT_FALSE(::PostMessage(hWnd, WM_CLOSE, 0, 0));
}

TEST_F(ForeignWindow, ShowWindowRestoresItWhenMinimised)
{
    HWND hWnd = Start(true);
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(::IsIconic(hWnd));
    EXPECT_TRUE(::ShowWindow(hWnd, SW_RESTORE));
    EXPECT_TRUE(Within([hWnd] { return !::IsIconic(hWnd); }));
    EXPECT_TRUE(::SetForegroundWindow(hWnd));
    EXPECT_TRUE(::IsWindow(hWnd));
}

TEST_F(ForeignWindow, OfAKilledProcessIsGone)
{
    HWND hWnd = Start(false);
    ASSERT_NE(hWnd, nullptr);
    orvada->Kill();
    EXPECT_EQ(::FindWindowA(NULL, kTitle), nullptr);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(TextOf(hWnd), "");
}

TEST(PublishedWindows, OurOwnWindowsAreFoundAsOursNotAsForeignOnes)
{
    CTestRuntimeFolder runtime;
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, kTitle, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL));
    EXPECT_EQ(::FindWindowA(NULL, kTitle), wnd.m_hWnd);
    EXPECT_FALSE(AfxIsForeignWindow(wnd.m_hWnd));
    EXPECT_EQ(AfxFindForeignWindow(kTitle), nullptr);
    wnd.DestroyWindow();
    EXPECT_EQ(::FindWindowA(NULL, kTitle), nullptr);
}

// Runs of the programs must not fill the runtime folder: a program that ends takes its files
// along; a killed one's go when another process looks for a window or starts.
TEST(PublishedWindows, ProcessesThatAreGoneLeaveNothingBehind)
{
    struct Case {
        const char* what;
        std::function<void(HelperProcess&)> end;
        std::function<void()> next; // what another process does afterwards
    };
    CTestRuntimeFolder runtime;
    std::optional<HelperProcess> starter;
    const Case cases[] = {
        {"closed", [](HelperProcess& helper) {
             ::PostMessage(::FindWindowA(NULL, kTitle), WM_CLOSE, 0, 0);
             EXPECT_EQ(helper.ReadLine(), "closed");
             EXPECT_TRUE(helper.WaitForExit());
         }, [] {}},
        {"killed, then a window looked for", [](HelperProcess& helper) { helper.Kill(); },
         [] { EXPECT_EQ(::FindWindowA(NULL, kTitle), nullptr); }},
        {"killed, then a program started", [](HelperProcess& helper) { helper.Kill(); },
         [&starter] {
             starter.emplace(QStringList{"window", "Danach gestartet", "0"});
             EXPECT_EQ(starter->ReadLine(), "published");
         }},
    };
    for (const Case& c : cases) {
        for (int run = 0; run < 3; ++run) {
            HelperProcess helper({"window", kTitle, "0"});
            ASSERT_EQ(helper.ReadLine(), "published") << c.what;
            c.end(helper);
        }
        c.next();
        // Only the files of a program still running may stay.
        for (const std::string& name : OtherProcessesFiles(runtime))
            EXPECT_TRUE(starter && name.rfind(std::to_string(starter->Pid()) + "-", 0) == 0) << c.what << ": " << name;
    }
    ASSERT_TRUE(starter);
    starter.reset();
    EXPECT_EQ(OtherProcessesFiles(runtime), std::vector<std::string>()) << "after the last program ended";
}

// A program may end with its window open, as one that quits after handing something over does.
// What its window holds (its system menu with a greyed Close) goes with the program: the exit is clean
// also where a leak checker watches it.
TEST(PublishedWindows, AProgramEndingWithItsWindowOpenEndsCleanly)
{
    CTestRuntimeFolder runtime;
    HelperProcess helper({"window", kTitle, "0", "noclose"});
    ASSERT_EQ(helper.ReadLine(), "published");
    EXPECT_EQ(helper.EndWithWindowOpen(), 0);
    EXPECT_EQ(OtherProcessesFiles(runtime), std::vector<std::string>());
}

} // namespace

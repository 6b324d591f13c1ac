/*
 * Checks the registry of top-level windows that other processes publish. A helper process
 * publishes a titled window, and the tests find it by its exact title, query it, close it, and see
 * it vanish when its process ends or is killed. A window that this process publishes is never
 * reported as foreign.
 */
#include "platform/afx.h"
#include "sys/afxwinregistry.h"

#include "SysTestProcess.h"

#include <gtest/gtest.h>

namespace {
const char kTitle[] = "Orvada - Datenbank Bereit";

// Polls the registry the way the caller's timer would, bounded.
HWND FindWithin(const char* pszTitle, bool bWantFound)
{
    // Up to 200 tries 10 ms apart give the registry about two seconds to reach the wanted state.
    for (int i = 0; i < 200; ++i) {
        HWND hWnd = AfxFindForeignWindow(pszTitle);
        if ((hWnd != nullptr) == bWantFound)
            return hWnd;
        usleep(10000);
    }
    // When the tries run out, one last look is returned, so the caller's check fails instead of
    // the loop waiting forever.
    return AfxFindForeignWindow(pszTitle);
}
} // namespace

// Until the window layer is linked in, this test stands in for its ::PostMessage.
BOOL PostMessage(HWND, UINT, WPARAM, LPARAM)
{
    return TRUE;
}

TEST(WindowRegistry, AWindowOfAnotherProcessIsFoundByItsExactTitle)
{
    ScopedRuntimeFolder runtime;
    // The last argument is "0" here and "1" in the minimised test, where the window is expected to
    // be iconic.
    HelperProcess orvada({"window", kTitle, "0"});
    // The helper prints "published" once its window is registered, so looking before that line
    // could miss it.
    ASSERT_EQ(orvada.ReadLine(), "published");

    HWND hWnd = AfxFindForeignWindow(kTitle);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(AfxIsForeignWindow(hWnd));
    EXPECT_TRUE(AfxIsForeignWindowAlive(hWnd));
    EXPECT_FALSE(AfxIsForeignWindowIconic(hWnd));
    EXPECT_EQ(AfxGetForeignWindowText(hWnd), kTitle);
    EXPECT_EQ(AfxFindForeignWindow(kTitle), hWnd);
    // The match is exact: a prefix of the title and the title in another case both find nothing.
    EXPECT_EQ(AfxFindForeignWindow("Orvada - Datenbank"), nullptr);
    EXPECT_EQ(AfxFindForeignWindow("orvada - datenbank bereit"), nullptr);
}

TEST(WindowRegistry, AMinimisedWindowIsClosedByAPostedCloseAndVanishes)
{
    ScopedRuntimeFolder runtime;
    HelperProcess orvada({"window", kTitle, "1"});
    ASSERT_EQ(orvada.ReadLine(), "published");

    HWND hWnd = AfxFindForeignWindow(kTitle);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(AfxIsForeignWindowIconic(hWnd));
    EXPECT_TRUE(AfxPostForeignMessage(hWnd, WM_CLOSE, 0, 0));
    EXPECT_EQ(orvada.ReadLine(), "closed");
    EXPECT_TRUE(orvada.WaitForExit());

    // This polls, because the entry may still be there for a moment after the helper has exited.
    EXPECT_EQ(FindWithin(kTitle, false), nullptr);
    EXPECT_FALSE(AfxIsForeignWindowAlive(hWnd));
    EXPECT_FALSE(AfxPostForeignMessage(hWnd, WM_CLOSE, 0, 0));
}

TEST(WindowRegistry, AKilledProcessLeavesNoWindowBehind)
{
    ScopedRuntimeFolder runtime;
    HelperProcess orvada({"window", kTitle, "0"});
    ASSERT_EQ(orvada.ReadLine(), "published");
    HWND hWnd = AfxFindForeignWindow(kTitle);
    ASSERT_NE(hWnd, nullptr);

    orvada.Kill();
    // Kill waits for the process to finish, so the window must already be gone with no polling.
    EXPECT_EQ(AfxFindForeignWindow(kTitle), nullptr);
    EXPECT_FALSE(AfxIsForeignWindowAlive(hWnd));
    EXPECT_EQ(AfxGetForeignWindowText(hWnd), "");
}

TEST(WindowRegistry, OurOwnWindowsAndPlainPointersAreNotForeign)
{
    ScopedRuntimeFolder runtime;
    int object = 0;
    // The address of a local int serves as a handle for one of this process's own windows.
    HWND hOwn = reinterpret_cast<HWND>(&object);
    AfxPublishTopLevelWindow(hOwn, kTitle, FALSE);
    EXPECT_EQ(AfxFindForeignWindow(kTitle), nullptr);
    EXPECT_FALSE(AfxIsForeignWindow(hOwn));
    // Withdrawing the window keeps it from reaching the next test.
    AfxWithdrawTopLevelWindow(hOwn);
}

/*
 * Checks CreateMutexA names across processes: a helper process started with "mutex" and a name
 * answers "held" or "exists", and GetLastError right after CreateMutexA shows whether the name was
 * already taken.
 */
#include "platform/afx.h"

#include "SysTestProcess.h"
#include "platform/test/runtimefolder.h"

#include <gtest/gtest.h>

TEST(NamedMutex, AnotherProcessHoldingTheNameRefusesUs)
{
    CTestRuntimeFolder runtime;
    HelperProcess holder({"mutex", "KeinDoppelstartDatenbank"});
    ASSERT_EQ(holder.ReadLine(), "held");

    HANDLE hMutex = CreateMutexA(NULL, TRUE, "KeinDoppelstartDatenbank");
    ASSERT_NE(hMutex, nullptr);
    // Read before CloseHandle, which may change the last error; the test expects a handle even
    // when the name is already taken.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    CloseHandle(hMutex);
}

TEST(NamedMutex, WeHoldItAndAnotherProcessIsRefused)
{
    CTestRuntimeFolder runtime;
    HANDLE hMutex = CreateMutexA(NULL, TRUE, "KeinDoppelstart");
    ASSERT_NE(hMutex, nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));

    HelperProcess second({"mutex", "KeinDoppelstart"});
    EXPECT_EQ(second.ReadLine(), "exists");

    CloseHandle(hMutex);
    // Closing our only handle frees the name, so a process started afterwards gets it.
    HelperProcess third({"mutex", "KeinDoppelstart"});
    EXPECT_EQ(third.ReadLine(), "held");
}

TEST(NamedMutex, AKilledHolderLeavesTheNameFree)
{
    CTestRuntimeFolder runtime;
    HelperProcess holder({"mutex", "KeinDoppelstart"});
    ASSERT_EQ(holder.ReadLine(), "held");
    holder.Kill();

    // Called right after Kill with no polling, so the name must be free as soon as the holder is
    // gone.
    HANDLE hMutex = CreateMutexA(NULL, TRUE, "KeinDoppelstart");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    CloseHandle(hMutex);
}

TEST(NamedMutex, ASecondHandleInTheSameProcessSeesTheNameTaken)
{
    CTestRuntimeFolder runtime;
    HANDLE hFirst = CreateMutexA(NULL, TRUE, "Name mit/Schrägstrich");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    HANDLE hSecond = CreateMutexA(NULL, TRUE, "Name mit/Schrägstrich");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    CloseHandle(hSecond);
    CloseHandle(hFirst);
}

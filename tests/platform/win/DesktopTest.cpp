#include "platform/afx.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

// Layouts that follow the screen width see a desktop in the tests, not Qt's small offscreen screen.
TEST(TestDesktop, Is1920By1080)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
}

// A box nobody can see would wait for good: on the offscreen platform the window station is not
// visible, unless a test script answers the modal loops in the person's place.
TEST(TestDesktop, IsSeenOnlyWhereAScriptAnswersForThePerson)
{
    const auto visible = [] {
        USEROBJECTFLAGS flags{};
        DWORD dwNeeded = 0;
        EXPECT_TRUE(GetUserObjectInformation(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, &dwNeeded));
        EXPECT_EQ(dwNeeded, sizeof flags);
        return (flags.dwFlags & WSF_VISIBLE) != 0;
    };
    EXPECT_FALSE(visible());
    {
        CTestScript script;
        EXPECT_TRUE(visible());
    }
    EXPECT_FALSE(visible());
    USEROBJECTFLAGS flags{};
    EXPECT_FALSE(GetUserObjectInformation(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags - 1, NULL));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_FALSE(GetUserObjectInformation(NULL, UOI_FLAGS, &flags, sizeof flags, NULL));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

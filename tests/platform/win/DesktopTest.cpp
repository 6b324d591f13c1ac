#include "platform/afx.h"

#include <gtest/gtest.h>

// Layouts that follow the screen width see a desktop in the tests, not Qt's small offscreen screen.
TEST(TestDesktop, Is1920By1080)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
}

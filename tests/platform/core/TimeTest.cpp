/*
 * Checks CTime and COleDateTime against a program clock that the tests can set and step, and
 * against fixed values. The ManualClockTime fixture sets the clock before each test and returns to
 * the real clock after it, so a later test never sees the fixed time. The other tests build values
 * directly and check their fields, arithmetic, formatting and the day count of COleDateTime.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

namespace {

class ManualClockTime : public ::testing::Test {
protected:
    void SetUp() override { AfxUseManualClock(CTime(2026, 3, 1, 9, 5, 7).GetTime()); }
    void TearDown() override { AfxUseRealClock(); }
};

TEST_F(ManualClockTime, CurrentTimeComesFromTheProgramsClock)
{
    CTime now = CTime::GetCurrentTime();
    EXPECT_EQ(now.Format("%d.%m.%Y"), CString("01.03.2026"));
    EXPECT_EQ(now.Format("%H:%M"), CString("09:05"));
    EXPECT_EQ(now.GetDayOfWeek(), 1); // a Sunday
    // The step is in milliseconds: 86400 * 1000 is one day, which moves the day of the month from
    // 1 to 2.
    AfxAdvanceManualClock(86400 * 1000LL);
    EXPECT_EQ(CTime::GetCurrentTime().GetDay(), 2);
    EXPECT_GT(CTime::GetCurrentTime(), now);
}

TEST_F(ManualClockTime, OleDateTimeCurrentTimeKeepsTheTimeOfDay)
{
    COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(now.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(now.Format("%d.%m.%Y %H:%M:%S"), CString("01.03.2026 09:05:07"));
    COleDateTime today(2026, 3, 1, 0, 0, 0);
    EXPECT_TRUE(today < now);
    COleDateTime tomorrow(2026, 3, 2, 0, 0, 0);
    EXPECT_TRUE(now < tomorrow);
}

TEST(Time, GettersArithmeticAndFormat)
{
    CTime t(2024, 2, 29, 23, 59, 30);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 29);
    EXPECT_EQ(t.GetHour(), 23);
    EXPECT_EQ(t.GetMinute(), 59);
    EXPECT_EQ(t.GetSecond(), 30);
    // 23:59:30 plus 31 seconds crosses midnight from the leap day into the next month and gives
    // 00:00:01.
    CTime later = t + CTimeSpan(0, 0, 0, 31);
    EXPECT_EQ(later.Format("%d.%m.%Y %H:%M:%S"), CString("01.03.2024 00:00:01"));
    EXPECT_EQ((later - t).GetTotalSeconds(), 31);
    // GetHours gives only the hour part of 2 days and 3 hours, which is 3, not the total of 51.
    EXPECT_EQ(CTimeSpan(2, 3, 4, 5).GetHours(), 3);
    EXPECT_EQ(t.Format("%A %B"), CString("Thursday February")); // the runtime's default C locale
    EXPECT_TRUE(t == CTime(2024, 2, 29, 23, 59, 30));
    EXPECT_TRUE(t < later);
}

struct OleCase {
    int y, m, d, h, mi, s;
    double dt;
};

class OleDateValue : public ::testing::TestWithParam<OleCase> {};

TEST_P(OleDateValue, CountsDaysFromTheEndOf1899)
{
    const OleCase& c = GetParam();
    COleDateTime value(c.y, c.m, c.d, c.h, c.mi, c.s);
    EXPECT_DOUBLE_EQ(value.m_dt, c.dt);
    COleDateTime back(c.dt);
    EXPECT_EQ(back.GetYear(), c.y);
    EXPECT_EQ(back.GetMonth(), c.m);
    EXPECT_EQ(back.GetDay(), c.d);
    EXPECT_EQ(back.GetHour(), c.h);
    EXPECT_EQ(back.GetMinute(), c.mi);
    EXPECT_EQ(back.GetSecond(), c.s);
}

// In the third case the whole part -1 is the day before day 0, and the fraction .25 adds 6 hours
// forward rather than back.
INSTANTIATE_TEST_SUITE_P(Core, OleDateValue, ::testing::Values(
    OleCase{1899, 12, 30, 0, 0, 0, 0.0},
    OleCase{1900, 1, 1, 0, 0, 0, 2.0},
    OleCase{1899, 12, 29, 6, 0, 0, -1.25},
    OleCase{2026, 3, 1, 12, 0, 0, 46082.5},
    OleCase{9999, 12, 31, 0, 0, 0, 2958465.0}));

TEST(OleDateTime, ImpossibleDatesAreInvalid)
{
    COleDateTime value;
    // SetDate returns nonzero for an impossible date, here a leap day in a year that has none, and
    // 0 for a valid one.
    EXPECT_EQ(value.SetDate(2025, 2, 29), 1);
    EXPECT_EQ(value.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(value.GetYear(), AFX_OLE_DATETIME_ERROR);
    EXPECT_EQ(value.Format("%d.%m.%Y"), CString(""));
    EXPECT_EQ(value.SetDate(2024, 2, 29), 0);
    EXPECT_EQ(value.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(value.GetDayOfWeek(), 5); // Thursday
    SYSTEMTIME st;
    ASSERT_TRUE(value.GetAsSystemTime(st));
    EXPECT_EQ(st.wYear, 2024);
    // COleDateTime gives Thursday as 5 because it counts Sunday as 1, while SYSTEMTIME counts
    // Sunday as 0 and gives 4.
    EXPECT_EQ(st.wDayOfWeek, 4);
}

} // namespace

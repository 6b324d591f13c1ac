/*
 * Exercises the date picker and the month calendar of the controls dialog: setting and reading
 * back CTime and COleDateTime values, what a day picked by the user keeps and notifies, the value
 * each control starts with, and data exchange of both kinds. Each test runs its checks inside the
 * dialog through the fixture's Run, and AfxTestPickDate plays the user choosing a day.
 */
#include "ControlsTestSupport.h"

#include "platform/core/afxclock.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>

namespace {
using DateControlsTest = ControlsDialogTest;

TEST_F(DateControlsTest, PickerKeepsTheTimeOfDay)
{
    Run([](CControlsDlg& d) {
        const CTime set(2026, 3, 14, 17, 45, 30);
        // A CTime with seconds goes in and must come back equal, so nothing is cut to minutes.
        EXPECT_TRUE(d.m_picker.SetTime(&set));
        CTime got;
        EXPECT_EQ(d.m_picker.GetTime(got), DWORD(GDT_VALID));
        EXPECT_EQ(got, set);
        COleDateTime ole;
        EXPECT_TRUE(d.m_picker.GetTime(ole));
        EXPECT_EQ(ole.GetHour(), 17);
        EXPECT_EQ(ole.GetMinute(), 45);
        // Set through COleDateTime and read through CTime, the two types must agree.
        EXPECT_TRUE(d.m_picker.SetTime(COleDateTime(2025, 12, 31, 8, 5, 0)));
        EXPECT_EQ(d.m_picker.GetTime(got), DWORD(GDT_VALID));
        EXPECT_EQ(got, CTime(2025, 12, 31, 8, 5, 0));
        // A day the user picks keeps the time of day that was set.
        AfxTestPickDate(&d, IDC_PICKER, 2026, 1, 2);
        EXPECT_EQ(d.m_picker.GetTime(got), DWORD(GDT_VALID));
        // The day picked, 2 January 2026, keeps 08:05:00 from the last set, not the 17:45:30 from
        // before it.
        EXPECT_EQ(got, CTime(2026, 1, 2, 8, 5, 0));
    });
}

TEST_F(DateControlsTest, OnlyTheUsersChangeIsNotified)
{
    Run([](CControlsDlg& d) {
        const CTime set(2026, 3, 14, 9, 0, 0);
        // Setting the time from code must leave m_dateChanges empty; only the pick below adds an
        // entry.
        d.m_picker.SetTime(&set);
        EXPECT_TRUE(d.m_dateChanges.empty());
        AfxTestPickDate(&d, IDC_PICKER, 2026, 4, 1);
        ASSERT_EQ(d.m_dateChanges.size(), 1u);
        EXPECT_EQ(d.m_dateChanges[0].wYear, 2026);
        EXPECT_EQ(d.m_dateChanges[0].wMonth, 4);
        EXPECT_EQ(d.m_dateChanges[0].wDay, 1);
        // An hour of 9 shows that the notification carries the time of day kept from the set.
        EXPECT_EQ(d.m_dateChanges[0].wHour, 9);
    });
}

TEST_F(DateControlsTest, PickerAndCalendarStartOnTheProgramsToday)
{
    Run([](CControlsDlg& d) {
        const CTime now = CTime::GetCurrentTime();
        CTime got;
        d.m_picker.GetTime(got);
        // Only the day is compared, since seconds pass between the two reads.
        EXPECT_EQ(got.Format("%d.%m.%Y"), now.Format("%d.%m.%Y"));
        CMonthCalCtrl* pCalendar = static_cast<CMonthCalCtrl*>(d.GetDlgItem(IDC_CALENDAR));
        ASSERT_NE(pCalendar, nullptr);
        pCalendar->GetCurSel(got);
        EXPECT_EQ(got.Format("%d.%m.%Y"), now.Format("%d.%m.%Y"));
    });
}

TEST_F(DateControlsTest, CalendarGivesTheDayAtMidnightAndShowsItsMonth)
{
    Run([](CControlsDlg& d) {
        auto* pCalendar = static_cast<CMonthCalCtrl*>(d.GetDlgItem(IDC_CALENDAR));
        ASSERT_NE(pCalendar, nullptr);
        // The time goes in at 15:00, and both getters give the same day at 00:00.
        EXPECT_TRUE(pCalendar->SetCurSel(CTime(2027, 2, 28, 15, 0, 0)));
        CTime got;
        EXPECT_TRUE(pCalendar->GetCurSel(got));
        EXPECT_EQ(got, CTime(2027, 2, 28));
        COleDateTime ole;
        EXPECT_TRUE(pCalendar->GetCurSel(ole));
        EXPECT_EQ(ole, COleDateTime(2027, 2, 28, 0, 0, 0));
        auto* pWidget = qobject_cast<QCalendarWidget*>(AfxWidgetOf(pCalendar));
        ASSERT_NE(pWidget, nullptr);
        // The calendar widget turns to the month of the selection and shows ISO week numbers with
        // weeks starting on Monday.
        EXPECT_EQ(pWidget->monthShown(), 2);
        EXPECT_EQ(pWidget->yearShown(), 2027);
        EXPECT_EQ(pWidget->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        EXPECT_EQ(pWidget->firstDayOfWeek(), Qt::Monday);
    });
}

TEST_F(DateControlsTest, DataExchangeWritesAndReadsBothDateKinds)
{
    // These are set before Run, so the dialog's exchange writes them into the controls when it
    // starts.
    dlg.m_bExchangeDates = TRUE;
    dlg.m_timePicked = CTime(2026, 5, 6, 7, 8, 9);
    dlg.m_dtCalendar = COleDateTime(2026, 7, 1, 12, 0, 0);
    Run([](CControlsDlg& d) {
        CTime shown;
        d.m_picker.GetTime(shown);
        EXPECT_EQ(shown, CTime(2026, 5, 6, 7, 8, 9));
        AfxTestPickDate(&d, IDC_PICKER, 2026, 5, 20);
        AfxTestPickDate(&d, IDC_CALENDAR, 2026, 8, 15);
    }, IDOK);
    // The picker keeps 07:08:09 from the member's starting value, while the calendar gives
    // midnight.
    EXPECT_EQ(dlg.m_timePicked, CTime(2026, 5, 20, 7, 8, 9));
    EXPECT_EQ(dlg.m_dtCalendar, COleDateTime(2026, 8, 15, 0, 0, 0));
}
} // namespace

/*
 * Checks the calendar button of the entry dialog. The calendar opens with its caption and only the
 * month view and cancel button usable. Cancelling it returns to the entry dialog with its total,
 * its date member and its line data unchanged.
 */
#include "EntryTestSupport.h"

using namespace zentavo;

namespace {

TEST_F(EntryDialogTest, KalenderShowsTheCalendarAndZurueckClosesItWithoutChanges)
{
    FillSlot(0, "1", "kg", "2", "Ware");
    Run([this](CHandeingabeDlg& d) {
        script.Dialog(IDD_CALENDAR, [](CDialog& calendar) {
            CString caption;
            calendar.GetWindowText(caption);
            EXPECT_EQ(caption, "Kalender...");
            EXPECT_TRUE(Visible(calendar, IDC_CALENDAR_MONTH));
            EXPECT_TRUE(Visible(calendar, IDCANCEL));
            for (int nHidden : {IDOK, IDC_CALENDAR_PICKER_1, IDC_CALENDAR_PICKER_2, IDC_CALENDAR_EDIT}) {
                EXPECT_FALSE(Visible(calendar, nHidden)) << nHidden;
                EXPECT_FALSE(Enabled(calendar, nHidden)) << nHidden;
            }
            AfxTestClick(&calendar, IDCANCEL);
        });
        AfxTestClick(&d, IDC_ENTRY_CALENDAR);
        // ContinueModal still being true shows that the cancel closed only the calendar, not the
        // entry dialog behind it.
        EXPECT_TRUE(d.ContinueModal());
        EXPECT_EQ(Text(d, IDC_ENTRY_NET_TOTAL), "2,00 €");
        Leave(d);
    });
    EXPECT_TRUE(dlg.m_dlgCalendar.m_strDate.IsEmpty());
    EXPECT_EQ(dlg.m_strDescriptionPage1[0], "Ware");
}

}  // namespace

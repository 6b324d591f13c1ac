/*
 * These are the Qt widgets behind the month calendar and the date/time picker. Each also
 * implements AfxControlProc, so the wrappers' MCM_ and DTM_ messages arrive at OnControlMessage,
 * which converts between SYSTEMTIME and QDate/QTime. Both widgets start on today from the
 * program's clock. The picker keeps its own date-and-time value beside what QDateEdit shows, so
 * picking a day keeps the time of day. It reports the user's edits to the parent as
 * DTN_DATETIMECHANGE, while values set through Show stay silent. The two factory functions at the
 * end are what AfxCreateControlWidget calls for these kinds.
 */
#include "platform/win/controls/datetime.h"
#include "platform/win/controls/monthcal.h"

#include "platform/win/afxctlbridge_p.h"
#include "platform/win/controls/ctlfactory_p.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

namespace {
// The calendars speak German and start the week on Monday, as the suite's Windows does.
const QLocale& CalendarLocale()
{
    // A function-local static, built on first use and shared by every calendar and picker.
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

SYSTEMTIME SystemTimeOf(const QDate& date, const QTime& time)
{
    SYSTEMTIME st{};
    st.wYear = WORD(date.year());
    st.wMonth = WORD(date.month());
    st.wDay = WORD(date.day());
    // Qt numbers Monday 1 to Sunday 7, while SYSTEMTIME numbers Sunday 0 to Saturday 6. % 7 maps
    // Sunday from 7 to 0 and leaves 1 to 6 unchanged.
    st.wDayOfWeek = WORD(date.dayOfWeek() % 7);
    st.wHour = WORD(time.hour());
    st.wMinute = WORD(time.minute());
    st.wSecond = WORD(time.second());
    st.wMilliseconds = WORD(time.msec());
    return st;
}

QDate DateOf(const SYSTEMTIME& st)
{
    // Out-of-range fields give an invalid QDate, which the message handlers check before using it.
    return QDate(st.wYear, st.wMonth, st.wDay);
}

QTime TimeOf(const SYSTEMTIME& st)
{
    return QTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

// Today on the program's clock (the manual clock in tests).
QDateTime ProgramNow()
{
    SYSTEMTIME st{};
    // The time is read through CTime, so the widgets start on the same day that CTime reports.
    CTime::GetCurrentTime().GetAsSystemTime(st);
    return QDateTime(DateOf(st), TimeOf(st));
}

void CopyOut(const SYSTEMTIME& st, LPARAM lParam)
{
    // With a null lParam the answer is computed but not copied anywhere.
    if (auto* pOut = reinterpret_cast<SYSTEMTIME*>(lParam))
        *pOut = st;
}

class AfxMonthCalWidget : public QCalendarWidget, public AfxControlProc {
public:
    // The template style is kept for paintCell and for the header and today-line choices.
    AfxMonthCalWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent) : QCalendarWidget(pParent), m_dwStyle(item.dwStyle)
    {
        setLocale(CalendarLocale());
        setFirstDayOfWeek(Qt::Monday);
        setGridVisible(false);
        setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
        // MCS_WEEKNUMBERS adds a column of ISO week numbers; otherwise there is no vertical
        // header.
        setVerticalHeaderFormat((m_dwStyle & MCS_WEEKNUMBERS) ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
        // Weekends look like the other days, as in the system's calendar.
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
            setWeekdayTextFormat(day, weekdayTextFormat(Qt::Monday));
        const QDate today = ProgramNow().date();
        setSelectedDate(today);
        setCurrentPage(today.year(), today.month());
        // Runs after today is known, because the today line shows that date.
        LookLikeTheSystemCalendar(today);
    }

    BOOL OnControlMessage(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        switch (message) {
        case MCM_GETCURSEL:
            // Always succeeds and reports the selected day with the time 00:00.
            CopyOut(SystemTimeOf(selectedDate(), QTime(0, 0)), lParam);
            *pResult = TRUE;
            return TRUE;
        case MCM_SETCURSEL: {
            const auto* pIn = reinterpret_cast<const SYSTEMTIME*>(lParam);
            // A null pointer or an invalid date, such as day 31 of February, gives FALSE and
            // leaves the selection unchanged.
            const QDate date = pIn ? DateOf(*pIn) : QDate();
            *pResult = date.isValid();
            if (date.isValid()) {
                setSelectedDate(date);
                // Turns the page to the new month so the selection is visible.
                setCurrentPage(date.year(), date.month());
            }
            return TRUE;
        }
        case WM_GETDLGCODE:
            *pResult = DLGC_WANTARROWS;
            return TRUE;
        default:
            // FALSE passes the message on to default processing.
            return FALSE;
        }
    }

protected:
    // Days of the neighbouring months stay blank with MCS_NOTRAILINGDATES; today is never circled.
    void paintCell(QPainter* pPainter, const QRect& rect, QDate date) const override
    {
        // The year is compared too, so a December cell on a January page counts as trailing.
        const bool bTrailing = date.month() != monthShown() || date.year() != yearShown();
        if (bTrailing && (m_dwStyle & MCS_NOTRAILINGDATES)) {
            // The Base brush makes the cell look empty.
            pPainter->fillRect(rect, palette().brush(QPalette::Base));
            return;
        }
        QCalendarWidget::paintCell(pPainter, rect, date);
    }

private:
    // A plain title line with grey arrows instead of Qt's coloured bar, and the line with
    // today's date below the days unless MCS_NOTODAY.
    void LookLikeTheSystemCalendar(const QDate& today)
    {
        // Looks the navigation bar up by Qt's internal object name; if nothing is found, this step
        // is skipped.
        if (QWidget* pBar = findChild<QWidget*>("qt_calendar_navigationbar")) {
            QPalette plain = pBar->palette();
            // Hover and highlight roles get the same Base and Text colours, so the bar keeps no
            // accent colour in any state.
            plain.setColor(QPalette::Window, palette().color(QPalette::Base));
            plain.setColor(QPalette::Highlight, palette().color(QPalette::Base));
            plain.setColor(QPalette::ButtonText, palette().color(QPalette::Text));
            plain.setColor(QPalette::HighlightedText, palette().color(QPalette::Text));
            pBar->setPalette(plain);
            for (QToolButton* pButton : pBar->findChildren<QToolButton*>())
                pButton->setPalette(plain);
        }
        if (auto* pPrev = findChild<QToolButton*>("qt_calendar_prevmonth"))
            pPrev->setArrowType(Qt::LeftArrow);
        if (auto* pNext = findChild<QToolButton*>("qt_calendar_nextmonth"))
            pNext->setArrowType(Qt::RightArrow);
        auto* pLayout = qobject_cast<QBoxLayout*>(layout());
        // The label is added only when the layout is a QBoxLayout. Its date is written once, here.
        if (!(m_dwStyle & MCS_NOTODAY) && pLayout) {
            auto* pToday = new QLabel(QStringLiteral("Heute: ") + today.toString(QStringLiteral("dd.MM.yyyy")), this);
            pToday->setContentsMargins(6, 2, 6, 2);
            pToday->setAutoFillBackground(true);
            pToday->setBackgroundRole(QPalette::Base);
            pLayout->addWidget(pToday);
        }
    }

    DWORD m_dwStyle;
};

class AfxDateTimeWidget : public QDateEdit, public AfxControlProc {
public:
    AfxDateTimeWidget(const AFX_DLGITEMTEMPLATE&, QWidget* pParent) : QDateEdit(pParent)
    {
        setLocale(CalendarLocale());
        // The short date with a drop-down calendar, the one kind the suite uses.
        setDisplayFormat("dd.MM.yyyy");
        // Gives the drop-down calendar instead of spin arrows only.
        setCalendarPopup(true);
        if (QCalendarWidget* pCalendar = calendarWidget()) {
            pCalendar->setLocale(CalendarLocale());
            pCalendar->setFirstDayOfWeek(Qt::Monday);
        }
        // The initial value goes through Show, so it raises no notification.
        Show(ProgramNow());
        // Only the user's changes are notified; SetTime sends nothing.
        connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& shown) {
            // Signals raised by Show's own setDateTime are ignored here.
            if (m_bSetting)
                return;
            // The day comes from the widget and the time of day from m_value. For example, day 12
            // at 14:30 becomes day 15 at 14:30 when the user picks day 15.
            m_value = QDateTime(shown.date(), m_value.time());
            NotifyChange();
        });
    }

    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        switch (message) {
        case DTM_GETSYSTEMTIME:
            // Reports m_value rather than the shown date, so the kept time of day is included.
            CopyOut(SystemTimeOf(m_value.date(), m_value.time()), lParam);
            *pResult = GDT_VALID;
            return TRUE;
        case DTM_SETSYSTEMTIME: {
            const auto* pIn = reinterpret_cast<const SYSTEMTIME*>(lParam);
            const QDateTime value = pIn ? QDateTime(DateOf(*pIn), TimeOf(*pIn)) : QDateTime();
            *pResult = wParam == GDT_VALID && value.isValid();
            if (*pResult)
                Show(value);
            return TRUE;
        }
        case WM_GETDLGCODE:
            *pResult = DLGC_WANTARROWS | DLGC_WANTCHARS;
            return TRUE;
        default:
            return FALSE;
        }
    }

private:
    void Show(const QDateTime& value)
    {
        m_value = value;
        // The flag stays true only for the duration of setDateTime, so the change signal it raises
        // is not reported.
        m_bSetting = true;
        setDateTime(value);
        m_bSetting = false;
    }

    void NotifyChange()
    {
        NMDATETIMECHANGE change{};
        change.dwFlags = GDT_VALID;
        change.st = SystemTimeOf(m_value.date(), m_value.time());
        // AfxNotifyParent fills nmhdr and sends WM_NOTIFY. Because nmhdr is the first member, the
        // parent can treat the header as the whole NMDATETIMECHANGE.
        AfxNotifyParent(this, DTN_DATETIMECHANGE, change.nmhdr);
    }

    // The full date and time reported to the wrappers, of which the widget shows only the date.
    QDateTime m_value;
    // True only while Show is updating the widget.
    bool m_bSetting = false;
};
} // namespace

// The widget is a child of pParent, so Qt deletes it along with its parent.
QWidget* AfxCreateMonthCalWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    return new AfxMonthCalWidget(item, pParent);
}

QWidget* AfxCreateDateTimeWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    return new AfxDateTimeWidget(item, pParent);
}

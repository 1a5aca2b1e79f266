/*
 * Times the calendar page from a press on its next-month button to a painted frame of the month
 * after. The providers are overridden so that setup and months are answered in process from
 * generated JSON. The bench waits for its first month when it is made, and each step then goes on
 * from the month the page stands at, so runs share one page and do not repeat a month.
 */
#include "calendar_figure.h"

#include "accessible_press.h"
#include "bench_state.h"
#include "calendar_answer.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "features/calendar/cal_view.h"
#include "features/calendar/calendar_data.h"
#include "features/calendar/calendar_page.h"
#include "features/calendar/calendar_texts.h"
#include "features/calendar/month_view.h"
#include "standing_router.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// At five bookings a room, each month's answer carries 1,000 bookings.
constexpr int calendarRooms = 200;
constexpr int calendarWidth = 1280;
constexpr int calendarHeight = 900;
constexpr auto stepLimit = 10s;

// Each month as the service answers it, read from its JSON.
QCoro::Task<CalendarData> monthAnswer(const CalendarRange &range)
{
    // Both ends of the range are nights: the 1st to the 31st is 30 days apart, and the added one
    // makes 31 nights.
    const QDate from = QDate::fromString(range.from, Qt::ISODate);
    const QDate to = QDate::fromString(range.to, Qt::ISODate);
    co_return CalendarData::fromJson(calendarAnswer(calendarRooms, from, int(from.daysTo(to)) + 1, QDate::currentDate()));
}

struct MonthBench {
    MonthBench()
        : container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
            currentHotelProvider.overrideWith([] { return std::make_unique<OpenHotel>(QStringList { u"booking.create"_s }); }),
            setupProvider.overrideWith([] { return std::make_unique<FixedSetup>(calendarSetup(calendarRooms)); }),
            calendarProvider.overrideWith([](Ref &, const CalendarRange &range) { return monthAnswer(range); }) })
    {
        // Set before the page is made, so the page starts in the month view.
        container.notifier(calViewProvider).set(CalView::month);
        new CtxRoot(&window, Ctx { .width = calendarWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        page = new CalendarPage(container, *router, &window);
        window.resize(calendarWidth, calendarHeight);
        page->resize(calendarWidth, calendarHeight);
        window.show();
        // The first month's loading ends here and does not fall into the first step's time.
        if (!spinUntil([this] { return shows(page->place().month); }, stepLimit))
            throw std::runtime_error("the calendar did not show its month");
    }

    bool shows(const QDate &month) const
    {
        // A month counts as shown once the view holds a cell for its date; with no view yet, the
        // answer is simply no.
        const auto *view = page->findChild<MonthView *>();
        return view && view->cell(month);
    }

    // "Next month" pressed, to the new month's first frame painted, in milliseconds.
    double step()
    {
        // Read before the press moves the page. December 2026 gives January 2027, as addMonths
        // carries the year.
        const QDate next = page->place().month.addMonths(1);
        auto *button = page->findChild<QWidget *>(u"cal-next"_s);
        QElapsedTimer clock;
        clock.start();
        if (!button || !pressAccessibly(button))
            throw std::runtime_error("the month view offers no next month");
        if (!spinUntil([&] { return shows(next); }, stepLimit))
            throw std::runtime_error("the calendar did not show the next month");
        // Painting into an image is done when render() returns, so the clock does not wait for a
        // queued repaint.
        QPainter painter(&target);
        // The page hides its own render(); the frame is what QWidget paints.
        page->QWidget::render(&painter);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    ProviderContainer container;
    const std::unique_ptr<Router> router = standingRouter(u"/app/calendar"_s);
    // Declared after the container and the router, so the window and the page in it are destroyed
    // while both still stand.
    QWidget window;
    CalendarPage *page = nullptr;
    QImage target { calendarWidth, calendarHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureCalendarMonthStep(const RunPlan &plan)
{
    MonthBench bench;
    return { summarise(u"calendar.month_step"_s, u"ms"_s, repeat(plan, [&] { return bench.step(); })) };
}

/*
 * Times the building and scrolling of a bookings page over a generated list, and reads the memory
 * held while such a list is shown. The list goes through the JSON reader once, when the bench is
 * made, and the provider then hands out copies, so parsing stays out of the timings. Scroll steps
 * run on the page the last build left, so a build has to come first. For memory, the measuring
 * functions ask for a figure by name, and their Inside counterparts build the page and take the
 * readings.
 */
#include "bookings_figure.h"

#include "bench_state.h"
#include "booking_json.h"
#include "core/state/provider_container.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/bookings_page.h"
#include "inside_run.h"
#include "list_page_bench.h"
#include "process_use.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

constexpr int bookingsPerDay = 12;

// `count` upcoming bookings, a dozen a day from 16 December 2026, of one to three rooms, some
// with their numbers given, some paid.
BookingList listOf(int count)
{
    QJsonArray items;
    for (int n = 0; n < count; ++n) {
        // Runs 1, 2, 3 and round again, and the amounts follow: n = 4 has two rooms and gets 8000
        // and 8000, n = 5 has three and gets 12000 and 1000.
        const int rooms = 1 + n % 3;
        QJsonObject json = bookingJson({ bookingLineJson(u"t1"_s, rooms) }, u"b%1"_s.arg(n));
        // Integer division keeps twelve bookings on a day: n = 11 is still on 16 December, n = 12
        // is on the 17th, and 2,000 bookings reach over 167 days.
        const QDate day = QDate(2026, 12, 16).addDays(n / bookingsPerDay);
        json.insert(u"number"_s, 1000 + n);
        json.insert(u"name"_s, u"Guest %1"_s.arg(n));
        json.insert(u"checkIn"_s, QDateTime(day, QTime(14, 0)).toString(Qt::ISODate));
        json.insert(u"checkOut"_s, QDateTime(day.addDays(2), QTime(11, 0)).toString(Qt::ISODate));
        json.insert(u"length"_s, 2);
        json.insert(u"money"_s, bookingMoneyJson(4000.0 * rooms, n % 4 == 0 ? 4000.0 * rooms : 1000));
        if (n % 2 == 0)
            json.insert(u"rooms"_s,
                QJsonArray { QJsonObject { { u"id"_s, u"r%1"_s.arg(n) }, { u"number"_s, QString::number(101 + n % 40) },
                    { u"roomTypeId"_s, u"t1"_s } } });
        items.append(json);
    }
    const QJsonObject answer { { u"counts"_s, QJsonObject { { u"upcoming"_s, count }, { u"past"_s, 0 }, { u"cancelled"_s, 0 } } },
        { u"items"_s, items }, { u"freeByDate"_s, QJsonObject() } };
    return BookingList::fromJson(answer);
}

// The bookings page of a list of `count` on the bench's desktop window.
struct ListBench {
    explicit ListBench(int count)
        : answer(listOf(count))
        , container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
              currentHotelProvider.overrideWith([] { return std::make_unique<OpenHotel>(QStringList()); }),
              bookingListProvider.overrideWith(
                  [this](Ref &, const BookingListKey &) -> QCoro::Task<BookingList> { co_return BookingList(answer); }) })
    {
    }

    double build()
    {
        // The page is kept as it is made, because the second function asks that same page whether
        // its list is up.
        return onWindow.build(
            [this](QWidget *window) {
                return page = new BookingsPage(container, *onWindow.router, u"upcoming"_s, std::nullopt, window);
            },
            [this] { return page->bodyState().startsWith(u"list:"_s); });
    }

    double scrollStep() { return onWindow.scrollStep(); }

    // The provider copies this through `this`, so the bench must stay where it was made. Members
    // go in reverse order: onWindow, then the container, then this answer.
    BookingList answer;
    ProviderContainer container;
    ListPageBench onWindow { u"/app/bookings"_s };
    BookingsPage *page = nullptr;
};

QList<FigureLine> listResidentOf(const QString &name, const RunPlan &plan)
{
    // One run without warm-up for each value, so a reading is not raised by memory left from the
    // reading before it.
    const RunPlan once { .warmups = 0, .runs = 1 };
    return { summarise(name, u"MiB"_s, repeat(plan, [&] { return valuesInside(name, once).constFirst(); })) };
}

QList<double> listResidentInside(int count, const RunPlan &plan)
{
    // The bench lives until the last reading, so the page and its list are in memory for each of
    // them.
    ListBench bench(count);
    bench.build();
    return repeat(plan, residentMiB);
}

} // namespace

QList<FigureLine> measureBookingsList(const RunPlan &plan)
{
    ListBench bench(2000);
    QList<FigureLine> lines { summarise(u"bookings.list.build.2000"_s, u"ms"_s, repeat(plan, [&] { return bench.build(); })) };
    lines << summarise(u"bookings.list.scroll_step.2000"_s, u"ms"_s, repeat(plan, [&] { return bench.scrollStep(); }));
    return lines;
}

QList<FigureLine> measureBookingsResident500(const RunPlan &plan) { return listResidentOf(u"memory.rss.bookings500"_s, plan); }
QList<double> bookingsResident500Inside(const RunPlan &plan) { return listResidentInside(500, plan); }
QList<FigureLine> measureBookingsResident2000(const RunPlan &plan) { return listResidentOf(u"memory.rss.bookings2000"_s, plan); }
QList<double> bookingsResident2000Inside(const RunPlan &plan) { return listResidentInside(2000, plan); }

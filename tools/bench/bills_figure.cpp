/*
 * Times the bills page and takes its memory, on made-up bills and dues held in a BillsBench. The
 * bench overrides the providers for them, and each read gets a copy of the bench's present data.
 * The two builds open a page and wait for its list; scrollStep and liveChange work on the page
 * that is open, so measureBillsList takes them after the matching build. For memory,
 * measureBillsResident500 collects values from inside other runs, and billsResident500Inside takes
 * them with the page open.
 */
#include "bills_figure.h"

#include "bench_state.h"
#include "core/state/provider_container.h"
#include "features/bills/bill_state.h"
#include "features/bills/bills_page.h"
#include "features/bills/page/dues_list.h"
#include "inside_run.h"
#include "list_page_bench.h"
#include "process_use.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// At this rate 500 bills reach 33 days back, to 13 November.
constexpr int billsPerDay = 15;
constexpr int billsListed = 500;
constexpr int dueGuests = 300;

// `count` bills, fifteen a day going back from 16 December 2026, some with GST, some cancelled,
// some with money due or to give back.
BillList billsOf(int count)
{
    QJsonArray items;
    for (int n = 0; n < count; ++n) {
        // Bill 31 is two days back, on 14 December, at 15:35. Hours stay within 8 to 19 and
        // minutes within 0 to 55, so the time is a valid one.
        const QDateTime made(QDate(2026, 12, 16).addDays(-(n / billsPerDay)), QTime(8 + n % 12, 5 * (n % 12)));
        const double total = 1200.0 + 150 * (n % 20);
        // In turn paid in full, 1000 paid, and 200 too much. Bill 31 comes to 2850 and owes 1850;
        // bill 32 comes to 3000, has 3200 paid and gets 200 back. The lowest total is 1200, so the
        // second kind always owes something.
        const double paid = n % 3 == 0 ? total : n % 3 == 1 ? 1000 : total + 200;
        items.append(QJsonObject { { u"id"_s, u"bl%1"_s.arg(n) }, { u"number"_s, u"SG/26-27/%1"_s.arg(9000 - n, 4, 10, QChar(u'0')) },
            { u"kind"_s, n % 25 == 0 ? u"charge"_s : u"stay"_s }, { u"gst"_s, n % 2 == 0 },
            { u"status"_s, n % 17 == 0 ? u"cancelled"_s : u"ok"_s }, { u"bookingNumber"_s, 4000 + n },
            { u"guestName"_s, u"Guest %1"_s.arg(n) }, { u"mobile"_s, u"98300%1"_s.arg(10000 + n) },
            { u"guestGstin"_s, n % 9 == 0 ? u"19ABCDE1234F1Z5"_s : QString() },
            { u"roomNumbers"_s, QJsonArray { QString::number(101 + n % 30), QString::number(102 + n % 30) } },
            { u"total"_s, total }, { u"tax"_s, total * 0.05 }, { u"paid"_s, paid }, { u"due"_s, std::max(0.0, total - paid) },
            { u"madeBy"_s, u"Ananya Sen"_s }, { u"madeAt"_s, made.toString(Qt::ISODate) },
            { u"giveBack"_s, std::max(0.0, paid - total) } });
    }
    return BillList::fromJson(QJsonObject { { u"counts"_s, QJsonObject { { u"all"_s, count }, { u"due"_s, count / 3 }, { u"cancelled"_s, count / 17 } } },
        { u"items"_s, items } });
}

// A big hotel's dues: `count` guests owing one to three bills each, every seventh with a second
// number joined in the accounts and a bill made under it, some due for over a week.
QList<DueGroup> duesOf(int count)
{
    QList<DueGroup> groups;
    for (int n = 0; n < count; ++n) {
        const QString mobile = u"98300%1"_s.arg(20000 + n);
        const QString other = u"98310%1"_s.arg(20000 + n);
        DueGroup group { .mobile = mobile, .name = u"Guest %1 Sen"_s.arg(n), .days = n % 12,
            .ledgerId = n % 3 == 0 ? std::optional(u"L%1"_s.arg(n)) : std::nullopt,
            .mobiles = n % 7 == 0 ? QStringList { mobile, other } : QStringList() };
        // Guest 7 has two bills, of 1850 and 2000 due, and the group's due adds up to 3850.
        for (int b = 0; b <= n % 3; ++b) {
            const double due = 800.0 + 150 * ((n + b) % 9);
            // Three numbers are set aside for each guest, so none repeats: guest 7 has 3021 and
            // 3022. Date and days go back together with b, so the first bill is the newest.
            group.bills.append(DueBill { .id = u"due%1-%2"_s.arg(n).arg(b),
                .number = u"SG/26-27/%1"_s.arg(3000 + 3 * n + b, 4, 10, QChar(u'0')),
                .madeAt = QDateTime(QDate(2026, 12, 16).addDays(-(n % 12) - b), QTime(11, 30)),
                .total = due + 2000,
                .due = due,
                .days = n % 12 + b,
                .mobile = n % 7 == 0 && b == 1 ? other : mobile,
                .guest = b == 1 ? u"Sen Travels"_s : group.name });
            group.due += due;
        }
        groups.append(group);
    }
    return groups;
}

// The bills page of a list of `count` bills and a big hotel's dues on the bench's desktop window.
struct BillsBench {
    // The overrides hold this, so the bench must stay where it was made.
    explicit BillsBench(int count)
        : answer(billsOf(count))
        , dues(duesOf(dueGuests))
        , container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
              currentHotelProvider.overrideWith([] { return std::make_unique<OpenHotel>(QStringList { u"bill.make"_s }); }),
              billListProvider.overrideWith([this](Ref &, const BillListQuery &) -> QCoro::Task<BillList> { co_return BillList(answer); }),
              duesProvider.overrideWith([this](Ref &) -> QCoro::Task<QList<DueGroup>> { co_return QList<DueGroup>(dues); }),
              moneyTodayProvider.overrideWithValue(MoneyToday {}),
              billSettingsProvider.overrideWithValue(BillSettings {}) })
    {
    }

    double build()
    {
        // The page is stored in the member as it is made, since the second function, which tells
        // when the list shows, reads it from there.
        return onWindow.build(
            [this](QWidget *window) { return page = new BillsPage(container, *onWindow.router, false, std::nullopt, window); },
            [this] { return page->bodyState() == u"list"_s; });
    }

    double scrollStep() { return onWindow.scrollStep(); }

    // The page on its Dues tab, until the dues show.
    double buildDues()
    {
        return onWindow.build([this](QWidget *window) {
            return page = new BillsPage(container, *onWindow.router, true, std::nullopt, window);
        }, [this] { return page->duesList()->state() == u"list"_s; });
    }

    // A bill paid at another desk: the dues read again on the live tick, the cards made anew on
    // them and the page painted.
    double liveChange()
    {
        // Another guest each time, starting over after the last. The group and its first bill drop
        // by the same 100, so the group's due still equals the sum of its bills.
        DueGroup &group = dues[changes++ % dues.size()];
        group.due -= 100;
        group.bills.first().due -= 100;
        const DueCards *cards = page->duesList()->cards();
        // Taken before the dues are invalidated; read afterwards, it could already be the new
        // stamp, and the wait would run out.
        const int before = cards->itemsStamp();
        QElapsedTimer clock;
        clock.start();
        container.invalidate(duesProvider);
        if (!spinUntil([&] { return cards->itemsStamp() != before; }, 5s))
            throw std::runtime_error("the dues did not change");
        onWindow.paint();
        return double(clock.nsecsElapsed()) / 1e6;
    }

    BillList answer;
    QList<DueGroup> dues;
    int changes = 0;
    ProviderContainer container;
    // Declared after container and so destroyed before it, as the pages built on it are given that
    // container.
    ListPageBench onWindow { u"/app/bills"_s };
    BillsPage *page = nullptr;
};

} // namespace

QList<FigureLine> measureBillsList(const RunPlan &plan)
{
    BillsBench bench(billsListed);
    QList<FigureLine> lines { summarise(u"bills.list.build.500"_s, u"ms"_s, repeat(plan, [&] { return bench.build(); })) };
    lines << summarise(u"bills.list.scroll_step.500"_s, u"ms"_s, repeat(plan, [&] { return bench.scrollStep(); }));
    lines << summarise(u"bills.dues.build.300"_s, u"ms"_s, repeat(plan, [&] { return bench.buildDues(); }));
    lines << summarise(u"bills.dues.live_change.300"_s, u"ms"_s, repeat(plan, [&] { return bench.liveChange(); }));
    return lines;
}

QList<FigureLine> measureBillsResident500(const RunPlan &plan)
{
    // One value a call and no warm-up, since plan already sets how many calls are made; constFirst
    // needs that one value.
    const RunPlan once { .warmups = 0, .runs = 1 };
    return { summarise(u"memory.rss.bills500"_s, u"MiB"_s,
        repeat(plan, [&] { return valuesInside(u"memory.rss.bills500"_s, once).constFirst(); })) };
}

QList<double> billsResident500Inside(const RunPlan &plan)
{
    // Stays alive through the readings below, so they take the memory with the list open; the page
    // is built once, not for each reading.
    BillsBench bench(billsListed);
    bench.build();
    return repeat(plan, residentMiB);
}

/*
 * Takes six figures in two parts. The first drives one bar chart directly, with no service behind
 * it: it is painted, painted with a pick, painted with changed bars, and clicked. These steps
 * share the chart, so the clicks meet the bars that the earlier steps left. The second reads a
 * dashboard's answer from a fake service through an ApiClient, then times further dashboards built
 * on that answer and counts the widgets a live tick adds.
 */
#include "dashboard_figure.h"

#include "bench_state.h"
#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"
#include "core/net/api_client.h"
#include "core/net/token_store.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "features/reports/dashboard/dashboard.h"
#include "features/reports/dashboard/rep_bars.h"
#include "features/reports/reports_api/reports_state.h"
#include "report_json.h"
#include "wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int chartWidth = 1180;
// 2025 and 2026 have 365 days each, so the last bar is 31 December 2026.
constexpr int nights = 730;

QList<RepBar> twoYears()
{
    QList<RepBar> bars;
    const QDate first(2025, 1, 1);
    for (int at = 0; at < nights; ++at) {
        const QDate day = first.addDays(at);
        // Sold runs from 3 to 19 and stays below the 20 available: at = 20 gives 6 sold and 15000
        // earned. The night at 690 is "now", the 39 after it are "future", and those before have
        // an empty state.
        bars << RepBar { .key = day.toString(Qt::ISODate), .sold = 3 + at % 17, .avail = 20, .earned = 2500.0 * (3 + at % 17),
            .state = at == nights - 40 ? u"now"_s : at > nights - 40 ? u"future"_s : QString(),
            .season = day.month() == 12 ? u"Winter"_s : QString(), .repair = at % 31 == 0 ? 1 : 0 };
    }
    return bars;
}

void click(QWidget *view, const QPoint &at)
{
    // sendEvent delivers at once, so the chart has handled press and release when click() returns,
    // and the caller can read the clock and the pick straight after. The release lists no button
    // as still held.
    const QPointF global = view->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
}

// A dashboard on the sample answer, with the hotel open and the service on 127.0.0.1.
class DashboardBench {
public:
    DashboardBench()
        : api(std::make_shared<ApiClient>(service.baseUrl(), [] { }, std::make_unique<TokenStore>(&keychain)))
        , container({ currentHotelProvider.overrideWith(
                          [] { return std::make_unique<OpenHotel>(QStringList { u"reports.view"_s, u"accounts.view"_s }); }),
              apiProvider.overrideWithValue(api) })
    {
        // Registered before the keeper is made, since that dashboard's request is the first to
        // need it.
        service.on("GET", u"/api/v1/hotels/:id/reports/dashboard"_s, FakeAnswer::json(repDashboardJson()));
        new CtxRoot(&window, Ctx { .width = 1280, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(1280, 1800);
        window.show();
        // This one keeps the answer in hand for the dashboards the figure builds.
        keeper = new Dashboard(container, {}, [](const Location &) { }, &window);
        if (!spinUntil([&] { return keeper->shownAnswer().has_value(); }, std::chrono::seconds(5)))
            throw std::runtime_error("the dashboard never showed its answer");
    }

    // From the answer in hand to a dashboard built, laid out and painted.
    double build()
    {
        QElapsedTimer clock;
        clock.start();
        auto *made = new Dashboard(container, {}, [](const Location &) { }, &window);
        // The window has no layout to size its children, so the dashboard gets the height it asks
        // for at this width.
        made->setGeometry(0, 0, 1280, made->heightForWidth(1280));
        made->show();
        made->render(&target);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // No event loop has turned since construction. A dashboard without an answer here would
        // have been timed while still waiting, so its time must not count.
        if (!made->shownAnswer())
            throw std::runtime_error("the dashboard was not built at once");
        // Deleted after the time is taken, and before tickWidgets() counts the window's widgets,
        // where it would add its own.
        delete made;
        return ms;
    }

    // The widgets a live tick with the same answer makes.
    double tickWidgets()
    {
        // Both counts are taken before the tick. Requests add up over the runs, so a new read
        // shows as a number above this one, not as a number above zero.
        const qsizetype before = window.findChildren<QWidget *>().size();
        const qsizetype reads = service.requestsTo("GET", u"/api/v1/hotels/:id/reports/dashboard"_s).size();
        container.notifier(liveTickProvider).bump();
        // Both conditions are needed: the request can have arrived while its answer is still on
        // the way, and the provider is also not loading before the tick has started its read.
        if (!spinUntil([&] { return service.requestsTo("GET", u"/api/v1/hotels/:id/reports/dashboard"_s).size() > reads
                && !container.read(repDashboardProvider(RepTime {})).isLoading(); },
                std::chrono::seconds(5)))
            throw std::runtime_error("the live tick read nothing");
        // Lets queued updates run before the recount. The result is the net change: 0 when the
        // dashboard keeps its widgets, negative when it ends with fewer.
        QCoreApplication::processEvents();
        return double(window.findChildren<QWidget *>().size() - before);
    }

private:
    // The order of these members matters: the client is built from the service's address and a
    // pointer to the keychain, and the container is given the client. The window comes later, so
    // its dashboards are destroyed before all of them.
    FakeService service;
    FakeSecureStorage keychain;
    std::shared_ptr<ApiClient> api;
    ProviderContainer container;
    QWidget window;
    Dashboard *keeper = nullptr;
    QImage target { 1280, 1800, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureDashboardChart(const RunPlan &plan)
{
    QWidget window;
    new CtxRoot(&window, Ctx { .width = 1280, .reduceMotion = true });
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QString picked;
    auto *chart = new RepBars(twoYears(), { .refPct = 62, .refLabel = u"2024: 62%"_s }, [&](const RepBar &bar) { picked = bar.key; },
        &window);
    // The chart gets its full height for the width first, as the window and the canvas are sized
    // from it.
    chart->setGeometry(0, 0, chartWidth, chart->heightForWidth(chartWidth));
    window.resize(chartWidth, chart->height());
    window.show();
    QImage canvas(chart->size(), QImage::Format_ARGB32_Premultiplied);
    const QList<double> painted = repeat(plan, [&] {
        // Cleared outside the clock, so the time is the chart's painting alone.
        canvas.fill(Qt::transparent);
        QElapsedTimer clock;
        clock.start();
        chart->render(&canvas);
        return double(clock.nsecsElapsed()) / 1e6;
    });
    // A pick draws the bars again.
    int turn = 0;
    const QList<double> redrawn = repeat(plan, [&] {
        // Each run picks the next night, so no run repeats the pick before it, and the count wraps
        // after 730. setBars() comes before the clock, which leaves only the painting timed.
        chart->setBars(chart->bars(), { .picked = chart->bars()[turn++ % nights].key, .refPct = 62, .refLabel = u"2024: 62%"_s });
        QElapsedTimer clock;
        clock.start();
        chart->render(&canvas);
        return double(clock.nsecsElapsed()) / 1e6;
    });
    // New bars (a live tick that changed one night) draw every bar again.
    QList<RepBar> bars = chart->bars();
    const QList<double> fresh = repeat(plan, [&] {
        // Flipping the lowest bit always changes the number by one, 6 to 7 or 7 to 6, and 18 and
        // 19 swap, so sold stays below 20. The turn runs on from the picks above.
        bars[turn++ % nights].sold ^= 1;
        chart->setBars(bars, { .refPct = 62, .refLabel = u"2024: 62%"_s });
        QElapsedTimer clock;
        clock.start();
        chart->render(&canvas);
        return double(clock.nsecsElapsed()) / 1e6;
    });
    const RepBar &aim = chart->bars()[500];
    // Asked after the last setBars(), so the point lies on the bar as it now stands. Bar 500 is 16
    // May 2026.
    const QPoint at = chart->barRect(aim.key).center();
    const QList<double> tapped = repeat(plan, [&] {
        // Without this, the key left by the click before would pass the check even if this click
        // picked nothing.
        picked.clear();
        QElapsedTimer clock;
        clock.start();
        click(chart, at);
        // Divided by a thousand, not a million: a tap is given in microseconds.
        const double us = double(clock.nsecsElapsed()) / 1e3;
        if (picked != aim.key)
            throw std::runtime_error("the click picked another bar");
        return us;
    });
    DashboardBench dashboard;
    // Builds come before the ticks, while the answer the keeper waited for is still in hand.
    const QList<double> built = repeat(plan, [&] { return dashboard.build(); });
    const QList<double> made = repeat(plan, [&] { return dashboard.tickWidgets(); });
    return { summarise(u"dashboard.chart.730"_s, u"ms"_s, painted), summarise(u"dashboard.chart.730.redraw"_s, u"ms"_s, redrawn),
        summarise(u"dashboard.chart.730.new_bars"_s, u"ms"_s, fresh),
        summarise(u"dashboard.chart.730.tap"_s, u"us"_s, tapped), summarise(u"dashboard.build"_s, u"ms"_s, built),
        summarise(u"dashboard.live_tick.widgets"_s, u"widgets"_s, made) };
}

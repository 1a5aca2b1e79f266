#include "dashboard_figure.h"

#include "core/theme/ctx_root.h"
#include "features/reports/dashboard/rep_bars.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int chartWidth = 1180;
constexpr int nights = 730;

QList<RepBar> twoYears()
{
    QList<RepBar> bars;
    const QDate first(2025, 1, 1);
    for (int at = 0; at < nights; ++at) {
        const QDate day = first.addDays(at);
        bars << RepBar { .key = day.toString(Qt::ISODate), .sold = 3 + at % 17, .avail = 20, .earned = 2500.0 * (3 + at % 17),
            .state = at == nights - 40 ? u"now"_s : at > nights - 40 ? u"future"_s : QString(),
            .season = day.month() == 12 ? u"Winter"_s : QString(), .repair = at % 31 == 0 ? 1 : 0 };
    }
    return bars;
}

void click(QWidget *view, const QPoint &at)
{
    const QPointF global = view->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &release);
}

} // namespace

QList<FigureLine> measureDashboardChart(const RunPlan &plan)
{
    QWidget window;
    new CtxRoot(&window, Ctx { .width = 1280, .reduceMotion = true });
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QString picked;
    auto *chart = new RepBars(twoYears(), { .refPct = 62, .refLabel = u"2024: 62%"_s }, [&](const RepBar &bar) { picked = bar.key; },
        &window);
    chart->setGeometry(0, 0, chartWidth, chart->heightForWidth(chartWidth));
    window.resize(chartWidth, chart->height());
    window.show();
    QImage canvas(chart->size(), QImage::Format_ARGB32_Premultiplied);
    const QList<double> painted = repeat(plan, [&] {
        canvas.fill(Qt::transparent);
        QElapsedTimer clock;
        clock.start();
        chart->render(&canvas);
        return double(clock.nsecsElapsed()) / 1e6;
    });
    // A pick draws the bars again.
    int turn = 0;
    const QList<double> redrawn = repeat(plan, [&] {
        chart->setBars(chart->bars(), { .picked = chart->bars()[turn++ % nights].key, .refPct = 62, .refLabel = u"2024: 62%"_s });
        QElapsedTimer clock;
        clock.start();
        chart->render(&canvas);
        return double(clock.nsecsElapsed()) / 1e6;
    });
    const RepBar &aim = chart->bars()[500];
    const QPoint at = chart->barRect(aim.key).center();
    const QList<double> tapped = repeat(plan, [&] {
        picked.clear();
        QElapsedTimer clock;
        clock.start();
        click(chart, at);
        const double us = double(clock.nsecsElapsed()) / 1e3;
        if (picked != aim.key)
            throw std::runtime_error("the click picked another bar");
        return us;
    });
    return { summarise(u"dashboard.chart.730"_s, u"ms"_s, painted), summarise(u"dashboard.chart.730.redraw"_s, u"ms"_s, redrawn),
        summarise(u"dashboard.chart.730.tap"_s, u"us"_s, tapped) };
}

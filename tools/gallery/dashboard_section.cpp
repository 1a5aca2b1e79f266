// The dashboard chart's painters in their states: bars past, now, future, in a season, selected
// and empty, the reference line at 150 %, and the legend's samples.

#include "gallery_page.h"
#include "gallery_sections.h"

#include "core/theme/ctx.h"
#include "features/reports/dashboard/dashboard_painters.h"

#include <QPainter>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A specimen that paints one painter, in the colours of the page at paint time.
class PainterSpecimen final : public QWidget {
public:
    using Paint = std::function<void(QPainter &, const TolloraColors &, const QSizeF &)>;

    // Takes the drawing as a function, so one widget class serves the bar, line and swatch
    // painters. The fixed size is also the box they draw in, which keeps the specimen the same at
    // each gallery width.
    PainterSpecimen(QSize size, Paint paint)
        : paint(std::move(paint))
    {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The colours are looked up on each paint and passed in, so the stored function must not
        // keep colours of its own from an earlier theme.
        paint(painter, Ctx::of(this).colors, QSizeF(size()));
    }

private:
    Paint paint;
};

QWidget *barSpecimen(const RepBar &bar, bool selected = false, bool plain = false)
{
    // The bar and the flags are captured by value because the function runs at paint time, long
    // after this call and its reference have ended.
    return new PainterSpecimen(QSize(24, 110), [bar, selected, plain](QPainter &painter, const TolloraColors &colors, const QSizeF &box) {
        BarPainter(bar, selected, plain, colors).paint(painter, box);
    });
}

RepBar barOf(qint64 sold, qint64 avail, const QString &state = {}, const QString &season = {})
{
    // The key is the same for all the bars, so they differ only in their figures, state and
    // season. An empty state stands for a past day.
    return { .key = u"2026-12-14"_s, .sold = sold, .avail = avail, .state = state, .season = season };
}

} // namespace

GallerySection dashboardSection()
{
    return { u"dashboard"_s, [](const Ctx &) -> QWidget * {
                auto *page = new GalleryPage;
                // Both winter bars sell 8 of 10 and differ only in the plain flag. The last two
                // are separate cases: 0 of 10 is an empty day, while 0 of 0 has no rooms to divide
                // by.
                page->addRow(u"BarPainter · past, now, future, season, selected, empty, nothing to sell"_s,
                    { barSpecimen(barOf(6, 10)), barSpecimen(barOf(7, 10, u"now"_s)), barSpecimen(barOf(4, 10, u"future"_s)),
                        barSpecimen(barOf(8, 10, QString(), u"Winter"_s)), barSpecimen(barOf(8, 10, QString(), u"Winter"_s), false, true),
                        barSpecimen(barOf(9, 10), true), barSpecimen(barOf(0, 10)), barSpecimen(barOf(0, 0)) },
                    60);
                const auto reference = [](int percent) {
                    return new PainterSpecimen(QSize(200, 60), [percent](QPainter &painter, const TolloraColors &colors, const QSizeF &box) {
                        // A copy of the page's ink, so the lower alpha, 55 % opaque, applies to
                        // this line and not to the palette.
                        QColor ink = colors.ink;
                        ink.setAlphaF(0.55);
                        RefPainter(percent, ink).paint(painter, box);
                    });
                };
                // One value above 100, one within the range and one below 0, to show what the
                // painter does beyond both ends.
                page->addRow(u"RefPainter · 150 %, 55 %, −5 %"_s, { reference(150), reference(55), reference(-5) }, 220);
                // Takes a function that gives a colour instead of a colour, since the palette is
                // known only at paint time. The primary swatches follow the theme; the now and
                // season ones ignore the palette and return fixed colours.
                const auto swatch = [](bool hatched, bool outlined, std::function<QColor(const TolloraColors &)> color) {
                    return new PainterSpecimen(QSize(12, 12), [=](QPainter &painter, const TolloraColors &colors, const QSizeF &box) {
                        SwatchPainter(color(colors), hatched, outlined).paint(painter, box);
                    });
                };
                const auto primary = [](const TolloraColors &colors) { return colors.primary; };
                page->addRow(u"SwatchPainter · filled, now, hatched, season"_s,
                    { swatch(false, false, primary), swatch(false, false, [](const TolloraColors &) { return nowAmber; }),
                        swatch(true, false, primary), swatch(false, true, [](const TolloraColors &) { return seasonOrange; }) },
                    60);
                return page;
            } };
}

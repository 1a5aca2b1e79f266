/*
 * Builds a gallery page as one column, where each add call appends a caption and then a block of
 * controls, so the order of the calls is the order on the page. All three add calls share grid,
 * which puts each control in a cell of its own. Controls become children of their cells, so a
 * widget must not be passed twice.
 */
#include "gallery_page.h"

#include "core/theme/ctx.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/rooms/auto_grid.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int pageMargin = 20;
constexpr int cellGap = 12;
constexpr int rowGap = 8;

// The page band's gradient behind its buttons.
class Band final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Ctx::of(this).colors.heroGradient.toQt(rect()));
    }
};

} // namespace

GalleryPage::GalleryPage(QWidget *parent)
    : QWidget(parent)
    , column(new QVBoxLayout(this))
{
    // The top margin is half the others, 10 against 20.
    column->setContentsMargins(pageMargin, pageMargin / 2, pageMargin, pageMargin);
    column->setSpacing(rowGap);
}

QWidget *GalleryPage::grid(const QList<QWidget *> &controls, int cellWidth, QMargins room, bool stretch)
{
    auto *area = new QWidget;
    // Stretched rows pass a column count of 1, so their controls stand one under the other; other
    // rows leave the count to the grid and the cell width.
    auto *cells = new AutoGrid(cellWidth, cellGap, stretch ? std::optional<int>(1) : std::nullopt, area);
    for (QWidget *control : controls) {
        // Each control in a cell of its own, at its own width unless it stretches.
        auto *cell = new QWidget;
        auto *row = new QHBoxLayout(cell);
        row->setContentsMargins(room);
        row->addWidget(control, stretch ? 1 : 0, Qt::AlignVCenter);
        // The stretch after the control takes the spare width and keeps the control at the left at
        // its own size.
        if (!stretch)
            row->addStretch(1);
        cells->addWidget(cell);
    }
    return area;
}

void GalleryPage::addRow(const QString &caption, const QList<QWidget *> &controls, int cellWidth, QMargins room)
{
    column->addWidget(new SectionLabel(caption));
    column->addWidget(grid(controls, cellWidth, room, false));
}

void GalleryPage::addBandRow(const QString &caption, const QList<QWidget *> &controls, int cellWidth)
{
    column->addWidget(new SectionLabel(caption));
    auto *band = new Band;
    auto *inside = new QVBoxLayout(band);
    inside->setContentsMargins(cellGap, cellGap, cellGap, cellGap);
    inside->addWidget(grid(controls, cellWidth, {}, false));
    column->addWidget(band);
}

void GalleryPage::addWide(const QString &caption, const QList<QWidget *> &controls, QMargins room)
{
    column->addWidget(new SectionLabel(caption));
    // The cell width of 1 sets no real minimum, so the page can shrink to the narrowest picture.
    column->addWidget(grid(controls, 1, room, true));
}

void GalleryPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Fills the whole page first; the child widgets are painted over it.
    painter.fillRect(rect(), Ctx::of(this).colors.page);
}

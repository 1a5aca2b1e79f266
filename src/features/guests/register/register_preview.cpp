/*
 * Shows the register in one of two shapes, chosen once while the widget is being built: a column
 * of cards on a phone, a ruled table elsewhere. Both shapes get the columns from layout.shown()
 * and the words of each cell from registerValue(). In the table the cells are labels in a grid,
 * while TableSheet paints the tint and the rules behind them from that grid's own geometry. The
 * sheet therefore relies on the heading being in grid row 0 and the guests following from row 1.
 */
#include "register_preview.h"

#include "core/layout/screen_size.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "register_value.h"

#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The outer margin and half of the gap between cells, so the painting can find the middle of a gap
// by going this far above a row.
constexpr int cellPadding = 8;

// The table's heading row is tinted blue behind the labels; the rows are ruled between.
class TableSheet final : public QWidget {
public:
    explicit TableSheet(QGridLayout *grid)
        : grid(grid)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.fillRect(rect(), c.surface);
        const QRect head = grid->cellRect(0, 0);
        painter.fillRect(QRect(0, 0, width(), head.bottom() + cellPadding), c.blueSoft);
        painter.setPen(QPen(c.line, 1));
        for (int row = 1; row < grid->rowCount(); ++row) {
            // In the middle of the gap above the row: a 20 pixel heading starting at 8 puts the
            // next row at 8 + 20 + 16 = 44, and the line at 36.
            const int top = grid->cellRect(row, 0).top() - cellPadding;
            painter.drawLine(0, top, width(), top);
        }
    }

private:
    QGridLayout *grid;
};

// Long text wraps at `maxWidth` instead of widening its column, and stays at the top so that a
// row's first lines stand level.
KitLabel *tableCell(const QString &text, int maxWidth, int weight)
{
    auto *label = new KitLabel(text, 13, weight, &TolloraColors::ink);
    label->setWordWrap(true);
    label->setMaximumWidth(maxWidth);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

RegisterPreview::RegisterPreview(
    const Ctx &ctx, const RegisterLayout &layout, const QList<RegisterRow> &rows, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"rg-preview"_s);
    if (ScreenSizeX::isPhone(ctx))
        buildCards(ctx, layout.shown(), rows);
    else
        buildTable(ctx, layout.shown(), rows);
}

void RegisterPreview::buildCards(const Ctx &ctx, const QList<RegisterColumn> &shown, const QList<RegisterRow> &rows)
{
    auto *column = columnOf(this, 10);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        auto *content = new QWidget;
        auto *lines = columnOf(content, 4);
        for (const RegisterColumn &each : shown) {
            const QString value = registerValue(ctx, each.key, rows[index], index);
            if (value.isEmpty())
                continue;
            const QString muted = ctx.colors.muted.name();
            // Label and value are escaped because the line is rich text, where a "<" in a name
            // would otherwise start a tag. All three texts go into one arg() call, so a "%1"
            // inside a value is not filled in.
            auto *line = new KitLabel(u"<span style=\"color:%1\">%2: </span><b>%3</b>"_s.arg(
                                          muted, each.label.toHtmlEscaped(), value.toHtmlEscaped()),
                13.5, QFont::Normal, &TolloraColors::ink);
            line->setTextFormat(Qt::RichText);
            line->setWordWrap(true);
            lines->addWidget(line);
        }
        column->addWidget(
            new TolloraCard(content, { .padding = { 14, 12, 14, 12 }, .key = u"rg-row-"_s + QString::number(index) }));
    }
}

void RegisterPreview::buildTable(const Ctx &ctx, const QList<RegisterColumn> &shown, const QList<RegisterRow> &rows)
{
    auto *grid = new QGridLayout;
    auto *sheet = new TableSheet(grid);
    sheet->setObjectName(u"rg-table"_s);
    sheet->setLayout(grid);
    grid->setContentsMargins(cellPadding, cellPadding, cellPadding, cellPadding);
    grid->setHorizontalSpacing(2 * cellPadding);
    grid->setVerticalSpacing(2 * cellPadding);
    // Holds the sheet at the size its cells need. Together with setWidgetResizable(false) this
    // makes a wide table scroll instead of being squeezed into the view.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Made row by row, so a screen reader reads the register as it is printed: headings, then each guest.
    const auto widestOf = [&](int col) { return shown[col].key == u"address" ? addressWidth : cellWidth; };
    for (int col = 0; col < shown.size(); ++col)
        grid->addWidget(tableCell(shown[col].label, widestOf(col), QFont::Bold), 0, col);
    for (qsizetype index = 0; index < rows.size(); ++index)
        for (int col = 0; col < shown.size(); ++col)
            grid->addWidget(
                tableCell(registerValue(ctx, shown[col].key, rows[index], index), widestOf(col), QFont::Normal),
                int(index) + 1, col);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"rg-table-scroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(sheet);
    scroll->setWidgetResizable(false);
    // Like the page's own scroll views, not a Tab stop: the register is read, nothing in it is pressed.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setAutoFillBackground(false);
    // Measured after the cells are in. The bar's height is added whether or not it shows, since
    // with vertical scrolling off it would otherwise take room from the last row.
    scroll->setFixedHeight(sheet->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    columnOf(this)->addWidget(scroll);
}

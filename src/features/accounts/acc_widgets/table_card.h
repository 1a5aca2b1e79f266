#pragma once
// The tables of the account reports: rows of cells placed in columns that every row of a table
// shares, a head and a total style, and a titled card around them. A statement holds thousands of
// rows, so the card paints its rows itself from one column geometry per width, keeping no widget
// per row or cell. Screen readers hear each row; a row with a tap is a button, reached by the
// arrow keys inside the table (one Tab stop), pressed by Space, Enter, a click or their press.

#include "features/accounts/acc_widgets/name_sub.h"
#include "features/accounts/acc_widgets/num_text.h"
#include "features/accounts/acc_widgets/stacked_rows.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class TolloraCard;

// A column: a fixed width, or a share of the width left in proportion to its flex.
struct TCol {
    int flex = 1;
    std::optional<int> width;
};

enum class TRowKind { head, normal, total };

// A plain text takes the row's style; a figure or a name with its line keep their own.
using TCell = std::variant<QString, NumWords, NameSubWords>;

struct TRow {
    QList<TCol> cols;
    QList<TCell> cells;
    TRowKind kind = TRowKind::normal;
    std::function<void()> onTap;
    bool muted = false;
    // Room before the first cell's words: the levels of a grouped report.
    qreal indent = 0;
    // What tests and screen readers find the row by ("stmt-row-" and an id); its place otherwise.
    QString key;
    // What tests and screen readers find the tag of the row's name cell by, when it has one.
    QString tagKey;
    // A Material Icons name before the first cell's words, which then start `iconRoom` further on.
    QString icon;
    // The icon's ink; the row's when not given.
    std::optional<ThemedColor> iconInk;
    // The row's own ink and tint, in place of its kind's.
    std::optional<ThemedColor> ink;
    std::optional<ThemedColor> tint;
    // A row that opens the rows under it: whether it is open, as screen readers hear it.
    std::optional<bool> open;

    static constexpr qreal iconSize = 18;
    static constexpr qreal iconRoom = 26;
};

using TRowSource = LazyRows<TRow>;

// The rows of a table, painted.
class TableRows final : public StackedRows<TRow> {
    Q_OBJECT
public:
    static constexpr int normalHeight = 40;
    static constexpr int headHeight = 44;
    static constexpr int padX = 14;
    static constexpr int padY = 8;
    static constexpr int cellGap = 10;
    static constexpr qreal headSize = 12.5;
    static constexpr qreal rowSize = 13.5;

    explicit TableRows(QList<TRow> rows, QWidget *parent = nullptr);

    // New rows in place: the view, its focus and its scroll position stay.
    void setRows(QList<TRow> rows);
    void setRows(TRowSource rows);
    // The height a row of these cells takes.
    static int heightOf(const TRow &row);
    // The cells' boxes of a row at the view's width.
    QList<QRectF> cellBoxes(int row) const;

    QList<PaintedItem> paintedItems() const override;
    QString itemsName() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Each column's left edge and width.
    const QList<std::pair<qreal, qreal>> &columnSpans() const;
    void paintRow(QPainter &painter, int index, const PressLook &look) const;
    PaintedItem tagItem(int row) const;

    // The heights never depend on the width; the spans do.
    mutable QList<std::pair<qreal, qreal>> spans;
    mutable int spansWidth = -1;
};

struct TableCardOptions {
    QList<TRow> rows;
    QString title;
    // At the end of the title line.
    QWidget *trailing = nullptr;
    QString key;
};

// The standard card, no inner margin, corners clipped round, the title line above the rows.
class TableCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal titleSize = 16;

    explicit TableCard(TableCardOptions options, QWidget *parent = nullptr);

    TableRows *table() const { return body; }
    void setRows(QList<TRow> rows);
    void setRows(TRowSource rows);

private:
    TableRows *body;
};

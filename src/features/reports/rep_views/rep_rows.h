#pragma once
// The rows of a report table, painted rather than a widget per cell: on a card one line per row
// under the column heads, on a phone one block per row under a head line. Tappable rows are
// items the arrows walk and a click, Space or Enter presses; every row is a named item to screen
// readers. A row's reminder is a button of its own, placed under the row's name.

#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/reports/rep_table/rep_table.h"

#include <memory>

struct RepRowMeasure;

class RepRows final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    enum class Form { card, phone };

    RepRows(std::shared_ptr<const RepTable> table, Form form, QWidget *parent = nullptr);

    // A table that shows the same as the one drawn: its actions are taken, nothing is laid out.
    void take(std::shared_ptr<const RepTable> same);

    int itemsStamp() const override { return 1; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override { return table->title; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    int pressableCount() const override { return int(tappable.size()); }
    QRect pressablePlace(int index) const override;
    std::optional<int> pressableAt(const QPoint &point) const override;
    void pressPressable(int index) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Part { head, empty, row, totals };
    struct Line {
        Part part;
        // The row's place in the table, for rows.
        int row = -1;
        qreal top = 0;
        qreal height = 0;
    };

    // The lines top to bottom in a table `width` wide, laid out once per width.
    const QList<Line> &linesFor(qreal width) const;
    // The line of the row at `row` in the table, as last laid out.
    const Line &lineOfRow(int row) const;
    // A row's height without its tags, which stays at every width.
    qreal baseHeight(const RepRow &row) const;
    qreal rowHeight(int at, qreal width, const QList<qreal> &widths) const;
    QString itemKey(int row) const;
    void paintCardLine(QPainter &painter, const Line &line, const QList<qreal> &widths) const;
    void paintPhoneLine(QPainter &painter, const Line &line) const;
    void placeReminders();

    std::shared_ptr<const RepTable> table;
    Form form;
    mutable QList<Line> lines;
    mutable qreal laidWidth = -1;
    mutable qreal laidHeight = 0;
    // The rows that take a tap, by their place in the table.
    QList<int> tappable;
    QHash<int, QWidget *> reminders;
    // Measured once: each row's height without tags, and what a row with tags is laid out by.
    QList<qreal> baseHeights;
    QHash<int, std::shared_ptr<RepRowMeasure>> tagged;
};

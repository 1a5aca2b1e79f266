#pragma once
// The day book's desk table: a ledger-style table of the shown vouchers, painted, with its header,
// day heads and day totals, rows with their marks, the open rows' entry boxes, "Show more" and the
// period's total. Only what is in view is drawn, and only an open row in view gets its box (a real
// widget), so a busy season's thousands of lines lay out and scroll as fast as a few. Screen
// readers hear every head, row and total and can press a row and "Show more". It keeps no state
// of its own: the day book hands it what to show and hears its taps.

#include "day_book_rules.h"

#include "core/widgets/painted_items.h"
#include "features/accounts/books/books.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

struct DeskTableView {
    AccBooks books;
    bool manyDays = false;
    // A search or a type narrows the period.
    bool filtered = false;
    int cursor = 0;
    QSet<QString> open;
    bool detailed = false;
    bool columnar = false;
    // The entry the side drawer shows.
    std::optional<QString> drawer;
    // A later page failed: "Show more" reads it again.
    bool moreFailed = false;
};

struct DeskTableTaps {
    // A tap on a row outside its arrow, by the row's index in the shown list.
    std::function<void(int)> row;
    std::function<void(int)> arrow;
    std::function<void()> more;
    // The entry box of the voucher, made when its row first comes into view.
    std::function<QWidget *(const Voucher &)> box;
};

class DeskTable final : public QWidget, public PaintedItems {
    Q_OBJECT
public:
    static constexpr qreal sidePad = 16;
    static constexpr qreal boxLeft = 120;
    static constexpr qreal boxRight = 24;
    static constexpr qreal boxGap = 8;

    DeskTable(DeskTableTaps taps, QWidget *parent = nullptr);

    void show(DeskTableView view, DayBookShown shown);

    // The columns shown at the present width.
    QStringList columns() const;
    // Where a voucher's row is drawn; empty when it is not in the table.
    QRect placeOf(const QString &voucherId) const;
    QRect morePlace() const;
    // The entry box made for a voucher, none while its row is closed or not yet in view.
    QWidget *boxOf(const QString &voucherId) const;

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // The spoken line of a row: date, particulars, type, amounts.
    QString spokenRow(int index) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry {
        enum class Kind { header, empty, head, row, box, dayTotal, more, total };
        Kind kind;
        qreal y;
        qreal h;
        // The voucher's index for rows and boxes; the day's first voucher for heads and totals.
        int index = -1;
        qint64 count = 0;
        DayBookTotals totals;
    };

    void layOut(int width) const;
    void laidAgain();
    qreal rowHeight(int index, const QStringList &keys) const;
    void placeBoxes();
    void fitHeight();
    void makeBoxesInView();
    void paintEntry(QPainter &painter, const Entry &entry) const;
    void paintHeader(QPainter &painter, const QRectF &box) const;
    void paintHead(QPainter &painter, const QRectF &box, const Entry &entry) const;
    void paintRow(QPainter &painter, const QRectF &box, int index) const;
    void paintTotal(QPainter &painter, const QRectF &box, const Entry &entry) const;
    void paintMore(QPainter &painter, const QRectF &box) const;
    const Entry *entryAt(const QPoint &point) const;
    QString moreText() const;

    DeskTableTaps taps;
    DeskTableView view;
    DayBookShown shown;
    mutable QList<Entry> entries;
    mutable int laidWidth = -1;
    mutable int laidHeight = 0;
    mutable QStringList laidColumns;
    QHash<QString, QPointer<QWidget>> boxes;
    bool boxesPending = false;
    int stamp = 0;
};

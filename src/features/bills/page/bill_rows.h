#pragma once
// The bills of the list grouped by the day they were made, painted: one table from 860 wide,
// cards below. Only what is in view is drawn and each bill's words are worked out once per
// list and language, so hundreds of bills lay out and scroll as fast as a few. A tap opens a
// bill. Screen readers reach every day head and bill by name, and press a bill.

#include "bill_list_words.h"
#include "core/widgets/painted_list.h"
#include "core/widgets/painted_items.h"
#include "features/bills/bill_answers.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BillRows final : public QWidget, public PaintedItems {
    Q_OBJECT
public:
    static constexpr int tableFrom = 860;
    // The first rise-in block: the page's header takes the four before it.
    static constexpr int firstBlock = 4;

    explicit BillRows(std::function<void(const BillBrief &)> onOpen, QWidget *parent = nullptr);
    ~BillRows() override;

    // A new list replays the entry when `rise` says so.
    void setList(const QList<BillBrief> &items, bool rise);
    // The row drawn as chosen (the bill in the desktop drawer); none on other widths.
    void setSelected(const std::optional<QString> &billId);

    bool isTable() const { return table; }
    const QList<BillDay> &days() const { return dayRuns; }
    // Where the bill's row or card is drawn; empty when it is not in the list.
    QRect placeOf(const QString &billId) const;
    std::optional<int> itemAt(const QPoint &point) const;
    // 0 before its block starts to rise, 1 in place.
    double entryProgress(int block) const;

    int itemsStamp() const override { return layouts; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry;
    struct Words;

    void layOut(int width) const;
    const Words &wordsOf(int item) const;
    void paintEntry(QPainter &painter, const Entry &entry) const;
    void paintHeader(QPainter &painter, const QRectF &box) const;
    void paintHead(QPainter &painter, const QRectF &box, const BillDay &day, bool inTable) const;
    void paintRow(QPainter &painter, const QRectF &box, int item, bool firstOfDay) const;
    void paintCard(QPainter &painter, const QRectF &box, int item) const;
    qreal headHeight(const BillDay &day, bool inTable, qreal width) const;

    std::function<void(const BillBrief &)> onOpen;
    QList<BillBrief> items;
    QList<BillDay> dayRuns;
    std::optional<QString> selected;
    mutable QList<Entry> entries;
    mutable int laidWidth = -1;
    mutable bool table = true;
    mutable int laidHeight = 0;
    mutable int layouts = 0;
    mutable QHash<int, std::shared_ptr<Words>> words;
    ListRise rise;
    std::optional<int> pressed;
};

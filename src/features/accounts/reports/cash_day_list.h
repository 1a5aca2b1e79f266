#pragma once
// The cash and bank book's days, painted: on wider screens a table of time, particulars, entry,
// in, out and what was left under each day's head; on phones a card per line. Only what is in
// view is drawn, so a year of a busy cash ledger scrolls as a day does; each line opens its entry.

#include "cash_days.h"
#include "core/widgets/lists/painted_list.h"

#include <QHash>

#include <functional>
#include <memory>

class CashDayList final : public DayList {
    Q_OBJECT
public:
    explicit CashDayList(std::function<void(const QString &voucherId)> onOpen, QWidget *parent = nullptr);
    ~CashDayList() override;

    // The statement of `ledgerId`, its days worked out for a period ending on `lastDay`.
    void setStatement(const AccBooks &books, const QString &ledgerId, const AccStatement &statement,
        const QDate &lastDay);

    const QList<CashDay> &days() const { return blocks; }
    QString itemsName() const override;
    // The head's words of a day: its start, in, out and end.
    QString dayLine(const ListDay &day) const override;

private:
    struct Words;

    QString idOf(int item) const override;
    QString keyOf(int item) const override;
    QString spokenOf(int item) const override;
    QString dayKey(const ListDay &day) const override;
    QStringList headerLabels() const override;
    qreal cardBodyHeight() const override;
    void forgetWords() override;
    void open(int item) override;
    void paintRow(QPainter &painter, const QRectF &box, int item) const override;
    void paintCard(QPainter &painter, const QRectF &inner, int item) const override;
    // Start in the muted ink, what came in green, what went out orange, the end bold.
    void paintDayLine(QPainter &painter, const QRectF &box, const TextLook &look, const ListDay &day) const override;

    const Words &wordsOf(int item) const;
    const StatementRow &rowOf(int item) const { return statement.rows[order[item]]; }

    std::function<void(const QString &)> onOpen;
    AccBooks books;
    QString ledgerId;
    AccStatement statement;
    QList<CashDay> blocks;
    // The statement's rows in the list's order: newest day first, each day in the answer's order.
    QList<int> order;
    QHash<QDate, int> blockAt;
    mutable QHash<int, std::shared_ptr<Words>> words;
    // Each day's head words, by its block.
    mutable QHash<int, QString> heads;
};

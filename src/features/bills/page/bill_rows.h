#pragma once
// The bills of the list grouped by the day they were made, painted on the day-list kit: one
// table from 860 wide, cards below. Each bill's words are worked out once per list and language.
// A tap opens a bill.

#include "bill_list_words.h"
#include "core/widgets/lists/painted_list.h"
#include "features/bills/bill_answers.h"

#include <QHash>

#include <functional>
#include <memory>

class BillRows final : public DayList {
    Q_OBJECT
public:
    // The first rise-in block: the page's header takes the four before it.
    static constexpr int firstBlock = 4;

    explicit BillRows(std::function<void(const BillBrief &)> onOpen, QWidget *parent = nullptr);
    ~BillRows() override;

    // A new list replays the entry when `rise` says so.
    void setList(const QList<BillBrief> &items, bool rise);

    const QList<BillDay> &days() const { return dayRuns; }
    QString itemsName() const override;

private:
    struct Words;

    QString idOf(int item) const override;
    QString keyOf(int item) const override;
    QString spokenOf(int item) const override;
    QString dayKey(const ListDay &day) const override;
    QString dayLine(const ListDay &day) const override;
    QStringList headerLabels() const override;
    qreal cardBodyHeight() const override;
    void forgetWords() override;
    void open(int item) override;
    void paintRow(QPainter &painter, const QRectF &box, int item) const override;
    void paintCard(QPainter &painter, const QRectF &inner, int item) const override;

    const Words &wordsOf(int item) const;

    std::function<void(const BillBrief &)> onOpen;
    QList<BillBrief> items;
    QList<BillDay> dayRuns;
    mutable QHash<int, std::shared_ptr<Words>> words;
};

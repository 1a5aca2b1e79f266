#pragma once
// The dues of every guest who owes, painted by one view: a card a guest with the guest's numbers,
// the unpaid bills and how long each has waited, "Take money" for users who may take it and
// "Remind on WhatsApp". Only the cards in view are drawn, so a big hotel's dues build and change
// as fast as a few. The list is one Tab stop whose bills and buttons the arrows walk; Enter or
// Space presses the one the keyboard is on. Screen readers hear each card ("due-" and its key),
// its joined-numbers note, its bills and their other numbers, and press a bill or a button.

#include "core/widgets/lists/painted_list.h"
#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/bills/bill_answers.h"

#include <QDate>
#include <QHash>

#include <functional>
#include <optional>

struct DuesListInputs {
    // The dues payment panel of a group; none while it is not offered.
    std::function<std::function<void()>(const DueGroup &group)> payAction;
    std::function<void(const QString &billId)> openBill;
    std::function<void(const DueGroup &group)> remind;
};

// The part of a group's keys after "due-": its ledger, else its mobile, else its place
// ("#2"), so that no two cards share a key.
QString dueGroupKey(const DueGroup &group, int index);

struct Ctx;

class DueCards final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    explicit DueCards(DuesListInputs inputs, QWidget *parent = nullptr);
    ~DueCards() override;

    // New dues; `mayCollect` offers "Take money". The cards rise in when `rise` says so.
    void setGroups(const QList<DueGroup> &groups, bool mayCollect, bool rise);

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;
    QString focusedItem() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    int pressableCount() const override;
    QRect pressablePlace(int index) const override;
    void pressPressable(int index) override;
    int accessibleIndexOf(int index) const override;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Bill;
    struct Card;
    struct Press;

    void reword();
    void buildCards(QList<Card> kept, const QList<DueGroup> &before);
    void wordsChanged();
    Card cardOf(const Ctx &ctx, int group, QHash<QDate, QString> &days) const;
    void layOut(int width) const;
    void layOutCard(Card &card, qreal width) const;
    void paintCard(QPainter &painter, const Card &card, int index) const;
    void paintBill(QPainter &painter, const Bill &bill, const PressLook &look) const;

    DuesListInputs inputs;
    QList<DueGroup> groups;
    bool mayCollect = false;
    mutable QList<Card> cards;
    // Every bill and button in reading order.
    mutable QList<Press> presses;
    mutable int laidWidth = -1;
    mutable int laidHeight = 0;
    mutable int stamp = 0;
    ListRise rise;
};

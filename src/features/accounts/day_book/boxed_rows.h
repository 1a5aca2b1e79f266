#pragma once
// A painted list of vouchers whose open rows carry entry boxes. The boxes are real widgets, so
// they are made only for the open rows in view, and the list lays itself out again whenever one
// of them asks for another size. Each list keeps its own layout and painting.

#include "features/accounts/books/voucher.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>

class BoxedRows : public QWidget {
public:
    // The entry box made for a voucher, none while its row is closed or not yet in view.
    QWidget *boxOf(const QString &voucherId) const { return boxes.value(voucherId); }

    int heightForWidth(int width) const override;

protected:
    // Where a voucher's box goes in the laid-out list.
    struct BoxRoom {
        const Voucher *voucher;
        qreal y;
        qreal h;
    };

    BoxedRows(std::function<QWidget *(const Voucher &)> makeBox, QWidget *parent);

    virtual void layOut(int width) const = 0;
    virtual QList<BoxRoom> boxRooms() const = 0;
    virtual void placeBoxes() = 0;

    // Drops the boxes of vouchers no longer shown open.
    void keepBoxes(const QSet<QString> &wanted);
    // Lays the list out again after it was handed something new to show.
    void relaid();
    void makeBoxesInView();
    void makeBoxesLater();
    void fitHeight();

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    mutable int laidWidth = -1;
    mutable int laidHeight = 0;
    QHash<QString, QPointer<QWidget>> boxes;
    int stamp = 0;

private:
    void boxesChanged();

    std::function<QWidget *(const Voucher &)> makeBox;
    bool boxesPending = false;
};

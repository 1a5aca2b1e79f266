#pragma once
// Small marks shared by the bookings list, the booking detail and the front desk.

#include <QWidget>

class Booking;
class Ctx;
class Tag;
class TextBlock;

// The money tag of a booking: "Cancelled", "Due" and the amount, or "Paid".
Tag *dueTag(const Ctx &ctx, const Booking &booking);

// A rounded pill in the accent tint with an optional icon, as wide as its words, which wrap
// when space is short.
class WarnChip final : public QWidget {
    Q_OBJECT
public:
    explicit WarnChip(const QString &text, const QString &icon = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock *words;
};

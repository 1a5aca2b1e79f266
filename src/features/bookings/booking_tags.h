#pragma once
// Small marks shared by the bookings list, the booking detail and the front desk.

#include "core/widgets/controls/tone.h"

#include <QWidget>

struct Booking;
class Tag;
class TextBlock;
struct Ctx;

struct TagWords {
    QString text;
    Tone tone;
};

// The money tag of a booking: "Cancelled", "Due" and the amount, or "Paid".
Tag *dueTag(const Ctx &ctx, const Booking &booking);
// Its words and tone, for views that paint it.
TagWords dueTagWords(const Ctx &ctx, const Booking &booking);

// A rounded pill in the accent tint with an optional icon, as wide as its words, which wrap
// when space is short.
class WarnChip final : public QWidget {
    Q_OBJECT
public:
    explicit WarnChip(const QString &text, const QString &icon = {}, QWidget *parent = nullptr);

    // The chip on one line, drawn straight onto a painted view.
    static QSizeF measureLine(const QString &text, const QString &icon = {});
    static void paintLine(QPainter &painter, const QRectF &box, const Ctx &ctx, const QString &text, const QString &icon = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock *words;
};

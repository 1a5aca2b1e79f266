#pragma once
// One money line of a booking or a bill: an icon by kind (given back, moved) or else by mode,
// the amount with how it came or went, whether it was an advance and on which bill, and under
// it who took it and when; a trailing control at the end.

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <optional>

struct Ctx;

struct PaymentLine {
    double amount = 0;
    QString mode;
    // "taken", "refund", "moved_out" or "moved_in".
    QString kind;
    bool advance = false;
    QString takenBy;
    QDateTime takenAt;
    std::optional<QString> billNumber;
    // The other booking's number of a move.
    std::optional<qint64> otherBooking;
};

// "₹1,500 · UPI · Advance · B-12".
QString paymentWords(const Ctx &ctx, const PaymentLine &line);

class PaymentRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal iconSize = 20;

    PaymentRow(const Ctx &ctx, const PaymentLine &line, QWidget *trailing = nullptr, QWidget *parent = nullptr);
};

#pragma once
// The money a desk panel takes with its action: "Take money now" (whole rupees) and "How they
// paid" with a chip per payment mode of the hotel, in the hotel's order. The owner keeps the
// chosen mode; the part shows it and reports taps and edits.

#include <QStringList>
#include <QWidget>

#include <functional>

class FieldBox;
class MoneyInput;
class PickChip;
class QHBoxLayout;

struct MoneyTakeOptions {
    // The amount input's object name.
    QString amountKey;
    QStringList modes;
    std::function<void()> onAmountChanged;
    std::function<void(const QString &mode)> onMode;
};

class MoneyTake final : public QWidget {
public:
    static constexpr int amountWidth = 170;
    static constexpr int gap = 12;

    // `ctx`: the language of the labels.
    MoneyTake(const struct Ctx &ctx, MoneyTakeOptions options, QWidget *parent = nullptr);

    MoneyInput *amountInput() const { return amount; }
    QString amountText() const;
    void setError(const QString &error);
    QString noteShown() const;
    // Shows `mode` chosen (none when empty).
    void showMode(const QString &mode);
    PickChip *chip(const QString &mode) const;

private:
    MoneyTakeOptions options;
    MoneyInput *amount;
    FieldBox *amountBox;
    QHBoxLayout *chips;
};

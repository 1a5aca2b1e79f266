#pragma once
// The small painted controls of forms: the pick chip, the small button, the number stepper and
// the row of choices.

#include "core/widgets/controls/painted_control.h"

#include <QList>
#include <QVariant>

#include <functional>

enum class PickLook { normal, on, dashed };

class PickChip final : public PaintedControl {
public:
    PickChip(const QString &label, PickLook look, std::function<void()> onTap = {}, const QString &sideText = {},
        const QString &icon = {}, QWidget *parent = nullptr);

    PickLook look() const { return chipLook; }
    void setLook(PickLook look);
    void setTexts(const QString &label, const QString &sideText);
    // What a screen reader hears when the label alone does not say what it counts ("2" of beds).
    void setSpokenName(const QString &words);
    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return spoken.isEmpty() ? label : spoken; }
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString label;
    QString spoken;
    QString sideText;
    QString icon;
    PickLook chipLook;
};

class SmallButton final : public PaintedControl {
public:
    SmallButton(const QString &label, std::function<void()> onPressed, const QString &icon = {},
        const QString &trailingIcon = {}, bool danger = false, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // What a screen reader hears when the shown words alone do not say it; the label otherwise.
    void setSpokenName(const QString &name) { spoken = name; }

protected:
    QString spokenName() const override { return spoken.isEmpty() ? label : spoken; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString label;
    QString spoken;
    QString icon;
    QString trailingIcon;
    bool danger;
};

class NumberStepper final : public QWidget {
public:
    static constexpr int iconSize = 20;

    NumberStepper(int value, int min, int max, std::function<void(int)> onChanged, const QString &semanticsLabel,
        QWidget *parent = nullptr);

    int shownValue() const { return value; }
    // The value the owner holds now; the stepper only asks for changes.
    void setValue(int value);
    // Bounds that follow the owner's data (free rooms that change).
    void setRange(int min, int max);
    int maximum() const { return max; }
    int minimum() const { return min; }
    // Asks the owner for `wanted` when it lies in min..max, as a step does.
    void ask(int wanted);
    // The lowering and raising buttons; each is disabled when its step leaves min..max.
    PaintedControl *lowerButton() const { return lower; }
    PaintedControl *raiseButton() const { return raise; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void step(int by);
    void enableSteps();

    int value;
    int min;
    int max;
    std::function<void(int)> onChanged;
    PaintedControl *lower;
    PaintedControl *raise;
};

struct Choice {
    QVariant value;
    QString label;
    QString icon;
};

class ChoiceRow final : public QWidget {
public:
    ChoiceRow(QList<Choice> choices, QVariant value, std::function<void(const QVariant &)> onChanged = {},
        QVariant dangerValue = {}, QWidget *parent = nullptr);

    // The index of the chosen choice, -1 when the value is in none.
    int chosenIndex() const;
    // The colour the choice at `index` is drawn in.
    QColor inkOf(int index) const;
    // The pressable piece of the choice at `index`.
    PaintedControl *pieceAt(int index) const { return pieces.value(index); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Choice> choices;
    QVariant value;
    QVariant dangerValue;
    QList<PaintedControl *> pieces;
};

// The closed view of a dropdown's chosen item: the label on one line, scaled down to fit.
std::function<QWidget *(int index)> dropdownShown(const QStringList &labels);

#pragma once
// Pieces the steps of the not-added screen share: the title row with its back arrow, a field
// with its error line, a pair of fields that stacks on narrow cards, and the terms check row.

#include "core/widgets/controls/painted_control.h"

#include <QWidget>

#include <functional>

class KitLabel;
class QBoxLayout;

// A wrapping label in a colour role of the set.
KitLabel *kitText(const QString &text, qreal size, int weight = QFont::Normal,
    QColor TolloraColors::*role = &TolloraColors::ink);

// The back arrow (with the usual "Back" tooltip), a gap of 4 and the title, size 22 bold.
QWidget *stepTitleRow(const Ctx &ctx, const QString &title, std::function<void()> onBack);
// The back arrow alone.
QWidget *backArrow(const Ctx &ctx, std::function<void()> onBack);

// A labelled field (the form kit's FieldBox) with an error line that comes and goes in place, so
// the input inside keeps its focus while the checks run on every change.
class ErrorField final : public QWidget {
public:
    ErrorField(const QString &label, QWidget *input, QWidget *parent = nullptr);

    void setError(const QString &error);
    QString error() const;

private:
    KitLabel *errorLine;
};

// Two fields side by side (gap 12, tops aligned) from 460 wide on; below that one under the other.
class FieldPair final : public QWidget {
public:
    static constexpr int besideFrom = 460;

    FieldPair(QWidget *first, QWidget *second, QWidget *parent = nullptr);

    bool isBeside() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QBoxLayout *layout;
};

// A row tapped as a whole: a check box and its wrapping text.
class CheckRow final : public PaintedControl {
public:
    static constexpr qreal boxSide = 18;

    CheckRow(const QString &text, bool checked, std::function<void(bool)> onChanged, QWidget *parent = nullptr);

    bool isChecked() const { return isSelected(); }

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    KitLabel *label;
};

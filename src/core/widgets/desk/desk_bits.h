#pragma once
// Small views the desk panels share: a tinted note with an icon, a bordered box of lines, a locked
// value, an on-off switch and a pair of views side by side.

#include "core/widgets/controls/painted_control.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

struct Ctx;
struct TolloraColors;
class TextBlock;

// A colour picked from the set at paint time.
using ToneOf = std::function<QColor(const TolloraColors &)>;

// A rounded tinted box: an icon, an optional bold title and a line of text.
class ToneNote final : public QWidget {
public:
    ToneNote(ToneOf background, ToneOf ink, const QString &icon, const QString &title, const QString &text,
        QWidget *parent = nullptr);
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ToneOf background;
    ToneOf ink;
    QString icon;
    TextBlock *words;
};

// The accent box of a warning or a due that stays.
ToneNote *accentNote(const QString &text, const QString &icon = QStringLiteral("info_outline"));

// A bordered box on the surface holding `rows` one under the other.
QWidget *linesBox(const QList<QWidget *> &rows);

// A value that cannot be changed: a lock icon and the value.
class LockedValue final : public QWidget {
public:
    explicit LockedValue(const QString &value, QWidget *parent = nullptr);
    QString value() const { return shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString shown;
};

// An on-off switch; a tap asks for the other state.
class ToggleSwitch final : public PaintedControl {
public:
    ToggleSwitch(bool on, std::function<void(bool)> onChanged, const QString &spoken, QWidget *parent = nullptr);
    bool isOn() const { return on; }
    // The state the owner holds now; the switch only asks for changes.
    void setOn(bool value);
    QSize sizeHint() const override { return { 46, 28 }; }

protected:
    QString spokenName() const override { return spoken; }
    void paintEvent(QPaintEvent *event) override;

private:
    bool on;
    QString spoken;
};

// A row of widgets side by side, or one above the other when `stacked`.
QWidget *pairRow(const QList<QWidget *> &parts, bool stacked, int gap = 12);

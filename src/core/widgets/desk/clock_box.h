#pragma once
// The time box of a desk panel: a labelled "HH:MM" input shaped by ClockFormatter, with a clock
// button that opens the hours-and-minutes picker. The owner keeps what the box means; the box
// tells it of every change the user makes (typed or picked), never of its own setText.
// A plain header: it carries QCoro tasks.

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class FieldBox;
class SetupInput;

struct ClockBoxOptions {
    QString label;
    QString hint;
    // The input's object name.
    QString key;
    // Where the picker starts when the box does not read as a time.
    std::function<QDateTime()> now;
    std::function<void()> onEdited;
};

class ClockBox final : public QWidget {
public:
    static constexpr int width = 170;

    explicit ClockBox(ClockBoxOptions options, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setError(const QString &error);
    QString noteShown() const;
    SetupInput *input() const { return field; }
    // Writes a chosen time as the user's own edit; what the picker does.
    void choose(const QTime &time);

private:
    QCoro::Task<> pick();

    ClockBoxOptions options;
    SetupInput *field;
    FieldBox *box;
};

// The hours-and-minutes picker over `context`, starting at `start`; none when dismissed.
QCoro::Task<std::optional<QTime>> pickClock(QWidget *context, const QString &title, QTime start);

#pragma once
// Picking one day, or a run of days, between two, as the platform's date pickers do: a month
// calendar opened on the day (or days) given, the days outside the bounds not offered, and days a
// rule refuses greyed and refusing clicks. Offscreen tests put their own answers in place of both
// pickers (`PickerSeam`). A plain header: it carries QCoro tasks.

#include <QDate>
#include <QMetaType>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

struct DayPickAsk {
    QDate initial;
    QDate first;
    QDate last;
    // Whether a day between the bounds may be picked; every day when not given.
    std::function<bool(const QDate &)> mayPick;
    // The picker's title, saying what the day is for; "Pick a day" when empty.
    QString title = {};

    // The day the picker opens on: the initial day held between the bounds.
    QDate openingDay() const;
    bool offers(const QDate &day) const;
};

struct DayRange {
    QDate first;
    QDate last;
    bool operator==(const DayRange &) const = default;
};

Q_DECLARE_METATYPE(DayRange)

struct RangePickAsk {
    DayRange initial;
    QDate first;
    QDate last;
    // The picker's title, saying what the days are for; "Pick the days" when empty.
    QString title = {};
};

// None when closed without picking.
QCoro::Task<std::optional<QDate>> pickDay(QWidget *context, DayPickAsk ask);
QCoro::Task<std::optional<DayRange>> pickDays(QWidget *context, RangePickAsk ask);

// While it lives, the pickers answer at once with these functions rather than opening.
class PickerSeam {
public:
    struct Answers {
        std::function<std::optional<QDate>(const DayPickAsk &)> day;
        std::function<std::optional<DayRange>(const RangePickAsk &)> days;
    };
    explicit PickerSeam(Answers answers);
    ~PickerSeam();
    PickerSeam(const PickerSeam &) = delete;
    PickerSeam &operator=(const PickerSeam &) = delete;

private:
    const Answers *before;
    Answers answers;
};

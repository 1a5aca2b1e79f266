#pragma once
// The period picker at the top of a report: chips for today, this month and this year (today
// alone for a report "as on" a day) and one to choose dates, then the period in words. Its owner
// keeps the period: a chip or a picked day calls back with the new one, and the owner hands it
// back with setPeriod. The days offered run from the books' start to the books' today.

#include "features/accounts/period.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

struct AccBooks;
class PickChip;
class TextBlock;

struct PeriodBarOptions {
    // The books' today and their start (none before the books name one).
    QDate today;
    std::optional<QDate> start;
    Period period;
    std::function<void(const Period &)> onChanged;
    bool asOn = false;
};

class PeriodBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int chipGap = 8;

    explicit PeriodBar(PeriodBarOptions options, QWidget *parent = nullptr);
    PeriodBar(const AccBooks &books, const Period &period, std::function<void(const Period &)> onChanged,
        bool asOn = false, QWidget *parent = nullptr);

    // The period of a quick choice, which report tabs also start from.
    static Period of(const AccBooks &books, PerKind kind) { return periodOf(kind, books); }

    void setPeriod(const Period &period);
    const Period &period() const { return options.period; }
    PerKind chosen() const;
    // The period in words: "As on …", one long date, or "5 Mar to 9 Mar".
    QString periodWords() const;

protected:
    bool event(QEvent *event) override;

private:
    void choose(PerKind kind);
    void pick();
    void follow();

    PeriodBarOptions options;
    QList<std::pair<PerKind, PickChip *>> chips;
    TextBlock *words;
};

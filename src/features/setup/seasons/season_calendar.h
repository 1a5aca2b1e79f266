#pragma once
// The month grid the season editor picks nights on: the first tap marks the first night, the
// second the last. Past days are dimmed and cannot be picked, nights other seasons hold are
// striped, today carries a dot. It holds no state: taps and month steps go to the editor.

#include "features/setup/setup_data/setup_records.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

struct Ctx;

struct SeasonCalendarInputs {
    // The first day of the month shown.
    QDate month;
    std::optional<QDate> first;
    std::optional<QDate> last;
    // Every season but the one edited, in document order.
    QList<Season> others;
    std::function<void(const QDate &)> onPick;
    std::function<void(int)> onMonth;
};

class SeasonCalendar final : public QWidget {
public:
    static constexpr int cellHeight = 42;

    explicit SeasonCalendar(const Ctx &ctx, SeasonCalendarInputs inputs, QWidget *parent = nullptr);

    // Rows of weeks the month takes (four to six).
    static int weeksOf(const QDate &month);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#pragma once
// The calendar's rooms view: a window of a few days as a tape of rooms by nights, with the
// window's bar over it and the legend under it. It keeps no state: the page owns the window's
// first day and today, and moves the window when asked.

#include "features/calendar/cal_moves.h"
#include "features/calendar/cal_parts.h"
#include "features/calendar/calendar_records.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "features/setup/setup_data/setup_data.h"

#include <QPointer>

class Router;
#include "tape.h"

struct TapeActions {
    // Moves the window's first day by a number of days.
    std::function<void(int)> shift;
    std::function<void()> today;
};

class TapeView final : public CalBody {
    Q_OBJECT
public:
    TapeView(ProviderContainer &container, Router &router, TapeActions actions, QWidget *parent = nullptr);

    void setInputs(const CalPlace &place, const SetupData &setup);

    // Days shown and the step of the bar's arrows, by the screen class.
    static int daysShown(const Ctx &ctx);
    static int stepOf(const Ctx &ctx);

    // Null while the answer is not at hand.
    Tape *tape() const { return shownTape; }

private:
    void watchWindow();
    void render() override;
    void build(const Ctx &ctx, const CalendarData &data);
    QWidget *windowBar(const Ctx &ctx);
    QWidget *legend(const Ctx &ctx);
    QString shapeKey(const Ctx &ctx) const;

    ProviderContainer &container;
    Router &router;
    TapeActions actions;
    CalPlace place;
    std::optional<SetupData> setup;
    std::optional<CalendarRange> range;
    AsyncValue<CalendarData> answer = AsyncValue<CalendarData>::loading();
    Subscription watching;
    QPointer<Tape> shownTape;
};

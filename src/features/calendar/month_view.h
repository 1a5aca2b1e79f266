#pragma once
// The calendar's month view: a grid of the month's days, each telling how many rooms are free
// (or booked) that night, coloured by how full it is, with season nights marked; beside it on
// desktops (under it on tablets) the night panel of the chosen day. It keeps no state: the page
// owns where it stands and hears every tap.

#include "cal_moves.h"
#include "cal_parts.h"
#include "calendar_records.h"
#include "core/motion/animation.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "features/setup/setup_data/setup_data.h"
#include "month_cells.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class NightPanel;
class ProviderContainer;
class QGridLayout;
class QVBoxLayout;
class Router;
class TextBlock;

// One day of the grid, painted whole; a tap picks it.
class DayCell final : public PaintedControl {
    Q_OBJECT
public:
    // Room for a caption of two lines.
    static constexpr qreal wideHeight = 104;
    static constexpr qreal compactHeight = 46;
    static constexpr qreal radius = 12;
    static constexpr std::chrono::milliseconds colorDuration { 200 };

    DayCell(const QDate &date, std::function<void()> onTap, QWidget *parent = nullptr);

    const QDate &date() const { return day; }
    const DayLook &look() const { return shown; }
    void setLook(const DayLook &look, bool compact, Motion how);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return shown.spoken; }
    void paintEvent(QPaintEvent *event) override;

private:
    QColor blend(const TolloraColors &colors, ColorRole from, ColorRole to) const;

    QDate day;
    DayLook shown;
    DayLook before;
    bool compact = false;
    ValueAnimation change;
};

struct MonthActions {
    std::function<void(const QDate &, const CalendarRange &)> pick;
    std::function<void(int)> step;
    std::function<void()> today;
    std::function<void(std::optional<QString>)> type;
    std::function<void(bool)> show;
};

class MonthView final : public CalBody {
    Q_OBJECT
public:
    static constexpr int panelWidth = 372;
    static constexpr int gap = 16;

    MonthView(ProviderContainer &container, Router &router, MonthActions actions, QWidget *parent = nullptr);

    void setInputs(const CalPlace &place, const SetupData &setup);
    DayCell *cell(const QDate &date) const;

private:
    void watchMonth();
    void render() override;
    void build(const Ctx &ctx, const CalendarData &data);
    QWidget *monthBar(const Ctx &ctx);
    void refreshCells(const CalendarData &data, Motion how);
    QString shapeKey(const Ctx &ctx) const;
    bool dayInMonth() const;

    ProviderContainer &container;
    Router &router;
    MonthActions actions;
    CalPlace place;
    std::optional<SetupData> setup;
    std::optional<CalendarRange> range;
    AsyncValue<CalendarData> answer = AsyncValue<CalendarData>::loading();
    Subscription watching;
    std::optional<CalendarRange> dayRange;
    Subscription dayWatching;
    QList<DayCell *> cells;
    QPointer<TextBlock> summary;
    QPointer<NightPanel> night;
};

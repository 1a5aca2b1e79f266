#pragma once
// The calendar's year view: the twelve months from today's on as small grids coloured like a heat
// map by how much of the hotel is booked each night, with the free rooms of coming nights and the
// season nights marked; beside it on desktops (under it on tablets) the night panel of the chosen
// day. It keeps no state: the page owns where it stands and hears every tap.

#include "cal_moves.h"
#include "cal_parts.h"
#include "calendar_records.h"
#include "core/motion/animation.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "features/setup/setup_data/setup_data.h"
#include "heat_level.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class Router;
class TolloraCard;

// One day of a month card, painted whole; a tap picks it.
class YearDay final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal height = 34;
    static constexpr qreal radius = 8;
    static constexpr qreal pastOpacity = 0.45;
    static constexpr std::chrono::milliseconds colorDuration { 200 };

    YearDay(const QDate &date, std::function<void()> onTap, QWidget *parent = nullptr);

    const QDate &date() const { return day; }
    const YearDayLook &look() const { return shown; }
    void setLook(const YearDayLook &look, Motion how);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return shown.spoken; }
    void paintEvent(QPaintEvent *event) override;

private:
    QDate day;
    YearDayLook shown;
    int fromLevel = -1;
    ValueAnimation change;
};

// A month card's title: the month and its figures, flowing onto a second line when narrow; a tap
// opens the month.
class YearMonthTitle final : public PaintedControl {
    Q_OBJECT
public:
    YearMonthTitle(const QDate &month, std::function<void()> onTap, QWidget *parent = nullptr);

    void setFigures(const QString &figures);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool oneLine(qreal width) const;

    QDate month;
    QString figures;
};

struct YearActions {
    std::function<void(const QDate &, const CalendarRange &)> pick;
    // The month view on the month beginning on that date.
    std::function<void(const QDate &)> month;
};

class YearView final : public CalBody {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;
    static constexpr int gap = 16;
    static constexpr int phoneMonthWidth = 300;
    static constexpr int monthWidth = 280;

    YearView(ProviderContainer &container, Router &router, YearActions actions, QWidget *parent = nullptr);

    // The twelve months from today's.
    static CalendarRange windowOf(const QDate &today);

    void setInputs(const CalPlace &place, const SetupData &setup);
    YearDay *day(const QDate &date) const;

private:
    void watchWindow();
    void render() override;
    void build(const Ctx &ctx, const CalDays &days);
    QWidget *monthCard(const Ctx &ctx, const QDate &month);
    void refreshDays(const CalDays &days, Motion how);
    void placePanel();
    QString shapeKey(const Ctx &ctx) const;

    ProviderContainer &container;
    Router &router;
    YearActions actions;
    CalPlace place;
    std::optional<SetupData> setup;
    std::optional<CalendarRange> range;
    AsyncValue<CalDays> answer = AsyncValue<CalDays>::loading();
    Subscription watching;
    QList<YearDay *> days;
    QList<YearMonthTitle *> titles;
    QPointer<QWidget> panelHolder;
    QDate panelDay;
};

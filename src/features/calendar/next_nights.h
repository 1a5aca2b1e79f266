#pragma once
// The home page's card of tonight and the six nights after it: one tile per night with its free
// rooms, coloured by how full it is. A tap opens the calendar on that night; the card also
// offers "Free rooms?". At local midnight the seven nights move on by one.

#include "calendar_records.h"
#include "core/motion/animation.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "fill_level.h"

#include <QWidget>

#include <memory>
#include <optional>

class MidnightTimer;
class Router;
class Skeleton;

// One night of the card.
class NightTile final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal radius = 14;
    static constexpr std::chrono::milliseconds colorDuration { 200 };

    NightTile(int index, std::function<void()> onTap, QWidget *parent = nullptr);

    // `free` and `level` are none while no answer is at hand.
    void setNight(const QDate &date, std::optional<qint64> free, std::optional<Fill> level, Motion how);
    const QDate &date() const { return night; }
    std::optional<qint64> free() const { return rooms; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString firstLine() const;
    QString figure() const;
    bool showsFreeWord() const;

    int index;
    QDate night;
    std::optional<qint64> rooms;
    std::optional<Fill> level;
    std::optional<Fill> before;
    bool hadLevel = false;
    ValueAnimation change;
    Skeleton *placeholder;
};

class NextNightsCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int nights = 7;

    NextNightsCard(ProviderContainer &container, Router &router, const Ctx &ctx, QWidget *parent = nullptr);
    ~NextNightsCard() override;

    const QList<NightTile *> &tiles() const { return tileList; }

private:
    void watchWeek();
    void draw(Motion how);

    ProviderContainer &container;
    Router &router;
    QDate today;
    AsyncValue<CalendarData> answer = AsyncValue<CalendarData>::loading();
    Subscription watching;
    QList<NightTile *> tileList;
    std::unique_ptr<MidnightTimer> midnight;
};

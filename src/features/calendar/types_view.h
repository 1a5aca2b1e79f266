#pragma once
// The calendar's room-types view: one month night by night for every room type at once, with the
// total of all rooms and the rooms arriving and leaving. On tablets and desktops a table of a
// column per day over the night panel of the chosen day; on phones a list of a row per day with a
// chip per room type. It keeps no state: the page owns where it stands and hears every tap.

#include "cal_moves.h"
#include "cal_parts.h"
#include "calendar_records.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "features/setup/setup_data/setup_data.h"
#include "month_view.h"
#include "type_cells.h"

#include <QWidget>

class QVBoxLayout;
class Router;

// One cell of the table: a day's figure, a first-column name, or a day's head, painted whole.
class TypeCell final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal cellHeight = 34;
    static constexpr qreal frameWidth = 2;
    static constexpr qreal seasonWidth = 3;

    enum class Kind { figure, name, head };

    struct Look {
        Kind kind = Kind::figure;
        QString text;
        // The name's sub-line, or the head's day of the month.
        QString sub;
        std::optional<TypeColorRole> color;
        std::optional<TypeColorRole> background;
        bool bold = false;
        bool selected = false;
        bool bottom = false;
        bool today = false;
        bool season = false;
        bool weekend = false;
        QString spoken;
    };

    TypeCell(Look look, std::function<void()> onTap = {}, QWidget *parent = nullptr);

    const Look &look() const { return shown; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return shown.spoken.isEmpty() ? shown.text : shown.spoken; }
    void paintEvent(QPaintEvent *event) override;

private:
    Look shown;
};

// One day of the phone list: the date, a chip per room type and the all-rooms chip.
class TypeDayRow final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal dateWidth = 58;
    static constexpr qreal rowHeight = 48;
    static constexpr qreal pastOpacity = 0.65;

    struct Look {
        QString day;
        QString under;
        bool today = false;
        bool past = false;
        bool selected = false;
        bool season = false;
        QList<TypeChip> chips;
        QString spoken;
    };

    TypeDayRow(const QDate &date, Look look, std::function<void()> onTap, QWidget *parent = nullptr);

    const Look &look() const { return shown; }
    // Where each chip stands in the row, in the order of the chips.
    QList<QRectF> chipRects() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return shown.spoken; }
    void paintEvent(QPaintEvent *event) override;

private:
    Look shown;
};

class TypesView final : public CalBody {
    Q_OBJECT
public:
    static constexpr int desktopNameWidth = 136;
    static constexpr int tabletNameWidth = 112;
    static constexpr int gap = 16;

    TypesView(ProviderContainer &container, Router &router, MonthActions actions, QWidget *parent = nullptr);

    void setInputs(const CalPlace &place, const SetupData &setup);

private:
    void watchMonth();
    void render() override;
    void build(const Ctx &ctx, const CalendarData &data);
    QWidget *head(const Ctx &ctx, const CalendarData &data);
    QWidget *table(const Ctx &ctx, const CalendarData &data, int nameWidth);
    QWidget *list(const Ctx &ctx, const CalendarData &data);
    QString shapeKey(const Ctx &ctx) const;
    QList<QDate> days() const;

    ProviderContainer &container;
    Router &router;
    MonthActions actions;
    CalPlace place;
    std::optional<SetupData> setup;
    std::optional<CalendarRange> range;
    AsyncValue<CalendarData> answer = AsyncValue<CalendarData>::loading();
    Subscription watching;
    std::optional<CalendarData> built;
};

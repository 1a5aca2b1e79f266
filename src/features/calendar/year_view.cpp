/*
 * Draws a rolling year of booked nights as a heat map and, except on phones, the night panel of
 * the chosen day. The page hands in place and setup; the view then watches the day data of the
 * window that today falls in and renders when an answer comes. A new window, load state, screen
 * size or language rebuilds the whole widget tree, while an unchanged shape only gives the
 * standing cells new looks, so their colours can fade. Cells fetch nothing themselves: they paint
 * the look they were given and pass taps to the page's callbacks.
 */
#include "year_view.h"

#include "cal_parts.h"
#include "calendar_data.h"
#include "calendar_texts.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/theme/linear_gradient.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/auto_grid.h"
#include "features/setup/setup_data/setup_dates.h"
#include "month_cells.h"
#include "night_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal yearSelectedOutline = 2.5;
constexpr qreal yearTodayOutline = 2;
constexpr qreal yearSeasonStrip = 3;
constexpr int yearCardGap = 14;
constexpr int yearMonthsGap = 12;
constexpr int yearDaysGap = 3;
constexpr int yearMonthInside = 8;
constexpr qreal yearMonthRadius = 14;
constexpr qreal yearSwatchLine = 1.5;
constexpr QSize yearSwatchSize { 14, 10 };
constexpr qreal yearTitleGap = 6;
constexpr TextLook yearTitleLook { .size = 16.5, .weight = QFont::Bold };
constexpr TextLook yearMonthLook { .size = 14, .weight = QFont::Bold };
constexpr TextLook yearFiguresLook { .size = 12 };
constexpr TextLook yearInitialLook { .size = 11, .weight = QFont::DemiBold };
constexpr TextLook yearNumberLook { .size = 12, .weight = QFont::Bold };
constexpr TextLook yearCaptionLook { .size = 8.5 };

// A legend swatch in a heat level's tone of the current theme.
class HeatSwatch final : public QWidget {
public:
    explicit HeatSwatch(int level)
        : level(level)
    {
        setFixedSize(yearSwatchSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Colours are looked up at paint time, so a new theme needs a repaint and not a rebuild of
        // the legend.
        const TolloraColors &colors = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool outlined = level == 0;
        painter.setPen(outlined ? QPen(colors.line, yearSwatchLine) : Qt::NoPen);
        painter.setBrush(HeatTones::bg(colors, level));
        // Half of the pen would fall outside the widget and be cut off. With a line of 1.5 the
        // inset is 0.75, so the 14 by 10 swatch is drawn as 12.5 by 8.5.
        const qreal inset = outlined ? yearSwatchLine / 2 : 0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
    }

private:
    int level;
};

// A month card's frame: the fill colour inside a thin line.
class MonthFrame final : public QWidget {
public:
    // monthCard() fetches this layout again and casts it to QVBoxLayout, so the frame has to keep
    // a column. The gap between title and weeks is 3 + 3 = 6.
    MonthFrame() { columnOf(this, yearDaysGap + 3, QMargins(yearMonthInside, yearMonthInside, yearMonthInside, yearMonthInside)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &colors = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors.line, 1));
        painter.setBrush(colors.fill);
        // The half pixel puts the one-pixel line inside the widget and centres it on a row of
        // pixels.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), yearMonthRadius, yearMonthRadius);
    }
};

} // namespace

YearDay::YearDay(const QDate &date, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , day(date)
    , change(this, 1)
{
    setObjectName(u"cal-year-"_s + ymdOf(date));
    setTap(std::move(onTap));
    // The width hint is ignored so that the grid's equal column stretch alone decides how wide a
    // day is; the height stays fixed at 34.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The animation only asks for repaints; paintEvent() reads its value to mix the two tones.
    change.onFrame([this] { update(); });
}

// Gives the day its state and starts the fade from the old heat level to the new one. A cell going
// from level 1 to 3 keeps 1 in fromLevel and blends towards 3; with an unchanged level both ends
// are the same tone and nothing visibly moves.
void YearDay::setLook(const YearDayLook &look, Motion how)
{
    // An empty spoken text marks a cell that has had no look yet, so a look must carry one. The
    // first look starts from its own level and appears at once, whatever motion was asked for.
    const bool first = shown.spoken.isEmpty();
    // Has to be read before shown is replaced, or the old level is lost and there is nothing to
    // fade from.
    fromLevel = first ? look.level : shown.level;
    shown = look;
    setSelected(look.selected);
    refreshSpokenName();
    change.start(0, 1, colorDuration, Easing::standard, first ? Motion::Instant : how);
    update();
}

QSize YearDay::sizeHint() const { return QSize(34, int(height)); }

QSize YearDay::minimumSizeHint() const { return QSize(0, int(height)); }

// Paints in layers: heat tone, season strip, tap feedback, outline, then text. The strip thus lies
// under the outline, and the text stays on top of everything.
void YearDay::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the first fill, so a past day's tone, outline and text all fade alike.
    if (shown.past)
        painter.setOpacity(pastOpacity);
    // A selected day that is also today gets the selection's outline, since that is tested first.
    // The box shrinks by half the stroke on each side to keep the outline within the widget.
    const qreal stroke = shown.selected ? yearSelectedOutline : shown.today ? yearTodayOutline : 0;
    const QRectF box = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, lerpColor(HeatTones::bg(c, fromLevel), HeatTones::bg(c, shown.level), change.value()));
    if (shown.season) {
        painter.save();
        // Without the clip the strip's square ends would stick out of the rounded lower corners.
        painter.setClipPath(shape);
        QLinearGradient gradient(box.left(), 0, box.right(), 0);
        gradient.setColorAt(0, QColor::fromRgba(SeasonLine::from));
        gradient.setColorAt(1, QColor::fromRgba(SeasonLine::to));
        // For a selected day 34 high the box ends at 32.75, so the strip runs from 29.75 to 32.75.
        painter.fillRect(QRectF(box.left(), box.bottom() - yearSeasonStrip, box.width(), yearSeasonStrip), gradient);
        painter.restore();
    }
    paintFeedback(painter, shape, c.barHover);
    if (stroke > 0) {
        painter.setPen(QPen(shown.selected ? c.accent : c.ink, stroke));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
    // Levels 0 to 2 take the theme's ink; from 3 up the text turns white.
    const QColor ink = shown.level <= 2 ? c.ink : QColor(Qt::white);
    const QRectF inner = box.adjusted(2, 0, -2, 0);
    // The caption counts towards the height only when there is one, so a lone figure is centred by
    // itself and a figure with a caption is centred as a pair.
    const qreal lines = yearNumberLook.lineBox() + (shown.caption.isEmpty() ? 0 : yearCaptionLook.lineBox());
    const qreal top = box.top() + (box.height() - lines) / 2;
    drawTextLine(painter, QRectF(inner.left(), top, inner.width(), yearNumberLook.lineBox()), yearNumberLook, shown.figure, ink,
        Qt::AlignHCenter, TextOverflow::ScaleDown);
    if (!shown.caption.isEmpty())
        drawTextLine(painter, QRectF(inner.left(), top + yearNumberLook.lineBox(), inner.width(), yearCaptionLook.lineBox()),
            yearCaptionLook, shown.caption, ink, Qt::AlignHCenter, TextOverflow::ScaleDown);
}

YearMonthTitle::YearMonthTitle(const QDate &month, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , month(month)
{
    setObjectName(u"cal-month-%1-%2"_s.arg(month.year()).arg(month.month()));
    setTap(std::move(onTap));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets the layout ask heightForWidth(), as the title is taller when its figures wrap below the
    // month.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void YearMonthTitle::setFigures(const QString &given)
{
    figures = given;
    refreshSpokenName();
    // New figures can be longer or shorter and so change between one line and two; the layout must
    // ask for the height again.
    updateGeometry();
    update();
}

QString YearMonthTitle::spokenName() const { return BookingWordsX::monthYear(ctx(), month) + u" · "_s + figures; }

// The one test of whether name, gap and figures fit side by side. Both heightForWidth() and
// paintEvent() rely on it, so the height reserved matches what is drawn.
bool YearMonthTitle::oneLine(qreal width) const
{
    const QString name = BookingWordsX::monthYear(Ctx::forMeasuring(this), month);
    return yearMonthLook.width(name) + yearTitleGap + yearFiguresLook.width(figures) <= width;
}

int YearMonthTitle::heightForWidth(int width) const
{
    const qreal one = std::max(yearMonthLook.lineBox(), yearFiguresLook.lineBox());
    return int(std::ceil(oneLine(width) ? one : yearMonthLook.lineBox() + yearFiguresLook.lineBox()));
}

QSize YearMonthTitle::sizeHint() const { return QSize(YearView::monthWidth, heightForWidth(YearView::monthWidth)); }

// A minimum width of 0 lets the title shrink with its card instead of holding the card open.
QSize YearMonthTitle::minimumSizeHint() const { return QSize(0, int(std::ceil(yearMonthLook.lineBox()))); }

void YearMonthTitle::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    paintFeedback(painter, shape, c.barHover);
    const QString name = BookingWordsX::monthYear(ctx(), month);
    if (oneLine(width())) {
        const qreal nameWidth = yearMonthLook.width(name);
        drawTextLine(painter, QRectF(0, 0, nameWidth + 1, height()), yearMonthLook, name, c.ink);
        drawTextLine(painter, QRectF(nameWidth + yearTitleGap, 0, width() - nameWidth - yearTitleGap, height()), yearFiguresLook,
            figures, c.muted);
        return;
    }
    drawTextLine(painter, QRectF(0, 0, width(), yearMonthLook.lineBox()), yearMonthLook, name, c.ink);
    drawTextLine(painter, QRectF(0, yearMonthLook.lineBox(), width(), yearFiguresLook.lineBox()), yearFiguresLook, figures, c.muted);
}

YearView::YearView(ProviderContainer &container, Router &router, YearActions actions, QWidget *parent)
    : CalBody(u"cal-body-year"_s, parent)
    , container(container)
    , router(router)
    , actions(std::move(actions))
{
}

// Whole months, both ends included: a today in the middle of March gives 1 March up to the last
// day of the next February.
CalendarRange YearView::windowOf(const QDate &today)
{
    const QDate first(today.year(), today.month(), 1);
    const QDate last = first.addMonths(12).addDays(-1);
    return { ymdOf(first), ymdOf(last) };
}

void YearView::setInputs(const CalPlace &given, const SetupData &givenSetup)
{
    place = given;
    setup = givenSetup;
    // Needs place to be stored already, because the window is worked out from place.today.
    watchWindow();
    // watchWindow() returns early when the window is the same, so a newly chosen day or a changed
    // setup reaches the cells through this call.
    render();
}

// Null for a date outside the window, and also while the view shows waiting or failure, when there
// are no cells.
YearDay *YearView::day(const QDate &date) const
{
    for (YearDay *each : days)
        if (each->date() == date)
            return each;
    return nullptr;
}

void YearView::watchWindow()
{
    const CalendarRange wanted = windowOf(place.today);
    if (range == wanted)
        return;
    range = wanted;
    watching.close();
    // Drops the old window's answer, so that its days are never drawn under the new window's
    // months.
    answer = AsyncValue<CalDays>::loading();
    watching = container.watch(calendarDaysProvider(wanted), this, [this](const AsyncValue<CalDays> &value) {
        keepShown(answer, value);
        render();
    });
}

// Names what the widget tree depends on; render() rebuilds when it differs from the last one. The
// chosen day, setup and figures are left out on purpose, as those are updated in place. The range
// must be set before this is called.
QString YearView::shapeKey(const Ctx &ctx) const
{
    // A value is tested for first, so an answer that still holds days keeps the map standing.
    if (!answer.hasValue())
        return range->from + (answer.hasError() ? u"|error:"_s + answer.errorText() : u"|loading"_s);
    return QStringList { range->from, QString::number(int(ScreenSizeX::screen(ctx))), QString::number(int(ctx.language)) }.join(u'|');
}

void YearView::render()
{
    if (!isPlaced() || !setup || !range)
        return;
    const Ctx &ctx = Ctx::of(this);
    const QString key = shapeKey(ctx);
    // The same tree still fits: fade the cells to their new looks and change the panel if another
    // day was chosen. While waiting or failed there is nothing to update.
    if (key == shape) {
        if (answer.hasValue()) {
            refreshDays(answer.value(), Motion::Animated);
            placePanel();
        }
        return;
    }
    shape = key;
    clearLayout(holder);
    // These lists point at widgets of the tree just cleared, so they must be emptied with it.
    days.clear();
    titles.clear();
    keyed.clear();
    panelHolder = nullptr;
    // Forgetting the day makes placePanel() fill the next holder even if the chosen day is still
    // the same.
    panelDay = {};
    if (!answer.hasValue()) {
        const std::optional<QString> failure = firstFailure(answer);
        holder->addWidget(calWaiting(ctx, failure, [this, wanted = *range] { container.invalidate(calendarDaysProvider(wanted)); }));
        return;
    }
    build(ctx, answer.value());
}

void YearView::build(const Ctx &ctx, const CalDays &data)
{
    const ScreenSize size = ScreenSizeX::screen(ctx);
    const bool phone = size == ScreenSize::Phone;
    const QDate first = ymdDate(range->from);

    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside, yearCardGap);
    auto *title = new TextBlock(BookingWordsX::monthYear(ctx, first) + u" – "_s + BookingWordsX::monthYear(ctx, first.addMonths(11)),
        yearTitleLook, &TolloraColors::ink);
    title->setObjectName(u"cal-year-title"_s);
    column->addWidget(title);
    QList<std::pair<QWidget *, QString>> legend;
    for (int level = 0; level <= heatFull; ++level)
        legend.append({ new HeatSwatch(level), HeatTones::word(ctx, level) });
    column->addWidget(new CalLegend(legend));

    auto *months = new QWidget;
    months->setObjectName(u"cal-year-months"_s);
    auto *grid = new AutoGrid(phone ? phoneMonthWidth : monthWidth, yearMonthsGap, std::nullopt, months);
    for (int m = 0; m < 12; ++m)
        grid->addWidget(monthCard(ctx, first.addMonths(m)));
    column->addWidget(months);
    // Comes after the month cards, which fill the lists of days and titles that this walks
    // through.
    refreshDays(data, Motion::Instant);

    auto *yearCard = new TolloraCard(inside, { .key = u"cal-year"_s });
    if (phone) {
        // Phones get no panel; panelHolder stays null, and placePanel() then does nothing.
        holder->addWidget(yearCard);
        return;
    }
    panelHolder = new QWidget;
    columnOf(panelHolder);
    auto *panelCard = new TolloraCard(panelHolder, { .padding = {}, .key = u"cal-panel"_s });
    placePanel();
    // On desktops the year takes the width left beside the fixed panel of 340; otherwise the panel
    // goes below.
    if (size == ScreenSize::Desktop) {
        auto *row = new QHBoxLayout;
        row->setSpacing(gap);
        row->addWidget(yearCard, 1, Qt::AlignTop);
        panelCard->setFixedWidth(panelWidth);
        row->addWidget(panelCard, 0, Qt::AlignTop);
        holder->addLayout(row);
    } else {
        holder->setSpacing(gap);
        holder->addWidget(yearCard);
        holder->addWidget(panelCard);
    }
}

// Builds one month and adds its title and days to the shared lists. Cards must be made in month
// order, because refreshDays() finds a title's month by its place in the list.
QWidget *YearView::monthCard(const Ctx &ctx, const QDate &month)
{
    auto *frame = new MonthFrame;
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    auto *title = new YearMonthTitle(month, [this, month] { actions.month(month); });
    titles.append(title);
    keyed.append(title);
    column->addWidget(title);
    auto *weeks = new QWidget;
    auto *cellsLayout = new QGridLayout(weeks);
    cellsLayout->setContentsMargins(0, 0, 0, 0);
    cellsLayout->setHorizontalSpacing(yearDaysGap);
    cellsLayout->setVerticalSpacing(yearDaysGap);
    const QStringList names = weekdayNames(ctx);
    for (int d = 0; d < 7; ++d) {
        cellsLayout->addWidget(new WeekdayHead(firstGrapheme(names.at(d)), yearInitialLook, true), 0, d);
        cellsLayout->setColumnStretch(d, 1);
    }
    const QList<std::optional<QDate>> dates = monthCells(month);
    for (int i = 0; i < dates.size(); ++i) {
        // An empty entry still uses up its place in the grid, which keeps the following dates
        // under their weekdays.
        if (!dates.at(i))
            continue;
        const QDate date = *dates.at(i);
        // A tap picks a range of a single night, with the same date at both ends.
        auto *box = new YearDay(date, [this, date] { actions.pick(date, { ymdOf(date), ymdOf(date) }); });
        days.append(box);
        keyed.append(box);
        // Row 0 holds the weekday heads, so index 9 lands in row 2, column 2.
        cellsLayout->addWidget(box, 1 + i / 7, i % 7);
    }
    column->addWidget(weeks);
    return frame;
}

// Works out every look again from the data, setup and place. It reads setup and range unchecked,
// which render() has made sure are set.
void YearView::refreshDays(const CalDays &data, Motion how)
{
    const Ctx &ctx = Ctx::of(this);
    for (YearDay *box : days)
        box->setLook(yearDayLook(ctx, data, *setup, box->date(), place.today, place.day), how);
    for (int m = 0; m < titles.size(); ++m)
        titles.at(m)->setFigures(monthHeatText(ctx, monthHeat(data, ymdDate(range->from).addMonths(m))));
}

void YearView::placePanel()
{
    // Keeps the standing panel when only the data changed; a new one is made just for another day.
    if (!panelHolder || panelDay == place.day)
        return;
    panelDay = place.day;
    clearLayout(panelHolder->layout());
    panelHolder->layout()->addWidget(
        new NightPanelFor(container, router, place.day, { ymdOf(place.day), ymdOf(place.day) }));
}

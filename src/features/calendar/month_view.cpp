/*
 * Shows one month as a grid of painted day cells and keeps it in step with the page's inputs and
 * the calendar provider. Inputs and provider answers both end in render, which compares a key of
 * everything that decides the layout: an equal key updates the cells, summary and night panel in
 * place, a different one clears the holder and builds anew. Each cell keeps its last two looks and
 * fades the colours between them. The chosen day's panel shares the month's data while that day
 * lies in the month shown, and otherwise reads its own.
 */
#include "month_view.h"

#include "cal_parts.h"
#include "calendar_data.h"
#include "calendar_texts.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/theme/linear_gradient.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "features/setup/setup_data/setup_dates.h"
#include "night_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int cardGapInside = 14;
constexpr int gridGap = 6;
constexpr int compactGridGap = 4;
constexpr qreal showHeight = 38;
constexpr qreal seasonStrip = 4;
constexpr qreal barHeight = 4;
constexpr int captionLines = 2;
constexpr qreal pillPadding = 12;
constexpr qreal pillTightPadding = 4;
constexpr qreal pillRightGap = 4;
constexpr QMarginsF widePadding { 10, 8, 10, 8 };
constexpr TextLook dayNumberLook { .size = 13, .weight = QFont::Bold };
constexpr TextLook compactDayLook { .size = 11, .weight = QFont::Medium };
constexpr TextLook figureLook { .size = 22, .weight = QFont::Bold };
constexpr TextLook pastFigureLook { .size = 19, .weight = QFont::Bold };
constexpr TextLook compactFigureLook { .size = 15, .weight = QFont::Bold };
constexpr TextLook captionLook { .size = 11.5 };
constexpr TextLook todayPillLook { .size = 10.5, .weight = QFont::Bold };
constexpr TextLook weekdayLook { .size = 12, .weight = QFont::Bold };
constexpr TextLook summaryLook { .size = 13 };

// An invalid start colour means there is nothing to fade from, so the target is taken at once.
QColor mixed(const QColor &from, const QColor &to, qreal t) { return from.isValid() ? lerpColor(from, to, t) : to; }

// A look without a background becomes transparent, which is still a valid colour, so mixed can
// fade to and from it.
QColor roleOr(const TolloraColors &colors, const std::optional<ColorRole> &role)
{
    return role ? colors.*(*role) : QColor(Qt::transparent);
}

} // namespace

DayCell::DayCell(const QDate &date, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , day(date)
    , change(this, 1)
{
    setObjectName(u"cal-day-"_s + date.toString(u"yyyy-MM-dd"_s));
    setTap(std::move(onTap));
    // The width hint is ignored, so the seven equally stretched columns set the width and a long
    // caption cannot widen its own.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    change.onFrame([this] { update(); });
}

// Moves the present look to before and starts the fade from 0 to 1. A look's spoken text doubles
// as the mark that it was ever set: dayLook puts the date in it, so an empty one means the default
// look of a new cell.
void DayCell::setLook(const DayLook &look, bool isCompact, Motion how)
{
    before = shown;
    shown = look;
    compact = isCompact;
    setSelected(look.selected);
    refreshSpokenName();
    // The vertical policy would let the layout squeeze the cell below its hint; the minimum keeps
    // the caption and bar from running into each other.
    setMinimumHeight(int(compact ? compactHeight : wideHeight));
    // A cell's first look appears at once, whatever motion is asked, since fading from the default
    // colours would flash on each rebuild.
    const bool first = before.spoken.isEmpty();
    change.start(0, 1, colorDuration, Easing::standard, first ? Motion::Instant : how);
    update();
}

QSize DayCell::sizeHint() const { return QSize(40, int(compact ? compactHeight : wideHeight)); }

QSize DayCell::minimumSizeHint() const { return QSize(0, int(compact ? compactHeight : wideHeight)); }

QColor DayCell::blend(const TolloraColors &colors, ColorRole from, ColorRole to) const
{
    return mixed(colors.*from, colors.*to, change.value());
}

void DayCell::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    const Ctx &ctx = this->ctx();
    const qreal t = change.value();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = shown.outlineWidth;
    // A pen draws half its width to either side of the path, so the box is drawn in by that half:
    // an outline of 2.5 moves each edge in by 1.25 and is not cut off at the widget's border.
    const QRectF box = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    const QColor background = mixed(before.spoken.isEmpty() ? QColor() : roleOr(c, before.background), roleOr(c, shown.background), t);
    painter.fillPath(shape, background);
    if (shown.season) {
        painter.save();
        // The strip is a plain rectangle; the clip gives it the cell's rounded top corners, and
        // restore lifts the clip again before the outline is drawn.
        painter.setClipPath(shape);
        QLinearGradient gradient(box.left(), 0, box.right(), 0);
        gradient.setColorAt(0, QColor::fromRgba(0xFFFDC330));
        gradient.setColorAt(1, QColor::fromRgba(0xFFFD8820));
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), seasonStrip), gradient);
        painter.restore();
    }
    // Hover and press feedback lies over the background and season strip but under the outline and
    // the words, which keep their full colour.
    paintFeedback(painter, shape, c.barHover);
    painter.setPen(QPen(before.spoken.isEmpty() ? c.*shown.outline : blend(c, before.outline, shown.outline), stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    const QColor figureInk = before.spoken.isEmpty() ? c.*shown.figureColor : blend(c, before.figureColor, shown.figureColor);
    const QString dayText = L10nX::n(ctx, day.day());
    if (compact) {
        // The day number and the figure are centred as one block; caption, pill and bar are left
        // out at this size.
        const qreal top = (height() - compactDayLook.lineBox() - compactFigureLook.lineBox()) / 2;
        drawTextLine(painter, QRectF(2, top, width() - 4, compactDayLook.lineBox()), compactDayLook, dayText,
            shown.today ? c.link : c.muted, Qt::AlignHCenter);
        drawTextLine(painter, QRectF(2, top + compactDayLook.lineBox(), width() - 4, compactFigureLook.lineBox()), compactFigureLook,
            shown.figure, figureInk, Qt::AlignHCenter, TextOverflow::ScaleDown);
        return;
    }
    const QRectF inner = QRectF(rect()).marginsRemoved(widePadding);
    qreal y = inner.top();
    drawTextLine(painter, QRectF(inner.left(), y, inner.width(), dayNumberLook.lineBox()), dayNumberLook, dayText, c.ink);
    if (shown.today) {
        const QString word = tr2(ctx, u"Today"_s, u"আজ"_s);
        const qreal wordWidth = todayPillLook.width(word);
        // A narrow cell lends the pill its right padding and trims the pill's own.
        const qreal pillLeft = inner.left() + dayNumberLook.width(dayText) + 6;
        const qreal room = width() - pillRightGap - pillLeft;
        // The pill is drawn only if the word fits with 4 to spare. A word 30 wide needs room for
        // 34 and takes up to 42; in between, the pill is as wide as the room. With less, the
        // outline alone marks the day, unless the cell is also selected.
        if (room >= wordWidth + pillTightPadding) {
            const QRectF pill(pillLeft, y + 1, std::min(wordWidth + pillPadding, room), dayNumberLook.lineBox() - 2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.primary);
            painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            drawTextLine(painter, pill, todayPillLook, word, Qt::white, Qt::AlignHCenter);
        }
    }
    y += dayNumberLook.lineBox() + 2;
    const TextLook &figure = shown.past ? pastFigureLook : figureLook;
    drawTextLine(painter, QRectF(inner.left(), y, inner.width(), figure.lineBox()), figure, shown.figure, figureInk, Qt::AlignLeft,
        TextOverflow::ScaleDown);
    y += figure.lineBox();
    // Two lines at most; whatever the second cannot hold shrinks it rather than being cut.
    QStringList caption = captionLook.wrap(shown.caption, inner.width());
    // Keeps the first line and joins the rest into the second: lines A, B and C become A and "B
    // C", which ScaleDown then shrinks to the width.
    if (caption.size() > captionLines)
        caption = caption.mid(0, captionLines - 1) << caption.mid(captionLines - 1).join(u' ');
    for (const QString &line : caption) {
        drawTextLine(painter, QRectF(inner.left(), y, inner.width(), captionLook.lineBox()), captionLook, line, c.muted,
            Qt::AlignLeft, TextOverflow::ScaleDown);
        y += captionLook.lineBox();
    }
    // The track hangs from the bottom edge rather than following the caption, so the bars of a
    // week line up whether captions take one line or two.
    const QRectF track(inner.left(), inner.bottom() - barHeight, inner.width(), barHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.disabled);
    painter.drawRoundedRect(track, barHeight / 2, barHeight / 2);
    if (shown.barShare > 0) {
        painter.setBrush(c.*shown.barColor);
        painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * shown.barShare, barHeight), barHeight / 2,
            barHeight / 2);
    }
}

MonthView::MonthView(ProviderContainer &container, Router &router, MonthActions actions, QWidget *parent)
    : CalBody(u"cal-body-month"_s, parent)
    , container(container)
    , router(router)
    , actions(std::move(actions))
{ }

// The ranges must be set before render, which reads the month from range and does nothing without
// one. The calls go on to render even if the month is unchanged, as the focus, filter or setup may
// differ.
void MonthView::setInputs(const CalPlace &given, const SetupData &givenSetup)
{
    place = given;
    setup = givenSetup;
    watchMonth();
    render();
}

DayCell *MonthView::cell(const QDate &date) const
{
    for (DayCell *each : cells)
        if (each->date() == date)
            return each;
    return nullptr;
}

void MonthView::watchMonth()
{
    // The focused night's month stays read while the focus lies outside the month shown, so its
    // panel has it at once and stepping on reads nothing twice.
    const std::optional<CalendarRange> wantedDay = dayInMonth() ? std::nullopt : std::optional(monthRange(place.day));
    // No range is wanted while the focus lies in the shown month, because the main watch below
    // already reads it.
    if (wantedDay != dayRange) {
        Subscription next;
        // The new watch is opened before the old one is closed. When the month shown moves away
        // from the focus, this also happens before the main watch lets go of that month, so it
        // stays watched throughout.
        if (wantedDay)
            next = container.watch(calendarProvider(*wantedDay), this, [](const AsyncValue<CalendarData> &) { });
        dayWatching.close();
        dayWatching = next;
        dayRange = wantedDay;
    }
    const CalendarRange wanted = monthRange(place.month);
    // Same month, so the watch and its answer stay; a tap on another day reads nothing again.
    if (range == wanted)
        return;
    range = wanted;
    watching.close();
    // The old month's answer must go before the new watch starts, or its counts would be taken for
    // the new month's.
    answer = AsyncValue<CalendarData>::loading();
    watching = container.watch(calendarProvider(wanted), this, [this](const AsyncValue<CalendarData> &value) {
        answer = value;
        render();
    });
}

// Names what the built widgets depend on. Today and a focus moving within the month are left out
// on purpose: those change looks, not widgets, so the cells survive and can fade. Anything new
// that changes which widgets build makes has to be added here.
QString MonthView::shapeKey(const Ctx &ctx) const
{
    // Waiting and failed states carry the month and the error text, so a new error or another
    // month replaces what is shown, while a repeat of the same state does not.
    if (!answer.hasValue())
        return range->from + (answer.hasError() ? u"|error:"_s + answer.errorText() : u"|loading"_s);
    // A focus outside the shown month has its own panel, reading its own month.
    const QString night = dayInMonth() ? u"in"_s : ymdOf(place.day);
    return QStringList { range->from, place.typeId.value_or(QString()), place.showBooked ? u"b"_s : u"f"_s,
        QString::number(int(ScreenSizeX::screen(ctx))), QString::number(int(ctx.language)), night }
        .join(u'|');
}

void MonthView::render()
{
    // May be called before the view is placed or has had its inputs; the context, setup and range
    // used below need all three.
    if (!isPlaced() || !setup || !range)
        return;
    const Ctx &ctx = Ctx::of(this);
    const QString key = shapeKey(ctx);
    if (key == shape && answer.hasValue()) {
        refreshCells(answer.value(), Motion::Animated);
        return;
    }
    // Still waiting, or failed with the same error: what is on screen already says so.
    if (key == shape)
        return;
    shape = key;
    // The cell lists hold plain pointers to widgets of the layout being cleared, so they are
    // emptied along with it.
    clearLayout(holder);
    cells.clear();
    keyed.clear();
    if (!answer.hasValue()) {
        const std::optional<QString> failure = firstFailure(answer);
        // A month that could not be read keeps its bar, so the desk can step back.
        if (failure) {
            holder->setSpacing(gap);
            holder->addWidget(new TolloraCard(monthBar(ctx), { .key = u"cal-month-bar"_s }));
        }
        // The retry keeps its own copy of the range, so it asks again for the month that failed
        // even if range has changed by then.
        holder->addWidget(calWaiting(ctx, failure, [this, wanted = *range] { container.invalidate(calendarProvider(wanted)); }));
        return;
    }
    build(ctx, answer.value());
}

bool MonthView::dayInMonth() const
{
    return place.day.year() == place.month.year() && place.day.month() == place.month.month();
}

QWidget *MonthView::monthBar(const Ctx &ctx)
{
    return new CalBar(ctx, BookingWordsX::monthYear(ctx, place.month),
        { .previous = [this] { actions.step(-1); }, .next = [this] { actions.step(1); }, .today = actions.today });
}

void MonthView::build(const Ctx &ctx, const CalendarData &data)
{
    const ScreenSize size = ScreenSizeX::screen(ctx);
    const bool phone = size == ScreenSize::Phone;
    // The id is taken from the type found in the setup, not straight from the place, so if none is
    // found the counts are asked for without a type.
    const std::optional<RoomType> type = filterType(*setup, place.typeId);
    const std::optional<QString> typeId = type ? std::optional(type->id) : std::nullopt;

    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside, cardGapInside);
    column->addWidget(monthBar(ctx));

    auto *controls = new QHBoxLayout;
    controls->setSpacing(10);
    auto *filter = new CalTypeFilter(typeId, *setup, actions.type);
    auto *show = new Segmented({ tr2(ctx, u"Free"_s, u"খালি"_s), tr2(ctx, u"Booked"_s, u"বুক"_s) }, place.showBooked ? 1 : 0,
        [this](int index) { actions.show(index == 1); }, showHeight);
    show->setObjectName(u"cal-show"_s);
    // On phones the filter takes the spare width; elsewhere a stretch pushes the switch to the
    // right edge.
    controls->addWidget(filter, phone ? 1 : 0);
    if (!phone)
        controls->addStretch(1);
    controls->addWidget(show);
    column->addLayout(controls);

    summary = new TextBlock(monthSummary(ctx, data, place.month, typeId), summaryLook, &TolloraColors::muted);
    summary->setObjectName(u"cal-summary"_s);
    column->addWidget(summary);

    auto *grid = new QWidget;
    grid->setObjectName(u"cal-grid"_s);
    auto *cellsLayout = new QGridLayout(grid);
    cellsLayout->setContentsMargins(0, 0, 0, 0);
    const int spacing = phone ? compactGridGap : gridGap;
    cellsLayout->setHorizontalSpacing(spacing);
    cellsLayout->setVerticalSpacing(spacing);
    const QStringList names = weekdayNames(ctx);
    for (int d = 0; d < 7; ++d) {
        cellsLayout->addWidget(new WeekdayHead(names.at(d), weekdayLook, phone), 0, d);
        cellsLayout->setColumnStretch(d, 1);
    }
    const QList<std::optional<QDate>> dates = monthCells(place.month);
    for (int i = 0; i < dates.size(); ++i) {
        if (!dates.at(i))
            continue;
        const QDate date = *dates.at(i);
        // The date is fixed for the cell, while the range is read at the tap.
        auto *dayCell = new DayCell(date, [this, date] { actions.pick(date, *range); });
        cells.append(dayCell);
        keyed.append(dayCell);
        // Row 0 holds the weekday names. In a month starting on Wednesday the 1st is cell 3, so
        // row 1, column 3, and the 12th is cell 14, so row 3, column 0. Blanks get no widget but
        // still count in i.
        cellsLayout->addWidget(dayCell, 1 + i / 7, i % 7);
    }
    column->addWidget(grid);
    // Needs the cells and the summary made above; it gives the new cells their first look.
    refreshCells(data, Motion::Instant);

    QList<std::pair<QWidget *, QString>> legend {
        { new LegendDot(&TolloraColors::greenInk), tr2(ctx, u"Many free"_s, u"অনেক খালি"_s) },
        { new LegendDot(&TolloraColors::accentInk), tr2(ctx, u"A few left"_s, u"অল্প বাকি"_s) },
        { new LegendDot(&TolloraColors::danger), tr2(ctx, u"Full"_s, u"ভর্তি"_s) },
    };
    if (!setup->seasons().isEmpty())
        legend.append({ new SeasonLine, tr2(ctx, u"Season"_s, u"সিজন"_s) });
    column->addWidget(new CalLegend(legend, nightNote(ctx, *setup)));

    auto *monthCard = new TolloraCard(inside, { .key = u"cal-month"_s });
    // Stays null on phones and when the focus is outside the month, which tells refreshCells there
    // is no panel to update.
    night = nullptr;
    if (phone) {
        holder->addWidget(monthCard);
        return;
    }
    QWidget *panel = nullptr;
    // A focus within the month is served from the data at hand. Outside it that data lacks the
    // night, so the other panel is given the range of the focus's own month.
    if (dayInMonth()) {
        night = new NightPanel(container, router, false);
        night->setNight(place.day, data, *setup);
        panel = night;
    } else {
        panel = new NightPanelFor(container, router, place.day, monthRange(place.day));
    }
    auto *panelCard = new TolloraCard(panel, { .padding = {}, .key = u"cal-panel"_s });
    // On desktops the panel keeps a fixed width beside the month, which takes the rest; both align
    // to the top so the shorter card is not stretched. Tablets stack them.
    if (size == ScreenSize::Desktop) {
        auto *row = new QHBoxLayout;
        row->setSpacing(gap);
        row->addWidget(monthCard, 1, Qt::AlignTop);
        panelCard->setFixedWidth(panelWidth);
        row->addWidget(panelCard, 0, Qt::AlignTop);
        holder->addLayout(row);
    } else {
        holder->setSpacing(gap);
        holder->addWidget(monthCard);
        holder->addWidget(panelCard);
    }
}

// Gives the standing cells new looks without touching the layout. Build uses it for the first
// looks and render for later changes, so both go through the same dayLook call.
void MonthView::refreshCells(const CalendarData &data, Motion how)
{
    const Ctx &ctx = Ctx::of(this);
    const bool compact = ScreenSizeX::isPhone(ctx);
    const std::optional<RoomType> type = filterType(*setup, place.typeId);
    const std::optional<QString> typeId = type ? std::optional(type->id) : std::nullopt;
    for (DayCell *dayCell : cells)
        dayCell->setLook(dayLook(ctx, data, *setup,
                             { .date = dayCell->date(), .today = place.today, .selected = place.day, .typeId = typeId,
                                 .showBooked = place.showBooked }),
            compact, how);
    if (summary)
        summary->setText(monthSummary(ctx, data, place.month, typeId));
    // The panel follows the focus as it moves within the month, with the same data as the cells.
    if (night)
        night->setNight(place.day, data, *setup);
}

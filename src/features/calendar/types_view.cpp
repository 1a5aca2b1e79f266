/*
 * Shows one month of room counts by type: a table of types by nights with a night panel under it
 * on larger screens, a list of day rows with chips on phones. New inputs are stored, the month's
 * records are watched, and both inputs and answers end in render(), which compares them with what
 * was last built and then either returns or rebuilds the whole content. The cells and rows are
 * painted from a Look fixed when they are made, so a change of day, mode or month shows through a
 * rebuild. Taps don't change the view's own state: they call the given actions, and new values
 * come back through setInputs().
 */
#include "types_view.h"

#include "cal_parts.h"
#include "calendar_data.h"
#include "calendar_texts.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "features/setup/setup_data/setup_dates.h"
#include "night_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb typesSeasonColor = 0xFFFDC330;
constexpr int typesCardGap = 14;
constexpr qreal typesShowHeight = 38;
constexpr qreal typesChipGap = 6;
constexpr qreal typesChipHeight = 30;
constexpr qreal typesChipRadius = 9;
constexpr qreal typesChipOutline = 1.2;
constexpr qreal typesListHeadHeight = 30;
constexpr TextLook typesFigureLook { .size = 12.5, .weight = QFont::DemiBold };
constexpr TextLook typesBoldLook { .size = 12.5, .weight = QFont::Black };
constexpr TextLook typesNameLook { .size = 13, .weight = QFont::DemiBold };
constexpr TextLook typesNameBoldLook { .size = 13, .weight = QFont::Black };
constexpr TextLook typesSubLook { .size = 11 };
constexpr TextLook typesInitialLook { .size = 10.5, .weight = QFont::DemiBold };
constexpr TextLook typesDayLook { .size = 12, .weight = QFont::Bold };
constexpr TextLook typesListDayLook { .size = 15, .weight = QFont::Bold };
constexpr TextLook typesUnderLook { .size = 11 };
constexpr TextLook typesChipLook { .size = 14, .weight = QFont::Bold };
constexpr TextLook typesSummaryLook { .size = 13 };
constexpr TextLook typesListHeadLook { .size = 11.5, .weight = QFont::DemiBold };

QColor typesRole(const TolloraColors &colors, const std::optional<TypeColorRole> &role, const QColor &otherwise)
{
    return role ? colors.*(*role) : otherwise;
}

constexpr qreal headNameGap = 4;

// The phone list's head: "Date", each room type's name, "All".
class TypesListHead final : public QWidget {
public:
    // The first name heads the date column and the rest share the remaining width, so there must
    // be at least two names. With "Date", two types and "All", the width after the dates is cut
    // into three.
    explicit TypesListHead(QStringList names)
        : names(std::move(names))
    {
        setMinimumHeight(int(typesListHeadHeight));
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        const qreal bottom = height() - 4;
        const qreal line = typesListHeadLook.lineBox();
        drawTextLine(painter, QRectF(0, bottom - line, TypeDayRow::dateWidth, line), typesListHeadLook, names.first(), c.muted);
        // The same slicing as TypeDayRow::chipRects(), which divides by the number of chips. Names
        // and chips line up as long as the list has one name for each chip besides "Date", and
        // head and rows are equally wide.
        const qreal each = (width() - TypeDayRow::dateWidth) / qreal(names.size() - 1);
        // Each name keeps clear of its neighbours, so shrunk names never run together.
        for (int i = 1; i < names.size(); ++i)
            drawTextLine(painter,
                QRectF(TypeDayRow::dateWidth + each * (i - 1) + headNameGap, bottom - line, each - 2 * headNameGap, line),
                typesListHeadLook, names.at(i), c.muted, Qt::AlignHCenter, TextOverflow::ScaleDown);
        painter.fillRect(QRectF(0, height() - 1, width(), 1), c.line);
    }

private:
    QStringList names;
};

} // namespace

// Without a tap handler the cell is exposed as a plain table cell and not as a button. The base
// class is set up from onTap before the body moves it away, so the test there still sees the
// handler.
TypeCell::TypeCell(Look look, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(onTap ? QAccessible::Button : QAccessible::Cell, parent)
    , shown(std::move(look))
{
    if (onTap)
        setTap(std::move(onTap));
    setSelected(shown.selected && shown.kind != Kind::name);
    // The width hint is ignored, so a night's width comes from its grid column; name cells are
    // given a fixed width by table().
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    refreshSpokenName();
}

QSize TypeCell::sizeHint() const
{
    // Height by content: a name with a sub-line needs both lines and 8 pixels of air, a head its
    // two lines and 10. The result is never below cellHeight and is rounded up, so fractions of a
    // line are not cut off.
    const qreal tall = shown.kind == Kind::name && !shown.sub.isEmpty() ? typesNameLook.lineBox() + typesSubLook.lineBox() + 8
        : shown.kind == Kind::head                                     ? typesInitialLook.lineBox() + typesDayLook.lineBox() + 10
                                                                       : cellHeight;
    return QSize(20, int(std::ceil(std::max(tall, cellHeight))));
}

// A minimum width of 0 lets the columns of a 31-day month shrink to the width at hand instead of
// forcing the table wider.
QSize TypeCell::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

void TypeCell::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    if (shown.background)
        painter.fillRect(box, c.*(*shown.background));
    QPainterPath shape;
    shape.addRect(box);
    // Drawn over the cell's background, so the feedback also shows on a coloured cell, and before
    // the lines, frame and text, so it doesn't cover them.
    paintFeedback(painter, shape, c.barHover);
    if (shown.kind != Kind::head)
        painter.fillRect(QRectF(0, 0, width(), 1), c.line);
    if (shown.season)
        painter.fillRect(QRectF(0, 0, width(), seasonWidth), QColor::fromRgba(typesSeasonColor));
    // Each selected cell draws just its left and right sides. The grid has no spacing, so the
    // sides of stacked cells join into one frame down the night's column, and the cell marked as
    // bottom closes it.
    if (shown.selected) {
        painter.fillRect(QRectF(0, 0, frameWidth, height()), c.accent);
        painter.fillRect(QRectF(width() - frameWidth, 0, frameWidth, height()), c.accent);
        if (shown.bottom)
            painter.fillRect(QRectF(0, height() - frameWidth, width(), frameWidth), c.accent);
    }
    const QColor ink = typesRole(c, shown.color, c.muted);
    if (shown.kind == Kind::name) {
        // Wrapping is cut after two lines, so a third line of a very long name is dropped. A name
        // with a sub-line stays on one line, since the sub-line takes the room below.
        const TextLook &look = shown.bold ? typesNameBoldLook : typesNameLook;
        // A name without a sub-line takes a second line rather than lose its end.
        const QStringList words = shown.sub.isEmpty() ? look.wrap(shown.text, width() - 4).mid(0, 2) : QStringList { shown.text };
        const qreal lines = look.lineBox() * words.size() + (shown.sub.isEmpty() ? 0 : typesSubLook.lineBox());
        // The lines are centred as one block, so top moves down by a line for each word line, and
        // the sub-line lands right under the last of them.
        qreal top = (height() - lines) / 2;
        for (const QString &line : words) {
            drawTextLine(painter, QRectF(0, top, width() - 4, look.lineBox()), look, line, typesRole(c, shown.color, c.ink));
            top += look.lineBox();
        }
        if (!shown.sub.isEmpty())
            drawTextLine(painter, QRectF(0, top, width() - 4, typesSubLook.lineBox()), typesSubLook, shown.sub, c.muted);
        return;
    }
    if (shown.kind == Kind::head) {
        const qreal top = (height() - typesInitialLook.lineBox() - typesDayLook.lineBox()) / 2;
        // The text keeps clear of the frame's sides whether the night is selected or not, so
        // picking a day doesn't shift its figures.
        const QRectF inner = box.adjusted(frameWidth, 0, -frameWidth, 0);
        drawTextLine(painter, QRectF(inner.left(), top, inner.width(), typesInitialLook.lineBox()), typesInitialLook, shown.text,
            shown.weekend ? c.accentInk : c.muted, Qt::AlignHCenter, TextOverflow::ScaleDown);
        const QRectF dayBox(inner.left(), top + typesInitialLook.lineBox(), inner.width(), typesDayLook.lineBox());
        if (shown.today) {
            const qreal side = std::min(dayBox.width(), dayBox.height() + 4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.primary);
            painter.drawRoundedRect(QRectF(dayBox.center().x() - side / 2, dayBox.top(), side, dayBox.height()), 5, 5);
        }
        drawTextLine(painter, dayBox, typesDayLook, shown.sub, shown.today ? QColor(Qt::white) : c.ink, Qt::AlignHCenter,
            TextOverflow::ScaleDown);
        return;
    }
    drawTextLine(painter, box.adjusted(frameWidth, 0, -frameWidth, 0), shown.bold ? typesBoldLook : typesFigureLook, shown.text, ink,
        Qt::AlignHCenter, TextOverflow::ScaleDown);
}

// The row is named after its date, so each day of the list has a name of its own. Its chips must
// be complete in the Look by now: the row has no later step that adds them.
TypeDayRow::TypeDayRow(const QDate &date, Look look, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shown(std::move(look))
{
    setObjectName(u"cal-row-"_s + ymdOf(date));
    setTap(std::move(onTap));
    setSelected(shown.selected);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    refreshSpokenName();
}

QSize TypeDayRow::sizeHint() const { return QSize(320, int(rowHeight)); }

QSize TypeDayRow::minimumSizeHint() const { return QSize(0, int(rowHeight)); }

// Cuts the width after the date column into equal slices, one for each chip, and centres a chip in
// each. A slice of 60 gives a chip 54 wide with 3 pixels free on both sides, so neighbours stand 6
// apart.
QList<QRectF> TypeDayRow::chipRects() const
{
    QList<QRectF> rects;
    const qsizetype count = shown.chips.size();
    // The divisor is at least 1, so a row without chips gives an empty list and no division by
    // zero.
    const qreal each = (width() - dateWidth) / qreal(std::max<qsizetype>(count, 1));
    for (qsizetype i = 0; i < count; ++i)
        rects.append(QRectF(dateWidth + each * qreal(i) + typesChipGap / 2, (height() - typesChipHeight) / 2, each - typesChipGap,
            typesChipHeight));
    return rects;
}

void TypeDayRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shown.selected)
        painter.fillRect(rect(), c.accentSoft);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    paintFeedback(painter, shape, c.barHover);
    painter.fillRect(QRectF(0, 0, width(), 1), c.line);
    if (shown.season)
        painter.fillRect(QRectF(0, 0, TypeCell::seasonWidth, height()), QColor::fromRgba(typesSeasonColor));
    // Set after the selection, feedback, line and season strip are drawn, so a past day dims its
    // texts and chips while those marks keep their full strength.
    if (shown.past)
        painter.setOpacity(pastOpacity);
    const qreal top = (height() - typesListDayLook.lineBox() - typesUnderLook.lineBox()) / 2;
    drawTextLine(painter, QRectF(8, top, dateWidth - 8, typesListDayLook.lineBox()), typesListDayLook, shown.day, c.ink);
    drawTextLine(painter, QRectF(8, top + typesListDayLook.lineBox(), dateWidth - 8, typesUnderLook.lineBox()), typesUnderLook,
        shown.under, shown.today ? c.link : c.muted, Qt::AlignLeft, TextOverflow::ScaleDown);
    const QList<QRectF> rects = chipRects();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const TypeChip &chip = shown.chips.at(i);
        const QRectF at = rects.at(i);
        // A pen is centred on the path it follows. Moving the shape in by half the outline, 0.6 of
        // 1.2, keeps the whole stroke inside the chip's rectangle, so ringed and plain chips look
        // equally large.
        const qreal inset = chip.outline ? typesChipOutline / 2 : 0;
        painter.setPen(chip.outline ? QPen(c.*(*chip.outline), typesChipOutline) : Qt::NoPen);
        painter.setBrush(chip.background ? c.*(*chip.background) : QColor(Qt::transparent));
        painter.drawRoundedRect(at.adjusted(inset, inset, -inset, -inset), typesChipRadius, typesChipRadius);
        drawTextLine(painter, at.adjusted(4, 0, -4, 0), typesChipLook, chip.text, c.*chip.color, Qt::AlignHCenter,
            TextOverflow::ScaleDown);
    }
}

TypesView::TypesView(ProviderContainer &container, Router &router, MonthActions actions, QWidget *parent)
    : CalBody(u"cal-body-types"_s, parent)
    , container(container)
    , router(router)
    , actions(std::move(actions))
{
    holder->setSpacing(gap);
}

// The place is stored first because watchMonth() reads the month from it. The render() at the end
// is needed even so: when the month is the same, watchMonth() returns early, and a new day or mode
// would otherwise wait for the next answer.
void TypesView::setInputs(const CalPlace &given, const SetupData &givenSetup)
{
    place = given;
    setup = givenSetup;
    watchMonth();
    render();
}

// Keeps one subscription, for the month on show. Called with the same month it leaves the answer
// alone, so picking another day within the month doesn't go back to the waiting state.
void TypesView::watchMonth()
{
    const CalendarRange wanted = monthRange(place.month);
    if (range == wanted)
        return;
    range = wanted;
    watching.close();
    // The old month's answer is dropped along with its subscription; kept, it would be drawn under
    // the new month's dates until the new records came.
    answer = AsyncValue<CalendarData>::loading();
    watching = container.watch(calendarProvider(wanted), this, [this](const AsyncValue<CalendarData> &value) {
        keepShown(answer, value);
        render();
    });
}

// Counts on from place.month, which therefore has to be the first day of its month. For 1 April it
// gives 30 dates, 1 to 30 April; a later start would run into May.
QList<QDate> TypesView::days() const
{
    QList<QDate> all;
    for (int d = 0; d < place.month.daysInMonth(); ++d)
        all.append(place.month.addDays(d));
    return all;
}

// Names the state to be drawn, for comparison with the last one. The range must be set before the
// call, which render() checks. While there is no value, the picked day and the mode are left out,
// so changing them doesn't rebuild the waiting widget, but another error text does.
QString TypesView::shapeKey(const Ctx &ctx) const
{
    if (!answer.hasValue())
        return range->from + (answer.hasError() ? u"|error:"_s + answer.errorText() : u"|loading"_s);
    return QStringList { range->from, ymdOf(place.day), ymdOf(place.today), place.showBooked ? u"b"_s : u"f"_s,
        QString::number(int(ScreenSizeX::screen(ctx))), QString::number(int(ctx.language)) }
        .join(u'|');
}

void TypesView::render()
{
    // Inputs and answers may arrive before the widget is placed or the setup is known. Nothing is
    // recorded on this way out, so a later call still sees a difference and builds.
    if (!isPlaced() || !setup || !range)
        return;
    const Ctx &ctx = Ctx::of(this);
    // Built again for any other input or answer; a re-read that changed nothing keeps it.
    const QString key = shapeKey(ctx);
    // The records are compared by value next to the key, since the key says nothing of the counts:
    // a booking that changes a number in the same month has the same key but unequal records.
    const std::optional<CalendarData> from = answer.hasValue() ? std::optional(answer.value()) : std::nullopt;
    if (key == shape && from == built)
        return;
    shape = key;
    built = from;
    // The old content goes before the new is added, or both would stand in the holder. The keyed
    // list points at cells and rows of that old content, so it has to be emptied at the same
    // moment.
    clearLayout(holder);
    keyed.clear();
    if (!answer.hasValue()) {
        const std::optional<QString> failure = firstFailure(answer);
        // The callback holds its own copy of the range, so it invalidates the month this widget
        // was made for, even if the member has moved on.
        holder->addWidget(calWaiting(ctx, failure, [this, wanted = *range] { container.invalidate(calendarProvider(wanted)); }));
        return;
    }
    build(ctx, answer.value());
}

// The month bar, the free or booked switch and the month's summary. Phones stack the switch and
// the summary; wider screens put them side by side, where the summary takes the width left over.
QWidget *TypesView::head(const Ctx &ctx, const CalendarData &data)
{
    const bool phone = ScreenSizeX::isPhone(ctx);
    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside, typesCardGap);
    column->addWidget(new CalBar(ctx, BookingWordsX::monthYear(ctx, place.month),
        { .previous = [this] { actions.step(-1); }, .next = [this] { actions.step(1); }, .today = actions.today }));
    // Index 0 is "Free" and 1 is "Booked", so the labels' order, the starting index and the test
    // in the callback must change together.
    auto *show = new Segmented({ tr2(ctx, u"Free"_s, u"খালি"_s), tr2(ctx, u"Booked"_s, u"বুক"_s) }, place.showBooked ? 1 : 0,
        [this](int index) { actions.show(index == 1); }, typesShowHeight);
    show->setObjectName(u"cal-show"_s);
    auto *summary = new TextBlock(monthSummary(ctx, data, place.month, std::nullopt), typesSummaryLook, &TolloraColors::muted);
    summary->setObjectName(u"cal-summary"_s);
    if (phone) {
        column->addWidget(show);
        column->addWidget(summary);
        return inside;
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(show, 0, Qt::AlignVCenter);
    row->addWidget(summary, 1, Qt::AlignVCenter);
    column->addLayout(row);
    return inside;
}

// Fills the holder, which must be empty. Phones get one card with the list and no night panel, so
// the phone path returns early; other sizes get the table's card and then the panel's card.
void TypesView::build(const Ctx &ctx, const CalendarData &data)
{
    const ScreenSize size = ScreenSizeX::screen(ctx);
    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside, typesCardGap);
    column->addWidget(head(ctx, data));
    if (size == ScreenSize::Phone) {
        column->addWidget(list(ctx, data));
        holder->addWidget(new TolloraCard(inside, { .key = u"cal-types"_s }));
        return;
    }
    column->addWidget(table(ctx, data, size == ScreenSize::Desktop ? desktopNameWidth : tabletNameWidth));
    QList<std::pair<QWidget *, QString>> legend {
        { new LegendDot(&TolloraColors::danger), tr2(ctx, u"0 = full"_s, u"০ = ভর্তি"_s) },
        { new LegendDot(&TolloraColors::accentInk), tr2(ctx, u"A few left"_s, u"অল্প বাকি"_s) },
    };
    if (!setup->seasons().isEmpty())
        legend.append({ new SeasonLine, tr2(ctx, u"Season"_s, u"সিজন"_s) });
    column->addWidget(new CalLegend(legend, tr2(ctx, u"Past days show what was booked"_s, u"চলে যাওয়া দিনে কত বুক ছিল"_s)));
    holder->addWidget(new TolloraCard(inside, { .key = u"cal-types"_s }));

    // The picked day may lie outside the month on show, for example after the bar has moved to
    // another month. The year counts too: 5 March 2025 is not in March 2026.
    const bool inMonth = place.day.year() == place.month.year() && place.day.month() == place.month.month();
    QWidget *panel = nullptr;
    if (inMonth) {
        auto *night = new NightPanel(container, router, size == ScreenSize::Desktop);
        night->setNight(place.day, data, *setup);
        panel = night;
    } else {
        // The records at hand are those of the month on show, so for a day elsewhere the panel is
        // given the range of that day's own month instead of this data.
        panel = new NightPanelFor(container, router, place.day, monthRange(place.day));
    }
    holder->addWidget(new TolloraCard(panel, { .padding = {}, .key = u"cal-panel"_s }));
}

// Lays out the grid row by row: column 0 holds the names, and night n of the month sits in column
// n. The two helpers below write to whatever row the shared counter stands at, so the counter has
// to move on before a row's name is added.
QWidget *TypesView::table(const Ctx &ctx, const CalendarData &data, int nameWidth)
{
    auto *grid = new QWidget;
    grid->setObjectName(u"cal-table"_s);
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(0);
    cells->setColumnMinimumWidth(0, nameWidth);
    const bool booked = place.showBooked;
    const QList<QDate> dates = days();
    const QStringList weekdays = weekdayNames(ctx);
    int row = 0;
    const auto name = [&](const QString &label, const QString &sub, bool bold, TypeColorRole color = &TolloraColors::ink) {
        auto *cell = new TypeCell({ .kind = TypeCell::Kind::name, .text = label, .sub = sub, .color = color, .bold = bold,
            .spoken = sub.isEmpty() ? label : label + u" · "_s + sub });
        cell->setFixedWidth(nameWidth);
        cells->addWidget(cell, row, 0);
    };
    // Adds one night's figure to the current row. With a key the cell gets a name and joins the
    // keyed list; without one it has neither. A blank figure is spoken as 0, so a screen reader
    // still hears a number where the eye sees an empty cell.
    const auto cell = [&](int col, TypeCell::Look look, const QString &key, bool tap) {
        const QDate date = dates.at(col);
        look.selected = date == place.day;
        look.spoken = look.spoken + u" · "_s + BookingWordsX::longDate(ctx, date) + u" · "_s
            + (look.text.isEmpty() ? L10nX::n(ctx, 0) : look.text);
        // The handler outlives this function, so it copies the date instead of referring to the
        // local list; the range is read when the tap comes.
        auto *made = new TypeCell(look, tap ? std::function<void()>([this, date] { actions.pick(date, *range); }) : std::function<void()>());
        if (!key.isEmpty()) {
            made->setObjectName(key + ymdOf(date));
            keyed.append(made);
        }
        cells->addWidget(made, row, col + 1);
    };

    name(booked ? tr2(ctx, u"Rooms booked each night"_s, u"প্রতি রাতে বুক রুম"_s)
                : tr2(ctx, u"Rooms free each night"_s, u"প্রতি রাতে খালি রুম"_s),
        {}, false, &TolloraColors::muted);
    for (int col = 0; col < dates.size(); ++col) {
        const QDate date = dates.at(col);
        // Qt numbers Monday 1 to Sunday 7. The remainder by 7 makes Sunday 0 and leaves Monday 1
        // to Saturday 6, so the weekday names have to start with Sunday. The weekend test uses
        // Qt's own numbers, 6 and 7, for Saturday and Sunday.
        auto *headCell = new TypeCell({ .kind = TypeCell::Kind::head, .text = firstGrapheme(weekdays.at(date.dayOfWeek() % 7)),
                                          .sub = L10nX::n(ctx, date.day()), .selected = date == place.day,
                                          .today = date == place.today, .season = setup->seasonOn(date).has_value(),
                                          .weekend = date.dayOfWeek() >= 6, .spoken = BookingWordsX::longDate(ctx, date) },
            [this, date] { actions.pick(date, *range); });
        headCell->setObjectName(u"cal-col-"_s + ymdOf(date));
        keyed.append(headCell);
        cells->addWidget(headCell, row, col + 1);
        // Equal stretch on the night columns, whose cells ignore their own width hints, shares the
        // width evenly, so a long figure doesn't widen its night.
        cells->setColumnStretch(col + 1, 1);
    }
    for (const RoomType &type : setup->roomTypes()) {
        ++row;
        name(type.name, L10nX::rooms(ctx, int(setup->ofType(type.id).size())), false);
        for (int col = 0; col < dates.size(); ++col) {
            const TypeCount count = typeCount(ctx, data, { dates.at(col), place.today, type.id, booked });
            cell(col, { .text = count.text, .color = count.color, .background = count.background, .spoken = type.name },
                u"cal-tc-"_s + type.id + u'-', true);
        }
    }
    ++row;
    const QString allRooms = tr2(ctx, u"All rooms"_s, u"সব রুম"_s);
    name(allRooms, booked ? tr2(ctx, u"Booked"_s, u"বুক"_s) : tr2(ctx, u"Free"_s, u"খালি"_s), true);
    for (int col = 0; col < dates.size(); ++col) {
        // No type id asks for the whole hotel, so this row comes from the records' own total and
        // not from adding up the rows above.
        const TypeCount count = typeCount(ctx, data, { dates.at(col), place.today, std::nullopt, booked });
        cell(col, { .text = count.text, .color = count.color, .background = count.background, .bold = true, .spoken = allRooms },
            u"cal-tc-all-"_s, true);
    }
    ++row;
    // The row under the total gives the figure the switch has not chosen. From today on a free
    // count of 0 is written out, while a booked count of 0 stays blank.
    const QString second = booked ? tr2(ctx, u"Free"_s, u"খালি"_s) : tr2(ctx, u"Booked"_s, u"বুক"_s);
    name(second, {}, false);
    for (int col = 0; col < dates.size(); ++col) {
        const QDate date = dates.at(col);
        const QString text = booked && date >= place.today ? L10nX::n(ctx, double(data.free(date)))
                                                           : blankCount(ctx, data.booked(date));
        cell(col, { .text = text, .spoken = second }, {}, false);
    }
    // One helper serves both rows: the member pointer says which of the night's figures to read. A
    // night without a record counts as 0 and so shows blank.
    const auto nightRow = [&](const QString &label, qint64 CalNight::*field, bool bottom) {
        ++row;
        name(label, {}, false);
        for (int col = 0; col < dates.size(); ++col) {
            const std::optional<CalNight> night = data.night(dates.at(col));
            cell(col, { .text = blankCount(ctx, night ? (*night).*field : 0), .bottom = bottom, .spoken = label }, {}, false);
        }
    };
    nightRow(tr2(ctx, u"Rooms arriving"_s, u"রুম আসছে"_s), &CalNight::arriving, false);
    // The last row, and so the one that closes the selected night's frame. A row added below it
    // would have to take over the bottom flag.
    nightRow(tr2(ctx, u"Rooms leaving"_s, u"রুম যাচ্ছে"_s), &CalNight::leaving, true);
    return grid;
}

// The heads and each day's chips follow the same order, the room types as the setup lists them and
// then the total, so a chip stands under its own name. Changing one order means changing the
// other.
QWidget *TypesView::list(const Ctx &ctx, const CalendarData &data)
{
    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside);
    QStringList heads { tr2(ctx, u"Date"_s, u"তারিখ"_s) };
    for (const RoomType &type : setup->roomTypes())
        heads.append(type.name);
    heads.append(tr2(ctx, u"All"_s, u"সব"_s));
    column->addWidget(new TypesListHead(heads));
    for (const QDate &date : days()) {
        TypeDayRow::Look look { .day = L10nX::n(ctx, date.day()),
            .under = date == place.today ? tr2(ctx, u"Today"_s, u"আজ"_s) : weekdayName(ctx, date),
            .today = date == place.today,
            .past = date < place.today,
            .selected = date == place.day,
            .season = setup->seasonOn(date).has_value() };
        QStringList spoken { BookingWordsX::longDate(ctx, date) };
        for (const RoomType &type : setup->roomTypes()) {
            look.chips.append(typeChip(ctx, data, { date, place.today, type.id, place.showBooked }));
            // A blank chip holds a single space, which trimming removes, so the spoken text then
            // has the type's name and no figure.
            spoken.append(type.name + u' ' + look.chips.last().text.trimmed());
        }
        look.chips.append(typeChip(ctx, data, { date, place.today, std::nullopt, place.showBooked }));
        spoken.append(heads.last() + u' ' + look.chips.last().text.trimmed());
        look.spoken = spoken.join(u" · "_s);
        auto *row = new TypeDayRow(date, look, [this, date] { actions.pick(date, *range); });
        keyed.append(row);
        column->addWidget(row);
    }
    return inside;
}

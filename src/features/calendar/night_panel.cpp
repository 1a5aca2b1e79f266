/*
 * Shows one night of a hotel calendar as a tree of widgets built from a CalendarData, a SetupData
 * and the current hotel. NightPanel::setNight stores the night and both records, and rebuild
 * throws the old widgets away and puts together the ones its section builders return. Nothing is
 * built until the widget's context has arrived and both records are there, so these may come in
 * any order. NightPanelFor sits around a NightPanel: it watches the calendar and the setup itself,
 * and shows a loader, an error box or the panel, according to what has been read. The small
 * classes at the top draw the panel's parts and hold no calendar logic.
 */
#include "night_panel.h"

#include "calendar_data.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/window_help.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/pill.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "core/widgets/tint_box.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_screens.h"
#include "features/setup/setup_data/setup_state.h"
#include "fill_level.h"
#include "night_words.h"
#include "send_free.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QMargins narrowClear { 16, 16, 16, 16 };
constexpr QMargins wideClear { 18, 18, 18, 18 };
constexpr int wideGap = 22;
constexpr int headGap = 14;
constexpr int figureGap = 10;
constexpr int sectionGap = 18;
constexpr int tagGap = 6;
constexpr qreal figureRadius = 16;
constexpr QMargins figurePadding { 16, 12, 16, 12 };
constexpr qreal slotSide = 15;
constexpr qreal slotRadius = 4;
constexpr qreal slotGap = 4;
constexpr qreal slotOutline = 1.5;
constexpr qreal slotOutlineOpacity = 0.6;
constexpr qreal repairOpacity = 0.35;
constexpr qreal keyScale = 0.8;
constexpr int standingMost = 150;
constexpr int numberColumn = 56;
constexpr QMargins bookingPadding { 12, 10, 12, 10 };
constexpr qreal bookingBoxRadius = 14;
constexpr TextLook nightOfLook { .size = 12.5 };
constexpr TextLook nightDateLook { .size = 21, .weight = QFont::Bold };
constexpr TextLook nightSmallLook { .size = 12.5 };
constexpr TextLook nightFigureLook { .size = 34, .weight = QFont::Black };
constexpr TextLook nightLineLook { .size = 13.5, .weight = QFont::Medium };
constexpr TextLook secLook { .size = 12, .weight = QFont::Bold, .letterSpacing = 0.6 };
constexpr TextLook nightTypeLook { .size = 14.5, .weight = QFont::Bold };
constexpr TextLook typeStandingLook { .size = 14, .weight = QFont::Bold };
constexpr TextLook bookingNumberLook { .size = 13.5, .weight = QFont::Bold };
constexpr TextLook bookingNameLook { .size = 14, .weight = QFont::Bold };
constexpr TextLook emptyLook { .size = 13.5 };

// Makes a text that lets the mouse through. A booking row is built from such texts, so a tap on
// the name or number reaches the row beneath instead of stopping at the label.
TextBlock *line(const QString &words, const TextLook &look, ThemedColor color, Qt::Alignment align = Qt::AlignLeft)
{
    auto *block = new TextBlock(words, look, color, align);
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    return block;
}

// A capsule of a tint with the ink's words and an optional icon.
Pill *nightTag(const QString &words, ThemedColor background, ThemedColor ink, const QString &icon = {})
{
    const PillLook look { .text = { .size = 12, .weight = QFont::Bold }, .icon = icon, .iconSize = icon.isEmpty() ? 0.0 : 14.0,
        .gap = 4, .padding = { 10, 4, 10, 4 } };
    // The words are fixed when the tag is made, so a change of language needs a new tag. The
    // colours are looked up in the context the pill passes in.
    return new Pill([words](const Ctx &) { return words; }, look,
        [background, ink](const Ctx &ctx) { return PillColors { background.in(ctx.colors), {}, ink.in(ctx.colors), QColor() }; });
}

// The big figure with its line beside it, or under it where the width is short.
class FigureRow final : public QWidget {
public:
    static constexpr int gap = 12;
    // The narrowest width the line may have beside the figure. A figure 80 wide therefore needs a
    // row of 80 + 12 + 150 = 242 pixels; at 241 the line goes under it.
    static constexpr int leastLine = 150;

    FigureRow(QWidget *figure, QWidget *words)
        : figure(figure)
        , row(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(gap);
        row->addWidget(figure, 0, Qt::AlignVCenter | Qt::AlignLeft);
        row->addWidget(words, 1, Qt::AlignVCenter);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // Depends only on the row's width and the figure's own hint, not on the present direction.
        // The change of height that follows a turn therefore cannot turn the row back.
        const bool side = width() >= figure->sizeHint().width() + gap + leastLine;
        const QBoxLayout::Direction direction = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // Setting the direction lays the row out again, so it is done only when the direction
        // really changes.
        if (row->direction() != direction)
            row->setDirection(direction);
        QWidget::resizeEvent(event);
    }

private:
    QWidget *figure;
    QBoxLayout *row;
};

// What the panel shows of a setup.
bool sameNightSetup(const SetupData &a, const SetupData &b)
{
    return a.hotel() == b.hotel() && a.roomTypes() == b.roomTypes() && a.rooms() == b.rooms() && a.seasons() == b.seasons();
}

// A section's head: its title in capitals, then its count.
QWidget *sectionHead(const QString &title, std::optional<QString> count = std::nullopt)
{
    auto *head = new QWidget;
    QHBoxLayout *row = rowOf(head, 8);
    // Capitals change only the English titles, as Bengali script has no letter case.
    row->addWidget(line(title.toUpper(), secLook, &TolloraColors::muted));
    if (count)
        row->addWidget(line(*count, secLook, &TolloraColors::ink));
    row->addStretch(1);
    return head;
}

// How one mark looks. With `repair` set, paintSlot draws stripes and reads neither `fill` nor
// `outline`.
struct Slot {
    ThemedColor fill = &TolloraColors::primary;
    std::optional<ThemedColor> outline;
    bool repair = false;
};

// Draws a mark into any square box. The corner radius scales with the box, 4 at a side of 15 and 4
// * 12 / 15 = 3.2 at a side of 12, while the strokes keep their width.
void paintSlot(QPainter &painter, const TolloraColors &c, const QRectF &box, const Slot &slot)
{
    const qreal radius = slotRadius * box.width() / slotSide;
    if (slot.repair) {
        QPainterPath shape;
        // The half pixel keeps the outline, one pixel wide and centred on the path, inside the
        // box.
        shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        // The clip and the opacity are for the stripes alone. Without the restore they would also
        // cut and fade the outline below and every mark painted after this one.
        painter.save();
        painter.setClipPath(shape);
        painter.setOpacity(repairOpacity);
        RepairStripes(c.muted).paint(painter, box);
        painter.restore();
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
        return;
    }
    // Set for each mark, because a repair mark returns with its outline pen and empty brush still
    // in the painter.
    painter.setPen(Qt::NoPen);
    painter.setBrush(slot.fill.in(c));
    painter.drawRoundedRect(box, radius, radius);
    if (slot.outline) {
        painter.save();
        painter.setOpacity(slotOutlineOpacity);
        painter.setPen(QPen(slot.outline->in(c), slotOutline));
        painter.setBrush(Qt::NoBrush);
        // A stroke lies half on each side of its path, so moving the path in by 0.75 keeps the 1.5
        // wide outline within the box and out of the gap between marks.
        const qreal inset = slotOutline / 2;
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
        painter.restore();
    }
}

// The rows of marks and the keys under them share these three, so a key looks the same as the
// marks it explains.
const Slot bookedSlot { &TolloraColors::primary };
const Slot freeSlot { &TolloraColors::greenSoft, ThemedColor(&TolloraColors::greenInk) };
const Slot repairSlot { &TolloraColors::line, std::nullopt, true };

// One room type's rooms as marks in rows that wrap: booked, free, then under repair.
class SlotRow final : public QWidget {
public:
    explicit SlotRow(QList<Slot> marks)
        : marks(std::move(marks))
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setObjectName(u"cal-marks"_s);
    }

    int slotCount() const { return int(marks.size()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        if (marks.isEmpty())
            return 0;
        // A last mark needs no gap after it, hence one gap added to the width: 120 pixels give
        // (120 + 4) / 19, so 6 across. At least 1 keeps a very narrow row from dividing by zero.
        const int across = std::max(1, int((width + slotGap) / (slotSide + slotGap)));
        // Rounds up, so a row that is only partly filled counts: 14 marks at 6 across give (14 +
        // 5) / 6 = 3 rows, which are 3 * 19 - 4 = 53 pixels high.
        const int rows = int((marks.size() + across - 1) / across);
        return int(std::ceil(rows * (slotSide + slotGap) - slotGap));
    }
    // The preferred width is eight sides without their gaps, 120 pixels, which holds 6 marks in a
    // row.
    QSize sizeHint() const override { return QSize(int(slotSide) * 8, heightForWidth(int(slotSide) * 8)); }
    QSize minimumSizeHint() const override { return QSize(int(slotSide), 0); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Must stay the same sum as in heightForWidth. If the two disagree, the last rows are cut
        // off or empty space is left under them.
        const int across = std::max(1, int((width() + slotGap) / (slotSide + slotGap)));
        for (int i = 0; i < marks.size(); ++i) {
            // The remainder gives the column and the quotient the row: at 6 across, mark 8 stands
            // in column 2 of row 1, at 38, 19.
            const QRectF box((i % across) * (slotSide + slotGap), (i / across) * (slotSide + slotGap), slotSide, slotSide);
            paintSlot(painter, c, box, marks.at(i));
        }
    }

private:
    QList<Slot> marks;
};

// A slot at 0.8 of its size and its label: one key under the room types.
class SlotKey final : public QWidget {
public:
    SlotKey(Slot slot, const QString &label)
        : slot(std::move(slot))
    {
        auto *row = new QHBoxLayout(this);
        // The mark is painted and not laid out, so the left margin keeps its place free: 12 pixels
        // for the mark and 6 before the label.
        row->setContentsMargins(int(slotSide * keyScale) + 6, 0, 0, 0);
        row->addWidget(line(label, nightSmallLook, &TolloraColors::muted));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = slotSide * keyScale;
        paintSlot(painter, Ctx::of(this).colors, QRectF(0, (height() - side) / 2, side, side), slot);
    }

private:
    Slot slot;
};

// A box with a thin outline around a column.
class LinedBox final : public QWidget {
public:
    // The margin of one pixel keeps the rows, which paint their own feedback over their whole
    // area, from covering the outline.
    LinedBox() { columnOf(this, 0, { 1, 1, 1, 1 }); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Ctx::of(this).colors.line, 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), bookingBoxRadius, bookingBoxRadius);
    }
};

// One booking of the night; a tap opens it.
class NightBookingRow final : public PaintedControl {
public:
    NightBookingRow(const QString &spoken, bool divider, std::function<void()> open)
        : PaintedControl(QAccessible::Button, nullptr)
        , spoken(spoken)
        , divider(divider)
    {
        setTap(std::move(open));
    }

protected:
    QString spokenName() const override { return spoken; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRect(QRectF(rect()));
        paintFeedback(painter, shape, colors().barHover);
        // The divider is the row's own top edge, so the first row goes without one and does not
        // double the outline of the box.
        if (divider) {
            painter.setPen(QPen(colors().line, 1));
            painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
        }
    }

private:
    QString spoken;
    bool divider;
};

} // namespace

NightPanel::NightPanel(ProviderContainer &container, Router &router, bool wide, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , wide(wide)
{
    setObjectName(u"cal-night"_s);
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    // The hotel decides whether actions offers a new booking, so a change of hotel builds the
    // panel again. Until a night has been set, rebuild returns at once and the value is only kept.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        rebuild();
    });
}

// May be called before the panel has its context: the values are stored, and event builds from
// them later.
void NightPanel::setNight(const QDate &date, const CalendarData &given, const SetupData &givenSetup)
{
    // A re-read that changed nothing leaves the panel, and the focus in it, as it is.
    if (date == night && data == given && setup && sameNightSetup(*setup, givenSetup))
        return;
    // Must come before `night` is overwritten, as the old date is what tells another day from a
    // re-read of the same one.
    if (date != night)
        all = false;
    night = date;
    data = given;
    setup = givenSetup;
    rebuild();
}

bool NightPanel::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The base class handles the event first. Each arrival of a context builds the panel anew,
    // because its words were put together for the context before and do not change by themselves.
    if (contextArrived(this, event)) {
        placed = true;
        rebuild();
    }
    return handled;
}

// "Today" is the day the calendar data carries, not the clock's, so the panel agrees with the
// answer it shows. Tonight is not past, and without data no night is.
bool NightPanel::past() const { return data && night < data->today(); }

// Built from the stored records alone, so it works without any widgets being there. Before the
// first setNight it is empty.
QString NightPanel::message(const Ctx &ctx) const
{
    if (!data || !setup)
        return {};
    return CalendarWordsX::freeRoomsText(ctx, night, setup->hotel(), 1, nightRows(*data, *setup, night));
}

void NightPanel::rebuild()
{
    // The one guard for all section builders: they read `data` and `setup` without a check of
    // their own, so they may be called only from here.
    if (!placed || !data || !setup)
        return;
    const Ctx &ctx = Ctx::of(this);
    QLayout *holder = layout();
    clearLayout(holder);
    auto *content = new QWidget;
    if (wide) {
        auto *columns = new QHBoxLayout(content);
        columns->setContentsMargins(wideClear);
        columns->setSpacing(wideGap);
        auto *first = new QWidget;
        QVBoxLayout *one = columnOf(first, 0);
        one->addWidget(head(ctx));
        one->addSpacing(headGap);
        one->addWidget(figureBox(ctx));
        one->addSpacing(figureGap);
        one->addWidget(arrivals(ctx));
        one->addStretch(1);
        auto *second = new QWidget;
        QVBoxLayout *two = columnOf(second, 0);
        two->addWidget(typeSection(ctx));
        two->addStretch(1);
        auto *third = new QWidget;
        QVBoxLayout *three = columnOf(third, 0);
        // A night gone by can be neither booked nor offered, so the buttons and the space after
        // them are left out together.
        if (!past()) {
            three->addWidget(actions(ctx));
            three->addSpacing(headGap);
        }
        three->addWidget(bookingSection(ctx));
        three->addStretch(1);
        // The columns share the width 5 : 5 : 6 as far as their contents allow. At 1000 pixels, 36
        // go to the margins and 44 to the two gaps; of the 920 left, the outer two get about 288
        // and 345.
        columns->addWidget(first, 5, Qt::AlignTop);
        columns->addWidget(second, 5, Qt::AlignTop);
        columns->addWidget(third, 6, Qt::AlignTop);
    } else {
        QVBoxLayout *column = columnOf(content, 0, narrowClear);
        column->addWidget(head(ctx));
        column->addSpacing(headGap);
        column->addWidget(figureBox(ctx));
        column->addSpacing(figureGap);
        column->addWidget(arrivals(ctx));
        if (!past()) {
            column->addSpacing(headGap);
            column->addWidget(actions(ctx));
        }
        column->addSpacing(sectionGap);
        column->addWidget(typeSection(ctx));
        column->addSpacing(sectionGap);
        column->addWidget(bookingSection(ctx));
    }
    holder->addWidget(content);
}

QWidget *NightPanel::head(const Ctx &ctx)
{
    auto *box = new QWidget;
    box->setObjectName(u"cal-panel-head"_s);
    QVBoxLayout *column = columnOf(box, 3);
    column->addWidget(new WindowHelp(container, u"free-rooms"_s));
    column->addWidget(line(tr2(ctx, u"The night of"_s, u"রাত"_s), nightOfLook, &TolloraColors::muted));
    column->addWidget(line(BookingWordsX::longDate(ctx, night), nightDateLook, &TolloraColors::ink));
    column->addWidget(line(stayHours(ctx, *setup, night), nightSmallLook, &TolloraColors::muted));
    // A night can carry two tags, its season with either "Tonight" or "Gone by"; those two exclude
    // each other, as a night is past only when it is before today.
    QList<QWidget *> tags;
    if (night == data->today())
        tags.append(nightTag(tr2(ctx, u"Tonight"_s, u"আজ রাত"_s), &TolloraColors::blueSoft, &TolloraColors::blueInk));
    if (const std::optional<Season> season = setup->seasonOn(night))
        tags.append(nightTag(season->name, &TolloraColors::yellowSoft, &TolloraColors::yellowInk, u"landscape"_s));
    if (past())
        tags.append(nightTag(tr2(ctx, u"Gone by"_s, u"চলে গেছে"_s), &TolloraColors::disabled, &TolloraColors::muted));
    if (!tags.isEmpty()) {
        column->addSpacing(6);
        auto *row = new QWidget;
        auto *flow = new WrapRow(WrapRow::Align::Start, tagGap, row);
        for (QWidget *tag : tags)
            flow->addWidget(tag);
        column->addWidget(row);
    }
    return box;
}

QWidget *NightPanel::figureBox(const Ctx &ctx)
{
    const qint64 free = data->free(night);
    const qint64 cap = data->cap();
    const Fill level = fillOf(free, cap);
    const bool gone = past();
    // A past night turns grey however full it was; the colours of the fill level are kept for
    // nights that are still to come.
    auto *box = new TintBox(gone ? ThemedColor(&TolloraColors::disabled) : ThemedColor(FillColors::fillBgRole(level)),
        figureRadius, figurePadding);
    box->setObjectName(u"cal-panel-big"_s);
    const NightFigure figure = nightFigure(ctx, free, cap, data->booked(night), gone);
    const ThemedColor ink = gone ? ThemedColor(&TolloraColors::muted) : ThemedColor(FillColors::fillTextRole(level));
    box->column()->addWidget(
        new FigureRow(line(figure.figure, nightFigureLook, ink), line(figure.line, nightLineLook, ink)));
    return box;
}

QWidget *NightPanel::arrivals(const Ctx &ctx)
{
    // A night without counts reads as 0 arriving and 0 leaving, so both tags are there on every
    // night.
    const std::optional<CalNight> counts = data->night(night);
    const int arriving = counts ? int(counts->arriving) : 0;
    const int leaving = counts ? int(counts->leaving) : 0;
    auto *row = new QWidget;
    auto *flow = new WrapRow(WrapRow::Align::Start, tagGap, row);
    flow->addWidget(nightTag(tr2(ctx, u"Arriving: "_s, u"আসছেন: "_s) + L10nX::rooms(ctx, arriving), &TolloraColors::disabled,
        &TolloraColors::ink));
    flow->addWidget(nightTag(tr2(ctx, u"Leaving that morning: "_s, u"সকালে যাচ্ছেন: "_s) + L10nX::rooms(ctx, leaving),
        &TolloraColors::disabled, &TolloraColors::ink));
    return row;
}

QWidget *NightPanel::actions(const Ctx &ctx)
{
    const qint64 free = data->free(night);
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 10);
    // Needs a known hotel, the right to create bookings and at least one free room. The send
    // button below needs none of these and only changes its words when nothing is free.
    if (hotel && hotel->can(u"booking.create"_s) && free > 0) {
        const QString day = BookingWordsX::day(ctx, night);
        auto *create = new CreateButton(tr2(ctx, u"New booking from "_s + day, day + u" থেকে নতুন বুকিং"_s),
            [this] { startNewBooking(container, router, this, night); }, false, {}, u"cal-new-booking"_s);
        column->addWidget(create);
    }
    auto *send = new WhatsAppOutlineButton(free < 1 ? tr2(ctx, u"Tell the guest we are full"_s, u"অতিথিকে জানান সব ভর্তি"_s)
                                                    : tr2(ctx, u"Send free rooms on WhatsApp"_s, u"খালি রুম WhatsApp-এ পাঠান"_s),
        [this] { sendFreeRooms(container, this, message(Ctx::of(this))); });
    send->setObjectName(u"cal-send"_s);
    column->addWidget(send);
    return box;
}

QWidget *NightPanel::typeSection(const Ctx &ctx)
{
    const bool gone = past();
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 12);
    column->addWidget(sectionHead(tr2(ctx, u"By room type"_s, u"রুমের ধরন ধরে"_s)));
    for (const RoomType &type : setup->roomTypes()) {
        const qint64 free = data->free(night, type.id);
        const qint64 cap = data->cap(type.id);
        const qint64 booked = data->booked(night, type.id);
        // Counted from the setup's rooms as they are now, so the number does not depend on the
        // night shown.
        qint64 repair = 0;
        for (const Room &room : setup->ofType(type.id))
            repair += room.underRepair ? 1 : 0;
        auto *row = new QWidget;
        row->setObjectName(u"cal-type-row-"_s + type.id);
        QVBoxLayout *lines = columnOf(row, 6);
        auto *top = new QHBoxLayout;
        top->setSpacing(10);
        auto *left = new QVBoxLayout;
        left->setSpacing(2);
        left->addWidget(line(type.name, nightTypeLook, &TolloraColors::ink));
        if (const QString details = typeDetails(ctx, type, *setup, night); !details.isEmpty())
            left->addWidget(line(details, nightSmallLook, &TolloraColors::muted));
        top->addLayout(left, 1);
        // Coloured by the fill of this type alone, which can differ from the colour of the whole
        // night's figure.
        auto *standing = line(typeStanding(ctx, free, cap, booked, gone), typeStandingLook,
            gone ? ThemedColor(&TolloraColors::muted) : ThemedColor(FillColors::fillTextRole(fillOf(free, cap))), Qt::AlignRight);
        standing->setMaximumWidth(standingMost);
        top->addWidget(standing, 0, Qt::AlignTop);
        lines->addLayout(top);
        QList<Slot> marks;
        // Kept between 0 and the cap, so the booked and free marks together always make up the
        // cap. Of 5 rooms with 2 booked, 2 marks are booked and 3 free; with 7 booked, 5 are
        // booked and none free. Repair marks come on top of these.
        const qint64 taken = std::clamp<qint64>(booked, 0, cap);
        marks.insert(0, taken, bookedSlot);
        marks.insert(marks.size(), std::clamp<qint64>(cap - booked, 0, cap), freeSlot);
        marks.insert(marks.size(), repair, repairSlot);
        lines->addWidget(new SlotRow(marks));
        column->addWidget(row);
    }
    auto *keys = new QWidget;
    auto *flow = new WrapRow(WrapRow::Align::Start, 14, keys);
    flow->addWidget(new SlotKey(bookedSlot, tr2(ctx, u"Booked"_s, u"বুক"_s)));
    flow->addWidget(new SlotKey(freeSlot, tr2(ctx, u"Free"_s, u"খালি"_s)));
    flow->addWidget(new SlotKey(repairSlot, tr2(ctx, u"Under repair"_s, u"মেরামতে"_s)));
    column->addWidget(keys);
    return box;
}

QWidget *NightPanel::bookingSection(const Ctx &ctx)
{
    const QList<CalBooking> staying = data->staying(night);
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 10);
    column->addWidget(sectionHead(past() ? tr2(ctx, u"Stayed that night"_s, u"সেই রাতে ছিলেন"_s)
                                         : tr2(ctx, u"Booked that night"_s, u"সেই রাতের বুকিং"_s),
        L10nX::n(ctx, double(staying.size()))));
    auto *lined = new LinedBox;
    QLayout *rows = lined->layout();
    // With 9 bookings, 6 rows and the "Show all" button appear, while the section's head already
    // says 9. With exactly 6 there is no button.
    const qsizetype shown = all ? staying.size() : std::min<qsizetype>(staying.size(), shownBookings);
    for (qsizetype i = 0; i < shown; ++i) {
        const CalBooking &booking = staying.at(i);
        const QString lineWords = calLinesWords(ctx, booking, *setup);
        const QString range = BookingWordsX::dayRange(ctx, booking.checkIn.date(), booking.checkOut.date());
        const QString about = lineWords.isEmpty() ? range : lineWords + u" · "_s + range;
        // The id is copied into the tap handler, because `staying` is a local list and is gone by
        // the time of a tap.
        auto *row = new NightBookingRow(booking.name, i > 0, [this, id = booking.id] { showBooking(container, router, this, id); });
        row->setObjectName(u"cal-booking-"_s + QString::number(booking.number));
        auto *columns = new QHBoxLayout(row);
        columns->setContentsMargins(bookingPadding);
        columns->setSpacing(10);
        auto *number = line(u"#"_s + L10nX::n(ctx, double(booking.number)), bookingNumberLook, &TolloraColors::link);
        // One fixed width for all numbers, so the names start at the same place in every row.
        number->setFixedWidth(numberColumn);
        columns->addWidget(number, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(line(booking.name, bookingNameLook, &TolloraColors::ink));
        texts->addWidget(line(about, nightSmallLook, &TolloraColors::muted));
        const RoomsLine rooms = bookingRooms(ctx, booking, *setup, night);
        // Given and waiting rooms are two texts because they differ in colour. The layout has no
        // spacing, so the dot that ends the first text is all that parts them, and it is added
        // only when a second text follows.
        if (!rooms.given.isEmpty() || !rooms.waiting.isEmpty()) {
            auto *roomRow = new QHBoxLayout;
            roomRow->setSpacing(0);
            if (!rooms.given.isEmpty())
                roomRow->addWidget(line(rooms.given + (rooms.waiting.isEmpty() ? QString() : u" · "_s), nightSmallLook,
                    &TolloraColors::muted));
            if (!rooms.waiting.isEmpty())
                roomRow->addWidget(line(rooms.waiting, nightSmallLook, &TolloraColors::accentInk));
            roomRow->addStretch(1);
            texts->addLayout(roomRow);
        }
        columns->addLayout(texts, 1);
        rows->addWidget(row);
    }
    if (staying.isEmpty()) {
        auto *none = line(tr2(ctx, u"No bookings yet."_s, u"এখনো কোনো বুকিং নেই।"_s), emptyLook, &TolloraColors::muted);
        none->setContentsMargins(bookingPadding);
        rows->addWidget(none);
    }
    column->addWidget(lined);
    if (shown < staying.size()) {
        const QString count = L10nX::n(ctx, double(staying.size()));
        auto *more = new LinkButton(tr2(ctx, u"Show all "_s + count + u" bookings"_s, u"সব "_s + count + u"টি বুকিং দেখুন"_s),
            [this] {
                // Stays set through later reads of the same night; setNight clears it when the
                // date changes.
                all = true;
                rebuild();
            },
            QString());
        more->setObjectName(u"cal-show-all"_s);
        column->addWidget(more, 0, Qt::AlignLeft);
    }
    return box;
}

// The date and the range stay the same for the widget's life. The two watches may answer in either
// order: each stores its value and calls render, which works out from both what to show.
NightPanelFor::NightPanelFor(ProviderContainer &container, Router &router, const QDate &date, const CalendarRange &range,
    QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , date(date)
    , range(range)
    , holder(columnOf(this, 0))
{
    setObjectName(u"cal-night-for"_s);
    container.watch(calendarProvider(range), this, [this](const AsyncValue<CalendarData> &value) {
        calendar = value;
        render();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        render();
    });
}

bool NightPanelFor::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        placed = true;
        // Forgetting the state makes render build the loader or the error box again, so that the
        // error's words come from the new context.
        state.clear();
        render();
    }
    return handled;
}

void NightPanelFor::retry()
{
    container.invalidate(calendarProvider(range));
    // A setup that was read is kept, and only the calendar is asked for again; a setup without a
    // value is read anew as well.
    if (!setup.hasValue())
        container.invalidate(setupProvider);
}

// `state` names what the holder contains. The same loader or the same failure is not built twice,
// but a failure with another text replaces the box.
void NightPanelFor::render()
{
    if (!placed)
        return;
    const bool ready = calendar.hasValue() && setup.hasValue();
    if (ready) {
        // The panel is made once and then handed new values, which keeps its "all" and its focus
        // when nothing changed. The holder's margins go to 0 because the panel brings its own.
        if (!shown) {
            clearLayout(holder);
            holder->setContentsMargins(0, 0, 0, 0);
            shown = new NightPanel(container, router, false);
            holder->addWidget(shown);
        }
        state = u"panel"_s;
        shown->setNight(date, calendar.value(), setup.value());
        return;
    }
    // A setup that cannot be read fails like the answer: a retry, never an endless loader.
    const std::optional<QString> failure = firstFailure(calendar, setup);
    // The prefix keeps a failure apart from the other states, even one whose text is "loading".
    const QString next = failure ? u"error:"_s + *failure : u"loading"_s;
    if (next == state)
        return;
    state = next;
    // clearLayout takes the panel away, so the pointer is dropped first. The next complete answer
    // then makes a new panel, which starts with the short list of bookings.
    shown = nullptr;
    clearLayout(holder);
    holder->setContentsMargins(clear, clear, clear, clear);
    if (failure)
        holder->addWidget(new ErrorBox(errorText(Ctx::of(this), *failure), [this] { retry(); }));
    else
        holder->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignCenter);
}

/*
 * Shows the coming nights as a row of tiles with the free rooms of each, and leads from a tile to
 * the calendar. NextNightsCard watches one calendar range starting today and passes each tile its
 * date, free count and fill level; until an answer comes the tiles carry dates and a placeholder.
 * A midnight timer moves the range on, so a tile stands for a place in the row and its date
 * changes. Each tile fades its background when its level changes.
 */
#include "next_nights.h"

#include "cal_focus.h"
#include "calendar_data.h"
#include "calendar_screens.h"
#include "calendar_texts.h"
#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/theme/linear_gradient.h"
#include "core/widgets/controls/card_header.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/skeleton.h"
#include "core/widgets/wrap_row.h"
#include "features/setup/setup_data/setup_dates.h"

#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int tileGap = 8;
constexpr int phoneTileGap = 5;
constexpr qreal tileHeight = 96;
constexpr qreal phoneTileHeight = 80;
constexpr qreal tilePadding = 6;
constexpr qreal barWidthShare = 0.6;
constexpr qreal tileBarHeight = 14;
constexpr int footGap = 12;
constexpr TextLook tileFirstLook { .size = 11.5, .weight = QFont::DemiBold };
constexpr TextLook tileDayLook { .size = 16, .weight = QFont::Bold };
constexpr TextLook tileFigureLook { .size = 20, .weight = QFont::ExtraBold };
constexpr TextLook tileFreeLook { .size = 11 };
constexpr TextLook hintLook { .size = 12.5 };

// A night whose level is not known yet gets the neutral fill, which is also what the first level
// fades from.
QColor tileBackground(const TolloraColors &c, const std::optional<Fill> &level)
{
    return level ? FillColors::fillBg(c, *level) : c.fill;
}

} // namespace

NightTile::NightTile(int index, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , index(index)
    , change(this, 1)
    , placeholder(new Skeleton(tileBarHeight, std::nullopt, tileBarHeight / 2, this))
{
    setObjectName(u"home-night-"_s + QString::number(index));
    setTap(std::move(onTap));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    change.onFrame([this] { update(); });
}

void NightTile::setNight(const QDate &date, std::optional<qint64> free, std::optional<Fill> fill, Motion how)
{
    night = date;
    rooms = free;
    // The fade starts only on a change of level. Going from 5 free rooms to 4 at the same level
    // changes the figure and leaves the background, and any fade still running, alone.
    if (fill != level) {
        before = level;
        level = fill;
        // The very first call shows its level at once; later ones move as the caller asks. A first
        // call without a level counts too, so the level that arrives after loading can fade in.
        change.start(0, 1, colorDuration, Easing::standard, hadLevel ? how : Motion::Instant);
    }
    hadLevel = true;
    // The placeholder stands in for the figure until a count is known; a count of 0 is known and
    // reads as full.
    placeholder->setVisible(!rooms);
    refreshSpokenName();
    update();
}

QSize NightTile::sizeHint() const
{
    return QSize(48, int(ScreenSizeX::isPhone(Ctx::forMeasuring(this)) ? phoneTileHeight : tileHeight));
}

QSize NightTile::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

QString NightTile::firstLine() const
{
    const Ctx &ctx = this->ctx();
    return index == 0 ? tr2(ctx, u"Tonight"_s, u"আজ রাত"_s) : weekdayName(ctx, night);
}

QString NightTile::figure() const
{
    if (!rooms)
        return {};
    return *rooms > 0 ? L10nX::n(ctx(), double(*rooms)) : tr2(ctx(), u"Full"_s, u"ভর্তি"_s);
}

// Phone tiles are 80 high instead of 96, so the fourth line is dropped there. The spoken name
// still says the word.
bool NightTile::showsFreeWord() const { return rooms && *rooms > 0 && !ScreenSizeX::isPhone(ctx()); }

QString NightTile::spokenName() const
{
    // Before the first setNight there is no date to name.
    if (!night.isValid())
        return {};
    const QString words = firstLine() + u' ' + L10nX::n(ctx(), night.day());
    if (!rooms)
        return words;
    // Reads like "Tonight 12 · 3 Free", or "Tonight 12 · Full", where figure already gives the
    // whole word.
    return words + u" · "_s + (*rooms > 0 ? figure() + u' ' + tr2(ctx(), u"Free"_s, u"খালি"_s) : figure());
}

void NightTile::resizeEvent(QResizeEvent *)
{
    // The bar takes 0.6 of the width inside the padding: a tile 112 wide gives (112 - 12) * 0.6 =
    // 60, placed 26 from the left. Its middle sits at 0.62 of the height, about where the figure
    // will appear.
    const qreal width = (this->width() - 2 * tilePadding) * barWidthShare;
    placeholder->setGeometry(QRectF((this->width() - width) / 2, height() * 0.62 - tileBarHeight / 2, width, tileBarHeight).toRect());
}

void NightTile::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, lerpColor(tileBackground(c, before), tileBackground(c, level), change.value()));
    paintFeedback(painter, shape, c.barHover);
    if (!night.isValid())
        return;
    const QRectF inner = QRectF(rect()).adjusted(tilePadding, tilePadding + 4, -tilePadding, -tilePadding);
    const bool word = showsFreeWord();
    const qreal lines = tileFirstLook.lineBox() + tileDayLook.lineBox() + tileFigureLook.lineBox()
        + (word ? tileFreeLook.lineBox() : 0);
    // Centres the lines as one block. If they are taller than the tile the offset stops at 0, so
    // the block starts at the top of the inner box and not above it.
    qreal y = inner.top() + std::max(0.0, (inner.height() - lines) / 2);
    drawTextLine(painter, QRectF(inner.left(), y, inner.width(), tileFirstLook.lineBox()), tileFirstLook, firstLine(), c.muted,
        Qt::AlignHCenter, TextOverflow::ScaleDown);
    y += tileFirstLook.lineBox();
    drawTextLine(painter, QRectF(inner.left(), y, inner.width(), tileDayLook.lineBox()), tileDayLook, L10nX::n(ctx(), night.day()),
        c.ink, Qt::AlignHCenter);
    y += tileDayLook.lineBox();
    // The line's height is counted and stepped over even without a figure, so the weekday and date
    // do not jump when the count arrives.
    if (rooms && level)
        drawTextLine(painter, QRectF(inner.left(), y, inner.width(), tileFigureLook.lineBox()), tileFigureLook, figure(),
            FillColors::fillText(c, *level), Qt::AlignHCenter, TextOverflow::ScaleDown);
    y += tileFigureLook.lineBox();
    if (word)
        drawTextLine(painter, QRectF(inner.left(), y, inner.width(), tileFreeLook.lineBox()), tileFreeLook,
            tr2(ctx(), u"Free"_s, u"খালি"_s), c.muted, Qt::AlignHCenter);
}

// Builds the header, tiles and foot first and starts watching last, since draw goes through the
// finished tile list. The layout follows the screen size given here, while the tiles look theirs
// up themselves.
NextNightsCard::NextNightsCard(ProviderContainer &container, Router &router, const Ctx &ctx, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
{
    setObjectName(u"home-next-nights-body"_s);
    const bool phone = ScreenSizeX::isPhone(ctx);
    QVBoxLayout *column = columnOf(this, 0);
    auto *calendar = new LinkButton(tr2(ctx, u"Calendar"_s, u"ক্যালেন্ডার"_s),
        [this] { this->router.go(Location(u"/app/calendar"_s)); }, u"arrow_forward"_s);
    calendar->setObjectName(u"home-nights-calendar"_s);
    column->addWidget(new CardHeader(tr2(ctx, u"Next 7 nights"_s, u"সামনের ৭ রাত"_s), calendar));
    auto *row = new QHBoxLayout;
    row->setSpacing(phone ? phoneTileGap : tileGap);
    for (int i = 0; i < nights; ++i) {
        auto *tile = new NightTile(i, [this, i] {
            // The date is asked of the tile at the tap, because midnight may have moved it on
            // since it was built. The focus is set before the route changes, so it is in place
            // when the calendar opens.
            this->container.notifier(calFocusProvider).show(tileList.at(i)->date());
            this->router.go(Location(u"/app/calendar"_s));
        });
        tileList.append(tile);
        row->addWidget(tile, 1, Qt::AlignTop);
    }
    column->addLayout(row);
    column->addSpacing(footGap);
    auto *foot = new QWidget;
    auto *flow = new WrapRow(WrapRow::Align::Start, 12, foot);
    auto *free = new SmallButton(tr2(ctx, u"Free rooms?"_s, u"রুম খালি?"_s),
        [this] { openFreeRooms(this->container, this->router, this); }, u"event_available"_s);
    free->setObjectName(u"home-free-rooms"_s);
    flow->addWidget(free);
    flow->addWidget(new TextBlock(tr2(ctx, u"Rooms free each night; tap a night for who has booked"_s,
                                      u"প্রতি রাতে কত রুম খালি; কে বুক করেছেন দেখতে রাতে চাপুন"_s),
        hintLook, &TolloraColors::muted));
    column->addWidget(foot);

    // At midnight each tile takes the next date. The draw that follows shows the new dates without
    // waiting for the new range's answer.
    midnight = std::make_unique<MidnightTimer>([this] {
        watchWeek();
        draw(Motion::Animated);
    });
    watchWeek();
    draw(Motion::Instant);
}

NextNightsCard::~NextNightsCard() = default;

// Starts the week over from the present date. The range runs from the first tile's night to the
// last one's, hence nights - 1: seven nights from the 10th end on the 16th.
void NextNightsCard::watchWeek()
{
    today = Clock::current().now().date();
    watching.close();
    // Dropped so that draw does not look up the new dates in an answer read for the old range.
    answer = AsyncValue<CalendarData>::loading();
    watching = container.watch(calendarProvider(CalendarRange { ymdOf(today), ymdOf(today.addDays(nights - 1)) }), this,
        [this](const AsyncValue<CalendarData> &value) {
            answer = value;
            draw(Motion::Animated);
        });
}

void NextNightsCard::draw(Motion how)
{
    // Null while no value is there; the tiles then get their dates with neither count nor level,
    // which brings back the placeholder.
    const CalendarData *data = answer.valueOrNull();
    for (int i = 0; i < tileList.size(); ++i) {
        const QDate date = today.addDays(i);
        if (!data) {
            tileList.at(i)->setNight(date, std::nullopt, std::nullopt, how);
            continue;
        }
        const qint64 free = data->free(date);
        // The level weighs the free rooms against the whole capacity, with no room type asked for
        // in either.
        tileList.at(i)->setNight(date, free, fillOf(free, data->cap()), how);
    }
}

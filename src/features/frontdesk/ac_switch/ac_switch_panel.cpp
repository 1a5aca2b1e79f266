/*
 * Lets the desk switch a room's AC on or off from a chosen night of a stay, with the new rate and
 * the change in the bill shown before saving. All views come from known(), which plans the switch
 * afresh from the current booking, setup, picked night and typed rate; taps and typing only change
 * those inputs and ask for a new drawing. Saving sends the same plan, then closes the panel with
 * the changed booking, which openAcSwitch() returns. A small separate widget shows a room's AC
 * state as one line.
 */
#include "ac_switch_panel.h"

#include "ac_switch_parts.h"
#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/money_box.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_state.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int acRateWidth = 170;
constexpr qreal acLineIcon = 18;
const TextLook acHeadLook { .size = 12, .weight = QFont::DemiBold, .letterSpacing = 0.6 };
const TextLook acTotalsLook { .size = 13.5, .weight = QFont::DemiBold };
const TextLook acLineLook { .size = 13.5, .weight = QFont::DemiBold };

QString turnWords(const Ctx &ctx, bool on)
{
    return on ? tr2(ctx, u"Turn the AC on"_s, u"এসি চালু করুন"_s) : tr2(ctx, u"Turn the AC off"_s, u"এসি বন্ধ করুন"_s);
}

// Starts with a space because it is joined straight onto the room type's name.
QString noAcWords(const Ctx &ctx) { return tr2(ctx, u" without AC"_s, u" এসি ছাড়া"_s); }

} // namespace

// What one drawing or save works from, held by value, so save() can go on reading it after its
// wait even if the panel's own data has changed.
struct AcSwitchPanel::Known {
    Booking booking;
    Room room;
    RoomType type;
    BookingLine line;
    AcSwitchPlan plan;
    bool rateRight = false;
};

// The base is built before the members, so the subtitle reads the booking's name before the
// booking is moved into opened. The title and button here are only a start; draw() sets them to
// match the plan.
AcSwitchPanel::AcSwitchPanel(ProviderContainer &container, Booking booking, QString roomId, bool sheet)
    : LiveDeskPanel(container,
          { .sheet = sheet,
              .title = u"Turn the AC on"_s,
              .subtitle = booking.name,
              .help = u"rates-without-ac"_s,
              .goLabel = u"Turn the AC on"_s,
              .goIcon = u"ac_unit"_s,
              .goTone = GoTone::primary,
              .goKey = u"ac-go"_s })
    , opened(std::move(booking))
    , roomId(std::move(roomId))
{
    // One input kept across drawings, while draw() makes its other views anew; known() also reads
    // the typed text from it.
    _rate = kept<MoneyInput>(u"ac-rate"_s, [this] {
        return new MoneyInput({ .onChanged = [this](const QString &) {
                                   // Filling in the list rate also counts as a change of text.
                                   // Without this test it would set _typed, and the box would stop
                                   // following the list rate.
                                   if (filling())
                                       return;
                                   _typed = true;
                                   _error.clear();
                                   requestDraw();
                               },
            .onSubmitted = [this](const QString &) {
                if (frame())
                    frame()->submit();
            },
            .key = u"ac-rate"_s });
    });
}

// Plans twice when needed: first without a typed rate, to learn the list rate and fill the box,
// then with the typed one. Gives nothing until setup is there and the room, its type and its line
// in the booking are all found. If the box shows 2500 for a list rate of 2500.40, leaving it so
// keeps 2500.40 in the plan.
std::optional<AcSwitchPanel::Known> AcSwitchPanel::known()
{
    if (!setup)
        return std::nullopt;
    const Booking booking = shown(opened);
    const std::optional<Room> room = setup->room(roomId);
    const std::optional<RoomType> type = room ? setup->typeOf(room->roomTypeId) : std::nullopt;
    const std::optional<BookingLine> line = type ? booking.lineOf(roomId, type->id) : std::nullopt;
    if (!line)
        return std::nullopt;
    Known k { booking, *room, *type, *line, {}, can(u"booking.rate_change"_s) };
    const AcSwitchPlan listed = acSwitchPlan(ctx(), booking, *line, *type, roomId, *setup, now(), { _from, {} });
    // Once the user has typed, the box is left alone, so picking another night does not wipe the
    // typed rate.
    if (!_typed && listed.listRate)
        fill(_rate, QString::number(boxRupees(*listed.listRate)));
    std::optional<qint64> typed;
    // Text that can't be read as money counts as 0, which rateField() marks as an error. Without
    // the right to change rates nothing is read, and the list plan stands.
    if (k.rateRight)
        typed = moneyOf(_rate->text().trimmed()).value_or(0);
    k.plan = typed && listed.listRate
        ? acSwitchPlan(ctx(), booking, *line, *type, roomId, *setup, now(), { _from, typed })
        : listed;
    // The box shows the list rate rounded; left so, it means the list rate itself.
    if (typed && listed.listRate && double(*typed) == double(boxRupees(*listed.listRate)))
        k.plan = listed;
    return k;
}

QList<QWidget *> AcSwitchPanel::draw()
{
    const Ctx &c = ctx();
    const std::optional<Known> k = known();
    if (!k) {
        setTitle(turnWords(c, true));
        // With nothing to plan there is nothing to save, so the button goes; it is shown again
        // below as soon as a plan exists.
        goButton()->hide();
        return {};
    }
    const AcSwitchPlan &plan = k->plan;
    const bool on = plan.turnsOn();
    setTitle(tr2(c, on ? u"Turn the AC on · "_s : u"Turn the AC off · "_s, on ? u"এসি চালু · "_s : u"এসি বন্ধ · "_s)
            + k->room.number,
        k->booking.name + u" · "_s + BookingWordsX::bookingNo(c, k->booking.number) + u" · "_s + k->type.name);
    goButton()->show();
    setGo(turnWords(c, on), plan.canSave);
    setGoLook(on ? u"ac_unit"_s : u"mode_fan_off"_s, GoTone::primary);
    QList<QWidget *> views;
    if (!plan.problem.isEmpty())
        views << new DangerBox(plan.problem);
    auto *nights = new QWidget;
    auto *chips = new WrapRow(WrapRow::Align::Start, 8, nights);
    const QDate today = now().date();
    for (const QDate &night : plan.nights) {
        // The plan says which night is picked, so the marked chip is the night the figures are
        // worked out for. A tap stores the night, drops an old failure message and draws again.
        auto *chip = new PickChip(nightChipLabel(c, night, today), plan.picked == night ? PickLook::on : PickLook::normal,
            [this, night] {
                _from = night;
                _error.clear();
                requestDraw();
            });
        chip->setObjectName(u"ac-night-"_s + ymdOf(night));
        chips->addWidget(chip);
    }
    views << new FieldBox(tr2(c, u"From which night"_s, u"কোন রাত থেকে"_s), nights);
    if (QWidget *rate = rateField(*k))
        views << rate;
    const QString head = tr2(c, u"This room’s nights"_s, u"এই রুমের রাতগুলো"_s);
    // Only the English heading is put in capitals, since Bangla script has none; the fixed English
    // locale keeps the system's own casing rules out of it.
    views << new TextBlock(L10nX::isBn(c) ? head : QLocale(QLocale::English).toUpper(head), acHeadLook,
        &TolloraColors::muted);
    views << partsBox(*k) << totals(*k);
    views << new InfoNote(tr2(c, u"The nights before keep their rate. The bill shows each part on its own line."_s,
        u"আগের রাতগুলো যেমন ছিল তেমনই থাকে। বিলে প্রতিটি ভাগ আলাদা লাইনে।"_s));
    if (!_error.isEmpty())
        views << new DangerBox(_error);
    return views;
}

// Null when the plan has no list rate, and draw() then leaves the field out. With the right to
// change rates it shows the input, otherwise the list rate as a locked value with the reason.
QWidget *AcSwitchPanel::rateField(const Known &k)
{
    const AcSwitchPlan &plan = k.plan;
    if (!plan.listRate)
        return nullptr;
    const Ctx &c = ctx();
    const QString label = plan.turnsOn() ? tr2(c, u"Rate with AC"_s, u"এসি সহ ভাড়া"_s)
                                         : tr2(c, u"Rate without AC"_s, u"এসি ছাড়া ভাড়া"_s);
    const QString hint = plan.rate == *plan.listRate
        ? tr2(c, u"The rate of "_s + k.type.name, k.type.name + u"-এর ভাড়া"_s)
        : tr2(c, u"Changed from "_s, u"আগে ছিল "_s) + L10nX::money(c, *plan.listRate);
    if (k.rateRight) {
        _rate->setFixedWidth(acRateWidth);
        _rate->setError(plan.rate <= 0);
        return new FieldBox(label, _rate, hint);
    }
    // The unit follows the kind of booking, so an h24 stay isn't labelled with a rate by the
    // night.
    const QString per = k.booking.kind == u"h24"_s ? tr2(c, u"per 24 hours"_s, u"প্রতি ২৪ ঘণ্টা"_s)
                                                   : tr2(c, u"a night"_s, u"প্রতি রাত"_s);
    auto *locked = new QWidget;
    auto *column = new QVBoxLayout(locked);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new LockedValue(L10nX::money(c, *plan.listRate) + u" "_s + per));
    column->addWidget(new TextBlock(tr2(c, u"Your role can’t change rates. Ask the owner or a manager."_s,
                                        u"আপনার রোলে ভাড়া বদলানো যায় না। মালিক বা ম্যানেজারকে বলুন।"_s),
        { .size = 12 }, &TolloraColors::muted));
    return new FieldBox(label, locked, hint);
}

QWidget *AcSwitchPanel::partsBox(const Known &k)
{
    const Ctx &c = ctx();
    // A copy, because sorting must not reorder the plan's own parts.
    QList<RatePart> parts = k.plan.parts;
    // Orders the parts by their first night. A part without nights compares as a null date, which
    // sorts before every real one: parts starting on the 14th, the 12th and with no nights come
    // out as none, 12th, 14th. Equal ones keep the plan's order.
    std::stable_sort(parts.begin(), parts.end(), [](const RatePart &a, const RatePart &b) {
        return (a.nights.isEmpty() ? QDate() : a.nights.first()) < (b.nights.isEmpty() ? QDate() : b.nights.first());
    });
    QList<QWidget *> lines;
    for (const RatePart &part : parts) {
        QString note = BookingWordsX::nightList(c, part.nights) + u" · "_s
            + BookingWordsX::stayLength(c, k.booking.kind, part.nights.size()) + u" · "_s + L10nX::money(c, part.rate);
        if (part.seasonId)
            note += u" · "_s + part.seasonName;
        // The last argument is worked out before the line is added, so it is false for the first
        // line and true for those after it.
        lines << new MoneyLine(k.type.name + (part.noAc ? noAcWords(c) : QString()), note,
            L10nX::money(c, part.amount(1)), !lines.isEmpty());
    }
    auto *box = linesBox(lines);
    box->setObjectName(u"ac-parts"_s);
    return box;
}

QWidget *AcSwitchPanel::totals(const Known &k)
{
    const Ctx &c = ctx();
    const double difference = k.plan.difference();
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new TextBlock(tr2(c, u"Was "_s + L10nX::money(c, k.plan.was) + u" · now "_s + L10nX::money(c, k.plan.becomes),
                                      u"আগে ছিল "_s + L10nX::money(c, k.plan.was) + u" · এখন "_s
                                          + L10nX::money(c, k.plan.becomes)),
                        acTotalsLook, &TolloraColors::ink),
        1);
    // A dearer stay takes the accent ink, a cheaper one the ok tone, and no change is muted.
    auto *change = new TextBlock(acChangeWords(c, difference), acTotalsLook,
        difference > 0 ? &TolloraColors::accentInk : (difference < 0 ? &TolloraColors::ok : &TolloraColors::muted),
        Qt::AlignRight);
    change->setObjectName(u"ac-change"_s);
    line->addWidget(change);
    return linesBox({ row });
}

// Only the sheet form gets this figure in its foot. It plans again through known(), so it agrees
// with the drawn body.
QList<QWidget *> AcSwitchPanel::figures()
{
    if (!sheet())
        return {};
    const std::optional<Known> k = known();
    if (!k)
        return {};
    const Ctx &c = ctx();
    // The booking's whole total moved by the change: 9000 with a difference of -600 shows 8400.
    return { new FootFigure(tr2(c, u"Total"_s, u"মোট"_s), L10nX::money(c, k->booking.money.total + k->plan.difference())) };
}

// Plans once more, writes, and closes only on success; on failure the panel stays open with the
// message and the user's choices.
QCoro::Task<> AcSwitchPanel::save()
{
    const std::optional<Known> k = known();
    // The input's submit leads here as well as the button, so the plan is tested again here.
    if (!k || !k->plan.canSave)
        co_return;
    const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
    if (!api)
        co_return;
    const AcSwitchPlan plan = k->plan;
    // No rate is sent when it equals the list rate. This line and the picked night below read
    // optionals unchecked, so a plan that can be saved must hold both.
    const std::optional<double> rateSent = plan.rate == *plan.listRate ? std::nullopt : std::optional(plan.rate);
    // The panel may be closed and gone while the write is under way; this tells so afterwards,
    // before any member is touched.
    const Alive alive(this);
    QString failure;
    const QString bookingId = k->booking.id;
    const QDate from = *plan.picked;
    // The draft holds the same booking, night, rate and room as the request, with -1 in the place
    // of a rate that isn't sent.
    const QJsonArray draft { bookingId, from.toString(Qt::ISODate), rateSent.value_or(-1), roomId };
    auto writing = awaitWrite(draft, [=](WriteKey key) { return api->switchAc(bookingId, from, rateSent, roomId, key); }, failure);
    const std::optional<Booking> switched = co_await writing;
    if (!alive)
        co_return;
    if (!switched) {
        _error = failure;
        requestDraw();
        co_return;
    }
    // The bookings are refreshed before the panel closes, so that other views do not go on with
    // the old one.
    refreshBookings(container, k->booking.id);
    const Ctx &c = ctx();
    // Uses the plan taken before the write, so the message tells what was sent; a new plan would
    // start from the changed booking.
    const QString change = acChangeWords(c, plan.difference());
    const QString number = k->room.number;
    toast(plan.turnsOn() ? tr2(c, u"AC on in "_s + number + u" · "_s + change, number + u"-এ এসি চালু · "_s + change)
                         : tr2(c, u"AC off in "_s + number + u" · "_s + change, number + u"-এ এসি বন্ধ · "_s + change));
    closeWith(*switched);
}

QCoro::Task<std::optional<Booking>> openAcSwitch(
    ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId)
{
    // The booking and room id are copied into the builder, but the container is held by reference
    // and must outlive it.
    const PanelBuilder build = [&container, booking, roomId](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        // The new panel is handed over through its frame, which the returned pointer then owns.
        return (new AcSwitchPanel(container, booking, roomId, sheet))->takeFrame();
    };
    co_return co_await showDeskPanelAs<Booking>(context, build, AcSwitchPanel::windowWidth);
}

AcRoomLine::AcRoomLine(const Booking &booking, const QString &roomId, const QString &roomTypeId, const QDateTime &now,
    QWidget *parent)
    : QWidget(parent)
    , booking(booking)
    , roomId(roomId)
    , roomTypeId(roomTypeId)
    , at(now)
{
    setObjectName(u"ac-room-line"_s);
    setMinimumHeight(24);
    // Words are worked out already here, so they are there before the first paint; without a
    // parent the line measures by its own context.
    words = acRoomLineWords(Ctx::forMeasuring(parent ? parent : this), booking, roomId, roomTypeId, now).text;
}

QSize AcRoomLine::sizeHint() const { return { 240, 24 }; }

void AcRoomLine::paintEvent(QPaintEvent *)
{
    const Ctx &c = Ctx::of(this);
    // Worked out again on each paint, so a change of language shows. The moment stays the one
    // given at construction: a line left standing past midnight needs a new widget to move on to
    // the next night.
    const AcLineWords line = acRoomLineWords(c, booking, roomId, roomTypeId, at);
    words = line.text;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Icon::paint(painter, QRectF(0, (height() - acLineIcon) / 2, acLineIcon, acLineIcon),
        line.noAcTonight ? u"mode_fan_off"_s : u"ac_unit"_s, line.noAcTonight ? c.colors.skyInk : c.colors.blueInk,
        acLineIcon);
    drawTextLine(painter, QRectF(acLineIcon + 8, 0, width() - acLineIcon - 8, height()), acLineLook, words,
        line.noAcTonight ? c.colors.skyInk : c.colors.ink);
}

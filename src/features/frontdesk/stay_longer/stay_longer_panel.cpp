/*
 * Lets the desk add nights to a stay, showing the new check-out, total and due before anything is
 * saved. The number of nights, `_add`, drives it all: changing it asks for the free rooms again
 * and requests a draw, and draw() rebuilds the views from the booking, the board, the setup and
 * that answer. While `free` is empty, saving is barred. save() sends the extension, then either
 * closes with the changed booking or stays open with the reason it failed.
 */
#include "stay_longer_panel.h"

#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/clock_words.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_pill.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/setup/setup_data/setup_dates.h"
#include "longer_total.h"

#include <QJsonArray>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TextLook longerLabelLook { .size = 11.5 };
const TextLook longerDayLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook longerTypeLook { .size = 14, .weight = QFont::DemiBold };
constexpr qreal typeLoaderSide = 18;

QWidget *checkOutWhen(const Ctx &ctx, const QString &label, const QDateTime &at)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(new TextBlock(label, longerLabelLook, &TolloraColors::muted));
    column->addWidget(new TextBlock(BookingWordsX::dayDate(ctx, at), longerDayLook, &TolloraColors::ink));
    column->addWidget(new TextBlock(BookingWordsX::time(ctx, at), longerLabelLook, &TolloraColors::muted));
    return box;
}

// Gives an empty text when no room is in, which draw() uses to leave out the separator as well.
QString roomsInNow(const Booking &booking)
{
    QStringList numbers;
    for (const RoomStay &stay : booking.inNow())
        numbers.append(stay.number);
    return numbers.join(u", "_s);
}

} // namespace

// The base class is initialised before `opened`, so the subtitle still reads the name before the
// booking is moved away. The title and button label given here are replaced in draw(), once the
// language and the number of nights are known.
StayLongerPanel::StayLongerPanel(ProviderContainer &container, Booking booking, bool sheet)
    : LiveDeskPanel(container,
          { .sheet = sheet,
              .title = u"Stay longer"_s,
              .subtitle = booking.name,
              .help = u"move-or-stay-longer"_s,
              .goLabel = u"Stay longer"_s,
              .goIcon = u"bedtime"_s,
              .goTone = GoTone::primary,
              .goKey = u"extend-go"_s })
    , opened(std::move(booking))
{
    stepper = kept<NumberStepper>(u"ex-add"_s, [this] {
        return new NumberStepper(1, 1, longerMost, [this](int value) {
            // The old error belonged to the former number of nights, so it goes. The availability
            // is asked for before the draw, so that the draw can't show the former answer beside
            // the new number.
            _add = value;
            _error.clear();
            watchAvailability();
            requestDraw();
        }, QString());
    });
    watchAvailability();
}

// Keeps one watch on the free rooms for the stay as it is now. The constructor, the stepper and
// each draw() call it, so a check-out changed elsewhere leads to a new question too.
void StayLongerPanel::watchAvailability()
{
    const Booking booking = shown(opened);
    // The clock time is part of the question only for the kind "h24"; for other kinds it stays
    // empty, so a change of the time alone doesn't ask again.
    const AvailabilityKey wanted { booking.kind, ymdOf(booking.checkOut.date()), _add,
        booking.kind == u"h24"_s ? hhmm(booking.checkOut) : QString(), booking.id };
    // Without this return the panel would never settle: an answer requests a draw, the draw comes
    // back here, and the answer just received would be thrown away and asked for again.
    if (wanted == askedFor && availabilityWatch.isActive())
        return;
    askedFor = wanted;
    // The former answer was for other nights, so it is dropped before the new watch starts; until
    // the next answer the rows show loaders and saving is barred.
    free.reset();
    freeFailure.clear();
    availabilityWatch.close();
    availabilityWatch = container.watch(availabilityProvider(wanted), this, [this](const AsyncValue<StayAvailability> &value) {
        // A value that is being loaded again or comes with an error does not count as an answer,
        // so old numbers can't allow a save. The failure is likewise held back while loading,
        // which takes the error box away during a retry.
        const bool answered = value.hasValue() && !value.isLoading() && !value.hasError();
        free = answered ? std::optional(value.value()) : std::nullopt;
        freeFailure = value.hasError() && !value.isLoading() ? value.errorText() : QString();
        requestDraw();
    });
}

bool StayLongerPanel::canSave() const { return longerCanSave(longerNeeds(shown(opened)), free); }

QList<QWidget *> StayLongerPanel::draw()
{
    const Ctx &c = ctx();
    const Booking booking = shown(opened);
    // Called before anything reads `free`, since the booking may have changed since the last draw
    // and the answer would then be for the wrong nights.
    watchAvailability();
    const QString rooms = roomsInNow(booking);
    setTitle(tr2(c, u"Stay longer · "_s, u"থাকা বাড়ান · "_s) + BookingWordsX::bookingNo(c, booking.number),
        booking.name + (rooms.isEmpty() ? QString() : u" · "_s + rooms));
    const QString length = BookingWordsX::stayLength(c, booking.kind, _add);
    setGo(tr2(c, u"Stay "_s + length + u" longer"_s, u"আরও "_s + length + u" থাকুন"_s), canSave());
    stepper->setValue(int(_add));
    QList<QWidget *> views;
    views << pairRow({ new FieldBox(tr2(c, u"More nights"_s, u"আরও কত রাত"_s), stepper), checkOuts(booking) }, false);
    views << typeRows(booking);
    // The clashes only warn and don't bar the save, as the other booking can be given another room
    // of its type. Until the board is there, none are shown.
    if (board) {
        for (const LongerClash &clash : longerClashes(booking, *board, longerCheckOut(booking, _add))) {
            QString day = BookingWordsX::nearDay(c, clash.next.checkInDate);
            // nearDay gives an empty text for a day it has no near word for, and the full date is
            // used instead. The near word stands inside a sentence, so it is put in lower case in
            // English; Bangla has no case.
            day = day.isEmpty() ? BookingWordsX::dayDate(c, clash.next.checkInDate)
                                : (L10nX::isBn(c) ? day : day.toLower());
            const QString number = L10nX::n(c, double(clash.next.number));
            auto *warn = accentNote(tr2(c,
                u"Room "_s + clash.room + u" is given to "_s + clash.next.name + u" (booking "_s + number + u") from "_s
                    + day + u". That booking will need another room number."_s,
                u"রুম "_s + clash.room + u" "_s + day + u" থেকে "_s + clash.next.name + u" (বুকিং "_s + number
                    + u")-কে দেওয়া। ওই বুকিংকে অন্য রুম নম্বর দিতে হবে।"_s),
                u"warning_amber"_s);
            warn->setObjectName(u"ex-clash-"_s + clash.room);
            views << warn;
        }
    }
    if (!freeFailure.isEmpty()) {
        // Trying again refreshes the very question that failed, `askedFor`, which the watch still
        // follows, so the new answer arrives by the same callback.
        auto *failed = new ErrorBox(errorText(c, freeFailure), [this] { container.refresh(availabilityProvider(askedFor)); });
        failed->setObjectName(u"ex-free-error"_s);
        views << failed;
    } else if (free && !canSave()) {
        views << new DangerBox(tr2(c, u"Not free for these nights. Try fewer nights or move the guest."_s,
            u"এই রাতগুলোতে খালি নেই। কম রাত দিন বা অতিথিকে অন্য রুমে সরান।"_s));
    }
    if (!_error.isEmpty())
        views << new DangerBox(_error);
    // Without the setup the seasons are unknown, so the present total stands for the moment. The
    // due is the total less what was paid: 6000 with 2500 paid leaves 3500.
    const double total = setup ? longerTotal(booking, _add, setup->seasons()) : booking.money.total;
    views << linesBox({ new MoneyLine(tr2(c, u"Total"_s, u"মোট"_s),
                            tr2(c, u"Was "_s, u"আগে ছিল "_s) + L10nX::money(c, booking.money.total), L10nX::money(c, total)),
        new MoneyLine(tr2(c, u"Paid so far"_s, u"এ পর্যন্ত দেওয়া"_s), {}, L10nX::money(c, booking.money.paid), true) });
    views << new DueBar(total - booking.money.paid);
    return views;
}

QWidget *StayLongerPanel::checkOuts(const Booking &booking)
{
    const Ctx &c = ctx();
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(checkOutWhen(c, tr2(c, u"Check-out now"_s, u"এখনকার চেক-আউট"_s), booking.checkOut));
    row->addWidget(new TextBlock(u"→"_s, longerDayLook, &TolloraColors::muted));
    row->addWidget(checkOutWhen(c, tr2(c, u"New check-out"_s, u"নতুন চেক-আউট"_s), longerCheckOut(booking, _add)));
    row->addStretch(1);
    return box;
}

QList<QWidget *> StayLongerPanel::typeRows(const Booking &booking)
{
    const Ctx &c = ctx();
    QList<QWidget *> rows;
    for (const LongerNeed &need : longerNeeds(booking)) {
        // Has three states: no value while there is no answer, which shows a loader, then true for
        // free and false for full.
        const std::optional<bool> ok = longerTypeOk(need, free);
        auto *row = new QWidget;
        row->setObjectName(u"ex-type-"_s + need.roomTypeId);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        // Compares with a filled optional on purpose: an empty one is not equal to it, so a type
        // still being asked about is not painted as full.
        const bool full = ok == std::optional(false);
        line->addWidget(new TextBlock(full ? need.name + tr2(c, u": not free on these nights"_s, u": এই রাতগুলোতে খালি নেই"_s)
                                           : need.name,
                            longerTypeLook, full ? &TolloraColors::danger : &TolloraColors::ink),
            1);
        if (!ok)
            line->addWidget(new MiniLoader(typeLoaderSide));
        else if (*ok)
            line->addWidget(new StatePill(RoomState::free));
        else
            line->addWidget(new StatePill(RoomState::late, tr2(c, u"Full"_s, u"ভর্তি"_s)));
        rows << row;
    }
    return rows;
}

QList<QWidget *> StayLongerPanel::figures()
{
    // Only the sheet form shows the new check-out in its foot; otherwise the foot gets no figures.
    if (!sheet())
        return {};
    const Ctx &c = ctx();
    return { new FootFigure(tr2(c, u"New check-out"_s, u"নতুন চেক-আউট"_s),
        BookingWordsX::day(c, longerCheckOut(shown(opened), _add).date())) };
}

QCoro::Task<> StayLongerPanel::save()
{
    // The check is made again here, as the answer may have changed since the button was last
    // drawn.
    if (!canSave())
        co_return;
    const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
    if (!api)
        co_return;
    // The booking and the nights are copied before the wait, because the panel stays live and
    // either may change meanwhile; the request and the toast then speak of the same stay.
    const Booking booking = shown(opened);
    const qint64 add = _add;
    // The panel can be closed while the write is under way. After the wait nothing of `this` may
    // be touched until `alive` has been tested.
    const Alive alive(this);
    QString failure;
    auto writing = awaitWrite(
        QJsonArray { booking.id, add }, [=](WriteKey key) { return api->extend(booking.id, add, key); }, failure);
    const std::optional<Booking> longer = co_await writing;
    if (!alive)
        co_return;
    if (!longer) {
        // The rooms may have been taken in the meantime, so the stored availability answers are
        // dropped, and the redraw judges the nights by a new one.
        container.invalidate(availabilityProvider);
        _error = failure;
        requestDraw();
        co_return;
    }
    // Has the booking's data fetched anew before the panel closes, so that the screens behind it
    // don't keep the old check-out.
    refreshBookings(container, booking.id);
    const Ctx &c = ctx();
    const QString number = L10nX::n(c, double(booking.number));
    const QString length = BookingWordsX::stayLength(c, booking.kind, add);
    toast(tr2(c, u"Booking "_s + number + u" stays "_s + length + u" longer"_s,
        u"বুকিং "_s + number + u" আরও "_s + length + u" থাকবেন"_s));
    closeWith(*longer);
}

QCoro::Task<std::optional<Booking>> openStayLonger(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    // The builder holds its own copy of the booking, since the parameter is only a reference and
    // may be gone once this coroutine is suspended. The container is held by reference and must
    // outlive the panel.
    const PanelBuilder build = [&container, booking](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        return (new StayLongerPanel(container, booking, sheet))->takeFrame();
    };
    co_return co_await showDeskPanelAs<Booking>(context, build, StayLongerPanel::windowWidth);
}

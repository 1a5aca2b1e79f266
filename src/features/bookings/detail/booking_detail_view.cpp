/*
 * Shows one booking as a column of sections that is thrown away and built again on each change.
 * The hotel, the setup, the board and the booking are stored as they arrive and ask for a build;
 * build() then computes one plan and lets it decide which sections appear. Removing a payment is
 * the one piece of work done here: ask() and remove() keep its state in askingId and busy, which
 * the money section draws. Panels opened from the buttons get the booking as it is at the click.
 */
#include "booking_detail_view.h"

#include "bill_sections.h"
#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/room_tags.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/booking_tags.h"
#include "features/bookings/booking_words.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/bookings/guest_links.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/guests/guests_screens.h"
#include "features/setup/setup_data/setup_state.h"
#include "money_section.h"
#include "stay_section.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TextLook detailNameLook { .size = 24, .weight = 700, .lineHeight = 1.2 };
const TextLook detailMobileLook { .size = 14, .weight = 500 };
const TextLook detailSmallLook { .size = 12.5 };
const TextLook detailBoldDangerLook { .size = 13.5, .weight = 700 };
const TextLook detailPlainLook { .size = 13.5, .lineHeight = 1.4 };
const TextLook detailDateLabelLook { .size = 12 };
const TextLook detailDateLook { .size = 15, .weight = 700 };
const TextLook detailTimeLook { .size = 12.5 };
const TextLook detailTypeLook { .size = 14, .weight = 600 };
const TextLook detailNoteLook { .size = 14, .lineHeight = 1.45 };
const TextLook detailCountLook { .size = 14, .weight = 600 };

// Bengali has one form for all counts, so bn is simply put after the number. In English, one is
// the whole phrase, while many is a suffix that must bring its own space: 1 gives "1 bed", 3 gives
// "3 beds" and 0 gives "0 beds".
QString countWords(const Ctx &ctx, qint64 count, const QString &one, const QString &many, const QString &bn)
{
    const QString n = L10nX::n(ctx, double(count));
    if (L10nX::isBn(ctx))
        return n + bn;
    return count == 1 ? one : n + many;
}

QWidget *dateColumn(const Ctx &ctx, const QString &label, const QDateTime &moment, Qt::Alignment align)
{
    auto *holder = new QWidget;
    QVBoxLayout *column = columnOf(holder, 2);
    column->addWidget(new TextBlock(label, detailDateLabelLook, &TolloraColors::muted, align));
    column->addWidget(new TextBlock(BookingWordsX::dayDate(ctx, moment), detailDateLook, &TolloraColors::ink, align));
    column->addWidget(new TextBlock(BookingWordsX::time(ctx, moment), detailTimeLook, &TolloraColors::muted, align));
    return holder;
}

// The room types of the lines in the order each first appears.
QStringList typesInOrder(const Booking &booking)
{
    // Lines of types A, B, A give A, B, so roomsSection() makes one box for A instead of two.
    QStringList types;
    for (const BookingLine &line : booking.lines)
        if (!types.contains(line.roomTypeId))
            types << line.roomTypeId;
    return types;
}

} // namespace

BookingDetail::BookingDetail(ProviderContainer &container, Router &router, Booking booking, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , shown(std::move(booking))
    , column(columnOf(this, sectionGap))
{
    setObjectName(u"booking-detail"_s);
    // The three watches only store and ask, in whatever order the values come. build() has to cope
    // with the ones still absent.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestBuild();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        requestBuild();
    });
    container.watch(boardProvider, this, [this](const AsyncValue<BoardData> &value) {
        board = value;
        requestBuild();
    });
}

void BookingDetail::setBooking(Booking booking)
{
    // An equal booking is ignored, so the widgets on screen stay as they are. A different one
    // leaves askingId and busy untouched.
    if (booking == shown)
        return;
    shown = std::move(booking);
    requestBuild();
}

// The hotel's own time once the board has loaded, and the device's until then. Since the board is
// watched, its arrival builds the view again with the better time.
QDateTime BookingDetail::now() const { return board.hasValue() ? board.value().hotelNow() : Clock::current().now(); }

bool BookingDetail::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Each arrival builds at once, not just the first, because the texts and looks below are made
    // from the context.
    if (contextArrived(this, event)) {
        placed = true;
        build();
    }
    return handled;
}

void BookingDetail::requestBuild() { buildSoon.ask(); }

void BookingDetail::build()
{
    const Ctx &ctx = Ctx::of(this);
    const std::optional<SetupData> known = setupOfOpenHotel(setup, hotel ? std::optional(hotel->id()) : std::nullopt);
    // The time is read once and given to both the plan and the parts, so the two cannot fall on
    // different sides of midnight. The plan must be stored before the builders run, as several of
    // them read planned.
    const QDateTime at = now();
    planned = detailPlan(shown, hotel, known.has_value(), at);
    clearLayout(column);
    // These parts live only until build() returns. A section that makes a click handler must copy
    // what it needs, as billRow() does.
    const DetailParts parts { container, router, this, ctx, shown, known, at, planned };
    column->addWidget(head(ctx));
    if (planned.cancelled)
        column->addWidget(cancelledBox(ctx));
    column->addWidget(datesBox(ctx));
    // The two are alternatives: once the plan shows the stay, staySection() takes the place of the
    // booked rooms.
    column->addWidget(planned.stayShown ? staySection(parts) : roomsSection(ctx));
    column->addWidget(guestsBlock(ctx));
    if (planned.guestsSummary)
        if (QWidget *guests = guestsSection(container, shown))
            column->addWidget(guests);
    if (planned.billSection)
        column->addWidget(billSection(parts));
    // The money section keeps no state of its own between builds. It is handed askingId and busy,
    // and reports back through the two callbacks; each leads to a new build that shows the result.
    column->addWidget(moneySection(parts,
        { askingId, busy, [this](std::optional<QString> id) { ask(std::move(id)); },
            [this](const PaymentEntry &payment) { remove(payment); } }));
    if (!shown.note.isEmpty())
        column->addWidget(noteBlock(ctx));
    if (planned.manage)
        column->addWidget(manageBlock(ctx));
    // The history is read by hotel, so without an open hotel there is no id to ask with.
    if (planned.history && hotel)
        column->addWidget(new BookingHistory(container, hotel->id(), shown));
}

// Holds one payment at a time: asking about a second replaces the first, and nullopt ends the
// asking.
void BookingDetail::ask(std::optional<QString> paymentId)
{
    askingId = std::move(paymentId);
    requestBuild();
}

// busy lets one removal run at a time; a second call returns without effect until the first has
// ended. The build asked for here shows the busy state.
void BookingDetail::remove(const PaymentEntry &payment)
{
    if (busy)
        return;
    busy = true;
    requestBuild();
    // The lambda captures nothing on purpose. It is a temporary that ends with this statement,
    // while the coroutine goes on, so captures would dangle after the first wait. Parameters are
    // kept in the coroutine's own frame, and the id and the payment are passed by value for that
    // reason.
    [](BookingDetail *view, ProviderContainer &container, QString bookingId, PaymentEntry payment) -> QCoro::Task<> {
        const Alive alive(view);
        try {
            const std::shared_ptr<BookingApi> api = container.read(bookingApiProvider);
            // Thrown so that a missing API ends like a failed call: with an error toast and busy
            // cleared below.
            if (!api)
                throw std::runtime_error("error");
            auto removing = api->removePayment(bookingId, payment.id);
            co_await removing;
            // The view may have been closed during the wait, so nothing of it may be touched
            // before this test.
            if (!alive)
                co_return;
            refreshBookings(container, bookingId);
            const Ctx &ctx = Ctx::of(view);
            const QString amount = L10nX::money(ctx, payment.amount);
            Toast::show(view, tr2(ctx, u"Removed the "_s + amount + u" entry"_s, amount + u"-এর জমা সরানো হলো"_s));
            // Cleared on success alone. After a failure askingId stays, so the same entry is still
            // being asked about and can be tried again.
            view->askingId.reset();
        } catch (const std::exception &failure) {
            if (alive)
                Toast::show(view, errorText(Ctx::of(view), failure), true);
        }
        // Tested again because a failed call jumps past the test inside the try. Success and
        // failure both come through here, and without clearing busy no further removal could
        // start.
        if (!alive)
            co_return;
        view->busy = false;
        view->requestBuild();
    }(this, container, shown.id, payment);
}

QWidget *BookingDetail::head(const Ctx &ctx)
{
    auto *headBox = new QWidget;
    headBox->setObjectName(u"detail-head"_s);
    QVBoxLayout *lines = columnOf(headBox, 6);
    WrapRow *marks = nullptr;
    QWidget *marksBox = wrapping(marks, 8);
    marks->addWidget(new SectionLabel(BookingWordsX::bookingNo(ctx, shown.number), { 0, 0, 0, 0 }));
    // stayChip() may give nothing and is tested, while the due tag is used directly and is shown
    // for each booking.
    if (QWidget *chip = stayChip(ctx, shown, now().date()))
        marks->addWidget(chip);
    QWidget *tag = dueTag(ctx, shown);
    tag->setObjectName(u"detail-due-tag"_s);
    marks->addWidget(tag);
    lines->addWidget(marksBox);
    lines->addWidget(new TextBlock(shown.name, detailNameLook, &TolloraColors::ink));

    WrapRow *reach = nullptr;
    QWidget *reachBox = wrapping(reach, 8);
    reach->addWidget(new TextBlock(showMobile(shown.mobile), detailMobileLook, &TolloraColors::ink));
    const QString mobile = shown.mobile;
    auto *call = new SmallButton(tr2(ctx, u"Call"_s, u"ফোন করুন"_s), [this, mobile] { callGuest(container, this, mobile); },
        u"call"_s);
    call->setObjectName(u"detail-call"_s);
    reach->addWidget(call);
    // The button needs the setup, because the message names the hotel and its first phone; a hotel
    // without phones gives an empty string. The details are copied, while the booking is read at
    // the click.
    if (const std::optional<SetupData> known
        = setupOfOpenHotel(setup, hotel ? std::optional(hotel->id()) : std::nullopt)) {
        const HotelDetails details = known->hotel();
        auto *chat = new WhatsAppOutlineButton(tr2(ctx, u"WhatsApp"_s, u"হোয়াটসঅ্যাপ"_s), [this, details] {
            const QString message = BookingWordsX::whatsappText(Ctx::of(this), shown, details.name,
                details.phones.isEmpty() ? QString() : details.phones.first());
            chatWithGuest(container, this, shown.mobile, message);
        });
        chat->setObjectName(u"detail-whatsapp"_s);
        reach->addWidget(chat);
    }
    lines->addWidget(reachBox);
    const QString when = relativeTime(ctx, shown.bookedAt);
    lines->addWidget(new TextBlock(tr2(ctx, u"Booked by "_s + shown.bookedBy + u" · "_s + when,
                                       shown.bookedBy + u" বুক করেছেন · "_s + when),
        detailSmallLook, &TolloraColors::muted));
    return headBox;
}

QWidget *BookingDetail::cancelledBox(const Ctx &ctx)
{
    auto *content = new QWidget;
    QVBoxLayout *lines = columnOf(content, 4);
    // A missing name or time leaves its place in the sentence empty.
    const QString by = shown.cancelledBy.value_or(QString());
    const QString when = shown.cancelledAt ? relativeTime(ctx, *shown.cancelledAt) : QString();
    lines->addWidget(new TextBlock(tr2(ctx, u"Cancelled by "_s + by + u" · "_s + when, by + u" বাতিল করেছেন · "_s + when),
        detailBoldDangerLook, &TolloraColors::danger));
    QString reason = tr2(ctx, u"Reason: "_s, u"কারণ: "_s) + BookingWordsX::cancelReasonLabel(ctx, shown.cancelReason, shown.cancelNote);
    // With 500 paid, a sentence about that amount follows the reason; with 0 the reason stands
    // alone.
    if (shown.money.paid > 0) {
        const QString paid = L10nX::money(ctx, shown.money.paid);
        reason += tr2(ctx, u" "_s + paid + u" advance stays recorded as received."_s,
            u" "_s + paid + u" অগ্রিম জমা হিসেবেই লেখা থাকবে।"_s);
    }
    lines->addWidget(new TextBlock(reason, detailPlainLook, &TolloraColors::ink));
    auto *box = new DetailBox(content, { .fill = &TolloraColors::dangerSoft, .border = std::nullopt });
    box->setObjectName(u"detail-cancelled"_s);
    return box;
}

QWidget *BookingDetail::datesBox(const Ctx &ctx)
{
    auto *content = new QWidget;
    QHBoxLayout *row = rowOf(content, 10);
    // Both date columns have stretch 1 and the tag has 0, so the dates share the spare width and
    // the tag keeps its size between them.
    row->addWidget(dateColumn(ctx, tr2(ctx, u"Check-in"_s, u"চেক-ইন"_s), shown.checkIn, Qt::AlignLeft), 1);
    row->addWidget(new Tag(BookingWordsX::stayLength(ctx, shown.kind, shown.length), Tone::Blue), 0, Qt::AlignCenter);
    row->addWidget(dateColumn(ctx, tr2(ctx, u"Check-out"_s, u"চেক-আউট"_s), shown.checkOut, Qt::AlignRight), 1);
    auto *box = new DetailBox(content);
    box->setObjectName(u"detail-dates"_s);
    return box;
}

QWidget *BookingDetail::roomsSection(const Ctx &ctx)
{
    const std::optional<SetupData> known = setupOfOpenHotel(setup, hotel ? std::optional(hotel->id()) : std::nullopt);
    QWidget *link = nullptr;
    if (planned.numbersAllowed) {
        const bool given = !shown.rooms.isEmpty();
        link = new LinkButton(given ? tr2(ctx, u"Change numbers"_s, u"নম্বর বদলান"_s) : tr2(ctx, u"Give room numbers"_s, u"রুম নম্বর দিন"_s),
            [this] { openRoomNumbers(container, this, shown); }, u"meeting_room"_s);
        link->setObjectName(u"detail-numbers"_s);
    }
    const auto [section, list] = titledSection(u"detail-rooms"_s,
        tr2(ctx, u"Rooms"_s, u"রুম"_s) + u" · "_s + L10nX::rooms(ctx, int(shown.roomCount())), 8, link);
    // Adds up the lines of one type: 2 rooms with AC and 1 without give booked 3 and withoutAc 1,
    // shown as one box. The name is the first one that is not empty among those lines.
    for (const QString &typeId : typesInOrder(shown)) {
        qint64 booked = 0;
        qint64 withoutAc = 0;
        QString name;
        for (const BookingLine &line : shown.lines) {
            if (line.roomTypeId != typeId)
                continue;
            if (name.isEmpty())
                name = line.roomTypeName;
            booked += line.rooms;
            if (line.noAc)
                withoutAc += line.rooms;
        }
        auto *content = new QWidget;
        QHBoxLayout *row = rowOf(content, 12);
        auto *facts = new QVBoxLayout;
        facts->setSpacing(4);
        facts->addWidget(new TextBlock(name + u" × "_s + L10nX::n(ctx, double(booked)), detailTypeLook, &TolloraColors::ink));
        // The beds and AC come from the setup, not the booking. If the setup or the type is not
        // there, this line is left out and the rest of the box still shows.
        if (const std::optional<RoomType> type = known ? known->typeOf(typeId) : std::nullopt) {
            const QString beds = countWords(ctx, type->beds, u"1 bed"_s, u" beds"_s, u" বেড"_s);
            const QString ac = type->ac ? tr2(ctx, u"AC"_s, u"এসি"_s) : tr2(ctx, u"Non-AC"_s, u"নন-এসি"_s);
            facts->addWidget(new TextBlock(beds + u" · "_s + ac, detailSmallLook, &TolloraColors::muted));
        }
        if (withoutAc > 0) {
            const QString count = L10nX::n(ctx, double(withoutAc));
            facts->addWidget(new AcOffTag(tr2(ctx, count + u" without AC"_s, count + u"টি এসি ছাড়া"_s)), 0, Qt::AlignLeft);
        }
        row->addLayout(facts, 1);
        WrapRow *chips = nullptr;
        QWidget *chipsBox = wrapping(chips, 6, true);
        const QList<BookedRoom> given = sortBooked(shown.roomsOfType(typeId));
        // With 3 rooms booked, none given shows the muted tag alone, 2 given show two chips and a
        // warning with 1 to give, and 3 given show just the chips.
        if (given.isEmpty()) {
            chips->addWidget(new Tag(tr2(ctx, u"Numbers not given yet"_s, u"নম্বর এখনও দেওয়া হয়নি"_s), Tone::Muted));
        } else {
            for (const BookedRoom &room : given)
                chips->addWidget(roomChip(room.number, 44, false));
            if (given.size() < booked) {
                const QString missing = L10nX::n(ctx, double(booked - given.size()));
                chips->addWidget(new WarnChip(tr2(ctx, missing + u" to give"_s, missing + u"টি নম্বর বাকি"_s)));
            }
        }
        row->addWidget(chipsBox, 1, Qt::AlignVCenter);
        auto *box = new DetailBox(content);
        box->setObjectName(u"detail-type-"_s + typeId);
        list->addWidget(box);
    }
    return section;
}

QWidget *BookingDetail::guestsBlock(const Ctx &ctx)
{
    const auto [section, list] = titledSection(u"detail-guests"_s, tr2(ctx, u"Guests"_s, u"অতিথি"_s), 8);
    auto *content = new QWidget;
    QVBoxLayout *lines = columnOf(content, 3);
    QString people = countWords(ctx, shown.adults, u"1 adult"_s, u" adults"_s, u" জন বড়"_s);
    // Children are named only when there are some: 2 adults and no child read "2 adults".
    if (shown.children > 0)
        people += u" · "_s + countWords(ctx, shown.children, u"1 child"_s, u" children"_s, u" জন শিশু"_s);
    lines->addWidget(new TextBlock(people, detailCountLook, &TolloraColors::ink));
    // These counts come from the booking's own money figures, so the line needs no setup.
    const BookingMoney &money = shown.money;
    const QString rooms = L10nX::rooms(ctx, int(money.rooms));
    const QString included = L10nX::n(ctx, double(money.guestsIncluded));
    const QString most = L10nX::n(ctx, double(money.maxGuests));
    lines->addWidget(new TextBlock(tr2(ctx, rooms + u": "_s + included + u" guests in the rate, up to "_s + most,
                                       rooms + u": ভাড়ার মধ্যে "_s + included + u" জন, সর্বোচ্চ "_s + most + u" জন"_s),
        detailSmallLook, &TolloraColors::muted));
    list->addWidget(new DetailBox(content));
    return section;
}

QWidget *BookingDetail::noteBlock(const Ctx &ctx)
{
    const auto [section, list] = titledSection(u"detail-note"_s, tr2(ctx, u"Note"_s, u"নোট"_s), 6);
    list->addWidget(new TextBlock(shown.note, detailNoteLook, &TolloraColors::ink));
    return section;
}

QWidget *BookingDetail::manageBlock(const Ctx &ctx)
{
    auto *section = new QWidget;
    section->setObjectName(u"detail-manage"_s);
    QVBoxLayout *list = columnOf(section, 10);
    WrapRow *row = nullptr;
    QWidget *rowBox = wrapping(row, 10);
    // Each button has its own flag in the plan, so the row may hold both, one or none.
    if (planned.changeBooking)
        row->addWidget(new DetailButton(tr2(ctx, u"Change booking"_s, u"বুকিং বদলান"_s), u"edit"_s,
            [this] { openBookingEditor(container, this, EditorStart { .edit = shown }); }, DetailButtonLook::outlined,
            u"detail-change"_s));
    if (planned.cancelBooking) {
        auto *cancel = new SmallButton(tr2(ctx, u"Cancel booking"_s, u"বুকিং বাতিল করুন"_s),
            [this] { openCancelBooking(container, this, shown); }, u"cancel"_s, {}, true);
        cancel->setObjectName(u"detail-cancel"_s);
        row->addWidget(cancel);
    }
    // An unused row has not joined the list and so has no owner, which is why it is deleted here.
    // The section can then consist of the lock line alone.
    if (row->count() > 0)
        list->addWidget(rowBox);
    else
        delete rowBox;
    if (planned.cancelLock) {
        QWidget *lock = lockLine(tr2(ctx, u"Cancelling needs the owner, an admin or a role allowed to cancel"_s,
            u"বাতিল করতে পারেন মালিক, অ্যাডমিন বা যাঁদের রোলে অনুমতি আছে"_s));
        lock->setObjectName(u"detail-cancel-lock"_s);
        list->addWidget(lock);
    }
    return section;
}

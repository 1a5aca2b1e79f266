/*
 * Draws the guests answer of one booking and turns presses into service calls. Answers and hotel
 * changes are stored in info and hotel and then ask for a redraw; draw() shows a waiting frame
 * until the first answer, then a lasting frame whose rows are rebuilt each time. The take-all bar,
 * the people card and the trip card are taken out and put back instead, as they hold what was
 * typed. Adding a guest posts, invalidates guestsProvider and opens the new guest's sheet; the
 * saved IDs go from a code window through found to the people card.
 */
#include "guests_window.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/state_pill.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/guests/guest_sheet/guest_sheet.h"
#include "features/guests/guests_screens.h"
#include "features/guests/guests_state.h"
#include "features/guests/id_kind.h"
#include "features/guests/id_windows/id_window_frame.h"
#include "features/guests/photos_note.h"
#include "people_card.h"
#include "saved_ids.h"
#include "take_all_bar.h"
#include "trip_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The permission behind the add buttons, the saved-IDs card, the take-all bar and an editable
// trip; without it the guests can still be read.
const QString canChange = u"frontdesk.check_in_out"_s;

// An empty label stands for guests without a room yet and gets a phrase of its own; "101" gives
// "Room 101".
QString roomHeadWords(const Ctx &ctx, const QString &label)
{
    return label.isEmpty() ? tr2(ctx, u"Room not given yet"_s, u"রুম এখনও দেওয়া হয়নি"_s)
                           : tr2(ctx, u"Room "_s, u"রুম "_s) + label;
}

// "Adult · 34 yrs · Aadhaar · XXXX XXXX 4821 · Front ✓".
QString guestLine(const Ctx &ctx, const StayGuest &guest)
{
    QStringList parts { guest.child() ? tr2(ctx, u"Child"_s, u"শিশু"_s) : tr2(ctx, u"Adult"_s, u"প্রাপ্তবয়স্ক"_s) };
    // The test is whether an age is held, not whether it is above zero, so a baby of 0 years still
    // gets its age in the line.
    if (guest.age)
        parts << L10nX::n(ctx, double(*guest.age)) + tr2(ctx, u" yrs"_s, u" বছর"_s);
    if (guest.hasKind())
        parts << idKindWords(ctx, guest.idType);
    // Empty parts are left out before the join, so the line has no doubled " · ".
    if (!guest.idShown.isEmpty())
        parts << guest.idShown;
    for (const QString &side : guest.sides)
        parts << sideWords(ctx, side) + u" ✓"_s;
    return parts.join(u" · "_s);
}

// The first tag tells whether the ID is due or in; the others add to it and can stand together. A
// guest whose ID is not due, with no photographed side and masked set, gets "ID in", "Masked" and
// "Typed, no photo".
QList<Pill *> guestTags(const Ctx &ctx, const StayGuest &guest)
{
    QList<Pill *> tags;
    if (guest.due)
        tags << new IdDuePill;
    else
        tags << new Tag(tr2(ctx, u"ID in"_s, u"আইডি আছে"_s), Tone::Green);
    if (guest.fromCard)
        tags << new Tag(tr2(ctx, u"From the guest card"_s, u"অতিথির কার্ড থেকে"_s), Tone::Blue);
    if (guest.qr)
        tags << new Tag(tr2(ctx, u"Checked by Aadhaar QR"_s, u"আধার QR দিয়ে যাচাই"_s), Tone::Blue);
    if (guest.masked)
        tags << new Tag(tr2(ctx, u"Masked"_s, u"ঢাকা"_s), Tone::Muted);
    // A due guest without photos is left out here: "Typed, no photo" would contradict the due pill
    // beside it.
    if (!guest.due && guest.sides.isEmpty())
        tags << new Tag(tr2(ctx, u"Typed, no photo"_s, u"লেখা আছে, ছবি নেই"_s), Tone::Muted);
    if (guest.matched)
        tags << new Tag(tr2(ctx, u"Came to Tollora before"_s, u"আগেও Tollora-তে এসেছেন"_s), Tone::Muted);
    return tags;
}

// A round badge: a child on the sky tint, a person on the blue tint.
class GuestBadge final : public QWidget {
public:
    explicit GuestBadge(bool child)
        : child(child)
    {
        setFixedSize(40, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(child ? c.skySoft : c.blueSoft);
        painter.drawEllipse(QRectF(rect()));
        Icon::paint(painter, QRectF(rect()), child ? u"child_care"_s : u"person"_s, child ? c.skyInk : c.blueInk, 22);
    }

private:
    bool child;
};

// One guest: a press opens the guest's sheet; the border tells whether the ID is due.
class GuestRow final : public PaintedControl {
public:
    // The name, or the phrase for a missing one, is settled once in spoken and used both for the
    // label and for the screen reader, so the two cannot differ.
    GuestRow(const Ctx &ctx, const StayGuest &guest, std::function<void()> open)
        : PaintedControl(QAccessible::Button, nullptr)
        , due(guest.due)
        , spoken(guest.name.isEmpty() ? tr2(ctx, u"Name not typed yet"_s, u"নাম এখনও লেখা হয়নি"_s) : guest.name)
    {
        setObjectName(u"gd-guest-"_s + guest.id);
        setTap(std::move(open));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 10, 14, 10);
        row->setSpacing(12);
        row->addWidget(new GuestBadge(guest.child()), 0, Qt::AlignTop);
        auto *text = new QVBoxLayout;
        text->setSpacing(4);
        auto *name = new KitLabel(spoken, 14.5, guest.name.isEmpty() ? QFont::Normal : QFont::Bold,
            guest.name.isEmpty() ? &TolloraColors::muted : &TolloraColors::ink);
        QFont italic = name->font();
        italic.setItalic(guest.name.isEmpty());
        name->setFont(italic);
        text->addWidget(name);
        auto *line = new KitLabel(guestLine(ctx, guest), 12.5, QFont::Normal, &TolloraColors::muted);
        line->setWordWrap(true);
        text->addWidget(line);
        auto *tags = new QWidget;
        auto *wrap = new WrapRow(WrapRow::Align::Start, 6, tags);
        wrap->setContentsMargins(0, 2, 0, 0);
        // A button's inside is not read out: its line and tags are what it tells of itself.
        QStringList heard { line->text() };
        for (Pill *tag : guestTags(ctx, guest)) {
            wrap->addWidget(tag);
            heard << tag->text();
        }
        setAccessibleDescription(heard.join(u" · "_s));
        text->addWidget(tags);
        row->addLayout(text, 1);
        // The labels and tags would otherwise take the press meant for the row. This has to come
        // after addLayout, which makes the widgets of the text column children of this row; before
        // it findChildren would miss them.
        for (QWidget *child : findChildren<QWidget *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    QString spokenName() const override { return spoken; }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half-pixel inset keeps the 1-pixel border wholly inside the widget; drawn on the
        // very edge, half of it would be cut off.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        QColor border = due ? c.accent : c.line;
        // Only the accent of a due ID is thinned to 45%; the plain line colour is used as it is.
        if (due)
            border.setAlphaF(0.45);
        painter.fillPath(shape, c.surface);
        painter.setPen(QPen(border, 1));
        painter.drawPath(shape);
        paintFeedback(painter, shape, c.barHover);
    }

private:
    bool due;
    QString spoken;
};

} // namespace

// Builds only the waiting frame; the real one is made by draw() at the first answer. The watches
// bring later values, and the values held already are read by hand, so an answer that is there at
// opening is shown without waiting for a change. Both watches are tied to this window.
GuestsWindow::GuestsWindow(
    ProviderContainer &container, const Ctx &ctx, Booking shownBooking, bool sheet, bool afterCheckIn, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shownBooking))
    , onSheet(sheet)
    , after(afterCheckIn)
    , frames(new QStackedLayout(this))
{
    setObjectName(u"guests-window"_s);
    auto *waitBody = new QWidget;
    waitColumn = new QVBoxLayout(waitBody);
    waitFrame = new DeskFrame({ .sheet = sheet,
        .title = tr2(ctx, u"Guests and their IDs"_s, u"অতিথি আর তাঁদের আইডি"_s),
        .subtitle = BookingWordsX::bookingNo(ctx, booking.number) + u" · "_s + booking.name,
        .help = guestIdsGuide,
        .helpText = guestIdsHelpText(ctx),
        .container = &container,
        .body = waitBody,
        .foot = new DeskFoot({ .sheet = sheet }),
        .fill = true });
    frames->addWidget(waitFrame);
    hotel = container.read(currentHotelProvider);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        requestDraw();
    });
    container.watch(guestsProvider(booking.id), this, [this](const AsyncValue<GuestsInfo> &value) { shown(value); });
    shown(container.read(guestsProvider(booking.id)));
}

GuestsWindow::~GuestsWindow() = default;

// False also while no hotel is known, so nothing that writes is offered then.
bool GuestsWindow::mayChange() const { return hotel && hotel->can(canChange); }

void GuestsWindow::shown(const AsyncValue<GuestsInfo> &value)
{
    // A re-read keeps the last answer on screen, and so does a failed one.
    if (value.hasValue())
        info = value.value();
    // An answer without an error empties the failure. After a first answer the text is still
    // stored but not drawn, as draw() looks at it only while info is empty.
    failure = value.hasError() ? value.errorText() : QString();
    requestDraw();
}

// The one way to a redraw: callers change the state first and then ask, and drawSoon holds the
// call of draw(). Calling draw() straight from a button or card would rebuild the rows while one
// of them is still handling its press.
void GuestsWindow::requestDraw()
{
    drawSoon.ask();
}

void GuestsWindow::draw()
{
    const Ctx &ctx = words;
    // Nothing empties info once it is set, so this waiting branch, with the loader or the error,
    // is not entered again after the first answer.
    if (!info) {
        clearLayout(waitColumn);
        if (failure.isEmpty()) {
            waitColumn->addWidget(new BrandLoader(64), 1, Qt::AlignCenter);
        } else {
            auto *line = new KitLabel(errorText(ctx, failure), 14, QFont::Medium, &TolloraColors::danger);
            line->setObjectName(u"gd-error"_s);
            line->setWordWrap(true);
            waitColumn->addWidget(line);
            waitColumn->addStretch(1);
        }
        frames->setCurrentWidget(waitFrame);
        return;
    }
    // Made once and kept, so that later answers change the rows inside the frame and not the frame
    // itself.
    if (!frame) {
        auto *body = new QWidget;
        bodyColumn = new QVBoxLayout(body);
        bodyColumn->setContentsMargins(0, 16, 0, 8);
        bodyColumn->setSpacing(12);
        // The foot keeps this holder for good; showFigure() swaps only the label inside it.
        auto *figure = new QWidget;
        figureColumn = new QVBoxLayout(figure);
        figureColumn->setContentsMargins(0, 0, 0, 0);
        auto *done = new GoButton(tr2(ctx, u"Done"_s, u"হয়ে গেছে"_s), [this] { Overlay::close(this); },
            { .icon = u"check"_s, .tone = GoTone::primary });
        done->setObjectName(u"gd-done"_s);
        frame = new DeskFrame({ .sheet = onSheet,
            .title = tr2(ctx, u"Guests and their IDs"_s, u"অতিথি আর তাঁদের আইডি"_s),
            .subtitle = BookingWordsX::bookingNo(ctx, booking.number) + u" · "_s + booking.name,
            .help = guestIdsGuide,
            .helpText = guestIdsHelpText(ctx),
            .container = &container,
            .body = body,
            .foot = new DeskFoot({ .sheet = onSheet,
                .figures = { figure },
                .main = done,
                .keyHint = tr2(ctx, u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s) }),
            .scroll = true,
            .fill = true });
        frame->setObjectName(u"guests-frame"_s);
        frames->addWidget(frame);
    }
    frames->setCurrentWidget(frame);
    showFigure(*info);
    drawBody(*info);
}

// The count comes from the service's answer and is not added up from the rows: 0 gives "Every ID
// is in" in the ok colour, 3 gives "3 IDs due" in the accent colour.
void GuestsWindow::showFigure(const GuestsInfo &answer)
{
    const Ctx &ctx = words;
    clearLayout(figureColumn);
    const bool allIn = answer.due < 1;
    auto *figure = new FootFigure(tr2(ctx, u"Guests and their IDs"_s, u"অতিথি আর তাঁদের আইডি"_s),
        allIn ? tr2(ctx, u"Every ID is in"_s, u"সব আইডি নেওয়া হয়েছে"_s)
              : L10nX::n(ctx, double(answer.due)) + tr2(ctx, u" IDs due"_s, u"টা আইডি বাকি"_s),
        allIn ? &TolloraColors::ok : &TolloraColors::accentInk);
    figure->setObjectName(u"gd-figure"_s);
    figureColumn->addWidget(figure);
}

// Rebuilds the column from top to bottom, so the order of the calls below is the order on screen.
// The permission is read once at the start and handed to the cards.
void GuestsWindow::drawBody(const GuestsInfo &answer)
{
    const Ctx &ctx = words;
    const bool change = mayChange();
    // The kept cards leave the column before clearLayout takes down the rest; left in, they would
    // go with the other rows and lose what was typed in them. A card that was deleted reads as
    // null here and is skipped.
    for (QWidget *kept : { static_cast<QWidget *>(bar), static_cast<QWidget *>(people), static_cast<QWidget *>(trip) })
        if (kept)
            bodyColumn->removeWidget(kept);
    clearLayout(bodyColumn);
    const auto put = [this](QWidget *widget) { bodyColumn->addWidget(widget); };
    const auto muted = [&put](const QString &text, const QString &key) {
        auto *line = new KitLabel(text, 12.5, QFont::Normal, &TolloraColors::muted);
        line->setObjectName(key);
        line->setWordWrap(true);
        put(line);
    };
    // Shown only in a window opened after a check-in, and gone with the first answer in which
    // nothing is due.
    if (after && answer.due > 0)
        muted(L10nX::n(ctx, double(answer.due))
                  + tr2(ctx, u" without an ID: they show “ID due” until added. Check-in is never stopped."_s,
                      u"জন আইডি ছাড়া: আইডি না দেওয়া পর্যন্ত তাঁদের পাশে “আইডি বাকি” থাকবে। চেক-ইন কখনও আটকায় না।"_s),
            u"gd-after-note"_s);
    placeSaved(answer, change);
    if (QWidget *note = photosNote(ctx, answer.photos, hotel && hotel->isOwnerOrAdmin()))
        put(note);
    // Both are needed: the right to change guests, and the service's word that photos can be taken
    // now.
    placeTakeAll(answer, change && answer.photos.canTake);
    for (const auto &[roomId, label, guests] : answer.byRoom()) {
        put(roomHead(label, roomId));
        for (const StayGuest &guest : guests)
            put(guestRow(guest));
    }
    if (answer.guests.isEmpty()) {
        muted(tr2(ctx, u"No guests yet. They come with the check-in, or add one."_s,
                  u"এখনও কোনো অতিথি নেই। চেক-ইনের সঙ্গে আসবেন, বা একজন যোগ করুন।"_s),
            u"gd-empty"_s);
        if (change) {
            // There is no room head to press in an empty list, so no room is named and add() picks
            // one.
            auto *addOne = new SmallButton(tr2(ctx, u"Add a guest"_s, u"অতিথি যোগ করুন"_s), [this] { add({}); },
                u"person_add"_s);
            addOne->setObjectName(u"gd-add"_s);
            auto *host = new QWidget;
            auto *line = new QHBoxLayout(host);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(addOne);
            line->addStretch(1);
            put(host);
        }
    }
    placeTrip(answer, change);
    muted(whoSeesIdPhotos(ctx), u"gd-who-sees"_s);
    if (answer.removeOn)
        muted(tr2(ctx, u"The ID photos go by themselves on "_s, u"আইডির ছবি নিজে থেকেই মুছে যাবে "_s)
                  + BookingWordsX::dayDate(ctx, *answer.removeOn) + tr2(ctx, u"."_s, u" তারিখে।"_s),
            u"gd-remove-on"_s);
    bodyColumn->addStretch(1);
    // Covers the new rows and the kept cards that were just put back. A bar or people card on its
    // way out was not added again, so it stays hidden.
    for (int i = 0; i < bodyColumn->count(); ++i)
        if (QWidget *row = bodyColumn->itemAt(i)->widget())
            row->show();
}

// The add button takes its own copy of roomId, because it lives on after the loop in drawBody()
// that passed it. With no room id the press goes to add() without a room, which then picks the
// first checked-in one.
QWidget *GuestsWindow::roomHead(const QString &label, const std::optional<QString> &roomId)
{
    const Ctx &ctx = words;
    auto *host = new QWidget;
    auto *row = new QHBoxLayout(host);
    row->setContentsMargins(0, 6, 0, 0);
    row->setSpacing(8);
    auto *head = new KitLabel(roomHeadWords(ctx, label), 14, QFont::Bold, &TolloraColors::ink);
    head->setObjectName(u"gd-room-"_s + label);
    row->addWidget(head);
    row->addStretch(1);
    if (mayChange()) {
        auto *addHere = new LinkButton(tr2(ctx, u"Add a guest"_s, u"অতিথি যোগ করুন"_s), [this, roomId] { add(roomId); },
            u"person_add"_s);
        addHere->setObjectName(u"gd-add-"_s + label);
        row->addWidget(addHere);
    }
    return host;
}

// The row keeps just the guest's id, not the guest, so the sheet is opened by id and does not
// start from the values this row was drawn with.
QWidget *GuestsWindow::guestRow(const StayGuest &guest)
{
    const QPointer<GuestsWindow> self(this);
    return new GuestRow(words, guest, [self, id = guest.id] {
        if (self)
            openGuest(self->container, self, self->booking, id);
    });
}

// Three states share this place: the people card while found holds a value, else the saved-IDs
// card if it may be offered, else nothing. An empty list in found is still a value and brings the
// people card, which then says that no IDs are saved.
void GuestsWindow::placeSaved(const GuestsInfo &answer, bool change)
{
    if (found) {
        if (!people) {
            const QPointer<GuestsWindow> self(this);
            // The card is built from found once; later answers reach it through setGuests(), which
            // keeps the choices made in it. Its callback empties found, so the next draw takes the
            // card away.
            people = new PeopleCard(container, words, booking, answer, *found, [self] {
                if (!self)
                    return;
                self->found.reset();
                self->requestDraw();
            });
        } else {
            people->setGuests(answer);
        }
        bodyColumn->addWidget(people);
        return;
    }
    if (people) {
        // Hidden at once, as deleteLater() removes it only when control is back in the event loop.
        // Deleting it directly could pull it away from under its own running code.
        people->hide();
        people->deleteLater();
    }
    // The offer needs the right to change guests, saved IDs reported by the service, no card open
    // already and no "Not now" during this opening.
    if (change && answer.savedIds && !answer.cardOpen && !putAside) {
        const QPointer<GuestsWindow> self(this);
        bodyColumn->addWidget(savedIdsCard(words, answer.mobile, [self] {
            if (self)
                self->sendCode();
        }, [self] {
            if (!self)
                return;
            self->putAside = true;
            self->requestDraw();
        }));
    }
}

// When the bar may no longer be shown it is dropped, not just hidden, so a later return starts
// with a new bar.
void GuestsWindow::placeTakeAll(const GuestsInfo &answer, bool shown)
{
    if (!shown) {
        // The phone code lives as long as its bar.
        if (bar) {
            bar->hide();
            bar->deleteLater();
        }
        return;
    }
    if (!bar)
        bar = new TakeAllBar(container, words, booking);
    bar->setGuests(answer);
    bodyColumn->addWidget(bar);
}

void GuestsWindow::placeTrip(const GuestsInfo &answer, bool change)
{
    // The trip of the answer is used only to build the card. Later answers change whether it can
    // be edited but do not overwrite what is being typed.
    if (!trip)
        trip = new TripCard(container, words, booking, answer.trip, change);
    else
        trip->setEditable(change);
    bodyColumn->addWidget(trip);
}

QCoro::Task<> GuestsWindow::sendCode()
{
    if (!info)
        co_return;
    const Alive alive(this);
    auto asking = openCardCode(container, this, booking, info->mobile);
    // No value means that the code window gave no people, and the saved-IDs card stays as it was.
    // An empty list does count as an answer and goes on to the people card.
    const std::optional<QList<CardPerson>> opened = co_await asking;
    if (!alive || !opened)
        co_return;
    found = *opened;
    requestDraw();
}

// Posts an adult without details, finds the new guest in the answer by leaving out those already
// known, and opens its sheet. The window may close during the post, so alive is tested before any
// member is used again.
QCoro::Task<> GuestsWindow::add(std::optional<QString> roomId)
{
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        co_return;
    // The first checked-in stay stands in for a missing room; with no stay checked in, the body
    // below carries a JSON null as roomId.
    if (!roomId) {
        const QList<RoomStay> stays = booking.checkedIn();
        if (!stays.isEmpty())
            roomId = stays.first().roomId;
    }
    // The new guest is the one the previous answer did not hold and no other add took: two quick
    // adds each open their own, wherever the service lists them.
    QSet<QString> known;
    // Gathered before the wait: a re-read during the post could put the new guest into info, and
    // it would then count as known. With a and b known, two quick adds answered by a, b, c and
    // then a, b, c, d open c first; the second finds c claimed and opens d.
    if (info)
        for (const StayGuest &guest : info->guests)
            known.insert(guest.id);
    const QJsonObject body { { u"roomId"_s, roomId ? QJsonValue(*roomId) : QJsonValue(QJsonValue::Null) },
        { u"kind"_s, u"adult"_s } };
    const Alive alive(this);
    std::optional<QString> added;
    try {
        auto posting = api->add(booking.id, body);
        const GuestsInfo answer = co_await posting;
        if (!alive)
            co_return;
        // The answer of the post is used only to find the new id; the rows change through the
        // re-read that this brings about.
        container.invalidate(guestsProvider(booking.id));
        for (const StayGuest &guest : answer.guests)
            if (!known.contains(guest.id) && !claimed.contains(guest.id)) {
                added = guest.id;
                claimed.insert(guest.id);
                break;
            }
    } catch (const std::exception &e) {
        if (alive)
            Toast::show(this, errorText(words, e), true);
        co_return;
    }
    // If the answer lists no unclaimed new guest, no sheet is opened.
    if (added && alive) {
        auto opening = openGuest(container, this, booking, *added);
        co_await opening;
    }
}

// The builder takes its own copy of the booking, and the words and colours from the widget it is
// handed. The container is held by reference and must outlive the window. The task ends when the
// panel's own task does.
QCoro::Task<> openGuests(ProviderContainer &container, QWidget *context, const Booking &booking, bool after)
{
    const PanelBuilder build = [&container, booking, after](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<GuestsWindow>(container, Ctx::of(at), booking, sheet, after);
    };
    auto shown = showDeskPanel(
        context, build, GuestsWindow::windowWidth, { .height = GuestsWindow::windowHeight, .tall = true });
    co_await shown;
}

// Makes an action that a button can keep and run many times. The context is held by a QPointer, so
// a press after that widget is gone does nothing.
std::function<void()> guestsWindowAction(ProviderContainer &container, QWidget *context, const Booking &booking)
{
    return [&container, context = QPointer<QWidget>(context), booking] {
        if (context)
            openGuests(container, context, booking);
    };
}

// The booking detail's line naming the ledger the booking's money is in.

#include "booking_account.h"

#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/paint/rounded_box.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/accounts_screens.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Shows which ledger holds a booking's money and works out the choices for changing it. The line
// watches two sources, the current hotel for the right to make entries and the booking's account,
// and both lead into present(), which rebuilds the row from nothing. The account last drawn is
// kept, so an equal answer costs no redraw and the "Change" button opens the panel on what the
// user sees. The free functions below hold no state: they word the notes, turn a choice into a
// target ledger and tell whether saving it would change anything.
constexpr int accountAcross = 14;
constexpr int accountDown = 12;
constexpr int bookIcon = 20;

// Kinds other than "own" and "chosen" fall through to the number's ledger, so a new kind needs its
// own branch here or it is worded as that one.
QString kindWords(const Ctx &ctx, const QString &kind)
{
    if (kind == u"own"_s)
        return tr2(ctx, u"their own ledger"_s, u"তাঁর নিজের খাতা"_s);
    if (kind == u"chosen"_s)
        return tr2(ctx, u"chosen for this booking"_s, u"এই বুকিংয়ের জন্য বাছা"_s);
    return tr2(ctx, u"this number’s ledger"_s, u"এই নম্বরের খাতা"_s);
}

class BookMark final : public QWidget {
public:
    BookMark() { setFixedSize(bookIcon, bookIcon); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Icon::paint(painter, QRectF(rect()), u"menu_book"_s, Ctx::of(this).colors.link, bookIcon);
    }
};

} // namespace

BookingAccountLine::BookingAccountLine(
    ProviderContainer &container, QString bookingId, qint64 number, QString guest, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , bookingId(std::move(bookingId))
    , number(number)
    , guest(std::move(guest))
{
    setObjectName(u"bk-account"_s);
    columnOf(this, 10, { accountAcross, accountDown, accountAcross, accountDown });
    // Hidden explicitly, so showing the parent does not reveal an empty box; present() shows the
    // line once there is an account to draw.
    hide();
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
        const bool may = AccPerms(hotel).entry();
        // Other changes to the hotel leave the right as it was and need no redraw.
        if (std::exchange(entryRight, may) == may)
            return;
        // The account has not changed, only the right, so present() would stop at its equality
        // check. Emptying the kept account first gets past that check, and the local copy supplies
        // the value to draw.
        if (const std::optional<BookingAccount> again = std::exchange(this->shown, std::nullopt))
            present(AsyncValue<BookingAccount>::data(*again));
    });
    container.watch(bookingAccountProvider(this->bookingId), this,
        [this](const AsyncValue<BookingAccount> &account) { present(account); });
}

BookingAccountLine::~BookingAccountLine() = default;

void BookingAccountLine::present(const AsyncValue<BookingAccount> &account)
{
    // A read again, or one that failed, keeps the last answer.
    if (!account.hasValue() || !account.value().started) {
        // Forgetting the account matters as much as hiding the line: if the same one arrives
        // later, it must not pass for already drawn.
        shown.reset();
        clearLayout(layout());
        hide();
        return;
    }
    if (shown == account.value())
        return;
    shown = account.value();
    const BookingAccount &now = *shown;
    // Taken before the layout is cleared, because the rebuild replaces the "Change" button that
    // may hold the focus.
    const KeptFocus kept(this);
    const Ctx &ctx = Ctx::forMeasuring(this);
    clearLayout(layout());
    auto *row = new QWidget;
    QHBoxLayout *line = rowOf(row, 12);
    line->addWidget(new BookMark, 0, Qt::AlignTop);
    auto *words = new QWidget;
    QVBoxLayout *column = columnOf(words, 2);
    column->addWidget(new TextBlock(tr2(ctx, u"Account"_s, u"খাতা"_s).toUpper(),
        { .size = 11.5, .weight = QFont::Bold, .letterSpacing = 0.8 }, &TolloraColors::muted));
    auto *name = new TextBlock(now.name, { .size = 15, .weight = QFont::Bold }, &TolloraColors::ink);
    name->setObjectName(u"bk-account-name"_s);
    column->addWidget(name);
    auto *sub = new TextBlock(mobileWords(now.mobile) + u" · "_s + kindWords(ctx, now.kind), { .size = 12.5 },
        &TolloraColors::muted);
    sub->setObjectName(u"bk-account-kind"_s);
    column->addWidget(sub);
    line->addWidget(words, 1);
    if (entryRight) {
        auto *change = new SmallButton(tr2(ctx, u"Change"_s, u"বদলান"_s), [this] {
            // Read at the time of the press, not captured when the button was made, so the panel
            // starts from the account currently kept.
            if (shown)
                openWhoseAccount(container, this, *shown, bookingId, number, guest);
        });
        change->setObjectName(u"bk-account-change"_s);
        line->addWidget(change, 0, Qt::AlignVCenter);
    }
    layout()->addWidget(row);
    // The note's name and count come from the number's ledger, so the flag alone is not enough to
    // draw it.
    if (now.note && now.number) {
        auto *note = new InfoLine(waNote(ctx, now.number->name, now.number->bookings, guest));
        note->setObjectName(u"bk-account-note"_s);
        layout()->addWidget(note);
    }
    show();
}

void BookingAccountLine::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline, drawn centred on its path, inside the
    // widget.
    Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, c.fill, c.line, 1);
}

// Only the English needs a singular: 1 gives "1 other booking", 2 gives "2 other bookings".
QString waNote(const Ctx &ctx, const QString &name, qint64 bookings, const QString &guest)
{
    const QString n = L10nX::n(ctx, double(bookings));
    return tr2(ctx,
        u"This number’s ledger is in the name "_s + name + u" ("_s
            + (bookings == 1 ? u"1 other booking"_s : n + u" other bookings"_s) + u"). If "_s + guest
            + u" pays separately, give them their own ledger."_s,
        u"এই নম্বরের খাতা "_s + name + u"-এর নামে (আরও "_s + n + u"টি বুকিং)। "_s + guest
            + u" আলাদা টাকা দিলে তাঁর নিজের খাতা দিন।"_s);
}

// Unlike waNote, zero has its own words in both languages, since a number's ledger may hold no
// other booking.
QString waNumberSub(const Ctx &ctx, const QString &mobile, qint64 bookings, const QString &owes)
{
    const QString n = L10nX::n(ctx, double(bookings));
    const QString en = bookings == 0 ? u"no other booking"_s
        : bookings == 1              ? u"1 other booking"_s
                                     : n + u" other bookings"_s;
    const QString bn = bookings == 0 ? u"আর কোনো বুকিং নেই"_s : u"আরও "_s + n + u"টি বুকিং"_s;
    return tr2(ctx, mobile + u" · this number’s ledger · "_s + en + u" · "_s + owes,
        mobile + u" · এই নম্বরের খাতা · "_s + bn + u" · "_s + owes);
}

std::optional<AccountTarget> accountTarget(const BookingAccount &account, const QString &to, const QString &guest,
    const std::optional<PartyCandidate> &picked)
{
    if (to == u"number"_s) {
        if (!account.number)
            return std::nullopt;
        return AccountTarget { account.number->id, account.number->mobile, account.number->name };
    }
    // Always yields a target. Without an own ledger the id stays empty, with the booking's mobile
    // and the guest's name standing for the ledger to come.
    if (to == u"own"_s)
        return AccountTarget { account.own ? std::optional(account.own->id) : std::nullopt,
            account.own ? account.own->mobile : account.mobile, account.own ? account.own->name : guest };
    if (!picked)
        return std::nullopt;
    return AccountTarget { picked->id, picked->mobile, picked->name };
}

// "number" is compared by kind, not by ledger. If the booking's kind is "chosen" and its ledger
// happens to be the number's, "number" still counts as a change, while picking that ledger under
// "other" does not. A target without an id is never the same, as its ledger has yet to be made.
bool accountSame(const BookingAccount &account, const QString &to, const std::optional<AccountTarget> &target)
{
    if (!target)
        return true;
    if (to == u"number"_s)
        return account.kind == u"number"_s;
    return target->id && target->id == account.ledgerId;
}

// Made without a parent, so the caller has to put it in a layout or own it.
QWidget *bookingAccountLine(ProviderContainer &container, const QString &bookingId, qint64 number, const QString &guest)
{
    return new BookingAccountLine(container, bookingId, number, guest);
}

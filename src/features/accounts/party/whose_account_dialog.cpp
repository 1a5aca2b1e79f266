// The panel that chooses whose ledger a booking's money is in: its number's, the guest's own, or
// another party's found by name or number; the entry that moves the money is shown first.

#include "booking_account.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/accounts_words.h"
#include "party_rows.h"
#include "party_panel.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int whoseWidth = 760;

// Lets the user pick one of three destinations, shows what the choice would do and sends it. The
// fields to and picked hold the choice; the rows change a field and ask for a draw, and drawNow
// rebuilds the body from the fields. save sends one request and closes the panel when it succeeds.
class WhoseAccountDialog final : public PartyDialog {
public:
    // Opens on an option that is not the present kind: a booking in its number's ledger starts on
    // "own", one of another kind starts on "number". The initialiser of to reads this->account,
    // the parameter being moved from, so account must stay declared before to.
    WhoseAccountDialog(ProviderContainer &container, QWidget *opener, BookingAccount account, QString bookingId,
        qint64 number, QString guest, bool sheet)
        : PartyDialog(container, opener)
        , account(std::move(account))
        , bookingId(std::move(bookingId))
        , number(number)
        , guest(std::move(guest))
        , to(this->account.kind == u"number"_s ? u"own"_s : u"number"_s)
    {
        saveButton = new GoButton({}, {}, { .icon = u"check"_s, .tone = GoTone::create });
        saveButton->setObjectName(u"wa-save"_s);
        makeFrame({ .sheet = sheet,
            .title = title(),
            .subtitle = subtitle(),
            .help = u"money-and-dues"_s,
            .foot = new DeskFoot({ .sheet = sheet, .main = saveButton }),
            .onSubmit = [this]() { return save(); } });
    }

private:
    QString title() const
    {
        const QString n = L10nX::n(ctx(), double(number));
        return tr2(ctx(), u"Whose account is booking "_s + n + u'?', u"বুকিং "_s + n + u" কার খাতায়?"_s);
    }

    // Money below 0 has been paid, above 0 is owed: -500 reads as 500 paid so far, 500 as 500
    // owed. At 0 the guest's name stands alone.
    QString subtitle() const
    {
        const Ctx &ctx = this->ctx();
        if (account.money < 0)
            return guest + u" · "_s
                + tr2(ctx, AccWordsX::rupees2(ctx, -account.money) + u" paid so far"_s,
                    u"এ পর্যন্ত "_s + AccWordsX::rupees2(ctx, -account.money) + u" দেওয়া"_s);
        if (account.money > 0)
            return guest + u" · "_s
                + tr2(ctx, AccWordsX::rupees2(ctx, account.money) + u" owed"_s,
                    AccWordsX::rupees2(ctx, account.money) + u" বাকি"_s);
        return guest;
    }

    // Worked out afresh from the fields at each call. None is possible, and body then shows
    // neither an entry nor the note that the booking is here already.
    std::optional<AccountTarget> target() const { return accountTarget(account, to, guest, picked); }
    // The one test of whether a change is chosen, shared by the button, the preview and save so
    // that they agree.
    bool same() const { return accountSame(account, to, target()); }
    QString journal() const { return journalWords(ctx(), account.nextJournal); }

    void drawNow() override
    {
        if (!frame)
            return;
        // Stays in scope for the whole draw, because the refill replaces the rows, the focused one
        // among them.
        KeptFocus held(frame);
        const Ctx &ctx = this->ctx();
        const bool unchanged = same();
        // The amount is named only when money will move: at 0 a new choice can still be saved,
        // under the plain label.
        saveButton->setLabel(account.money == 0 || unchanged
                ? tr2(ctx, u"Save entry"_s, u"এন্ট্রি সেভ করুন"_s)
                : tr2(ctx, u"Save · move "_s + AccWordsX::rupees2(ctx, std::abs(account.money)),
                    u"সেভ · "_s + AccWordsX::rupees2(ctx, std::abs(account.money)) + u" সরান"_s));
        // Without a change the button gets an empty handler. save tests same() too, since the
        // frame holds it as onSubmit and can call it without the button.
        saveButton->setOnPressed(unchanged ? std::function<void()>() : std::function<void()>([this] { frame->submit(); }));
        keep->refill(bodyColumn, body());
        bodyColumn->addStretch(1);
        keep->showPlaced();
    }

    // key is the value to takes when the row is chosen, nowKind the kind the booking's account has
    // when it is there already. They are apart because the third row is "other" in this panel and
    // "chosen" in the account.
    QWidget *option(const QString &key, const QString &title, const QString &sub, const QString &nowKind)
    {
        const Ctx &ctx = this->ctx();
        std::optional<PartyRowTag> now;
        if (account.kind == nowKind)
            now = PartyRowTag { tr2(ctx, u"Now"_s, u"এখন"_s), Tone::Muted };
        return new PartyRadioRow(u"wa-"_s + key, title, sub, to == key, now, [this, key] {
            to = key;
            requestDraw();
        });
    }

    // Lists the views from top to bottom: an error if there is one, the three options, what the
    // choice will do, and the note on the bill. The list owns nothing, so drawNow must hand it
    // whole to the refill.
    QList<QWidget *> body()
    {
        const Ctx &ctx = this->ctx();
        QList<QWidget *> views;
        if (!error.isEmpty()) {
            auto *line = new ErrorLine(error);
            line->setObjectName(u"wa-error"_s);
            views << line << partyGap(12);
        }
        const QString accountMobile = mobileWords(account.mobile);
        QList<QWidget *> rows;
        if (account.number)
            rows << option(u"number"_s, account.number->name,
                waNumberSub(ctx, mobileWords(account.number->mobile), account.number->bookings,
                    owesWords(ctx, account.number->owes)),
                u"number"_s);
        else
            rows << option(u"number"_s, guest,
                accountMobile
                    + tr2(ctx, u" · this number’s ledger, made when money comes"_s, u" · এই নম্বরের খাতা, টাকা এলে তৈরি হবে"_s),
                u"number"_s);
        if (account.own)
            rows << option(u"own"_s, tr2(ctx, account.own->name + u"’s own ledger"_s, account.own->name + u"-এর নিজের খাতা"_s),
                mobileWords(account.own->mobile)
                    + tr2(ctx, u" · made for them already · "_s, u" · আগেই তৈরি · "_s) + owesWords(ctx, account.own->owes),
                u"own"_s);
        else
            rows << option(u"own"_s, tr2(ctx, u"A new ledger for "_s + guest, guest + u"-এর জন্য নতুন খাতা"_s),
                tr2(ctx, u"Same number "_s + accountMobile + u"; only their bookings"_s,
                    u"একই নম্বর "_s + accountMobile + u"; শুধু তাঁর বুকিং"_s),
                u"own"_s);
        rows << option(u"other"_s, tr2(ctx, u"Another guest or tour operator"_s, u"অন্য কোনো অতিথি বা ট্যুর অপারেটর"_s),
            account.kind == u"chosen"_s ? tr2(ctx, u"Now "_s + account.name, u"এখন "_s + account.name)
                                        : tr2(ctx, u"A tour operator paying for them, found by name or number"_s,
                                            u"তাঁদের হয়ে টাকা দেওয়া ট্যুর অপারেটর, নাম বা নম্বরে খুঁজুন"_s),
            u"chosen"_s);
        // The search stands only under the chosen row; picked is kept when the user goes to
        // another option, so coming back finds it still chosen.
        if (to == u"other"_s)
            rows << searchPart();
        views << partyBox(rows) << partyGap(14);
        // Three outcomes: a new target with no money gives a note, a new target with money gives
        // the entry and the history line, and the present ledger gives the note that the booking
        // is in it. With no target none of them shows.
        const std::optional<AccountTarget> goesTo = target();
        if (goesTo && !same()) {
            if (account.money == 0) {
                views << partyQuiet(tr2(ctx, u"No money is in the books for this booking yet, so nothing moves."_s,
                                   u"এই বুকিংয়ের কোনো টাকা এখনও হিসাবে নেই, তাই কিছু সরে না।"_s),
                    u"wa-nothing"_s);
            } else {
                // Amounts in the entry are positive and the sign chooses the sides. With 1500
                // owed, the new ledger is debited 1500 and the old credited 1500; with -800, the
                // old is debited 800 and the new credited 800.
                const double amount = std::abs(account.money);
                const bool owed = account.money > 0;
                const QString moved = AccWordsX::rupees2(ctx, amount);
                auto *will = new EntryWill({ .title = tr2(ctx, u"What it will do"_s, u"কী হবে"_s),
                    .subtitle = journal() + u" · "_s + tr2(ctx, u"Today"_s, u"আজ"_s),
                    .lines = { { true, owed ? goesTo->name : account.name, amount },
                        { false, owed ? account.name : goesTo->name, amount } },
                    .note = tr2(ctx,
                        moved + u" moves from "_s + account.name + u" to "_s + goesTo->name
                            + u" today. Its bill and money go to "_s + goesTo->name + u" from now on."_s,
                        moved + u" আজ "_s + account.name + u" থেকে "_s + goesTo->name + u"-এ সরবে। এখন থেকে এর বিল আর টাকা "_s
                            + goesTo->name + u"-এ যাবে।"_s) });
                will->setObjectName(u"wa-will"_s);
                const QString n = L10nX::n(ctx, double(number));
                // Gets the frame as its parent at once, since its leading word depends on the
                // window it stands in.
                auto *history = new HistoryPreview(tr2(ctx,
                    partyMe(container) + u" put booking "_s + n + u" ("_s + guest + u") in "_s + goesTo->name
                        + u"’s ledger (was "_s + account.name + u"); "_s + moved + u" moved by "_s + journal(),
                    partyMe(container) + u" বুকিং "_s + n + u" ("_s + guest + u") "_s + goesTo->name
                        + u"-এর খাতায় রাখলেন (আগে ছিল "_s + account.name + u"); "_s + journal() + u"-এ "_s + moved
                        + u" সরল"_s), frame);
                history->setObjectName(u"wa-history"_s);
                views << will << partyGap(12) << history;
            }
            views << partyGap(12);
        } else if (goesTo) {
            views << partyQuiet(tr2(ctx, u"The booking is in this ledger now."_s, u"বুকিংটা এখন এই খাতাতেই আছে।"_s), u"wa-same"_s)
                  << partyGap(12);
        }
        views << partyQuiet(tr2(ctx, u"The bill still prints the guest’s name and number as typed on it."_s,
                           u"বিলে অতিথির যে নাম আর নম্বর লেখা হয়, সেটাই ছাপা হয়।"_s),
            u"wa-bill-note"_s);
        return views;
    }

    // Under the "other" row: the search and its candidates.
    QWidget *searchPart()
    {
        const Ctx &ctx = this->ctx();
        auto *part = new QWidget;
        QVBoxLayout *column = columnOf(part, 10, { 46, 4, 14, 12 });
        column->addWidget(search.input(*keep, ctx, u"wa-search"_s));
        // Below two characters only the field is shown: "R" lists nothing, "Ra" lists an answer.
        if (search.text().size() < 2)
            return part;
        const QList<QWidget *> answer = search.answer(ctx, u"wa"_s, account.ledgerId, [this, &ctx](const AccLedger &one) {
            // Copied from the answer, as the press can come after the ledger it refers to is gone.
            const PartyCandidate candidate = PartyCandidate::of(one);
            return new PartyRadioRow(u"wa-pick-"_s + one.id,
                one.name + u" · "_s + mobileWords(one.mobile) + u" · "_s + owesWords(ctx, one.balance), {},
                picked && picked->id == one.id, std::nullopt, [this, candidate] {
                    picked = candidate;
                    requestDraw();
                });
        });
        for (QWidget *view : answer)
            column->addWidget(view);
        return part;
    }

    QCoro::Task<> save()
    {
        if (same())
            co_return;
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        // Copied before the await, so the message is in the language in force when Save was
        // pressed.
        const Ctx words = ctx();
        // Only "other" has a different name in the request; "number" and "own" go out as they are.
        const QString sent = to == u"other"_s ? u"ledger"_s : to;
        // picked may be left over from an earlier visit to "other", so its id goes along only
        // while that option is chosen.
        const std::optional<QString> ledgerId = to == u"other"_s && picked ? std::optional(picked->id) : std::nullopt;
        error.clear();
        requestDraw();
        // After the await the dialog may be gone; alive guards the later use of its members.
        const Alive alive(this);
        BookingAccount now;
        try {
            auto setting = api->setBookingAccount(bookingId, sent, ledgerId);
            now = co_await setting;
        } catch (const std::exception &failure) {
            if (alive) {
                error = errorText(words, failure);
                requestDraw();
            }
            co_return;
        }
        if (!alive || !frame)
            co_return;
        // now is the service's answer, so the message names the ledger the booking ended up in
        // rather than the one previewed.
        const QString n = L10nX::n(words, double(number));
        closeAfterWrite(container, frame, anchor, tr2(words, u"Booking "_s + n + u" is in "_s + now.name + u"’s ledger now"_s,
                                     u"বুকিং "_s + n + u" এখন "_s + now.name + u"-এর খাতায়"_s));
    }

    // As the line showed it: the panel does not read it again.
    BookingAccount account;
    QString bookingId;
    qint64 number;
    QString guest;
    // One of "number", "own" and "other".
    QString to;
    std::optional<PartyCandidate> picked;
    QString error;
    PartySearch search { container, this, [this] { requestDraw(); } };
    GoButton *saveButton;
};

} // namespace

QCoro::Task<> openWhoseAccount(ProviderContainer &container, QWidget *context, const BookingAccount &account,
    const QString &bookingId, qint64 number, const QString &guest)
{
    // The values are copied because the coroutine's reference parameters may end before the panel
    // does; the container must outlive it.
    const PanelBuilder build = [&container, account, bookingId, number, guest](QWidget *opener, bool sheet) {
        return (new WhoseAccountDialog(container, opener, account, bookingId, number, guest, sheet))->takeFrame();
    };
    co_await showDeskPanel(context, build, whoseWidth, { .tall = true });
}

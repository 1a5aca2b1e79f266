/*
 * Lets the desk say which saved person is which guest of the booking, then takes the chosen IDs
 * over. guessGuests fills the first choices, the dropdowns change them in chosen, and use() sends
 * one request for each person with a guest, through runCardCall. Afterwards the guests are
 * invalidated and the done callback tells the owner to put the card away. The entries of people
 * and chosen run side by side, so one index serves both.
 */
#include "people_card.h"

#include "card_call.h"
#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/guests/guests_state.h"
#include "features/guests/id_kind.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int forWidth = 320;

// Case and outer spaces do not count: " Asha Roy" equals "asha roy". Spaces inside the name do.
QString sameName(const QString &name) { return name.trimmed().toLower(); }

// "Aadhaar · XXXX XXXX 4821 · Version 2 · Taken Mon, 5 Mar".
QString personLine(const Ctx &ctx, const CardPerson &person)
{
    QStringList parts { idKindWords(ctx, person.idType), person.idShown,
        tr2(ctx, u"Version "_s, u"সংস্করণ "_s) + L10nX::n(ctx, double(person.version)) };
    if (person.takenOn)
        parts << tr2(ctx, u"Taken "_s, u"তোলা "_s) + BookingWordsX::dayDate(ctx, *person.takenOn);
    // Drops the empty parts, such as a missing idShown, so the join leaves no doubled " · ".
    parts.removeAll(QString());
    return parts.join(u" · "_s);
}

QString guestChoiceWords(const Ctx &ctx, const StayGuest &guest)
{
    const QString name = guest.name.isEmpty() ? tr2(ctx, u"Name not typed yet"_s, u"নাম এখনও লেখা হয়নি"_s) : guest.name;
    return name + u" · "_s + tr2(ctx, u"Room "_s, u"রুম "_s) + guest.room;
}

} // namespace

// Goes through the people in order and gives each a free guest of the same name, else the first
// free guest whose ID is due, else none. A guest is given out once. With people Asha and Bina and
// guests Asha (ID in) and Chitra (due), Asha gets Asha and Bina gets Chitra.
QList<PersonChoice> guessGuests(const QList<CardPerson> &people, const QList<StayGuest> &guests)
{
    QSet<QString> taken;
    QList<PersonChoice> guessed;
    for (const CardPerson &person : people) {
        const auto free = [&](const StayGuest &guest) { return !taken.contains(guest.id); };
        auto found = std::find_if(guests.begin(), guests.end(),
            [&](const StayGuest &guest) { return free(guest) && sameName(guest.name) == sameName(person.name); });
        if (found == guests.end())
            found = std::find_if(
                guests.begin(), guests.end(), [&](const StayGuest &guest) { return free(guest) && guest.due; });
        std::optional<QString> guest;
        if (found != guests.end()) {
            guest = found->id;
            taken.insert(found->id);
        }
        guessed.append({ person.versionId, guest });
    }
    return guessed;
}

// The guess is made once, here. setGuests() does not guess again, so a later answer leaves the
// desk's choices alone.
PeopleCard::PeopleCard(ProviderContainer &container, const Ctx &ctx, Booking shownBooking, GuestsInfo answer,
    QList<CardPerson> found, std::function<void()> whenDone, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shownBooking))
    , guests(std::move(answer))
    , people(std::move(found))
    , done(std::move(whenDone))
    , chosen(guessGuests(people, guests.guests))
    , column(new QVBoxLayout)
{
    setObjectName(u"gd-people"_s);
    auto *inside = new QWidget;
    inside->setLayout(column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new TolloraCard(inside, { .padding = { 16, 14, 16, 14 } }));
    draw();
}

void PeopleCard::setGuests(const GuestsInfo &answer)
{
    const auto labels = [this](const GuestsInfo &info) {
        QStringList shown;
        for (const StayGuest &guest : info.guests)
            shown << guest.id + guestChoiceWords(words, guest);
        return shown;
    };
    // A redraw would close an open dropdown, so it is done only if a label changed. The ids are
    // compared too, in order, because the drawn dropdowns point into the guest list by position.
    // While busy the new list is just stored.
    const bool changed = labels(answer) != labels(guests);
    guests = answer;
    if (changed && !busy)
        draw();
}

void PeopleCard::draw()
{
    const Ctx &ctx = words;
    clearLayout(column);
    // clearLayout takes the old button down, so the pointer is emptied before anything can reach
    // it.
    useButton = nullptr;
    column->addWidget(new KitLabel(tr2(ctx, u"Who of these is here today?"_s, u"এঁদের মধ্যে আজ কে এসেছেন?"_s), 15,
        QFont::Bold, &TolloraColors::ink));
    column->addWidget(new KitLabel(
        tr2(ctx,
            u"Nothing shows without the guest’s code. Another hotel’s new photo never changes what this hotel saw."_s,
            u"অতিথির কোড ছাড়া কিছুই দেখা যায় না। অন্য হোটেলের নতুন ছবি এই হোটেল যা দেখেছে তা কখনও বদলায় না।"_s),
        12.5, QFont::Normal, &TolloraColors::muted));
    if (people.isEmpty()) {
        auto *none = new KitLabel(
            tr2(ctx,
                u"No saved IDs for this number. Take them here; with the guest’s code they are saved for next time."_s,
                u"এই নম্বরে কোনো আগের আইডি নেই। এখানেই তুলুন; অতিথির কোড দিয়ে পরের বারের জন্য রাখা থাকবে।"_s),
            13.5, QFont::Normal, &TolloraColors::ink);
        none->setObjectName(u"gd-people-none"_s);
        column->addWidget(none);
    }
    for (int i = 0; i < people.size(); ++i)
        column->addWidget(personBox(people[i], i));
    const QPointer<PeopleCard> self(this);
    auto *button = new GoButton(tr2(ctx, u"Use these"_s, u"এগুলো নিন"_s),
        [self] {
            if (self)
                self->use();
        },
        { .icon = u"check"_s, .busy = busy, .tone = GoTone::create });
    button->setObjectName(u"gd-use"_s);
    useButton = button;
    auto *row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch(1);
    column->addLayout(row);
    enableUse();
}

QWidget *PeopleCard::personBox(const CardPerson &person, int index)
{
    const Ctx &ctx = words;
    auto *box = new QWidget;
    box->setObjectName(u"gd-person-"_s + person.versionId);
    auto *line = new QVBoxLayout(box);
    line->setContentsMargins(0, 6, 0, 0);
    line->setSpacing(4);
    line->addWidget(new KitLabel(person.name, 14.5, QFont::Bold, &TolloraColors::ink));
    line->addWidget(new KitLabel(personLine(ctx, person), 12.5, QFont::Normal, &TolloraColors::muted));
    // Item 0 is "Not here today" and guest g sits at g + 1, so picking item 2 chooses guests[1].
    // The range test in onChanged turns item 0, or a position beyond the list, into no guest.
    QStringList items { tr2(ctx, u"Not here today"_s, u"আজ আসেননি"_s) };
    int current = 0;
    for (int g = 0; g < guests.guests.size(); ++g) {
        items << guestChoiceWords(ctx, guests.guests[g]);
        if (chosen[index].second == guests.guests[g].id)
            current = g + 1;
    }
    auto *pick = new Dropdown({ .items = items,
        .chosen = current,
        .onChanged =
            [this, index](int picked) {
                chosen[index].second = picked > 0 && picked <= guests.guests.size()
                    ? std::optional(guests.guests[picked - 1].id)
                    : std::nullopt;
                enableUse();
            },
        .dense = true,
        .key = u"gd-for-"_s + person.versionId });
    pick->setEnabled(!busy);
    auto *forBox = new FieldBox(tr2(ctx, u"For"_s, u"কার জন্য"_s), pick);
    forBox->setMaximumWidth(forWidth);
    line->addWidget(forBox);
    return box;
}

// Called after each draw and each choice: the button needs at least one person with a guest, and
// no request under way.
void PeopleCard::enableUse()
{
    if (!useButton)
        return;
    const bool any
        = std::any_of(chosen.begin(), chosen.end(), [](const PersonChoice &c) { return c.second.has_value(); });
    useButton->setEnabled(any && !busy);
}

QCoro::Task<> PeopleCard::use()
{
    return runCardCall({ this, container, words, busy, [this] { draw(); } }, [this](GuestsApi &api) -> QCoro::Task<bool> {
        // What the loop needs is copied first: the card may close while an ID is being taken.
        const Alive alive(this);
        const QList<PersonChoice> taking = chosen;
        const QString bookingId = booking.id;
        ProviderContainer &store = container;
        qint64 used = 0;
        // The IDs are taken one after another, and people marked as not here are passed over. The
        // count for the toast goes up only after a request has come back.
        for (const auto &[versionId, guestId] : taking) {
            if (!guestId)
                continue;
            auto using_ = api.use(bookingId, *guestId, versionId);
            co_await using_;
            ++used;
        }
        // Comes before the alive test, so the booking is read again even if the card closed
        // meanwhile.
        store.invalidate(guestsProvider(bookingId));
        if (!alive)
            co_return false;
        Toast::show(this,
            L10nX::n(words, double(used))
                + tr2(words, u" IDs taken from the guest’s saved IDs."_s, u"টা আইডি অতিথির আগের আইডি থেকে নেওয়া হলো।"_s));
        // Returning false makes runCardCall skip its own ending, so the busy flag is cleared here.
        // It comes before done(), which hands the card back to its owner to be removed.
        busy = false;
        if (done)
            done();
        co_return false;
    });
}

#pragma once
// The saved people a guest's code opened: which of this booking's guests each one is (first
// guessed, then the desk's choice), and taking their IDs into those guests one after another.

#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/guests/guest_records.h"
#include "features/guests/guests_info.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class BusyButton;
class Dropdown;
class ProviderContainer;
class QVBoxLayout;

// A saved person's version id and the guest chosen for it, none for "Not here today".
using PersonChoice = std::pair<QString, std::optional<QString>>;

// The first guess, in the people's order: a guest of the same name (trimmed, any case), else the
// first guest whose ID is due; never one guest for two people.
QList<PersonChoice> guessGuests(const QList<CardPerson> &people, const QList<StayGuest> &guests);

class PeopleCard final : public QWidget {
public:
    PeopleCard(ProviderContainer &container, const Ctx &ctx, Booking booking, GuestsInfo guests,
        QList<CardPerson> people, std::function<void()> done, QWidget *parent = nullptr);

    // The guests read again: the choices stay as they are.
    void setGuests(const GuestsInfo &answer);
    const QList<PersonChoice> &choices() const { return chosen; }
    QCoro::Task<> use();

private:
    void draw();
    QWidget *personBox(const CardPerson &person, int index);
    void enableUse();

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    GuestsInfo guests;
    QList<CardPerson> people;
    std::function<void()> done;
    QList<PersonChoice> chosen;
    bool busy = false;
    QVBoxLayout *column;
    BusyButton *useButton = nullptr;
};

// What the booking detail and the phone's action bar offer for each state of a booking and set
// of rights, the kept-rate notes, the money tag and the booking's history filter.

#include "core/auth/hotel_summary.h"
#include "core/format/booking_words.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/tag.h"
#include "features/bookings/booking_tags.h"
#include "features/bookings/detail/booking_history.h"
#include "features/bookings/detail/detail_plan.h"
#include "features/bookings/detail/kept_notes.h"
#include "features/setup/setup_data/setup_data.h"
#include "booking_json.h"
#include "test_main.h"
#include "test_languages.h"

#include <QJsonArray>

#include <memory>

using namespace Qt::StringLiterals;

namespace {


// The hotel's clock in every case: 5 March 2026, 10:00.
const QDateTime hotelNow(QDate(2026, 3, 5), QTime(10, 0));

// The right to view accounts is not in this list, yet the row "every right" expects the account
// line, so one of these rights must be enough to show it as well.
const QStringList allRights { u"booking.edit"_s, u"booking.cancel"_s, u"frontdesk.check_in_out"_s,
    u"frontdesk.room_change"_s, u"money.collect"_s, u"money.delete_payment"_s, u"money.refund"_s, u"bill.make"_s,
    u"activity.view"_s };

// An empty list gives a signed-in hotel that grants nothing. That is a different case from
// std::nullopt, which the rights test passes when there is no hotel summary at all.
std::optional<HotelSummary> hotelWith(const QStringList &rights)
{
    return HotelSummary::fromJson({ { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"roleName"_s, u"Owner"_s },
        { u"roleKind"_s, u"Owner"_s }, { u"permissions"_s, QJsonArray::fromStringList(rights) } });
}

// The stay id and room id come from the number, so "101" gives "st-101" and "r101", and two rooms
// of one booking never share an id. An open stay has no `out` time, and that is how a room still
// in use differs from one that was left.
RoomStay stayIn(const QString &number, bool open)
{
    RoomStay stay;
    stay.id = u"st-"_s + number;
    stay.roomId = u"r"_s + number;
    stay.number = number;
    stay.roomTypeId = u"t1"_s;
    stay.in = QDateTime(QDate(2026, 3, 3), QTime(14, 10));
    stay.inBy = u"Papiya Sen"_s;
    // A closed stay ends at 9:00 on 5 March, one hour before hotelNow, so the guest has already
    // gone when the plan is made.
    if (!open)
        stay.out = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    return stay;
}

// The kind defaults to "taken", the only kind that onlyATakenPaymentCanBeRemoved() expects to be
// removable. Other kinds have to be passed by name.
PaymentEntry payment(const QString &id, double amount, const QString &kind = u"taken"_s)
{
    PaymentEntry entry;
    entry.id = id;
    entry.amount = amount;
    entry.mode = u"cash"_s;
    entry.kind = kind;
    entry.takenAt = hotelNow;
    return entry;
}

enum class State { upcoming, arriving, partlyIn, in, left, cancelled };

// Two rooms of t1 for two nights, ₹6,000 with ₹1,000 paid, in each state.
Booking bookingIn(State state)
{
    // The lines and the money totals come from bookingJson(). What follows replaces dates, length,
    // payments, stays and status, but never booking.money, so a test that needs another paid sum
    // sets money.paid itself.
    Booking booking = Booking::fromJson(bookingJson());
    // These dates serve the states with stays. Check-out falls at 11:00 on the day of hotelNow,
    // one hour ahead of it, so guests who are in are due to leave today but are not late.
    booking.checkIn = QDateTime(QDate(2026, 3, 3), QTime(14, 0));
    booking.checkOut = QDateTime(QDate(2026, 3, 5), QTime(11, 0));
    booking.length = 2;
    booking.payments = { payment(u"p1"_s, 1000) };
    switch (state) {
    case State::upcoming:
        booking.checkIn = QDateTime(QDate(2026, 3, 8), QTime(14, 0));
        booking.checkOut = QDateTime(QDate(2026, 3, 10), QTime(11, 0));
        break;
    case State::arriving:
        // Check-in is at 14:00 while hotelNow is 10:00 the same day. The table expects check-in to
        // be offered all the same, so the day decides and not the hour.
        booking.checkIn = QDateTime(QDate(2026, 3, 5), QTime(14, 0));
        booking.checkOut = QDateTime(QDate(2026, 3, 7), QTime(11, 0));
        break;
    case State::partlyIn:
        // One of the two booked rooms has a stay. The booking began on 3 March, so the missing
        // room was due two days ago and not today, which is the difference from partlyInToday().
        booking.stays = { stayIn(u"101"_s, true) };
        break;
    case State::in:
        booking.stays = { stayIn(u"101"_s, true), stayIn(u"102"_s, true) };
        break;
    case State::left:
        booking.stays = { stayIn(u"101"_s, false), stayIn(u"102"_s, false) };
        break;
    case State::cancelled:
        booking.status = u"cancelled"_s;
        booking.checkIn = QDateTime(QDate(2026, 3, 8), QTime(14, 0));
        break;
    }
    return booking;
}

// A booking arriving today with one of its two rooms in: more rooms arrive today.
Booking partlyInToday()
{
    // It differs from State::partlyIn only in the booked dates, 5 to 7 March in place of 3 to 5
    // March. The two cases together show that the arrival day decides whether check-in is still
    // offered for the second room.
    Booking booking = bookingIn(State::arriving);
    booking.stays = { stayIn(u"101"_s, true) };
    return booking;
}

// `seasonRate` is only the Holi rate with AC; the rate without AC is fixed at 2,000. Holi runs
// from 5 to 10 March, so a stay of four nights from 3 March has two plain nights, 3 and 4, and two
// Holi nights, 5 and 6.
SetupData setupWith(double seasonRate)
{
    const QJsonObject type { { u"id"_s, u"t1"_s }, { u"name"_s, u"AC Double"_s }, { u"beds"_s, 2 }, { u"ac"_s, true },
        { u"guestsIncluded"_s, 2 }, { u"maxGuests"_s, 3 }, { u"rateNight"_s, 1500 }, { u"rateNightNoAc"_s, 1200 } };
    const QJsonObject holi { { u"id"_s, u"s1"_s }, { u"name"_s, u"Holi"_s }, { u"firstNight"_s, u"2026-03-05"_s },
        { u"lastNight"_s, u"2026-03-10"_s },
        { u"rates"_s,
            QJsonArray { QJsonObject { { u"roomTypeId"_s, u"t1"_s }, { u"rateNight"_s, seasonRate },
                { u"rateNightNoAc"_s, 2000 } } } } };
    return SetupData::fromJson({ { u"hotel"_s, QJsonObject { { u"name"_s, u"Sagarika"_s } } }, { u"floors"_s, QJsonArray() },
                                   { u"roomTypes"_s, QJsonArray { type } }, { u"rooms"_s, QJsonArray() },
                                   { u"seasons"_s, QJsonArray { holi } } },
        u"h1"_s);
}

// `days` are days of March 2026. With `holi` set, the part carries the id "s1" that setupWith()
// gives its season, so the two can be matched. Without it the part belongs to no season, even when
// its nights fall inside Holi, which is how a booking made before the season is built.
RatePart part(const QList<int> &days, double rate, bool holi = false, bool noAc = false)
{
    RatePart made;
    for (int day : days)
        made.nights << QDate(2026, 3, day);
    made.rate = rate;
    made.noAc = noAc;
    if (holi) {
        made.seasonId = u"s1"_s;
        made.seasonName = u"Holi"_s;
    }
    return made;
}

// One line of t1 from 3 March for four nights at ₹1,500, priced by `parts`.
std::pair<Booking, BookingLine> stayPricedBy(const QList<RatePart> &parts, bool noAc = false)
{
    // The booking is cut down to a single line, and that same line is returned beside it because
    // keptNotes() takes both. Changing one of the returned pair later would not change the other.
    Booking booking = Booking::fromJson(bookingJson());
    booking.length = 4;
    BookingLine line = booking.lines.first();
    line.rate = 1500;
    line.noAc = noAc;
    line.parts = parts;
    booking.lines = { line };
    return { booking, line };
}

// An undefined `no` leaves the data empty. A default QJsonValue() is null and not undefined, so it
// is stored as a "no" key holding null.
ActivityItem action(const QString &key, const QJsonValue &no)
{
    ActivityItem item;
    item.action = key;
    if (!no.isUndefined())
        item.data = QJsonObject { { u"no"_s, no } };
    return item;
}

} // namespace

// The macro has to stand outside any namespace, so it comes after the unnamed one is closed. It
// lets the enums be used as column types in the data tables.
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(StayMark)
Q_DECLARE_METATYPE(BarPrimary)

class BookingDetailRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the slot of the same name without "_data" once for each row here. Values are
    // streamed in the order of addColumn, and eight of the ten columns are bools, so a value in
    // the wrong place still compiles and then checks the wrong field.
    void eachStateShowsItsSections_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<StayMark>("mark");
        QTest::addColumn<bool>("stay");
        QTest::addColumn<bool>("guests");
        QTest::addColumn<bool>("bill");
        QTest::addColumn<bool>("balance");
        QTest::addColumn<bool>("advance");
        QTest::addColumn<bool>("manage");
        QTest::addColumn<bool>("checkIn");
        QTest::addColumn<bool>("checkOut");
        QTest::newRow("upcoming") << State::upcoming << StayMark::none << false << false << true << true << false << true << false << false;
        // The stay and guests parts are expected on the arrival day although no room has a stay
        // yet.
        QTest::newRow("arriving today") << State::arriving << StayMark::arriving << true << true << true << true << false << true << true << false;
        // One room is not in, but its arrival day has passed, so only check-out is expected.
        // Managing the booking ends with the first stay.
        QTest::newRow("partly in") << State::partlyIn << StayMark::partlyIn << true << true << true << true << false << false << false << true;
        QTest::newRow("in") << State::in << StayMark::allIn << true << true << true << true << false << false << false << true;
        QTest::newRow("left") << State::left << StayMark::checkedOut << true << true << true << true << false << false << false << false;
        // The advance box is expected because the booking still holds the payment of ₹1,000 and
        // has no charge bill. The bill section and balance strip give way to it.
        QTest::newRow("cancelled with an advance") << State::cancelled << StayMark::none << false << false << false << false << true << false << false << false;
    }
    void eachStateShowsItsSections()
    {
        QFETCH(State, state);
        const DetailPlan plan = detailPlan(bookingIn(state), hotelWith(allRights), true, hotelNow);
        QTEST(plan.mark, "mark");
        QTEST(plan.stayShown, "stay");
        QTEST(plan.guestsSummary, "guests");
        QTEST(plan.billSection, "bill");
        QTEST(plan.balanceStrip, "balance");
        QTEST(plan.advanceBox, "advance");
        QTEST(plan.manage, "manage");
        QTEST(plan.checkIn, "checkIn");
        QTEST(plan.checkOut, "checkOut");
        // Staying longer has no column of its own: in each state it must be offered exactly when
        // check-out is.
        QCOMPARE(plan.stayLonger, plan.checkOut);
        QCOMPARE(plan.numbersAllowed, state != State::cancelled);
        QCOMPARE(plan.removePayments, state != State::cancelled);
        // These three states are the ones with stays. An arriving booking shows the bill section
        // but cannot have its bill made yet.
        QCOMPARE(plan.makeBill, state == State::partlyIn || state == State::in || state == State::left);
    }

    void aBookingPartlyInWithMoreArrivingTodayOffersBothDeskSteps()
    {
        // With one room in and another due today, both desk steps must be open at once, unlike
        // State::partlyIn, which expects check-out alone.
        const DetailPlan plan = detailPlan(partlyInToday(), hotelWith(allRights), true, hotelNow);
        QVERIFY(plan.checkIn);
        QVERIFY(plan.checkOut);
        QVERIFY(plan.stayLonger);
        QCOMPARE(plan.mark, StayMark::partlyIn);
    }

    void aPastCheckInWithoutStayShowsTheRoomsSection()
    {
        // Arrival was yesterday, departure is 10 March and nobody has come in. Having no stays and
        // no arrival today, the plan must show neither the stay part nor check-in.
        Booking late = bookingIn(State::upcoming);
        late.checkIn = QDateTime(QDate(2026, 3, 4), QTime(14, 0));
        const DetailPlan plan = detailPlan(late, hotelWith(allRights), true, hotelNow);
        QVERIFY(!plan.stayShown);
        QVERIFY(!plan.checkIn);
    }

    // The booking is an upcoming one in every row, so differences come only from the rights and
    // the summary. In each row `lock` is the opposite of `cancel`: a user who cannot cancel gets
    // the locked control instead.
    void rightsDecideTheControls_data()
    {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("hotelOpen");
        QTest::addColumn<bool>("change");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("takeMoney");
        QTest::addColumn<bool>("account");
        QTest::addColumn<bool>("history");
        QTest::newRow("every right") << allRights << true << true << true << false << true << true << true;
        QTest::newRow("edit without cancel") << QStringList { u"booking.edit"_s } << true << true << false << true << false << false << false;
        QTest::newRow("accounts only") << QStringList { u"accounts.view"_s } << true << false << false << true << false << true << false;
        // The rights listed here have no effect, because hotelOpen is false and the test then
        // passes std::nullopt. Without a summary the plan must act as if no right were held.
        QTest::newRow("no summary") << allRights << false << false << false << true << false << false << false;
    }
    void rightsDecideTheControls()
    {
        QFETCH(QStringList, rights);
        QFETCH(bool, hotelOpen);
        const DetailPlan plan = detailPlan(
            bookingIn(State::upcoming), hotelOpen ? hotelWith(rights) : std::nullopt, true, hotelNow);
        QTEST(plan.changeBooking, "change");
        QTEST(plan.cancelBooking, "cancel");
        QTEST(plan.cancelLock, "lock");
        QTEST(plan.takeMoney, "takeMoney");
        QTEST(plan.accountLine, "account");
        QTEST(plan.history, "history");
    }

    void takingMoneyNeedsADueAndTheSetup()
    {
        Booking paid = bookingIn(State::in);
        // Setting paid equal to total brings the due to zero. The payment list is left alone, so
        // the result rests on the money totals.
        paid.money.paid = paid.money.total;
        QVERIFY(!detailPlan(paid, hotelWith(allRights), true, hotelNow).takeMoney);
        QVERIFY(!detailPlan(bookingIn(State::in), hotelWith(allRights), false, hotelNow).takeMoney);
        // This is the counterpart of the two checks above: the same state with a due and with the
        // setup. It shows that each refusal came from the one thing that was changed.
        QVERIFY(detailPlan(bookingIn(State::in), hotelWith(allRights), true, hotelNow).takeMoney);
    }

    void onlyATakenPaymentCanBeRemoved()
    {
        const DetailPlan plan = detailPlan(bookingIn(State::in), hotelWith(allRights), true, hotelNow);
        QVERIFY(removable(plan, payment(u"p1"_s, 500)));
        for (const QString &kind : { u"refund"_s, u"moved_out"_s, u"moved_in"_s })
            QVERIFY2(!removable(plan, payment(u"p2"_s, 500, kind)), qPrintable(kind));
        // The payment is of the right kind here, but the user may only collect money. Removing
        // needs the right to delete payments too.
        QVERIFY(!removable(detailPlan(bookingIn(State::in), hotelWith({ u"money.collect"_s }), true, hotelNow),
            payment(u"p1"_s, 500)));
    }

    void theAdvanceBoxNeedsMoneyHeldAndNoLiveCharge_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("chargeStatus");
        QTest::addColumn<bool>("box");
        QTest::newRow("an advance held") << 1000.0 << QString() << true;
        QTest::newRow("nothing paid") << 0.0 << QString() << false;
        QTest::newRow("kept as a charge") << 1000.0 << u"ok"_s << false;
        QTest::newRow("the charge bill cancelled") << 1000.0 << u"cancelled"_s << true;
    }
    void theAdvanceBoxNeedsMoneyHeldAndNoLiveCharge()
    {
        QFETCH(double, paid);
        QFETCH(QString, chargeStatus);
        Booking booking = bookingIn(State::cancelled);
        // Only the payment list changes, while booking.money stays as bookingIn() left it. The
        // rows with and without an advance therefore show that the box follows the payments
        // themselves.
        booking.payments = paid > 0 ? QList { payment(u"p1"_s, paid) } : QList<PaymentEntry> {};
        // An empty status means no bill at all. Otherwise one charge bill takes the whole advance,
        // and its status decides: "ok" has used the money up, while "cancelled" leaves it held
        // again, so the box returns.
        if (!chargeStatus.isEmpty())
            booking.bills = { BookingBill { .id = u"bl1"_s, .number = u"C-1"_s, .kind = u"charge"_s, .status = chargeStatus,
                .total = paid, .madeAt = hotelNow } };
        const DetailPlan plan = detailPlan(booking, hotelWith(allRights), true, hotelNow);
        QTEST(plan.advanceBox, "box");
        QCOMPARE(plan.advanceChoices, plan.advanceBox);
        // The choices are checked without any rights as well, and must then be missing in every
        // row, even where money is held.
        QVERIFY(!detailPlan(booking, hotelWith({}), true, hotelNow).advanceChoices);
    }

    void theBarOffersTheMainStepMoneyAndMore_data()
    {
        QTest::addColumn<Booking>("booking");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<BarPrimary>("primary");
        QTest::addColumn<bool>("money");
        QTest::addColumn<QList<BarItem>>("menu");
        const QDate today = hotelNow.date();
        Booking allInPaid = bookingIn(State::in);
        allInPaid.money.paid = allInPaid.money.total;
        // The menu is compared as a list, so the order of its items counts as well as their
        // presence.
        QTest::newRow("arriving today, nothing paid")
            << bookingIn(State::arriving) << allRights << today << BarPrimary::checkIn << true
            << QList { BarItem::change, BarItem::cancel };
        // Both check-in and check-out are open for this booking, but the bar has room for one main
        // step, and check-in must win. Staying longer remains in the menu.
        QTest::newRow("partly in, more arriving today")
            << partlyInToday() << allRights << today << BarPrimary::checkIn << true
            << QList { BarItem::stayLonger, BarItem::guests };
        QTest::newRow("all in, nothing due")
            << allInPaid << allRights << today << BarPrimary::checkOut << false << QList { BarItem::stayLonger, BarItem::guests };
        // The bar is given a date by its caller, here 6 March for a booking that arrives on 5
        // March. The main step disappears, while money and the menu stay as they were on the
        // arrival day.
        QTest::newRow("already tomorrow on this device")
            << bookingIn(State::arriving) << allRights << today.addDays(1) << BarPrimary::none << true
            << QList { BarItem::change, BarItem::cancel };
        QTest::newRow("cancelled") << bookingIn(State::cancelled) << allRights << today << BarPrimary::none << false
                                   << QList<BarItem> {};
        // Guests needs no right, only stays, so it is the one item left.
        QTest::newRow("no rights, with stays")
            << bookingIn(State::in) << QStringList {} << today << BarPrimary::none << false << QList { BarItem::guests };
    }
    void theBarOffersTheMainStepMoneyAndMore()
    {
        QFETCH(Booking, booking);
        QFETCH(QStringList, rights);
        QFETCH(QDate, today);
        const BarPlan plan = barPlan(booking, hotelWith(rights), true, today);
        QTEST(plan.primary, "primary");
        QTEST(plan.takeMoney, "money");
        QTEST(plan.menu, "menu");
    }

    void aCancelledBookingWithoutStaysLeavesTheBarEmpty()
    {
        QVERIFY(barPlan(bookingIn(State::cancelled), hotelWith(allRights), true, hotelNow.date()).empty());
    }

    void keptNotesNameTheSeasonsThatChanged_data()
    {
        QTest::addColumn<QList<RatePart>>("booked");
        QTest::addColumn<bool>("noAc");
        QTest::addColumn<double>("seasonRate");
        QTest::addColumn<QStringList>("notes");
        // The nights are worded by the same helper the app offers, so the expected sentence checks
        // which nights are named without fixing how a list of nights is written.
        const QString holiNights = BookingWordsX::nightList(english, { QDate(2026, 3, 5), QDate(2026, 3, 6) });
        // Nights 5 and 6 now lie in Holi, but the booked part names no season, so the note tells
        // that they stay at the booked ₹1,500.
        QTest::newRow("booked before the season")
            << QList { part({ 3, 4, 5, 6 }, 1500) } << false << 2500.0
            << QStringList { u"Booked before the Holi rate was set, so "_s + holiNights + u" stay at ₹1,500."_s };
        // The booked part does name Holi, at 2,300, while the setup now asks 2,500. The note gives
        // the new rate and not the booked one.
        QTest::newRow("the season's rate raised since")
            << QList { part({ 3, 4 }, 1500), part({ 5, 6 }, 2300, true) } << false << 2500.0
            << QStringList { u"New bookings now pay ₹2,500 on Holi nights. This booking keeps its rate."_s };
        QTest::newRow("unchanged") << QList { part({ 3, 4 }, 1500), part({ 5, 6 }, 2500, true) } << false << 2500.0
                                   << QStringList {};
        // The booked 2,000 has to be compared with the season's rate without AC, also 2,000.
        // Compared with the AC rate of 2,500 it would wrongly give a note.
        QTest::newRow("a line without AC keeps the rate without AC")
            << QList { part({ 3, 4 }, 1200, false, true), part({ 5, 6 }, 2000, true, true) } << true << 2500.0
            << QStringList {};
    }
    void keptNotesNameTheSeasonsThatChanged()
    {
        QFETCH(QList<RatePart>, booked);
        QFETCH(bool, noAc);
        QFETCH(double, seasonRate);
        const auto [booking, line] = stayPricedBy(booked, noAc);
        QTEST(keptNotes(english, booking, line, setupWith(seasonRate)), "notes");
    }

    void keptNotesReadInBengali()
    {
        const auto [booking, line] = stayPricedBy({ part({ 3, 4 }, 1500), part({ 5, 6 }, 2300, true) });
        // The digits and the sentence change with the language, while the season's name stays as
        // the hotel typed it.
        QCOMPARE(keptNotes(bengali, booking, line, setupWith(2500)),
            QStringList { u"নতুন বুকিংয়ে এখন Holi-এর রাতে ₹২,৫০০। এই বুকিংয়ের ভাড়া একই থাকবে।"_s });
    }

    void theDueTagSaysPaidDueOrCancelled_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("word");
        QTest::addColumn<Tone>("tone");
        QTest::newRow("due") << 1000.0 << false << u"Due ₹5,000"_s << Tone::Orange;
        QTest::newRow("paid in full") << 6000.0 << false << u"Paid"_s << Tone::Green;
        // The total is 6,000, so 6,500 paid would leave a due of -500. The tag must read "Paid"
        // and never show a negative sum.
        QTest::newRow("paid more than the total") << 6500.0 << false << u"Paid"_s << Tone::Green;
        // The same 1,000 paid gives "Due ₹5,000" in the first row, so being cancelled takes
        // precedence over the due.
        QTest::newRow("cancelled") << 1000.0 << true << u"Cancelled"_s << Tone::Orange;
    }
    void theDueTagSaysPaidDueOrCancelled()
    {
        QFETCH(double, paid);
        QFETCH(bool, cancelled);
        Booking booking = bookingIn(cancelled ? State::cancelled : State::upcoming);
        booking.money.paid = paid;
        // No parent is passed for the tag, so the test owns it and the smart pointer deletes it at
        // the end of the row.
        const std::unique_ptr<Tag> tag(dueTag(english, booking));
        QTEST(tag->text(), "word");
        QTEST(tag->tone(), "tone");
    }

    void theHistoryKeepsOnlyThisBookingsActions()
    {
        // Four of the seven must drop out: "guest.removed" has the right number but is not an
        // action this history shows, "bill.made" belongs to booking 13, one number is null, and
        // one is the text "12" and not a number. 12 and 12.0 are the same JSON number, so both are
        // kept.
        const QList<ActivityItem> items { action(u"booking.created"_s, 12), action(u"payment.received"_s, 12.0),
            action(u"guest.removed"_s, 12), action(u"bill.made"_s, 13), action(u"advance.refunded"_s, 12),
            action(u"booking.changed"_s, QJsonValue()), action(u"booking.cancelled"_s, u"12"_s) };
        QList<QString> kept;
        for (const ActivityItem &item : bookingActions(items, 12))
            kept << item.action;
        QCOMPARE(kept, (QList<QString> { u"booking.created"_s, u"payment.received"_s, u"advance.refunded"_s }));
    }

    void theHistoryIsAskedAgainAfterEveryChangeOfTheBooking()
    {
        const Booking before = bookingIn(State::arriving);
        Booking paidMore = before;
        paidMore.payments << payment(u"p2"_s, 500);
        paidMore.money.paid += 500;
        Booking checkedIn = before;
        checkedIn.stays = { stayIn(u"101"_s, true) };
        // The same booking must give the same fingerprint each time, or the history would seem
        // changed when nothing had happened.
        QCOMPARE(historyFingerprint(before), historyFingerprint(before));
        QVERIFY(historyFingerprint(paidMore) != historyFingerprint(before));
        QVERIFY(historyFingerprint(checkedIn) != historyFingerprint(before));
        // A new name alone leaves the fingerprint as it was, so it covers payments and stays but
        // not every field of the booking.
        Booking renamed = before;
        renamed.name = u"Someone else"_s;
        QCOMPARE(historyFingerprint(renamed), historyFingerprint(before));
    }
};

TOLLORA_TEST_MAIN(BookingDetailRulesTest)
#include "tst_booking_detail_rules.moc"

/*
 * Keeps each hotel's history in memory and hands it out newest first. The first ask for a hotel
 * builds its list: if its activity document has entries, sample acts dealt over a fixed team come
 * first, the document's entries join them, and the whole is sorted by time. Later writes are
 * appended to that same list, with the doer looked up by name in the same team. Kept entries are
 * not numbered for good; newestFirst sorts and numbers a copy on each call, so appending needs no
 * renumbering.
 */
#include "demo_activity.h"

#include "core/async/clock.h"
#include "demo_booking_record.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// One person on one device, so somebody with two devices has two rows. Lookups by name take the
// first matching row, and its role and device then stand for that person.
struct Member {
    // Empty for a doer who is not in the team; entryOf then writes null instead of an empty
    // string.
    QString userId;
    QString name;
    QString role;
    QString platform;
    // May be empty; unlike the user id, it goes into the entry as an empty string.
    QString device;
};

// A sample action: what it is, the service's wording and its values.
struct Act {
    QString action;
    QString summary;
    // An act that leaves this or the two values out, or gives {}, holds a JSON null there, since
    // that is what a default QJsonValue is.
    QJsonValue subject;
    QJsonValue oldValue;
    QJsonValue newValue;
    // Left empty when the summary says enough; entryOf turns that into null.
    QJsonObject data;
};

// Reads UTF-8 whatever the parameter's name says: the sample texts hold the rupee sign and Bengali
// words, which would come out garbled as Latin-1.
QString text(const char *latin) { return QString::fromUtf8(latin); }

// The order of the rows matters. sampleActivity lets the first row set up the hotel and leaves the
// last one out of the later two weeks, so a new member belongs between them. The number of rows
// also decides who does which sample act.
QList<Member> teamOf(const QString &hotelId)
{
    // One hotel has its own two front desk people; any other id gets the second pair.
    const bool lodge = hotelId == QLatin1String("sagarika-digha");
    return {
        { text("u-ananya-sen"), text("Ananya Sen"), text("Owner"), text("windows"), text("Office PC") },
        { text("u-ananya-sen"), text("Ananya Sen"), text("Owner"), text("android"), text("Ananya's phone") },
        { lodge ? text("u-rupa-das") : text("u-mou-bose"), lodge ? text("Rupa Das") : text("Mou Bose"), text("Front desk"),
            text("android"), text("Desk phone") },
        { lodge ? text("u-papiya-sen") : text("u-bikash-hazra"), lodge ? text("Papiya Sen") : text("Bikash Hazra"),
            text("Front desk"), text("web"), text("Reception browser") },
        { text("u-tapas-mondal"), text("Tapas Mondal"), text("Accountant"), text("windows"), text("Accounts PC") },
        { text("u-sujoy-kar"), text("Sujoy Kar"), text("Manager"), text("phone"), QString() },
    };
}

QString dateText(const QDate &day) { return day.toString(Qt::ISODate); }

// Builds the acts that sampleActivity deals out, with their dates counted from `today` so that
// they keep their distance from the day the history is made. An act's position decides when and by
// whom it is done, so adding one changes the whole deal.
QList<Act> actsOf(const QDate &today)
{
    const QJsonObject booking { { text("no"), 1041 }, { text("name"), text("Arindam Pal") } };
    // Adds the booking's number and name to an act's own data. `more` is a copy, so it can be
    // extended freely; a key present in both ends with the booking's value, because insert
    // replaces.
    const auto withBooking = [&booking](QJsonObject more) {
        for (auto it = booking.begin(); it != booking.end(); ++it)
            more.insert(it.key(), it.value());
        return more;
    };
    // Five nights, day 30 to day 34 with both counted; pujaLonger widens them to ten, day 29 to
    // day 38.
    const QString puja = text("name: Puja; dates: ") + dateText(today.addDays(30)) + text("..") + dateText(today.addDays(34));
    // One head in both its wordings, shared by the expense act and the sorting act so that they
    // name the same thing.
    const QJsonObject laundry { { text("en"), text("Laundry") }, { text("bn"), text("লন্ড্রি") } };
    // addMonths stays inside the month it lands in: from 31 March it goes to the last day of
    // February, so the text is still the month before.
    const QString lastMonth = today.addMonths(-1).toString(text("yyyy-MM"));
    const QString pujaLonger = text("name: Puja; dates: ") + dateText(today.addDays(29)) + text("..") + dateText(today.addDays(38));
    // The same move of dates as from puja to pujaLonger, in the form seasonChanges gives for a
    // live write. The day offsets stand in both places and have to be changed together, or the
    // act's values and its data would disagree.
    const QJsonObject pujaDates { { text("field"), text("dates") },
        { text("old"), dateText(today.addDays(30)) + text("..") + dateText(today.addDays(34)) },
        { text("new"), dateText(today.addDays(29)) + text("..") + dateText(today.addDays(38)) } };
    // Two nights from today, in step with the length of 2 that the booking.created act states.
    const QJsonObject stay { { text("checkIn"), dateText(today) }, { text("checkOut"), dateText(today.addDays(2)) } };
    // A local time on `today`, written in the same text form as an entry's createdAt.
    const auto at = [&today](int hour, int minute) { return demo_booking::timeText(QDateTime(today, QTime(hour, minute))); };
    // Values go in the order of Act's fields, so an act with data but no subject or values needs
    // three {} before the data.
    return {
        { text("hotel.opened"), text("Opened the hotel for the day") },
        { text("booking.created"), text("Booked 2 rooms for Arindam Pal"), {}, {}, {}, withBooking({ { text("checkIn"), stay.value(text("checkIn")) }, { text("checkOut"), stay.value(text("checkOut")) },
                { text("rooms"), 2 }, { text("length"), 2 },
                { text("lines"), QJsonArray { QJsonObject { { text("type"), text("Deluxe") }, { text("rooms"), 2 } } } },
                { text("seasons"), QJsonArray() }, { text("total"), 9000 } }) },
        { text("payment.received"), text("Took ₹3,000 by UPI for booking 1041"), {}, {}, {},
            withBooking({ { text("amount"), 3000 }, { text("mode"), text("upi") }, { text("day"), dateText(today.addDays(-1)) } }) },
        { text("booking.checked_in"), text("Checked in Arindam Pal to rooms 104 and 105"), {}, {}, {},
            withBooking({ { text("rooms"), QJsonArray { text("104"), text("105") } }, { text("of"), 2 }, { text("at"), at(13, 20) } }) },
        { text("roomtype.rate_changed"), text("Changed the Deluxe rate"), text("Deluxe"), text("2500"), text("2800"),
            { { text("name"), text("Deluxe") }, { text("field"), text("night") } } },
        { text("booking.checked_out"), text("Checked out Arindam Pal from room 104"), {}, {}, {},
            withBooking({ { text("rooms"), QJsonArray { text("104") } }, { text("at"), at(11, 40) }, { text("late"), 40 },
                { text("due"), 0 } }) },
        { text("bill.made"), text("Made bill 25-26/0031"), {}, {}, {},
            withBooking({ { text("bill"), text("25-26/0031") }, { text("total"), 6720 }, { text("gst"), 720 }, { text("late"), 500 },
                { text("due"), 3720 } }) },
        { text("season.changed"), text("Changed the Puja season's dates"), text("Puja"), puja, pujaLonger,
            { { text("name"), text("Puja") }, { text("changes"), QJsonArray { pujaDates } } } },
        { text("booking.walk_in"), text("Checked in a walk-in guest to room 201"), {}, {}, {},
            withBooking({ { text("room"), text("201") }, { text("nights"), 1 }, { text("rate"), 2200 } }) },
        { text("guest.id_added"), text("Added an Aadhaar card"), {}, {}, {},
            withBooking({ { text("kind"), text("aadhaar") }, { text("side"), text("front") }, { text("guest"), text("Arindam Pal") } }) },
        { text("hotel.times_changed"), text("Changed the check-out time"), {}, text("11:00"), text("12:00"),
            { { text("field"), text("out") } } },
        { text("booking.room_moved"), text("Moved a guest from room 104 to 204"), {}, {}, {},
            withBooking({ { text("reason"), text("broken") }, { text("from"), text("104") }, { text("to"), text("204") } }) },
        { text("member.role_changed"), text("Made Sujoy Kar a Manager"), text("sujoy.kar@example.com"), text("Front desk"), text("Manager") },
        { text("booking.rate_changed"), text("Changed the rate of booking 1041"), {}, text("3200"), text("3000"),
            withBooking({ { text("type"), text("Deluxe") } }) },
        { text("room.cleaned"), text("Marked room 103 cleaned"), {}, {}, {}, { { text("rooms"), QJsonArray { text("103") } } } },
        { text("season.rate_changed"), text("Set the Puja rate of the Deluxe rooms"), text("Puja"), {}, text("4500"),
            { { text("name"), text("Puja") }, { text("type"), text("Deluxe") }, { text("field"), text("night") } } },
        { text("booking.extended"), text("Booking 1041 stays one more night"), {}, {}, {},
            withBooking({ { text("oldOut"), dateText(today.addDays(2)) }, { text("newOut"), dateText(today.addDays(3)) },
                { text("add"), 1 }, { text("oldTotal"), 9000 }, { text("newTotal"), 13500 } }) },
        { text("rep.printed"), text("Printed the occupancy report"), {}, {}, {},
            { { text("rep"), text("filled") }, { text("paper"), text("a4") }, { text("subject"), text("This month") } } },
        { text("room.renumbered"), text("Renumbered room 104"), {}, text("104"), text("204") },
        { text("booking.ac"), text("Turned the AC off in room 202"), {}, {}, {},
            withBooking({ { text("from"), dateText(today.addDays(1)) }, { text("on"), false }, { text("room"), text("202") },
                { text("oldRate"), 4500 }, { text("newRate"), 3800 }, { text("oldTotal"), 13500 }, { text("newTotal"), 12100 } }) },
        { text("acc.expense"), text("Wrote an expense of ₹850 for cleaning"), {}, {}, {},
            { { text("head"), laundry }, { text("amount"), 850 }, { text("mode"), text("cash") }, { text("payee"), text("Mita Dhobi") } } },
        { text("hotel.gst_changed"), text("Set the GST number"), {}, {}, text("19AAACS1234K1Z5"), { { text("field"), text("gstin") } } },
        { text("bill.printed"), text("Printed bill 25-26/0031"), {}, {}, {},
            { { text("bill"), text("25-26/0031") }, { text("name"), text("Arindam Pal") }, { text("paper"), text("r80") }, { text("copies"), 2 } } },
        { text("floor.renamed"), text("Renamed a floor"), {}, text("Ground"), text("Lobby floor") },
        { text("payment.refunded"), text("Gave back ₹500 for booking 1041"), {}, {}, {},
            withBooking({ { text("amount"), 500 }, { text("mode"), text("upi") } }) },
        { text("room.moved_type"), text("Moved room 106 to Deluxe"), text("106"), text("Standard"), text("Deluxe"),
            { { text("numbers"), QJsonArray { text("106") } }, { text("old"), text("Standard") }, { text("new"), text("Deluxe") } } },
        { text("register.exported"), text("Gave the police register") },
        { text("room.moved_floor"), text("Moved room 301 to the second floor"), text("301"), text("First"), text("Second"),
            { { text("numbers"), QJsonArray { text("301") } }, { text("old"), text("First") }, { text("new"), text("Second") } } },
        { text("bill.shared"), text("Sent bill 25-26/0031 on WhatsApp"), {}, {}, {},
            { { text("bill"), text("25-26/0031") }, { text("to"), text("9832012345") }, { text("as"), text("link") } } },
        { text("member.signed_out"), text("Logged Sujoy Kar out everywhere"), text("sujoy.kar@example.com") },
        { text("booking.cancelled"), text("Cancelled booking 1038"), {}, {}, {},
            { { text("no"), 1038 }, { text("name"), text("Moumita Ghosh") }, { text("checkIn"), dateText(today.addDays(5)) },
                { text("checkOut"), dateText(today.addDays(7)) }, { text("rooms"), 1 }, { text("reason"), text("later") } } },
        { text("rep.exported"), text("Saved the monthly workbook"), {}, {}, {},
            { { text("rep"), text("month") }, { text("fmt"), text("xlsx") }, { text("m"), lastMonth } } },
        { text("role.changed"), text("Changed what the front desk may do"), text("Front desk"),
            text("booking.create,booking.edit,frontdesk.check_in_out"), text("booking.create,frontdesk.check_in_out,money.collect") },
        { text("room.repair"), text("Put room 302 under repair"), {}, {}, {}, { { text("numbers"), QJsonArray { text("302") } } } },
        { text("acc.entry"), text("Wrote an account entry"), {}, {}, {},
            { { text("type"), text("payment") }, { text("no"), 12 }, { text("amount"), 4200 }, { text("credits"), QJsonArray { text("Cash") } },
                { text("debits"), QJsonArray { QJsonObject { { text("en"), text("Electricity") }, { text("bn"), text("বিদ্যুৎ") } } } },
                { text("note"), text("WBSEDCL bill") } } },
        { text("bill.discount"), text("Gave a ₹200 discount on bill 25-26/0030"), {}, {}, {},
            { { text("bill"), text("25-26/0030") }, { text("name"), text("Sunita Hansda") }, { text("amount"), 200 },
                { text("reason"), text("Regular guest") } } },
        { text("room.in_service"), text("Put room 302 back in service"), {}, {}, {},
            { { text("numbers"), QJsonArray { text("302") } } } },
        { text("docs.drive_connected"), text("Connected Google Drive for ID photos") },
        { text("rep.summary"), text("Sent today's summary on WhatsApp"), {}, {}, {},
            { { text("name"), text("Ananya Sen") }, { text("to"), text("9830012345") } } },
        { text("advance.kept"), text("Kept an advance of ₹1,000"), {}, {}, {},
            withBooking({ { text("amount"), 1000 }, { text("bill"), text("25-26/0029") } }) },
        { text("season.added"), text("Added the Winter season"), text("Winter"), {}, {},
            { { text("name"), text("Winter") }, { text("first"), dateText(today.addDays(50)) }, { text("last"), dateText(today.addDays(64)) },
                { text("nights"), 15 }, { text("types"), 3 } } },
        { text("acc.month_closed"), text("Closed the books of last month"), {}, {}, {},
            { { text("m"), lastMonth }, { text("self"), true } } },
        { text("member.added"), text("Added Sujoy Kar as a Front desk"), text("sujoy.kar@example.com"), {}, text("Front desk") },
        { text("booking.rooms_assigned"), text("Gave rooms 104 and 105 to booking 1041"), {}, {}, {},
            withBooking({ { text("added"), QJsonArray { text("104"), text("105") } } }) },
        { text("setup.bills"), text("Changed the bill settings"), {}, {}, {},
            { { text("changes"), QJsonArray { QJsonObject { { text("field"), text("paper") }, { text("old"), text("a5") }, { text("new"), text("r80") } },
                  QJsonObject { { text("field"), text("copies") }, { text("old"), text("1") }, { text("new"), text("2") } } } } } },
        { text("rooms.added"), text("Added rooms 301 to 306"), {}, {}, {},
            { { text("numbers"), QJsonArray { text("301"), text("302"), text("303"), text("304"), text("305"), text("306") } },
                { text("floor"), text("Third floor") }, { text("type"), text("Deluxe") } } },
        { text("floor.added"), text("Added the third floor"), text("Third floor") },
        { text("role.created"), text("Made the role Cook"), text("Cook") },
        { text("member.removed"), text("Removed Sujoy Kar"), text("sujoy.kar@example.com") },
        { text("bill.cancelled"), text("Cancelled bill 25-26/0028"), {}, {}, {},
            { { text("bill"), text("25-26/0028") }, { text("name"), text("Rahul Ghosh") }, { text("total"), 3360 }, { text("reason"), text("twice") } } },
        { text("payment.received"), text("Took ₹6,720 for 2 bills"), {}, {}, {},
            { { text("bills"), QJsonArray { QJsonObject { { text("bill"), text("25-26/0027") }, { text("amount"), 4480 } },
                  QJsonObject { { text("bill"), text("25-26/0030") }, { text("amount"), 2240 } } } },
                { text("name"), text("Sen Travels") }, { text("amount"), 6720 }, { text("mode"), text("bank") }, { text("day"), dateText(today.addDays(-1)) } } },
        { text("acc.ledger"), text("Added the ledger Sen Travels"), {}, {}, {},
            { { text("name"), text("Sen Travels") }, { text("gname"), QJsonObject { { text("en"), text("Sundry Debtors") }, { text("bn"), text("দেনাদার") } } },
                { text("opening"), 12000 } } },
        { text("bill.edited"), text("Changed bill 25-26/0031"), {}, {}, {},
            { { text("bill"), text("25-26/0031") }, { text("name"), text("Arindam Pal") }, { text("was"), 6720 }, { text("now"), 6220 }, { text("back"), 500 },
                { text("reason"), text("asked") }, { text("changes"), QJsonArray { QJsonObject { { text("field"), text("late") }, { text("oldAmount"), 500 } } } } } },
        { text("rep.reminded"), text("Reminded Sen Travels of the dues"), {}, {}, {},
            { { text("name"), text("Sen Travels") }, { text("to"), text("9433012345") }, { text("due"), 6720 } } },
        { text("advance.moved"), text("Moved the advance of booking 1041"), {}, {}, {},
            withBooking({ { text("amount"), 2000 }, { text("to"), 1044 } }) },
        { text("acc.sent"), text("Sent the statement of Sen Travels"), {}, {}, {},
            { { text("name"), text("Sen Travels") }, { text("to"), text("9433012345") }, { text("link"), true }, { text("due"), 6720 } } },
        { text("bill.link_stopped"), text("Stopped the link of bill 25-26/0031"), {}, {}, {},
            { { text("bill"), text("25-26/0031") }, { text("name"), text("Arindam Pal") } } },
        { text("acc.printed"), text("Printed the Trial Balance"), {}, {}, {},
            { { text("rep"), text("tb") }, { text("paper"), text("a4") }, { text("subject"), text("This year") } } },
        { text("acc.sorted"), text("Sorted 3 expenses into Laundry"), {}, {}, {},
            { { text("made"), true }, { text("head"), laundry }, { text("group"), text("direct_expenses") }, { text("count"), 3 },
                { text("amount"), 2550 }, { text("tile"), true } } },
    };
}

// Joins a doer, an act and a time into the entry the history holds. The id of 0 only holds the
// place until newestFirst numbers the entries. An empty user id and empty data become null, so a
// reader can test for null alone in those two.
QJsonObject entryOf(const Member &by, const Act &act, const QDateTime &at)
{
    return { { text("id"), 0 }, { text("userId"), by.userId.isEmpty() ? QJsonValue() : QJsonValue(by.userId) }, { text("userName"), by.name }, { text("roleName"), by.role },
        { text("action"), act.action }, { text("summary"), act.summary }, { text("subject"), act.subject },
        { text("oldValue"), act.oldValue }, { text("newValue"), act.newValue }, { text("platform"), by.platform },
        { text("device"), by.device }, { text("createdAt"), demo_booking::timeText(at) },
        { text("data"), act.data.isEmpty() ? QJsonValue() : QJsonValue(act.data) } };
}

// Compares the parsed times, not their text. It has to stay a strict "earlier than", as the
// standard sorts require; two entries of the same time then count as equal and a stable sort
// leaves them in list order.
bool older(const QJsonObject &a, const QJsonObject &b)
{
    return demo_booking::timeOf(a, text("createdAt")) < demo_booking::timeOf(b, text("createdAt"));
}

// The service's own wording of a write the demo keeps, by its family.
QString summaryOf(const QString &action)
{
    // The first match wins, so a family that begins with another's text has to stand above it.
    // "room" has no dot and so takes room., rooms. and roomtype. alike: rooms.added gives "Updated
    // the rooms".
    static const QList<std::pair<QString, QString>> families {
        { text("booking."), text("Updated a booking") }, { text("payment."), text("Recorded a payment") },
        { text("room"), text("Updated the rooms") }, { text("floor."), text("Updated the floors") },
        { text("season."), text("Updated the seasons") }, { text("guest."), text("Updated a guest's papers") },
        { text("register."), text("Updated the police register") }, { text("docs."), text("Updated the ID photo storage") },
        { text("member."), text("Updated the team") }, { text("role."), text("Updated the roles") },
        { text("hotel."), text("Updated the hotel's details") },
    };
    for (const auto &[family, words] : families)
        if (action.startsWith(family))
            return words;
    // Actions of no listed family end here, such as bill.made, and so does an empty action.
    return text("Updated the hotel's records");
}

// fromMSecsSinceEpoch gives local time, so the date that sampleActivity takes from it as today is
// the local one.
QDateTime nowHere() { return QDateTime::fromMSecsSinceEpoch(Clock::current().nowMs()); }

} // namespace

// Places the acts by arithmetic alone, so the same hotel and start give the same history each
// time. The opening entry and the 149 dealt below it make up sampleEntries.
QList<QJsonObject> sampleActivity(const QString &hotelId, const QDateTime &start)
{
    const QList<Member> team = teamOf(hotelId);
    const QList<Act> acts = actsOf(start.date());
    // The member since removed acts only in the first week; the hotel was set up at the very start.
    QList<QJsonObject> entries { entryOf(team.first(), { text("hotel.created"), text("Set up the hotel on Tollora") },
        start.addDays(-DemoActivity::sampleDays).addSecs(-3600)) };
    // 21 days are 1,814,400 seconds, which gives each of the 150 places a step of 12,096 seconds,
    // or 3 h 21 min 36 s.
    const qint64 span = qint64(DemoActivity::sampleDays) * 24 * 3600;
    // Counts down because a larger `at` lies further back, which leaves the list oldest first. The
    // last one, at 1, falls 12,096 + 37 * 60 = 14,316 seconds before the start, so a write
    // recorded afterwards is newer than the samples.
    for (int at = DemoActivity::sampleEntries - 1; at >= 1; --at) {
        // An even step plus 0 to 49 minutes, so that the times do not look regular. The extra must
        // stay smaller than the step, or neighbours could change places. For 3 it is 111 % 50 = 11
        // minutes, for 2 it is 74 % 50 = 24.
        const qint64 back = span * at / DemoActivity::sampleEntries + (at * 37 % 50) * 60;
        // True for 101 to 149, which lie more than 14 of the 21 days back.
        const bool early = at > DemoActivity::sampleEntries * 2 / 3;
        // Taking one off the size shuts out the last row. The factor 7 shares no divisor with 6 or
        // 5, so the rows take turns: 149 gives 1043 % 6 = 5, the last row, and 100 gives 700 % 5 =
        // 0, the first. With 7 or 8 rows one of the two remainders would stay 0 and a single row
        // would do everything in that stretch, so the factor has to change with such a team.
        const qsizetype who = early ? (at * 7) % team.size() : (at * 7) % (team.size() - 1);
        // Wraps round the acts. There are more places than acts, so each act turns up; with a list
        // longer than the places some would not. As `at` falls, the list is walked from its end
        // towards its start while time moves on.
        entries << entryOf(team[who], acts[at % acts.size()], start.addSecs(-back));
    }
    return entries;
}

// Returns the kept list itself, not a copy, so that record can append to it. The list is built at
// the first ask, and the document is read just that once for each hotel. Do not hold the reference
// across a call for another hotel, since an insert into a QHash may move its values.
QList<QJsonObject> &DemoActivity::of(const QString &hotelId)
{
    auto found = kept.find(hotelId);
    if (found != kept.end())
        return *found;
    QList<QJsonObject> entries;
    const std::optional<QJsonValue> file = data.document(QStringLiteral("hotels/%1/activity.json").arg(hotelId));
    // A missing document and one without items both give an empty array. No samples are made then,
    // and the empty history is kept like any other, ready for record to add to.
    const QJsonArray listed = file ? file->toObject().value(QLatin1String("items")).toArray() : QJsonArray();
    // The samples lead up to the moment of this first ask, not to the moment the program started.
    if (!listed.isEmpty())
        entries = sampleActivity(hotelId, nowHere());
    const QList<Member> team = teamOf(hotelId);
    for (const QJsonValue &item : listed) {
        QJsonObject entry = item.toObject();
        const auto member = std::find_if(team.cbegin(), team.cend(),
            [&entry](const Member &m) { return m.name == entry.value(QLatin1String("userName")).toString(); });
        // Gives the team's id to an entry that has a known name and a null userId. An absent key
        // reads as undefined, not null, and stays absent.
        if (member != team.cend() && entry.value(QLatin1String("userId")).isNull())
            entry.insert(QStringLiteral("userId"), member->userId);
        entries << entry;
    }
    // The document's entries stand behind the samples here although their times may fall among
    // them. Being stable, the sort keeps entries of the same time in the document's order.
    std::stable_sort(entries.begin(), entries.end(), older);
    return *kept.insert(hotelId, entries);
}

// Adds one entry to the kept list; if the hotel was not asked for yet, its earlier history is
// built first. Subject, old value and new value stay null, so the summary and the data carry what
// the write did. Appending is enough, as newestFirst sorts by time.
void DemoActivity::record(const QString &hotelId, const QJsonObject &note, const QJsonObject &details, const QDateTime &now)
{
    const QString by = note.value(QLatin1String("by")).toString();
    const QList<Member> team = teamOf(hotelId);
    const auto member = std::find_if(team.cbegin(), team.cend(), [&by](const Member &m) { return m.name == by; });
    // A name outside the team still gets its entry, as an owner on a Windows PC with no user id. A
    // name with two rows takes the first, so the owner's writes come from the office PC and not
    // from the phone.
    Member doer = member != team.cend() ? *member : Member { QString(), by, text("Owner"), text("windows"), text("Windows PC") };
    const QString action = note.value(QLatin1String("action")).toString();
    QJsonObject data = details;
    // Copied only when it is a string, so a null or absent id adds no key. It replaces a bookingId
    // the details already hold.
    if (const QJsonValue booking = note.value(QLatin1String("bookingId")); booking.isString())
        data.insert(QStringLiteral("bookingId"), booking);
    of(hotelId) << entryOf(doer, { action, summaryOf(action), {}, {}, {}, data }, now);
}

// `more` is merged for this answer alone and is not kept, so it has to be passed on every call. An
// id stays the same between calls only while whatever is added is newer than the entries already
// there; an older one in `more` pushes up the numbers of all that follow it.
QList<QJsonObject> DemoActivity::newestFirst(const QString &hotelId, const QList<QJsonObject> &more)
{
    // A new list, so the sorting and numbering below leave the kept entries as they are. Kept
    // entries come before `more` when their times are equal.
    QList<QJsonObject> entries = of(hotelId) + more;
    std::stable_sort(entries.begin(), entries.end(), older);
    // Numbering has to come after the sort and before the reversal, so that 1 is the oldest entry.
    // With 150 samples and 2 more entries, the answer runs from id 152 down to 1.
    for (qsizetype at = 0; at < entries.size(); ++at)
        entries[at].insert(QStringLiteral("id"), at + 1);
    std::reverse(entries.begin(), entries.end());
    return entries;
}

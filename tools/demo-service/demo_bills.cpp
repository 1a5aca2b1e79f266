/*
 * Keeps a hotel's bills with their earlier copies, numbers them by financial year and records what
 * was done to them. A write checks the request first, then changes the bill or the booking's
 * payments, refreshes the list of bills on the booking, and adds a history entry where it has one.
 * What is paid and due is not stored on a bill but worked out from its booking at each read, so
 * the bookings must be passed in and changed first. The constructor replays sample entries through
 * the same methods that live requests use.
 */
#include "demo_bills.h"

#include "demo_bill_figures.h"
#include "demo_booking_record.h"
#include "demo_bookings.h"
#include "demo_data.h"
#include "demo_ids.h"
#include "demo_setup.h"
#include "demo_threads.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString okStatus = QStringLiteral("ok");
// Used both as the status of a bill and as the state of the link on a cancelled bill.
const QString cancelledStatus = QStringLiteral("cancelled");
// A guest link works this long.
constexpr int linkDays = 90;
// The link's code is put straight after it, so the slash at the end has to stay.
const QString linkSite = QStringLiteral("https://bill.tollora.example/");

QString billText(const QJsonObject &json, const QString &key) { return json.value(key).toString(); }

// Anything but "cancelled" counts as open, a missing status too.
bool isOpenBill(const QJsonObject &bill) { return billText(bill, QStringLiteral("status")) != cancelledStatus; }

// The calendar day of the stored time, which today() and the age of a due compare with the day
// asked.
QDate madeOn(const QJsonObject &bill) { return demo_booking::timeOf(bill, QStringLiteral("madeAt")).date(); }

// What a hotel starts with before it changes anything.
QJsonObject firstSettings()
{
    // There is no "note" among these: as long as none is kept, settings() shows the hotel's house
    // rules instead. A note added here, even an empty one, would hide them.
    return { { QStringLiteral("prefix"), QString() }, { QStringLiteral("serviceOn"), false },
        { QStringLiteral("servicePercent"), 0 }, { QStringLiteral("lateFreeMinutes"), 60 },
        { QStringLiteral("lateHalfTill"), QStringLiteral("15:00") }, { QStringLiteral("earlyHalfFrom"), QStringLiteral("06:00") },
        { QStringLiteral("paper"), QStringLiteral("a5") }, { QStringLiteral("rollLetters"), 48 }, { QStringLiteral("copies"), 1 },
        { QStringLiteral("language"), QStringLiteral("en") } };
}

// The first rule of the settings that the body breaks.
std::optional<QString> settingsFault(const QJsonObject &body)
{
    // Both patterns are built once and shared by later calls. No letters at all is a good prefix,
    // and so is a body without one, which reads as empty text.
    static const QRegularExpression prefix(QStringLiteral("^[A-Z]{0,5}$"));
    // Two digits are needed for the hour: "09:30" and "23:59" pass, "9:30" and "24:00" do not.
    static const QRegularExpression clock(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d$"));
    // The -1 marks a missing value or one that is no number, so it falls outside the ranges below
    // instead of passing as 0.
    const double percent = body.value(QLatin1String("servicePercent")).toDouble(-1);
    const qint64 copies = body.value(QLatin1String("copies")).toInteger(-1);
    if (!prefix.match(body.value(QLatin1String("prefix")).toString()).hasMatch())
        return QStringLiteral("Letters before the bill number are up to 5 capital letters.");
    // The percent matters only while the charge is on: with it off, 0 is fine; with it on, 0 is
    // refused, 0.5 and 30 pass and 30.5 is refused.
    if (body.value(QLatin1String("serviceOn")).toBool() && (percent <= 0 || percent > 30))
        return QStringLiteral("A service charge is more than 0 % and at most 30 %.");
    if (!clock.match(body.value(QLatin1String("lateHalfTill")).toString()).hasMatch()
        || !clock.match(body.value(QLatin1String("earlyHalfFrom")).toString()).hasMatch())
        return QStringLiteral("Write the times as HH:MM.");
    if (!QStringList { QStringLiteral("a5"), QStringLiteral("a4"), QStringLiteral("letter"), QStringLiteral("custom"),
            QStringLiteral("r80"), QStringLiteral("r58") }
             .contains(body.value(QLatin1String("paper")).toString()))
        return QStringLiteral("Pick a paper.");
    // A fraction such as 2.5 is refused as well, since toInteger gives the -1 for a number that is
    // not whole.
    if (copies < 1 || copies > 5)
        return QStringLiteral("Print 1 to 5 copies.");
    if (body.value(QLatin1String("language")).toString() != QLatin1String("en")
        && body.value(QLatin1String("language")).toString() != QLatin1String("bn"))
        return QStringLiteral("Pick the language of the bills.");
    // The size counts UTF-16 units, so an emoji takes two of the 500 and a Bengali vowel sign
    // counts apart from its letter.
    if (body.value(QLatin1String("note")).toString().size() > 500)
        return QStringLiteral("The note may be at most 500 letters.");
    return std::nullopt;
}

// The bill's line in the list, with its money as it is now.
QJsonObject briefOf(const QJsonObject &bill, const demo_bill::BillMoney &money)
{
    QJsonObject brief;
    // A key the bill does not have stays absent from the line, because inserting an undefined
    // value into a QJsonObject adds nothing.
    for (const QString &key : { QStringLiteral("id"), QStringLiteral("number"), QStringLiteral("kind"), QStringLiteral("gst"),
             QStringLiteral("status"), QStringLiteral("bookingId"), QStringLiteral("bookingNumber"), QStringLiteral("guestName"),
             QStringLiteral("mobile"), QStringLiteral("guestGstin"), QStringLiteral("roomNumbers"), QStringLiteral("nights"),
             QStringLiteral("total"), QStringLiteral("tax"), QStringLiteral("madeBy"), QStringLiteral("madeAt") })
        brief.insert(key, bill.value(key));
    brief.insert(QStringLiteral("paid"), money.paid);
    brief.insert(QStringLiteral("due"), money.due);
    brief.insert(QStringLiteral("giveBack"), money.giveBack);
    // The list needs only how many edits there were; the entries themselves come with the whole
    // bill.
    brief.insert(QStringLiteral("edits"), bill.value(QLatin1String("edits")).toArray().size());
    return brief;
}

// The bill number, name and mobile match on any part of the text, whatever the case, but the
// booking number only as a whole: "12" finds booking 12 and not booking 112. An empty search
// matches each bill.
bool billMatches(const QJsonObject &bill, const QString &q)
{
    if (q.isEmpty())
        return true;
    const auto has = [&](const QString &key) { return billText(bill, key).contains(q, Qt::CaseInsensitive); };
    return has(QStringLiteral("number")) || has(QStringLiteral("guestName")) || has(QStringLiteral("mobile"))
        || QString::number(bill.value(QLatin1String("bookingNumber")).toInteger()) == q;
}

// What every entry of a bill's history names: the bill, its booking and its guest.
QJsonObject factsOf(const QJsonObject &bill)
{
    return { { QStringLiteral("bill"), bill.value(QLatin1String("number")) },
        { QStringLiteral("no"), bill.value(QLatin1String("bookingNumber")) }, { QStringLiteral("name"), bill.value(QLatin1String("guestName")) } };
}

// What a bill's history entry is about, as an entry's history finds it: "Bill " and its number.
QJsonValue subjectOf(const QJsonObject &data)
{
    // Entries about an advance or about several bills paid together carry no single "bill", so
    // their subject is null.
    const QString bill = data.value(QLatin1String("bill")).toString();
    return bill.isEmpty() ? QJsonValue() : QJsonValue(QStringLiteral("Bill ") + bill);
}

// On a key that both have, the value from `more` wins. The first object is taken by value, so the
// caller's own stays as it was.
QJsonObject with(QJsonObject data, const QJsonObject &more)
{
    for (auto entry = more.begin(); entry != more.end(); ++entry)
        data.insert(entry.key(), entry.value());
    return data;
}

// Gives the first row of that kind, and 0 when there is none. So a late charge added by an edit
// reads as a change from 0, and a removed one as a change to 0.
double rowAmount(const QJsonObject &bill, const QString &kind)
{
    for (const QJsonValue &row : bill.value(QLatin1String("rows")).toArray()) {
        if (billText(row.toObject(), QStringLiteral("kind")) == kind)
            return row.toObject().value(QLatin1String("amount")).toDouble();
    }
    return 0;
}

// What an edit changed, as the history words it: the guest's details, then the charges.
QJsonArray changesOf(const QJsonObject &before, const QJsonObject &after)
{
    QJsonArray changes;
    // The left name is the one the history uses, the right one the key on the bill; they differ
    // for the guest's name and GSTIN.
    const std::pair<const char *, const char *> details[] {
        { "name", "guestName" }, { "mobile", "mobile" }, { "address", "address" }, { "gstin", "guestGstin" } };
    for (const auto &[field, key] : details) {
        const QJsonValue old = before.value(QLatin1String(key));
        const QJsonValue now = after.value(QLatin1String(key));
        // Compared as JSON values, so a detail that was missing and is now empty text counts as a
        // change.
        if (old != now)
            changes << QJsonObject { { QStringLiteral("field"), QLatin1String(field) }, { QStringLiteral("old"), old },
                { QStringLiteral("new"), now } };
    }
    // Only these three kinds of row are compared one by one; a change in another row shows in the
    // entry's old and new totals.
    for (const char *kind : { "service", "early", "late" }) {
        const double old = rowAmount(before, QLatin1String(kind));
        const double now = rowAmount(after, QLatin1String(kind));
        if (old != now)
            changes << QJsonObject { { QStringLiteral("field"), QLatin1String(kind) }, { QStringLiteral("oldAmount"), old },
                { QStringLiteral("newAmount"), now } };
    }
    const QJsonValue oldDiscount = before.value(QLatin1String("discountAmount"));
    const QJsonValue newDiscount = after.value(QLatin1String("discountAmount"));
    // Compared as numbers, so a missing or null discount equals 0 and an edit that leaves it out
    // of both bills adds no line.
    if (oldDiscount.toDouble() != newDiscount.toDouble())
        changes << QJsonObject { { QStringLiteral("field"), QStringLiteral("discount") },
            { QStringLiteral("oldAmount"), oldDiscount.toDouble() }, { QStringLiteral("newAmount"), newDiscount.toDouble() } };
    return changes;
}

// Whole amounts go without decimals and others with two: 1500 gives "₹1500", 99.5 gives "₹99.50".
QString rupees(double amount) { return QStringLiteral("₹") + QString::number(amount, 'f', amount == std::round(amount) ? 0 : 2); }

// The amount must be a JSON number above 0 and at most 9999999; the text "500" is refused, as it
// is not a number. Callers use it before they move money, so a bad amount changes nothing.
double amountIn(const QJsonObject &body)
{
    const QJsonValue amount = body.value(QLatin1String("amount"));
    if (!amount.isDouble() || amount.toDouble() <= 0 || amount.toDouble() > 9999999)
        turnDown(QStringLiteral("Write the amount in rupees."));
    return amount.toDouble();
}

QJsonObject moneyBody(double amount, const QString &mode)
{
    return { { QStringLiteral("amount"), amount }, { QStringLiteral("mode"), mode } };
}

// A sample's time token, already turned into a time by the data reader.
QDateTime sampleTime(const QJsonObject &entry, const QString &key)
{
    // A sample without a readable time is broken data, not a request to refuse, so it raises
    // DemoDataError and names the key.
    const QDateTime time = demo_booking::timeOf(entry, key);
    if (!time.isValid())
        throw DemoDataError(QStringLiteral("a bill needs its \"%1\" time").arg(key).toStdString());
    return time;
}

// What the sample's bill asks its maker for, with its booking.
QJsonObject sampleAsk(const QJsonObject &entry)
{
    // The sample keeps the booking id beside the ask, while the figures and made() look for it
    // inside.
    QJsonObject ask = entry.value(QLatin1String("ask")).toObject();
    ask.insert(QStringLiteral("bookingId"), entry.value(QLatin1String("bookingId")));
    return ask;
}

} // namespace

// Settings, roles and the last numbers are set up before the replay, because the replayed bills
// read all three. The replay then makes each sample bill with its edits, payments, link and
// cancellation, and the payments over several bills come after it, when the bills they name exist.
DemoBills::DemoBills(const QJsonObject &sample, DemoBookings &bookings, const QJsonObject &setup, const QString &by)
    : kept(sample.value(QLatin1String("settings")).toObject())
{
    const QJsonObject first = firstSettings();
    for (auto entry = first.begin(); entry != first.end(); ++entry) {
        // A default fills only a key the sample lacks, so a value the sample sets to 0, false or
        // empty text stays.
        if (!kept.contains(entry.key()))
            kept.insert(entry.key(), entry.value());
    }
    // The samples' years had bills before them; a year that begins while the service runs starts at 0001.
    const QJsonObject sampleRoles = sample.value(QLatin1String("roles")).toObject();
    for (auto role = sampleRoles.begin(); role != sampleRoles.end(); ++role)
        roles.insert(role.key(), role.value().toString());
    const qint64 before = sample.value(QLatin1String("numbersBefore")).toInteger();
    // Each financial year that has a sample bill starts from the same count: with 40 numbers
    // before, the year's first replayed bill gets 41. A year not entered here reads as 0 and
    // begins at 1.
    for (const QJsonValue &entry : sample.value(QLatin1String("bills")).toArray())
        lastNumbers.insert(demo_bill::financialYear(sampleTime(entry.toObject(), QStringLiteral("at")).date()), before);
    try {
        const QJsonArray entries = sample.value(QLatin1String("bills")).toArray();
        // Must come after the defaults are filled in, since the figures are worked out with a copy
        // of the settings taken here.
        demo_threads::Ahead<std::optional<Figured>> ahead = figuredAhead(entries, bookings, setup);
        // From here on listOn only notes which bookings are touched. Without it a booking's list
        // would be written again at each step of the replay.
        listedLater.emplace();
        for (qsizetype at = 0; at < entries.size(); ++at)
            replay(entries[at].toObject(), bookings, setup, by, ahead.take(at));
        for (const QJsonValue &entry : sample.value(QLatin1String("together")).toArray())
            payTogether(entry.toObject(), bookings, setup, by);
        // Takes the noted bookings and ends the putting off in one step, so that later writes
        // refresh their booking at once.
        const QList<QString> unlisted = std::exchange(listedLater, std::nullopt)->values();
        // Each booking's list stands alone: written side by side, then kept on its booking.
        QList<QJsonArray> lists(unlisted.size());
        // The list has its full length beforehand and each call fills only its own place. The
        // bookings are just read here; they change in the loop after it, one at a time.
        demo_threads::eachAt(unlisted.size(), [&](qsizetype at) { lists[at] = billsListed(unlisted[at], bookings); });
        for (qsizetype at = 0; at < unlisted.size(); ++at)
            bookings.setBills(unlisted[at], lists[at]);
    } catch (const DemoRefusal &refusal) {
        // A refusal would mean a request was wrong, but here no one has asked for anything: the
        // sample is at fault, so it is reported as bad data with the refusal's words.
        throw DemoDataError(QStringLiteral("a sample bill is refused: ").append(refusal.detail).toStdString());
    }
}

demo_threads::Ahead<std::optional<DemoBills::Figured>> DemoBills::figuredAhead(
    const QJsonArray &entries, const DemoBookings &bookings, const QJsonObject &setup) const
{
    // The replay changes the bookings meanwhile: the figures are worked out from a copy.
    return { entries.size(), [entries, bookings, settings = kept, setup](qsizetype at) -> std::optional<Figured> {
                const QJsonObject entry = entries[at].toObject();
                const std::optional<QJsonObject> booking = bookings.booking(billText(entry, QStringLiteral("bookingId")));
                // A charge bill has no figures from an ask, as advance() works them out; a missing
                // booking is left for made() to refuse in its turn.
                if (!booking || billText(entry, QStringLiteral("kind")) == QLatin1String("charge"))
                    return std::nullopt;
                // Refused here, it is refused again in its turn, where the replay says so.
                return Figured { *booking,
                    demo_bill::figures(*booking, sampleAsk(entry), settings, setup, sampleTime(entry, QStringLiteral("at"))) };
            } };
}

// Runs one sample entry through the live methods in the order a bill lives: made, edited, paid,
// linked, cancelled. The order matters, since a cancelled bill can no longer be edited, and a
// payment of the "rest" must see the total after the edits.
void DemoBills::replay(const QJsonObject &entry, DemoBookings &bookings, const QJsonObject &setup, const QString &hotelsBy,
    std::optional<Figured> ahead)
{
    // The entry may name who made the bill; otherwise the hotel's own name from the constructor
    // stands for the whole entry.
    const QString by = entry.value(QLatin1String("by")).toString(hotelsBy);
    const QString billId = billText(entry, QStringLiteral("id"));
    if (billId.isEmpty())
        throw DemoDataError("a sample bill needs its \"id\"");
    const QDateTime at = sampleTime(entry, QStringLiteral("at"));
    const QDate today = at.date();
    const QJsonObject ask = sampleAsk(entry);
    if (billText(entry, QStringLiteral("kind")) == QLatin1String("charge")) {
        // Keeping an advance is the way to a charge bill, so the sample's booking must be
        // cancelled and still have money paid on it, or the replay stops with a refusal.
        advance(billText(ask, QStringLiteral("bookingId")), { { QStringLiteral("how"), QStringLiteral("keep") } }, bookings, setup, by, at);
        QJsonObject &last = bills.last().bill;
        // advance() gave the bill an id of its own, while the sample's later steps look for the
        // sample's id. The bill and byId must change together; byBooking holds positions, not ids,
        // and needs nothing.
        byId.remove(billText(last, QStringLiteral("id")));
        last.insert(QStringLiteral("id"), billId);
        byId.insert(billId, bills.size() - 1);
    } else {
        made(billId, ask, bookings, setup, by, at, std::move(ahead));
    }
    for (const QJsonValue &item : entry.value(QLatin1String("edits")).toArray()) {
        QJsonObject edit = item.toObject();
        QJsonObject body = edit.value(QLatin1String("ask")).toObject();
        // The body gets the shape a desk would send: the ask with the booking, reason and note
        // placed inside it. saveEdit refuses an edit without a reason.
        body.insert(QStringLiteral("bookingId"), ask.value(QLatin1String("bookingId")));
        body.insert(QStringLiteral("reason"), edit.value(QLatin1String("reason")));
        body.insert(QStringLiteral("note"), edit.value(QLatin1String("note")));
        saveEdit(billId, body, bookings, setup, by, sampleTime(edit, QStringLiteral("at")));
    }
    for (const QJsonValue &item : entry.value(QLatin1String("payments")).toArray()) {
        const QJsonObject payment = item.toObject();
        const QDateTime paidAt = sampleTime(payment, QStringLiteral("at"));
        // "rest" means what is due at this point, after the payments replayed so far: on a bill of
        // 3000 with 1000 already paid it is 2000.
        const double amount = payment.value(QLatin1String("amount")) == QJsonValue(QStringLiteral("rest"))
            ? moneyOf(held(billId), bookings).due
            : payment.value(QLatin1String("amount")).toDouble();
        // The rest of a bill already paid in full is 0, which pay() would refuse; here it simply
        // means no payment.
        if (amount <= 0)
            continue;
        pay({ { QStringLiteral("billIds"), QJsonArray { billId } }, { QStringLiteral("amount"), amount },
                { QStringLiteral("mode"), payment.value(QLatin1String("mode")) } },
            bookings, setup, by, paidAt);
    }
    if (entry.value(QLatin1String("link")).isObject()) {
        const QJsonObject link = entry.value(QLatin1String("link")).toObject();
        const QDateTime madeAt = sampleTime(link, QStringLiteral("at"));
        // The code is made anew by makeLink, so it is read from the answer; shared() marks the
        // link as sent only when the code matches.
        const QJsonObject made = makeLink(billId, {}, billText(link, QStringLiteral("to")), by, madeAt).answer.toObject();
        shared(billId, { { QStringLiteral("code"), made.value(QLatin1String("code")) } }, by, madeAt.addSecs(60));
    }
    if (entry.value(QLatin1String("cancel")).isObject()) {
        const QJsonObject asked = entry.value(QLatin1String("cancel")).toObject();
        cancel(billId, asked, bookings, by, sampleTime(asked, QStringLiteral("at")));
    }
    listOn(bookings, ask.value(QLatin1String("bookingId")).toString(), today);
}

void DemoBills::payTogether(const QJsonObject &entry, DemoBookings &bookings, const QJsonObject &setup, const QString &by)
{
    const QDateTime at = sampleTime(entry, QStringLiteral("at"));
    double dues = 0;
    for (const QJsonValue &id : entry.value(QLatin1String("billIds")).toArray())
        dues += moneyOf(held(id.toString()), bookings).due;
    // Adding amounts as doubles can leave a trace such as 0.1 + 0.2 = 0.30000000000000004;
    // rounding to paise sends pay() the sum a desk would type.
    pay({ { QStringLiteral("billIds"), entry.value(QLatin1String("billIds")) },
            { QStringLiteral("amount"), std::round(dues * 100) / 100 }, { QStringLiteral("mode"), entry.value(QLatin1String("mode")) } },
        bookings, setup, entry.value(QLatin1String("by")).toString(by), at);
}

QJsonObject DemoBills::settings(const QJsonObject &setup, const QDate &today) const
{
    QJsonObject settings = kept;
    const QJsonObject hotel = setup.value(QLatin1String("hotel")).toObject();
    // Looks for the key and not for text, so a note the hotel has cleared stays empty instead of
    // turning back into the house rules.
    if (!settings.contains(QLatin1String("note")))
        settings.insert(QStringLiteral("note"), hotel.value(QLatin1String("houseRules")).toString());
    const QString gstin = hotel.value(QLatin1String("gstin")).toString();
    // Shows the number the next bill would get without taking it; only added() moves the count on.
    settings.insert(QStringLiteral("nextNumber"), nextNumber(today));
    settings.insert(QStringLiteral("restartsOn"), demo_bill::nextYearStart(today).toString(Qt::ISODate));
    settings.insert(QStringLiteral("gst"), !gstin.isEmpty());
    // The first two characters of a GSTIN are its state code. Without a GSTIN the hotel bills no
    // GST here and the state is null.
    settings.insert(QStringLiteral("hotelState"), gstin.isEmpty() ? QJsonValue() : QJsonValue(demo_bill::gstState(gstin.left(2))));
    return settings;
}

QJsonObject DemoBills::saveSettings(const QJsonObject &body, DemoSetup &setup, const QDate &today)
{
    // Checked before anything is stored, so a refused body leaves the kept settings whole.
    if (const std::optional<QString> fault = settingsFault(body))
        turnDown(*fault);
    // Only the named keys are taken; others in the body are ignored. A body without a note removes
    // the kept one, and settings() then shows the house rules again.
    for (const QString &key : { QStringLiteral("prefix"), QStringLiteral("serviceOn"), QStringLiteral("servicePercent"),
             QStringLiteral("lateFreeMinutes"), QStringLiteral("lateHalfTill"), QStringLiteral("earlyHalfFrom"), QStringLiteral("paper"),
             QStringLiteral("rollLetters"), QStringLiteral("copies"), QStringLiteral("language"), QStringLiteral("note") })
        kept.insert(key, body.value(key));
    // The note is the hotel's house rules too; a hotel whose details are not whole yet keeps
    // it with the bills alone.
    QJsonObject details = setup.document().value(QLatin1String("hotel")).toObject();
    details.insert(QStringLiteral("houseRules"), body.value(QLatin1String("note")));
    // The settings are already kept at this point, so a refusal of the hotel's details must not
    // turn the request into a failed one.
    try {
        setup.saveDetails(details);
    } catch (const DemoRefusal &) {
    }
    // The setup is read again, because saveDetails may have just changed the house rules in it.
    return settings(setup.document(), today);
}

// Gives the position in `bills`, or -1. Positions stay right because bills are only added at the
// end here, never taken out or moved.
qsizetype DemoBills::indexOf(const QString &id) const { return byId.value(id, -1); }

// Finds the bill or refuses with 404. The reference points into the list, so it must not be used
// after added() has put another bill there, which can move them all.
DemoBills::Held &DemoBills::held(const QString &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        turnDown(QStringLiteral("This bill is no longer there."), 404, QStringLiteral("not_found"));
    return bills[at];
}

QJsonObject DemoBills::bookingOrRefuse(const DemoBookings &bookings, const QString &id) const
{
    const std::optional<QJsonObject> booking = bookings.booking(id);
    if (!booking)
        turnDown(QStringLiteral("This booking is no longer there."), 404, QStringLiteral("not_found"));
    return *booking;
}

QJsonObject DemoBills::view(const Held &held, const DemoBookings &bookings, const QDate &today) const
{
    // A booking that is gone counts as an empty one, so the bill can still be shown.
    QJsonObject bill = demo_bill::withMoney(
        held.bill, bookings.booking(held.bill.value(QLatin1String("bookingId")).toString()).value_or(QJsonObject()));
    const QDate till = QDate::fromString(billText(bill, QStringLiteral("editTill")), Qt::ISODate);
    // An edit needs a bill that is not cancelled, is for a stay and is within its last day, that
    // day included: a bill made on 14 May may change up to and on 10 June, but not on 11 June.
    // saveEdit relies on this one answer.
    bill.insert(QStringLiteral("editOpen"), isOpenBill(bill) && billText(bill, QStringLiteral("kind")) == QLatin1String("stay") && today <= till);
    return bill;
}

// Worked out anew at each call, so a payment on the booking shows at once on its bills with
// nothing to update here.
demo_bill::BillMoney DemoBills::moneyOf(const Held &held, const DemoBookings &bookings) const
{
    return demo_bill::moneyOf(
        held.bill, bookings.booking(held.bill.value(QLatin1String("bookingId")).toString()).value_or(QJsonObject()));
}

std::optional<QJsonObject> DemoBills::bill(const QString &id, const DemoBookings &bookings, const QDate &today) const
{
    const qsizetype at = indexOf(id);
    return at < 0 ? std::nullopt : std::optional(view(bills[at], bookings, today));
}

QList<QJsonObject> DemoBills::everyBill(const DemoBookings &bookings, const QDate &today) const
{
    QList<QJsonObject> all;
    all.reserve(bills.size());
    for (const Held &held : bills)
        all << view(held, bookings, today);
    return all;
}

std::optional<QJsonObject> DemoBills::oldCopy(const QString &id, qint64 no) const
{
    const qsizetype at = indexOf(id);
    // Copies count from 1, in step with the "no" of each edit: copy 1 is the bill as it was before
    // the first edit. The present bill is not among them.
    if (at < 0 || no < 1 || no > bills[at].olds.size())
        return std::nullopt;
    return bills[at].olds[no - 1];
}

QJsonObject DemoBills::list(const QString &filter, const QString &q, const DemoBookings &bookings) const
{
    // Each shown bill with the moment it was made, read once for the sort.
    QList<std::pair<QDateTime, QJsonObject>> shown;
    qint64 due = 0;
    qint64 cancelled = 0;
    for (const Held &held : bills) {
        const QJsonObject &bill = held.bill;
        if (!billMatches(bill, q.trimmed()))
            continue;
        const demo_bill::BillMoney money = moneyOf(held, bookings);
        const bool owing = money.due > 0;
        // Counted before the filter is looked at, so these two numbers are the same whichever
        // filter is asked; a bill outside the search does not count. The bool adds 0 or 1.
        due += owing;
        cancelled += !isOpenBill(bill);
        // A filter other than these three shows no bills, an empty one too.
        if (filter == QLatin1String("all") || (filter == QLatin1String("due") && owing)
            || (filter == QLatin1String("cancelled") && !isOpenBill(bill)))
            shown.append({ demo_booking::timeOf(bill, QStringLiteral("madeAt")), briefOf(bill, money) });
    }
    // Newest first; bills made at the same moment keep the order in which they were added.
    std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QJsonArray items;
    for (const auto &[madeAt, brief] : std::as_const(shown))
        items << brief;
    return { { QStringLiteral("counts"),
                 QJsonObject { { QStringLiteral("all"), qint64(bills.size()) }, { QStringLiteral("due"), due },
                     { QStringLiteral("cancelled"), cancelled } } },
        { QStringLiteral("items"), items } };
}

QJsonArray DemoBills::dues(const DemoBookings &bookings, const QDate &today) const
{
    QList<QJsonObject> groups;
    // Where each mobile's group is, so a long list of dues is no scan of the groups per bill.
    QHash<QString, qsizetype> groupOf;
    for (const Held &held : bills) {
        const QJsonObject &bill = held.bill;
        const double due = moneyOf(held, bookings).due;
        if (due <= 0)
            continue;
        // Bills are put together by mobile, so two bookings with the same number form one group,
        // under the guest name of the first owing bill.
        const QString mobile = billText(bill, QStringLiteral("mobile"));
        const qint64 days = madeOn(bill).daysTo(today);
        if (!groupOf.contains(mobile)) {
            groupOf.insert(mobile, groups.size());
            groups << QJsonObject { { QStringLiteral("mobile"), mobile }, { QStringLiteral("name"), bill.value(QLatin1String("guestName")) },
                { QStringLiteral("due"), 0 }, { QStringLiteral("days"), 0 }, { QStringLiteral("bills"), QJsonArray() },
                { QStringLiteral("ledgerId"), QJsonValue() }, { QStringLiteral("mobiles"), QJsonArray { mobile } } };
        }
        // Safe to hold only until the next round, since adding a group can move the others; that
        // is why it is taken after the group is added.
        QJsonObject *group = &groups[groupOf.value(mobile)];
        // A QJsonArray read from an object is a copy, so it is changed here and has to be put back
        // below.
        QJsonArray owed = group->value(QLatin1String("bills")).toArray();
        owed << QJsonObject { { QStringLiteral("id"), bill.value(QLatin1String("id")) }, { QStringLiteral("number"), bill.value(QLatin1String("number")) },
            { QStringLiteral("bookingId"), bill.value(QLatin1String("bookingId")) },
            { QStringLiteral("bookingNumber"), bill.value(QLatin1String("bookingNumber")) },
            { QStringLiteral("madeAt"), bill.value(QLatin1String("madeAt")) }, { QStringLiteral("total"), bill.value(QLatin1String("total")) },
            { QStringLiteral("due"), due }, { QStringLiteral("days"), days }, { QStringLiteral("mobile"), mobile },
            { QStringLiteral("guest"), bill.value(QLatin1String("guestName")) } };
        group->insert(QStringLiteral("bills"), owed);
        // Rounded to paise after each bill, so the small errors of adding doubles do not pile up
        // in a long group.
        group->insert(QStringLiteral("due"), std::round((group->value(QLatin1String("due")).toDouble() + due) * 100) / 100);
        // The group shows the age of its oldest due: bills of 3 and 12 days give 12.
        group->insert(QStringLiteral("days"), std::max(group->value(QLatin1String("days")).toInteger(), days));
    }
    // Highest due first; today() takes its top three straight from this order.
    std::stable_sort(groups.begin(), groups.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QLatin1String("due")).toDouble() > b.value(QLatin1String("due")).toDouble();
    });
    QJsonArray answer;
    for (const QJsonObject &group : groups)
        answer << group;
    return answer;
}

QJsonObject DemoBills::today(const DemoBookings &bookings, const QDate &today) const
{
    double billed = 0;
    double gst = 0;
    qint64 count = 0;
    for (const Held &held : bills) {
        // Counts bills by the day they were made and leaves out cancelled ones, so cancelling one
        // of today's bills lowers the day's figures.
        if (isOpenBill(held.bill) && madeOn(held.bill) == today) {
            billed += held.bill.value(QLatin1String("total")).toDouble();
            gst += held.bill.value(QLatin1String("tax")).toDouble();
            ++count;
        }
    }
    double taken = 0;
    QList<std::pair<QString, double>> byMode;
    // The takings come from the bookings' payments and not from the bills, so an advance taken
    // before there is a bill counts on its day.
    for (const QJsonObject &booking : bookings.all()) {
        for (const QJsonValue &item : booking.value(QLatin1String("payments")).toArray()) {
            const QJsonObject payment = item.toObject();
            // Only money taken is added up; a refund has another kind and is not subtracted.
            if (billText(payment, QStringLiteral("kind")) != QLatin1String("taken")
                || demo_booking::timeOf(payment, QStringLiteral("takenAt")).date() != today)
                continue;
            const QString mode = billText(payment, QStringLiteral("mode"));
            const double amount = payment.value(QLatin1String("amount")).toDouble();
            taken += amount;
            // A plain search keeps the modes in the order they first turn up, and there are few of
            // them.
            auto known = std::find_if(byMode.begin(), byMode.end(), [&](const auto &entry) { return entry.first == mode; });
            if (known == byMode.end())
                byMode.append({ mode, amount });
            else
                known->second += amount;
        }
    }
    QJsonArray modes;
    for (const auto &[mode, amount] : byMode)
        modes << QJsonObject { { QStringLiteral("mode"), mode }, { QStringLiteral("amount"), amount } };
    // The dues are of all days, not just of bills made today.
    const QJsonArray groups = dues(bookings, today);
    double due = 0;
    QJsonArray top;
    for (const QJsonValue &item : groups) {
        const QJsonObject group = item.toObject();
        due += group.value(QLatin1String("due")).toDouble();
        // The groups come highest first, so the first three are the largest; the loop goes on for
        // the full sum.
        if (top.size() < 3)
            top << QJsonObject { { QStringLiteral("due"), group.value(QLatin1String("due")) },
                { QStringLiteral("mobile"), group.value(QLatin1String("mobile")) }, { QStringLiteral("name"), group.value(QLatin1String("name")) } };
    }
    const auto paise = [](double amount) { return std::round(amount * 100) / 100; };
    return { { QStringLiteral("date"), today.toString(Qt::ISODate) }, { QStringLiteral("billed"), paise(billed) },
        { QStringLiteral("bills"), count }, { QStringLiteral("gst"), paise(gst) }, { QStringLiteral("taken"), paise(taken) },
        { QStringLiteral("byMode"), modes }, { QStringLiteral("due"), paise(due) }, { QStringLiteral("dueGuests"), groups.size() },
        { QStringLiteral("topDues"), top } };
}

QJsonArray DemoBills::toMake(const DemoBookings &bookings) const
{
    QJsonArray waiting;
    for (const QJsonObject &booking : bookings.all()) {
        // The booking's own list is read here, which is why each write that touches a bill's
        // status or money has to call listOn. The local name hides the member of the same name.
        const QJsonArray bills = booking.value(QLatin1String("bills")).toArray();
        // A cancelled bill does not count, so a booking whose only bill was cancelled waits for a
        // new one again.
        const bool billed = std::any_of(bills.begin(), bills.end(), [](const QJsonValue &bill) { return isOpenBill(bill.toObject()); });
        // Without a stay the guest has not been checked in, and made() would refuse the bill; such
        // a booking is not offered.
        if (demo_booking::isCancelled(booking) || billed || booking.value(QLatin1String("stays")).toArray().isEmpty())
            continue;
        QJsonArray numbers;
        for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
            numbers << room.toObject().value(QLatin1String("number"));
        waiting << QJsonObject { { QStringLiteral("bookingId"), booking.value(QLatin1String("id")) },
            { QStringLiteral("number"), booking.value(QLatin1String("number")) }, { QStringLiteral("name"), booking.value(QLatin1String("name")) },
            { QStringLiteral("mobile"), booking.value(QLatin1String("mobile")) }, { QStringLiteral("roomNumbers"), numbers },
            { QStringLiteral("kind"), booking.value(QLatin1String("kind")) }, { QStringLiteral("length"), booking.value(QLatin1String("length")) },
            { QStringLiteral("in"), booking.value(QLatin1String("checkIn")) }, { QStringLiteral("out"), booking.value(QLatin1String("checkOut")) },
            { QStringLiteral("stillIn"), !demo_booking::openStays(booking).isEmpty() },
            { QStringLiteral("due"), demo_booking::due(booking) } };
    }
    return waiting;
}

QJsonObject DemoBills::preview(const QJsonObject &ask, const DemoBookings &bookings, const QJsonObject &setup, const QDateTime &now) const
{
    const QJsonObject booking = bookingOrRefuse(bookings, billText(ask, QStringLiteral("bookingId")));
    // The same figures as made() would store, with the money laid over them; nothing is kept.
    QJsonObject bill = demo_bill::withMoney(demo_bill::figures(booking, ask, kept, setup, now), booking);
    // The number is a forecast: a bill made before this one is saved takes it, and this one gets
    // the next.
    bill.insert(QStringLiteral("number"), nextNumber(now.date()));
    return bill;
}

QJsonObject DemoBills::previewEdit(const QString &id, const QJsonObject &ask, const DemoBookings &bookings,
    const QJsonObject &setup, const QDateTime &now) const
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        turnDown(QStringLiteral("This bill is no longer there."), 404, QStringLiteral("not_found"));
    // The booking comes from the kept bill and not from the ask, so an edit cannot move a bill to
    // another booking.
    const QJsonObject booking = bookingOrRefuse(bookings, billText(bills[at].bill, QStringLiteral("bookingId")));
    QJsonObject bill = demo_bill::withMoney(demo_bill::figures(booking, ask, kept, setup, now), booking);
    // The figures know nothing of the bill's identity, so its number, maker, time and edits are
    // laid over them from the kept bill.
    for (const QString &key : { QStringLiteral("id"), QStringLiteral("number"), QStringLiteral("madeBy"), QStringLiteral("madeAt"),
             QStringLiteral("madePlatform"), QStringLiteral("edits"), QStringLiteral("editTill") })
        bill.insert(key, bills[at].bill.value(key));
    return bill;
}

// Each financial year has its own count, and a year without bills reads as 0. With prefix "SG" and
// 6 as the last number of 26-27, a bill gets "SG/26-27/0007".
QString DemoBills::nextNumber(const QDate &day) const
{
    const QString year = demo_bill::financialYear(day);
    return demo_bill::billNumber(kept.value(QLatin1String("prefix")).toString(), day, lastNumbers.value(year) + 1);
}

// Gives a bill its number, maker, time and last day for edits, and files it in both indexes. The
// bill must already have its id and booking id, as the indexes are keyed by them.
void DemoBills::added(QJsonObject bill, const QJsonObject &ask, const QString &by, const QDateTime &now)
{
    const QString year = demo_bill::financialYear(now.date());
    // The number is read before the count goes up; the other way round a number would be skipped.
    bill.insert(QStringLiteral("number"), nextNumber(now.date()));
    lastNumbers.insert(year, lastNumbers.value(year) + 1);
    bill.insert(QStringLiteral("madeBy"), by);
    bill.insert(QStringLiteral("madeAt"), demo_booking::timeText(now));
    bill.insert(QStringLiteral("madePlatform"), QStringLiteral("windows"));
    bill.insert(QStringLiteral("edits"), QJsonArray());
    bill.insert(QStringLiteral("editTill"), demo_bill::editTill(now.date()).toString(Qt::ISODate));
    // The size before the bill is added is the position it will have, so both indexes are written
    // before the list grows.
    byId.insert(billText(bill, QStringLiteral("id")), bills.size());
    byBooking[billText(bill, QStringLiteral("bookingId"))].append(bills.size());
    bills << Held { bill, ask, {} };
}

void DemoBills::made(const QString &id, const QJsonObject &ask, DemoBookings &bookings, const QJsonObject &setup,
    const QString &by, const QDateTime &now, std::optional<Figured> ahead)
{
    const QString bookingId = billText(ask, QStringLiteral("bookingId"));
    const QJsonObject booking = bookingOrRefuse(bookings, bookingId);
    // Both refusals come before the figures and the number, so a refused bill uses up no number.
    if (booking.value(QLatin1String("stays")).toArray().isEmpty())
        turnDown(QStringLiteral("Check the guest in before making the bill."), 409, QStringLiteral("not_arrived"));
    refuseASecondBill(bookingId);
    QJsonObject bill
        = ahead && ahead->booking == booking ? std::move(ahead->figures) : demo_bill::figures(booking, ask, kept, setup, now);
    bill.insert(QStringLiteral("id"), id);
    // Must run before added(), or the new bill would mark itself. Earlier stay bills are all
    // cancelled by now, and one already marked keeps its mark: if A was remade as B and B is now
    // remade as C, A still points to B and B points to C.
    for (const qsizetype at : byBooking.value(bookingId)) {
        QJsonObject &earlier = bills[at].bill;
        if (!earlier.contains(QLatin1String("remadeAs")) && billText(earlier, QStringLiteral("kind")) == QLatin1String("stay"))
            earlier.insert(QStringLiteral("remadeAs"), id);
    }
    added(std::move(bill), ask, by, now);
    listOn(bookings, bookingId, now.date());
    // The bill as written differs from its view only in its money, of which the history names the due.
    const QJsonObject &shown = bills.last().bill;
    // Taken after the bill is filed, with the booking's payments as they are, so an advance
    // already lowers the due that the history names.
    const double due = moneyOf(bills.last(), bookings).due;
    const QString number = billText(shown, QStringLiteral("number"));
    record(QStringLiteral("bill.made"), QStringLiteral("Made bill %1 for booking %2").arg(number).arg(shown.value(QLatin1String("bookingNumber")).toInteger()),
        with(factsOf(shown),
            { { QStringLiteral("total"), shown.value(QLatin1String("total")) }, { QStringLiteral("gst"), shown.value(QLatin1String("tax")) },
                { QStringLiteral("late"), rowAmount(shown, QStringLiteral("late")) }, { QStringLiteral("early"), rowAmount(shown, QStringLiteral("early")) },
                { QStringLiteral("due"), due } }),
        by, now);
    // A discount gets an entry of its own with its reason, besides the one for the bill.
    if (shown.value(QLatin1String("discount")).isObject()) {
        const QJsonObject discount = shown.value(QLatin1String("discount")).toObject();
        record(QStringLiteral("bill.discount"), QStringLiteral("Gave %1 off on bill %2").arg(rupees(discount.value(QLatin1String("amount")).toDouble()), number),
            with(factsOf(shown), { { QStringLiteral("amount"), discount.value(QLatin1String("amount")) }, { QStringLiteral("reason"), discount.value(QLatin1String("reason")) } }),
            by, now);
    }
}

DemoBillChange DemoBills::make(const QJsonObject &ask, DemoBookings &bookings, const QJsonObject &setup, const QString &by,
    const QDateTime &now)
{
    const QString id = QStringLiteral("bl-") + newId(billText(ask, QStringLiteral("bookingId")), QStringLiteral("bill"));
    // No figures from ahead are passed, so a live bill is worked out at this moment.
    made(id, ask, bookings, setup, by, now);
    return answered(id, bookings, now.date(), QStringLiteral("bill.made"));
}

DemoBillChange DemoBills::saveEdit(const QString &id, const QJsonObject &body, DemoBookings &bookings, const QJsonObject &setup,
    const QString &by, const QDateTime &now)
{
    Held &held = this->held(id);
    // A full copy with the money and dates as they stand now. It decides whether an edit is
    // allowed, supplies the old values for the history and becomes the old copy.
    const QJsonObject before = view(held, bookings, now.date());
    // One check covers a cancelled bill, a charge bill and a bill past its last day, since view()
    // puts all three into editOpen.
    if (!before.value(QLatin1String("editOpen")).toBool())
        turnDown(QStringLiteral("This bill can no longer be changed."), 409, QStringLiteral("edit_closed"));
    const QString reason = trimmedText(body, QStringLiteral("reason"));
    if (reason.isEmpty())
        turnDown(QStringLiteral("Pick why the bill is changed."));
    const QJsonObject booking = bookingOrRefuse(bookings, billText(held.bill, QStringLiteral("bookingId")));
    // The whole bill is worked out afresh from the booking, the body and the settings of today,
    // not patched; what should outlive an edit must be carried over below.
    QJsonObject bill = demo_bill::figures(booking, body, kept, setup, now);
    for (const QString &key : { QStringLiteral("id"), QStringLiteral("number"), QStringLiteral("madeBy"), QStringLiteral("madeAt"),
             QStringLiteral("madePlatform"), QStringLiteral("editTill"), QStringLiteral("link") })
        bill.insert(key, held.bill.value(key));
    if (bill.value(QLatin1String("link")).isObject()) {
        QJsonObject link = bill.value(QLatin1String("link")).toObject();
        // The guest's PDF shows the old figures, so a working link becomes "changed". A stopped
        // one keeps its state.
        if (billText(link, QStringLiteral("state")) == okStatus)
            link.insert(QStringLiteral("state"), QStringLiteral("changed"));
        bill.insert(QStringLiteral("link"), link);
    }
    QJsonArray edits = held.bill.value(QLatin1String("edits")).toArray();
    // Numbered from 1, in step with the copy added to `olds` below, which lets oldCopy find the
    // bill from before edit 1 as copy 1.
    edits << QJsonObject { { QStringLiteral("no"), edits.size() + 1 }, { QStringLiteral("at"), demo_booking::timeText(now) },
        { QStringLiteral("by"), by }, { QStringLiteral("reason"), reason }, { QStringLiteral("note"), trimmedText(body, QStringLiteral("note")) },
        { QStringLiteral("was"), before.value(QLatin1String("total")) }, { QStringLiteral("now"), bill.value(QLatin1String("total")) } };
    bill.insert(QStringLiteral("edits"), edits);
    held.olds << before;
    held.bill = bill;
    held.ask = body;
    // Comes after the new bill is in place, since the booking's list is made from what is held.
    listOn(bookings, billText(bill, QStringLiteral("bookingId")), now.date());
    // Worked out before the entry is recorded, because the history names what is to be given back
    // under the new total.
    const DemoBillChange change = answered(id, bookings, now.date(), QStringLiteral("bill.changed"));
    record(QStringLiteral("bill.edited"), QStringLiteral("Changed bill %1").arg(billText(bill, QStringLiteral("number"))),
        with(factsOf(bill),
            { { QStringLiteral("was"), before.value(QLatin1String("total")) }, { QStringLiteral("now"), bill.value(QLatin1String("total")) },
                { QStringLiteral("back"), change.answer.toObject().value(QLatin1String("giveBack")) }, { QStringLiteral("reason"), reason },
                { QStringLiteral("note"), trimmedText(body, QStringLiteral("note")) }, { QStringLiteral("changes"), changesOf(before, bill) } }),
        by, now);
    return change;
}

DemoBillChange DemoBills::cancel(const QString &id, const QJsonObject &body, DemoBookings &bookings, const QString &by,
    const QDateTime &now)
{
    Held &held = this->held(id);
    // A second cancel is refused, so the first reason, name and time are not written over.
    if (!isOpenBill(held.bill))
        turnDown(QStringLiteral("This bill is already cancelled."), 409, QStringLiteral("cancelled"));
    const QString reason = trimmedText(body, QStringLiteral("reason"));
    if (reason.isEmpty())
        turnDown(QStringLiteral("Pick why the bill is cancelled."));
    // The bill stays in the list with its number, which is not used again. No payment is changed;
    // money goes back through giveBack.
    held.bill.insert(QStringLiteral("status"), cancelledStatus);
    held.bill.insert(QStringLiteral("cancel"),
        QJsonObject { { QStringLiteral("reason"), reason }, { QStringLiteral("note"), trimmedText(body, QStringLiteral("note")) },
            { QStringLiteral("by"), by }, { QStringLiteral("at"), demo_booking::timeText(now) } });
    // The link takes the cancelled state whatever it was before, stopped or changed included.
    if (held.bill.value(QLatin1String("link")).isObject()) {
        QJsonObject link = held.bill.value(QLatin1String("link")).toObject();
        link.insert(QStringLiteral("state"), cancelledStatus);
        held.bill.insert(QStringLiteral("link"), link);
    }
    listOn(bookings, billText(held.bill, QStringLiteral("bookingId")), now.date());
    record(QStringLiteral("bill.cancelled"), QStringLiteral("Cancelled bill %1").arg(billText(held.bill, QStringLiteral("number"))),
        with(factsOf(held.bill), { { QStringLiteral("total"), held.bill.value(QLatin1String("total")) }, { QStringLiteral("reason"), reason },
                                     { QStringLiteral("note"), trimmedText(body, QStringLiteral("note")) } }),
        by, now);
    return answered(id, bookings, now.date(), QStringLiteral("bill.cancelled"));
}

DemoBillChange DemoBills::giveBack(const QString &id, const QJsonObject &body, DemoBookings &bookings, const QJsonObject &setup,
    const QString &by, const QDateTime &now)
{
    const Held &held = this->held(id);
    const double amount = amountIn(body);
    // The limit is worked out from the booking at this moment, so after 500 of 800 has gone back,
    // a second request for 500 finds only 300 and is refused.
    if (amount > view(held, bookings, now.date()).value(QLatin1String("giveBack")).toDouble())
        turnDown(QStringLiteral("That is more than is to be given back."));
    const QString bookingId = billText(held.bill, QStringLiteral("bookingId"));
    // The money is written on the booking under the bill's number; the bill itself does not
    // change. The refresh must follow it, or the booking's list would keep the old amount.
    bookings.billMoney(bookingId, body, QStringLiteral("refund"), held.bill.value(QLatin1String("number")), by, setup, now);
    listOn(bookings, bookingId, now.date());
    record(QStringLiteral("payment.refunded"),
        QStringLiteral("Gave back %1 on bill %2").arg(rupees(amount), billText(held.bill, QStringLiteral("number"))),
        with(factsOf(held.bill), { { QStringLiteral("amount"), amount }, { QStringLiteral("mode"), body.value(QLatin1String("mode")) } }), by, now);
    return answered(id, bookings, now.date(), QStringLiteral("bill.refund"));
}

DemoBillChange DemoBills::pay(const QJsonObject &body, DemoBookings &bookings, const QJsonObject &setup, const QString &by,
    const QDateTime &now)
{
    // What is still to be shared out; it goes down with each bill paid.
    double left = amountIn(body);
    QList<std::pair<QString, double>> dues;
    double owed = 0;
    // All dues are gathered before any money is written, so an unknown bill id refuses the whole
    // payment and not half of it.
    for (const QJsonValue &item : body.value(QLatin1String("billIds")).toArray()) {
        dues.append({ item.toString(), moneyOf(held(item.toString()), bookings).due });
        owed += dues.last().second;
    }
    // The half paisa allows for the inexactness of doubles without letting a real paisa through:
    // against dues of 1500, 1500.00 passes and 1500.01 is refused.
    if (left > std::round(owed * 100) / 100 + 0.005)
        turnDown(QStringLiteral("That is more than the dues of these bills."));
    QJsonArray parts;
    QJsonArray named;
    QJsonObject payer;
    QString bookingId;
    for (const auto &[id, due] : dues) {
        // The money fills the bills in the order sent: 1000 for dues of 600 and 700 pays 600 on
        // the first and 400 on the second, leaving 300 due there.
        const double part = std::round(std::min(left, due) * 100) / 100;
        // Skips a bill that owes nothing, and those left over once the money is used up, so no
        // payment of 0 is written.
        if (part <= 0)
            continue;
        const Held &paid = held(id);
        bookingId = billText(paid.bill, QStringLiteral("bookingId"));
        bookings.billMoney(bookingId, moneyBody(part, billText(body, QStringLiteral("mode"))), QStringLiteral("taken"),
            paid.bill.value(QLatin1String("number")), by, setup, now);
        // Refreshed bill by bill, as the bills of one payment may belong to different bookings.
        listOn(bookings, bookingId, now.date());
        parts << QJsonObject { { QStringLiteral("billId"), id }, { QStringLiteral("number"), paid.bill.value(QLatin1String("number")) },
            { QStringLiteral("amount"), part } };
        named << QJsonObject { { QStringLiteral("bill"), paid.bill.value(QLatin1String("number")) }, { QStringLiteral("amount"), part } };
        payer = factsOf(paid.bill);
        left -= part;
    }
    // An entry over several bills cannot name one bill or booking, so those two facts give way to
    // the list of parts. The guest's name stays, from the last bill paid.
    if (named.size() > 1) {
        payer.remove(QStringLiteral("bill"));
        payer.remove(QStringLiteral("no"));
        payer.insert(QStringLiteral("bills"), named);
    }
    // The amount asked less what is left, which is the sum of the parts written.
    const double took = amountIn(body) - left;
    if (!named.isEmpty())
        record(QStringLiteral("payment.received"),
            QStringLiteral("Took %1 for %2").arg(rupees(took), named.size() > 1 ? QStringLiteral("%1 bills").arg(named.size())
                                                                              : QStringLiteral("bill ") + billText(payer, QStringLiteral("bill"))),
            with(payer, { { QStringLiteral("amount"), took }, { QStringLiteral("mode"), body.value(QLatin1String("mode")) } }), by, now);
    // With bills of several bookings, the id is that of the last one paid; it is empty when no
    // part was paid.
    return { QJsonObject { { QStringLiteral("parts"), parts } }, bookingId, QStringLiteral("bill.paid") };
}

DemoBillChange DemoBills::advance(const QString &bookingId, const QJsonObject &body, DemoBookings &bookings,
    const QJsonObject &setup, const QString &by, const QDateTime &now)
{
    const QJsonObject booking = bookingOrRefuse(bookings, bookingId);
    if (!demo_booking::isCancelled(booking))
        turnDown(QStringLiteral("Only a cancelled booking's advance is settled here."), 409, QStringLiteral("not_cancelled"));
    // Read before any money moves, because the checks and the history entries need the advance as
    // it was.
    const double paid = booking.value(QLatin1String("money")).toObject().value(QLatin1String("paid")).toDouble();
    const QString how = billText(body, QStringLiteral("how"));
    QString action;
    if (how == QLatin1String("back")) {
        const double amount = amountIn(body);
        if (amount > paid)
            turnDown(QStringLiteral("That is more than the advance."));
        // A part given back leaves a rest that becomes a charge bill: of 2000 paid and 1500
        // returned, 500 is kept. Whether that bill is possible has to be known before the refund
        // is written, or the money would be gone and the charge refused.
        if (amount < paid)
            refuseASecondBill(bookingId);
        bookings.billMoney(bookingId, body, QStringLiteral("refund"), QJsonValue(), by, setup, now);
        record(QStringLiteral("payment.refunded"),
            QStringLiteral("Gave back %1 advance of booking %2").arg(rupees(amount)).arg(booking.value(QLatin1String("number")).toInteger()),
            advanceFacts(booking, amount, { { QStringLiteral("mode"), body.value(QLatin1String("mode")) } }), by, now);
        // What is not given back is kept as the cancellation charge.
        if (amount < paid)
            keepAsCharge(*bookings.booking(bookingId), by, now);
        action = QStringLiteral("advance.refunded");
    } else if (how == QLatin1String("keep")) {
        // A charge bill over nothing would use up a number, so an empty advance is refused first.
        if (paid <= 0)
            turnDown(QStringLiteral("There is no advance to keep."));
        refuseASecondBill(bookingId);
        keepAsCharge(booking, by, now);
        action = QStringLiteral("advance.kept");
    } else if (how == QLatin1String("move")) {
        const QString toId = billText(body, QStringLiteral("toBookingId"));
        // The amount named in the entry below was read before this call, since afterwards the
        // money is on the other booking.
        bookings.moveAdvance(bookingId, toId, by, now);
        const QJsonValue target = bookings.booking(toId)->value(QLatin1String("number"));
        record(QStringLiteral("advance.moved"),
            QStringLiteral("Moved the advance of booking %1 to booking %2").arg(booking.value(QLatin1String("number")).toInteger()).arg(target.toInteger()),
            advanceFacts(booking, paid, { { QStringLiteral("to"), target } }), by, now);
        action = QStringLiteral("advance.moved");
    } else {
        turnDown(QStringLiteral("Pick what happens to the advance."));
    }
    // Runs after each of the three ways, as all of them change the booking's money or its bills.
    listOn(bookings, bookingId, now.date());
    // The answer is the booking, read again after the changes, and not a bill: two of the three
    // ways may make none.
    return { *bookings.booking(bookingId), bookingId, action };
}

// A booking may have many cancelled bills but one open one, and a charge bill counts as well as a
// stay bill. A booking without bills passes, as its list of positions is empty.
void DemoBills::refuseASecondBill(const QString &bookingId) const
{
    for (const qsizetype at : byBooking.value(bookingId)) {
        if (isOpenBill(bills[at].bill))
            turnDown(QStringLiteral("This booking already has a bill."), 409, QStringLiteral("billed"));
    }
}

void DemoBills::keepAsCharge(const QJsonObject &booking, const QString &by, const QDateTime &now)
{
    // The booking must be passed as it is after a refund, since the charge is for what is still
    // paid on it.
    QJsonObject bill = demo_bill::chargeFigures(booking, kept, now);
    bill.insert(QStringLiteral("id"), QStringLiteral("bl-") + newId(demo_booking::idOf(booking), QStringLiteral("charge")));
    added(std::move(bill), {}, by, now);
    // The number exists only once added() has given it, so it is read from the bill just filed.
    const QString number = billText(bills.last().bill, QStringLiteral("number"));
    record(QStringLiteral("advance.kept"),
        QStringLiteral("Kept the advance of booking %1 as bill %2").arg(booking.value(QLatin1String("number")).toInteger()).arg(number),
        advanceFacts(booking, bill.value(QLatin1String("total")).toDouble(), { { QStringLiteral("bill"), number } }), by, now);
}

QJsonObject DemoBills::advanceFacts(const QJsonObject &booking, double amount, const QJsonObject &more)
{
    return with({ { QStringLiteral("no"), booking.value(QLatin1String("number")) }, { QStringLiteral("name"), booking.value(QLatin1String("name")) },
                    { QStringLiteral("amount"), amount } },
        more);
}

void DemoBills::record(const QString &action, const QString &summary, const QJsonObject &data, const QString &by, const QDateTime &now)
{
    // The role is looked up now and stored with the entry, so a later change of role leaves older
    // entries as they were. A name without a known role gets an empty one.
    done << Done { action, summary, data, by, roles.value(by), now };
}

const QJsonArray &DemoBills::historyNow() const
{
    // Only entries recorded since the last call are turned into JSON: with 12 in `history` and 15
    // in `done`, three are added. It works because `done` only grows at its end, which also keeps
    // each id, the first one plus the position, the same from call to call.
    for (qsizetype at = history.size(); at < done.size(); ++at) {
        const Done &entry = done[at];
        history << QJsonObject { { QStringLiteral("id"), firstHistoryId + at }, { QStringLiteral("userId"), QJsonValue() },
            { QStringLiteral("userName"), entry.by }, { QStringLiteral("roleName"), entry.role }, { QStringLiteral("action"), entry.action },
            { QStringLiteral("summary"), entry.summary }, { QStringLiteral("subject"), subjectOf(entry.data) },
            { QStringLiteral("platform"), QStringLiteral("windows") }, { QStringLiteral("device"), QStringLiteral("Front desk PC") },
            { QStringLiteral("createdAt"), demo_booking::timeText(entry.at) }, { QStringLiteral("data"), entry.data } };
    }
    return history;
}

// Replaces the role known for the name, so the next entry carries the one the user has now.
void DemoBills::actingAs(const QString &name, const QString &role) { roles.insert(name, role); }

QJsonArray DemoBills::activity(const QJsonArray &others, qint64 limit) const
{
    QList<QJsonObject> items;
    for (const QJsonArray &list : { others, historyNow() })
        for (const QJsonValue &item : list)
            items << item.toObject();
    // Newest first; at equal times the entries of `others` come before the bills' own, and each
    // list keeps its order.
    std::stable_sort(items.begin(), items.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return demo_booking::timeOf(a, QStringLiteral("createdAt")) > demo_booking::timeOf(b, QStringLiteral("createdAt"));
    });
    QJsonArray newest;
    // A limit of 0 or less means all entries.
    for (const QJsonObject &item : items.mid(0, limit > 0 ? limit : items.size()))
        newest << item;
    return newest;
}

DemoBillChange DemoBills::printed(const QString &id, const QJsonObject &body, const QString &by, const QDateTime &now)
{
    Held &held = this->held(id);
    // A missing, zero or negative count is taken as one copy, so a print never leaves the count as
    // it was or lowers it.
    const qint64 copies = std::max<qint64>(1, body.value(QLatin1String("copies")).toInteger());
    held.bill.insert(QStringLiteral("prints"), held.bill.value(QLatin1String("prints")).toInteger() + copies);
    record(QStringLiteral("bill.printed"), QStringLiteral("Printed bill %1").arg(billText(held.bill, QStringLiteral("number"))),
        with(factsOf(held.bill), { { QStringLiteral("paper"), body.value(QLatin1String("paper")) }, { QStringLiteral("copies"), copies } }), by, now);
    return { QJsonObject(), billText(held.bill, QStringLiteral("bookingId")), QStringLiteral("bill.printed") };
}

DemoBillChange DemoBills::makeLink(const QString &id, const QByteArray &, const QString &to, const QString &by, const QDateTime &now)
{
    // A bill holds one link: a new one takes the place of the old, whose code then matches neither
    // in stopLink nor in shared.
    Held &held = this->held(id);
    const QString code = linkCode();
    const QJsonObject link { { QStringLiteral("code"), code }, { QStringLiteral("url"), linkSite + code }, { QStringLiteral("to"), to },
        { QStringLiteral("madeBy"), by }, { QStringLiteral("state"), okStatus }, { QStringLiteral("madeAt"), demo_booking::timeText(now) },
        { QStringLiteral("endsAt"), demo_booking::timeText(now.addDays(linkDays)) }, { QStringLiteral("sentAt"), QJsonValue() },
        { QStringLiteral("openedAt"), QJsonValue() }, { QStringLiteral("stoppedAt"), QJsonValue() }, { QStringLiteral("kind"), QStringLiteral("pdf") },
        { QStringLiteral("opens"), 0 } };
    held.bill.insert(QStringLiteral("link"), link);
    return { link, billText(held.bill, QStringLiteral("bookingId")), QStringLiteral("bill.link_made") };
}

DemoBillChange DemoBills::stopLink(const QString &id, const QString &code, const QString &by, const QDateTime &now)
{
    Held &held = this->held(id);
    QJsonObject link = held.bill.value(QLatin1String("link")).toObject();
    // The code must be that of the bill's present link, so a desk with an old view cannot stop a
    // newer link by mistake.
    if (billText(link, QStringLiteral("code")) != code)
        turnDown(QStringLiteral("This link is no longer there."), 404, QStringLiteral("not_found"));
    // The link stays on the bill with who stopped it and when; a later edit leaves this state
    // alone, as only a working link turns to "changed".
    link.insert(QStringLiteral("state"), QStringLiteral("stopped"));
    link.insert(QStringLiteral("stoppedAt"), demo_booking::timeText(now));
    link.insert(QStringLiteral("stoppedBy"), by);
    held.bill.insert(QStringLiteral("link"), link);
    record(QStringLiteral("bill.link_stopped"), QStringLiteral("Stopped the link of bill %1").arg(billText(held.bill, QStringLiteral("number"))),
        factsOf(held.bill), by, now);
    return { link, billText(held.bill, QStringLiteral("bookingId")), QStringLiteral("bill.link_stopped") };
}

DemoBillChange DemoBills::shared(const QString &id, const QJsonObject &body, const QString &by, const QDateTime &now)
{
    Held &held = this->held(id);
    QJsonObject link = held.bill.value(QLatin1String("link")).toObject();
    // Only the present link is marked as sent; when the code is another one, the sending is still
    // recorded in the history.
    if (billText(link, QStringLiteral("code")) == billText(body, QStringLiteral("code"))) {
        link.insert(QStringLiteral("sentAt"), demo_booking::timeText(now));
        held.bill.insert(QStringLiteral("link"), link);
    }
    // A number in the body goes before the one the link was made for, as the desk may have sent it
    // elsewhere.
    const QJsonValue to = body.contains(QLatin1String("to")) ? body.value(QLatin1String("to")) : link.value(QLatin1String("to"));
    record(QStringLiteral("bill.shared"), QStringLiteral("Sent bill %1 on WhatsApp").arg(billText(held.bill, QStringLiteral("number"))),
        with(factsOf(held.bill), { { QStringLiteral("to"), to }, { QStringLiteral("as"), QStringLiteral("link") } }), by, now);
    return { QJsonObject(), billText(held.bill, QStringLiteral("bookingId")), QStringLiteral("bill.shared") };
}

void DemoBills::listOn(DemoBookings &bookings, const QString &bookingId, const QDate &) const
{
    // Set only during the replay of the samples. A booking noted many times is written once, after
    // the last step.
    if (listedLater) {
        listedLater->insert(bookingId);
        return;
    }
    bookings.setBills(bookingId, billsListed(bookingId, bookings));
}

QJsonArray DemoBills::billsListed(const QString &bookingId, const DemoBookings &bookings) const
{
    QJsonArray listed;
    // In the order the bills were made, cancelled ones included. The money is read from the
    // booking at this point, so a payment must be on it before this runs.
    for (const qsizetype at : byBooking.value(bookingId))
        listed << demo_bill::summaryOf(bills[at].bill, moneyOf(bills[at], bookings));
    return listed;
}

DemoBillChange DemoBills::answered(const QString &id, const DemoBookings &bookings, const QDate &today, const QString &action) const
{
    // The id must belong to a held bill, as the optional is opened unchecked; callers have just
    // made the bill or found it with held().
    const QJsonObject bill = *this->bill(id, bookings, today);
    return { bill, billText(bill, QStringLiteral("bookingId")), action };
}

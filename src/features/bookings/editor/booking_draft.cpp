/*
 * Builds a draft from a few starting values or from a stored booking, prices it against the
 * hotel's setup and writes it out as JSON. follow() brings rates, counts and adults into line with
 * the setup, so it has to run after the kind or the rooms change and before the draft is priced or
 * sent. money() and toJson() both go through lines(), which takes its parts from parts() and so
 * from baseParts(), so the amount shown and the body sent rest on the same split. The agreed and
 * booked fields hold what the booking was made with and are kept apart from what the desk edits.
 */
#include "booking_draft.h"

#include "features/bookings/booking_prices.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString offSuffix = u"~off"_s;
constexpr bool bothLines[] = { false, true };

QString twoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }

} // namespace

QString lineKey(const QString &roomTypeId, bool noAc) { return noAc ? roomTypeId + offSuffix : roomTypeId; }

QString seasonKey(const QString &lineKey, const QString &seasonId) { return lineKey + u'|' + seasonId; }

qint64 wholeRupees(double amount) { return qint64(std::llround(amount)); }

BookingDraft::BookingDraft(const QDate &checkInDate, const DraftStart &start)
    : editId(start.editId)
    , kind(start.kind)
    , checkInDate(checkInDate)
    , length(start.length)
    , arrive(start.arrive)
    , adults(start.adults)
    , children(start.children)
    , adultsTouched(start.adultsTouched)
    , mobile(start.mobile)
    , name(start.name)
    , note(start.note)
{
}

// Fills both the editable fields and their agreed counterparts from the booking, so later edits
// can be compared with what was booked.
BookingDraft BookingDraft::of(const Booking &booking)
{
    const QTime at = booking.checkIn.time();
    BookingDraft draft(booking.checkIn.date(),
        DraftStart { .editId = booking.id,
            .kind = booking.kind,
            .length = booking.length,
            .arrive = twoDigits(at.hour()) + u':' + twoDigits(at.minute()),
            .adults = booking.adults,
            .adultsTouched = true,
            .children = booking.children,
            .mobile = booking.mobile,
            .name = booking.name,
            .note = booking.note });
    draft.bookedKind = booking.kind;
    draft.bookedCheckIn = draft.checkInDate;
    draft.bookedLength = booking.length;
    for (const BookingLine &line : booking.lines) {
        const QString key = lineKey(line.roomTypeId, line.noAc);
        // Should two lines share a key, their rooms add up, 2 and 1 giving 3, while the rate and
        // parts of the later line stand.
        draft.rooms[key] += line.rooms;
        draft.rates[key] = wholeRupees(line.rate);
        draft.agreedRates[key] = wholeRupees(line.rate);
        draft.agreedParts[key] = booking.partsOf(line);
    }
    // Only the count goes; the line's agreed rate stays, ready if rooms of it are added again.
    draft.rooms.removeIf([](const auto &entry) { return entry.value() == 0; });
    draft.extraAdultRate = draft.baseExtraAdultRate = wholeRupees(booking.extraAdultRate);
    draft.agreedExtraAdultRate = draft.extraAdultRate;
    draft.childRate = draft.baseChildRate = wholeRupees(booking.childRate);
    draft.agreedChildRate = draft.childRate;
    // Marked as set by hand, so follow() keeps the booked rates instead of putting the setup's in.
    draft.extraAdultRateTouched = true;
    draft.childRateTouched = true;
    return draft;
}

bool BookingDraft::sameStay() const
{
    return isEdit() && bookedKind == kind && bookedCheckIn == checkInDate && bookedLength == length;
}

// A change of kind, say from night to h24, suspends the agreed rates without erasing them:
// switching back brings them into force again.
bool BookingDraft::agreedHolds(const QString &key) const { return agreedRates.contains(key) && bookedKind == kind; }

qint64 BookingDraft::countOf(const QString &roomTypeId) const
{
    return rooms.value(lineKey(roomTypeId, false)) + rooms.value(lineKey(roomTypeId, true));
}

QList<RoomType> BookingDraft::picked(const SetupData &setup) const
{
    QList<RoomType> types;
    for (const RoomType &type : setup.roomTypes())
        if (countOf(type.id) > 0)
            types.append(type);
    return types;
}

qint64 BookingDraft::baseRate(const RoomType &type, bool noAc) const
{
    const QString key = lineKey(type.id, noAc);
    if (agreedHolds(key))
        return agreedRates.value(key);
    // A type with no rate for the kind prices at 0 here; follow() takes such lines out of the
    // rooms.
    return wholeRupees(type.rateOf(kind, noAc).value_or(0));
}

QList<RatePart> BookingDraft::baseParts(const SetupData &setup, const RoomType &type, bool noAc) const
{
    const QString key = lineKey(type.id, noAc);
    // With nothing moved, the booked split is returned whole, whatever the setup's seasons say by
    // now.
    if (sameStay() && agreedParts.contains(key))
        return agreedParts.value(key);
    // The stay moved but kept its kind: the season rates already agreed go along by season id, and
    // the part outside seasons gets its agreed rate through baseRate(). For another kind or a new
    // line this stays empty.
    std::optional<QHash<QString, double>> agreed;
    if (agreedParts.contains(key) && bookedKind == kind) {
        agreed.emplace();
        for (const RatePart &part : agreedParts.value(key))
            if (part.seasonId)
                agreed->insert(*part.seasonId, part.rate);
    }
    return priceParts(type.id, kind, checkInDate, length, double(baseRate(type, noAc)), setup.seasons(), agreed, noAc);
}

QList<RatePart> BookingDraft::parts(const SetupData &setup, const RoomType &type, bool noAc) const
{
    const QString key = lineKey(type.id, noAc);
    QList<RatePart> priced = baseParts(setup, type, noAc);
    for (RatePart &part : priced) {
        // A part outside seasons takes the line's rate; a season part changes only if that season
        // has its own typed rate. Typing 2000 for the line leaves a season part at 2500 as it is.
        if (!part.seasonId) {
            if (rates.contains(key))
                part.rate = double(rates.value(key));
        } else if (const QString season = seasonKey(key, *part.seasonId); seasonRates.contains(season)) {
            part.rate = double(seasonRates.value(season));
        }
    }
    return priced;
}

QList<DraftLine> BookingDraft::lines(const SetupData &setup) const
{
    QList<DraftLine> list;
    for (const RoomType &type : setup.roomTypes()) {
        for (const bool noAc : bothLines) {
            const QString key = lineKey(type.id, noAc);
            const qint64 count = rooms.value(key);
            if (count == 0)
                continue;
            list.append(DraftLine { .key = key,
                .noAc = noAc,
                .parts = parts(setup, type, noAc),
                .rate = rates.contains(key) ? rates.value(key) : baseRate(type, noAc),
                .rooms = count,
                .type = type });
        }
    }
    return list;
}

BookingMoney BookingDraft::money(const SetupData &setup, double paid) const
{
    QList<PricedLine> priced;
    double roomAmount = 0;
    for (const DraftLine &line : lines(setup)) {
        // The single line rate goes in with the guest limits, but the room amount is summed from
        // the parts, since nights in a season may cost something else.
        priced.append(PricedLine { line.type.guestsIncluded, line.type.maxGuests, double(line.rate), line.rooms });
        for (const RatePart &part : line.parts)
            roomAmount += part.amount(line.rooms);
    }
    return bookingMoney(
        priced, length, adults, children, double(extraAdultRate), double(childRate), paid, roomAmount);
}

// For a kind other than h24 only the line without AC can lack a rate, so an AC line by the night
// is never dropped for this.
bool BookingDraft::rateless(const RoomType &type, bool noAc) const
{
    if (kind == u"h24"_s)
        return noAc ? !type.rate24hNoAc.has_value() : !type.rate24h.has_value();
    return noAc && !type.rateNightNoAc.has_value();
}

void BookingDraft::setRooms(const QString &key, qint64 count)
{
    if (count <= 0)
        rooms.remove(key);
    else
        rooms.insert(key, count);
}

// The order matters: counts of lines without a rate go first, because the picked types, the
// extra-person rates and the included guests are worked out from the counts that remain.
void BookingDraft::follow(const SetupData &setup)
{
    for (const RoomType &type : setup.roomTypes()) {
        for (const bool noAc : bothLines) {
            const QString key = lineKey(type.id, noAc);
            // An agreed line without AC keeps its rooms even if the setup has since lost that
            // rate; an AC line gets no such exception.
            if (rateless(type, noAc) && (!noAc || !agreedHolds(key)))
                rooms.remove(key);
            if (!touched.contains(key))
                rates.insert(key, baseRate(type, noAc));
        }
    }
    const QList<RoomType> types = picked(setup);
    qint64 usualExtra = 0;
    qint64 usualChild = 0;
    qint64 included = 0;
    for (const RoomType &type : types) {
        // The highest rate among the picked types applies to the whole booking: 300 and 500 give
        // 500. With no type picked it is 0, and a rate agreed earlier outranks it below.
        usualExtra = std::max(usualExtra, wholeRupees(type.extraAdultRate.value_or(0)));
        usualChild = std::max(usualChild, wholeRupees(type.childRate));
        // Two rooms for 2 guests and one for 3 make 7 adults.
        included += countOf(type.id) * type.guestsIncluded;
    }
    baseExtraAdultRate = agreedExtraAdultRate.value_or(usualExtra);
    if (!extraAdultRateTouched)
        extraAdultRate = baseExtraAdultRate;
    baseChildRate = agreedChildRate.value_or(usualChild);
    if (!childRateTouched)
        childRate = baseChildRate;
    if (!adultsTouched)
        adults = included;
}

QJsonObject BookingDraft::toJson(const SetupData &setup) const
{
    QJsonArray lineList;
    for (const DraftLine &line : lines(setup)) {
        QJsonArray seasons;
        // Only season parts are listed; the nights outside seasons are covered by the line's own
        // rate.
        for (const RatePart &part : line.parts)
            if (part.seasonId)
                seasons.append(QJsonObject { { u"seasonId"_s, *part.seasonId }, { u"rate"_s, part.rate } });
        QJsonObject item { { u"roomTypeId"_s, line.type.id }, { u"rooms"_s, line.rooms }, { u"rate"_s, line.rate } };
        if (line.noAc)
            item.insert(u"noAc"_s, true);
        item.insert(u"seasonRates"_s, seasons);
        lineList.append(item);
    }
    QJsonObject body { { u"kind"_s, kind }, { u"checkInDate"_s, ymdOf(checkInDate) }, { u"length"_s, length } };
    if (kind == u"h24"_s)
        body.insert(u"arriveAt"_s, arrive);
    body.insert(u"lines"_s, lineList);
    body.insert(u"adults"_s, adults);
    body.insert(u"children"_s, children);
    body.insert(u"extraAdultRate"_s, extraAdultRate);
    body.insert(u"childRate"_s, childRate);
    body.insert(u"mobile"_s, mobile);
    body.insert(u"name"_s, name.trimmed());
    body.insert(u"note"_s, note.trimmed());
    // An advance goes out only with a new booking and only above 0, so a change never carries one.
    if (!isEdit() && advance.value_or(0) > 0)
        body.insert(u"advance"_s,
            QJsonObject { { u"amount"_s, *advance }, { u"mode"_s, advanceMode.value_or(QString()) } });
    return body;
}

/*
 * Builds a hotel's bookings, bills and account books at the first request for them and hands out
 * references to the held ones from then on. Everything rests on of: it makes the bookings and then
 * the bills from them, and billsOf, guestsOf and booksOf call it before touching their own table.
 * The books come last, since their season is played out against those bookings and bills. A data
 * error while a hotel is built leaves the failed entry out of its table, so the next request tries
 * again.
 */
#include "demo_booking_store.h"
#include "demo_openings.h"

#include "demo_book_samples.h"

#include "core/async/clock.h"
#include "demo_book_season.h"
#include "demo_data.h"

#include <future>

// None means there is no such sample. While of runs, this is called on two threads at once, so it
// must not change the store.
std::optional<QJsonObject> DemoBookingStore::sampleOf(const QString &hotelId, const QString &name) const
{
    const std::optional<QString> file
        = DemoData::answerFile(QStringLiteral("hotels/:hotelId/") + name, { { QStringLiteral("hotelId"), hotelId } });
    const std::optional<QJsonValue> sample = file ? data.document(*file) : std::nullopt;
    // A file of the wrong shape is an error and not a missing sample, or the hotel would quietly
    // start empty.
    if (sample && !sample->isObject())
        throw DemoDataError(QString(*file + QStringLiteral(" must hold an object")).toStdString());
    return sample ? std::optional(sample->toObject()) : std::nullopt;
}

DemoBookings &DemoBookingStore::of(const QString &hotelId, const QJsonObject &setup)
{
    auto known = hotels.find(hotelId);
    // For a known hotel the setup passed in is ignored: it counts at the first request alone.
    // QHash may move its values as it grows, so use the reference before asking for another hotel.
    if (known != hotels.end())
        return *known;
    const QString file = QStringLiteral("hotels/") + hotelId;
    try {
        // The bills' file is read while the bookings are made whole.
        std::future<std::optional<QJsonObject>> billsRead
            = std::async(std::launch::async, [&] { return sampleOf(hotelId, QStringLiteral("bills.json")); });
        // If this throws, the future's destructor waits for the bills thread, so the hotelId it
        // refers to outlives it.
        std::optional<QJsonObject> sample = sampleOf(hotelId, QStringLiteral("bookings.json"));
        sample = sample ? std::optional(withParties(*sample, sampleOf(hotelId, QStringLiteral("parties.json")), { QStringLiteral("bookings") })) : sample;
        // Held before the bills are made, because they are built against this very object.
        DemoBookings &held = *hotels.insert(hotelId, sample ? DemoBookings(*sample, setup) : DemoBookings());
        // The bills change only money, which the index does not read: it is made meanwhile.
        held.indexAhead();
        // Rethrows here what the reading thread threw, so a broken bills file ends in the catch
        // below.
        const std::optional<QJsonObject> billed = billsRead.get();
        bills.insert(hotelId,
            billed ? DemoBills(*billed, held, setup, billed->value(QLatin1String("by")).toString()) : DemoBills());
        return held;
    } catch (const DemoDataError &failure) {
        // Without this, the next request would find bookings whose bills were never made.
        hotels.remove(hotelId);
        throw DemoDataError(file.toStdString() + ": " + failure.what());
    }
}

DemoBills &DemoBookingStore::billsOf(const QString &hotelId, const QJsonObject &setup)
{
    of(hotelId, setup);
    return bills[hotelId];
}

DemoGuests &DemoBookingStore::guestsOf(const QString &hotelId, const QJsonObject &setup)
{
    of(hotelId, setup);
    return guests[hotelId];
}

DemoBooks &DemoBookingStore::booksOf(const QString &hotelId, const QJsonObject &setup)
{
    // Must come first: seasoned looks up the bookings and bills without checking that they are
    // there.
    of(hotelId, setup);
    auto known = books.find(hotelId);
    if (known != books.end())
        return *known;
    try {
        const QJsonObject sample = withDemoOpenings(withParties(withMoreSamples(sampleOf(hotelId, QStringLiteral("accounts.json")).value_or(QJsonObject())),
            sampleOf(hotelId, QStringLiteral("parties.json")), { QStringLiteral("ledgers"), QStringLiteral("expenses") }));
        const QDate startDay = QDate::fromString(sample.value(QLatin1String("startDay")).toString(), Qt::ISODate);
        // Books with no readable start day begin today.
        const QDate day = startDay.isValid() ? startDay : Clock::current().now().date();
        return *books.insert(hotelId, seasoned(hotelId, setup, sample, day));
    } catch (const DemoDataError &failure) {
        throw DemoDataError("hotels/" + hotelId.toStdString() + "/accounts.json: " + failure.what());
    }
}

DemoBooks DemoBookingStore::seasoned(
    const QString &hotelId, const QJsonObject &setup, const QJsonObject &sample, const QDate &day) const
{
    const QJsonObject season = sampleOf(hotelId, QStringLiteral("books-season.json")).value_or(QJsonObject());
    if (season.isEmpty())
        return DemoBooks(sample, day);
    const QDateTime now = Clock::current().now();
    // The inner books are built just to learn their first day, which places the season. The books
    // kept are then built again from the sample with the season added.
    DemoBooks kept(
        withBookSeason(sample, season, DemoBooks(sample, day).startedOn().value_or(QDate()), now), day);
    const DemoBookings &held = *hotels.constFind(hotelId);
    const DemoBills &billed = *bills.constFind(hotelId);
    const QString gstin = setup.value(QLatin1String("hotel")).toObject().value(QLatin1String("gstin")).toString();
    playBookStory(kept, season, sample.value(QLatin1String("by")).toString(),
        { [&](const QDateTime &at) { return DemoBookFacts { billed.everyBill(held, now.date()), held, at, gstin }; },
            [this](const QString &file) { return data.bytes(file); }, now });
    return kept;
}

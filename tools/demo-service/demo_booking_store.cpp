#include "demo_booking_store.h"

#include "demo_data.h"

DemoBookings &DemoBookingStore::of(const QString &hotelId, const QJsonObject &setup)
{
    auto known = hotels.find(hotelId);
    if (known != hotels.end())
        return *known;
    const std::optional<QString> file
        = DemoData::answerFile(QStringLiteral("hotels/:hotelId/bookings.json"), { { QStringLiteral("hotelId"), hotelId } });
    const std::optional<QJsonValue> sample = file ? data.document(*file) : std::nullopt;
    if (sample && !sample->isObject())
        throw DemoDataError(QString(*file + QStringLiteral(" must hold an object")).toStdString());
    try {
        return *hotels.insert(hotelId, sample ? DemoBookings(sample->toObject(), setup) : DemoBookings());
    } catch (const DemoDataError &failure) {
        throw DemoDataError(file->toStdString() + ": " + failure.what());
    }
}

/*
 * Picks one booking's entries out of the hotel's recent activity. The provider fetches a single
 * batch for the hotel and filters it by action prefix and booking number. The fingerprint is part
 * of the provider's key, so a booking that changed in a fingerprinted value asks under a new key
 * and is fetched afresh.
 */
#include "booking_history.h"

#include "core/auth/session_providers.h"
#include "features/bookings/booking.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool namesBooking(const ActivityItem &item, qint64 number)
{
    static const QStringList kinds { u"booking."_s, u"payment."_s, u"bill."_s, u"advance."_s };
    const bool ours = std::any_of(kinds.cbegin(), kinds.cend(), [&](const QString &kind) { return item.action.startsWith(kind); });
    if (!ours || !item.data)
        return false;
    const QJsonValue no = item.data->value(u"no"_s);
    // The number must be a JSON number: 12 matches booking 12, while the text "12" does not. A
    // fraction is cut off, so 12.7 would match 12 too.
    return no.isDouble() && qint64(std::trunc(no.toDouble())) == number;
}

} // namespace

QString historyFingerprint(const Booking &booking)
{
    return QStringList { booking.status, booking.checkIn.toString(Qt::ISODate), QString::number(booking.length),
        QString::number(booking.rooms.size()), QString::number(booking.money.paid), QString::number(booking.money.total),
        QString::number(booking.payments.size()), QString::number(booking.stays.size()),
        QString::number(booking.inNow().size()), QString::number(booking.bills.size()) }
        .join(u'|');
}

QList<ActivityItem> bookingActions(const QList<ActivityItem> &items, qint64 number)
{
    QList<ActivityItem> kept;
    std::copy_if(items.cbegin(), items.cend(), std::back_inserter(kept),
        [number](const ActivityItem &item) { return namesBooking(item, number); });
    return kept;
}

const AsyncFamily<QList<ActivityItem>, HistoryKey> bookingHistoryProvider(
    [](Ref &ref, const HistoryKey &key) -> QCoro::Task<QList<ActivityItem>> {
        // The limit counts the hotel's actions before filtering, so a busy hotel may leave few or
        // none for this booking.
        auto request = fetchActivity(ref.read(apiProvider), key.hotelId, { .limit = bookingHistoryAsked });
        co_return bookingActions((co_await request).items, key.number);
    },
    Lifetime::AutoDispose);

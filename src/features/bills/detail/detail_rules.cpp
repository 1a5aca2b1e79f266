/*
 * Works out from a bill's data which actions to offer and what its due box says, and picks the
 * recorded actions that concern it. The provider uses the same name test as billHistoryOf, but
 * hands it to the fetch as a filter.
 */
#include "detail_rules.h"

#include "core/auth/session_providers.h"
#include "core/live/live_tick.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

bool namesBill(const QJsonObject &data, const QString &number)
{
    // A missing key reads as undefined, which equals no string. The match is on the whole number,
    // so "12" does not find "123".
    if (data.value(u"bill"_s) == QJsonValue(number))
        return true;
    const QJsonArray bills = data.value(u"bills"_s).toArray();
    return std::any_of(bills.cbegin(), bills.cend(),
        [&number](const QJsonValue &bill) { return bill.isObject() && bill.toObject().value(u"bill"_s) == QJsonValue(number); });
}

} // namespace

QList<BillDetailAction> billDetailActions(
    const Bill &bill, const std::function<bool(const QString &)> &can, std::optional<bool> bookingHasLiveBill)
{
    const bool cancelled = bill.cancelled();
    QList<BillDetailAction> actions;
    if (!cancelled && bill.giveBack > 0 && can(u"money.refund"_s))
        actions << BillDetailAction::giveBack;
    if (!cancelled && bill.due > 0 && can(u"money.collect"_s))
        actions << BillDetailAction::takeMoney;
    actions << BillDetailAction::print << BillDetailAction::whatsapp;
    if (bill.editOpen && can(u"bill.edit"_s))
        actions << BillDetailAction::edit;
    if (!cancelled && !bill.isCharge() && can(u"bill.cancel"_s))
        actions << BillDetailAction::cancel;
    // The comparison with false is deliberate: an empty optional is not equal to false, while a
    // plain "!bookingHasLiveBill" would be true for it.
    if (cancelled && !bill.isCharge() && bookingHasLiveBill == false && can(u"bill.make"_s))
        actions << BillDetailAction::makeAgain;
    return actions;
}

DueBoxLook dueBoxOf(const Bill &bill)
{
    if (bill.due <= 0 && bill.giveBack <= 0)
        return { DueBoxKind::paidInFull, bill.paid };
    // Money to give back wins over money due: with due 200 and giveBack 50 the box says give back
    // 50. With both at 0 it shows what was paid.
    if (bill.giveBack > 0)
        return { DueBoxKind::giveBack, bill.giveBack };
    return { DueBoxKind::due, bill.due };
}

QList<ActivityItem> billHistoryOf(const QList<ActivityItem> &items, const QString &number)
{
    QList<ActivityItem> kept;
    for (const ActivityItem &item : items)
        if (item.data && namesBill(*item.data, number))
            kept.append(item);
    return kept;
}

const AsyncFamily<QList<ActivityItem>, BillHistoryKey> billHistoryProvider(
    [](Ref &ref, const BillHistoryKey &key) -> QCoro::Task<QList<ActivityItem>> {
        ref.watch(liveTickProvider);
        // The filter holds its own copy of the number, so it does not lean on the key reference
        // while this coroutine is suspended.
        const QString number = key.number;
        auto reading = fetchActivityAbout(ref.read(apiProvider), key.hotelId,
            [number](const ActivityItem &item) { return item.data && namesBill(*item.data, number); });
        co_return co_await reading;
    },
    Lifetime::AutoDispose);

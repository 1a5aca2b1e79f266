/*
 * Works out the pair of texts an opened history line shows for a change. beforeAfter goes by the
 * record's action code, which decides how the stored values are worded: as money, dates, a clock
 * time, a role or plain text. For rates and the GST number an absent value is put into words; for
 * the other kinds it means no pair at all. Nothing is kept between calls.
 */
#include "before_after.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "features/activity/sentences/lenient_values.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

using Value = std::optional<QString>;

const QString datesPiece = u"dates: "_s;

QString notSet(const Ctx &ctx) { return tr2(ctx, u"Not set"_s, u"দেওয়া নেই"_s); }

// An unreadable rate counts as 0.
QString moneyOr(const Ctx &ctx, const Value &value, const QString &absent)
{
    return value ? L10nX::money(ctx, value->toDouble()) : absent;
}

std::optional<BeforeAfter> both(const Value &oldValue, const Value &newValue, const auto &word)
{
    // One missing side drops the whole pair, where moneyOr would put a word in its place.
    if (!oldValue || !newValue)
        return std::nullopt;
    return BeforeAfter { word(*oldValue), word(*newValue) };
}

std::optional<QString> spanOf(const Ctx &ctx, const Value &value)
{
    const std::optional<std::pair<QDate, QDate>> dates = value ? seasonDates(*value) : std::nullopt;
    if (!dates)
        return std::nullopt;
    return BookingWordsX::dayRange(ctx, dates->first, dates->second);
}

} // namespace

std::optional<std::pair<QDate, QDate>> seasonDates(const QString &value)
{
    // The first piece with the prefix decides, even when its dates can't be read. "name: Puja;
    // dates: 2026-10-01..2026-10-05" splits in two, and dateSpan gets "2026-10-01..2026-10-05".
    for (const QString &piece : value.split(u"; "_s))
        if (piece.startsWith(datesPiece))
            return Lenient::dateSpan(piece.mid(datesPiece.size()));
    return std::nullopt;
}

std::optional<BeforeAfter> beforeAfter(const Ctx &ctx, const ActivityItem &item)
{
    const QString &action = item.action;
    const Value &oldValue = item.oldValue;
    const Value &newValue = item.newValue;
    if (action == u"roomtype.rate_changed" || action == u"booking.rate_changed")
        return BeforeAfter { moneyOr(ctx, oldValue, notSet(ctx)), moneyOr(ctx, newValue, notSet(ctx)) };
    // A missing rate is worded as Normal here, not as Not set: no old value and a new "2500" give
    // Normal, then 2500 as money.
    if (action == u"season.rate_changed") {
        const QString normal = tr2(ctx, u"Normal"_s, u"সাধারণ"_s);
        return BeforeAfter { moneyOr(ctx, oldValue, normal), moneyOr(ctx, newValue, normal) };
    }
    if (action == u"season.changed") {
        const std::optional<QString> before = spanOf(ctx, oldValue);
        const std::optional<QString> after = spanOf(ctx, newValue);
        if (!before || !after)
            return std::nullopt;
        return BeforeAfter { *before, *after };
    }
    if (action == u"hotel.times_changed")
        return both(oldValue, newValue, [&ctx](const QString &text) { return L10nX::clock(ctx, text); });
    if (action == u"member.role_changed")
        return both(oldValue, newValue, [&ctx](const QString &text) { return roleLabel(ctx, text); });
    if (action == u"room.renumbered" || action == u"floor.renamed" || action == u"room.moved_type"
        || action == u"room.moved_floor")
        return both(oldValue, newValue, [](const QString &text) { return text; });
    // Under this action the pair is for the gstin field alone; other fields end with none.
    if (action == u"hotel.gst_changed" && item.data && item.data->value(u"field"_s) == u"gstin"_s)
        return BeforeAfter { oldValue.value_or(notSet(ctx)), newValue.value_or(notSet(ctx)) };
    return std::nullopt;
}

/*
 * Works out the values the home page shows from one set of inputs, and the words and timing of its
 * header. homeValues() fills its result step by step, and later steps read earlier ones: the setup
 * decides whether rooms are ready, that decides whether today's bookings are taken, and the
 * failure and waiting states come last. Nothing is kept between calls, so the same inputs give the
 * same values.
 */
#include "home_values.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr int afternoonFrom = 12;
constexpr int eveningFrom = 17;

// A loaded list of 4 gives 4 when the permission is held. A missing or empty list falls back to
// the summary even then.
qint64 memberCountOf(const HomeInputs &inputs)
{
    // The list is read only with "team.manage"; others count by the summary.
    const QList<TeamMember> *members = listedMembers(inputs.members);
    if (inputs.hotel.can(u"team.manage"_s) && members)
        return members->size();
    return inputs.hotel.memberCount();
}

std::optional<SetupData> setupOf(const HomeInputs &inputs)
{
    if (!inputs.setup.hasValue())
        return std::nullopt;
    const SetupData &setup = inputs.setup.value();
    // After a switch the previous hotel's setup may still be in the input; it is treated as not
    // loaded. A setup with an empty id is accepted.
    if (!setup.hotelId().isEmpty() && setup.hotelId() != inputs.hotel.id())
        return std::nullopt;
    return setup;
}

// Look-ups must lower-case the e-mail too. If two members share one, the later entry wins.
QHash<QString, QString> namesOf(const AsyncValue<QList<TeamMember>> &members)
{
    QHash<QString, QString> names;
    const QList<TeamMember> *listed = listedMembers(members);
    if (!listed)
        return names;
    for (const TeamMember &member : *listed)
        names.insert(member.email.toLower(), member.displayName().trimmed());
    return names;
}

// A read with data keeps showing it; only one that failed with nothing to show counts.
std::optional<QString> failureOf(const HomeInputs &inputs, const HomeValues &values)
{
    if (!values.setup && inputs.setup.hasError())
        return inputs.setup.errorText();
    // Before rooms are ready a failed bookings read is ignored, as the page does not use it yet.
    if (values.roomsReady && !inputs.today.hasValue() && inputs.today.hasError())
        return inputs.today.errorText();
    return std::nullopt;
}

} // namespace

const QList<TeamMember> *listedMembers(const AsyncValue<QList<TeamMember>> &members)
{
    const QList<TeamMember> *list = members.valueOrNull();
    return list && !list->isEmpty() ? list : nullptr;
}

int SetupSteps::done() const { return int(staff) + int(rooms) + int(bookings); }

// Not the same as done(): with staff and bookings done but no rooms, this gives 1 while done()
// gives 2.
std::optional<int> SetupSteps::current() const
{
    if (!staff)
        return 0;
    if (!rooms)
        return 1;
    if (!bookings)
        return 2;
    return std::nullopt;
}

HomeValues homeValues(const HomeInputs &inputs)
{
    HomeValues values;
    values.memberCount = memberCountOf(inputs);
    values.setup = setupOf(inputs);
    values.roomsReady = values.setup && values.setup->roomsReady();
    if (values.roomsReady && inputs.today.hasValue())
        values.today = inputs.today.value();
    values.bookings = values.today ? values.today->bookings : 0;
    // The owner is a member, so staff counts as added only from the second one.
    values.steps = { values.memberCount > 1, values.roomsReady, values.bookings > 0 };
    // Hiding the card works only once all steps are done.
    values.setupCardShown = !(values.steps.all() && inputs.setupHidden);
    values.names = namesOf(inputs.members);
    values.failure = failureOf(inputs, values);
    values.waiting = !values.setup && !values.failure;
    return values;
}

QString firstName(const QString &name)
{
    static const QRegularExpression spaces(u"\\s+"_s);
    const QStringList words = name.trimmed().split(spaces, Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

QString greeting(const Ctx &ctx, int hour, const QString &userName)
{
    QString words;
    if (hour < afternoonFrom)
        words = tr2(ctx, u"Good morning"_s, u"সুপ্রভাত"_s);
    else if (hour < eveningFrom)
        words = tr2(ctx, u"Good afternoon"_s, u"শুভ দুপুর"_s);
    else
        words = tr2(ctx, u"Good evening"_s, u"শুভ সন্ধ্যা"_s);
    const QString first = firstName(userName);
    return first.isEmpty() ? words : words + u", "_s + first;
}

QString homeDateLine(const Ctx &ctx, const QDateTime &now)
{
    return formatDateSkeleton(ctx.language, now, u"MMMMEEEEd"_s);
}

// Expects local time, as the hour's start is built in it. 14:20:30 gives 39 min 30 s; 14:00 sharp
// gives a full hour, not 0, so a timer set from it does not fire at once.
std::chrono::milliseconds untilNextHour(const QDateTime &now)
{
    const QTime time = now.time();
    const QDateTime hourStart(now.date(), QTime(time.hour(), 0));
    const QDateTime next = hourStart.addSecs(3600);
    return std::chrono::milliseconds(now.msecsTo(next));
}

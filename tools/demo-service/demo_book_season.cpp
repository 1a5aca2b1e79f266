/*
 * Builds a hotel's sample bookkeeping in two passes. withBookSeason works on the sample's JSON
 * alone: SeasonMaker walks the days from the books' first day to now, keeps a running balance in
 * paise by ledger and appends the entries and expenses it makes. playBookStory then has
 * StoryPlayer write further steps through DemoBooks itself, so the books' own checks apply to
 * them. Both passes read the season's "story" list: seeded takes the seed and monthly steps,
 * StoryPlayer the others. Amounts between the helpers are signed, debit above 0 and credit below.
 */
#include "demo_book_season.h"

#include "demo_booking_record.h"
#include "demo_data.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// The same dice on every start, so a season reads alike wherever the demo runs.
struct SeasonDice {
    quint32 state = 20240601u;
    // Steps a linear congruential generator that wraps at 32 bits by unsigned arithmetic. The low
    // bits of such a generator repeat in short cycles, so the result leaves out the lowest 8.
    quint32 next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    // Both ends are included: in(2, 5) takes next() % 4, which is 0 to 3, and gives 2 to 5. A high
    // below low gives low, though a number is still drawn.
    int in(int low, int high) { return low + int(next() % quint32(std::max(1, high - low + 1))); }
    // An empty list is asked for index 0, which QJsonArray answers with an undefined value, so the
    // pick is then an empty string.
    QString pick(const QJsonArray &choices) { return choices.at(in(0, int(choices.size()) - 1)).toString(); }
};

// A missing or fractional number counts as 0, the default of toInteger.
qint64 seasonInt(const QJsonArray &pair, int at) { return pair.at(at).toInteger(); }

// A line's ledger with its amount in rupees: debit above 0, credit below.
QJsonArray seasonLines(const QList<std::pair<QString, qint64>> &lines)
{
    QJsonArray list;
    for (const auto &[ledgerId, paise] : lines)
        list << QJsonObject { { QStringLiteral("ledgerId"), ledgerId },
            { paise > 0 ? QStringLiteral("debit") : QStringLiteral("credit"), toRupees(std::abs(paise)) } };
    return list;
}

// Reads the story's pairs of ledger id and rupees into signed paise, the form that entry adds to
// the balances and seasonLines turns back into debit and credit.
QList<std::pair<QString, qint64>> storyLines(const QJsonArray &lines)
{
    QList<std::pair<QString, qint64>> list;
    for (const QJsonValue &line : lines)
        list.append({ line.toArray().at(0).toString(), toPaise(line.toArray().at(1).toDouble()) });
    return list;
}

// The season as it is made day by day, with the balances its own entries leave.
struct SeasonMaker {
    const QJsonObject &season;
    QDateTime now;
    QJsonArray entries, expenses;
    // Paise by ledger id, debits above 0. It starts from the sample's openings, and the sweeps
    // decide from it what to move.
    QHash<QString, qint64> balance;
    SeasonDice dice;

    // Adds one entry and moves the balances by its lines. The lines are not summed here, so the
    // caller has to hand over lines that add up to 0.
    void entry(const QString &prefix, const QString &type, const QDateTime &at, const QString &narration,
        const QList<std::pair<QString, qint64>> &lines)
    {
        // This check comes before the balances move; otherwise a sweep could pass on money that no
        // entry brought in.
        if (at >= now)
            return;
        for (const auto &[ledgerId, paise] : lines)
            balance[ledgerId] += paise;
        // One number runs through both prefixes, since it counts the entries made so far: v-d-1
        // may be followed by v-st-2.
        entries << QJsonObject { { QStringLiteral("id"), QStringLiteral("%1-%2").arg(prefix).arg(entries.size() + 1) },
            { QStringLiteral("type"), type }, { QStringLiteral("at"), demo_booking::timeText(at) },
            { QStringLiteral("narration"), narration }, { QStringLiteral("lines"), seasonLines(lines) } };
    }

    // The last hour counts whole: hours of [7, 10] give times from 07:00 to 10:59.
    QDateTime timeIn(const QDate &day, const QJsonArray &hours)
    {
        return QDateTime(day, QTime(dice.in(int(seasonInt(hours, 0)), int(seasonInt(hours, 1))), dice.in(0, 59)));
    }

    // Draws a number of whole steps, then turns rupees into paise. An amount of [200, 900] with
    // step 50 draws from 4 to 18, and a 7 gives 7 * 50 * 100 = 35000 paise, or 350 rupees.
    qint64 amountOf(const QJsonObject &kind)
    {
        const QJsonArray range = kind.value(QLatin1String("amount")).toArray();
        const qint64 step = std::max<qint64>(1, kind.value(QLatin1String("step")).toInteger(1));
        return qint64(dice.in(int(seasonInt(range, 0) / step), int(seasonInt(range, 1) / step))) * step * 100;
    }

    // Makes a day's share of one kind of business. The count is drawn anew for the day, so a count
    // of [0, 2] leaves some days with none.
    void everyday(const QJsonObject &kind, const QDate &day)
    {
        const QJsonArray count = kind.value(QLatin1String("count")).toArray();
        const QJsonArray hours = kind.value(QLatin1String("hours")).toArray();
        for (int n = dice.in(int(seasonInt(count, 0)), int(seasonInt(count, 1))); n > 0; --n) {
            const QDateTime at = timeIn(day, hours);
            const qint64 amount = amountOf(kind);
            if (kind.value(QLatin1String("expense")).toBool()) {
                expense(kind, at, amount);
                continue;
            }
            // The same amount goes on with both signs, which is what keeps the entry balanced.
            entry(QStringLiteral("v-d"), bookText(kind, "type"), at,
                dice.pick(kind.value(QLatin1String("narration")).toArray()),
                { { dice.pick(kind.value(QLatin1String("debit")).toArray()), amount },
                    { dice.pick(kind.value(QLatin1String("credit")).toArray()), -amount } });
        }
    }

    // Only the ledger the money leaves moves in balance; the head's side is not tracked there.
    void expense(const QJsonObject &kind, const QDateTime &at, qint64 amount)
    {
        if (at >= now)
            return;
        // One draw serves head, payee and note, so the three that stand at the same place in their
        // lists stay together.
        const int choice = dice.in(0, int(kind.value(QLatin1String("head")).toArray().size()) - 1);
        // A shorter list is used in turn: with choice 4 and 3 payees, 4 % 3 picks the payee at
        // index 1. Each list needs at least one item for this.
        const auto nth = [&](const char *key) {
            const QJsonArray list = kind.value(QLatin1String(key)).toArray();
            return list.at(choice % list.size()).toString();
        };
        const QString mode = dice.pick(kind.value(QLatin1String("mode")).toArray());
        balance[mode == QLatin1String("upi") ? QStringLiteral("l-upi") : QStringLiteral("l-cash")] -= amount;
        expenses << QJsonObject { { QStringLiteral("id"), QStringLiteral("v-dx-%1").arg(expenses.size() + 1) },
            { QStringLiteral("head"), nth("head") }, { QStringLiteral("amount"), toRupees(amount) },
            { QStringLiteral("mode"), mode }, { QStringLiteral("payee"), nth("payee") },
            { QStringLiteral("note"), nth("note") }, { QStringLiteral("at"), demo_booking::timeText(at) },
            { QStringLiteral("by"), kind.value(QLatin1String("by")) },
            { QStringLiteral("role"), kind.value(QLatin1String("role")) } };
    }

    // Money moved on by the day's end: what stands above a mark, or a creditor's whole bill on its day.
    void sweep(const QJsonObject &rule, const QDate &day, qint64 dayNo)
    {
        const QString from = bookText(rule, "from"), to = bookText(rule, "to");
        // Given in rupees and kept in paise; a missing or smaller value counts as 1 rupee.
        const qint64 round = std::max<qint64>(1, rule.value(QLatin1String("round")).toInteger(1)) * 100;
        const QDateTime at(day, QTime::fromString(bookText(rule, "at"), QStringLiteral("HH:mm")));
        const qint64 every = rule.value(QLatin1String("every")).toInteger();
        if (every > 0) {
            // A creditor's balance is below 0, so the sign is turned first and the division then
            // drops what is under a whole round. With round 100, a balance of -1234567 paise gives
            // 1230000 and leaves 4567 owed.
            const qint64 owed = -balance.value(from) / round * round;
            // dayNo starts at 0 on the books' first day, so every 7 pays on day numbers 6, 13 and
            // 20: the seventh day and each seventh after it.
            if (dayNo % every == every - 1 && owed > 0)
                entry(QStringLiteral("v-d"), bookText(rule, "type"), at, bookText(rule, "narration"),
                    { { from, owed }, { to, -owed } });
            return;
        }
        const qint64 above = toPaise(rule.value(QLatin1String("above")).toDouble());
        // What goes beyond "keep", in whole rounds. With keep 10000, round 1000 and a balance of
        // 63450 rupees, 53450 is cut to 53000 and 10450 stays. "above" only decides whether the
        // sweep happens at all.
        const qint64 moved = (balance.value(from) - toPaise(rule.value(QLatin1String("keep")).toDouble())) / round * round;
        if (balance.value(from) > above && moved > 0)
            entry(QStringLiteral("v-d"), bookText(rule, "type"), at, bookText(rule, "narration"),
                { { to, moved }, { from, -moved } });
    }

    // The story's steps of the day that need no write: entries as they stood, and those of every month.
    void seeded(const QJsonObject &step, const QDate &day)
    {
        const QString kind = bookText(step, "do");
        const QList<std::pair<QString, qint64>> lines = storyLines(step.value(QLatin1String("lines")).toArray());
        // For a monthly step "at" is a bare time of day, read again below; this full date and time
        // serves the seed steps.
        const QDateTime at = demo_booking::timeOf(step, QStringLiteral("at"));
        // The method sees each step again on each day, and the date test is what makes a seed step
        // appear once.
        if (kind == QLatin1String("seed") && at.date() == day)
            entry(QStringLiteral("v-st"), bookText(step, "type"), at, bookText(step, "narration"), lines);
        // A day the month does not have falls on its last day: 31 becomes 30 in April. A step
        // without a "day" gives 0, which matches no day.
        const qint64 monthDay = std::min<qint64>(step.value(QLatin1String("day")).toInteger(), day.daysInMonth());
        if (kind == QLatin1String("monthly") && day.day() == monthDay)
            entry(QStringLiteral("v-st"), bookText(step, "type"),
                QDateTime(day, QTime::fromString(bookText(step, "at"), QStringLiteral("HH:mm"))), bookText(step, "narration"),
                lines);
    }

    // What the sample's own entries and expenses move on each day, so the sweeps see the money there.
    void sampleMoves(const QJsonObject &sample)
    {
        // Debit less credit gives the same signed paise as the season's own lines, filed under the
        // entry's date.
        for (const QJsonValue &item : sample.value(QLatin1String("entries")).toArray()) {
            const QJsonObject entry = item.toObject();
            for (const QJsonValue &line : entry.value(QLatin1String("lines")).toArray())
                later[demo_booking::timeOf(entry, QStringLiteral("at")).date()].append({ bookText(line.toObject(), "ledgerId"),
                    toPaise(line.toObject().value(QLatin1String("debit")).toDouble())
                        - toPaise(line.toObject().value(QLatin1String("credit")).toDouble()) });
        }
        for (const QJsonValue &item : sample.value(QLatin1String("expenses")).toArray()) {
            const QJsonObject expense = item.toObject();
            later[demo_booking::timeOf(expense, QStringLiteral("at")).date()].append(
                { bookText(expense, "mode") == QLatin1String("upi") ? QStringLiteral("l-upi") : QStringLiteral("l-cash"),
                    -toPaise(expense.value(QLatin1String("amount")).toDouble()) });
        }
    }
    // Signed moves in paise by date. sampleMoves has to fill it before the walk through the days,
    // which reads it day by day.
    QHash<QDate, QList<std::pair<QString, qint64>>> later;
};

} // namespace

QJsonObject withBookSeason(QJsonObject sample, const QJsonObject &season, const QDate &from, const QDateTime &now)
{
    // Without a season or a valid first day the sample goes back as it came.
    if (season.isEmpty() || !from.isValid())
        return sample;
    QJsonArray ledgers = sample.value(QLatin1String("ledgers")).toArray();
    for (const QJsonValue &ledger : season.value(QLatin1String("ledgers")).toArray())
        ledgers << ledger;
    sample.insert(QStringLiteral("ledgers"), ledgers);

    // The values follow the order of the members, so a new member has to be matched here. The
    // empty braces for dice leave its starting state in place.
    SeasonMaker maker { season, now, {}, {}, {}, {}, {} };
    const QJsonObject openings = sample.value(QLatin1String("openings")).toObject();
    for (auto opening = openings.begin(); opening != openings.end(); ++opening)
        maker.balance.insert(opening.key(), toPaise(opening.value().toDouble()));
    const QJsonArray everyday = season.value(QLatin1String("everyday")).toArray();
    const QJsonArray sweeps = season.value(QLatin1String("sweeps")).toArray();
    const QJsonArray story = season.value(QLatin1String("story")).toArray();
    // These moves touch balances alone; the sample's entries and expenses are already in its lists
    // and are not made again.
    maker.sampleMoves(sample);
    qint64 dayNo = 0;
    for (QDate day = from; day <= now.date(); day = day.addDays(1), ++dayNo) {
        // Within a day the order matters: the sample's moves, the story and the everyday entries
        // come first, so that the sweeps reckon from the balances they leave.
        for (const auto &[ledgerId, paise] : maker.later.value(day))
            maker.balance[ledgerId] += paise;
        for (const QJsonValue &step : story)
            maker.seeded(step.toObject(), day);
        for (const QJsonValue &kind : everyday)
            maker.everyday(kind.toObject(), day);
        for (const QJsonValue &rule : sweeps)
            maker.sweep(rule.toObject(), day, dayNo);
    }

    for (const char *key : { "entries", "expenses" }) {
        QJsonArray list = sample.value(QLatin1String(key)).toArray();
        for (const QJsonValue &item : key == QLatin1String("entries") ? maker.entries : maker.expenses)
            list << item;
        // value() gave a copy, so the longer list has to be put back.
        sample.insert(QLatin1String(key), list);
    }
    return sample;
}

namespace {

// One step of the story, written as the desk would have written it then.
struct StoryPlayer {
    DemoBooks &books;
    const QString &owner;
    const DemoStoryWorld &world;
    // Filled by remember and read by idOf.
    QHash<QString, QString> named; // the story's own names for the entries it made

    // A name that no earlier step gave is taken as an entry's id itself, so a step can also point
    // at an entry the story did not make.
    QString idOf(const QJsonObject &step) const { return named.value(bookText(step, "of"), bookText(step, "of")); }

    DemoBookWriter writerOf(const QJsonObject &step) const
    {
        // A step that names no role is the owner's, and one without "by" takes the owner's name.
        // Every role but "Front desk" gets true for the last field, which frees it from the desk's
        // limits in expenseOf.
        const QString role = step.value(QLatin1String("role")).toString(QStringLiteral("Owner"));
        return { step.value(QLatin1String("by")).toString(owner), role, bookText(step, "userId"),
            role != QLatin1String("Front desk") };
    }

    // The body that makeEntry and changeEntry read. The day is passed in, because a change keeps
    // the entry's day and not that of the change.
    QJsonObject linesBody(const QJsonObject &step, const QDate &day) const
    {
        return { { QStringLiteral("type"), step.value(QLatin1String("type")) },
            { QStringLiteral("day"), bookDay(day) }, { QStringLiteral("narration"), step.value(QLatin1String("narration")) },
            { QStringLiteral("lines"), seasonLines(storyLines(step.value(QLatin1String("lines")).toArray())) } };
    }

    void remember(const QJsonObject &step, const DemoBookChange &change)
    {
        // A step without "as" leaves no name, so later steps can reach its entry only by id.
        if (!bookText(step, "as").isEmpty())
            named.insert(bookText(step, "as"), change.answer.toObject().value(QLatin1String("id")).toString());
    }

    void play(const QJsonObject &step)
    {
        const QString kind = bookText(step, "do");
        const QDateTime at = demo_booking::timeOf(step, QStringLiteral("at"));
        // Comes before the test of "at", since a loss step gives only a time of day there and
        // works out its date itself.
        if (kind == QLatin1String("loss")) {
            loss(step);
            return;
        }
        // seeded has already put the seed and monthly steps into the sample, and playing them here
        // would book them twice. Steps at or after now are left out.
        if (kind == QLatin1String("seed") || kind == QLatin1String("monthly") || !at.isValid() || at >= world.now)
            return;
        // The writes stamp facts.now on what they make, so facts of the step's own moment give the
        // history its times.
        const DemoBookFacts facts = world.factsAt(at);
        const DemoBookWriter by = writerOf(step);
        if (kind == QLatin1String("entry"))
            remember(step, books.makeEntry(facts, linesBody(step, at.date()), by));
        else if (kind == QLatin1String("change")) {
            // The entry is read first to find the day it stands on. If it is not found or has no
            // valid day, the step's date is used.
            const QJsonObject was = books.voucher(facts, idOf(step)).value_or(QJsonObject());
            const QDate day = QDate::fromString(bookText(was, "day"), Qt::ISODate);
            QJsonObject body = linesBody(step, day.isValid() ? day : at.date());
            body.insert(QStringLiteral("reason"), step.value(QLatin1String("reason")));
            body.insert(QStringLiteral("reasonNote"), step.value(QLatin1String("note")));
            books.changeEntry(facts, idOf(step), body, by);
        } else if (kind == QLatin1String("cancel"))
            books.cancelEntry(facts, idOf(step),
                { { QStringLiteral("reason"), step.value(QLatin1String("reason")) },
                    { QStringLiteral("note"), step.value(QLatin1String("note")) } },
                by);
        else if (kind == QLatin1String("expense"))
            remember(step,
                books.addExpense(facts,
                    { { QStringLiteral("headLedgerId"), step.value(QLatin1String("head")) },
                        { QStringLiteral("amount"), step.value(QLatin1String("amount")) },
                        { QStringLiteral("mode"), step.value(QLatin1String("mode")) },
                        { QStringLiteral("day"), bookDay(at.date()) },
                        { QStringLiteral("payee"), step.value(QLatin1String("payee")) },
                        { QStringLiteral("note"), step.value(QLatin1String("note")) } },
                    by));
        else if (kind == QLatin1String("photo"))
            photo(step, facts, by);
    }

    void photo(const QJsonObject &step, const DemoBookFacts &facts, const DemoBookWriter &by)
    {
        const std::optional<QByteArray> bytes = world.fileBytes(bookText(step, "file"));
        // refuse leaves by an exception, so the bytes are there below.
        if (!bytes)
            refuse(QStringLiteral("the story's photo %1 is missing").arg(bookText(step, "file")));
        const DemoBookChange uploaded = books.uploadPhoto(*bytes, QByteArrayLiteral("image/png"));
        books.addPhoto(facts, idOf(step), { { QStringLiteral("photoId"), uploaded.answer.toObject().value(QLatin1String("id")) } },
            by);
    }

    // The month's big cost, as large as turns that month's result into the loss asked.
    void loss(const QJsonObject &step)
    {
        // "month" counts from the current month: 0 is this one and -1 the one before.
        const QDate month = QDate(world.now.date().year(), world.now.date().month(), 1)
                                .addMonths(int(step.value(QLatin1String("month")).toInteger()));
        const QDate last = month.addDays(month.daysInMonth() - 1);
        const QDateTime at(month.addDays(step.value(QLatin1String("day")).toInteger() - 1),
            QTime::fromString(bookText(step, "at"), QStringLiteral("HH:mm")));
        // The month's first day is compared, so a month in which the books started later than the
        // 1st is left out as well.
        if (!books.startedOn() || month < *books.startedOn() || at >= world.now)
            return;
        // The result is taken with the facts of now, so that it holds what the earlier steps
        // booked in that month.
        const qint64 net = toPaise(
            books.profitLoss(world.factsAt(world.now), month, last).value(QLatin1String("netProfit")).toDouble());
        const qint64 tens = 1000;
        // Rounded up to whole tens of rupees, and at least 5000 rupees. A profit of 123456.78 with
        // a loss of 5000 asked needs 128456.78; 12845678 + 999 divided by 1000 gives 12846, so the
        // cost is 128460 rupees and the loss 5003.22.
        const qint64 cost = std::max<qint64>(500000, (net + toPaise(step.value(QLatin1String("loss")).toDouble()) + tens - 1) / tens * tens);
        QJsonObject body = linesBody(step, at.date());
        body.insert(QStringLiteral("lines"),
            seasonLines({ { bookText(step, "debit"), cost }, { bookText(step, "credit"), -cost } }));
        books.makeEntry(world.factsAt(at), body, writerOf(step));
    }
};

} // namespace

void playBookStory(DemoBooks &books, const QJsonObject &season, const QString &owner, const DemoStoryWorld &world)
{
    StoryPlayer player { books, owner, world, {} };
    QList<QJsonObject> losses;
    // A refused step ends the story there; what the earlier steps wrote stays in the books.
    try {
        for (const QJsonValue &item : season.value(QLatin1String("story")).toArray()) {
            const QJsonObject step = item.toObject();
            // A month's loss is worked out once every other step of the story stands.
            if (bookText(step, "do") == QLatin1String("loss"))
                losses << step;
            else
                player.play(step);
        }
        for (const QJsonObject &step : losses)
            player.play(step);
    } catch (const DemoRefusal &refused) {
        refuse(QStringLiteral("the books refused a step of the story: ") + refused.detail);
    }
}

// The writes of the books, each checked whole as the service checks it before anything changes.

#include "demo_booking_record.h"
#include "demo_bookings.h"
#include "demo_books.h"
#include "demo_ids.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The largest photo of a paper bill, as the phone page takes it.
constexpr qsizetype largestReceiptPhoto = 4 * 1024 * 1024;

// A missing or malformed day comes out as an invalid date, which the callers have to test or hand
// to checkDay.
QDate dayIn(const QJsonObject &body, const char *key) { return QDate::fromString(bookText(body, key), Qt::ISODate); }
// The locale is fixed to English so that the wording does not change with the machine's settings.
QString shown(const QDate &day) { return QLocale(QLocale::English).toString(day, QStringLiteral("d MMM yyyy")); }
QString shownMonth(const QDate &day) { return QLocale(QLocale::English).toString(day, QStringLiteral("MMMM yyyy")); }
// Rupees as the service words them: Indian grouping, paise only when there are any.
QString money(qint64 amount)
{
    QString head = QString::number(amount / 100);
    // The last three digits stand together and the rest go in pairs. 12345678 paise has the head
    // 123456: "456", then "23," and "1," in front give 1,23,456, and the paise add .78.
    QString grouped = head.right(3);
    for (head.chop(3); !head.isEmpty(); head.chop(2))
        grouped.prepend(head.right(2) + u',');
    const qint64 paise = amount % 100;
    // Paise are padded to two digits, so 5 paise reads .05 and not .5.
    return QStringLiteral("₹") + grouped
        + (paise ? QStringLiteral(".%1").arg(paise, 2, 10, QLatin1Char('0')) : QString());
}

// Reads an amount in rupees as paise. A missing value or a number written as text is not a double
// and is turned down like 0, a negative amount or one above 99999999.
qint64 amountIn(const QJsonObject &body, const char *key)
{
    const QJsonValue value = body.value(QLatin1String(key));
    if (!value.isDouble() || value.toDouble() <= 0 || value.toDouble() > 99999999)
        turnDown(QStringLiteral("Write the amount in rupees."));
    return toPaise(value.toDouble());
}

// An entry's change as the history keeps it, from the version it left.
QJsonObject changeFacts(QJsonObject facts, const QJsonObject &version)
{
    // The version's "was" and "reason" become "old" and "why"; the facts come by value, so the
    // caller's object stays as it is.
    facts.insert(QStringLiteral("old"), version.value(QLatin1String("was")));
    facts.insert(QStringLiteral("now"), version.value(QLatin1String("now")));
    facts.insert(QStringLiteral("why"), version.value(QLatin1String("reason")));
    facts.insert(QStringLiteral("note"), version.value(QLatin1String("note")));
    return facts;
}

// Ten digits of which the first is 6 to 9; no spaces or country code pass. Empty is allowed, as a
// ledger need not have a number.
bool isMobileOrEmpty(const QString &mobile)
{
    static const QRegularExpression ten(QStringLiteral("^[6-9]\\d{9}$"));
    return mobile.isEmpty() || ten.match(mobile).hasMatch();
}

} // namespace

// Called before a write looks at days or ledgers. turnDown leaves by an exception, so the code
// after such a check can count on it.
void DemoBooks::needStarted() const
{
    if (!started())
        turnDown(QStringLiteral("The books have not started yet. Start them in Accounts first."), 409,
            QStringLiteral("not_started"));
}

// Decides whether the books may be touched on a day. Changes call it for the day an entry stands
// on as well as for the new one, so that nothing is moved out of or into a closed month.
void DemoBooks::checkDay(const QDate &day, const QDate &today) const
{
    if (!day.isValid())
        turnDown(QStringLiteral("Pick the day."));
    if (day > today)
        turnDown(QStringLiteral("An entry cannot be dated after today."));
    if (day < booksFrom)
        turnDown(QStringLiteral("The books start on %1; this day is before them.").arg(shown(booksFrom)), 409,
            QStringLiteral("before_start"));
    // The month is asked for by its first day, and last, once the day is known to lie between the
    // books' first day and today. A reopened month passes, as its status is no longer "closed".
    if (monthStatus(QDate(day.year(), day.month(), 1), today) == QLatin1String("closed"))
        turnDown(QStringLiteral("%1 is closed. Open it again in the settings to change it.").arg(shownMonth(day)), 409,
            QStringLiteral("month_closed"));
}

// Turns the body's lines into checked ones without changing the books. The sums are kept in whole
// paise, so debit and credit can be compared exactly.
QList<DemoBooks::Line> DemoBooks::linesOf(const Sheet &sheet, const QJsonObject &body) const
{
    QList<Line> lines;
    qint64 debit = 0, credit = 0;
    for (const QJsonValue &item : body.value(QLatin1String("lines")).toArray()) {
        const QJsonObject json = item.toObject();
        const Ledger *ledger = sheet.ledger(bookText(json, "ledgerId"));
        if (!ledger || ledger->removed)
            turnDown(
                QStringLiteral("A ledger of this entry is not in the books."), 400, QStringLiteral("unknown_ledger"));
        const qint64 dr = toPaise(json.value(QLatin1String("debit")).toDouble());
        const qint64 cr = toPaise(json.value(QLatin1String("credit")).toDouble());
        // The two tests are equal when both sides are above 0 and also when both are 0, so exactly
        // one side has to hold an amount. Debit 500 with credit 500 on one line is turned down,
        // and so is an empty line.
        if (dr < 0 || cr < 0 || (dr > 0) == (cr > 0))
            turnDown(QStringLiteral("Each line is a debit or a credit, above 0."));
        // Only the ledger and the two amounts are set; the other fields, such as the booking that
        // setBookingAccount fills in, stay empty.
        lines << Line { ledger->id, dr, cr, {}, {}, {} };
        debit += dr;
        credit += cr;
    }
    if (lines.size() < 2)
        turnDown(QStringLiteral("An entry needs at least two lines."));
    if (debit != credit)
        turnDown(QStringLiteral("Debit %1 and credit %2 are not equal.").arg(money(debit), money(credit)), 400,
            QStringLiteral("unequal"));
    return lines;
}

// Finds a stored entry that may still be changed. The result refers into entries, so nothing may
// be added to that list while a caller holds it.
DemoBooks::Entry &DemoBooks::manual(const QString &id)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry &entry) { return entry.id == id; });
    if (found == entries.end()) {
        // Entries made from bills and payments are not in this list. Their id prefixes tell them
        // from an id that is unknown, so that the answer can say where to make the change.
        if (id.startsWith(QLatin1String("v-s-")) || id.startsWith(QLatin1String("v-sx-"))
            || id.startsWith(QLatin1String("v-r-")))
            turnDown(
                QStringLiteral("This entry was made from a bill or a payment; change the bill or the payment instead."),
                409, QStringLiteral("auto_entry"));
        turnDown(QStringLiteral("This entry is no longer there."), 404, QStringLiteral("not_found"));
    }
    // A cancelled entry takes no further change, which also stops a second cancel.
    if (found->status != entryOk)
        turnDown(QStringLiteral("This entry is cancelled."), 409, QStringLiteral("cancelled"));
    return *found;
}

// Raises lastId, the counter that new ledgers use too: v-n-7 may be followed by the ledger l-n-8.
// Callers ask for an id after their checks, so a refused write uses up no number.
QString DemoBooks::nextId() { return QStringLiteral("v-n-%1").arg(++lastId); }

// Keeps the entry as it stands and opens a version for the change. It has to run before the caller
// overwrites any field, and the sheet has to be from before the change as well.
void DemoBooks::keepOld(
    Entry &entry, const Sheet &sheet, const QJsonObject &body, const DemoBookWriter &by, const QDateTime &now)
{
    const QString reason = bookText(body, "reason");
    // This is the last check of a change and comes before the entry is touched, so a refusal here
    // leaves it whole.
    if (!QStringList { QStringLiteral("wrong"), QStringLiteral("bill"), QStringLiteral("other") }.contains(reason))
        turnDown(QStringLiteral("Pick why the entry is changed."));
    // Entries are stored without a number and the sheet's copy is the one that has it, so that
    // copy is preferred for the history.
    const Entry *numbered = sheet.entry(entry.id);
    entry.olds << entryJson(sheet, numbered ? *numbered : entry);
    // The old copy is already appended, so the first change gets number 1. "now" is held at 0
    // until the caller has set the new lines and can fill in the amount.
    entry.versions << QJsonObject { { QStringLiteral("no"), entry.olds.size() },
        { QStringLiteral("at"), demo_booking::timeText(now) }, { QStringLiteral("by"), by.name },
        { QStringLiteral("reason"), reason },
        { QStringLiteral("note"), trimmedText(body, QStringLiteral("reasonNote")) },
        { QStringLiteral("was"), toRupees(entry.amount()) }, { QStringLiteral("now"), 0 } };
    ++entry.editCount;
}

// Makes an entry of the user's own. Kind, day and lines are checked first, then the entry is
// stored and read back, because the number in the answer and in the history comes from the rebuilt
// sheet.
DemoBookChange DemoBooks::makeEntry(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    const QString type = bookText(body, "type");
    if (!QStringList {
            QStringLiteral("receipt"), QStringLiteral("payment"), QStringLiteral("contra"), QStringLiteral("journal") }
             .contains(type))
        turnDown(QStringLiteral("Pick the kind of entry."));
    const QDate day = dayIn(body, "day");
    checkDay(day, facts.now.date());
    Entry entry;
    entry.lines = linesOf(sheet(facts), body);
    entry.id = nextId();
    entry.type = type;
    entry.day = day;
    // at and madeAt start out equal; a later change moves at and leaves madeAt.
    entry.at = entry.madeAt = facts.now;
    entry.narration = trimmedText(body, QStringLiteral("narration"));
    entry.madeBy = by.name;
    entry.madeByRole = by.role;
    entry.madeByUserId = by.userId;
    entry.madeInAccounts = true;
    // voucher, sheet and entryFacts below look the entry up by id and find it only once it is in
    // the list.
    entries << entry;
    const QJsonObject made = *voucher(facts, entry.id);
    const Sheet now = sheet(facts);
    QJsonArray debits, credits;
    // The history names the ledgers by side. linesOf has made sure that a line without a debit is
    // a credit.
    for (const Line &line : entry.lines)
        (line.debit > 0 ? debits : credits) << nameOf(now.ledger(line.ledgerId));
    QJsonObject data = entryFacts(facts, entry.id);
    data.insert(QStringLiteral("debits"), debits);
    data.insert(QStringLiteral("credits"), credits);
    data.insert(QStringLiteral("note"), entry.narration);
    // Hands back the entry, the history's action and 201, the HTTP status for something created.
    return { made,
        record(QStringLiteral("acc.entry"), QStringLiteral("Made %1 entry %2").arg(type, bookText(made, "number")),
            entry.id, data, by, facts.now),
        201 };
}

// Replaces the day, lines and narration of an entry and keeps the old state in its history. The
// id, the maker and madeAt stay.
DemoBookChange DemoBooks::changeEntry(
    const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    // Taken before any change, since keepOld writes the old state from it.
    const Sheet now = sheet(facts);
    Entry &entry = manual(id);
    // Expenses have a mode, a payee and a photo that this body does not carry, so changeExpense
    // handles them.
    if (entry.expense)
        turnDown(QStringLiteral("An expense is changed in the expense window."), 409, QStringLiteral("expense"));
    const QDate day = dayIn(body, "day");
    // The day it stands on now and the day asked for both have to be open.
    checkDay(entry.day, facts.now.date());
    checkDay(day, facts.now.date());
    // Worked out before keepOld, so that lines that do not balance are refused before a version is
    // written.
    const QList<Line> lines = linesOf(now, body);
    keepOld(entry, now, body, by, facts.now);
    entry.day = day;
    entry.lines = lines;
    entry.at = facts.now;
    entry.narration = trimmedText(body, QStringLiteral("narration"));
    // The array hands out a copy, so the version is filled in and put back. The amount can be read
    // only now that the new lines are in place.
    QJsonObject version = entry.versions.last().toObject();
    version.insert(QStringLiteral("now"), toRupees(entry.amount()));
    entry.versions.replace(entry.versions.size() - 1, version);
    const QJsonObject changed = *voucher(facts, id);
    return { changed,
        record(QStringLiteral("acc.changed"),
            QStringLiteral("Changed %1 entry %2").arg(entry.type, bookText(changed, "number")), id,
            changeFacts(entryFacts(facts, id), version), by, facts.now) };
}

// Marks an entry as cancelled and leaves it in the list with its lines, so it can still be shown
// with who cancelled it, when and why. Expenses are cancelled here too, as there is no test for
// them.
DemoBookChange DemoBooks::cancelEntry(
    const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    Entry &entry = manual(id);
    checkDay(entry.day, facts.now.date());
    const QString reason = bookText(body, "reason");
    // The reasons differ from those of a change: "twice" belongs here, "bill" belongs there.
    if (!QStringList { QStringLiteral("wrong"), QStringLiteral("twice"), QStringLiteral("other") }.contains(reason))
        turnDown(QStringLiteral("Pick why the entry is cancelled."));
    entry.status = QStringLiteral("cancelled");
    entry.cancelReason = reason;
    entry.cancelNote = trimmedText(body, QStringLiteral("note"));
    entry.cancelledBy = by.name;
    entry.cancelledAt = facts.now;
    // Read after the status is set, so the answer shows the entry as cancelled.
    const QJsonObject cancelled = *voucher(facts, id);
    QJsonObject data = entryFacts(facts, id);
    data.insert(QStringLiteral("reason"), reason);
    data.insert(QStringLiteral("note"), entry.cancelNote);
    return { cancelled,
        record(QStringLiteral("acc.cancelled"),
            QStringLiteral("Cancelled %1 entry %2").arg(entry.type, bookText(cancelled, "number")), id, data, by,
            facts.now) };
}

// Checks an expense and builds its entry without storing it or giving it an id. addExpense and
// changeExpense share it, so both follow the same rules, the front desk's limits among them.
DemoBooks::Entry DemoBooks::expenseOf(
    const Sheet &sheet, const QJsonObject &body, const DemoBookWriter &by, const QDateTime &now) const
{
    needStarted();
    const Ledger *head = sheet.ledger(bookText(body, "headLedgerId"));
    // The nature is looked up only for a head that was found. It has to be an expense, which keeps
    // assets and party ledgers from being used as heads.
    const QString nature = head ? natureOf(head->group) : QString();
    if (!head || head->removed || nature != QLatin1String("expense"))
        turnDown(QStringLiteral("Pick what the money was spent on."), 400, QStringLiteral("unknown_ledger"));
    const qint64 amount = amountIn(body, "amount");
    const QString mode = bookText(body, "mode");
    if (!QStringList { QStringLiteral("cash"), QStringLiteral("upi"), QStringLiteral("card"), QStringLiteral("bank") }
             .contains(mode))
        turnDown(QStringLiteral("Pick how it was paid."));
    const QDate day = dayIn(body, "day");
    checkDay(day, now.date());
    // An amount equal to the limit still passes. Only writers who are not accountants are held to
    // it.
    if (!by.accountant && amount > deskLimit)
        turnDown(QStringLiteral("The front desk may add expenses up to %1. Ask the owner to add this one.")
                     .arg(money(deskLimit)),
            403, QStringLiteral("desk_limit"));
    // A head is open to the desk either by the mark on the ledger itself, as sortSomethingElse
    // sets it for a tile, or by the list in the settings.
    if (!by.accountant && !(head->deskHead || deskHeads.contains(head->id)))
        turnDown(QStringLiteral("The front desk adds expenses only under the desk's heads."), 403,
            QStringLiteral("desk_head"));
    // Applies to cash alone; the other ways of paying do not depend on the opening cash. start and
    // saveOpening clear the mark.
    if (mode == QLatin1String("cash") && cashOpeningMissing)
        turnDown(QStringLiteral("Cash in hand has no opening balance yet. Put the opening cash first."), 409,
            QStringLiteral("cash_opening_missing"));
    const QString photoId = bookText(body, "photoId");
    // An expense may go without a photo, but one that is named has to be uploaded already.
    if (!photoId.isEmpty() && !photos.contains(photoId))
        turnDown(QStringLiteral("This photo is no longer there. Add it again."), 400, QStringLiteral("unknown_photo"));
    Entry entry;
    entry.type = QStringLiteral("payment");
    entry.expense = true;
    entry.madeInAccounts = true;
    entry.day = day;
    entry.at = entry.madeAt = now;
    entry.mode = mode;
    entry.payee = trimmedText(body, QStringLiteral("payee"));
    entry.narration = trimmedText(body, QStringLiteral("note"));
    entry.photoId = photoId;
    entry.madeBy = by.name;
    entry.madeByRole = by.role;
    entry.madeByUserId = by.userId;
    // The head's debit comes first and the ledger that paid second. sortSomethingElse and
    // entryFacts take the first line as the head, so this order has to stay.
    entry.lines = { { head->id, amount, 0, {}, {}, {} }, { moneyLedgerOf(mode), 0, amount, {}, {}, {} } };
    return entry;
}

// Stores a new expense. expenseOf makes all the checks, and the id is drawn after them.
DemoBookChange DemoBooks::addExpense(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    Entry entry = expenseOf(sheet(facts), body, by, facts.now);
    entry.id = nextId();
    entries << entry;
    const QJsonObject made = *voucher(facts, entry.id);
    QJsonObject data = entryFacts(facts, entry.id);
    data.insert(QStringLiteral("mode"), entry.mode);
    data.insert(QStringLiteral("payee"), entry.payee);
    data.insert(QStringLiteral("note"), entry.narration);
    return { made,
        record(QStringLiteral("acc.expense"), QStringLiteral("Added an expense of %1").arg(money(entry.amount())),
            entry.id, data, by, facts.now),
        201 };
}

// Replaces an expense by one built afresh from the body. The limits are checked against the writer
// making the change, not the one who added the expense.
DemoBookChange DemoBooks::changeExpense(
    const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by)
{
    const Sheet now = sheet(facts);
    Entry &entry = manual(id);
    if (!entry.expense)
        turnDown(QStringLiteral("This entry is not an expense."), 409, QStringLiteral("not_expense"));
    // expenseOf checks the new day; the day the expense stands on has to be checked here.
    checkDay(entry.day, facts.now.date());
    // Built before keepOld, so a refused body leaves no version behind.
    const Entry changed = expenseOf(now, body, by, facts.now);
    keepOld(entry, now, body, by, facts.now);
    // Read before the lines are replaced, as the summary names both amounts.
    const qint64 was = entry.amount();
    // Only what the body can change is copied over. Taking the whole new entry would lose the id,
    // the maker and the kept versions.
    entry.day = changed.day;
    entry.lines = changed.lines;
    entry.mode = changed.mode;
    entry.payee = changed.payee;
    entry.narration = changed.narration;
    entry.photoId = changed.photoId;
    entry.at = facts.now;
    QJsonObject version = entry.versions.last().toObject();
    version.insert(QStringLiteral("now"), toRupees(entry.amount()));
    entry.versions.replace(entry.versions.size() - 1, version);
    const QString action = record(QStringLiteral("acc.changed"),
        QStringLiteral("Changed an expense from %1 to %2").arg(money(was), money(entry.amount())), id,
        changeFacts(entryFacts(facts, id), version), by, facts.now);
    return { *voucher(facts, id), action };
}

// Ties an uploaded photo to an expense, in place of any it had. It sets photoId alone and keeps no
// version, unlike changeExpense.
DemoBookChange DemoBooks::addPhoto(
    const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by)
{
    Entry &entry = manual(id);
    const QString photoId = bookText(body, "photoId");
    if (!entry.expense || !photos.contains(photoId))
        turnDown(QStringLiteral("This photo is no longer there. Add it again."), 400, QStringLiteral("unknown_photo"));
    entry.photoId = photoId;
    const QString action = record(QStringLiteral("acc.photo_added"), QStringLiteral("Added the photo of a paper bill"),
        id, entryFacts(facts, id), by, facts.now);
    return { *voucher(facts, id), action };
}

// Makes a short-lived code with which a phone can send the photo for one expense. The entry is
// looked up through manual, so a cancelled one gets no code.
DemoBookChange DemoBooks::photoCode(
    const DemoBookFacts &facts, const QString &id, const QString &lang, const DemoBookWriter &by)
{
    const Entry &entry = manual(id);
    if (!entry.expense)
        turnDown(QStringLiteral("This entry is not an expense."), 409, QStringLiteral("not_expense"));
    const QString code = linkCode();
    // 600 seconds, so the code ends ten minutes after it is made.
    const QDateTime endsAt = facts.now.addSecs(600);
    // The writer is kept with the code, because the phone's upload comes without one and
    // photoByCode needs a name for the history.
    photoCodes.insert(code, { id, endsAt, by });
    const QString page = facts.photoPage.isEmpty() ? QStringLiteral("https://photo.tollora.example") : facts.photoPage;
    // The link takes only the languages "bn" and "en"; any other value falls back to "en".
    return { QJsonObject { { QStringLiteral("code"), code },
                 { QStringLiteral("url"),
                     QStringLiteral("%1/%2?lang=%3").arg(page, code, lang == QLatin1String("bn") ? lang : QStringLiteral("en")) },
                 { QStringLiteral("endsAt"), demo_booking::timeText(endsAt) } },
        QStringLiteral("accounts.photo_code") };
}

// Shows the phone which entry a code belongs to. An unknown code and an ended one both give
// nothing, and a code counts as ended at the very moment of endsAt.
std::optional<QJsonObject> DemoBooks::photoCodeEntry(const DemoBookFacts &facts, const QString &code) const
{
    const auto found = photoCodes.constFind(code);
    if (found == photoCodes.cend() || found->endsAt <= facts.now)
        return std::nullopt;
    return voucher(facts, found->entryId);
}

// Takes the phone's photo and ties it to the code's expense under the name of the writer who made
// the code. A code works for one photo.
DemoBookChange DemoBooks::photoByCode(
    const DemoBookFacts &facts, const QString &code, const QByteArray &bytes, const QByteArray &type)
{
    const auto found = photoCodes.constFind(code);
    if (found == photoCodes.cend() || found->endsAt <= facts.now)
        turnDown(QStringLiteral("This code has ended. Make a new one on the desk."), 410, QStringLiteral("code_ended"));
    // A copy, because removing the code below ends the life of what found points to.
    const PhotoCode asked = *found;
    // Uploaded before the code is removed, so a photo of a wrong type or size leaves the code
    // usable for another try.
    const DemoBookChange uploaded = uploadPhoto(bytes, type);
    photoCodes.remove(code);
    return addPhoto(facts, asked.entryId, { { QStringLiteral("photoId"), uploaded.answer.toObject().value(QLatin1String("id")) } },
        asked.by);
}

// Stores a photo on its own; it belongs to no entry until addPhoto or an expense names its id.
DemoBookChange DemoBooks::uploadPhoto(const QByteArray &bytes, const QByteArray &type)
{
    if (!QList<QByteArray> { "image/jpeg", "image/png", "image/webp" }.contains(type))
        turnDown(QStringLiteral("Send the photo as JPEG, PNG or WebP."), 415, QStringLiteral("unsupported_type"));
    // Exactly 4 MB still passes. An empty upload gets the same answer as one that is too large.
    if (bytes.isEmpty() || bytes.size() > largestReceiptPhoto)
        turnDown(QStringLiteral("The photo may be at most 4 MB."), 413, QStringLiteral("too_large"));
    // Numbered by the count of photos, which gives a fresh id as long as none is taken out of the
    // map. Code that removes photos would need another way to number them.
    const QString id = QStringLiteral("ph-%1").arg(photos.size() + 1);
    photos.insert(id, { bytes, type });
    return { QJsonObject { { QStringLiteral("id"), id } }, QStringLiteral("accounts.photo_uploaded"), 201 };
}

// Moves chosen expenses from the "other expenses" ledger to a proper head, either an existing one
// or one made on the spot. The expenses and the head are checked before any entry is moved.
DemoBookChange DemoBooks::sortSomethingElse(
    const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    QString headId = bookText(body, "headLedgerId");
    const bool tile = body.value(QLatin1String("tile")).toBool();
    // Pointers into entries. They hold because this method adds to ledgers but not to entries.
    QList<Entry *> moved;
    for (const QJsonValue &id : body.value(QLatin1String("ids")).toArray()) {
        Entry &entry = manual(id.toString());
        // The first line of an expense is its head, as expenseOf lays it out.
        if (!entry.expense || entry.lines.first().ledgerId != systemLedger(QStringLiteral("other_expenses")))
            turnDown(QStringLiteral("Only expenses under “Something else” are sorted here."));
        checkDay(entry.day, facts.now.date());
        moved << &entry;
    }
    if (moved.isEmpty())
        turnDown(QStringLiteral("Pick the expenses to sort."));
    // No ledger id means that a new head is to be made from the name and group in the body.
    if (headId.isEmpty()) {
        const QString name = trimmedText(body, QStringLiteral("name"));
        const QString group = bookText(body, "group");
        if (name.size() < 2
            || (group != QLatin1String("direct_expenses") && group != QLatin1String("indirect_expenses")))
            turnDown(QStringLiteral("Write the new head's name and pick its group."));
        Ledger head;
        head.id = QStringLiteral("l-n-%1").arg(++lastId);
        head.name = name;
        head.group = group;
        // With the tile asked for, the front desk may use the new head at once, as expenseOf looks
        // at this mark.
        head.deskHead = tile;
        ledgers << head;
        headId = head.id;
    } else {
        // An existing head needs the same nature that expenseOf asks for. A negative index means
        // that no such ledger is stored.
        const qsizetype at = ledgerIndex(headId);
        if (at < 0 || natureOf(ledgers[at].group) != QLatin1String("expense"))
            turnDown(QStringLiteral("Pick what the money was spent on."), 400, QStringLiteral("unknown_ledger"));
    }
    qint64 amount = 0;
    // Only the head's side changes. The amounts and the ledger that paid stay, so the entries
    // still balance.
    for (Entry *entry : moved) {
        entry->lines.first().ledgerId = headId;
        amount += entry->amount();
    }
    // Asked of the body again, because headId is filled in by now in both cases.
    const bool made = bookText(body, "headLedgerId").isEmpty();
    // Taken after the new head may have been added, since growing the list can move its items.
    const Ledger &head = ledgers[ledgerIndex(headId)];
    const QString action = record(QStringLiteral("acc.sorted"),
        QStringLiteral("Sorted %1 expenses of “Something else”").arg(moved.size()), {},
        { { QStringLiteral("made"), made }, { QStringLiteral("head"), nameOf(&head) },
            { QStringLiteral("group"), head.group }, { QStringLiteral("count"), moved.size() },
            { QStringLiteral("amount"), toRupees(amount) }, { QStringLiteral("tile"), made && tile } },
        by, facts.now);
    return { QJsonObject { { QStringLiteral("amount"), toRupees(amount) }, { QStringLiteral("count"), moved.size() },
                 { QStringLiteral("head"), QJsonObject { { QStringLiteral("id"), headId } } },
                 { QStringLiteral("tile"), made && tile } },
        action };
}

// Adds a ledger of the user's own, with its opening balance if the openings are still open.
DemoBookChange DemoBooks::addLedger(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    const QString name = trimmedText(body, QStringLiteral("name"));
    const QString group = bookText(body, "group");
    const QString mobile = trimmedText(body, QStringLiteral("mobile"));
    const QString gstin = trimmedText(body, QStringLiteral("gstin")).toUpper();
    if (name.size() < 2)
        turnDown(QStringLiteral("Write the ledger's name."));
    // The local name hides the method of the same name, hence this->.
    if (!this->group(group))
        turnDown(QStringLiteral("Pick the ledger's group."));
    if (!isMobileOrEmpty(mobile))
        turnDown(QStringLiteral("Write a ten-digit mobile number, or leave it empty."));
    if (!isGstinOrEmpty(gstin))
        turnDown(gstinFault());
    const Sheet now = sheet(facts);
    // Compared without regard to case, and removed ledgers do not count, so their names are free
    // again.
    if (std::any_of(now.ledgers.cbegin(), now.ledgers.cend(), [&](const Ledger &ledger) {
            return !ledger.removed && ledger.name.compare(name, Qt::CaseInsensitive) == 0;
        }))
        turnDown(QStringLiteral("A ledger of this name is in the books already."), 409, QStringLiteral("name_taken"));
    const double opening = body.value(QLatin1String("opening")).toDouble();
    // An opening of 0 passes even when openings are locked, so ledgers can still be added later
    // on.
    if (opening != 0 && !openingOpen)
        turnDown(QStringLiteral("Opening balances are locked: the books' first month has closed."), 409,
            QStringLiteral("opening_closed"));
    Ledger ledger;
    ledger.id = QStringLiteral("l-n-%1").arg(++lastId);
    ledger.name = name;
    ledger.group = group;
    ledger.mobile = mobile;
    ledger.gstin = gstin;
    // The flag decides the side and the sign of the number sent is dropped: 1500 without
    // openingDebit is kept as -150000 paise, a credit.
    ledger.opening = toPaise(std::abs(opening)) * (body.value(QLatin1String("openingDebit")).toBool() ? 1 : -1);
    ledgers << ledger;
    // A new ledger has no entries yet, so its balance is its opening.
    return { ledgerJson(ledger, ledger.opening),
        record(QStringLiteral("acc.ledger"), QStringLiteral("Added the ledger ") + name, {},
            { { QStringLiteral("name"), name }, { QStringLiteral("group"), group },
                { QStringLiteral("gname"), groupName(group) },
                { QStringLiteral("opening"), toRupees(ledger.opening) } },
            by, facts.now),
        201 };
}

// Sets name, mobile and GSTIN together; entries refer to the ledger by id and need no change. The
// history keeps the old and new name.
DemoBookChange DemoBooks::renameLedger(
    const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by)
{
    // Looks only among the stored ledgers. One that is not there cannot be renamed, whatever the
    // sheet shows.
    const qsizetype at = ledgerIndex(id);
    if (at < 0)
        turnDown(QStringLiteral("This ledger cannot be renamed here."), 404, QStringLiteral("not_found"));
    const QString name = trimmedText(body, QStringLiteral("name"));
    const QString mobile = trimmedText(body, QStringLiteral("mobile"));
    const QString gstin = trimmedText(body, QStringLiteral("gstin")).toUpper();
    if (name.size() < 2)
        turnDown(QStringLiteral("Write the ledger's name."));
    if (!isMobileOrEmpty(mobile))
        turnDown(QStringLiteral("Write a ten-digit mobile number, or leave it empty."));
    if (!isGstinOrEmpty(gstin))
        turnDown(gstinFault());
    Ledger &ledger = ledgers[at];
    // Copied before the name is overwritten, for the history.
    const QString was = ledger.name;
    ledger.name = name;
    ledger.mobile = mobile;
    ledger.gstin = gstin;
    const QString action
        = record(QStringLiteral("acc.ledger"), QStringLiteral("Renamed the ledger %1 to %2").arg(was, name), {},
            { { QStringLiteral("name"), name }, { QStringLiteral("renamed"), true }, { QStringLiteral("old"), was } },
            by, facts.now);
    return { ledgerJson(ledger, sheet(facts).balances().value(id)), action };
}

// Moves a ledger to another group. Its id, entries and balance stay, and only its place in the
// reports follows the new group.
DemoBookChange DemoBooks::setLedgerGroup(
    const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by)
{
    const std::optional<QJsonObject> use = ledgerUse(facts, id);
    const qsizetype at = ledgerIndex(id);
    if (!use || at < 0)
        turnDown(QStringLiteral("This ledger is no longer there."), 404, QStringLiteral("not_found"));
    // ledgerUse decides which ledgers may move; this method adds no rule of its own for that.
    if (!use->value(QLatin1String("canMove")).toBool())
        turnDown(QStringLiteral("The books keep this ledger in its group."), 409, QStringLiteral("fixed_group"));
    const QString group = bookText(body, "group");
    if (!this->group(group))
        turnDown(QStringLiteral("Pick the ledger's group."));
    // Kept for the history, which names both groups in both languages.
    const QString was = ledgers[at].group;
    ledgers[at].group = group;
    const QString action
        = record(QStringLiteral("acc.ledger"), QStringLiteral("Moved the ledger %1").arg(ledgers[at].name), {},
            { { QStringLiteral("name"), ledgers[at].name }, { QStringLiteral("moved"), true },
                { QStringLiteral("from"), groupName(was) }, { QStringLiteral("to"), groupName(group) } },
            by, facts.now);
    return { ledgerJson(ledgers[at], sheet(facts).balances().value(id)), action };
}

// Joins one ledger into another: a journal entry carries the balance over, and joins remembers the
// link so that unjoin can undo it. The ledger joined away is not deleted here.
DemoBookChange DemoBooks::join(
    const DemoBookFacts &facts, const QString &into, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    const QString from = bookText(body, "ledgerId");
    // The preview makes the checks for the join, so the window that shows it and this write agree
    // on what is allowed.
    const QJsonObject preview = joinPreview(facts, into, from);
    if (preview.value(QLatin1String("error")).isString())
        turnDown(preview.value(QLatin1String("error")).toString(), 409, QStringLiteral("cannot_join"));
    // Names and balance are taken from before the join.
    const Sheet now = sheet(facts);
    const qint64 balance = now.balances().value(from);
    Entry entry;
    entry.id = nextId();
    entry.type = QStringLiteral("journal");
    entry.source = QStringLiteral("ledger.join");
    entry.day = facts.now.date();
    entry.at = entry.madeAt = facts.now;
    entry.madeBy = by.name;
    entry.madeByRole = by.role;
    entry.madeByUserId = by.userId;
    entry.narration = QStringLiteral("%1 joined into %2").arg(now.ledger(from)->name, now.ledger(into)->name);
    if (balance != 0) {
        // The entry brings the old ledger to 0. With a debit balance of 500 rupees the target is
        // debited and the old ledger credited 50000 paise; with a credit balance the sides swap.
        // Each line holds an amount above 0.
        entry.lines = { { balance > 0 ? into : from, std::abs(balance), 0, {}, {}, {} },
            { balance > 0 ? from : into, 0, std::abs(balance), {}, {}, {} } };
        // A ledger at 0 needs no entry, and one with empty lines would only clutter the books.
        entries << entry;
    }
    // An empty entry id tells unjoin that no money was moved.
    joins.insert(from, { into, facts.now, balance != 0 ? entry.id : QString() });
    QJsonObject data { { QStringLiteral("from"), partyOf(now.ledger(from)) },
        { QStringLiteral("into"), partyOf(now.ledger(into)) } };
    if (balance != 0) {
        data.insert(QStringLiteral("no"), entryFacts(facts, entry.id).value(QLatin1String("no")));
        // Keeps its sign, so a credit balance carried over shows below 0.
        data.insert(QStringLiteral("moved"), toRupees(balance));
    }
    return { QJsonObject { { QStringLiteral("moved"), toRupees(balance) } },
        record(QStringLiteral("acc.joined"), entry.narration, balance != 0 ? QJsonValue(entry.id) : QJsonValue(), data,
            by, facts.now) };
}

// Undoes a join by cancelling its entry rather than booking a counter-entry, and then forgets the
// link.
DemoBookChange DemoBooks::unjoin(const DemoBookFacts &facts, const QString &id, const DemoBookWriter &by)
{
    const auto join = joins.find(id);
    if (join == joins.end())
        turnDown(QStringLiteral("This ledger is not joined into another."), 409, QStringLiteral("not_joined"));
    // The names are read while the join still stands.
    const Sheet before = sheet(facts);
    QJsonObject data { { QStringLiteral("from"), partyOf(before.ledger(id)) },
        { QStringLiteral("into"), partyOf(before.ledger(join->into)) } };
    // A join without an entry has no number to show.
    if (!join->entryId.isEmpty())
        data.insert(QStringLiteral("no"), entryFacts(facts, join->entryId).value(QLatin1String("no")));
    for (Entry &entry : entries) {
        // For a join that moved no money the id is empty and matches no entry made with nextId, so
        // the loop changes nothing.
        if (entry.id == join->entryId) {
            entry.status = QStringLiteral("cancelled");
            entry.cancelReason = QStringLiteral("other");
            entry.cancelNote = QStringLiteral("The join was undone.");
            entry.cancelledBy = by.name;
            entry.cancelledAt = facts.now;
        }
    }
    // Last, because the loop above still reads the entry id through this iterator.
    joins.erase(join);
    return { QJsonObject(),
        record(QStringLiteral("acc.unjoined"), QStringLiteral("Undid the join of a ledger"), {}, data, by, facts.now) };
}

// Remembers that two ledgers are not the same party. No ledger or balance changes.
DemoBookChange DemoBooks::apart(
    const DemoBookFacts &facts, const QString &id, const QJsonObject &body, const DemoBookWriter &by)
{
    const QString other = bookText(body, "ledgerId");
    const Sheet now = sheet(facts);
    if (!now.ledger(id) || !now.ledger(other))
        turnDown(QStringLiteral("This ledger is no longer there."), 404, QStringLiteral("not_found"));
    // The smaller id goes first, so the pair has one key whichever side it is asked from: l-b with
    // l-a and l-a with l-b both give l-a|l-b.
    apartPairs.insert(std::min(id, other) + u'|' + std::max(id, other));
    record(QStringLiteral("accounts.ledgers_apart"), QStringLiteral("Kept two ledgers apart"), {},
        { { QStringLiteral("ledger"), id }, { QStringLiteral("other"), other } }, by, facts.now);
    return { QJsonObject(), QStringLiteral("accounts.ledgers_apart") };
}

// Chooses the ledger a booking's account is kept in: that of the mobile number, one of the
// booking's own, or one picked by hand. Money already held under the old ledger is carried over by
// a journal entry.
DemoBookChange DemoBooks::setBookingAccount(
    const DemoBookFacts &facts, const QString &bookingId, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    const std::optional<QJsonObject> booking = facts.bookings.booking(bookingId);
    if (!booking)
        turnDown(QStringLiteral("This booking is no longer there."), 404, QStringLiteral("not_found"));
    const QString to = bookText(body, "to");
    // The booking was found just above, so its account is taken to be there.
    const QJsonObject account = *bookingAccount(facts, bookingId);
    const QString mobile = bookText(*booking, "mobile");
    QString target;
    QString kind = to;
    if (to == QLatin1String("number")) {
        // A number that belongs to a tour operator leads to the operator's ledger; any other gets
        // the ledger named after the number.
        target = operatorLedgers.value(mobile, QStringLiteral("pl-") + mobile);
    } else if (to == QLatin1String("own")) {
        // The booking's number is part of the id, so two bookings under one mobile get separate
        // ledgers: booking 57 ends in -b57.
        target = QStringLiteral("pl-%1-b%2").arg(mobile).arg(booking->value(QLatin1String("number")).toInteger());
        // Made only the first time. Moving the booking away and back finds the same ledger again.
        if (ledgerIndex(target) < 0) {
            Ledger own;
            own.id = target;
            own.name = bookText(*booking, "name");
            own.group = QStringLiteral("sundry_debtors");
            own.mobile = mobile;
            own.made = true;
            ledgers << own;
        }
    } else if (to == QLatin1String("ledger")) {
        target = bookText(body, "ledgerId");
        kind = QStringLiteral("chosen");
        const Sheet now = sheet(facts);
        const Ledger *chosen = now.ledger(target);
        // Only a ledger directly in the debtors' group will do, as the account is what a guest or
        // operator owes.
        if (!chosen || chosen->removed || chosen->group != QLatin1String("sundry_debtors"))
            turnDown(QStringLiteral("Pick the ledger of a guest or a tour operator."), 400,
                QStringLiteral("unknown_ledger"));
    } else {
        turnDown(QStringLiteral("Pick whose account the booking is in."));
    }
    const QString current = bookText(account, "ledgerId");
    const qint64 held = toPaise(account.value(QLatin1String("money")).toDouble());
    // Picking the ledger the booking is already in moves nothing and writes no history.
    if (target != current) {
        Entry entry;
        entry.id = nextId();
        entry.type = QStringLiteral("journal");
        entry.source = QStringLiteral("booking.account");
        entry.day = facts.now.date();
        entry.at = entry.madeAt = facts.now;
        entry.madeBy = by.name;
        entry.madeByRole = by.role;
        entry.madeByUserId = by.userId;
        entry.bookingId = bookingId;
        entry.bookingNumber = booking->value(QLatin1String("number")).toInteger();
        entry.narration = QStringLiteral("Booking %1 moved to another ledger").arg(*entry.bookingNumber);
        // A booking that holds no money moves without an entry, but the move itself is still kept
        // below.
        if (held != 0) {
            // A debit balance debits the new ledger and credits the old one; a credit balance does
            // the reverse. Both lines carry the booking's id, so the money stays tied to it.
            entry.lines = { { held > 0 ? target : current, std::abs(held), 0, bookingId, {}, {} },
                { held > 0 ? current : target, 0, std::abs(held), bookingId, {}, {} } };
            entries << entry;
        }
        // Moves are appended, not replaced, so the booking keeps the times and targets of its
        // earlier ones.
        accountMoves[bookingId] << AccountMove { facts.now, target, kind };
        // Built after the move, so that a ledger made just above can be found by name.
        const Sheet now = sheet(facts);
        const auto ledgerName = [&](const QString &ledgerId) {
            const Ledger *ledger = now.ledger(ledgerId);
            return ledger ? ledger->name : QString();
        };
        QJsonObject data { { QStringLiteral("kind"), to == QLatin1String("ledger") ? kind : to },
            { QStringLiteral("booking"), booking->value(QLatin1String("number")) },
            { QStringLiteral("guest"), bookText(*booking, "name") }, { QStringLiteral("to"), ledgerName(target) },
            { QStringLiteral("from"), ledgerName(current) } };
        if (held != 0) {
            // Only a stored entry has a number to look up.
            data.insert(QStringLiteral("no"), entryFacts(facts, entry.id).value(QLatin1String("no")));
            data.insert(QStringLiteral("moved"), toRupees(held));
        }
        record(QStringLiteral("acc.account"), entry.narration, held != 0 ? QJsonValue(entry.id) : QJsonValue(), data,
            by, facts.now);
    }
    return { *bookingAccount(facts, bookingId), QStringLiteral("acc.account") };
}

// Sets opening balances for several ledgers at once, all or none: the list is checked in full
// before the first one is written.
DemoBookChange DemoBooks::saveOpening(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    if (!openingOpen)
        turnDown(QStringLiteral("Opening balances are locked: the books' first month has closed."), 409,
            QStringLiteral("opening_closed"));
    // Pairs of a ledger's index and its new opening in paise. The indexes hold because no ledger
    // is added or removed before they are used.
    QList<std::pair<qsizetype, qint64>> changes;
    for (const QJsonValue &item : body.value(QLatin1String("changes")).toArray()) {
        const QJsonObject change = item.toObject();
        const qsizetype at = ledgerIndex(bookText(change, "ledgerId"));
        // Only assets and liabilities carry a balance into the books; income and expense ledgers
        // start at nothing and are turned down.
        const QString nature = at < 0 ? QString() : natureOf(ledgers[at].group);
        if (at < 0 || !(nature == QLatin1String("asset") || nature == QLatin1String("liability"))
            || !change.value(QLatin1String("amount")).isDouble())
            turnDown(QStringLiteral("A ledger of these opening balances is not in the books."), 400,
                QStringLiteral("unknown_ledger"));
        changes.append({ at, toPaise(change.value(QLatin1String("amount")).toDouble()) });
    }
    QJsonArray changed;
    for (const auto &[at, amount] : changes) {
        // The old opening goes into the history before the next line overwrites it. A ledger
        // listed twice ends with its last amount.
        changed << QJsonObject { { QStringLiteral("name"), nameOf(&ledgers[at]) },
            { QStringLiteral("old"), toRupees(ledgers[at].opening) }, { QStringLiteral("now"), toRupees(amount) } };
        ledgers[at].opening = amount;
        // Saving the cash ledger's opening, even as 0, opens the way for cash expenses in
        // expenseOf.
        if (ledgers[at].id == cashLedgerId)
            cashOpeningMissing = false;
    }
    return { QJsonObject(),
        record(QStringLiteral("acc.opening"), QStringLiteral("Saved %1 opening balances").arg(changes.size()), {},
            { { QStringLiteral("changes"), changed } }, by, facts.now) };
}

// Starts the books on a chosen day with that morning's cash and bank. It works once; the openings
// can be corrected afterwards through saveOpening while they are open.
DemoBookChange DemoBooks::start(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    if (started())
        turnDown(QStringLiteral("The books have started already."), 409, QStringLiteral("started"));
    const QDate from = dayIn(body, "from");
    const QDate today = facts.now.date();
    // Both ends count: the earliest day and today itself are allowed.
    if (!from.isValid() || from < earliestStart || from > today)
        turnDown(QStringLiteral("The books can start from %1 to today.").arg(shown(earliestStart)));
    const QString filingAsked = bookText(body, "filing");
    if (filingAsked != QLatin1String("monthly") && filingAsked != QLatin1String("quarterly"))
        turnDown(QStringLiteral("Pick how the GST returns are filed."));
    // Cash has to be a number, while a missing bank balance reads as 0 and passes.
    if (!body.value(QLatin1String("cash")).isDouble() || body.value(QLatin1String("cash")).toDouble() < 0
        || body.value(QLatin1String("bank")).toDouble() < 0)
        turnDown(QStringLiteral("Write the cash and the bank balance of that morning."));
    const qint64 cash = toPaise(body.value(QLatin1String("cash")).toDouble());
    const qint64 bank = toPaise(body.value(QLatin1String("bank")).toDouble());
    // A hotel without a bank ledger gets one here, so that the bank's opening has a place to go.
    if (bankLedgerId.isEmpty()) {
        Ledger account;
        account.id = QStringLiteral("l-bank");
        account.name = QStringLiteral("Bank account");
        account.nameBn = QStringLiteral("ব্যাংক অ্যাকাউন্ট");
        account.group = QStringLiteral("bank_accounts");
        ledgers << account;
        bankLedgerId = account.id;
    }
    ledgers[ledgerIndex(cashLedgerId)].opening = cash;
    ledgers[ledgerIndex(bankLedgerId)].opening = bank;
    // Capital takes the other side, so these three openings add up to 0: cash of 20000 and bank of
    // 150000 rupees give a capital of -170000, a credit.
    ledgers[ledgerIndex(systemLedger(QStringLiteral("capital")))].opening = -(cash + bank);
    booksFrom = from;
    filing = filingAsked;
    startedBy = by.name;
    // Openings stay open from here on, and the cash opening counts as given even when it is 0.
    openingOpen = true;
    cashOpeningMissing = false;
    const QString action
        = record(QStringLiteral("acc.started"), QStringLiteral("Started the books from ") + shown(from), {},
            { { QStringLiteral("from"), from.toString(Qt::ISODate) }, { QStringLiteral("cash"), toRupees(cash) },
                { QStringLiteral("bank"), toRupees(bank) } },
            by, facts.now);
    return { books(facts), action };
}

// Saves the settings of the books in three steps: check everything, note what differs from the old
// settings, then store. The order matters, as the comparison reads the members that the last step
// overwrites.
DemoBookChange DemoBooks::saveSettings(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    const QString filingAsked = bookText(body, "filing");
    if (filingAsked != QLatin1String("monthly") && filingAsked != QLatin1String("quarterly"))
        turnDown(QStringLiteral("Pick how the GST returns are filed."));
    // Reads the ledger for one way of paying. An empty id passes only where it is not required;
    // any other has to be a stored ledger under cash or bank accounts, because the money side of
    // an expense goes there.
    const auto moneyLedger = [&](const char *key, bool required) {
        const QString id = bookText(body, key);
        const qsizetype at = ledgerIndex(id);
        if ((id.isEmpty() && required)
            || (!id.isEmpty()
                && (at < 0
                    || !(under(ledgers[at].group, QStringLiteral("cash_in_hand"))
                        || under(ledgers[at].group, QStringLiteral("bank_accounts"))))))
            turnDown(QStringLiteral("Pick a cash or bank ledger for each way money comes in."), 400,
                QStringLiteral("unknown_ledger"));
        return id;
    };
    // Cash is the one that has to be set; the other three may be left empty.
    const QString cash = moneyLedger("cashLedgerId", true);
    const QString upi = moneyLedger("upiLedgerId", false);
    const QString card = moneyLedger("cardLedgerId", false);
    const QString bank = moneyLedger("bankLedgerId", false);
    const QJsonValue limit = body.value(QLatin1String("deskLimit"));
    if (!limit.isDouble() || limit.toDouble() < 0)
        turnDown(QStringLiteral("Write the desk's limit in rupees."));
    QStringList heads;
    // Each head has to be a stored expense ledger, the nature expenseOf asks of a head. One wrong
    // id refuses the whole save.
    for (const QJsonValue &head : body.value(QLatin1String("deskHeads")).toArray()) {
        const qsizetype at = ledgerIndex(head.toString());
        if (at < 0 || natureOf(ledgers[at].group) != QLatin1String("expense"))
            turnDown(
                QStringLiteral("A head of the desk is not an expense ledger."), 400, QStringLiteral("unknown_ledger"));
        heads << head.toString();
    }
    // The history lists each setting that changed, by its English name, as it was and is.
    const Sheet now = sheet(facts);
    // A way of paying without a ledger shows as a dash in the history.
    const auto ledgerName = [&](const QString &id) {
        const Ledger *ledger = now.ledger(id);
        return ledger ? ledger->name : QStringLiteral("—");
    };
    const auto headNames = [&](const QStringList &ids) {
        QStringList names;
        for (const QString &id : ids)
            names << ledgerName(id);
        return names.join(QStringLiteral(", "));
    };
    const auto period = [](const QString &code) {
        return code == QLatin1String("quarterly") ? QStringLiteral("Every quarter") : QStringLiteral("Every month");
    };
    QJsonArray changes;
    // Compares what the history would show, so names and not ids. Equal values leave no line.
    const auto compare = [&changes](const QString &field, const QJsonValue &old, const QJsonValue &next) {
        if (old != next)
            changes << QJsonObject { { QStringLiteral("field"), field }, { QStringLiteral("old"), old },
                { QStringLiteral("now"), next } };
    };
    compare(QStringLiteral("GST returns"), period(filing), period(filingAsked));
    compare(QStringLiteral("Cash"), ledgerName(cashLedgerId), ledgerName(cash));
    compare(QStringLiteral("UPI"), ledgerName(upiLedgerId), ledgerName(upi));
    compare(QStringLiteral("Card"), ledgerName(cardLedgerId), ledgerName(card));
    compare(QStringLiteral("Bank transfer"), ledgerName(bankLedgerId), ledgerName(bank));
    // The old limit is held in paise and the new one comes in rupees; both are brought to the same
    // form, or an unchanged limit would show as a change.
    compare(QStringLiteral("Front desk expense limit"), toRupees(deskLimit), toRupees(toPaise(limit.toDouble())));
    compare(QStringLiteral("Desk heads"), headNames(deskHeads), headNames(heads));
    // From here on nothing can be refused, so the settings change together.
    filing = filingAsked;
    cashLedgerId = cash;
    upiLedgerId = upi;
    cardLedgerId = card;
    bankLedgerId = bank;
    deskLimit = toPaise(limit.toDouble());
    deskHeads = heads;
    const QString action = record(QStringLiteral("acc.settings"), QStringLiteral("Changed the settings of the books"),
        {}, { { QStringLiteral("changes"), changes } }, by, facts.now);
    return { books(facts), action };
}

// Closes a month that was opened again. A month that is still open, or closed already, is turned
// down.
DemoBookChange DemoBooks::closeAgain(const DemoBookFacts &facts, const QString &month, const DemoBookWriter &by)
{
    needStarted();
    // The month comes as year and month, so "2024-05" becomes 2024-05-01; text that gives no date
    // is turned down below.
    const QDate first = QDate::fromString(month + QStringLiteral("-01"), Qt::ISODate);
    if (!first.isValid() || monthStatus(first, facts.now.date()) != QLatin1String("reopened"))
        turnDown(QStringLiteral("Only a month opened again is closed again."), 409, QStringLiteral("not_reopened"));
    // Only the status changes; the name and reason that reopen stored stay with the month.
    months[month].status = QStringLiteral("closed");
    const QString action
        = record(QStringLiteral("acc.month_closed"), QStringLiteral("Closed %1 again").arg(shownMonth(first)), {},
            { { QStringLiteral("m"), month } }, by, facts.now);
    return { books(facts), action };
}

// Opens a closed month again, after which checkDay lets entries in it be made and changed until
// closeAgain.
DemoBookChange DemoBooks::reopen(
    const DemoBookFacts &facts, const QString &month, const QJsonObject &body, const DemoBookWriter &by)
{
    needStarted();
    const QDate first = QDate::fromString(month + QStringLiteral("-01"), Qt::ISODate);
    // Compared with the first day of the starting month, so books that start on the 15th still
    // count that month as theirs.
    if (!first.isValid() || first < QDate(booksFrom.year(), booksFrom.month(), 1)
        || monthStatus(first, facts.now.date()) != QLatin1String("closed"))
        turnDown(
            QStringLiteral("Only a closed month of the books is opened again."), 409, QStringLiteral("not_closed"));
    const QString reason = trimmedText(body, QStringLiteral("reason"));
    if (reason.isEmpty())
        turnDown(QStringLiteral("Write why the month is opened again."));
    // Replaces the whole record, so a month opened a second time keeps the latest name and reason.
    months[month] = { QStringLiteral("reopened"), by.name, reason };
    const QString action
        = record(QStringLiteral("acc.month_opened"), QStringLiteral("Opened %1 again").arg(shownMonth(first)), {},
            { { QStringLiteral("m"), month }, { QStringLiteral("why"), reason } }, by, facts.now);
    return { books(facts), action };
}

// Makes a link to a ledger's statement that ends after 30 days. Nothing goes into the history
// here; stopping the link and sending the statement are what is recorded.
DemoBookChange DemoBooks::statementLink(const DemoBookFacts &facts, const QString &ledgerId, const QByteArray &,
    const QString &to, const DemoBookWriter &by)
{
    if (!sheet(facts).ledger(ledgerId))
        turnDown(QStringLiteral("This ledger is no longer there."), 404, QStringLiteral("not_found"));
    const QString code = linkCode();
    // A fresh link has not been sent, opened or stopped, so those fields start as null or 0.
    const QJsonObject link { { QStringLiteral("code"), code },
        { QStringLiteral("url"), QStringLiteral("https://bill.tollora.example/s/") + code },
        { QStringLiteral("kind"), QStringLiteral("statement") }, { QStringLiteral("to"), to },
        { QStringLiteral("madeBy"), by.name }, { QStringLiteral("state"), entryOk },
        { QStringLiteral("madeAt"), demo_booking::timeText(facts.now) },
        { QStringLiteral("endsAt"), demo_booking::timeText(facts.now.addDays(30)) },
        { QStringLiteral("sentAt"), QJsonValue() }, { QStringLiteral("openedAt"), QJsonValue() },
        { QStringLiteral("opens"), 0 }, { QStringLiteral("stoppedAt"), QJsonValue() },
        { QStringLiteral("stoppedBy"), QJsonValue() } };
    // A ledger holds one link, and a new one takes the place of the old.
    links.insert(ledgerId, link);
    return { link, QStringLiteral("accounts.statement_link"), 201 };
}

// Stops a statement's link. The link stays stored with its new state, so it can still be shown as
// stopped and by whom.
DemoBookChange DemoBooks::stopStatementLink(
    const DemoBookFacts &facts, const QString &ledgerId, const QString &code, const DemoBookWriter &by)
{
    const QDateTime &now = facts.now;
    QJsonObject link = links.value(ledgerId);
    // The code has to be that of the ledger's present link. One that a newer link has replaced is
    // no longer found, and neither is a ledger without a link.
    if (bookText(link, "code") != code)
        turnDown(QStringLiteral("This link is no longer there."), 404, QStringLiteral("not_found"));
    link.insert(QStringLiteral("state"), QStringLiteral("stopped"));
    link.insert(QStringLiteral("stoppedAt"), demo_booking::timeText(now));
    link.insert(QStringLiteral("stoppedBy"), by.name);
    links.insert(ledgerId, link);
    const Sheet standing = sheet(facts);
    const Ledger *ledger = standing.ledger(ledgerId);
    // The ledger may be gone from the sheet by now; the link is stopped all the same and the
    // history then has an empty name.
    const QString name = ledger ? ledger->name : QString();
    return { link,
        record(QStringLiteral("acc.link_stopped"), QStringLiteral("Stopped the link of a statement"), {},
            { { QStringLiteral("name"), name } }, by, now) };
}

// Notes in the history that a statement was sent; it sends nothing itself. The balance due is the
// one at this moment, as later entries will change it.
DemoBookChange DemoBooks::sent(const DemoBookFacts &facts, const QJsonObject &body, const DemoBookWriter &by)
{
    const QString ledgerId = bookText(body, "ledgerId");
    const Sheet now = sheet(facts);
    const Ledger *ledger = now.ledger(ledgerId);
    if (!ledger)
        turnDown(QStringLiteral("This ledger is no longer there."), 404, QStringLiteral("not_found"));
    return recorded(QStringLiteral("acc.sent"), QStringLiteral("Sent a statement on WhatsApp"),
        { { QStringLiteral("name"), ledger->name }, { QStringLiteral("to"), bookText(body, "to") },
            { QStringLiteral("link"), !bookText(body, "code").isEmpty() },
            { QStringLiteral("due"), toRupees(now.balances().value(ledgerId)) } },
        ledger->name, by, facts.now);
}

// Writes a line of history for something that leaves the books unchanged, and answers with an
// empty object.
DemoBookChange DemoBooks::recorded(const QString &action, const QString &summary, const QJsonObject &data,
    const QString &subject, const DemoBookWriter &by, const QDateTime &now)
{
    // An empty subject is stored as null, so the history can tell "about nothing in particular"
    // from a name.
    return { QJsonObject(),
        record(action, summary, subject.isEmpty() ? QJsonValue() : QJsonValue(subject), data, by, now) };
}

// Gathers what the history keeps about an entry: type, number, amount and, for an expense, its
// head. It reads a fresh sheet, so a new entry has to be stored before this is called; an unknown
// id gives an empty object.
QJsonObject DemoBooks::entryFacts(const DemoBookFacts &facts, const QString &id) const
{
    const Sheet now = sheet(facts);
    const Entry *entry = now.entry(id);
    if (!entry)
        return {};
    // A plain number goes out as a JSON number and any other as text: "12" becomes 12, while
    // "A-12" reads as 0 and stays a string.
    const QJsonValue number
        = entry->number.toLongLong() > 0 ? QJsonValue(entry->number.toLongLong()) : QJsonValue(entry->number);
    QJsonObject kept { { QStringLiteral("type"), entry->type }, { QStringLiteral("no"), number },
        { QStringLiteral("amount"), toRupees(entry->amount()) } };
    // The first line of an expense is its head, the order that expenseOf sets.
    if (entry->expense && !entry->lines.isEmpty())
        kept.insert(QStringLiteral("head"), nameOf(now.ledger(entry->lines.first().ledgerId)));
    return kept;
}

// Both names go into the history, so it can be read in either language later. No ledger gives an
// empty object.
QJsonObject DemoBooks::nameOf(const Ledger *ledger)
{
    if (!ledger)
        return {};
    return { { QStringLiteral("en"), ledger->name }, { QStringLiteral("bn"), ledger->nameBn } };
}

// A code that is in no group list stands in as its own English name, so the history still shows
// something for it.
QJsonObject DemoBooks::groupName(const QString &code) const
{
    const QJsonObject *found = group(code);
    if (!found)
        return { { QStringLiteral("en"), code }, { QStringLiteral("bn"), QString() } };
    return { { QStringLiteral("en"), found->value(QLatin1String("en")) },
        { QStringLiteral("bn"), found->value(QLatin1String("bn")) } };
}

// Names a party by name and mobile, as two guests may share a name. No ledger gives an empty
// object.
QJsonObject DemoBooks::partyOf(const Ledger *ledger)
{
    if (!ledger)
        return {};
    return { { QStringLiteral("name"), ledger->name }, { QStringLiteral("mobile"), ledger->mobile } };
}

/*
 * Turns report kinds, groups, periods and dates into text in the language of the given context.
 * The date functions build on each other: timeText() joins perName() and sideText(), which adds to
 * spanText(), and spanShort() falls back to spanText() outside the present year. Dates go through
 * dated(), which formats first and then swaps the digits for Bengali. Nothing is stored here, but
 * spanShort() and monthOnly() read the clock, so their text for the same date can change with the
 * year.
 */
#include "rep_words.h"

#include "core/async/clock.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"

using namespace Qt::StringLiterals;

namespace {

// ASCII digits as Bengali ones in Bengali.
QString digits(const Ctx &ctx, const QString &text) { return L10nX::isBn(ctx) ? bnDigits(text) : text; }

// The date in a pattern of the context's language.
QString dated(const Ctx &ctx, const QDate &date, const QString &pattern)
{
    // The formatter takes a date and time, so the date is given as the start of its day.
    return digits(ctx, formatDatePattern(ctx.language, date.startOfDay(), pattern));
}

} // namespace

namespace RepWordsX {

QString perName(const Ctx &ctx, const QString &per)
{
    if (per == u"today")
        return tr2(ctx, u"Today"_s, u"আজ"_s);
    if (per == u"last")
        return tr2(ctx, u"Last month"_s, u"গত মাস"_s);
    if (per == u"year")
        return tr2(ctx, u"This year"_s, u"এই বছর"_s);
    if (per == u"pick")
        return tr2(ctx, u"Pick dates"_s, u"তারিখ বাছুন"_s);
    return tr2(ctx, u"This month"_s, u"এই মাস"_s);
}

// For "last" and 1 to 30 April 2025, with today in May, this gives "Last month · 1–30 April 2025".
QString timeText(const Ctx &ctx, const QString &per, const RepSpan &span, const QDate &today)
{
    return perName(ctx, per) + u" · "_s + sideText(ctx, per, span, today);
}

QString sideText(const Ctx &ctx, const QString &per, const RepSpan &span, const QDate &today)
{
    // On 13 May 2025 the span 1 to 13 May reads "1–13 May 2025, so far". On the first of a month
    // the same choice covers one day, so it gets no such ending and reads "Thu, 1 May 2025".
    const bool soFar = span.to == today && per != u"today" && !span.oneDay();
    return spanText(ctx, span) + (soFar ? tr2(ctx, u", so far"_s, u", এখন পর্যন্ত"_s) : QString());
}

// The cases run from the narrowest span to the widest, and each drops what both ends share. Their
// order matters, because a later case takes for granted that the earlier ones did not match.
QString spanText(const Ctx &ctx, const RepSpan &span)
{
    if (span.oneDay())
        return dated(ctx, span.from, u"EEE, d MMMM y"_s);
    // The year is compared as well as the month; otherwise 5 May 2024 to 9 May 2025 would shrink
    // to "5–9 May 2025".
    if (span.from.year() == span.to.year() && span.from.month() == span.to.month())
        return L10nX::n(ctx, span.from.day()) + u"–"_s + dated(ctx, span.to, u"d MMMM y"_s);
    if (span.from.year() == span.to.year())
        return dated(ctx, span.from, u"d MMMM"_s) + u" – "_s + dated(ctx, span.to, u"d MMMM y"_s);
    // With a year at both ends the months are shortened to keep the text from growing long.
    return dated(ctx, span.from, u"d MMM y"_s) + u" – "_s + dated(ctx, span.to, u"d MMM y"_s);
}

QString spanShort(const Ctx &ctx, const RepSpan &span)
{
    // Both ends must lie in the present year. In 2026, a span from 28 December 2025 to 3 January
    // 2026 still needs its years and goes to spanText().
    const int year = Clock::current().now().date().year();
    if (span.from.year() != year || span.to.year() != year)
        return spanText(ctx, span);
    // Here tr2 picks between two date patterns, not two finished texts: only the Bengali one has a
    // comma after the weekday.
    if (span.oneDay())
        return dated(ctx, span.from, tr2(ctx, u"EEE d MMMM"_s, u"EEE, d MMMM"_s));
    // The month alone is enough here, since both ends are known to be in the same year by now.
    if (span.from.month() == span.to.month())
        return L10nX::n(ctx, span.from.day()) + u"–"_s + dated(ctx, span.to, u"d MMMM"_s);
    return dated(ctx, span.from, u"d MMMM"_s) + u" – "_s + dated(ctx, span.to, u"d MMMM"_s);
}

QString nightName(const Ctx &ctx, const QDate &date)
{
    return dated(ctx, date, tr2(ctx, u"EEE d MMM"_s, u"EEE, d MMM"_s));
}

QString monthOnly(const Ctx &ctx, const QDate &date)
{
    const bool thisYear = date.year() == Clock::current().now().date().year();
    return dated(ctx, date, thisYear ? u"MMMM"_s : u"MMMM y"_s);
}

// `fy` is the year the financial year starts in. For 2008 the second part is 2009 % 100 = 9,
// padded to two digits, which gives "2008–09".
QString fyName(const Ctx &ctx, int fy)
{
    return digits(ctx, QString::number(fy) + u"–"_s + u"%1"_s.arg((fy + 1) % 100, 2, 10, QLatin1Char('0')));
}

QString groupWord(const Ctx &ctx, RepGroup group)
{
    // There is no default case, so a compiler that checks switches can point out a group added
    // without a word here.
    switch (group) {
    case RepGroup::dash:
        return tr2(ctx, u"Dashboard"_s, u"ড্যাশবোর্ড"_s);
    case RepGroup::rooms:
        return tr2(ctx, u"Rooms"_s, u"রুম"_s);
    case RepGroup::guests:
        return tr2(ctx, u"Guests"_s, u"অতিথি"_s);
    case RepGroup::money:
        return tr2(ctx, u"Money"_s, u"টাকা"_s);
    case RepGroup::staff:
        return tr2(ctx, u"Staff"_s, u"স্টাফ"_s);
    }
    // A value outside the listed groups gets no text.
    return {};
}

// A new kind needs a case here and in repHint(); without one, its name and hint come out empty.
QString repName(const Ctx &ctx, RepKind kind)
{
    switch (kind) {
    case RepKind::filled:
        return tr2(ctx, u"Rooms filled"_s, u"রুম কত ভরল"_s);
    case RepKind::books:
        return tr2(ctx, u"On the books"_s, u"আগাম বুকিং"_s);
    case RepKind::rooms:
        return tr2(ctx, u"Room by room"_s, u"রুম ধরে ধরে"_s);
    case RepKind::seasons:
        return tr2(ctx, u"Seasons"_s, u"সিজন"_s);
    case RepKind::guestRegister:
        return tr2(ctx, u"Guest register"_s, u"অতিথির খাতা"_s);
    case RepKind::police:
        return tr2(ctx, u"Police register"_s, u"থানার রেজিস্টার"_s);
    case RepKind::operators:
        return tr2(ctx, u"Tour operators"_s, u"ট্যুর অপারেটর"_s);
    case RepKind::cancelled:
        return tr2(ctx, u"Cancelled bookings"_s, u"বাতিল বুকিং"_s);
    case RepKind::money:
        return tr2(ctx, u"Money taken by person"_s, u"কে কত টাকা নিলেন"_s);
    case RepKind::dues:
        return tr2(ctx, u"Due on bills by age"_s, u"বিলে বাকি, কতদিনের"_s);
    case RepKind::billsreg:
        return tr2(ctx, u"Bills register"_s, u"বিলের খাতা"_s);
    case RepKind::acc:
        // One kind stands for three reports, so its name lists all three.
        return tr2(ctx, u"Profit and loss · Balance sheet · GST for the CA"_s, u"লাভ-ক্ষতি · ব্যালান্স শিট · CA-র GST"_s);
    case RepKind::work:
        return tr2(ctx, u"Work by person"_s, u"কে কী কাজ করলেন"_s);
    }
    return {};
}

QString repHint(const Ctx &ctx, RepKind kind)
{
    switch (kind) {
    case RepKind::filled:
        return tr2(ctx, u"Each month of the year, then each night, then that night’s rooms"_s,
            u"বছরের প্রতি মাস, তারপর প্রতি রাত, তারপর সেই রাতের রুম"_s);
    case RepKind::books:
        // The 30 nights are written into both texts, with Bengali digits typed by hand in the
        // second. They do not follow any setting and must be changed here if the range changes.
        return tr2(ctx, u"The coming 30 nights: rooms booked and free, money booked"_s,
            u"সামনের ৩০ রাত: কত রুম বুক, কত খালি, কত টাকার বুকিং"_s);
    case RepKind::rooms:
        return tr2(
            ctx, u"Each room: nights, filled, earned, nights under repair"_s, u"প্রতিটা রুম: রাত, ভরা, আয়, মেরামতের রাত"_s);
    case RepKind::seasons:
        return tr2(ctx, u"Season nights beside normal nights"_s, u"সিজনের রাত আর সাধারণ রাত পাশাপাশি"_s);
    case RepKind::guestRegister:
        return tr2(ctx, u"Like the paper book: who came, from where, rooms, ID, money"_s,
            u"কাগজের খাতার মতো: কে এলেন, কোথা থেকে, রুম, আইডি, টাকা"_s);
    case RepKind::police:
        return tr2(ctx, u"Every guest who came, in the thana’s own columns; PDF and Excel, with ID photos for the owner"_s,
            u"যত অতিথি এলেন, থানার নিজের কলামে; PDF আর Excel, মালিকের জন্য আইডির ছবি সহ"_s);
    case RepKind::operators:
        return tr2(ctx, u"Each tour operator: bookings, room nights, earned, due"_s,
            u"প্রতিটা ট্যুর অপারেটর: বুকিং, রুম-রাত, আয়, বাকি"_s);
    case RepKind::cancelled:
        return tr2(ctx, u"Who cancelled, when, why, and the advance"_s, u"কে বাতিল করলেন, কবে, কেন, আর অগ্রিমের কী হলো"_s);
    case RepKind::money:
        return tr2(ctx, u"Cash, UPI and bank each person took; tap a name for each payment"_s,
            u"প্রত্যেকে কত নগদ, UPI, ব্যাংকে নিলেন; নামে চাপলে প্রতিটা টাকা"_s);
    case RepKind::dues:
        return tr2(ctx, u"Who owes and since when; remind on WhatsApp"_s, u"কে কত বাকি আর কবে থেকে; WhatsApp-এ মনে করান"_s);
    case RepKind::billsreg:
        // This hint and the one for `acc` name the page the reader is sent to, so they must stay
        // in step with elsewhereName().
        return tr2(ctx, u"Every bill, GST and Non-GST: in Bills & dues"_s, u"প্রতিটা বিল, GST আর নন-GST: বিল ও বাকি-তে"_s);
    case RepKind::acc:
        return tr2(ctx, u"The books’ reports: in Accounts"_s, u"হিসাবের রিপোর্ট: হিসাব-এ"_s);
    case RepKind::work:
        return tr2(ctx, u"Bookings, check-ins, bills, money and expenses each person did"_s,
            u"প্রত্যেকে কত বুকিং, চেক-ইন, বিল, টাকা আর খরচ লিখলেন"_s);
    }
    return {};
}

// A result also tells the caller that the kind belongs to another page, so a kind that moves in or
// out of Reports must be changed here.
std::optional<QString> elsewhereName(const Ctx &ctx, RepKind kind)
{
    if (kind == RepKind::billsreg)
        return tr2(ctx, u"Bills & dues"_s, u"বিল ও বাকি"_s);
    if (kind == RepKind::acc)
        return tr2(ctx, u"Accounts"_s, u"হিসাব"_s);
    return std::nullopt;
}

} // namespace RepWordsX

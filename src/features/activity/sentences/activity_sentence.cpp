/*
 * Turns one recorded action into a sentence by asking the sentence families in a fixed order,
 * where the first that gives a value wins. Bill and booking sentences also get the day the money
 * is dated; the earlier families and the team sentence do not. The team family comes last, with
 * the subject's e-mail swapped for a name, and the summary stands in when it too gives nothing.
 */
#include "activity_sentence.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "family_sentences.h"
#include "features/guests/history/guest_docs_sentence.h"
#include "team_sentences.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// The day money received is dated, from the details' "day": an ISO date or date-time.
std::optional<QDate> paymentDay(const QString &action, const QJsonObject &data)
{
    if (action != u"payment.received")
        return std::nullopt;
    // A missing day becomes empty text, which parses as no date and so gives no value.
    const QString text = data.value(u"day"_s).toVariant().toString();
    if (const QDate day = QDate::fromString(text, Qt::ISODate); day.isValid())
        return day;
    if (const QDateTime moment = QDateTime::fromString(text, Qt::ISODate); moment.isValid())
        return moment.toLocalTime().date();
    return std::nullopt;
}

QString withPaymentDay(const Ctx &ctx, const QString &sentence, const std::optional<QDate> &day)
{
    if (!day)
        return sentence;
    const QString shown = BookingWordsX::dayDate(ctx, *day);
    return sentence + tr2(ctx, u" (money dated "_s + shown + u")"_s, u" (টাকার তারিখ "_s + shown + u")"_s);
}

MaybeText whoOf(const std::optional<QString> &subject, const QHash<QString, QString> &names)
{
    if (!subject)
        return std::nullopt;
    // The keys are lower-case, so the subject is lowered for the lookup; an unknown one is shown
    // as it was written.
    return names.value(subject->toLower(), *subject);
}

} // namespace

QString activitySentence(const Ctx &ctx, const QString &action, const std::optional<QJsonObject> &data,
    const QHash<QString, QString> &names, const std::optional<QString> &newValue,
    const std::optional<QString> &oldValue, const std::optional<QString> &subject, const QString &summary)
{
    // Absent details become an empty object, so the families need no null check.
    const QJsonObject details = data.value_or(QJsonObject());
    if (MaybeText sentence = guestDocsSentence(ctx, action, details))
        return *sentence;
    if (MaybeText sentence = setupSentence(ctx, action, subject, oldValue, newValue, details))
        return *sentence;
    if (MaybeText sentence = seasonSentence(ctx, action, subject, oldValue, newValue, details))
        return *sentence;
    if (MaybeText sentence = accountsSentence(ctx, action, details))
        return *sentence;
    if (MaybeText sentence = reportsSentence(ctx, action, details))
        return *sentence;
    const std::optional<QDate> day = paymentDay(action, details);
    if (const MaybeText bill = billSentence(ctx, action, details))
        return withPaymentDay(ctx, *bill, day);
    // A received payment that names no bill gets nothing from billSentence and is offered here.
    if (const MaybeText booking = bookingSentence(ctx, action, oldValue, newValue, details))
        return withPaymentDay(ctx, *booking, day);
    return teamSentence(ctx, action, whoOf(subject, names), oldValue, newValue).value_or(summary);
}

/*
 * Turns a share link into the words, dot and stop offer of its status line, in English or Bengali.
 * A headline is made for every state; the other fields are filled only while the link works and
 * otherwise keep their defaults.
 */
#include "link_status_words.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/share_link/share_link.h"

using namespace Qt::StringLiterals;

namespace {

QString since(const Ctx &ctx, const QDateTime &time) { return BookingWordsX::sinceTime(ctx, time); }

QString headlineOf(const Ctx &ctx, const ShareLink &link)
{
    const QString &state = link.state();
    if (state == "stopped"_L1) {
        // A stopped link that carries no stop time is dated by its making.
        const QString when = since(ctx, link.stoppedAt().value_or(link.madeAt()));
        return tr2(ctx, u"Link stopped · "_s, u"লিংক থামানো · "_s) + when;
    }
    if (state == "changed"_L1)
        return tr2(
            ctx, u"The bill changed after this link: send it again"_s, u"এই লিংকের পরে বিল বদলেছে: আবার পাঠান"_s);
    if (state == "cancelled"_L1)
        return tr2(ctx, u"The bill was cancelled: the link says so"_s, u"বিল বাতিল: লিংকে তা লেখা"_s);
    if (state == "ended"_L1)
        return tr2(ctx, u"The link has ended (90 days)"_s, u"লিংকের সময় শেষ (৯০ দিন)"_s);
    // A working link gets here, and so does a state not named above. Having been sent outranks
    // having been made: with both times present, only the sending is told.
    if (link.sentAt())
        return tr2(ctx, u"Sent on WhatsApp · "_s, u"WhatsApp-এ পাঠানো · "_s) + since(ctx, *link.sentAt());
    return tr2(ctx, u"Link made · "_s, u"লিংক তৈরি · "_s) + since(ctx, link.madeAt());
}

QString openedLineOf(const Ctx &ctx, const ShareLink &link)
{
    if (link.openedAt())
        return tr2(ctx, u"Opened by the guest · "_s, u"অতিথি খুলেছেন · "_s) + since(ctx, *link.openedAt());
    return tr2(ctx, u"Not opened yet"_s, u"এখনও খোলেননি"_s);
}

QString worksTillOf(const Ctx &ctx, const ShareLink &link)
{
    const QString date = BookingWordsX::dayDate(ctx, link.endsAt());
    // The date ends the English sentence but begins the Bengali one, so each is joined whole
    // instead of sharing a prefix.
    return tr2(ctx, u"Works till "_s + date, date + u" পর্যন্ত চলবে"_s);
}

} // namespace

LinkStatusWords LinkStatusWords::of(const Ctx &ctx, const ShareLink &link)
{
    LinkStatusWords words;
    words.headline = headlineOf(ctx, link);
    if (!link.working())
        return words;
    words.opened = link.openedAt().has_value();
    words.openedLine = openedLineOf(ctx, link);
    words.worksTill = worksTillOf(ctx, link);
    words.dot = words.opened ? Dot::Opened : Dot::Waiting;
    words.canStop = true;
    return words;
}

QString LinkStatusWords::stopLabel(const Ctx &ctx) { return tr2(ctx, u"Stop the link"_s, u"লিংক থামান"_s); }

/*
 * Holds the words of the demo request in English and Bengali. The message takes its labels from
 * the functions the form uses, so a changed label changes in both.
 */
#include "demo_message.h"

#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace DemoWords {

QString yourName(const Ctx &ctx) { return tr2(ctx, u"Your name"_s, u"আপনার নাম"_s); }
QString hotelName(const Ctx &ctx) { return tr2(ctx, u"Hotel name"_s, u"হোটেলের নাম"_s); }
QString town(const Ctx &ctx) { return tr2(ctx, u"Town"_s, u"জায়গা"_s); }
QString rooms(const Ctx &ctx) { return tr2(ctx, u"Rooms"_s, u"রুম সংখ্যা"_s); }
QString mobile(const Ctx &ctx) { return tr2(ctx, u"Mobile number"_s, u"মোবাইল নম্বর"_s); }

QStringList roomRanges() { return { u"1–10"_s, u"11–25"_s, u"26–50"_s, u"50+"_s }; }

QString message(const Ctx &ctx, const DemoAnswers &a)
{
    // An answer of "  Sea View " becomes "Hotel name: Sea View". One left blank keeps its label,
    // so its line stays in the message.
    const auto line = [](const QString &label, const QString &answer) -> QString { return label + u": "_s + answer.trimmed(); };
    return QStringList {
        tr2(ctx, u"Hi Tollora, I want a free demo."_s, u"নমস্কার Tollora, আমি ফ্রি ডেমো চাই।"_s),
        line(yourName(ctx), a.name),
        line(hotelName(ctx), a.hotel),
        line(town(ctx), a.town),
        line(mobile(ctx), a.mobile),
        line(rooms(ctx), a.rooms),
    }.join(u'\n');
}

// Spaces alone count as empty. Hotel and town may stay blank.
bool missesAnswers(const DemoAnswers &a) { return a.name.trimmed().isEmpty() || a.mobile.trimmed().isEmpty(); }

} // namespace DemoWords

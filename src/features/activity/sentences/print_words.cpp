/*
 * Words what was printed or exported, on which paper or in which format, in English or Bengali.
 * The sentence builders at the end turn a short code into words through the helpers above them and
 * place these around the report's name. An unknown code still gets some wording.
 */
#include "print_words.h"

#include "core/format/l10n_x.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

bool isRoll(const QString &code) { return code == u"r80" || code == u"r58"; }

} // namespace

QString printPaper(const Ctx &ctx, const QString &code)
{
    if (code == u"a4")
        return u"A4"_s;
    if (code == u"a5")
        return u"A5"_s;
    if (code == u"letter")
        return tr2(ctx, u"Letter"_s, u"লেটার"_s);
    if (code == u"r80")
        return tr2(ctx, u"a 3-inch roll"_s, u"৩ ইঞ্চি রোলে"_s);
    if (code == u"r58")
        return tr2(ctx, u"a 2-inch roll"_s, u"২ ইঞ্চি রোলে"_s);
    // Any code not listed above, an empty one included, is worded this way.
    return tr2(ctx, u"their own size"_s, u"নিজের মাপে"_s);
}

QString printedOn(const Ctx &ctx, const QString &code)
{
    const QString paper = printPaper(ctx, code);
    // The Bengali words for a roll already carry the ending for "on", while a sheet name such as
    // A4 needs it added.
    return isRoll(code) ? paper : tr2(ctx, paper, paper % u"-এ");
}

QString fileFormat(const Ctx &ctx, const QString &code)
{
    if (code == u"xlsx")
        return u"Excel"_s;
    if (code == u"picture")
        return tr2(ctx, u"Picture"_s, u"ছবি"_s);
    // Other codes are shown in capitals, so "pdf" becomes "PDF".
    return code.toUpper();
}

QString withSubject(const QString &report, const QString &subject)
{
    // An empty subject leaves no empty brackets behind. The explicit QString gives both branches
    // the same type.
    return subject.isEmpty() ? report : QString(report % u" (" % subject % u')');
}

QString printedSentence(const Ctx &ctx, const QString &report, const QString &paperCode)
{
    const QString paper = printedOn(ctx, paperCode);
    return tr2(ctx, u"Printed "_s % report % u" on " % paper, report % u' ' % paper % u" প্রিন্ট করলেন");
}

QString exportedSentence(const Ctx &ctx, const QString &report, const QString &formatCode)
{
    const QString format = fileFormat(ctx, formatCode);
    return tr2(ctx, u"Exported "_s % report % u" as " % format, report % u' ' % format % u" হিসেবে এক্সপোর্ট করলেন");
}

/*
 * Words what is known of a party or the user in the language of the given Ctx, and reduces party
 * names to keys for comparison. nameKey lower-cases a name, builds it up piece by piece and asks
 * keepsInName where a piece ends; the sign of a balance picks the phrase in owesWords. Apart from
 * the constant firm words no state is held, so the functions can be called in any order.
 */
#include "party_views.h"

#include "core/auth/auth_controller.h"
#include "core/format/l10n_x.h"
#include "core/state/provider_container.h"
#include "features/accounts/accounts_words.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Pieces are looked up after lower-casing, so a word added here must be in lower case.
const QSet<QString> firmWords { u"pvt"_s, u"private"_s, u"ltd"_s, u"limited"_s, u"llp"_s, u"the"_s, u"co"_s,
    u"company"_s };

// Letters, their marks (Bengali vowel signs and the virama) and digits of any script.
bool keepsInName(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

QString owesWords(const Ctx &ctx, double amount)
{
    if (amount > 0)
        return tr2(ctx, u"owes "_s, u"বাকি "_s) + AccWordsX::rupees2(ctx, amount);
    // The words carry the direction, so the sign is taken off: -800 reads as paid ahead 800.
    if (amount < 0)
        return tr2(ctx, u"paid ahead "_s, u"অগ্রিম "_s) + AccWordsX::rupees2(ctx, -amount);
    return tr2(ctx, u"owes nothing"_s, u"কিছু বাকি নেই"_s);
}

QString partyMe(ProviderContainer &container)
{
    const Me *me = signedInMe(container.read(authProvider));
    return me ? me->user().name() : QString();
}

QString nameKey(const QString &name)
{
    QString key;
    QString piece;
    const auto endPiece = [&] {
        if (!piece.isEmpty() && !firmWords.contains(piece))
            key += piece;
        piece.clear();
    };
    // Goes by whole code points: the halves of a surrogate pair would each fail keepsInName and
    // cut the name.
    for (const char32_t code : name.toLower().toUcs4()) {
        if (keepsInName(code))
            piece += QString::fromUcs4(&code, 1);
        else
            endPiece();
    }
    // The last piece has no separator after it; without this call "Blue Hills" would give only
    // "blue".
    endPiece();
    return key;
}

QString journalWords(const Ctx &ctx, const QString &nextJournal)
{
    bool whole = false;
    const qint64 number = nextJournal.trimmed().toLongLong(&whole);
    return tr2(ctx, u"Journal "_s, u"জার্নাল "_s) + L10nX::n(ctx, whole ? double(number) : 0);
}

PartyCandidate PartyCandidate::of(const LookAlike &alike)
{
    return { .balance = alike.balance, .id = alike.id, .mobile = alike.mobile, .name = alike.name, .why = alike.why };
}

PartyCandidate PartyCandidate::of(const AccLedger &ledger)
{
    return { .balance = ledger.balance, .id = ledger.id, .mobile = ledger.mobile, .name = ledger.name };
}

bool partyPickable(const AccLedger &ledger, const std::optional<QString> &except)
{
    return ledger.isAuto && ledger.group == u"sundry_debtors"_s && !ledger.joinedInto && !ledger.removed
        && (!except || ledger.id != *except);
}

#pragma once
// Words and numbers in the context's language. Every plain text of a screen is written at its
// point of use in both languages and picked with tr2:
//
//     label->setText(tr2(ctx, u"Save"_s, u"সেভ করুন"_s));

#include "core/theme/ctx.h"

#include <QString>

class AppLocalizations;

// The English text in English, the Bengali text otherwise.
inline QString tr2(const Ctx &ctx, QString en, QString bn)
{
    return ctx.language == Language::Bn ? std::move(bn) : std::move(en);
}

namespace L10nX {

const AppLocalizations &l(const Ctx &ctx);
bool isBn(const Ctx &ctx);
// In the "en" pattern in English (1,234,567), the "bn" pattern in Bengali (১২,৩৪,৫৬৭).
QString n(const Ctx &ctx, double number);
// "₹" then the amount in Indian grouping, Bengali digits in Bengali: ₹12,34,567, ₹-250, ₹১,৫০০.
QString money(const Ctx &ctx, double amount);
// "1 room", "12 rooms"; Bengali "১২টি রুম".
QString rooms(const Ctx &ctx, int count);
// A stored time of day ("9:30", "18:05") in the locale's clock: 9:30 AM. Pieces that are not
// numbers count as 0; out-of-range values roll over as the calendar does.
QString clock(const Ctx &ctx, const QString &text);
QString year(const Ctx &ctx, int year);

} // namespace L10nX

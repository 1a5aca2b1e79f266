#pragma once
// The Reports area's words in the context's language: period choices, report groups, nights,
// months, financial years and spans of days. Bengali texts carry Bengali digits only.

#include "features/reports/rep_group.h"
#include "features/reports/rep_kind.h"
#include "features/reports/reports_api/rep_time.h"

#include <QDate>
#include <QString>

#include <optional>

struct Ctx;

namespace RepWordsX {

// "Today", "This month", "Last month", "This year", "Pick dates"; any other choice is "This month".
QString perName(const Ctx &ctx, const QString &per);
// The choice's name, " · " and sideText.
QString timeText(const Ctx &ctx, const QString &per, const RepSpan &span, const QDate &today);
// The span in words, with ", so far" when a span of days runs to today on any choice but "today".
QString sideText(const Ctx &ctx, const QString &per, const RepSpan &span, const QDate &today);
// "Mon, 5 May 2025"; "1–5 May 2025"; "1 April – 5 May 2025"; "1 Mar 2025 – 5 Jan 2026".
QString spanText(const Ctx &ctx, const RepSpan &span);
// spanText without the year when the span lies in the clock's present year: "Mon 5 May",
// "1–13 May", "28 April – 3 May".
QString spanShort(const Ctx &ctx, const RepSpan &span);
// "Mon 5 May"; Bengali "EEE, d MMM".
QString nightName(const Ctx &ctx, const QDate &date);
// "January", with the year when it is not the clock's present year: "December 2025".
QString monthOnly(const Ctx &ctx, const QDate &date);
// "2025–26", "2099–00".
QString fyName(const Ctx &ctx, int fy);
QString groupWord(const Ctx &ctx, RepGroup group);
QString repName(const Ctx &ctx, RepKind kind);
// The line under the name in lists and the palette.
QString repHint(const Ctx &ctx, RepKind kind);
// The name of the page a kind lives on instead ("Bills & dues", "Accounts"); none for the others.
std::optional<QString> elsewhereName(const Ctx &ctx, RepKind kind);

} // namespace RepWordsX

#pragma once
// A season's state against today, and the season wording the seasons card and both editors
// share: its dates and nights, a summary of its night rates, its state word.

#include "core/widgets/controls/tone.h"
#include "features/setup/setup_data/setup_data.h"

#include <QDate>
#include <QString>

#include <utility>

struct Ctx;

enum class SeasonState { now, soon, over };

// The local calendar date on the clock in force.
QDate localToday();

// The state and, for `soon`, the days from today to the first night (1 when it is tomorrow).
std::pair<SeasonState, qint64> seasonState(const Season &season, const QDate &today);
// The tone of the state's tag in a season row.
Tone seasonStateTone(SeasonState state);
// "1 night", "3 nights"; Bengali "৩ রাত".
QString nightsWords(const Ctx &ctx, qint64 nights);

namespace SeasonWordsX {

// "3–5 Mar · 3 nights".
QString seasonDates(const Ctx &ctx, const Season &season);
// "2 room types · ₹2,000 to ₹2,500 a night", or that it has no season rates yet.
QString seasonRates(const Ctx &ctx, const Season &season, const SetupData &data);
// "On now", "Starts tomorrow", "In 5 days", "Over", against today.
QString seasonStateLabel(const Ctx &ctx, const Season &season);
// The same against a given day.
QString seasonStateLabel(const Ctx &ctx, const Season &season, const QDate &today);

} // namespace SeasonWordsX

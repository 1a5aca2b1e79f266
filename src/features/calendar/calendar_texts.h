#pragma once
// The words every calendar view shares: a month's range and summary, month and weekday names,
// the note that a date stands for its night, the room-type filter's choice, and the views'
// names.

#include "cal_view.h"
#include "calendar_records.h"
#include "features/setup/setup_data/setup_data.h"

#include <QStringList>

#include <optional>

struct Ctx;

// The first and the last day of the date's month.
CalendarRange monthRange(const QDate &date);
// "Dec" in English, the full name in Bengali.
QString monthShort(const Ctx &ctx, const QDate &date);
// The locale's short weekday names, Sunday first.
QStringList weekdayNames(const Ctx &ctx);
// The first character as a reader sees it, so a Bengali name keeps its vowel sign.
QString firstGrapheme(const QString &text);
// The short weekday name of a date.
QString weekdayName(const Ctx &ctx, const QDate &date);
// "A date is its night: 2:00 PM to 11:00 AM next day".
QString nightNote(const Ctx &ctx, const SetupData &setup);
// "Room-nights booked 40 of 124 · 32% · Nights full 2 · Busiest Fri, 25 Dec".
QString monthSummary(const Ctx &ctx, const CalendarData &data, const QDate &month, const std::optional<QString> &typeId);
// The filter's type: none for all rooms, or when the id no longer names a room type.
std::optional<RoomType> filterType(const SetupData &setup, const std::optional<QString> &typeId);

namespace CalViewWords {

QString word(const Ctx &ctx, CalView view);
QString sub(const Ctx &ctx, CalView view);
QString icon(CalView view);

} // namespace CalViewWords

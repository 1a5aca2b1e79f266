#pragma once
// The police register as one report: the chosen layout's shown columns over the guests of the
// range, given to a named recipient. The print-or-send sheet and the file with ID photos are both
// made from it.

#include "core/theme/ctx.h"
#include "features/guests/guest_records.h"
#include "features/report_engine/report_doc.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What one handing-over of the register is made of.
struct RegisterGiving {
    RegisterLayout layout;
    QList<RegisterRow> rows;
    QDate from;
    QDate to;
    // Trimmed; printed on every page.
    QString givenTo;
};

// "Given to <recipient>", in Bengali "<recipient>-কে দেওয়া".
QString givenToLine(const Ctx &ctx, const QString &givenTo);

// `photosNote`: the register is followed by the guests' ID photo pages, and says so.
ReportDoc registerDoc(const Ctx &ctx, const RegisterGiving &giving, bool photosNote);

// The layout the screen works with: the one chosen by id, else the first marked to use first,
// else the first; none when the hotel has none.
std::optional<RegisterLayout> chosenLayout(const QList<RegisterLayout> &layouts, const std::optional<QString> &id);

// The rows of foreign guests, in register order: those who also need Form C.
QList<RegisterRow> foreignRows(const QList<RegisterRow> &rows);

// "2026-03-09".
QString isoDay(const QDate &day);

// "Tollora - <hotel> - <layout> - <from> to <to>.<extension>", without the characters file
// systems refuse; the separators stay when the hotel is not known.
QString registerFileName(const QString &hotelName, const RegisterGiving &giving, const QString &extension);

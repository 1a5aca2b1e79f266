#pragma once
// The columns a layout is edited with: the starting set of a new layout, the fields that can
// still be added, and a field's group in words.

#include "core/theme/ctx.h"
#include "features/guests/guest_records.h"

#include <QList>
#include <QString>

// The field's name in the editor's language ("bn" or "en").
QString fieldName(const RegisterField &field, const QString &lang);

// A column for each of the fifteen starting keys the field list has, in their order, labelled
// in `lang` and switched on.
QList<RegisterColumn> startingColumns(const QList<RegisterField> &fields, const QString &lang);

// The fields, in the list's order, that no column holds (on or off) and whose English name (in
// any case) or Bengali name holds the trimmed search.
QList<RegisterField> addableFields(
    const QList<RegisterField> &fields, const QList<RegisterColumn> &columns, const QString &search);

// "Guest", "Stay", "Booking", "Money"; "Staff" for any other group.
QString groupWords(const Ctx &ctx, const QString &group);

/*
 * Builds the register's ReportDoc by walking the layout's shown columns twice, once for the
 * headings and once per guest for the cells, so both come out in the same order. Cell texts come
 * from registerValue, which is given the row's position along with the row. The functions after it
 * pick a layout, filter foreign guests and build a file name. They work only on their arguments
 * and share no state, so they need no order of calls.
 */
#include "register_doc.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "register_value.h"

#include <QStringBuilder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

RCol registerCol(const RegisterColumn &column)
{
    // The widths 34 and 16 are written again in registerSheet of register_photos.cpp; change both
    // to keep them in step.
    if (column.key == u"address")
        return { .title = column.label, .weight = 22, .numeric = false, .xlsxWidth = 34 };
    if (column.key == u"sl")
        return { .title = column.label, .weight = 5, .numeric = false, .xlsxWidth = 16 };
    return { .title = column.label, .weight = 12, .numeric = false, .xlsxWidth = 16 };
}

// The register on a roll, one line a guest: the serial, the name and the room, whatever the
// layout shows on paper.
QString rollLine(const RegisterRow &row, qsizetype index)
{
    QStringList pieces { QString::number(index + 1) + u'.', row.v(u"name"_s) };
    if (!row.v(u"room"_s).isEmpty())
        pieces << u"Room "_s + row.v(u"room"_s);
    // Drops an empty name before joining, so a nameless third guest in room 12 gives "3. Room 12"
    // with a single space.
    pieces.removeAll(QString());
    return pieces.join(u' ');
}

} // namespace

QString givenToLine(const Ctx &ctx, const QString &givenTo)
{
    return tr2(ctx, u"Given to "_s % givenTo, givenTo % u"-কে দেওয়া");
}

ReportDoc registerDoc(const Ctx &ctx, const RegisterGiving &giving, bool photosNote)
{
    ReportDoc doc;
    doc.key = u"police"_s;
    doc.title = giving.layout.name;
    const QString from = BookingWordsX::dayDate(ctx, giving.from);
    const QString to = BookingWordsX::dayDate(ctx, giving.to);
    doc.subtitle = tr2(ctx, from % u" – " % to, from % u" থেকে " % to);
    doc.subject = givenToLine(ctx, giving.givenTo);
    doc.recipient = doc.subject;
    const QList<RegisterColumn> shown = giving.layout.shown();
    for (const RegisterColumn &column : shown)
        doc.cols.append(registerCol(column));
    for (qsizetype index = 0; index < giving.rows.size(); ++index) {
        RRow row;
        for (const RegisterColumn &column : shown)
            row.cells.append(RCell::t(registerValue(ctx, column.key, giving.rows[index], index)));
        row.rollLabel = rollLine(giving.rows[index], index);
        doc.rows.append(row);
    }
    if (photosNote)
        doc.notes.append(tr2(ctx, u"Then one page per guest with their ID photos, the watermark on each."_s,
            u"তারপর প্রতি অতিথির জন্য একটা পাতায় তাঁর আইডির ছবি, প্রতিটিতে জলছাপ।"_s));
    doc.bn = L10nX::isBn(ctx);
    doc.tree = 0;
    return doc;
}

std::optional<RegisterLayout> chosenLayout(const QList<RegisterLayout> &layouts, const std::optional<QString> &id)
{
    // An id that matches no layout, such as one since removed, falls through to the default
    // instead of giving none.
    if (id) {
        const auto picked = std::ranges::find(layouts, *id, &RegisterLayout::id);
        if (picked != layouts.end())
            return *picked;
    }
    if (const auto first = std::ranges::find_if(layouts, &RegisterLayout::isDefault); first != layouts.end())
        return *first;
    // Must come before first(), which may not be called on an empty list.
    if (layouts.isEmpty())
        return std::nullopt;
    return layouts.first();
}

QList<RegisterRow> foreignRows(const QList<RegisterRow> &rows)
{
    QList<RegisterRow> foreign;
    std::ranges::copy_if(rows, std::back_inserter(foreign), &RegisterRow::foreign);
    return foreign;
}

QString isoDay(const QDate &day) { return day.toString(u"yyyy-MM-dd"_s); }

QString registerFileName(const QString &hotelName, const RegisterGiving &giving, const QString &extension)
{
    // A throwaway report carries just the title and subtitle into reportFileName. The dates are
    // ISO here, so they read the same in both languages, unlike the worded dates in registerDoc.
    ReportDoc named;
    named.title = giving.layout.name;
    named.subtitle = isoDay(giving.from) % u" to " % isoDay(giving.to);
    return reportFileName(named, hotelName, extension);
}

/*
 * Holds the rules for which columns a layout starts with and which fields can still join it, as
 * plain functions over the lists they are given, without any state of their own.
 */
#include "layout_columns.h"

#include "core/format/l10n_x.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

QString fieldName(const RegisterField &field, const QString &lang) { return lang == u"bn" ? field.bn : field.en; }

QList<RegisterColumn> startingColumns(const QList<RegisterField> &fields, const QString &lang)
{
    static const QStringList keys { u"sl"_s, u"name"_s, u"age"_s, u"sex"_s, u"address"_s, u"mobile"_s, u"nation"_s,
        u"idType"_s, u"idLast4"_s, u"inAt"_s, u"room"_s, u"from"_s, u"purpose"_s, u"outAt"_s, u"to"_s };
    QList<RegisterColumn> columns;
    for (const QString &key : keys) {
        // A starting key missing from the field list is skipped, so a column is not made for a
        // field the service does not offer.
        const auto field = std::ranges::find(fields, key, &RegisterField::key);
        if (field != fields.end())
            columns.append({ .key = key, .label = fieldName(*field, lang), .on = true });
    }
    return columns;
}

QList<RegisterField> addableFields(
    const QList<RegisterField> &fields, const QList<RegisterColumn> &columns, const QString &search)
{
    // Columns that are switched off count as taken too, so a field cannot get a second column with
    // the same key.
    QSet<QString> taken;
    for (const RegisterColumn &column : columns)
        taken.insert(column.key);
    const QString q = search.trimmed().toLower();
    QList<RegisterField> offered;
    for (const RegisterField &field : fields) {
        if (taken.contains(field.key))
            continue;
        // Bengali has no letter case, so that name is compared as it stands. " RO " becomes "ro"
        // and finds "Room".
        if (q.isEmpty() || field.en.toLower().contains(q) || field.bn.contains(q))
            offered.append(field);
    }
    return offered;
}

QString groupWords(const Ctx &ctx, const QString &group)
{
    if (group == u"guest")
        return tr2(ctx, u"Guest"_s, u"অতিথি"_s);
    if (group == u"stay")
        return tr2(ctx, u"Stay"_s, u"থাকা"_s);
    if (group == u"booking")
        return tr2(ctx, u"Booking"_s, u"বুকিং"_s);
    if (group == u"money")
        return tr2(ctx, u"Money"_s, u"টাকা"_s);
    return tr2(ctx, u"Staff"_s, u"স্টাফ"_s);
}

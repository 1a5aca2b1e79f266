/*
 * Derives a row's label for files and the report's file name, leaving the document unchanged.
 */
#include "report_doc.h"

#include "core/print/report_file.h"

using namespace Qt::StringLiterals;

QString ReportDoc::treeText(const RRow &row, int indentPerLevel) const
{
    // At 2 blanks a level, a row of depth 2 starts with 4.
    QString text = QString(indentPerLevel * row.depth, u' ') + row.cell(tree).text;
    if (!row.note.isEmpty())
        text += u" ("_s + row.note + u')';
    return text;
}

QString reportFileName(const ReportDoc &doc, const QString &hotelName, const QString &extension)
{
    QString name = u"Tollora - "_s + hotelName + u" - "_s + doc.title + u" - "_s + doc.subtitle + u'.' + extension;
    static const QString refused = u"\\/:*?\"<>|"_s;
    // Filters the whole name, so a title "A/B" gives "AB".
    name.removeIf([](QChar c) { return refused.contains(c); });
    return safeFileName(name);
}

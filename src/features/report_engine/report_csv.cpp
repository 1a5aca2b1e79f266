/*
 * Writes the report line by line: fieldOf picks the date, the number or the text of a cell, and
 * texts, headings included, pass through textField for guarding and quoting.
 */
#include "report_csv.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Spreadsheets read a field beginning with one of these as a formula.
bool startsLikeAFormula(const QString &text)
{
    static const QString leads = u"=+-@\t\r"_s;
    return !text.isEmpty() && leads.contains(text.front());
}

// The apostrophe goes in before the quoting, so it ends up inside the quotes: =A1,"x" becomes
// "'=A1,""x""".
QString textField(QString text)
{
    if (startsLikeAFormula(text))
        text.prepend(u'\'');
    if (!text.contains(u'"') && !text.contains(u',') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    text.replace(u"\""_s, u"\"\""_s);
    return u'"' + text + u'"';
}

// The column must lie within the row's own cells.
QString fieldOf(const ReportDoc &doc, const RRow &row, int column)
{
    const RCell cell = row.cells[column];
    if (cell.date)
        return cell.date->toString(u"yyyy-MM-dd"_s);
    // Adding 0.0 turns a negative zero positive: -0.004 rounds to -0 and is written 0.00. The C
    // locale puts no commas between thousands, so the number needs no quotes.
    if (cell.number && doc.isNumeric(column))
        return QLocale::c().toString(std::round(*cell.number * 100) / 100 + 0.0, 'f', 2);
    return textField(column == doc.tree ? doc.treeText(row, 2) : cell.text);
}

} // namespace

QByteArray reportCsv(const ReportDoc &doc)
{
    QStringList lines { textField(doc.title), textField(doc.subtitle) };
    QStringList titles;
    for (const RCol &col : doc.cols)
        titles.append(textField(col.title));
    lines.append(titles.join(u','));
    for (const RRow &row : doc.rows) {
        QStringList fields;
        for (int column = 0; column < row.cells.size(); ++column)
            fields.append(fieldOf(doc, row, column));
        lines.append(fields.join(u','));
    }
    return "\xEF\xBB\xBF" + (lines.join(u'\n') + u'\n').toUtf8();
}

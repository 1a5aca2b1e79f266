/*
 * Has LibreOffice convert a workbook to CSV, parses the files back into rows of shown text and
 * compares that text with the values the workbook was built from. calcSheets() does the conversion
 * and recalculationFaults() the comparison, matching sheets, rows and columns by position alone.
 * They share no state: the caller hands the result of the first to the second. A failed run gives
 * an empty list, which then shows up as a difference in the number of sheets.
 */
#include "calc_reader.h"

#include "pdf_readers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Formulas worked out again on every load of an Excel file, which Calc otherwise never does.
constexpr auto recalculatingProfile = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)xml";

// Comma-separated, quoted with '"', UTF-8, cells as shown, every sheet to a file of its own.
const QString csvFilter = u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1"_s;

// The rows of a CSV text: fields quoted with '"' may hold commas, doubled quotes and line breaks.
ShownSheet csvRows(const QString &text)
{
    ShownSheet rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar ch = text[at];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote, and ++at steps over its
            // second half. So "a ""b"", c",d gives the two fields a "b", c and d.
            if (ch == u'"' && at + 1 < text.size() && text[at + 1] == u'"')
                field += text[++at];
            else if (ch == u'"')
                quoted = false;
            else
                field += ch;
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            // The exchange hands over the finished field and leaves an empty one for the next, so
            // a,,b keeps its empty middle field and later columns do not shift.
            row << std::exchange(field, QString());
        } else if (ch == u'\n') {
            row << std::exchange(field, QString());
            rows << std::exchange(row, QStringList());
        } else if (ch != u'\r') {
            field += ch;
        }
    }
    // Keeps a last row that has no line break after it. Text that ends in a break leaves both
    // empty here, so no extra row is added.
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

QString shownAt(const ShownSheet &sheet, qsizetype row, qsizetype column)
{
    // A CSV row may be shorter than the sheet's; a place beyond its end reads as empty text, which
    // the comparison reports as a fault instead of reading out of range.
    return row < sheet.size() && column < sheet[row].size() ? sheet[row][column] : QString();
}

// A day serial of the workbook as its day; the serials of this century count from 30 December 1899.
QDate dayOfSerial(double serial) { return QDate(1899, 12, 30).addDays(qint64(serial)); }

} // namespace

bool calcInstalled() { return !QStandardPaths::findExecutable(u"soffice"_s).isEmpty(); }

QList<ShownSheet> calcSheets(const QString &path, const QTemporaryDir &dir)
{
    // LibreOffice runs one instance per profile, so a profile of its own keeps this run apart from
    // a Calc the user has open, and from that user's settings.
    const QString profile = dir.filePath(u"calc-profile"_s);
    QDir().mkpath(profile + u"/user"_s);
    QFile settings(profile + u"/user/registrymodifications.xcu"_s);
    if (!settings.open(QIODevice::WriteOnly) || settings.write(recalculatingProfile) < 0)
        return {};
    // Closing flushes the buffered settings to disk, which has to happen before soffice starts and
    // reads them.
    settings.close();
    const QString out = dir.filePath(u"calc-csv"_s);
    const ReaderRun run = runReader(u"soffice"_s,
        { u"--headless"_s, u"--norestore"_s, u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile).toString(),
            u"--convert-to"_s, csvFilter, u"--outdir"_s, out, path });
    if (run.exitCode != 0)
        return {};
    // "Writing sheet <name> -> <file>", one line a sheet in the workbook's order.
    static const QRegularExpression written(u"^Writing sheet .* -> (.*\\.csv)$"_s, QRegularExpression::MultilineOption);
    QList<ShownSheet> sheets;
    for (auto match = written.globalMatch(QString::fromUtf8(run.stdoutBytes)); match.hasNext();) {
        QFile csv(match.next().captured(1).trimmed());
        // One unreadable file voids the whole result: skipping it would shift each later sheet
        // against its counterpart.
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        sheets << csvRows(QString::fromUtf8(csv.readAll()));
    }
    return sheets;
}

QStringList recalculationFaults(const QList<XlsxSheet> &sheets, const QList<ShownSheet> &shown)
{
    QStringList faults;
    if (shown.size() != sheets.size())
        faults << u"Calc shows %1 sheets of %2"_s.arg(shown.size()).arg(sheets.size());
    // With unequal counts the sheets both sides have are still compared, so one missing sheet does
    // not hide other faults.
    for (qsizetype s = 0; s < std::min(sheets.size(), shown.size()); ++s) {
        const XlsxSheet &sheet = sheets[s];
        for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
            for (qsizetype c = 0; c < sheet.rows[r].size(); ++c) {
                const std::optional<XlsxCell> &cell = sheet.rows[r][c];
                if (!cell || !cell->value)
                    continue;
                const QString seen = shownAt(shown[s], r, c);
                const QString where = u"%1 row %2 column %3: %4"_s.arg(sheet.name).arg(r + 1).arg(c + 1).arg(seen);
                // The date style is tested before the formula, so a date that a formula works out
                // is compared as a day; its text would not parse as a number. Numbers that are
                // neither are not compared.
                if (cell->style == XlsxStyle::date) {
                    // Serial 46086 is 5 March 2026 and has to be shown as 5-Mar-2026; a fraction
                    // of a day is cut off first. The C locale keeps the month names English on
                    // every machine.
                    if (seen != QLocale::c().toString(dayOfSerial(*cell->value), u"d-MMM-yyyy"_s))
                        faults << where + u" is not the day stored"_s;
                } else if (cell->formula) {
                    bool ok = false;
                    const double worked = QString(seen).remove(u',').toDouble(&ok);
                    // Shown to the paisa: a result is off when it is off by one.
                    if (!ok || std::abs(worked - *cell->value) > 0.0051)
                        faults << where + u" is not the stored %1"_s.arg(*cell->value, 0, 'f', 2);
                }
            }
        }
    }
    return faults;
}

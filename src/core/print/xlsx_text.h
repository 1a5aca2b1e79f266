#pragma once
// The texts of a workbook: what XML may hold, and the tab names spreadsheet programs accept.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace xlsx {

// The text safe inside XML text and double-quoted attributes: "&", "<", ">" and the double quote
// escaped, and every character XML cannot hold dropped (C0 controls other than tab, line feed and
// carriage return; U+FFFE, U+FFFF; halves of surrogate pairs standing alone).
QString escaped(QStringView text);
// The same, appended to `out`; to bytes in UTF-8.
void appendEscaped(QString &out, QStringView text);
void appendEscaped(QByteArray &out, QStringView text);

// Tab names are at most this many UTF-16 units long.
constexpr qsizetype sheetNameLimit = 31;

// The tab name of the sheet at `index` (0-based): each of [ ] : * ? / \ becomes a blank, the result
// is trimmed and cut to `sheetNameLimit` on whole characters; an empty result becomes "Sheet"
// followed by index + 1.
QString sheetName(const QString &name, int index);
// The tab names of the sheets in order. Spreadsheet programs call a workbook with two tabs of one
// name damaged (comparing without case), so a name met before gets " (2)", " (3)"… within the limit.
QStringList sheetNames(const QStringList &names);

} // namespace xlsx

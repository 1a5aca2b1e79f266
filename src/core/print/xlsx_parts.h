#pragma once
// The XML parts of a workbook package, each built as one text. The writer zips them; tests read
// them one by one.

#include "xlsx_writer.h"

#include <QDateTime>
#include <QStringList>

namespace xlsx {

// Every XML part begins with this.
inline constexpr QLatin1StringView xmlDeclaration {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"};
inline constexpr QLatin1StringView mainNamespace {"http://schemas.openxmlformats.org/spreadsheetml/2006/main"};
// The office-document relationships: the r prefix of attributes and the types of relationships.
inline constexpr QLatin1StringView relationshipsNamespace {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships"};

// "A" for column 1, "Z" for 26, "AA" for 27 and so on.
QString columnName(int column);
// A cell's number: a whole number without a point (1200), any other the shortest decimal that
// reads back as the same double (1200.5).
QByteArray numberText(double value);
// A width or height: whole numbers keep one decimal (12.0), others as `numberText`.
QByteArray measureText(double value);

// The fixed style sheet ("xl/styles.xml") whose cell formats `XlsxStyle` indexes.
QString stylesXml();

// The package's own parts; `hasPictures` tells for each sheet in order whether it has a drawing.
QString contentTypesXml(const QList<bool> &hasPictures);
QString packageRelsXml();
QString coreXml(const QDateTime &created);
QString workbookXml(const QStringList &names);
QString workbookRelsXml(int sheets);

// A worksheet, in UTF-8, and for one with pictures its drawing and their relationships; the
// drawing's pictures are numbered in the workbook from `firstImage` on.
QByteArray sheetXml(const XlsxSheet &sheet);
QString sheetRelsXml(int sheetNumber);
QString drawingXml(const XlsxSheet &sheet);
QString drawingRelsXml(int firstImage, int count);

} // namespace xlsx

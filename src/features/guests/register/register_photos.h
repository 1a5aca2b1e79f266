#pragma once
// The register given with the guests' ID photos: a PDF of the register pages followed by the
// photo pages, or a workbook whose second sheet holds the photos as pictures. The watermark the
// service gave the export is printed on each photo page and on the photos sheet.

#include "core/doc/doc_text.h"
#include "core/theme/ctx.h"
#include "register_doc.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// One fetched ID photo: its side and the service's bytes as they came.
struct SidePhoto {
    QString side;
    QByteArray bytes;
};

// Guest id to that guest's photos, in the order of the row's sides; a guest with none is absent.
using GuestPhotos = QMap<QString, QList<SidePhoto>>;

// At most this many photos stand on one page; the next starts a page of its own.
inline constexpr int photosPerPage = 2;

// The photos of a guest cut into pages: the index of each page's first photo and how many it holds.
QList<std::pair<int, int>> photoPageSplit(int photos);

// `text` laid out left to right at most 1600 pixels wide and 3 lines, drawn on a transparent PNG
// 1600 pixels wide and as high as the lines, rounded up, plus 2.
QByteArray textPng(const QString &text, const Doc::TextStyle &style);

// The register pages (whole-page PNGs of landscape A4; none when the hotel's facts were not known),
// then for each guest with photos their pages of standing A4. Doc::DocError when nothing at all
// is left to write.
QByteArray registerPhotosPdf(const Ctx &ctx, const QList<QByteArray> &registerPages, const QList<RegisterRow> &rows,
    const GuestPhotos &photos, const QString &watermark);

// The register on its first sheet, the photos on a sheet "ID photos".
QByteArray registerPhotosXlsx(
    const Ctx &ctx, const RegisterGiving &giving, const GuestPhotos &photos, const QString &watermark);

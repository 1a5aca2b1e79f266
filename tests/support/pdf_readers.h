#pragma once
// The real PDF readers the document tests check their files with: qpdf and poppler's pdfinfo,
// pdfimages and pdftoppm.

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QTemporaryDir;

struct ReaderRun {
    int exitCode = -1;
    QString out;
};

// Whether every reader is on the path (tools/install-deps puts them there).
bool pdfReadersInstalled();
// A reader run to its end, its standard output and error together.
ReaderRun runReader(const QString &program, const QStringList &arguments);
// Writes `pdf` as `name` in `dir` and checks it with qpdf; its path, or empty when it failed.
QString checkedPdf(const QTemporaryDir &dir, const QByteArray &pdf, const QString &name);
// Each "Page N size: W x H pts" line of pdfinfo, as (W, H).
QList<QSizeF> pdfPageSizes(const QString &info);
bool nearSize(QSizeF a, QSizeF b);
// The mean difference of the grey values of two pictures, over the part they share.
double meanGreyDifference(const QImage &a, const QImage &b);

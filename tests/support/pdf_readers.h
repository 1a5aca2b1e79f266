#pragma once
// The real readers the document tests check their files with: qpdf and poppler's pdfinfo,
// pdfimages and pdftoppm for PDFs, Python's csv and openpyxl for sheets, each run as a program.

#include <QByteArray>
#include <QImage>
#include <QJsonDocument>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QTemporaryDir;

struct ReaderRun {
    int exitCode = -1;
    // Standard output, then standard error.
    QString out;
    QByteArray stdoutBytes;
};

// Whether every reader is on the path (tools/install-deps puts them there).
bool pdfReadersInstalled();
// A reader run to its end within a minute; exit code -1 when it did not end.
ReaderRun runReader(const QString &program, const QStringList &arguments);
// The first Python that imports `modules` ("openpyxl, PIL"): the one on the path, else the
// system's, where the Debian packages put them; empty when none does.
QString pythonWith(const QString &modules);
// Writes `bytes` to `path` whole; false when it could not.
bool writeFileWhole(const QString &path, const QByteArray &bytes);
// Writes `file` as `name` in `dir` and runs the Python `script` on its path, with a Python that
// imports `modules`: what the script prints, as JSON; empty when no Python imports them, the file
// could not be written or the script failed (what it said is warned).
QJsonDocument readWithPython(
    const QTemporaryDir &dir, const QString &modules, const char *script, const QByteArray &file, const QString &name);
// A script for that: the rows of a CSV file, each a list of its cells' texts.
extern const char *const csvRowsScript;
// Writes `pdf` as `name` in `dir` and checks it with qpdf; its path, or empty when it failed.
QString checkedPdf(const QTemporaryDir &dir, const QByteArray &pdf, const QString &name);
// Each "Page N size: W x H pts" line of pdfinfo, as (W, H).
QList<QSizeF> pdfPageSizes(const QString &info);
bool nearSize(QSizeF a, QSizeF b);
// The mean difference of the grey values of two pictures, over the part they share.
double meanGreyDifference(const QImage &a, const QImage &b);

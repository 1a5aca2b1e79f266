/*
 * Runs external programs on documents a test has produced and turns their output into values it
 * can compare. Files are first written whole into the test's temporary folder, then a reader is
 * started on their path through `runReader`. Failures come back as empty results, with a reader's
 * own words sent to the warnings.
 */
#include "pdf_readers.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

bool pdfReadersInstalled()
{
    for (const QString &reader : { u"qpdf"_s, u"pdfinfo"_s, u"pdfimages"_s, u"pdftoppm"_s })
        if (QStandardPaths::findExecutable(reader).isEmpty())
            return false;
    return true;
}

ReaderRun runReader(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started, so that case gives exit code -1 too.
    if (!process.waitForFinished(60000))
        return {};
    // Reading drains the channel, so the bytes are held for both fields; `stdoutBytes` stays free
    // of error text and can be parsed.
    const QByteArray out = process.readAllStandardOutput();
    return { process.exitCode(), QString::fromUtf8(out + process.readAllStandardError()), out };
}

QString pythonWith(const QString &modules)
{
    // A Python counts only if the import really succeeds, so one on the path without the modules
    // is passed over.
    for (const QString &python : { QStandardPaths::findExecutable(u"python3"_s), u"/usr/bin/python3"_s }) {
        if (!python.isEmpty() && runReader(python, { u"-c"_s, u"import "_s + modules }).exitCode == 0)
            return python;
    }
    return {};
}

bool writeFileWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The flush brings out errors that buffering would hide until the file closes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QJsonDocument readWithPython(
    const QTemporaryDir &dir, const QString &modules, const char *script, const QByteArray &file, const QString &name)
{
    const QString python = pythonWith(modules);
    if (python.isEmpty())
        return {};
    const QString path = dir.filePath(name);
    if (!writeFileWhole(path, file))
        return {};
    // The script finds the path in `sys.argv[1]`.
    const ReaderRun run = runReader(python, { u"-c"_s, QString::fromUtf8(script), path });
    if (run.exitCode != 0)
        qWarning("%s", qPrintable(run.out));
    return QJsonDocument::fromJson(run.stdoutBytes);
}

// "utf-8-sig" drops a leading byte order mark, and the empty `newline` leaves line breaks inside
// quoted cells to the csv module.
const char *const csvRowsScript = R"py(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    print(json.dumps(list(csv.reader(f)), ensure_ascii=False))
)py";

QString checkedPdf(const QTemporaryDir &dir, const QByteArray &pdf, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!writeFileWhole(path, pdf))
        return {};
    const ReaderRun check = runReader(u"qpdf"_s, { u"--check"_s, path });
    // qpdf also exits non-zero for mere warnings, so a file with those is turned down as well.
    if (check.exitCode != 0) {
        qWarning("%s", qPrintable(check.out));
        return {};
    }
    return path;
}

QList<QSizeF> pdfPageSizes(const QString &info)
{
    QList<QSizeF> sizes;
    // "Page 1 size: 595.28 x 841.89 pts" gives (595.28, 841.89). A "Page size:" line without a
    // number does not match; pdfinfo numbers the pages when given a page range.
    static const QRegularExpression line(u"Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"_s);
    for (auto match = line.globalMatch(info); match.hasNext();) {
        const auto found = match.next();
        sizes.append({ found.captured(1).toDouble(), found.captured(2).toDouble() });
    }
    return sizes;
}

bool nearSize(QSizeF a, QSizeF b) { return qAbs(a.width() - b.width()) < 0.1 && qAbs(a.height() - b.height()) < 0.1; }

double meanGreyDifference(const QImage &a, const QImage &b)
{
    const QSize common = a.size().boundedTo(b.size());
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < common.height(); ++y)
        for (int x = 0; x < common.width(); ++x)
            sum += qAbs(qGray(left.pixel(x, y)) - qGray(right.pixel(x, y)));
    // Pictures sharing no area give 0, the same as equal ones, so sizes need a check of their own.
    return sum / std::max(1.0, double(common.width()) * common.height());
}

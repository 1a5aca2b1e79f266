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
    if (!process.waitForFinished(60000))
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()) };
}

QString checkedPdf(const QTemporaryDir &dir, const QByteArray &pdf, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    const ReaderRun check = runReader(u"qpdf"_s, { u"--check"_s, path });
    if (check.exitCode != 0) {
        qWarning("%s", qPrintable(check.out));
        return {};
    }
    return path;
}

QList<QSizeF> pdfPageSizes(const QString &info)
{
    QList<QSizeF> sizes;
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
    return sum / std::max(1.0, double(common.width()) * common.height());
}

/*
 * Runs outside programs to their end and gathers what they print, and writes whole files for them
 * to read.
 */
#include "file_readers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

ReaderRun runReader(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that could not be started ends here too, with exit code -1.
    if (!process.waitForFinished(60000))
        return {};
    const QByteArray out = process.readAllStandardOutput();
    return { process.exitCode(), QString::fromUtf8(out + process.readAllStandardError()), out };
}

QString pythonWith(const QString &modules)
{
    for (const QString &python : { QStandardPaths::findExecutable(u"python3"_s), u"/usr/bin/python3"_s }) {
        if (!python.isEmpty() && runReader(python, { u"-c"_s, u"import "_s + modules }).exitCode == 0)
            return python;
    }
    return {};
}

bool writeFileWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFile buffers its writes, so a failure may show only at the flush.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

#pragma once
// Real readers of the files the program writes (qpdf, poppler, Python's csv and openpyxl), run as
// programs on a file in a temporary folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ReaderRun {
    int exitCode = -1;
    // Standard output, then standard error.
    QString out;
    QByteArray stdoutBytes;
};

// The program's outcome within a minute; exit code -1 when it did not end.
ReaderRun runReader(const QString &program, const QStringList &arguments);
// The first Python that imports `modules` ("openpyxl, PIL"): the one on the path, else the
// system's, where the Debian packages put them; empty when none does.
QString pythonWith(const QString &modules);
// Writes `bytes` to `path` whole; false when it could not.
bool writeFileWhole(const QString &path, const QByteArray &bytes);

/*
 * Holds one folder for the whole process and writes named byte arrays into it; until a folder is
 * set, keep returns without touching the disk.
 */
#include "kept_files.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace KeptFiles {

namespace {
QString keptDir;
} // namespace

void keepIn(const QString &dir) { keptDir = dir; }

void keep(const QString &name, const QByteArray &bytes)
{
    if (keptDir.isEmpty())
        return;
    QDir().mkpath(keptDir);
    QFile file(QDir(keptDir).filePath(name));
    // A short write fails just as a refused open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("could not keep " + file.fileName().toStdString());
}

} // namespace KeptFiles

#include "kept_files.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace {

QString &keptFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void keepFilesIn(const QString &folder)
{
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        throw std::runtime_error("the folder " + folder.toStdString() + " cannot be made");
    keptFolder() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

void keepFile(const QString &name, const QByteArray &bytes)
{
    if (keptFolder().isEmpty())
        return;
    QSaveFile file(QDir(keptFolder()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(name.toStdString() + " cannot be kept: " + file.errorString().toStdString());
}

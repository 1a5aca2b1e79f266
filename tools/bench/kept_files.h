#pragma once
// --keep DIR: the documents the figures make (PDF, XLSX, PNG, roll bytes) are written there, so any
// reader can check them. Without the option nothing is written.

#include <QByteArray>
#include <QString>

namespace KeptFiles {

void keepIn(const QString &dir);
// Writes <dir>/<name> when a folder was given; a file that cannot be written fails the figure.
void keep(const QString &name, const QByteArray &bytes);

} // namespace KeptFiles

#pragma once
// The files the figures make, kept where "--keep DIR" asks, so any reader can check them.

#include <QByteArray>
#include <QString>

// Keeps the files from now on in the folder, made when missing; an empty folder keeps none.
void keepFilesIn(const QString &folder);
// Writes the bytes as the named file in the kept folder, when there is one. Throws when it cannot.
void keepFile(const QString &name, const QByteArray &bytes);

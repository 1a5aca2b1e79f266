#pragma once
// A zip archive made in memory (libzip): every entry deflated and stamped with one fixed time, so
// the same entries always give the same bytes.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

struct zip;
struct zip_source;

class ZipWriter {
public:
    // Throws std::runtime_error when libzip cannot start an archive.
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    // Adds an entry after those added before. Throws std::runtime_error when libzip refuses it.
    void add(const QString &name, const QByteArray &bytes);
    // The archive's bytes; nothing can be added after. Throws std::runtime_error on failure.
    QByteArray finish();

private:
    zip_source *buffer = nullptr;
    zip *archive = nullptr;
    // libzip reads the entries only when the archive is finished.
    QList<QByteArray> entries;
};

#include "zip_writer.h"

#include <zip.h>

#include <cstdio>

#include <stdexcept>
#include <string>

namespace {

// 1 January 1980 at midnight, the first moment a zip entry can name, in MS-DOS form.
constexpr zip_uint16_t fixedDosDate = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t fixedDosTime = 0;
// zlib's own balance: libzip's default (9) takes four times as long for a few per cent less.
constexpr zip_uint32_t deflateLevel = 6;

// Throws the failure of a step with libzip's reason; an error of our own is released first.
[[noreturn]] void failZip(const char *step, zip_error_t *error, bool ours = false)
{
    const std::string reason = std::string("the zip archive could not be made (") + step + "): " + zip_error_strerror(error);
    if (ours)
        zip_error_fini(error);
    throw std::runtime_error(reason);
}

[[noreturn]] void failZip(const char *step, zip_t *archive) { failZip(step, zip_get_error(archive)); }

} // namespace

ZipWriter::ZipWriter()
{
    zip_error_t error;
    zip_error_init(&error);
    buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        failZip("buffer", &error, true);
    archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        failZip("open", &error, true);
    }
    // The archive holds the buffer; it stays ours to read once the archive is written.
    zip_source_keep(buffer);
}

ZipWriter::~ZipWriter()
{
    if (archive)
        zip_discard(archive);
    zip_source_free(buffer);
}

void ZipWriter::add(const QString &name, const QByteArray &bytes)
{
    entries << bytes;
    zip_source_t *source = zip_source_buffer(archive, entries.last().constData(), zip_uint64_t(bytes.size()), 0);
    if (!source)
        failZip("entry", archive);
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        failZip("entry", archive);
    }
    const auto entry = zip_uint64_t(index);
    if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, deflateLevel) < 0
        || zip_file_set_dostime(archive, entry, fixedDosTime, fixedDosDate, 0) < 0)
        failZip("entry", archive);
}

QByteArray ZipWriter::finish()
{
    if (zip_close(archive) < 0)
        failZip("write", archive);
    archive = nullptr;
    if (zip_source_open(buffer) < 0)
        failZip("read", zip_source_error(buffer));
    zip_int64_t size = -1;
    if (zip_source_seek(buffer, 0, SEEK_END) == 0)
        size = zip_source_tell(buffer);
    QByteArray bytes(qsizetype(qMax<zip_int64_t>(size, 0)), Qt::Uninitialized);
    const bool read = size >= 0 && zip_source_seek(buffer, 0, SEEK_SET) == 0
        && zip_source_read(buffer, bytes.data(), zip_uint64_t(size)) == size;
    zip_source_close(buffer);
    if (!read)
        failZip("read", zip_source_error(buffer));
    return bytes;
}

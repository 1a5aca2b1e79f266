/*
 * Makes a zip archive in memory through libzip, whose functions are reached by pointers looked up
 * at run time. The constructor opens an archive over a growing buffer, add registers entries, and
 * finish has libzip write them into the buffer and copies the result out. Archive and buffer are
 * released separately, so each failure path depends on who owns what at that moment. finish may be
 * called once, after the last add.
 */
#include "zip_writer.h"

#include "core/platform/system_library.h"

#include <zip.h>

#include <cstdio>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// 1 January 1980 at midnight, the first moment a zip entry can name, in MS-DOS form.
constexpr zip_uint16_t fixedDosDate = (0 << 9) | (1 << 5) | 1;
// A DOS date packs the years since 1980 from bit 9, the month from bit 5 and the day lowest, so
// the one above is 33; midnight is plain zero.
constexpr zip_uint16_t fixedDosTime = 0;
// zlib's own balance: libzip's default (9) takes four times as long for a few per cent less.
constexpr zip_uint32_t deflateLevel = 6;

// libzip with what it pulls in (OpenSSL for its encryption) would cost every start of the
// program a few milliseconds: it is opened by the first archive.
struct Zip {
    // The types come from zip.h, so a call with wrong arguments fails to compile. The leading ::
    // names the library's function, not the member, and decltype never calls it, so no link to
    // libzip is needed.
    decltype(&::zip_error_strerror) zip_error_strerror = nullptr;
    decltype(&::zip_error_fini) zip_error_fini = nullptr;
    decltype(&::zip_error_init) zip_error_init = nullptr;
    decltype(&::zip_get_error) zip_get_error = nullptr;
    decltype(&::zip_source_buffer_create) zip_source_buffer_create = nullptr;
    decltype(&::zip_open_from_source) zip_open_from_source = nullptr;
    decltype(&::zip_source_free) zip_source_free = nullptr;
    decltype(&::zip_source_keep) zip_source_keep = nullptr;
    decltype(&::zip_discard) zip_discard = nullptr;
    decltype(&::zip_source_buffer) zip_source_buffer = nullptr;
    decltype(&::zip_file_add) zip_file_add = nullptr;
    decltype(&::zip_set_file_compression) zip_set_file_compression = nullptr;
    decltype(&::zip_file_set_dostime) zip_file_set_dostime = nullptr;
    decltype(&::zip_close) zip_close = nullptr;
    decltype(&::zip_source_open) zip_source_open = nullptr;
    decltype(&::zip_source_error) zip_source_error = nullptr;
    decltype(&::zip_source_seek) zip_source_seek = nullptr;
    decltype(&::zip_source_tell) zip_source_tell = nullptr;
    decltype(&::zip_source_read) zip_source_read = nullptr;
    decltype(&::zip_source_close) zip_source_close = nullptr;

    // Stops at the first name not found, and the caller then drops the whole table. A new function
    // needs both a member above and a line here, or its pointer stays null.
    bool resolveFrom(SystemLibrary &library)
    {
        return library.resolve("zip_error_strerror", zip_error_strerror)
            && library.resolve("zip_error_fini", zip_error_fini)
            && library.resolve("zip_error_init", zip_error_init)
            && library.resolve("zip_get_error", zip_get_error)
            && library.resolve("zip_source_buffer_create", zip_source_buffer_create)
            && library.resolve("zip_open_from_source", zip_open_from_source)
            && library.resolve("zip_source_free", zip_source_free)
            && library.resolve("zip_source_keep", zip_source_keep)
            && library.resolve("zip_discard", zip_discard)
            && library.resolve("zip_source_buffer", zip_source_buffer)
            && library.resolve("zip_file_add", zip_file_add)
            && library.resolve("zip_set_file_compression", zip_set_file_compression)
            && library.resolve("zip_file_set_dostime", zip_file_set_dostime)
            && library.resolve("zip_close", zip_close)
            && library.resolve("zip_source_open", zip_source_open)
            && library.resolve("zip_source_error", zip_source_error)
            && library.resolve("zip_source_seek", zip_source_seek)
            && library.resolve("zip_source_tell", zip_source_tell)
            && library.resolve("zip_source_read", zip_source_read)
            && library.resolve("zip_source_close", zip_source_close);
    }
};

// Opened once, by whichever thread comes first; throws when the system has no libzip.
const Zip &libzip()
{
    // A static local is initialised once even when threads race for it. A failed attempt is
    // remembered too: later calls throw without trying again.
    static const std::optional<Zip> zip = [] {
        SystemLibrary library("zip", 4);
        Zip functions;
        return library.isLoaded() && functions.resolveFrom(library) ? std::optional(functions) : std::nullopt;
    }();
    if (!zip)
        throw std::runtime_error("the zip archive could not be made: libzip could not be opened");
    return *zip;
}

// Throws the failure of a step with libzip's reason; an error of our own is released first.
[[noreturn]] void failZip(const char *step, zip_error_t *error, bool ours = false)
{
    // Copied into a string first, because libzip's text may belong to the error that is released
    // next.
    const std::string reason = std::string("the zip archive could not be made (") + step + "): " + libzip().zip_error_strerror(error);
    if (ours)
        libzip().zip_error_fini(error);
    throw std::runtime_error(reason);
}

// This error belongs to the archive and is released with it, so it is not ours to clean up.
[[noreturn]] void failZip(const char *step, zip_t *archive) { failZip(step, libzip().zip_get_error(archive)); }

} // namespace

ZipWriter::ZipWriter()
{
    zip_error_t error;
    libzip().zip_error_init(&error);
    // Starts with no data; libzip grows the buffer as the archive is written.
    buffer = libzip().zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        failZip("buffer", &error, true);
    archive = libzip().zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    // The destructor does not run when a constructor throws, and a failed open leaves the buffer
    // with us, so it is freed by hand.
    if (!archive) {
        libzip().zip_source_free(buffer);
        failZip("open", &error, true);
    }
    // The archive holds the buffer; it stays ours to read once the archive is written.
    libzip().zip_source_keep(buffer);
}

ZipWriter::~ZipWriter()
{
    // Only an archive that was never finished is still set here. Discarding it drops its own hold
    // on the buffer; the call below drops the one kept by the constructor.
    if (archive)
        libzip().zip_discard(archive);
    libzip().zip_source_free(buffer);
}

void ZipWriter::add(const QString &name, const QByteArray &bytes)
{
    // This copy shares the caller's data and keeps it alive. The list may move its elements as it
    // grows, but the bytes they point to stay put, so the address given to libzip remains valid.
    entries << bytes;
    zip_source_t *source = libzip().zip_source_buffer(archive, entries.last().constData(), zip_uint64_t(bytes.size()), 0);
    if (!source)
        failZip("entry", archive);
    // Takes over the source only on success, hence the free below on failure. Without an overwrite
    // flag, a name already in the archive is refused.
    const zip_int64_t index = libzip().zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        libzip().zip_source_free(source);
        failZip("entry", archive);
    }
    const auto entry = zip_uint64_t(index);
    if (libzip().zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, deflateLevel) < 0
        || libzip().zip_file_set_dostime(archive, entry, fixedDosTime, fixedDosDate, 0) < 0)
        failZip("entry", archive);
}

QByteArray ZipWriter::finish()
{
    // A successful close frees the archive, so the pointer is cleared right after it. A failed one
    // leaves it open, so its error can be read and the destructor can discard it.
    if (libzip().zip_close(archive) < 0)
        failZip("write", archive);
    archive = nullptr;
    if (libzip().zip_source_open(buffer) < 0)
        failZip("read", libzip().zip_source_error(buffer));
    zip_int64_t size = -1;
    if (libzip().zip_source_seek(buffer, 0, SEEK_END) == 0)
        size = libzip().zip_source_tell(buffer);
    // A failed seek or tell leaves size at -1, which must not become a length.
    QByteArray bytes(qsizetype(qMax<zip_int64_t>(size, 0)), Qt::Uninitialized);
    // The size test comes first so that -1 is never cast to a huge unsigned count; a short read
    // counts as failure.
    const bool read = size >= 0 && libzip().zip_source_seek(buffer, 0, SEEK_SET) == 0
        && libzip().zip_source_read(buffer, bytes.data(), zip_uint64_t(size)) == size;
    libzip().zip_source_close(buffer);
    if (!read)
        failZip("read", libzip().zip_source_error(buffer));
    return bytes;
}

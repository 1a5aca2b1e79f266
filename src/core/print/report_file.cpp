/*
 * Cleans a proposed file name, derives the save dialog's options from its extension, and writes
 * the bytes to the path the user picks. The container overload of saveReportFile only looks up the
 * dialog plug-in and passes on to the other one. Cancelling and failing leave as separate
 * exception types, and reportSaveText words the failure by whether the file could be opened at
 * all.
 */
#include "report_file.h"

#include "core/format/bidi_controls.h"
#include "core/format/l10n_x.h"
#include "core/layout/focus_return.h"
#include "core/platform/file_selector.h"
#include "core/platform/platform_provider.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype largestNameBytes = 255;

// The text after the name's last "." when something stands before it.
QString extensionOf(const QString &fileName)
{
    // "bill.tar.gz" gives "gz"; ".pdf" gives nothing, because its only dot is at index 0.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 1 ? fileName.mid(dot + 1) : QString();
}

bool isControlInName(QChar ch) { return ch.category() == QChar::Other_Control || isBidiControl(ch); }

// `text` cut to at most `bytes` bytes of UTF-8, on a whole character.
QString cutToUtf8(const QString &text, qsizetype bytes)
{
    QString cut;
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is two QChars but one character; splitting it would leave half a
        // character that is not valid UTF-8.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, units);
        used += character.toUtf8().size();
        // The size is tested before the character is added. With a limit of 4 and letters of three
        // bytes, the first brings `used` to 3 and the second to 6, so one letter is kept.
        if (used > bytes)
            break;
        cut += character;
        i += units;
    }
    return cut;
}

QString trimDotsAndSpaces(const QString &text)
{
    qsizetype from = 0, to = text.size();
    const auto trimmable = [](QChar ch) { return ch == u'.' || ch.isSpace(); };
    while (from < to && trimmable(text.at(from)))
        ++from;
    while (to > from && trimmable(text.at(to - 1)))
        --to;
    // Text of nothing but dots and spaces ends with `from` equal to `to` and gives an empty
    // string.
    return text.mid(from, to - from);
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place on commit. Leaving by a throw
    // before that discards it, so a file already at `path` keeps its old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportSaveFailed(path, true, file.errorString());
    // A short write skips the commit. Errors that show up only when the data is flushed are
    // reported by commit, so both results count.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw ReportSaveFailed(path, false, file.errorString());
}

} // namespace

// `utf8` is built from m_path, not from `path`, which has been moved from by then. This relies on
// m_path being declared before utf8 in the class.
ReportSaveFailed::ReportSaveFailed(QString path, bool folder, QString reason)
    : m_path(std::move(path)), m_folder(folder), utf8((m_path + u": "_s + reason).toUtf8())
{ }

QString reportSaveText(const Ctx &ctx, const ReportSaveFailed &error)
{
    if (error.folderRefused())
        return tr2(ctx, u"The file cannot be saved in that folder. Pick another folder."_s,
                   u"ওই ফোল্ডারে ফাইল সেভ করা যাচ্ছে না। অন্য ফোল্ডার বাছুন।"_s);
    return tr2(ctx, u"The file could not be written in full. Check that the disk has room, then save again."_s,
               u"ফাইলটি পুরো লেখা গেল না। ডিস্কে জায়গা আছে কিনা দেখে আবার সেভ করুন।"_s);
}

QString reportFileKind(const QString &fileName)
{
    const QString extension = extensionOf(fileName).toLower();
    if (extension == u"pdf"_s)
        return u"PDF"_s;
    if (extension == u"xlsx"_s)
        return u"Excel"_s;
    if (extension == u"csv"_s)
        return u"CSV"_s;
    if (extension == u"png"_s)
        return u"Picture"_s;
    return u"File"_s;
}

FileSaveOptions reportSaveOptions(const QString &fileName)
{
    const QString kind = reportFileKind(fileName);
    const QString extension = extensionOf(fileName);
    return FileSaveOptions { .title = u"Save "_s + kind,
                             .suggestedName = fileName,
                             .nameFilters = { kind + u" (*."_s + extension + u")"_s },
                             .defaultSuffix = extension };
}

QString safeFileName(const QString &name)
{
    QString clean;
    for (const QChar ch : name) {
        // Separators become dashes so the parts stay apart: "12/05" gives "12-05". Control
        // characters are simply dropped.
        if (ch == u'/' || ch == u'\\')
            clean += u'-';
        else if (!isControlInName(ch))
            clean += ch;
    }
    clean = trimDotsAndSpaces(clean);
    if (clean.toUtf8().size() <= largestNameBytes)
        return clean;
    const QString extension = extensionOf(clean);
    // The extra one is the dot. It is measured in bytes, as the limit is, not in QChars.
    const qsizetype tailBytes = extension.isEmpty() ? 0 : extension.toUtf8().size() + 1;
    // With no extension, or one that would fill the limit by itself, the name is cut as a whole.
    // Trimming again matters because the cut may leave a dot or space at the end.
    if (tailBytes == 0 || tailBytes >= largestNameBytes)
        return trimDotsAndSpaces(cutToUtf8(clean, largestNameBytes));
    const QString stem = clean.left(clean.size() - extension.size() - 1);
    // A 300-letter ASCII stem with ".pdf" has a tail of 4 bytes, so the stem is cut to 251 and the
    // name comes to 255.
    return trimDotsAndSpaces(cutToUtf8(stem, largestNameBytes - tailBytes)) + u'.' + extension;
}

QCoro::Task<QString> saveReportFile(FileSelector &dialogs, QByteArray bytes, QString fileName)
{
    FileSaveOptions options = reportSaveOptions(safeFileName(fileName));
    const FocusBackAfterWindow focusBack;
    const std::optional<QString> path = co_await dialogs.saveFileName(std::move(options));
    // An empty path counts as cancelled too, so writeWhole is not called without a target.
    if (!path || path->isEmpty())
        throw ReportSaveCancelled();
    writeWhole(*path, bytes);
    co_return *path;
}

QCoro::Task<std::optional<QString>> saveReportFile(ProviderContainer &container, QByteArray bytes, QString fileName)
{
    FileSelector *dialogs = platformPlugin<FileSelector>(container);
    if (!dialogs)
        co_return std::nullopt;
    // None is answered only for an absent dialog; a cancel or a failed write passes through here
    // as an exception.
    co_return co_await saveReportFile(*dialogs, std::move(bytes), std::move(fileName));
}

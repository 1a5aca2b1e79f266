#pragma once
// Saving a finished document (PDF, XLSX, CSV, PNG) where the user chooses, through the
// desktop's save dialog. The file is written whole or not at all.

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

class FileSelector;
class ProviderContainer;
struct Ctx;
struct FileSaveOptions;

// The user closed the dialog without choosing a file. Callers say nothing.
class ReportSaveCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "ReportSaveCancelled"; }
};

// The chosen file could not be written; nothing of it was left behind.
class ReportSaveFailed : public std::exception {
public:
    // `folder`: the place refused the file (no rights, read-only); otherwise the writing
    // failed part way (a full disk).
    ReportSaveFailed(QString path, bool folder, QString reason);

    const QString &path() const { return m_path; }
    bool folderRefused() const { return m_folder; }
    const char *what() const noexcept override { return utf8.constData(); }

private:
    QString m_path;
    bool m_folder;
    QByteArray utf8;
};

// What the print sheets say when a file was not saved.
QString reportSaveText(const Ctx &ctx, const ReportSaveFailed &error);

// "PDF", "Excel", "CSV", "Picture" or "File", by the name's extension in any case.
QString reportFileKind(const QString &fileName);
// The dialog for `fileName`: "Save " and the kind, one filter of the extension as written, and
// that extension added to a name typed without one.
FileSaveOptions reportSaveOptions(const QString &fileName);

// A file name made from data fit to propose: no control characters or folder separators, no
// dots or spaces at either end, at most 255 bytes of UTF-8 (the extension kept when cut).
QString safeFileName(const QString &name);

// Asks where to save `bytes` (proposing `fileName`, cleaned with safeFileName) and writes them
// there, replacing a file the user agreed to replace. The full path written; raises
// ReportSaveCancelled or ReportSaveFailed.
QCoro::Task<QString> saveReportFile(FileSelector &dialogs, QByteArray bytes, QString fileName);
// As above through the container's plug-in; none when this build has no save dialog.
QCoro::Task<std::optional<QString>> saveReportFile(ProviderContainer &container, QByteArray bytes, QString fileName);

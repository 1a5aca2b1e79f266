// Open and save dialogs from Qt, opened without a nested event loop.

#include "core/platform/file_selector.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <qcoro/qcorosignal.h>

namespace {

// Both overrides configure a QFileDialog and hand it to one shared coroutine, which shows it,
// suspends until the dialog finishes and turns the selection into an optional path. From that call
// on the coroutine owns the dialog, so everything must be set before it.
QCoro::Task<std::optional<QString>> runDialog(QFileDialog *dialog)
{
    QPointer<QFileDialog> guard(dialog);
    dialog->open();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    // The parent window may be destroyed during the wait and take its child dialog along; the
    // selection must not be read then.
    if (!guard)
        co_return std::nullopt;
    const QStringList files = dialog->selectedFiles();
    dialog->deleteLater();
    // A cancelled dialog can still report a selection, so the result code has to agree too.
    if (result != QDialog::Accepted || files.isEmpty())
        co_return std::nullopt;
    co_return files.first();
}

class DialogFileSelector final : public FileSelector {
public:
    QCoro::Task<std::optional<QString>> pickFile(FilePickOptions options) override
    {
        auto *dialog = new QFileDialog(QApplication::activeWindow(), options.title);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        if (!options.nameFilters.isEmpty())
            dialog->setNameFilters(options.nameFilters);
        return runDialog(dialog);
    }

    QCoro::Task<std::optional<QString>> saveFileName(FileSaveOptions options) override
    {
        auto *dialog = new QFileDialog(QApplication::activeWindow(), options.title);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        if (!options.nameFilters.isEmpty())
            dialog->setNameFilters(options.nameFilters);
        // With the suffix "pdf", a typed "report" comes back as "report.pdf"; a name that already
        // has a suffix is kept.
        dialog->setDefaultSuffix(options.defaultSuffix);
        // The dialog asks before it replaces a file (Qt's default, kept on purpose).
        dialog->selectFile(options.suggestedName);
        return runDialog(dialog);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_file_selector(PluginRegistrar *registrar)
{
    registrar->provide(new DialogFileSelector);
}

// No share sheet on the desktop: text goes to the clipboard, a file through the save dialog.
// Nothing is left behind in temporary folders.

#include "core/platform/share.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPointer>
#include <QSaveFile>
#include <qcoro/qcorosignal.h>

namespace {

// Text is copied and reported at once, while a file's bytes wait in the coroutine until the user
// accepts a path and are written only then. Both ways end in a ShareResult, which carries a
// message only on failure; dismissing the dialog counts as cancelled.
class DesktopShare final : public Share {
public:
    QCoro::Task<ShareResult> shareText(QString text, QString) override
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            co_return ShareResult{ShareOutcome::Failed, QStringLiteral("The clipboard is not available.")};
        clipboard->setText(text);
        co_return ShareResult{ShareOutcome::Copied, {}};
    }

    QCoro::Task<ShareResult> shareFile(QByteArray bytes, QString fileName, QString) override
    {
        QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->selectFile(fileName);
        dialog->open();
        const int result = co_await qCoro(dialog.data(), &QDialog::finished);
        // Null when the dialog was destroyed during the wait, for instance together with its
        // parent window.
        if (!dialog)
            co_return ShareResult{ShareOutcome::Cancelled, {}};
        const QStringList chosen = dialog->selectedFiles();
        dialog->deleteLater();
        if (result != QDialog::Accepted || chosen.isEmpty())
            co_return ShareResult{ShareOutcome::Cancelled, {}};
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // leaves an existing file at that path as it was.
        QSaveFile file(chosen.first());
        // The order matters: a short write, say 400 of 1000 bytes, stops the chain before
        // commit().
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            co_return ShareResult{ShareOutcome::Failed, file.errorString()};
        co_return ShareResult{ShareOutcome::Saved, {}};
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_share(PluginRegistrar *registrar)
{
    registrar->provide(new DesktopShare);
}

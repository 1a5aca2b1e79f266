#pragma once

#include "platform_plugin.h"

#include <QByteArray>
#include <qcoro/qcorotask.h>

// What became of a share. Only Copied and Saved count as shared.
enum class ShareOutcome { Copied, Saved, Cancelled, Failed };

struct ShareResult {
    ShareOutcome outcome = ShareOutcome::Failed;
    QString error;
    bool shared() const { return outcome == ShareOutcome::Copied || outcome == ShareOutcome::Saved; }
};

// The desktop has no share sheet: text goes to the clipboard, a file through the save dialog.
class Share : public PlatformPlugin {
public:
    static constexpr const char *pluginName = "share";
    virtual QCoro::Task<ShareResult> shareText(QString text, QString subject) = 0;
    virtual QCoro::Task<ShareResult> shareFile(QByteArray bytes, QString fileName, QString mimeType) = 0;
};

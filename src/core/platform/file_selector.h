#pragma once

#include "platform_plugin.h"

#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>

struct FilePickOptions {
    QString title;
    QStringList nameFilters; // "Images (*.png *.jpg)"
};

struct FileSaveOptions {
    QString title;
    QString suggestedName;
    QStringList nameFilters;
    QString defaultSuffix; // added to a typed name without an extension
};

// Open and save dialogs. Each answers the chosen local path, or none when the user cancelled.
class FileSelector : public PlatformPlugin {
public:
    static constexpr const char *pluginName = "file_selector";
    virtual QCoro::Task<std::optional<QString>> pickFile(FilePickOptions options) = 0;
    virtual QCoro::Task<std::optional<QString>> saveFileName(FileSaveOptions options) = 0;
};

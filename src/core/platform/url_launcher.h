#pragma once

#include "platform_plugin.h"

#include <QUrl>
#include <qcoro/qcorotask.h>

// Opens addresses in the system's handler for their scheme.
class UrlLauncher : public PlatformPlugin {
public:
    static constexpr const char *pluginName = "url_launcher";
    // Whether the system has a handler for the scheme ("whatsapp", "https").
    virtual QCoro::Task<bool> canOpen(QString scheme) = 0;
    // True when the address was handed to a handler.
    virtual QCoro::Task<bool> open(QUrl url) = 0;
};

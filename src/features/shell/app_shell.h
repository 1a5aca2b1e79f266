#pragma once

#include "core/layout/page_placeholder.h"

// The frame around every page under "/app". The router keeps it while the pages inside change
// and tells it each new location.
class AppShell final : public PagePlaceholder {
public:
    // `location`: the path of the current location, without its query; `child`: the pages inside.
    AppShell(const QString &location, QWidget *child, QWidget *parent = nullptr)
        : PagePlaceholder(QStringLiteral("AppShell"), argumentsOf(location), {}, child, parent)
    { }

    void setLocation(const QString &location) { setArguments(argumentsOf(location)); }

private:
    static Arguments argumentsOf(const QString &location) { return { { QStringLiteral("location"), location } }; }
};

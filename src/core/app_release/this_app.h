#pragma once
// The facts of the running build that the release check compares against.

#include "core/state/provider.h"

// Releases carry files for Android and Windows only; other builds are never offered one.
enum class AppOs { Android, Windows, Linux };

struct ThisApp {
    AppOs os = AppOs::Linux;
    qint64 build = 0;

    // This build: Windows on Windows, Linux elsewhere; build 6.
    static ThisApp current();

    bool operator==(const ThisApp &other) const = default;
};

extern const Provider<ThisApp> thisAppProvider;

/*
 * Supplies the platform, chosen at compile time, and the build number releases are compared with.
 */
#include "this_app.h"

namespace {
constexpr qint64 thisBuild = 6;
}

ThisApp ThisApp::current()
{
#ifdef Q_OS_WIN
    return { AppOs::Windows, thisBuild };
#else
    return { AppOs::Linux, thisBuild };
#endif
}

const Provider<ThisApp> thisAppProvider([](Ref &) { return ThisApp::current(); });

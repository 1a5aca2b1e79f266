#include "library_warm_up.h"

#include "engine_project.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// The folder QCoreApplication::applicationDirPath() gives once the application object exists.
QString programDirectory() { return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path(); }

} // namespace

LibraryWarmUp::LibraryWarmUp()
{
    const QString directory = programDirectory();
    if (directory.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(EngineProject::besideProgram(directory).libraryPath);
    // Opened as QLibrary opens it, and never closed: the window's library stays loaded for good.
    worker = std::thread([path] { dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE); });
}

LibraryWarmUp::~LibraryWarmUp() { wait(); }

void LibraryWarmUp::wait()
{
    if (worker.joinable())
        worker.join();
}

// The program the user starts: one window hosting the application library from data/.

#include "arguments.h"
#include "engine_project.h"
#include "first_frame_probe.h"
#include "font_warm_up.h"
#include "host_window.h"
#include "library_warm_up.h"
#include "system_hooks.h"

#include <QApplication>

int main(int argc, char **argv)
{
    SystemHooks::returnFreedMemory();
    FontWarmUp fontWarmUp;
    LibraryWarmUp libraryWarmUp;
    SystemHooks::attachConsole();
    SystemHooks::initializeCom();
    // Read before the toolkit takes its own options out of argv.
    std::vector<std::string> arguments = readArguments(argc, argv);
    const bool reportFirstFrame = FirstFrameProbe::takeFlag(arguments);

    QApplication application(argc, argv);
    EngineProject project = EngineProject::besideProgram(QCoreApplication::applicationDirPath());
    project.entryArguments = std::move(arguments);

    auto window = std::make_unique<HostWindow>(std::move(project));
    // The library has loaded while the application object was made and fontconfig read its
    // configuration; the application's first font then finds it ready.
    libraryWarmUp.wait();
    if (!window->loadApplication())
        return 1;
    fontWarmUp.wait();
    if (!window->open(QStringLiteral("Tollora"), {10, 10}, {1280, 720}))
        return 1;
    if (reportFirstFrame)
        FirstFrameProbe::watch(window.get());
    const int code = application.exec();
    SystemHooks::uninitializeCom();
    return code;
}

#pragma once

#include "app/engine_api.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// Where the application's files are and what it is started with.
struct EngineProject {
    QString assetsPath;
    QString libraryPath;
    std::vector<std::string> entryArguments; // UTF-8

    // The assets folder and the application library inside the data folder beside the program.
    static EngineProject fromDataDirectory(const QString &dataDirectory);
    // The project in the data folder beside the program in `programDirectory`.
    static EngineProject besideProgram(const QString &programDirectory);
};

// The project as the C interface takes it; valid while this object and the project live.
class NativeEngineProject {
public:
    explicit NativeEngineProject(const EngineProject &project);
    const TolloraEngineProject *get() const { return &native; }

private:
    QByteArray assets;
    std::vector<const char *> arguments;
    TolloraEngineProject native;
};

/*
 * Derives the asset and library paths from a base folder, and flattens a project into the C struct
 * of borrowed pointers.
 */
#include "engine_project.h"

EngineProject EngineProject::fromDataDirectory(const QString &dataDirectory)
{
    const QString library = QStringLiteral("app.so");
    return {dataDirectory + QStringLiteral("/assets"), dataDirectory + QLatin1Char('/') + library, {}};
}

EngineProject EngineProject::besideProgram(const QString &programDirectory)
{
    // For "/opt/x" the assets are in "/opt/x/data/assets" and the library is "/opt/x/data/app.so".
    return fromDataDirectory(programDirectory + QStringLiteral("/data"));
}

NativeEngineProject::NativeEngineProject(const EngineProject &project) : assets(project.assetsPath.toUtf8())
{
    for (const std::string &argument : project.entryArguments)
        arguments.push_back(argument.c_str());
    // Filled last, since push_back can move the pointer array.
    native = {assets.constData(), int(arguments.size()), arguments.empty() ? nullptr : arguments.data()};
}

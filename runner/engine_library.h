#pragma once

#include "app/engine_api.h"

#include <QLibrary>
#include <QString>

// The application library and the functions of its C interface.
class EngineLibrary {
public:
    // False with a reason when the library is missing or lacks a function.
    bool load(const QString &path, QString *error);

    TolloraEngineCreate create = nullptr;
    TolloraEngineView view = nullptr;
    TolloraEngineSetNextFrameCallback setNextFrameCallback = nullptr;
    TolloraEngineForceRedraw forceRedraw = nullptr;
    TolloraEngineRegistrar registrar = nullptr;
    TolloraEngineDestroy destroy = nullptr;

private:
    QLibrary library;
};

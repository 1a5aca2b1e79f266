/*
 * Exports the functions under the names listed in engine_api.h. The opaque handle is the Engine
 * pointer itself: create passes its ownership to the runner, and destroy ends it.
 */
#include "app/engine.h"
#include "app/engine_api.h"

// The C interface the runner resolves; each call forwards to the Engine.

namespace {
Engine *engineOf(TolloraEngine *handle) { return reinterpret_cast<Engine *>(handle); }
} // namespace

extern "C" {

Q_DECL_EXPORT TolloraEngine *tollora_engine_create(const TolloraEngineProject *project)
{
    return project ? reinterpret_cast<TolloraEngine *>(Engine::fromProject(*project).release()) : nullptr;
}

// The type is lost here, so the runner must cast back to exactly QWidget *.
Q_DECL_EXPORT void *tollora_engine_view(TolloraEngine *engine) { return engine ? engineOf(engine)->view() : nullptr; }

Q_DECL_EXPORT void tollora_engine_set_next_frame_callback(TolloraEngine *engine, TolloraFrameCallback callback,
                                                          void *userData)
{
    if (!engine)
        return;
    // A null callback clears the waiting one; wrapped in the lambda it would look set and be
    // called through null. `userData` must stay valid until the callback has run or been replaced.
    engineOf(engine)->setNextFrameCallback(callback ? std::function<void()>([callback, userData] { callback(userData); })
                                                    : std::function<void()>());
}

Q_DECL_EXPORT void tollora_engine_force_redraw(TolloraEngine *engine)
{
    if (engine)
        engineOf(engine)->forceRedraw();
}

Q_DECL_EXPORT void *tollora_engine_registrar(TolloraEngine *engine, const char *pluginName)
{
    if (!engine || !pluginName)
        return nullptr;
    return engineOf(engine)->registrar(QString::fromUtf8(pluginName));
}

// Deleting null does nothing, so a null handle needs no check.
Q_DECL_EXPORT void tollora_engine_destroy(TolloraEngine *engine) { delete engineOf(engine); }

} // extern "C"

/*
 * Loads a shared library and fills the class's function pointers from its exported names. Loading
 * counts as successful only when every name resolves; after a failure the reason is in the
 * caller's string and the pointers must not be called.
 */
#include "engine_library.h"

namespace {

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &into)
{
    into = reinterpret_cast<Function>(library.resolve(name));
    return into != nullptr;
}

} // namespace

bool EngineLibrary::load(const QString &path, QString *error)
{
    library.setFileName(path);
    // Its widgets and meta-objects live until the process ends.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        *error = library.errorString();
        return false;
    }
    // The chain stops at the first missing name, so the pointers after it keep their earlier
    // value, null on a first load.
    const bool complete = resolve(library, TOLLORA_ENGINE_CREATE, create) && resolve(library, TOLLORA_ENGINE_VIEW, view)
        && resolve(library, TOLLORA_ENGINE_SET_NEXT_FRAME_CALLBACK, setNextFrameCallback)
        && resolve(library, TOLLORA_ENGINE_FORCE_REDRAW, forceRedraw)
        && resolve(library, TOLLORA_ENGINE_REGISTRAR, registrar) && resolve(library, TOLLORA_ENGINE_DESTROY, destroy);
    if (!complete)
        *error = QStringLiteral("%1 is not the Tollora application library").arg(path);
    return complete;
}

#pragma once
// The C interface between the runner and the application library, resolved by name when
// the runner loads the library from data/ beside itself.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TolloraEngine TolloraEngine;

typedef struct TolloraEngineProject {
    const char *assetsPath;        // UTF-8
    int argumentCount;             // the arguments after the program name, UTF-8
    const char *const *arguments;
} TolloraEngineProject;

typedef void (*TolloraFrameCallback)(void *userData);

// Creates the engine and its root view; null when that fails.
typedef TolloraEngine *(*TolloraEngineCreate)(const TolloraEngineProject *project);
// The root view, a QWidget the runner places in its window.
typedef void *(*TolloraEngineView)(TolloraEngine *engine);
// Called once, the next time the engine has a frame ready: polished and laid out, to be painted
// by the window that shows it.
typedef void (*TolloraEngineSetNextFrameCallback)(TolloraEngine *engine, TolloraFrameCallback callback,
                                                  void *userData);
typedef void (*TolloraEngineForceRedraw)(TolloraEngine *engine);
// A registrar (PluginRegistrar*) for the named plug-in; null for an unknown name.
typedef void *(*TolloraEngineRegistrar)(TolloraEngine *engine, const char *pluginName);
typedef void (*TolloraEngineDestroy)(TolloraEngine *engine);

#define TOLLORA_ENGINE_CREATE "tollora_engine_create"
#define TOLLORA_ENGINE_VIEW "tollora_engine_view"
#define TOLLORA_ENGINE_SET_NEXT_FRAME_CALLBACK "tollora_engine_set_next_frame_callback"
#define TOLLORA_ENGINE_FORCE_REDRAW "tollora_engine_force_redraw"
#define TOLLORA_ENGINE_REGISTRAR "tollora_engine_registrar"
#define TOLLORA_ENGINE_DESTROY "tollora_engine_destroy"

#ifdef __cplusplus
}
#endif

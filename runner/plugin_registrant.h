#pragma once

#include "core/platform/platform_plugin.h"

#include <functional>

// Asks for a registrar under each plug-in's name, in the fixed order, and hands it to the
// plug-in's registration function. A name without a registrar is skipped.
void registerNativePlugins(const std::function<PluginRegistrar *(const char *pluginName)> &registrarFor);

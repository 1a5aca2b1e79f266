/*
 * Pairs each plug-in's name with its C registration function in one table, which
 * registerNativePlugins walks from top to bottom. A new plug-in needs both a declaration and a row
 * here.
 */
#include "plugin_registrant.h"

extern "C" {
// C linkage leaves parameter types out of the symbol names, so the linker will not notice a
// declaration that differs from its definition.
void tollora_register_file_selector(PluginRegistrar *);
void tollora_register_secure_storage(PluginRegistrar *);
void tollora_register_thermal_printer(PluginRegistrar *);
void tollora_register_printing(PluginRegistrar *);
void tollora_register_share(PluginRegistrar *);
void tollora_register_url_launcher(PluginRegistrar *);
}

namespace {

struct NativePlugin {
    const char *name;
    PluginRegisterFunction registerWith;
};

constexpr NativePlugin nativePlugins[] = {
    {"file_selector", tollora_register_file_selector}, {"secure_storage", tollora_register_secure_storage},
    {"thermal_printer", tollora_register_thermal_printer}, {"printing", tollora_register_printing},
    {"share", tollora_register_share},                   {"url_launcher", tollora_register_url_launcher},
};

} // namespace

void registerNativePlugins(const std::function<PluginRegistrar *(const char *pluginName)> &registrarFor)
{
    for (const NativePlugin &plugin : nativePlugins) {
        if (PluginRegistrar *registrar = registrarFor(plugin.name))
            plugin.registerWith(registrar);
    }
}

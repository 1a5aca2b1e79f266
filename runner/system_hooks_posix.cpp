#include "system_hooks.h"

namespace SystemHooks {

void attachConsole() {}
void initializeCom() {}
void uninitializeCom() {}
void followTitleBarTheme(void *) {}

} // namespace SystemHooks

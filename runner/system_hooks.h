#pragma once
// Steps only Windows needs; elsewhere they do nothing.

namespace SystemHooks {

// Attaches to the parent's console, or opens one when a debugger is attached.
void attachConsole();
void initializeCom();
void uninitializeCom();
// Dark or light title bar from the user's app mode, and again whenever it changes.
void followTitleBarTheme(void *nativeWindow);

} // namespace SystemHooks

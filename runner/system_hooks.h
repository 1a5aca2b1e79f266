#pragma once
// Steps one system needs; elsewhere they do nothing.

namespace SystemHooks {

// Attaches to the parent's console, or opens one when a debugger is attached.
void attachConsole();
void initializeCom();
void uninitializeCom();
// Dark or light title bar from the user's app mode, and again whenever it changes.
void followTitleBarTheme(void *nativeWindow);
// Big blocks go back to the system as soon as they are freed: a page's answer, its pictures and
// shadows are large and short-lived, and the C library would otherwise keep their room resident.
void returnFreedMemory();

} // namespace SystemHooks

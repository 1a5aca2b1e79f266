// Windows-only start-up steps: the console, COM and the title bar that follows the app mode.

#include "../system_hooks.h"

#include <windows.h>
#include <commctrl.h>
#include <dwmapi.h>
#include <objbase.h>

#include <cstdio>
#include <io.h>

namespace {

constexpr DWORD immersiveDarkMode = 20; // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr UINT_PTR titleBarSubclass = 1;

// When the console output cannot be opened, the descriptor becomes a copy of stdout's.
void reopenOnConsole(FILE *stream, int descriptor)
{
    FILE *unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stream) != 0)
        _dup2(_fileno(stdout), descriptor);
}

void openDebugConsole()
{
    if (!AllocConsole())
        return;
    // stdout goes first, because the fallback for stderr copies its descriptor.
    reopenOnConsole(stdout, 1);
    reopenOnConsole(stderr, 2);
}

void applyTitleBarTheme(HWND window)
{
    DWORD light = 1;
    DWORD size = sizeof(light);
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    if (read != ERROR_SUCCESS)
        return;
    // The setting says light and the window attribute says dark, so the value is inverted: 0 gives
    // TRUE, 1 gives FALSE.
    const BOOL dark = light == 0;
    DwmSetWindowAttribute(window, immersiveDarkMode, &dark, sizeof(dark));
}

LRESULT CALLBACK followTheme(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_DWMCOLORIZATIONCOLORCHANGED)
        applyTitleBarTheme(window);
    // The message is passed on even after the theme was applied, so the window's own procedure
    // still sees it.
    return DefSubclassProc(window, message, wparam, lparam);
}

} // namespace

namespace SystemHooks {

void attachConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        openDebugConsole();
}

// COM is set up per thread, so uninitializeCom belongs on the same thread as this call.
void initializeCom() { (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

void uninitializeCom() { CoUninitialize(); }

void followTitleBarTheme(void *nativeWindow)
{
    const auto window = static_cast<HWND>(nativeWindow);
    applyTitleBarTheme(window);
    // The subclass only sees later messages, hence the direct call before it. Procedure and id
    // together identify it, so a second call for the same window does not stack another.
    SetWindowSubclass(window, followTheme, titleBarSubclass, 0);
}

void returnFreedMemory() {}

} // namespace SystemHooks

// The wide command line, split by the system's rules, as UTF-8.

#include "../arguments.h"

#include <windows.h>
#include <shellapi.h>

namespace {

// Bounds the search for the terminating null in toUtf8.
constexpr int longestArgument = 32767;

std::string toUtf8(const wchar_t *wide)
{
    if (!wide)
        return {};
    const int units = int(wcsnlen(wide, longestArgument));
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, units, nullptr, 0, nullptr, nullptr);
    // Length 0 covers an empty argument and also one with a lone surrogate, which
    // WC_ERR_INVALID_CHARS rejects; both become an empty string.
    if (length <= 0)
        return {};
    std::string utf8(length, '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, units, utf8.data(), length, nullptr, nullptr) <= 0)
        return {};
    return utf8;
}

} // namespace

std::vector<std::string> readArguments(int, char **)
{
    int count = 0;
    wchar_t **split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split)
        return {};
    std::vector<std::string> arguments;
    // Index 0 is the program name. A failed conversion still adds an empty string, so later
    // arguments keep their positions.
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(split[i]));
    // Pointers and texts share one block, so this single call frees both.
    LocalFree(split);
    return arguments;
}

#pragma once
// The X display the idle figures may also be measured on: the one DISPLAY names, served on this
// machine. Its server's CPU counts with the program's, since every frame the program sends is
// drawn there.

#include <QtGlobal>

#include <optional>

// The X server's process id when DISPLAY names a local display whose server can be found (by the
// lock file it keeps, /tmp/.X<n>-lock); none otherwise.
std::optional<qint64> xServerPid();
// The same; throws when there is none.
qint64 foundXServerPid();

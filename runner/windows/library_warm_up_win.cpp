// Windows opens the application library when the window loads it.

#include "../library_warm_up.h"

LibraryWarmUp::LibraryWarmUp() = default;

LibraryWarmUp::~LibraryWarmUp() = default;

void LibraryWarmUp::wait() {}

#include "system_hooks.h"

#include <malloc.h>

namespace SystemHooks {

void attachConsole() {}
void initializeCom() {}
void uninitializeCom() {}
void followTitleBarTheme(void *) {}

void returnFreedMemory()
{
#ifdef __GLIBC__
    // Fixed: glibc otherwise raises the threshold each time such a block is freed, so the next
    // ones come from the heap, whose freed room stays resident.
    constexpr int ownMappingFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
#endif
}

} // namespace SystemHooks

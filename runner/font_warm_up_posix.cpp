#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

// fontconfig keeps one configuration however many threads ask for it at once: the toolkit asking
// meanwhile is safe, and at worst reads it too.
FontWarmUp::FontWarmUp() : worker([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait()
{
    if (worker.joinable())
        worker.join();
}

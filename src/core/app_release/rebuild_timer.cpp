#include "rebuild_timer.h"

#include "core/async/clock.h"
#include "core/state/ref.h"

#include <memory>

void rebuildAfter(const Ref &ref, std::chrono::milliseconds wait)
{
    auto timer = std::make_shared<Timer>();
    timer->setSingleShot(true);
    // Invalidation never throws, so the copy of the Ref may outlive its build.
    QObject::connect(timer.get(), &Timer::timeout, timer.get(), [ref] { ref.invalidateSelf(); });
    timer->start(wait);
    ref.onDispose([timer] { timer->stop(); });
}

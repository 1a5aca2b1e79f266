/*
 * Pairs the language and phone state of a view's context, and compares that pair with the built
 * one only on context events.
 */
#include "frame_look.h"

#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"

FrameLook frameLookOf(const QWidget *view)
{
    const Ctx &ctx = Ctx::forMeasuring(view);
    return { ctx.language, ScreenSizeX::isPhone(ctx) };
}

bool frameLookChanged(const QWidget *view, const QEvent *event, const std::optional<FrameLook> &built)
{
    if (!contextArrived(view, event) && event->type() != CtxChangeEvent::type())
        return false;
    return built != frameLookOf(view);
}

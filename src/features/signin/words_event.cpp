/*
 * Tells widgets when to read their words: at polish and on a language change.
 */
#include "words_event.h"

#include "core/theme/ctx_root.h"

bool asksForWords(const QEvent *event)
{
    if (event->type() == QEvent::Polish)
        return true;
    return event->type() == CtxChangeEvent::type()
        && static_cast<const CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language);
}

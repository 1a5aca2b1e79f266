#pragma once
// The context every view and document builder reads: language, colour set, the width that
// decides the screen size class, and reduced motion. A view finds it from its nearest context
// root (CtxRoot: the main window, or an offscreen document root with a context of its own).

#include "core/theme/tollora_colors.h"
#include "l10n/language.h"

class QWidget;

struct Ctx {
    Language language = Language::En;
    TolloraColors colors = TolloraColors::light();
    // Logical width of the window, or of the page being drawn.
    qreal width = 1280;
    bool reduceMotion = false;
    // Rises on every change, the frames of a theme animation included: caches key on it.
    quint64 version = 0;

    // The context of the nearest root above `view` (or of `view` itself). A view outside every
    // root is a mistake: it is logged once and the view gets English on the light set.
    static const Ctx &of(const QWidget *view);
    // The same, without the log, for measuring only: a view measured before it joins its root
    // is measured again when it is shown there.
    static const Ctx &forMeasuring(const QWidget *view);
};

inline bool reduceMotion(const Ctx &ctx) { return ctx.reduceMotion; }

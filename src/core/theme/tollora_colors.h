#pragma once
// The colour set every screen paints with. The program has exactly two: light() and dark().
// Paint code reads the set of its context at paint time, never a copy kept from construction,
// so a theme change (and each frame of its animation) repaints without rebuilding widgets.

#include "core/paint/box_shadow.h"
#include "core/theme/linear_gradient.h"

#include <QColor>
#include <QList>

struct Ctx;

struct TolloraColors {
    bool isDark = false;
    QColor page;         // page background
    QColor surface;      // cards, sheets, dialogs
    QColor fill;         // input fill, chips, steppers
    QColor line;         // borders and dividers
    QColor ink;          // main text and icons
    QColor muted;        // labels, hints, small text
    QColor primary;      // brand blue of main buttons, focus, selection
    QColor link;         // text buttons and links
    QColor accent;       // orange accent; progress indicators
    QColor accentInk;    // text on accent tints
    QColor accentSoft;   // accent tint
    QColor ok;           // green of success
    QColor okSoft;       // green tint
    QColor danger;       // red of errors and destructive actions
    QColor dangerSoft;   // red tint
    QColor disabled;     // background of disabled buttons
    QColor bar;          // navigation and action bars
    QColor barInk;       // items of the navigation bars
    QColor barMuted;     // quiet items of the navigation rail
    QColor barHover;     // hover wash of navigation items
    QColor barLine;      // edge line of the navigation bars
    LinearGradient brandGradient;
    LinearGradient heroGradient; // the page band
    QColor blueSoft;     // blue tint of tags, notes, step heads
    QColor blueInk;      // text on the blue tint
    QColor orangeSoft;   // orange tint of tags
    QColor orangeInk;    // text on the orange tint
    QColor greenSoft;    // green tint of tags
    QColor greenInk;     // text on the green tint
    QColor greySoft;     // grey tint of tags
    QColor greyInk;      // text on the grey tint
    QColor accentWash;   // faint accent wash of highlighted rows
    QColor skeleton;     // base of loading placeholders
    QColor skeletonGlow; // moving highlight of loading placeholders
    QColor inverse;      // background of tooltips, snack bars and toasts
    QColor onInverse;    // text on the inverse background
    QList<Paint::BoxShadow> cardShadow; // under cards
    QColor barrier;      // modal barrier behind sheets and dialogs
    QColor artStroke;    // outline colour of the illustrations
    QColor artPaper;     // light fill of the illustrations
    QColor artShade;     // shaded fill of the illustrations
    QColor yellowSoft;   // yellow tint of season tags
    QColor yellowInk;    // text on the yellow tint
    QColor skySoft;      // sky-blue tint
    QColor skyInk;       // text on the sky tint
    QColor skyLine;      // border of the sky tint

    static const TolloraColors &light();
    static const TolloraColors &dark();

    // The set between this one (t = 0) and `other` (t = 1), for the theme animation: colours and
    // gradients blend; isDark and cardShadow switch at t = 0.5.
    TolloraColors lerp(const TolloraColors &other, qreal t) const;

    // Every plain colour field, in order, for code that treats them alike.
    static const QList<QColor TolloraColors::*> &colorFields();
};

namespace TolloraColorsX {
// The colour set of the context.
const TolloraColors &c(const Ctx &ctx);
} // namespace TolloraColorsX

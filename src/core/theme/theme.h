#pragma once
// The look of the stock Qt controls for one colour set, and the text styles painted views use.
// A theme is applied to a widget tree once per switch of set; painted views read their colours
// from the context instead, frame by frame.

#include "core/theme/tollora_colors.h"

#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

enum class TextRole { HeadlineLarge, TitleLarge, TitleMedium, BodyLarge, BodyMedium, BodySmall, LabelLarge };

struct TextStyle {
    QFont font;          // Outfit, with Hind Siliguri behind it for Bengali letters, in whole pixels
    qreal size;          // the pixel size painted text takes, a fraction included
    qreal lineHeight;    // as a factor of the size; 0 for the font's own
    QColor color;        // invalid when the style leaves the colour to its user
};

TextStyle textStyle(const TolloraColors &colors, TextRole role);

struct Theme {
    TolloraColors colors;
    QPalette palette;
    QFont font;
    // Inputs, buttons, tooltips, menus, scroll bars and progress bars of the stock controls.
    // Buttons take the property "look": "filled" (primary), "text", or none (outlined); the marks
    // below take theirs.
    QString styleSheet;
};

// Looks the root style sheet gives a control that is marked for them, before it is first shown.
// A sheet of the control's own would do the same, but then every move of anything above it
// restyles all it holds.
// An input with no frame, fill or padding, inside a box that draws them.
void markBareInput(QWidget *input);
// A scroll view with no fill of its own: what lies under it shows through.
void markClearScroll(QWidget *scroll);

// Every pop-up menu: corners of 18 with a line border, ink text at 14.5.
namespace MenuLook {
constexpr int radius = 18;
constexpr qreal textSize = 14.5;
} // namespace MenuLook

Theme buildTheme(const TolloraColors &colors);
// A colour as style sheets write it, "#AARRGGBB".
QString cssColor(const QColor &color);
// Gives `root` and everything under it the theme's palette, font and style sheet, the windows of
// their own Qt opens the palette too, and makes sure the application runs on TolloraStyle.
void applyTheme(QWidget *root, const Theme &theme);

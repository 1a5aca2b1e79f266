/*
 * Turns a colour set into the palette, base font and style sheet of the stock controls, and puts
 * them on a widget tree. buildTheme only computes, joining the sheets for inputs, buttons, scroll
 * bars and pop-ups; applyTheme is what changes the application and the root. The sheets are filled
 * through numbered placeholders, so the order of the arg calls must follow the numbers. The
 * BodyMedium text style also supplies the base font of the controls.
 */
#include "theme.h"

#include "core/theme/app_fonts.h"
#include "core/theme/tollora_style.h"

#include <QApplication>
#include <QWidget>

namespace {

// Sizes of the stock controls.
constexpr int inputRadius = 12;
// Distance from the outer edge to the text, border included: 1 + 13 at rest, 2 + 12 with focus.
constexpr int inputPadding = 14;
constexpr int focusBorder = 2; // the 1.6 of the design, on whole pixels
// Height with the border. A style sheet's min-height counts the content alone, so the outlined
// look asks for 46 and adds two 1px borders, while the borderless filled look asks for the full
// 48.
constexpr int buttonHeight = 48;
// Content width, to which padding and border add: an outlined button is at least 64 + 2 * 16 + 2 =
// 98 pixels wide.
constexpr int buttonMinWidth = 64;
constexpr int filledPadding = 18;
constexpr int outlinedPadding = 16;
constexpr int textButtonSize = 44;
constexpr int toolTipRadius = 8;
constexpr int scrollBarRadius = 3; // half the thickness: a round-ended thumb
constexpr qreal toolTipTextSize = 12.5;

// A style sheet's font replaces the family a stock control inherits: each rule names the app's
// families again.
QString fontRule(qreal pixelSize)
{
    // Families A and B come out as "A", "B": the join supplies the inner quotes and the pattern
    // the outer two. QFont's pixel size is an integer, so a requested 12.5 reaches the sheet as
    // whole pixels.
    const QFont font = AppFonts::text(pixelSize);
    return QStringLiteral("font-family: \"%1\"; font-size: %2px;")
        .arg(font.families().join(QStringLiteral("\", \"")))
        .arg(font.pixelSize());
}

TextStyle styled(qreal size, int weight, qreal lineHeight, const QColor &color, qreal letterSpacing = 0)
{
    QFont font = AppFonts::text(size, weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // `size` travels beside the font because the font's own pixel size cannot hold a fraction.
    return {font, size, lineHeight, color};
}

// `wash` laid over `base`, for hover colours a style sheet cannot stack.
QColor over(const QColor &base, const QColor &wash)
{
    // Ordinary alpha blending per channel, keeping the base's own alpha. White under the light
    // set's hover wash 0x0F005ED4 (alpha 15 of 255) drops in red from 255 to 240.
    const qreal a = wash.alphaF();
    return QColor::fromRgbF(base.redF() * (1 - a) + wash.redF() * a, base.greenF() * (1 - a) + wash.greenF() * a,
                            base.blueF() * (1 - a) + wash.blueF() * a, base.alphaF());
}

QPalette paletteOf(const TolloraColors &c)
{
    QPalette p;
    p.setColor(QPalette::Window, c.page);
    p.setColor(QPalette::WindowText, c.ink);
    p.setColor(QPalette::Base, c.surface);
    p.setColor(QPalette::AlternateBase, c.fill);
    p.setColor(QPalette::Text, c.ink);
    p.setColor(QPalette::PlaceholderText, c.muted);
    p.setColor(QPalette::Button, c.surface);
    p.setColor(QPalette::ButtonText, c.ink);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, c.primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, c.inverse);
    p.setColor(QPalette::ToolTipText, c.onInverse);
    p.setColor(QPalette::Link, c.link);
    p.setColor(QPalette::LinkVisited, c.link);
    for (QPalette::ColorRole edge : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark})
        p.setColor(edge, c.line);
    // setColor without a group writes all groups, so these disabled colours must follow the
    // general ones or they would be overwritten.
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, text, c.muted);
    p.setColor(QPalette::Disabled, QPalette::Button, c.disabled);
    return p;
}

QString inputSheet(const TolloraColors &c)
{
    const QString inputs = QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox");
    // The focus and error rules match equally closely, so their order decides: the error colour
    // comes later and wins on a focused field. It sets only the colour, so the 2px focus width
    // stays.
    return QStringLiteral("%1 { background: %2; color: %3; border: 1px solid %4; border-radius: %5px; padding: %6px;"
                          " selection-background-color: %7; selection-color: #ffffff; }\n")
               .arg(inputs, cssColor(c.fill), cssColor(c.ink), cssColor(c.line))
               .arg(inputRadius)
               .arg(inputPadding - 1)
               .arg(cssColor(c.primary)) +
           // The wider focus border takes its room from the padding, so the text stays put.
           QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus,"
                          " QComboBox:focus { border: %1px solid %2; padding: %3px; }\n")
               .arg(focusBorder)
               .arg(cssColor(c.primary))
               .arg(inputPadding - focusBorder) +
           QStringLiteral("QLineEdit[error=\"true\"], QPlainTextEdit[error=\"true\"], QTextEdit[error=\"true\"]"
                          " { border-color: %1; }\n"
                          "QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled { color: %2; }\n")
               .arg(cssColor(c.danger), cssColor(c.muted)) +
           // Last, so it outranks the focus and error rules, which it matches as closely.
           QStringLiteral("QLineEdit[bare=\"true\"], QPlainTextEdit[bare=\"true\"]"
                          " { background: transparent; border: none; padding: 0px; }\n"
                          "QScrollArea[clear=\"true\"] { background: transparent; }\n");
}

QString buttonSheet(const TolloraColors &c)
{
    // The look rules override only what they name: a filled button keeps the plain rule's minimum
    // width, font and radius. `[look]` and `:hover` match equally closely, so the later filled
    // background also wins under the pointer.
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px;"
                          " min-height: %5px; min-width: %6px; padding: 0px %7px; %10 font-weight: 600; }\n"
                          "QPushButton:hover { background: %8; }\n"
                          "QPushButton:disabled { color: %9; }\n")
               .arg(cssColor(c.surface), cssColor(c.ink), cssColor(c.line))
               .arg(inputRadius)
               .arg(buttonHeight - 2)
               .arg(buttonMinWidth)
               .arg(outlinedPadding)
               .arg(cssColor(over(c.surface, c.barHover)), cssColor(c.muted), fontRule(15)) +
           QStringLiteral("QPushButton[look=\"filled\"] { background: %1; color: #ffffff; border: none;"
                          " min-height: %2px; padding: 0px %3px; }\n"
                          "QPushButton[look=\"filled\"]:disabled { background: %4; color: %5; }\n")
               .arg(cssColor(c.primary))
               .arg(buttonHeight)
               .arg(filledPadding)
               .arg(cssColor(c.disabled), cssColor(c.muted)) +
           QStringLiteral("QPushButton[look=\"text\"] { background: transparent; color: %1; border: none;"
                          " min-height: %2px; min-width: %2px; padding: 0px 12px; %4 }\n"
                          "QPushButton[look=\"text\"]:hover { background: %3; }\n")
               .arg(cssColor(c.link))
               .arg(textButtonSize)
               .arg(cssColor(c.barHover), fontRule(15));
}

QString scrollBarSheet(const TolloraColors &c)
{
    // The thickness is the constant TolloraStyle also reports as its scroll bar extent, so sheet
    // and style agree. Zero-sized line buttons remove the arrows, and the 24px minimum stops the
    // thumb from shrinking further in long content.
    return QStringLiteral("QScrollBar { background: transparent; border: none; }\n"
                          "QScrollBar:vertical { width: %1px; }\n"
                          "QScrollBar:horizontal { height: %1px; }\n"
                          "QScrollBar::handle { background: %2; border-radius: %3px; }\n"
                          "QScrollBar::handle:vertical { min-height: 24px; }\n"
                          "QScrollBar::handle:horizontal { min-width: 24px; }\n"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }\n"
                          "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
        .arg(TolloraStyle::scrollBarThickness)
        .arg(cssColor(c.line))
        .arg(scrollBarRadius);
}

// Each arg call fills the lowest numbers still open, and Qt reads up to two digits, so %10 and %11
// are not taken for %1. The call that starts with the surface fills %4 to %10, leaving %11 for the
// menu radius. Transparent text on the progress bar hides its percentage.
QString popupSheet(const TolloraColors &c)
{
    // Under a style sheet plain labels lose the root's palette, so their text colour is given here.
    return QStringLiteral("QLabel { color: %5; }\n"
                          "QToolTip { background: %1; color: %2; border: none; border-radius: %3px;"
                          " padding: 6px 8px; %9 }\n"
                          "QMenu { background: %4; color: %5; border: 1px solid %6; border-radius: %11px; padding: 6px; %10 }\n"
                          "QMenu::item { padding: 8px 16px; border-radius: 8px; }\n"
                          "QMenu::item:selected { background: %7; }\n"
                          "QDialog { background: %4; }\n"
                          "QProgressBar { background: %6; border: none; border-radius: 2px; color: transparent; }\n"
                          "QProgressBar::chunk { background: %8; border-radius: 2px; }\n")
        .arg(cssColor(c.inverse), cssColor(c.onInverse))
        .arg(toolTipRadius)
        .arg(cssColor(c.surface), cssColor(c.ink), cssColor(c.line), cssColor(c.barHover), cssColor(c.accent),
             fontRule(toolTipTextSize), fontRule(MenuLook::textSize))
        .arg(MenuLook::radius);
}

} // namespace

TextStyle textStyle(const TolloraColors &colors, TextRole role)
{
    switch (role) {
    case TextRole::HeadlineLarge:
        return styled(30, 700, 0, colors.ink, -0.6);
    case TextRole::TitleLarge:
        return styled(22, 700, 0, colors.ink, -0.3);
    case TextRole::TitleMedium:
        return styled(16, 600, 0, colors.ink);
    case TextRole::BodyLarge:
        return styled(15.5, 400, 1.45, colors.ink);
    case TextRole::BodyMedium:
        return styled(14.5, 400, 1.45, colors.ink);
    case TextRole::BodySmall:
        return styled(12.5, 400, 1.4, colors.muted);
    case TextRole::LabelLarge:
        return styled(15, 600, 0, QColor());
    }
    // Reached only by a value outside the enum, which gets the BodyMedium look.
    return styled(14.5, 400, 1.45, colors.ink);
}

Theme buildTheme(const TolloraColors &colors)
{
    return {colors, paletteOf(colors), textStyle(colors, TextRole::BodyMedium).font,
            inputSheet(colors) + buttonSheet(colors) + scrollBarSheet(colors) + popupSheet(colors)};
}

void applyTheme(QWidget *root, const Theme &theme)
{
    // Comes first, so the root's style sheet is laid over TolloraStyle from the start; later theme
    // switches find the style already installed.
    TolloraStyle::install();
    // Qt's own windows (the file dialog, the print window, its page setup) open as windows of
    // their own, which the style sheet reaches but the root's palette does not: the rest of
    // their text would take the system's colours.
    QApplication::setPalette(theme.palette);
    root->setPalette(theme.palette);
    root->setFont(theme.font);
    root->setStyleSheet(theme.styleSheet);
}

// HexArgb keeps the alpha, which washes such as barHover and the dark set's translucent line need;
// the default name() would drop it.
QString cssColor(const QColor &color) { return color.name(QColor::HexArgb); }

// Matches the `[bare="true"]` rules, written for QLineEdit and QPlainTextEdit. Properties are
// matched when a control is polished, so a mark set later needs a repolish to show.
void markBareInput(QWidget *input) { input->setProperty("bare", true); }

void markClearScroll(QWidget *scroll) { scroll->setProperty("clear", true); }

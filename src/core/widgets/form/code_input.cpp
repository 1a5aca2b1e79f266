/*
 * Gives the inner editor its large font, centring and matching fixed height each time the field is
 * polished or shown.
 */
#include "code_input.h"

#include "core/theme/app_fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>

bool CodeInput::event(QEvent *event)
{
    // The base handles the event first, so the look applied afterwards has the last word.
    const bool handled = SetupInput::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
        enlarge();
    return handled;
}

void CodeInput::enlarge()
{
    QFont font = AppFonts::text(codeSize, codeWeight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, codeSpacing);
    lineEdit()->setFont(font);
    lineEdit()->setAlignment(Qt::AlignCenter);
    const QMargins padding = layout()->contentsMargins();
    setFixedHeight(padding.top() + padding.bottom() + QFontMetrics(font).height());
}

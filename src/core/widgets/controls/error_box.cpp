/*
 * Puts a message above a retry button and runs the given function on each click. The message has
 * its words at once, while the button's label is set in event(), since its language comes from the
 * context.
 */
#include "error_box.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme.h"
#include "core/widgets/controls/text_block.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ErrorBox::ErrorBox(const QString &text, std::function<void()> onRetry, QWidget *parent)
    : QWidget(parent)
    , retry(new QPushButton)
{
    // Only the size and line height come from this style; the colour is named separately, as a
    // member of the colour set.
    const TextStyle body = textStyle(TolloraColors::light(), TextRole::BodyMedium);
    message = new TextBlock(text, { .size = body.size, .lineHeight = body.lineHeight },
        &TolloraColors::muted, Qt::AlignHCenter, QAccessible::AlertMessage);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(0);
    column->addWidget(message);
    column->addSpacing(gap);
    column->addWidget(retry, 0, Qt::AlignHCenter);
    // onRetry must hold a function, as a click calls it directly. The connection ends with the
    // box.
    connect(retry, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] { onRetry(); });
}

void ErrorBox::setMessage(const QString &text) { message->setText(text); }

bool ErrorBox::event(QEvent *event)
{
    // Often polished while it is built, before it joins a window: its words wait for the root.
    if (contextArrived(this, event))
        retry->setText(tr2(Ctx::of(this), u"Try again"_s, u"আবার চেষ্টা করুন"_s));
    return QWidget::event(event);
}

/*
 * Puts a bare line edit inside a box and icon that the widget paints itself. restyle sets the
 * font, text colours, margins and fixed height when the context arrives, while paintEvent reads
 * the context and the line's focus at each repaint. Focus changes happen on the inner line, so an
 * event filter passes them on as repaints of the outline.
 */
#include "search_field.h"

#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/form/field_decoration.h"
#include "core/widgets/form/setup_input.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

SearchField::SearchField(std::function<void(const QString &)> onChanged, const QString &key,
    QColor TolloraColors::*background, QWidget *parent)
    : QWidget(parent)
    , line(new QLineEdit)
    , background(background)
{
    line->setObjectName(key);
    makeBare(line);
    line->installEventFilter(this);
    // textChanged also fires for text set by code, not just for typing.
    connect(line, &QLineEdit::textChanged, this, std::move(onChanged));
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->addWidget(line);
    setFocusProxy(line);
}

void SearchField::setHint(const QString &hint)
{
    line->setPlaceholderText(hint);
    line->setAccessibleName(hint);
}

void SearchField::restyle()
{
    const Ctx &ctx = Ctx::of(this);
    const FieldDecoration look = fieldDecoration(ctx);
    const FieldText text = fieldText(ctx);
    line->setFont(text.font);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Text, text.color);
    palette.setColor(QPalette::PlaceholderText, ctx.colors.muted);
    line->setPalette(palette);
    QMargins padding = look.padding;
    // The icon takes 20 of these 34 pixels from the left padding on, which leaves a gap of 14
    // before the text.
    padding.setLeft(padding.left() + iconRoom);
    layout()->setContentsMargins(padding);
    setFixedHeight(padding.top() + padding.bottom() + QFontMetrics(text.font).height());
}

bool SearchField::event(QEvent *event)
{
    if (contextArrived(this, event))
        restyle();
    return QWidget::event(event);
}

bool SearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    // The event is only observed: the line still handles its own focus.
    return QWidget::eventFilter(watched, event);
}

void SearchField::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const FieldDecoration look = fieldDecoration(ctx);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFieldBox(painter, rect(), look.outlineFor(true, line->hasFocus()), ctx.colors.*background);
    const QRectF icon(look.padding.left(), 0, iconSize, height());
    Icon::paint(painter, icon, u"search"_s, ctx.colors.muted, iconSize);
}

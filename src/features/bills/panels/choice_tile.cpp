/*
 * Draws a row that can be tapped as one control, with an optional tick or radio mark beside
 * whatever content the caller passes in. The constructor keeps room for the mark in the left
 * margin, and paintEvent draws into that room from the same look. Nothing here changes the look
 * after construction, so showing another choice means building a new tile. titledLines builds the
 * usual content for such a row.
 */
#include "choice_tile.h"

#include "core/theme/icon.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tickRadius = 5;
constexpr qreal markStroke = 2;
constexpr qreal radioDot = 5;
constexpr int markGap = 12;
constexpr qreal titleSize = 14;
constexpr qreal lineSize = 12.5;

// The role follows the mark, so accessibility tools announce a tick box or a radio button, and a
// row without a mark as a plain button.
QAccessible::Role roleOf(ChoiceMark mark)
{
    switch (mark) {
    case ChoiceMark::tick:
        return QAccessible::CheckBox;
    case ChoiceMark::radio:
        return QAccessible::RadioButton;
    case ChoiceMark::none:
        break;
    }
    return QAccessible::Button;
}

} // namespace

ChoiceTile::ChoiceTile(QWidget *content, ChoiceTileLook look, std::function<void()> onTap, const QString &spoken,
    QWidget *parent)
    : PaintedControl(roleOf(look.mark), parent)
    , shown(look)
    , spoken(spoken)
{
    // With a mark the left margin is 12 + 20 + 12 = 44: paintEvent puts the mark at x 12 to 32 and
    // 12 pixels stay free before the content.
    const int lead = look.mark == ChoiceMark::none ? 0 : int(markSize) + markGap;
    QHBoxLayout *row = rowOf(this, markGap, { padding + lead, padding, padding, padding });
    // Presses on the content fall through to the tile; without this a label would be the widget
    // under the pointer.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(content, 1);
    setSelected(look.chosen);
    setTap(look.off ? std::function<void()>() : std::move(onTap));
    setEnabled(!look.off);
    if (look.off) {
        // The effect covers the tile and its children, so the content fades along with the painted
        // parts.
        auto *dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(offOpacity);
        setGraphicsEffect(dim);
    }
    // The base constructor cannot reach this class's spokenName, so the name is refreshed once
    // spoken is set.
    refreshSpokenName();
}

void ChoiceTile::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal border = shown.chosen ? shown.chosenBorder : 1;
    // A stroke is centred on its path. Moving the box in by half the border, 1 pixel for a border
    // of 2, keeps the whole line inside the widget.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, shown.chosen ? c.blueSoft : c.fill);
    painter.strokePath(shape, QPen(shown.chosen ? c.primary : c.line, border));
    const QColor markInk = shown.chosen ? c.primary : c.muted;
    const QRectF mark(padding, (height() - markSize) / 2, markSize, markSize);
    if (shown.mark == ChoiceMark::tick) {
        const QRectF inner = mark.adjusted(markStroke / 2, markStroke / 2, -markStroke / 2, -markStroke / 2);
        if (shown.chosen) {
            QPainterPath filled;
            filled.addRoundedRect(mark, tickRadius, tickRadius);
            painter.fillPath(filled, c.primary);
            Icon::paint(painter, mark, u"check"_s, c.surface, markSize - 4);
        } else {
            painter.setPen(QPen(markInk, markStroke));
            painter.drawRoundedRect(inner, tickRadius, tickRadius);
        }
    } else if (shown.mark == ChoiceMark::radio) {
        painter.setPen(QPen(markInk, markStroke));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark.adjusted(markStroke / 2, markStroke / 2, -markStroke / 2, -markStroke / 2));
        if (shown.chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(markInk);
            painter.drawEllipse(mark.center(), radioDot, radioDot);
        }
    }
    paintFeedback(painter, shape, c.barHover);
}

// The box is returned without a parent, so the caller must place it in a layout or widget that
// takes ownership. An empty line adds no second label.
QWidget *titledLines(const QString &title, const QString &line, QWidget *trailing)
{
    auto *box = new QWidget;
    QHBoxLayout *row = rowOf(box, 10);
    auto *words = new QWidget;
    QVBoxLayout *column = columnOf(words, 2);
    column->addWidget(new KitLabel(title, titleSize, QFont::Bold, &TolloraColors::ink));
    if (!line.isEmpty())
        column->addWidget(new KitLabel(line, lineSize, QFont::Normal, &TolloraColors::muted));
    row->addWidget(words, 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    return box;
}

/*
 * Paints and lays out small panel pieces, reading the colours from Ctx at paint time instead of
 * storing them, so a repaint picks up the current set. ToneNote keeps functions that choose its
 * two tones from that set. The box builders put the widgets they are handed into the new box's
 * layout, which makes the box their parent. ToggleSwitch shows a state that changes only through
 * setOn().
 */
#include "desk_bits.h"

#include "core/paint/rounded_box.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/wrap_row.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int noteIconSide = 18;
constexpr qreal lockSide = 16;
const TextLook lockedLook { .size = 14, .weight = QFont::DemiBold };
constexpr qreal noteRadius = 12;
constexpr qreal linesBoxRadius = 14;
// The left 42 clears the icon, which starts at 14 and is 18 wide: it ends at 32 and leaves 10
// before the text.
constexpr QMargins notePadding { 42, 11, 14, 11 };
const TextLook noteTitleLook { .size = 13.5, .weight = QFont::Bold };
const TextLook noteTextLook { .size = 12.5 };

} // namespace

ToneNote::ToneNote(ToneOf background, ToneOf ink, const QString &icon, const QString &title, const QString &text,
    QWidget *parent)
    : QWidget(parent)
    , background(std::move(background))
    , ink(std::move(ink))
    , icon(icon)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(notePadding);
    column->setSpacing(2);
    // An empty title adds no block, so the text moves up to the top padding; accentNote() relies
    // on this.
    if (!title.isEmpty())
        column->addWidget(new TextBlock(title, noteTitleLook, &TolloraColors::ink));
    words = new TextBlock(text, noteTextLook, &TolloraColors::ink);
    column->addWidget(words);
}

QString ToneNote::text() const { return words->text(); }

void ToneNote::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background(c));
    painter.drawRoundedRect(QRectF(rect()), noteRadius, noteRadius);
    Icon::paint(painter, QRectF(14, 12, noteIconSide, noteIconSide), icon, ink(c), noteIconSide);
}

ToneNote *accentNote(const QString &text, const QString &icon)
{
    return new ToneNote([](const TolloraColors &c) { return c.accentSoft; },
        [](const TolloraColors &c) { return c.accentInk; }, icon, {}, text);
}

namespace {

class LinesBox final : public QWidget {
public:
    explicit LinesBox(const QList<QWidget *> &rows)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(14, 6, 14, 6);
        column->setSpacing(0);
        for (QWidget *row : rows)
            column->addWidget(row);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        constexpr qreal edgeMiddle = 0.5;
        Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(edgeMiddle, edgeMiddle, -edgeMiddle, -edgeMiddle),
            linesBoxRadius - edgeMiddle, c.surface, c.line, 1);
    }
};

} // namespace

QWidget *linesBox(const QList<QWidget *> &rows) { return new LinesBox(rows); }

LockedValue::LockedValue(const QString &value, QWidget *parent)
    : QWidget(parent)
    , shown(value)
{
    setObjectName(u"locked-value"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LockedValue::sizeHint() const
{
    // Icon 16, gap 6 and the text, rounded up, plus 2 spare: a text 40.3 wide gives 63 + 2 = 65.
    // The size policy is Fixed, so layouts hold the widget to this hint.
    return { int(std::ceil(lockSide + 6 + lockedLook.width(shown))) + 2, 28 };
}

void LockedValue::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Icon::paint(painter, QRectF(0, (height() - lockSide) / 2.0, lockSide, lockSide), u"lock"_s, c.muted, lockSide);
    drawTextLine(painter, QRectF(lockSide + 6, 0, width() - lockSide - 6, height()), lockedLook, shown, c.ink);
}

ToggleSwitch::ToggleSwitch(bool on, std::function<void(bool)> onChanged, const QString &spoken, QWidget *parent)
    : PaintedControl(QAccessible::CheckBox, parent)
    , on(on)
    , spoken(spoken)
{
    setFixedSize(sizeHint());
    setSelected(on);
    // A tap passes on the opposite of the state held at that moment, and the knob stays put until
    // the owner answers with setOn(). onChanged is called without a check, so it must be set.
    setTap([this, onChanged = std::move(onChanged)] { onChanged(!this->on); });
}

void ToggleSwitch::setOn(bool value)
{
    on = value;
    setSelected(value);
    update();
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 46 by 28 the track spans x 1 to 45 and y 3 to 25, so the knob is 22 - 6 = 16 wide and
    // starts at x 26 when on, 4 when off.
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    painter.setPen(on ? Qt::NoPen : QPen(c.line, 1.5));
    painter.setBrush(on ? c.primary : c.fill);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal knob = track.height() - 6;
    const qreal x = on ? track.right() - 3 - knob : track.left() + 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(Qt::white) : c.muted);
    painter.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
    QPainterPath shape;
    shape.addRoundedRect(track, track.height() / 2, track.height() / 2);
    paintFeedback(painter, shape, c.barHover);
}

QWidget *pairRow(const QList<QWidget *> &parts, bool stacked, int gap)
{
    auto *box = new QWidget;
    QBoxLayout *row = stacked ? static_cast<QBoxLayout *>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    // Side by side, the parts share the width by equal stretch and keep to the top when their
    // heights differ; stacked, they get neither stretch nor alignment.
    for (QWidget *part : parts)
        row->addWidget(part, stacked ? 0 : 1, stacked ? Qt::Alignment() : Qt::AlignTop);
    return box;
}

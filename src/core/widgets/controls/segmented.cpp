/*
 * Shows a row of equal choices with a thumb that slides under the chosen one. Child segments take
 * the input and report the tapped index through onChanged, while the parent paints the track,
 * thumb and labels. setSelected starts two kinds of animation: slide moves the thumb, and one
 * emphasis value per label blends its look; each frame repaints the parent. The lists texts,
 * segments and emphasis share one index, so a change in the number of labels goes through build().
 */
#include "segmented.h"

#include "core/layout/screen_size.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/theme/linear_gradient.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int mutedWeight = 500;
constexpr int selectedWeight = 600;
const Paint::BoxShadow thumbShadow { .color = QColor::fromRgba(0x1F000000), .blur = 3, .offset = { 0, 1 } };

// One size for every label: the largest at which each fits its segment, so a long label does
// not stand out smaller than its neighbours.
qreal sharedLabelSize(const QStringList &labels, qreal room)
{
    // Measured at the heavier weight, so the shared size does not change as the selection moves.
    // With a room of 60, a label 80 wide brings the size to 60/80, three quarters of labelSize; a
    // label that fits leaves it alone, so the size never rises above labelSize.
    qreal size = Segmented::labelSize;
    for (const QString &label : labels) {
        const qreal wide = TextLook { .size = Segmented::labelSize, .weight = selectedWeight }.width(label);
        if (wide > room)
            size = std::min(size, Segmented::labelSize * room / wide);
    }
    return size;
}

} // namespace

// One choice: takes the taps and tells screen readers whether it is the chosen one; the switch
// paints the labels and the thumb under them.
class Segmented::Segment final : public PaintedControl {
public:
    Segment(Segmented *owner, int index)
        : PaintedControl(QAccessible::PageTab, owner)
        , owner(owner)
        , index(index)
    {
        // A tap only reports the index, even for the segment already chosen; the selection moves
        // when setSelected is called.
        setTap([this] {
            if (this->owner->onChanged)
                this->owner->onChanged(this->index);
        });
    }

    void select(bool on) { setSelected(on); }
    using PaintedControl::refreshSpokenName;

protected:
    QString spokenName() const override { return owner->texts.value(index); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(rect(), thumbRadius, thumbRadius);
        // Child widgets paint after their parent, so this wash lies over the thumb and label.
        paintFeedback(painter, shape, colors().barHover);
    }

private:
    Segmented *owner;
    int index;
};

Segmented::Segmented(
    const QStringList &labels, int selected, std::function<void(int)> onChanged, qreal height, QWidget *parent)
    : PaintedControl(QAccessible::PageTabList, parent)
    , texts(labels)
    , chosen(selected)
    , onChanged(std::move(onChanged))
    , askedHeight(height)
    , slide(this, selected)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    slide.onFrame([this] { update(); });
    build();
}

Segmented::~Segmented() = default;

void Segmented::build()
{
    // The old segments are deleted before the list is cleared, as the list holds bare pointers.
    for (Segment *each : segments)
        delete each;
    segments.clear();
    emphasis.clear();
    for (int i = 0; i < texts.size(); ++i) {
        auto *segment = new Segment(this, i);
        segment->select(i == chosen);
        // A child added to a parent already on screen stays hidden until shown.
        segment->show();
        segments.push_back(segment);
        // Starts at its final value, so a rebuild does not fade the labels in.
        auto &label = emphasis.emplace_back(std::make_unique<ValueAnimation>(this, i == chosen ? 1 : 0));
        label->onFrame([this] { update(); });
    }
    // New segments have no geometry yet and the parent's size may not change, so they are placed
    // by hand; the handler ignores its event.
    resizeEvent(nullptr);
}

void Segmented::setSelected(int index, Motion how)
{
    if (index == chosen)
        return;
    chosen = index;
    const Motion now = motionNow(how);
    // The thumb's position is a fractional index, which lets the overshoot carry it briefly past
    // its target.
    slide.animateTo(index, slideDuration, Easing::overshoot, now);
    for (size_t i = 0; i < segments.size(); ++i) {
        const bool on = int(i) == index;
        segments[i]->select(on);
        emphasis[i]->animateTo(on ? 1 : 0, labelDuration, Easing::linear, now);
    }
}

void Segmented::setLabels(const QStringList &labels)
{
    if (labels == texts)
        return;
    const bool sameCount = labels.size() == texts.size();
    texts = labels;
    // With the same count, the segments stay in place and only their names change, so keyboard
    // focus and running animations survive.
    if (sameCount) {
        for (Segment *each : segments)
            each->refreshSpokenName();
    } else {
        build();
    }
    refreshSpokenName();
    updateGeometry();
    update();
}

Motion Segmented::motionNow(Motion how) const { return ctx().reduceMotion ? Motion::Instant : how; }

// Maps a position in segments to an offset from the inner left edge: in a width of 300 with 3
// choices, position 1.5 gives 150. No choices gives 0 rather than a division by zero.
qreal Segmented::thumbLeft(qreal innerWidth, int count, qreal position)
{
    return count > 0 ? position * innerWidth / count : 0;
}

QRectF Segmented::inner() const { return QRectF(rect()).adjusted(padding, padding, -padding, -padding); }

QRectF Segmented::thumbRect() const
{
    const QRectF box = inner();
    const int count = int(texts.size());
    const qreal width = count > 0 ? box.width() / count : 0;
    return { box.left() + thumbLeft(box.width(), count, slide.value()), box.top(), width, box.height() };
}

QWidget *Segmented::segment(int index) const
{
    return index >= 0 && index < int(segments.size()) ? segments[size_t(index)] : nullptr;
}

QSize Segmented::sizeHint() const
{
    qreal widest = 0;
    for (const QString &label : texts)
        widest = std::max(widest, TextLook { .size = labelSize, .weight = selectedWeight }.width(label));
    // Segments are equally wide, so the widest label sets the width of all: labels of 40, 60 and
    // 50 claim three times 60, plus padding.
    const qreal width = texts.size() * (widest + 2 * labelPadding) + 2 * padding;
    return { int(std::ceil(width)), int(std::ceil(ScreenSizeX::tapHeight(ctx(), askedHeight))) };
}

QSize Segmented::minimumSizeHint() const { return { int(2 * padding), sizeHint().height() }; }

bool Segmented::event(QEvent *event)
{
    // Motion may be switched off in the middle of a slide, so running animations jump to their
    // ends. The base class still needs the event afterwards.
    if (event->type() == CtxChangeEvent::type() && ctx().reduceMotion) {
        slide.finish();
        for (auto &label : emphasis)
            label->finish();
    }
    return PaintedControl::event(event);
}

void Segmented::resizeEvent(QResizeEvent *)
{
    const QRectF box = inner();
    const int count = int(segments.size());
    for (int i = 0; i < count; ++i) {
        const qreal left = box.left() + thumbLeft(box.width(), count, i);
        const qreal right = box.left() + thumbLeft(box.width(), count, i + 1);
        // Rounding outwards leaves no dead gap between segments: with three in a width of 100 from
        // 0, the middle one runs from 33.33 to 66.67 and takes pixels 33 to 67. Neighbours may
        // overlap by a pixel, and the intersection keeps them inside the control.
        segments[size_t(i)]->setGeometry(QRectF(left, box.top(), right - left, box.height()).toAlignedRect() & rect());
    }
}

void Segmented::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel line fills whole pixels and is not cut at the edge.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.fill);
    painter.drawRoundedRect(outer, radius - 0.5, radius - 0.5);

    const QRectF thumb = thumbRect();
    Paint::paintBoxShadow(painter, thumb, thumbRadius, thumbShadow);
    painter.setBrush(c.surface);
    painter.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), thumbRadius - 0.5, thumbRadius - 0.5);

    const QRectF box = inner();
    const int count = int(texts.size());
    const qreal size = count > 0 ? sharedLabelSize(texts, box.width() / count - 2 * labelPadding) : labelSize;
    for (int i = 0; i < count; ++i) {
        // The colour blends throughout while the weight switches at halfway: at 0.4 the label is
        // still mutedWeight, at 0.5 it is selectedWeight. ScaleDown catches a label still too wide
        // at the shared size.
        const qreal t = emphasis[size_t(i)]->value();
        const qreal left = box.left() + thumbLeft(box.width(), count, i);
        const QRectF cell(left + labelPadding, box.top(), box.width() / count - 2 * labelPadding, box.height());
        const TextLook look { .size = size, .weight = t < 0.5 ? mutedWeight : selectedWeight };
        drawTextLine(
            painter, cell, look, texts[i], lerpColor(c.muted, c.ink, t), Qt::AlignHCenter, TextOverflow::ScaleDown);
    }
}

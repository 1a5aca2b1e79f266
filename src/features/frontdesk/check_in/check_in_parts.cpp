/*
 * Paints and assembles the small pieces of a room-picking view: counters, tinted note boxes, a
 * legend of tile colours, and a slot that rebuilds its content only on demand. The painted pieces
 * fetch their theme colours inside paintEvent and keep none, so a repaint is enough to recolour
 * them. The counter measures, paints and speaks one and the same text. The slot compares a text
 * key with the last one it was given and calls its builder only when they differ, so its callers
 * must put into the key what the view depends on.
 */
#include "check_in_parts.h"

#include "core/format/l10n_x.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal counterHeight = 32;
constexpr qreal counterPad = 12;
constexpr qreal counterMark = 16;
const TextLook counterName { .size = 13, .weight = QFont::DemiBold };
const TextLook counterNumbers { .size = 13, .weight = QFont::Bold };
constexpr qreal tintRadius = 12;
constexpr int tintPad = 12;
constexpr int tintIcon = 20;
constexpr qreal swatchSide = 14;
constexpr qreal swatchRadius = 4;

enum class Swatch { Free, Picking, CheckedIn, Grey, Repair, Clean };

// A small square showing how one kind of tile is filled and outlined. The fill depends on the
// kind; the border starts as the plain one-pixel line, and only Picking and Clean replace it with
// a two-pixel coloured one.
class LegendSwatch final : public QWidget {
public:
    explicit LegendSwatch(Swatch kind)
        : kind(kind)
    {
        setFixedSize(int(swatchSide), int(swatchSide));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the middle of a one-pixel stroke on pixel centres; on the bare
        // rect half the stroke would fall outside the widget and be cut off.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, swatchRadius, swatchRadius);
        const StateTone clean = BoardTones::of(c, u"clean"_s);
        QColor border = c.line;
        qreal width = 1;
        switch (kind) {
        case Swatch::Picking:
            painter.fillPath(shape, c.blueSoft);
            border = c.primary;
            width = 2;
            break;
        case Swatch::CheckedIn:
            painter.fillPath(shape, c.fill);
            painter.fillPath(shape, QBrush(BoardTones::of(c, u"staying"_s).gradient->toQt(box)));
            break;
        case Swatch::Grey:
            painter.fillPath(shape, c.greySoft);
            break;
        // Clipping to the rounded shape keeps the stripes out of the corners. The restore has to
        // come before the border is drawn, or the clip would cut away the stroke's outer half.
        case Swatch::Repair:
            painter.fillPath(shape, c.fill);
            painter.save();
            painter.setClipPath(shape);
            RepairStripes(c.danger).paint(painter, box);
            painter.restore();
            break;
        case Swatch::Clean:
            painter.fillPath(shape, clean.bg);
            border = clean.border;
            width = 2;
            break;
        case Swatch::Free:
            painter.fillPath(shape, c.fill);
            break;
        }
        // The outline goes on last so that no fill, gradient or stripe covers its inner half.
        painter.setPen(QPen(border, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }

private:
    Swatch kind;
};

QWidget *legendEntry(Swatch kind, const QString &label)
{
    auto *entry = new QWidget;
    QHBoxLayout *row = rowOf(entry, 6);
    row->addWidget(new LegendSwatch(kind), 0, Qt::AlignVCenter);
    auto *words = new KitLabel(label, 12, QFont::Normal, &TolloraColors::muted);
    words->setWordWrap(false);
    row->addWidget(words);
    return entry;
}

} // namespace

// The counts are fixed for the counter's life; new counts need a new counter. The fixed size
// policy keeps a layout from stretching the pill beyond its hint.
TypeCounter::TypeCounter(const QString &name, qint64 got, qint64 booked, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , name(name)
    , got(got)
    , booked(booked)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString TypeCounter::numbers() const
{
    const Ctx &c = Ctx::forMeasuring(this);
    return L10nX::n(c, double(got)) + u"/"_s + L10nX::n(c, double(booked));
}

QString TypeCounter::spokenName() const { return name + u" "_s + numbers(); }

// Adds up the same pieces that paintEvent lays out from left to right, so the two must change
// together. With a name 50 wide and numbers 22 wide, an unfinished counter is 24 + 50 + 6 + 22 =
// 102 wide, and a finished one 124, as the mark adds 16 + 6. Rounding up keeps a fractional text
// width from being cut.
QSize TypeCounter::sizeHint() const
{
    const qreal mark = done() ? counterMark + 6 : 0;
    const qreal width = 2 * counterPad + mark + counterName.width(name) + 6 + counterNumbers.width(numbers());
    return { int(std::ceil(width)), int(counterHeight) };
}

void TypeCounter::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2;
    painter.setPen(done() ? QPen(Qt::NoPen) : QPen(c.line, 1));
    painter.setBrush(done() ? c.okSoft : c.fill);
    painter.drawRoundedRect(box, radius, radius);
    qreal left = box.left() + counterPad;
    if (done()) {
        Icon::paint(painter, QRectF(left, box.center().y() - counterMark / 2, counterMark, counterMark), u"check"_s, c.ok,
            counterMark);
        left += counterMark + 6;
    }
    // The name gets one pixel of slack against rounding, while the next piece still starts from
    // the measured width. The numbers may run to the right edge of the box.
    const qreal nameWidth = counterName.width(name);
    drawTextLine(painter, QRectF(left, box.top(), nameWidth + 1, box.height()), counterName, name, done() ? c.ok : c.ink);
    left += nameWidth + 6;
    drawTextLine(painter, QRectF(left, box.top(), box.right() - left, box.height()), counterNumbers, numbers(),
        done() ? c.ok : c.muted);
}

// Only the content is a layout item; the icon is painted straight onto the box. The spacing of 20
// + 10 after the padding of 12 reserves its place, so content starts 42 from the left.
IconNoteBox::IconNoteBox(TintOf tint, const QString &icon, QWidget *parent)
    : QWidget(parent)
    , tint(std::move(tint))
    , icon(icon)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(tintPad, tintPad, tintPad, tintPad);
    row->setSpacing(0);
    row->addSpacing(tintIcon + 10);
    content = new QVBoxLayout;
    content->setSpacing(10);
    row->addLayout(content, 1);
}

void IconNoteBox::paintEvent(QPaintEvent *)
{
    const Tint colours = tint(Ctx::of(this).colors);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.border, 1));
    painter.setBrush(colours.ground);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), tintRadius, tintRadius);
    Icon::paint(painter, QRectF(tintPad, tintPad, tintIcon, tintIcon), icon, colours.ink, tintIcon);
}

IconNoteBox::Tint skyTint(const TolloraColors &c) { return { c.skySoft, c.skyLine, c.skyInk }; }

// Takes the same "clean" tone as the legend's Clean swatch, so a warning box and that swatch match
// in colour.
IconNoteBox::Tint cleanTint(const TolloraColors &c)
{
    const StateTone tone = BoardTones::of(c, u"clean"_s);
    return { tone.bg, tone.border, tone.fg };
}

// The "To clean" entry is decided once, here, so the legend has to be built again when cleanOn
// changes.
QWidget *checkInLegend(const Ctx &ctx, bool cleanOn)
{
    auto *legend = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 14, legend);
    row->setRunGap(8);
    row->addWidget(legendEntry(Swatch::Free, tr2(ctx, u"Free"_s, u"খালি"_s)));
    row->addWidget(legendEntry(Swatch::Picking, tr2(ctx, u"Checking in now"_s, u"এখন চেক-ইন"_s)));
    row->addWidget(legendEntry(Swatch::CheckedIn, tr2(ctx, u"Checked in"_s, u"চেক-ইন হয়েছে"_s)));
    row->addWidget(legendEntry(Swatch::Grey,
        tr2(ctx, u"Guest still in · With another booking"_s, u"অতিথি এখনও আছেন · অন্য বুকিংয়ে"_s)));
    row->addWidget(legendEntry(Swatch::Repair, tr2(ctx, u"Under repair"_s, u"মেরামত চলছে"_s)));
    if (cleanOn)
        row->addWidget(legendEntry(Swatch::Clean, tr2(ctx, u"To clean"_s, u"পরিষ্কার বাকি"_s)));
    return legend;
}

// Hidden until the first fill yields a view, so an empty slot takes no room or spacing in its
// column.
KeyedSlot::KeyedSlot(QWidget *parent)
    : QWidget(parent)
{
    columnOf(this);
    hide();
}

// A key that leaves out something the builder reads would leave the old view standing. The stored
// key is optional, so the first call builds even for an empty key. A builder that gave none is
// also remembered: it is not asked again until the key changes.
void KeyedSlot::fill(const QString &key, const std::function<QWidget *()> &make)
{
    if (shownKey == key)
        return;
    shownKey = key;
    clearLayout(layout());
    QWidget *made = make();
    if (made)
        layout()->addWidget(made);
    setVisible(made != nullptr);
}

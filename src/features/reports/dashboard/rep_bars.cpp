/*
 * Paints the bars, reference line and labels into a cached pixmap and copies that to the screen,
 * adding only the keyboard focus on top. setBars decides how much of the pixmap is stale: nothing,
 * the bars touched by a moved pick, or the whole, and the next paint event does that work.
 * Painting places bars by fractional columns, while taps and painted items use whole-pixel cells
 * cut from the same equal shares. A press only calls onPick; the picked bar changes on screen when
 * the owner passes a new look to setBars.
 */
#include "rep_bars.h"

#include "core/theme/ctx.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "dash_words.h"
#include "dashboard_painters.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const TextLook barLabelLook { .size = 11 };
constexpr qreal refLabelPadding = 3;
constexpr qreal refOpacity = 0.55;
constexpr qreal refLabelOpacity = 0.85;

// Scales the alpha the colour already has: one at 0.5 given opacity 0.55 ends at 0.275.
QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

} // namespace

// The parameter onPick is empty once moved into the member of the same name, so the body has to
// test this->onPick. Without a handler the chart takes no keyboard focus.
RepBars::RepBars(QList<RepBar> bars, Look look, std::function<void(const RepBar &)> onPick, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
    , onPick(std::move(onPick))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // One Tab stop; the arrows walk the bars inside.
    setFocusPolicy(this->onPick ? Qt::StrongFocus : Qt::NoFocus);
    installPaintedItemsAccessible();
    setBars(std::move(bars), std::move(look));
}

void RepBars::setBars(QList<RepBar> bars, Look next)
{
    // The first call must get through even when it brings no bars and a default look, which equal
    // the members' starting values; stamp is still 0 then.
    if (bars == shown && next == look && stamp > 0)
        return;
    // Rises for a moved pick too, because the painted items report which bar is selected.
    ++stamp;
    // The old look with only the new pick put in: it equals `next` exactly when nothing but the
    // pick differs.
    Look picking = look;
    picking.picked = next.picked;
    // The layer's stamp stays −1 until the first paint. Before that there is no pixmap to patch,
    // so even a moved pick takes the full path.
    if (bars == shown && next == picking && layerKey.stamp >= 0) {
        // Only the pick moved: the old and the new picked bar are drawn again, nothing else.
        for (const std::optional<QString> &key : { look.picked, next.picked }) {
            // Added to, not replaced: picks moving from A to B to C before one paint leave A, B, B
            // and C here, and all are redrawn with the final look. The indexes hold because the
            // bars are unchanged; a key without a bar is skipped.
            if (key && byKey.contains(*key))
                repicked << byKey.value(*key);
        }
        look = std::move(next);
        update();
        return;
    }
    const bool taller = next.height != look.height;
    shown = std::move(bars);
    look = std::move(next);
    byKey.clear();
    for (qsizetype at = 0; at < shown.size(); ++at)
        byKey.insert(shown[at].key, at);
    // Makes the next paint's LayerKey differ, which forces a full redraw. The indexes waiting in
    // `repicked` may belong to the old bars, so they are dropped.
    ++drawn;
    repicked.clear();
    if (taller)
        updateGeometry();
    update();
}

// The width plays no part, so only a new look.height calls for updateGeometry. Rounded up so the
// label row is not cut: 170 + 4 + a line box of 13.2 gives 188.
int RepBars::heightForWidth(int) const { return int(std::ceil(look.height + labelGap + barLabelLook.lineBox())); }

QSize RepBars::sizeHint() const { return { 300, heightForWidth(300) }; }

// Fractional on purpose: three bars in 100 px get 33.33 each, with no remainder piling up at the
// right end. The floor of 1 avoids dividing by zero when there are no bars.
QRectF RepBars::column(qsizetype index) const
{
    const qreal share = qreal(width()) / qreal(std::max<qsizetype>(1, shown.size()));
    return { index * share, 0, share, look.height };
}

QRectF RepBars::barBox(qsizetype index) const
{
    const qreal half = Dash::barGap(shown.size()) / 2.0;
    const QRectF cell = column(index);
    return cell.adjusted(half, 0, -half, 0);
}

QRect RepBars::cell(qsizetype index) const
{
    // Whole pixels from ⌈i × W ÷ n⌉: exactly the points pressableAt gives to bar i.
    const qsizetype count = std::max<qsizetype>(1, shown.size());
    // For 3 bars in 100 px the edges are 0, 34, 67 and 100, and pressableAt gives x = 33 to bar 0
    // (99 ÷ 100) and x = 34 to bar 1 (102 ÷ 100). Change the two formulas together. With more bars
    // than pixels some cells are 0 wide and no tap reaches them.
    const auto edge = [&](qsizetype at) { return int((qint64(at) * width() + count - 1) / count); };
    return QRect(edge(index), 0, edge(index + 1) - edge(index), int(look.height));
}

QRect RepBars::barRect(const QString &key) const
{
    const auto found = byKey.constFind(key);
    return found == byKey.cend() ? QRect() : cell(*found);
}

QRect RepBars::pressablePlace(int index) const { return cell(index); }

std::optional<int> RepBars::pressableAt(const QPoint &point) const
{
    if (shown.isEmpty() || point.y() < 0 || point.y() >= look.height || point.x() < 0 || point.x() >= width())
        return std::nullopt;
    // The checks above leave width() at least 1 and the list non-empty, so both the division and
    // the clamp are valid. Points in the label row were already turned away.
    return int(std::clamp<qsizetype>(qsizetype(qint64(point.x()) * shown.size() / width()), 0, shown.size() - 1));
}

void RepBars::pressPressable(int index)
{
    if (onPick)
        onPick(shown[index]);
}

QList<PaintedItem> RepBars::paintedItems() const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    QList<PaintedItem> items;
    items.reserve(shown.size());
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const RepBar &bar = shown[at];
        items << PaintedItem { .key = u"rep-bar-"_s + bar.key, .rect = cell(at), .role = QAccessible::Button,
            .name = Dash::barName(ctx, bar), .pressable = true, .selectable = !look.mini,
            .selected = look.picked == bar.key };
    }
    return items;
}

void RepBars::pressItem(const QString &key)
{
    // Cutting before the prefix is tested does no harm, as both the prefix and a known key are
    // required; other keys are ignored.
    const auto found = byKey.constFind(key.mid(u"rep-bar-"_s.size()));
    if (key.startsWith(u"rep-bar-"_s) && found != byKey.cend())
        pressPressable(int(*found));
}

// The first bar decides for the whole chart; an empty one is named as nights.
QString RepBars::itemsName() const { return Dash::chartUnit(Ctx::forMeasuring(this), RepChart { .months = !shown.isEmpty() && shown[0].isMonth() }); }

void RepBars::paintEvent(QPaintEvent *event)
{
    if (shown.isEmpty())
        return;
    const Ctx &ctx = Ctx::of(this);
    const qreal dpr = devicePixelRatioF();
    // The bars, the line and the labels are drawn once per bars and look, size, language and
    // colours; every other paint (a hover, the focus moving, an expose) only copies them.
    const LayerKey key { drawn, size(), ctx.version, int(ctx.language), dpr };
    if (!(layerKey == key)) {
        layerKey = key;
        // The full redraw below already uses the current pick.
        repicked.clear();
        layer = QPixmap((QSizeF(size()) * dpr).toSize());
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::Antialiasing);
        paintBars(onLayer, 0, shown.size() - 1);
        paintLabels(onLayer);
    }
    // The list is emptied as it is taken, so later paints only copy.
    for (const qsizetype at : std::exchange(repicked, {}))
        repaintAround(at);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The target is in logical pixels but the source in the pixmap's own: at a ratio of 2, an
    // exposed 50 × 20 at (10, 0) is read as 100 × 40 from (20, 0).
    painter.drawPixmap(event->rect(), layer, QRectF(QPointF(event->rect().topLeft()) * dpr, QSizeF(event->rect().size()) * dpr));
    if (const std::optional<int> focused = keyboardItem()) {
        QPainterPath shape;
        shape.addRoundedRect(column(*focused), 4, 4);
        paintPressFeedback(painter, shape, Qt::transparent, ctx.colors.primary, pressLook(*focused));
    }
}

void RepBars::repaintAround(qsizetype at)
{
    // A picked bar's outline reaches past its column: its neighbours are drawn again with it.
    const qsizetype first = std::max<qsizetype>(0, at - 2);
    const qsizetype last = std::min<qsizetype>(shown.size() - 1, at + 2);
    // Down to the labels: the outline reaches below the bars too.
    const QRectF area(column(first).left(), 0, column(last).right() - column(first).left(), look.height + labelGap);
    QPainter onLayer(&layer);
    onLayer.setRenderHint(QPainter::Antialiasing);
    // paintBars draws the reference line across the full width; the clip keeps that translucent
    // line from being laid over itself, and darkened, outside the cleared strip.
    onLayer.setClipRect(area);
    // Source mode really erases: filling with transparent in the usual mode would leave the old
    // outline and let translucent parts build up.
    onLayer.setCompositionMode(QPainter::CompositionMode_Source);
    onLayer.fillRect(area, Qt::transparent);
    onLayer.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintBars(onLayer, first, last);
}

void RepBars::paintBars(QPainter &painter, qsizetype first, qsizetype last) const
{
    const TolloraColors &colors = Ctx::of(this).colors;
    for (qsizetype at = first; at <= last; ++at) {
        const QRectF box = barBox(at);
        painter.save();
        painter.translate(box.topLeft());
        BarPainter(shown[at], look.picked == shown[at].key, look.mini, colors).paint(painter, box.size());
        painter.restore();
    }
    if (look.refPct)
        paintReference(painter);
}

// Needs look.refPct to be set; paintBars checks it.
void RepBars::paintReference(QPainter &painter) const
{
    const TolloraColors &colors = Ctx::of(this).colors;
    RefPainter(*look.refPct, withOpacity(colors.ink, refOpacity)).paint(painter, QSizeF(width(), look.height));
    if (!look.refLabel)
        return;
    // The same clamp and formula as RefPainter, so label and line agree: 60 % of a 170 high chart
    // puts both at 68.
    const qreal lineY = look.height - qreal(std::clamp(*look.refPct, 0, 100)) * look.height / 100;
    const qreal textWidth = barLabelLook.width(*look.refLabel);
    // Its lower edge 2 above the line; a line at the top keeps it inside the chart.
    const QRectF box(width() - textWidth - 2 * refLabelPadding, std::max<qreal>(0, lineY - 2 - barLabelLook.lineBox()),
        textWidth + 2 * refLabelPadding, barLabelLook.lineBox());
    painter.fillRect(box, withOpacity(colors.surface, refLabelOpacity));
    drawTextLine(painter, box, barLabelLook, *look.refLabel, colors.muted, Qt::AlignHCenter);
}

QList<RepBars::Label> RepBars::labels() const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const qreal top = look.height + labelGap;
    QList<Label> all;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        QString text = Dash::barLabel(ctx, shown, at, look.every, look.mini);
        if (text.isEmpty())
            continue;
        // Centred under its bar, but kept inside the chart at either end.
        const qreal textWidth = barLabelLook.width(text) + 1;
        // The inner max keeps the upper bound from falling below 0 when a text is wider than the
        // chart, which std::clamp does not allow.
        const qreal left = std::clamp(column(at).center().x() - textWidth / 2, qreal(0), std::max(qreal(0), width() - textWidth));
        all << Label { at, std::move(text), QRectF(left, top, textWidth, barLabelLook.lineBox()) };
    }
    // The first bar's and the firsts of months come first; every other label only where it
    // touches none of those nor the one before it, so no two ever overlap.
    const auto leads = [this](const Label &label) {
        return label.at == 0 || (!shown[label.at].isMonth() && shown[label.at].date().day() == 1);
    };
    QList<qsizetype> kept;
    // Starts one space left of the edge so that a label at x = 0 passes the test.
    qreal right = -labelSpace;
    for (qsizetype at = 0; at < all.size(); ++at) {
        // Two leads can collide as well, and then the earlier one stays. `kept` holds positions in
        // `all`, not bar indexes.
        if (leads(all[at]) && all[at].box.left() >= right + labelSpace) {
            kept << at;
            right = all[at].box.right();
        }
    }
    QList<Label> placed;
    right = -labelSpace;
    qsizetype nextLead = 0;
    for (qsizetype at = 0; at < all.size(); ++at) {
        const bool lead = nextLead < kept.size() && kept[nextLead] == at;
        // A lead that lost its place is not tried again. Others need 4 px on both sides: before a
        // kept lead starting at 100, a label ending at 96 stays and one ending at 97 goes.
        if (lead)
            ++nextLead;
        else if (leads(all[at]) || all[at].box.left() < right + labelSpace
            || (nextLead < kept.size() && all[at].box.right() + labelSpace > all[kept[nextLead]].box.left()))
            continue;
        right = all[at].box.right();
        placed << std::move(all[at]);
    }
    return placed;
}

// Runs only on a full redraw. A moved pick changes no label, and repaintAround's strip ends where
// this row begins.
void RepBars::paintLabels(QPainter &painter) const
{
    const QColor ink = Ctx::of(this).colors.muted;
    for (const Label &label : labels())
        drawTextLine(painter, label.box, barLabelLook, label.text, ink);
}

/*
 * Shows the room states as a wrapping row of swatch, icon and word. arrange is the one place where
 * rows break: heightForWidth calls it to measure and paintEvent to get the boxes, so the reported
 * height fits what is drawn. Widths come from the words in the context's language, and states()
 * supplies the same entries to sizing, painting and the spoken name.
 */
#include "state_legend.h"

#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_box.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal swatchGap = 6;
constexpr qreal iconGap = 4;
constexpr qreal entryGap = 14;
constexpr qreal rowGap = 8;
const TextLook wordLook { .size = StateLegend::textSize };

qreal entryHeight() { return std::max(wordLook.lineBox(), StateLegend::iconSize); }

} // namespace

StateLegend::StateLegend(bool withClean, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , withClean(withClean)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask heightForWidth only when the policy says so; without this, wrapped rows would
    // get the height of one.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StateLegend::setWithClean(bool on)
{
    if (on == withClean)
        return;
    withClean = on;
    refreshSpokenName();
    updateGeometry();
    update();
}

QStringList StateLegend::states() const
{
    QStringList shown = RoomState::all();
    if (!withClean)
        shown.removeAll(RoomState::clean);
    return shown;
}

QString StateLegend::spokenName() const
{
    QStringList words;
    for (const QString &state : states())
        words << stateWord(ctx(), state);
    return words.join(QStringLiteral(", "));
}

qreal StateLegend::entryWidth(const QString &state) const
{
    return swatchSide + swatchGap + iconSize + iconGap + wordLook.width(stateWord(ctx(), state));
}

qreal StateLegend::arrange(qreal width, QList<QRectF> *boxes) const
{
    const qreal height = entryHeight();
    qreal x = 0, y = 0;
    for (const QString &state : states()) {
        const qreal w = entryWidth(state);
        // The first entry of a row stays even when it is too wide, as a new row would give it no
        // more room. With width 200 and entries of 90, the second ends at 194 and the third,
        // starting at 208, wraps.
        if (x > 0 && x + w > width) {
            x = 0;
            y += height + rowGap;
        }
        // Boxes are added in the order of states(), which paintEvent relies on when it pairs the
        // two lists by index.
        if (boxes)
            *boxes << QRectF(x, y, w, height);
        x += w + entryGap;
    }
    return y + height;
}

int StateLegend::heightForWidth(int width) const { return int(std::ceil(arrange(width, nullptr))); }

QSize StateLegend::sizeHint() const
{
    qreal width = 0;
    for (const QString &state : states())
        width += entryWidth(state) + entryGap;
    // The loop adds a gap after the last entry too, so one is taken off again.
    width = std::max<qreal>(0, width - entryGap);
    return { int(std::ceil(width)), int(std::ceil(entryHeight())) };
}

QSize StateLegend::minimumSizeHint() const
{
    qreal widest = 0;
    for (const QString &state : states())
        widest = std::max(widest, entryWidth(state));
    // The narrowest useful width holds the longest entry; the height here is one row, and
    // heightForWidth gives the rest.
    return { int(std::ceil(widest)), int(std::ceil(entryHeight())) };
}

void StateLegend::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QList<QRectF> boxes;
    arrange(width(), &boxes);
    const QStringList shown = states();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString &state = shown[i];
        const QRectF entry = boxes[i];
        const qreal middle = entry.center().y();
        StateBox::paint(
            painter, QRectF(entry.left(), middle - swatchSide / 2, swatchSide, swatchSide), c, state, swatchRadius);
        // Repair and staying take their ink from the theme's colours; the other states use their
        // board tone's foreground.
        const QColor ink = state == RoomState::repair ? c.danger
            : state == RoomState::staying             ? c.link
                                                      : BoardTones::of(c, state).fg;
        const qreal iconLeft = entry.left() + swatchSide + swatchGap;
        Icon::paint(
            painter, QRectF(iconLeft, middle - iconSize / 2, iconSize, iconSize), stateIcon(state), ink, iconSize);
        const qreal wordLeft = iconLeft + iconSize + iconGap;
        drawTextLine(painter, QRectF(wordLeft, entry.top(), entry.right() - wordLeft, entry.height()), wordLook,
            stateWord(ctx(), state), c.muted);
    }
}

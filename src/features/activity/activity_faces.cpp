/*
 * Lays out and paints one activity row (LineFace) and the details panel that goes with it
 * (PanelFace). The constructors turn an ActivityItem into finished texts, so measuring and
 * painting work from stored strings. For a given width heightAt() tells the room needed, and
 * paint() walks through the same steps to fill it. The two must therefore change together, or the
 * drawing no longer fits its height. Both faces also give their content as one spoken text.
 */
#include "activity_faces.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/paint/rounded_box.h"
#include "core/paint/shown_text.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/tone.h"
#include "sentences/activity_sentence.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal rowPadding = 12;
constexpr qreal badgeSide = 36;
constexpr qreal badgeRadius = 11;
constexpr qreal badgeIcon = 18;
constexpr qreal timeGap = 10;
// A longer time text is held to this width, so it cannot squeeze out the sentence beside it.
constexpr qreal widestTime = 112;
constexpr qreal metaGap = 3;
constexpr qreal metaIcon = 14;
constexpr qreal metaIconGap = 4;
constexpr qreal doerDeviceGap = 10;
const TextLook sentenceLook { .size = 14.5, .weight = QFont::Medium };
const TextLook metaLook { .size = 12.5 };

constexpr qreal panelRadius = 12;
constexpr qreal panelPadding = 12;
constexpr qreal panelBottom = 12;
constexpr qreal panelGap = 10;
constexpr qreal boxRadius = 10;
constexpr qreal narrowestBox = 96;
constexpr qreal boxPaddingX = 12;
constexpr qreal boxPaddingY = 8;
constexpr qreal labelGap = 2;
constexpr qreal arrowSide = 18;
constexpr qreal arrowGap = 8;
const TextLook boxLabelLook { .size = 11.5 };
const TextLook boxValueLook { .size = 16, .weight = QFont::DemiBold };
const TextLook panelLook { .size = 12.5 };

// An exact match for the room type's rate, but a prefix for seasons, so every action beginning
// with "season." gets the note. Others get an empty text, which the panel takes as no note.
QString rateNote(const Ctx &ctx, const QString &action)
{
    if (action != u"roomtype.rate_changed" && !action.startsWith(u"season."_s))
        return {};
    return tr2(ctx, u"Bookings already made keep their rate."_s, u"আগের বুকিংয়ের ভাড়া বদলায়নি।"_s);
}

QString deviceLine(const Ctx &ctx, const ActivityItem &item)
{
    QStringList parts { platformLabel(ctx, item.platform) };
    // An empty device name is left out altogether, so no two separators meet.
    if (!item.device.isEmpty())
        parts << Paint::shownPart(item.device);
    parts << roleLabel(ctx, item.roleName);
    return tr2(ctx, u"Device"_s, u"ডিভাইস"_s) + u": "_s + parts.join(u" · "_s);
}

} // namespace

LineFace::LineFace(const Ctx &ctx, const ActivityItem &item, const QHash<QString, QString> &names)
    : look(activityLook(item.action))
    , deviceIcon(platformIcon(item.platform))
    , said(Paint::shownPart(activitySentence(
               ctx, item.action, item.data, names, item.newValue, item.oldValue, item.subject, item.summary)),
          sentenceLook)
    , doer(Paint::shownPart(item.userName) + u" · "_s + roleLabel(ctx, item.roleName))
    , device(platformLabel(ctx, item.platform))
    , doerWidth(metaLook.width(doer))
    , deviceWidth(metaLook.width(device))
{
    // Sets the time text and its width; columnsAt() needs that width, so this has to happen before
    // any measuring.
    retime(ctx, item);
}

// Returns true only when the wording changed. The time's width may then differ, which moves the
// edge of the text column and can change the row's height.
bool LineFace::retime(const Ctx &ctx, const ActivityItem &item)
{
    const QString now = relativeTime(ctx, item.createdAt);
    if (now == when)
        return false;
    when = now;
    // Rounded up so the text is not cut by a fraction of a pixel, then capped: 80.2 becomes 81,
    // and 130 becomes 112.
    timeWidth = std::min(widestTime, std::ceil(metaLook.width(when)));
    return true;
}

QString LineFace::spoken() const { return said.text() + u". "_s + doer + u", "_s + device + u", "_s + when; }

LineFace::Columns LineFace::columnsAt(qreal width) const
{
    // The sentence gets what the badge indent, the gap and the time leave over, and at least 1 so
    // that a very narrow row still has a valid width.
    return { std::max<qreal>(1, width - indent - timeGap - timeWidth), timeWidth };
}

// Expects the width of the text column, not of the row. Between the two texts lie 10 + 14 + 4 =
// 28, so a doer of 120 and a device of 60 need 208.
bool LineFace::metaOnOneLine(qreal width) const
{
    return doerWidth + doerDeviceGap + metaIcon + metaIconGap + deviceWidth <= width;
}

qreal LineFace::heightAt(qreal width) const
{
    const Columns columns = columnsAt(width);
    const qreal meta = metaLook.lineBox() * (metaOnOneLine(columns.text) ? 1 : 2);
    const qreal text = said.heightAt(int(columns.text)) + metaGap + meta;
    // The badge sets the lower limit: 12 + 36 + 12 = 60, however short the text is.
    return std::ceil(rowPadding * 2 + std::max(badgeSide, text));
}

void LineFace::paint(QPainter &painter, qreal width, const TolloraColors &colors, const Ctx &ctx, bool divider) const
{
    // Drawn inside the top padding, so the divider adds nothing to heightAt().
    if (divider)
        painter.fillRect(QRectF(0, 0, width, 1), colors.line);
    const ToneColors tone = toneColors(ctx, look.tone);
    const QRectF badge(0, rowPadding, badgeSide, badgeSide);
    Paint::drawRoundedBox(painter, badge, badgeRadius, tone.background);
    Icon::paint(painter, badge, look.icon, tone.foreground, badgeIcon);

    const Columns columns = columnsAt(width);
    const qreal sentenceHeight = said.heightAt(int(columns.text));
    drawParagraph(
        painter, QRectF(indent, rowPadding, columns.text, sentenceHeight), sentenceLook, said.text(), colors.ink);
    qreal y = rowPadding + sentenceHeight + metaGap;
    // A doer wider than the column is cut to it. metaOnOneLine() is false in that case, so the
    // device moves to the line below.
    const qreal doerShown = std::min(columns.text, doerWidth);
    drawTextLine(painter, QRectF(indent, y, doerShown, metaLook.lineBox()), metaLook, doer, colors.muted);
    qreal x = indent + doerShown + doerDeviceGap;
    if (!metaOnOneLine(columns.text)) {
        x = indent;
        y += metaLook.lineBox();
    }
    Icon::paint(painter, QRectF(x, y, metaIcon, metaLook.lineBox()), deviceIcon, colors.muted, metaIcon);
    x += metaIcon + metaIconGap;
    // The box ends where the text column ends, whichever line the device is on, so it stays clear
    // of the time.
    drawTextLine(painter, QRectF(x, y, std::max<qreal>(0, width - columns.time - timeGap - x), metaLook.lineBox()),
        metaLook, device, colors.muted);
    drawTextLine(painter, QRectF(width - columns.time, rowPadding, columns.time, metaLook.lineBox()), metaLook, when,
        colors.muted, Qt::AlignRight);
}

PanelFace::PanelFace(const Ctx &ctx, const ActivityItem &item)
    : pair(beforeAfter(ctx, item))
    , beforeLabel(tr2(ctx, u"Before"_s, u"আগে"_s))
    , afterLabel(tr2(ctx, u"After"_s, u"পরে"_s))
    , note(rateNote(ctx, item.action))
    , device(deviceLine(ctx, item))
{
    // Rebuilt only when there is a pair; the widths in boxesAt() are then measured on the same
    // texts that are painted.
    if (pair)
        pair = BeforeAfter { Paint::shownPart(pair->before), Paint::shownPart(pair->after) };
}

QString PanelFace::spoken() const
{
    QStringList parts;
    // The parts are read in the order they are painted: before, after, note, device.
    if (pair)
        parts << beforeLabel + u": "_s + pair->before << afterLabel + u": "_s + pair->after;
    if (!note.isEmpty())
        parts << note;
    parts << device;
    // Each part read as a sentence of its own; the note ends with its own stop.
    for (QString &part : parts)
        if (!part.endsWith(u'.') && !part.endsWith(u'।'))
            part += u'.';
    return parts.join(u' ');
}

// Each box is as wide as its value, within limits. With 300 of room, two boxes of 100 need 100 + 8
// + 18 + 8 + 100 = 234 and share a line; two of 140 need 314, so the second goes below.
PanelFace::Boxes PanelFace::boxesAt(qreal width) const
{
    if (!pair)
        return {};
    // Never less than the narrowest box: std::clamp below needs its lower limit to be no greater
    // than its upper one.
    const qreal inner = std::max<qreal>(narrowestBox, width - LineFace::indent - panelPadding * 2);
    const qreal height = boxPaddingY * 2 + boxLabelLook.lineBox() + labelGap + boxValueLook.lineBox();
    const auto boxWidth = [&](const QString &value) {
        return std::clamp(std::ceil(boxValueLook.width(value)) + boxPaddingX * 2, narrowestBox, inner);
    };
    const qreal left = LineFace::indent + panelPadding;
    const qreal top = panelPadding;
    Boxes boxes;
    boxes.before = QRectF(left, top, boxWidth(pair->before), height);
    boxes.arrow = QRectF(boxes.before.right() + arrowGap, top, arrowSide, height);
    const qreal afterWidth = boxWidth(pair->after);
    if (boxes.arrow.right() + arrowGap + afterWidth <= left + inner) {
        boxes.after = QRectF(boxes.arrow.right() + arrowGap, top, afterWidth, height);
        boxes.height = height;
    } else {
        // The arrow keeps its place beside the first box; only the second box starts again at the
        // left.
        boxes.after = QRectF(left, top + height + panelGap, afterWidth, height);
        boxes.height = height * 2 + panelGap;
    }
    return boxes;
}

qreal PanelFace::heightAt(qreal width) const
{
    const qreal text = std::max<qreal>(1, width - LineFace::indent - panelPadding * 2);
    qreal height = panelPadding;
    if (pair)
        height += boxesAt(width).height + panelGap;
    if (!note.isEmpty())
        height += panelLook.paragraphHeight(note, text) + panelGap;
    height += panelLook.paragraphHeight(device, text) + panelPadding;
    // The last 12 are empty space under the frame, which is why paint() takes panelBottom off
    // again.
    return height + panelBottom;
}

// The label and the value are told apart by size and colour, and the old value is also struck
// through.
void PanelFace::paintBox(QPainter &painter, const TolloraColors &colors, const QRectF &box, const QString &label,
    const QString &value, bool before) const
{
    Paint::drawRoundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, colors.surface, colors.line, 1);
    const QRectF inner = box.adjusted(boxPaddingX, boxPaddingY, -boxPaddingX, -boxPaddingY);
    drawTextLine(painter, QRectF(inner.left(), inner.top(), inner.width(), boxLabelLook.lineBox()), boxLabelLook, label,
        colors.muted);
    const QRectF valueBox(
        inner.left(), inner.top() + boxLabelLook.lineBox() + labelGap, inner.width(), boxValueLook.lineBox());
    drawTextLine(painter, valueBox, boxValueLook, value, before ? colors.muted : colors.ink);
    if (before) {
        const qreal y = valueBox.center().y();
        // The stroke is as long as the value, but stops at the box when the value is wider than
        // it.
        const qreal length = std::min(valueBox.width(), boxValueLook.width(value));
        painter.setPen(QPen(colors.muted, 1.5));
        painter.drawLine(QPointF(valueBox.left(), y), QPointF(valueBox.left() + length, y));
    }
}

void PanelFace::paint(QPainter &painter, qreal width, const TolloraColors &colors) const
{
    const QRectF frame(LineFace::indent, 0, width - LineFace::indent, heightAt(width) - panelBottom);
    Paint::drawRoundedBox(painter, frame.adjusted(0.5, 0.5, -0.5, -0.5), panelRadius, colors.fill, colors.line, 1);
    qreal y = panelPadding;
    if (pair) {
        const Boxes boxes = boxesAt(width);
        paintBox(painter, colors, boxes.before, beforeLabel, pair->before, true);
        Icon::paint(painter, boxes.arrow, u"arrow_forward"_s, colors.muted, arrowSide);
        paintBox(painter, colors, boxes.after, afterLabel, pair->after, false);
        // Moves down by the same amounts that heightAt() adds up, here and after the note, so the
        // device line ends exactly one padding above the frame's lower edge.
        y += boxes.height + panelGap;
    }
    // The same width as in heightAt(), so the paragraphs wrap as they were measured.
    const qreal textWidth = std::max<qreal>(1, frame.width() - panelPadding * 2);
    const qreal left = frame.left() + panelPadding;
    if (!note.isEmpty()) {
        const qreal height = panelLook.paragraphHeight(note, textWidth);
        drawParagraph(painter, QRectF(left, y, textWidth, height), panelLook, note, colors.ink);
        y += height + panelGap;
    }
    drawParagraph(painter, QRectF(left, y, textWidth, panelLook.paragraphHeight(device, textWidth)), panelLook, device,
        colors.muted);
}

/*
 * Paints the tape row by row from the top, then its frame. paintTape asks the layout which rows
 * the exposed area reaches; for each, paintRow lays the grounds and labels first, then the bars
 * over them and last the rule along its top edge. The frame comes after the rows because it covers
 * what they put into the rounded corners. Bars name their bookings by index, so the scene's data
 * has to be the answer its layout was built from.
 */
#include "tape_paint.h"

#include "core/format/l10n_x.h"
#include "core/paint/painted_once.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "features/calendar/calendar_texts.h"
#include "features/calendar/fill_level.h"
#include "tape_words.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tapeRadius = 12;
constexpr qreal barRadius = 9;
constexpr qreal barOutline = 1.5;
constexpr qreal barPadding = 7;
constexpr qreal labelPadding = 10;
// Multiplied into the colour's own alpha, not set in its place.
constexpr qreal stripesOpacity = 0.18;
constexpr qreal capsuleHeight = 18;
const TextLook tapeMutedLook { .size = 11, .lineHeight = 1.2 };
const TextLook tapeDayLook { .size = 17, .weight = 700, .lineHeight = 1.15 };
const TextLook tapeLabelLook { .size = 13, .weight = 700 };
const TextLook tapeTypeLook { .size = 12.5, .weight = 700, .lineHeight = 1.2 };
const TextLook tapeFigureLook { .size = 12.5, .weight = 700 };
const TextLook tapeNoteLook { .size = 11.5, .weight = 600, .lineHeight = 1.2 };
const TextLook barNumberLook { .size = 12, .weight = 700, .lineHeight = 1.15 };
const TextLook barNameLook { .size = 11, .lineHeight = 1.15 };

// A gradient, where there is one, is used in place of the fill; an invalid outline means none is
// drawn.
struct BarColors {
    QColor fill;
    std::optional<LinearGradient> gradient;
    QColor ink;
    QColor outline;
};

// The legend under the tape uses the same tones, so a colour changed here has to change there too.
BarColors barColors(const TolloraColors &c, TapeKind kind)
{
    switch (kind) {
    case TapeKind::in: {
        const StateTone staying = BoardTones::of(c, u"staying"_s);
        return { staying.bg, staying.gradient, QColor(Qt::white), {} };
    }
    case TapeKind::gone:
        return { c.disabled, {}, c.muted, {} };
    case TapeKind::wait:
        return { c.orangeSoft, {}, c.orangeInk, c.accent };
    case TapeKind::repair:
        return { c.fill, {}, c.muted, c.line };
    case TapeKind::booked:
        // Goes on to the return below the switch; with no default, a compiler can warn when a kind
        // is added and not handled here.
        break;
    }
    return { c.blueSoft, {}, c.blueInk, c.primary };
}

// Goes clockwise from the top left. Qt counts angles against the clock from three o'clock, so each
// rounded corner sweeps -90: the top right from 90 to 0, the bottom right from 0 to -90. The
// radius is capped at half the height, so the corners of one side can't overlap: a bar 32 high
// keeps 9, one 12 high gets 6.
QPainterPath barShape(const QRectF &box, bool squareStart, bool squareEnd)
{
    const qreal r = std::min(barRadius, box.height() / 2);
    QPainterPath path;
    path.moveTo(box.left() + (squareStart ? 0 : r), box.top());
    path.lineTo(box.right() - (squareEnd ? 0 : r), box.top());
    if (squareEnd)
        path.lineTo(box.topRight());
    else
        path.arcTo(QRectF(box.right() - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(box.right(), box.bottom() - (squareEnd ? 0 : r));
    if (squareEnd)
        path.lineTo(box.bottomRight());
    else
        path.arcTo(QRectF(box.right() - 2 * r, box.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(box.left() + (squareStart ? 0 : r), box.bottom());
    if (squareStart)
        path.lineTo(box.bottomLeft());
    else
        path.arcTo(QRectF(box.left(), box.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(box.left(), box.top() + (squareStart ? 0 : r));
    if (squareStart)
        path.lineTo(box.topLeft());
    else
        path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

// The bar's ground: the same few sizes come back across the tape, so each is painted once and copied.
void paintBarGround(QPainter &painter, const Ctx &ctx, const TapeBar &bar)
{
    const BarColors look = barColors(ctx.colors, bar.kind);
    const QColor gradientStart = look.gradient ? look.gradient->colors.value(0) : QColor();
    // What changes the picture has to be in the key, or a bar would come back in another's look.
    // The position is left out, so equal bars in other rows share one picture. The cuts pack into
    // one number: 0 for none, 1 for the end, 2 for the start, 3 for both. Muted is there for the
    // repair stripes.
    const QString key = u"tape-bar|%1|%2|%3|%4|%5|%6|%7|%8"_s.arg(int(bar.kind))
                            .arg(bar.rect.width())
                            .arg(bar.rect.height())
                            .arg(int(bar.cutStart) * 2 + int(bar.cutEnd))
                            .arg(look.fill.rgba())
                            .arg(look.outline.rgba())
                            .arg(gradientStart.rgba())
                            .arg(ctx.colors.muted.rgba());
    Paint::paintOnce(painter, bar.rect, key, [&](QPainter &p) {
        const QRectF box = bar.rect;
        const QPainterPath shape = barShape(box, bar.cutStart, bar.cutEnd);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(look.gradient ? QBrush(look.gradient->toQt(box)) : QBrush(look.fill));
        p.drawPath(shape);
        if (bar.kind == TapeKind::repair) {
            p.save();
            // Keeps the stripes inside the rounded corners; restore() lifts the clip again before
            // the outline.
            p.setClipPath(shape);
            QColor stripes = ctx.colors.muted;
            stripes.setAlphaF(stripes.alphaF() * stripesOpacity);
            RepairStripes(stripes).paint(p, box);
            p.restore();
        }
        if (look.outline.isValid()) {
            p.setPen(QPen(look.outline, barOutline));
            p.setBrush(Qt::NoBrush);
            // Moved in by half the pen, 0.75, so the whole stroke stays inside the bar's box.
            p.drawPath(barShape(box.adjusted(barOutline / 2, barOutline / 2, -barOutline / 2, -barOutline / 2),
                bar.cutStart, bar.cutEnd));
        }
    });
}

void paintBar(QPainter &painter, const TapeScene &scene, const TapeBar &bar)
{
    paintBarGround(painter, scene.ctx, bar);
    const QColor ink = barColors(scene.ctx.colors, bar.kind).ink;
    const QRectF inside = bar.rect.adjusted(barPadding, 0, -barPadding, 0);
    // Only a room under repair has a bar without a run, and there is no booking to look up.
    if (!bar.run) {
        drawTextLine(painter, inside, barNumberLook, TapeWords::underRepair(scene.ctx), ink, Qt::AlignHCenter,
            TextOverflow::ScaleDown);
        return;
    }
    const CalBooking &booking = scene.data.bookings()[bar.run->booking];
    const QString number = TapeWords::barNumber(scene.ctx, booking, booking.runs[bar.run->run]);
    // The name goes in only if it fits whole: a bar 114 wide leaves 100 for it. If not, the number
    // stands alone, scaled down where it has to be.
    const bool named = !booking.name.isEmpty() && barNameLook.width(booking.name) <= bar.rect.width() - 2 * barPadding;
    if (!named) {
        drawTextLine(painter, inside, barNumberLook, number, ink, Qt::AlignLeft, TextOverflow::ScaleDown);
        return;
    }
    const qreal both = barNumberLook.lineBox() + barNameLook.lineBox();
    const qreal top = bar.rect.center().y() - both / 2;
    drawTextLine(painter, QRectF(inside.left(), top, inside.width(), barNumberLook.lineBox()), barNumberLook, number, ink,
        Qt::AlignLeft, TextOverflow::ScaleDown);
    drawTextLine(painter, QRectF(inside.left(), top + barNumberLook.lineBox(), inside.width(), barNameLook.lineBox()),
        barNameLook, booking.name, ink);
}

// Leaves 10 before the label and 4 ahead of the first day: 90 of the 104 wide, 38 of the 52 on
// phones.
QRectF labelBox(const TapeLayout &layout, const TapeRow &row)
{
    return QRectF(labelPadding, row.top, layout.label() - labelPadding - 4, row.height);
}

void paintHead(QPainter &painter, const TapeScene &scene, const TapeRow &row)
{
    const TolloraColors &c = scene.ctx.colors;
    const TapeLayout &layout = scene.layout;
    const QDate today = layout.inputs().today;
    if (!layout.inputs().phone)
        drawTextLine(painter, labelBox(layout, row), tapeTypeLook, tr2(scene.ctx, u"Room"_s, u"রুম"_s), c.muted);
    const QStringList weekdays = weekdayNames(scene.ctx);
    for (int i = 0; i < layout.inputs().days; ++i) {
        const QDate day = layout.inputs().start.addDays(i);
        const QRectF box = layout.dayBox(row, i);
        if (const QColor ground = tapeDayColor(scene.ctx, day, today); ground.isValid())
            painter.fillRect(box, ground);
        const QRectF inside = box.adjusted(3, 6, -3, -6);
        qreal y = inside.top();
        // Each call moves y on by its line, so the order of the calls is the order down the head.
        const auto line = [&](const TextLook &look, const QString &text, const QColor &color) {
            drawTextLine(painter, QRectF(inside.left(), y, inside.width(), look.lineBox()), look, text, color,
                Qt::AlignHCenter, TextOverflow::ScaleDown);
            y += look.lineBox();
        };
        // Qt numbers Monday 1 to Sunday 7, so % 7 turns Sunday into 0: the names have to start
        // with Sunday.
        line(tapeMutedLook, weekdays.value(day.dayOfWeek() % 7), c.muted);
        line(tapeDayLook, L10nX::n(scene.ctx, day.day()), day == today ? c.link : c.ink);
        // The month stands in the first column and at each 1st: a window from the 29th names it
        // there and again where the next month begins.
        line(tapeMutedLook, i == 0 || day.day() == 1 ? monthShort(scene.ctx, day) : u" "_s, c.muted);
        const QString figure = TapeWords::headFigure(scene.ctx, scene.data, day, today);
        // Measured up from the bottom, so it lines up in all columns whatever the lines above
        // take.
        const QRectF capsule(inside.left(), inside.bottom() - capsuleHeight, inside.width(), capsuleHeight);
        QColor ink = c.muted;
        // Days gone by keep the muted figure without a capsule; from today on, its colours tell
        // how full the day is.
        if (day >= today) {
            const Fill fill = fillOf(scene.data.free(day), scene.data.cap());
            ink = FillColors::fillText(c, fill);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(FillColors::fillBg(c, fill));
            painter.drawRoundedRect(capsule, capsuleHeight / 2, capsuleHeight / 2);
        }
        drawTextLine(painter, capsule.adjusted(4, 0, -4, 0), tapeMutedLook, figure, ink, Qt::AlignHCenter,
            TextOverflow::ScaleDown);
    }
}

void paintBand(QPainter &painter, const TapeScene &scene, const TapeRow &row)
{
    const TolloraColors &c = scene.ctx.colors;
    const TapeLayout &layout = scene.layout;
    painter.fillRect(QRectF(0, row.top, layout.label() + layout.dayWidth() * layout.inputs().days, row.height), c.fill);
    const QRectF label = labelBox(layout, row);
    // On phones the type's name has its own row above, so the label only says what the figures
    // are.
    if (layout.inputs().phone) {
        drawTextLine(painter, label, tapeMutedLook, tr2(scene.ctx, u"Free"_s, u"খালি"_s), c.muted);
    } else {
        const qreal both = tapeTypeLook.lineBox() + tapeMutedLook.lineBox();
        const qreal top = label.center().y() - both / 2;
        drawTextLine(painter, QRectF(label.left(), top, label.width(), tapeTypeLook.lineBox()), tapeTypeLook, row.type.name,
            c.ink, Qt::AlignLeft, TextOverflow::ScaleDown);
        drawTextLine(painter, QRectF(label.left(), top + tapeTypeLook.lineBox(), label.width(), tapeMutedLook.lineBox()),
            tapeMutedLook, TapeWords::bandSub(scene.ctx, scene.setup, row.type.id), c.muted, Qt::AlignLeft,
            TextOverflow::ScaleDown);
    }
    const QDate today = layout.inputs().today;
    for (int i = 0; i < layout.inputs().days; ++i) {
        const QDate day = layout.inputs().start.addDays(i);
        const QString figure = TapeWords::bandFigure(scene.ctx, scene.data, day, today, row.type.id);
        if (figure.isEmpty())
            continue;
        // Counted for this type alone, where the head asks without a type.
        const Fill fill = fillOf(scene.data.free(day, row.type.id), scene.data.cap(row.type.id));
        drawTextLine(painter, layout.dayBox(row, i).adjusted(2, 0, -2, 0), tapeFigureLook, figure,
            FillColors::fillText(c, fill), Qt::AlignHCenter, TextOverflow::ScaleDown);
    }
}

// For titles that need more room than the label column: the text may run over the days. Without a
// ground the row stays as it was.
void paintFullLine(QPainter &painter, const TapeScene &scene, const TapeRow &row, const QString &text, const QColor &color,
    const QColor &ground = {})
{
    const QRectF across(0, row.top, scene.layout.label() + scene.layout.dayWidth() * scene.layout.inputs().days, row.height);
    if (ground.isValid())
        painter.fillRect(across, ground);
    drawTextLine(painter, across.adjusted(labelPadding, 0, -labelPadding, 0), tapeNoteLook, text, color, Qt::AlignLeft,
        TextOverflow::ScaleDown);
}

// `index` is the row's place in the layout's rows, the same count hoverCell uses.
void paintDays(QPainter &painter, const TapeScene &scene, const TapeRow &row, qsizetype index)
{
    const TapeLayout &layout = scene.layout;
    for (int i = 0; i < layout.inputs().days; ++i) {
        const QDate day = layout.inputs().start.addDays(i);
        QColor ground = tapeDayColor(scene.ctx, day, layout.inputs().today);
        // An empty hoverCell equals no pair, so nothing is washed then. A day without a ground of
        // its own starts from the surface, since an invalid colour has nothing to blend from.
        if (scene.hoverCell == std::pair(index, i))
            ground = lerpColor(ground.isValid() ? ground : scene.ctx.colors.surface, scene.ctx.colors.greenSoft,
                scene.hoverLevel);
        if (ground.isValid())
            painter.fillRect(layout.dayBox(row, i), ground);
    }
}

void paintRow(QPainter &painter, const TapeScene &scene, const TapeRow &row, qsizetype index)
{
    const TolloraColors &c = scene.ctx.colors;
    switch (row.kind) {
    case TapeRow::Kind::head:
        paintHead(painter, scene, row);
        break;
    case TapeRow::Kind::typeTitle:
        paintFullLine(painter, scene, row, TapeWords::typeTitle(scene.ctx, row.type, scene.setup), c.ink, c.fill);
        break;
    case TapeRow::Kind::band:
        paintBand(painter, scene, row);
        break;
    case TapeRow::Kind::laneTitle:
        paintFullLine(painter, scene, row, TapeWords::notGiven(scene.ctx), c.accentInk);
        break;
    case TapeRow::Kind::room:
        paintDays(painter, scene, row, index);
        drawTextLine(painter, labelBox(scene.layout, row), tapeLabelLook, row.room.number, c.ink, Qt::AlignLeft,
            TextOverflow::ScaleDown);
        break;
    case TapeRow::Kind::lane:
        paintDays(painter, scene, row, index);
        // On phones the laneTitle row above says this already.
        if (row.firstLane && !scene.layout.inputs().phone)
            drawTextLine(painter, labelBox(scene.layout, row), tapeNoteLook, TapeWords::notGiven(scene.ctx), c.accentInk,
                Qt::AlignLeft, TextOverflow::ScaleDown);
        break;
    }
    // After the days, or their grounds would cover the bars.
    for (const TapeBar &bar : row.bars)
        paintBar(painter, scene, bar);
    if (index > 0) {
        painter.setPen(QPen(c.line, 1));
        painter.drawLine(QPointF(0, row.top + 0.5), QPointF(painter.device()->width(), row.top + 0.5));
    }
}

// The tape's rounded corners: the card's surface over what lies outside them, then the outline.
// Only the corners are masked, so a scroll step masks what it uncovers and no more.
void paintFrame(QPainter &painter, const TolloraColors &c, const QSizeF &size, const QRectF &exposed)
{
    // Placed by the given size, not by the exposed strip, so the corners stay with the tape while
    // it scrolls.
    const QRectF box(QPointF(0, 0), size);
    QPainterPath rounded;
    rounded.addRoundedRect(box, tapeRadius, tapeRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.surface);
    const QSizeF corner(tapeRadius, tapeRadius);
    for (const QPointF &at : { box.topLeft(), QPointF(box.right() - tapeRadius, 0), QPointF(0, box.bottom() - tapeRadius),
             QPointF(box.right() - tapeRadius, box.bottom() - tapeRadius) }) {
        const QRectF square(at, corner);
        if (!square.intersects(exposed))
            continue;
        QPainterPath outside;
        outside.addRect(square);
        // The square less the rounded box leaves just the sliver outside the arc.
        painter.drawPath(outside.subtracted(rounded));
    }
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), tapeRadius, tapeRadius);
}

} // namespace

// The order decides for days that are more than one thing: a Saturday that is today gets the
// colour of today, and a past Saturday that of a day gone by. An ordinary day gives an invalid
// colour, so callers test isValid() before they fill.
QColor tapeDayColor(const Ctx &ctx, const QDate &day, const QDate &today)
{
    if (day == today)
        return ctx.colors.blueSoft;
    if (day < today) {
        QColor gone = ctx.colors.disabled;
        gone.setAlphaF(gone.alphaF() * 0.5);
        return gone;
    }
    if (day.dayOfWeek() >= Qt::Saturday)
        return ctx.colors.fill;
    return {};
}

void paintTape(QPainter &painter, const TapeScene &scene, const QRectF &exposed, const QSizeF &size)
{
    const auto [first, end] = scene.layout.rowsWithin(exposed.top(), exposed.bottom());
    for (qsizetype i = first; i < end; ++i)
        paintRow(painter, scene, scene.layout.rows()[i], i);
    paintFrame(painter, scene.ctx.colors, size, exposed);
}

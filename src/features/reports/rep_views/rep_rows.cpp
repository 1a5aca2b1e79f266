/*
 * Lays out, paints and hit-tests the rows of a report table in two forms, card and phone. The
 * constructor measures what does not depend on the width; linesFor then stacks head, rows and
 * totals into `lines` for one width, and painting, presses, reminders and the screen reader items
 * all read that list. Because they read it as last laid out, resizeEvent must run linesFor before
 * anything else. Tag wrapping is the one thing that makes a row's height change with the width,
 * and the same place functions serve both the height and the drawing, so the two agree.
 */
#include "rep_rows.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "features/accounts/acc_widgets/num_text.h"
#include "rep_table_rules.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace RepTableRules;

// The widths a row's first line is laid out by: its name, the value at its right (phones) and
// each of its tags.
struct RepRowMeasure {
    // The full text width; the place functions cut it to the room there is.
    qreal name = 0;
    // Stays 0 on a card, and on a phone when the row has no value to show at its right.
    qreal value = 0;
    QList<qreal> tags;
};

namespace {

constexpr qreal headHeight = 36;
constexpr qreal lineHeight = 40;
constexpr qreal subHeight = 17;
// The strip at the bottom of a row kept for its reminder button; pressablePlace leaves it out of
// the row's tap area.
constexpr qreal remindRoom = 42;
constexpr qreal blockHeight = 46;
constexpr qreal tagGap = 6;
// From one line of tags to the next.
constexpr qreal tagStep = 24;

const TextLook headLook { .size = 12, .weight = QFont::Bold };
const TextLook subLook { .size = 12, .lineHeight = 1.3 };
const TextLook tagLook { .size = 11, .weight = QFont::Bold };
const TextLook rowNameLook { .size = 14, .weight = QFont::DemiBold };
const TextLook phoneTitleLook { .size = 15, .weight = QFont::Bold };
const TextLook blockValueLook { .size = 15, .weight = 800 };

// Scales the colour's own alpha instead of replacing it: a theme colour at 0.5 faded by 0.6 ends
// at 0.3.
QColor faded(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

// The fill first, then the ink. Muted leaves the switch for the grey pair at the end, which also
// serves a value outside the enum.
std::pair<QColor, QColor> tagColors(const TolloraColors &c, TagTone tone)
{
    switch (tone) {
    case TagTone::blue:
        return { c.blueSoft, c.blueInk };
    case TagTone::amber:
        return { c.yellowSoft, c.yellowInk };
    case TagTone::green:
        return { c.greenSoft, c.greenInk };
    case TagTone::red:
        return { c.dangerSoft, c.danger };
    case TagTone::muted:
        break;
    }
    return { c.greySoft, c.greyInk };
}

// Where each tag goes after a name ending at `from`: on the name's line while they fit before
// `right`, then on lines of their own from `left`.
struct TagSpot {
    qreal x;
    qreal width;
    int line;
};

QList<TagSpot> placeTags(const QList<qreal> &widths, qreal from, qreal left, qreal right)
{
    QList<TagSpot> spots;
    qreal x = from;
    int line = 0;
    for (const qreal natural : widths) {
        // A tag wider than the whole column is cut to the column, so it fits once it has a line of
        // its own.
        const qreal width = std::min(natural, std::max<qreal>(0, right - left));
        // The second test keeps a tag already at the line's start from wrapping again, which would
        // only leave an empty line.
        if (x + width > right && x > left) {
            ++line;
            x = left;
        }
        spots << TagSpot { x, width, line };
        x += width + tagGap;
    }
    return spots;
}

// The lines the tags take under the name's own.
int tagLinesBelow(const QList<TagSpot> &spots) { return spots.isEmpty() ? 0 : spots.constLast().line; }

// Draws the tags, the name's line centred at `middle`.
void paintTags(QPainter &painter, const QList<TagSpot> &spots, qreal middle, const QList<RepTag> &tags, const TolloraColors &c)
{
    for (qsizetype at = 0; at < spots.size(); ++at) {
        const TagSpot &spot = spots[at];
        const QRectF box(spot.x, middle + spot.line * tagStep - 10, spot.width, 20);
        // Spots and tags go by the same index, so `tags` must be the list the spots were measured
        // from.
        const auto [fill, ink] = tagColors(c, tags[at].tone);
        QPainterPath shape;
        shape.addRoundedRect(box, 10, 10);
        painter.fillPath(shape, fill);
        drawTextLine(painter, box, tagLook, tags[at].text, ink, Qt::AlignCenter);
    }
}

void rule(QPainter &painter, qreal y, qreal width, const QColor &color, qreal thickness = 1)
{
    painter.fillRect(QRectF(0, y, width, thickness), color);
}

// A named empty list, so the choice of cells in paintCardLine can bind a reference in each case
// without copying a list.
const QList<RCell> noCells;

// Tells whether a card's name cell needs the laid-out name with its tags and sub line, or can be
// drawn as plain text.
bool isBlock(const RepRow &row) { return !row.sub.isEmpty() || !row.tags.isEmpty() || row.remind || row.link; }

// Declared ahead because measureRow needs it before its definition below.
QString phoneValue(const RepTable &table, const QList<RCell> &cells, int special);

// Gives the natural widths that the place functions work from. `row` is null for the totals, which
// have no tags and are named by the table's main column.
RepRowMeasure measureRow(const RepTable &table, RepRows::Form form, const RepRow *row, const QList<RCell> &cells)
{
    const int special = row ? specialColumn(table, *row) : table.main;
    const bool card = form == RepRows::Form::card;
    RepRowMeasure measured { .name = (card ? rowNameLook : phoneTitleLook).width(cellText(cells, special)) };
    if (!card) {
        const QString value = phoneValue(table, cells, special);
        // Held to phoneMainWidth so that a long value cannot take the name's room; the 2 is slack
        // around the measured text.
        measured.value = value.isEmpty() ? 0 : std::min(phoneMainWidth, blockValueLook.width(value) + 2);
    }
    if (row)
        for (const RepTag &tag : row->tags)
            measured.tags << tagLook.width(tag.text) + 16;
    return measured;
}

// Where a row's name stands on its first line (from the row's top) and where its tags go.
struct NamePlace {
    QRectF box;
    // The width the name really takes, never more than the box; the tags start after it.
    qreal shown = 0;
    QList<TagSpot> tags;
};

// The box starts after the columns before the name and their gaps: for column 2 with widths 100
// and 80 before it, at side + 180 + 2 * gap. Its top is 0, so a caller adds the line's own top.
NamePlace cardNamePlace(const RepTable &table, const RepRow &row, const RepRowMeasure &measured, const QList<qreal> &widths)
{
    const int special = specialColumn(table, row);
    qreal x = side;
    for (int at = 0; at < special && at < widths.size(); ++at)
        x += widths[at] + gap;
    // value() gives a width of 0 when the naming column lies beyond the columns, where an index
    // would fail.
    const QRectF box(x, 0, widths.value(special), lineHeight);
    const qreal shown = std::min(measured.name, box.width());
    // A name that fills the column leaves no room beside it, so its first tag already starts on
    // the next line.
    return { box, shown, placeTags(measured.tags, box.left() + shown + tagGap, box.left(), box.right()) };
}

// The value at the right of a phone block; empty when the table has none or it names the row.
QString phoneValue(const RepTable &table, const QList<RCell> &cells, int special)
{
    const std::optional<int> value = phoneMainColumn(table);
    return value && *value != special ? cellText(cells, *value) : QString();
}

// The right edge of a phone block's texts: before the chevron when the row taps.
qreal phoneRight(const RepRow *row, qreal width) { return width - (row && row->onTap ? 32 : 14); }

// The name gets what the value leaves, less a space of 8. At width 360 with a row that taps and a
// value 100 wide, the texts end at 328, so the box runs from 14 to 220 and the value starts at
// 228.
NamePlace phoneNamePlace(const RepRow *row, const RepRowMeasure &measured, qreal width)
{
    const qreal right = phoneRight(row, width);
    const QRectF box(14, 6, right - 14 - measured.value - 8, 26);
    const qreal shown = std::min(measured.name, box.width());
    return { box, shown, placeTags(measured.tags, box.left() + shown + tagGap, box.left(), box.right()) };
}

} // namespace

RepRows::RepRows(std::shared_ptr<const RepTable> shown, Form form, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
    , table(std::move(shown))
    , form(form)
{
    setObjectName(form == Form::card ? u"rep-rows"_s : u"rep-blocks"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Walks the rows in table order, so `tappable` comes out ascending, which the binary search in
    // pressableAt relies on.
    for (int at = 0; at < table->rows.size(); ++at) {
        const RepRow &row = table->rows[at];
        if (row.onTap)
            tappable << at;
        // Made once with this widget as parent, so Qt deletes it along with the rows;
        // placeReminders gives it its place later.
        if (row.remind)
            reminders.insert(at, row.remind(this));
        baseHeights << baseHeight(row);
        // Rows without tags are left out: their height is the same at every width, and rowHeight
        // takes a missing entry to mean just that.
        if (!row.tags.isEmpty())
            tagged.insert(at, std::make_shared<RepRowMeasure>(measureRow(*table, form, &row, row.cells)));
    }
    // With nothing to tap the arrows have nothing to walk, so the keyboard focus passes the table
    // by.
    setFocusPolicy(tappable.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    installPaintedItemsAccessible();
}

// The laid lines, the measures and the row numbers in `tappable` and `reminders` all stay, so
// `same` must match the old table row for row. Presses read onTap from `table`, so they use the
// new actions from here on.
void RepRows::take(std::shared_ptr<const RepTable> same) { table = std::move(same); }

// On a card a row with a sub line and a reminder is 40 + 17 + 42 = 99 high; on a phone a row with
// a second line and a reminder is 46 + 17 + 46 = 109. The lines that wrapped tags add come in
// rowHeight.
qreal RepRows::baseHeight(const RepRow &row) const
{
    if (form == Form::phone) {
        const bool second = !phoneSecondLine(*table, row).isEmpty();
        return blockHeight + (second ? subHeight : 0) + (row.remind ? remindRoom + 4 : 0);
    }
    return lineHeight + (row.sub.isEmpty() ? 0 : subHeight) + (row.remind ? remindRoom : 0);
}

// Places the tags only to count the lines they take below the name: a plain card row whose tags
// wrap onto two more lines is 40 + 2 * 24 = 88 high.
qreal RepRows::rowHeight(int at, qreal width, const QList<qreal> &widths) const
{
    const std::shared_ptr<RepRowMeasure> measured = tagged.value(at);
    if (!measured)
        return baseHeights[at];
    const RepRow &row = table->rows[at];
    const NamePlace place = form == Form::card ? cardNamePlace(*table, row, *measured, widths) : phoneNamePlace(&row, *measured, width);
    return baseHeights[at] + tagLinesBelow(place.tags) * tagStep;
}

// Each line starts where the one before ends. A card with two plain rows and totals has its head
// at 0, rows at 36 and 76 and totals at 116, 158 in all. The list returned is the member itself,
// so a call with another width rewrites it under anyone still holding the reference.
const QList<RepRows::Line> &RepRows::linesFor(qreal width) const
{
    // `laidWidth` starts at -1, so the first call for a real width lays out.
    if (width == laidWidth)
        return lines;
    laidWidth = width;
    lines.clear();
    // Room for the rows and for the head, the empty line and the totals.
    lines.reserve(table->rows.size() + 3);
    const QList<qreal> widths = columnWidths(table->cols, width);
    qreal height = 0;
    const auto add = [&](Part part, int row, qreal tall) {
        lines << Line { part, row, height, tall };
        height += tall;
    };
    // The head must stay the first line, with the rows right after it: lineOfRow counts on that.
    add(Part::head, -1, form == Form::card ? headHeight : 32);
    if (table->rows.isEmpty())
        add(Part::empty, -1, lineHeight + 8);
    for (int at = 0; at < table->rows.size(); ++at)
        add(Part::row, at, rowHeight(at, width, widths));
    if (table->totals)
        add(Part::totals, -1, form == Form::card ? lineHeight + 2 : blockHeight);
    laidHeight = height;
    return lines;
}

const RepRows::Line &RepRows::lineOfRow(int row) const { return lines[row + 1]; }

int RepRows::heightForWidth(int width) const
{
    linesFor(width);
    // Rounded up so that a fraction of a pixel does not cut the last line.
    return int(std::ceil(laidHeight));
}

QSize RepRows::sizeHint() const { return { form == Form::card ? int(minWidth(table->cols)) : 320, heightForWidth(width()) }; }

void RepRows::resizeEvent(QResizeEvent *event)
{
    // Laid out first, as placeReminders reads the tops and heights of the new lines.
    linesFor(width());
    placeReminders();
    PressableItemsView::resizeEvent(event);
}

// Puts each button under its row's name, in the strip at the bottom of the row. On a card, a row
// at 36 that is 82 high gets its button at 36 + 82 - 42 + 2 = 78.
void RepRows::placeReminders()
{
    const QList<qreal> widths = columnWidths(table->cols, width());
    for (auto it = reminders.cbegin(); it != reminders.cend(); ++it) {
        const Line &line = lineOfRow(it.key());
        const RepRow &row = table->rows[line.row];
        qreal x = form == Form::card ? side : 14;
        if (form == Form::card)
            for (int at = 0; at < specialColumn(*table, row) && at < widths.size(); ++at)
                x += widths[at] + gap;
        const QSize size = it.value()->sizeHint();
        it.value()->setGeometry(int(x), int(line.top + line.height - remindRoom + (form == Form::card ? 2 : 0)), size.width(),
            size.height());
        it.value()->show();
    }
}

// The two prefixes keep ids and places apart: a row with id "3" is "rep-row-3", while a row
// without an id at place 3 is "rep-line-3".
QString RepRows::itemKey(int row) const
{
    const std::optional<QString> &id = table->rows[row].id;
    return id ? u"rep-row-"_s + *id : u"rep-line-"_s + QString::number(row);
}

// `index` counts the tappable rows, not the table's. The reminder's strip is taken off, so a click
// beside the button does not open the row.
QRect RepRows::pressablePlace(int index) const
{
    const Line &line = lineOfRow(tappable[index]);
    return QRectF(0, line.top, width(), line.height - (table->rows[line.row].remind ? remindRoom : 0)).toRect();
}

std::optional<int> RepRows::pressableAt(const QPoint &point) const
{
    // Finds the first line whose bottom lies below the point. A bottom edge belongs to the next
    // line: with a head of 36, y = 36 is already the first row.
    const auto line = std::upper_bound(lines.cbegin(), lines.cend(), qreal(point.y()),
        [](qreal y, const Line &each) { return y < each.top + each.height; });
    if (line == lines.cend() || line->part != Part::row)
        return std::nullopt;
    // Turns the table's row into its index among the tappable rows; a row that is not there takes
    // no press.
    const auto found = std::lower_bound(tappable.cbegin(), tappable.cend(), line->row);
    if (found == tappable.cend() || *found != line->row)
        return std::nullopt;
    const int index = int(found - tappable.cbegin());
    // The line found covers the whole row, so this last check drops points in the reminder's
    // strip.
    return pressablePlace(index).contains(point) ? std::optional(index) : std::nullopt;
}

void RepRows::pressPressable(int index) { table->rows[tappable[index]].onTap(); }

// Lists the rows with their words in reading order: name, tags, then the phone's main value, as in
// "Bill 12, Due, 500". A phone's head comes first as one item. Before the first layout the list is
// empty.
QList<PaintedItem> RepRows::paintedItems() const
{
    QList<PaintedItem> items;
    const std::optional<int> value = phoneMainColumn(*table);
    if (form == Form::phone && !lines.isEmpty())
        items << PaintedItem { .key = u"rep-phone-head"_s, .rect = QRectF(0, 0, width(), lines[0].height).toRect(),
            .role = QAccessible::StaticText, .name = phoneHeadWords(*table).join(u", "_s) };
    for (const Line &line : lines) {
        if (line.part != Part::row)
            continue;
        const RepRow &row = table->rows[line.row];
        QStringList words { cellText(row.cells, specialColumn(*table, row)) };
        for (const RepTag &tag : row.tags)
            words << tag.text;
        // Left out when it is the column that names the row, or its text would be read twice.
        if (value && *value != specialColumn(*table, row) && !cellText(row.cells, *value).isEmpty())
            words << cellText(row.cells, *value);
        items << PaintedItem { .key = itemKey(line.row),
            .rect = QRectF(0, line.top, width(), line.height).toRect(),
            .role = row.onTap ? QAccessible::Button : QAccessible::StaticText,
            .name = words.join(u", "_s),
            .pressable = bool(row.onTap) };
    }
    return items;
}

// Looks among the tappable rows only, so a key such as the phone head's presses nothing.
void RepRows::pressItem(const QString &key)
{
    for (int index = 0; index < tappable.size(); ++index) {
        if (itemKey(tappable[index]) == key)
            pressPressable(index);
    }
}

void RepRows::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<qreal> widths = columnWidths(table->cols, width());
    const QRect area = event->rect();
    // Only the lines in the painted area: the first one reaching into it, on while they start in it.
    auto line = std::upper_bound(lines.cbegin(), lines.cend(), qreal(area.top()),
        [](qreal y, const Line &each) { return y < each.top + each.height; });
    for (; line != lines.cend() && line->top <= area.bottom(); ++line) {
        if (form == Form::card)
            paintCardLine(painter, *line, widths);
        else
            paintPhoneLine(painter, *line);
    }
    // Painted after the lines, so the see-through tint lies over a row's texts; pressing gives a
    // stronger tint than hovering.
    for (int index = 0; index < tappable.size(); ++index) {
        const PressLook look = pressLook(index);
        if (look.hovered || look.down)
            painter.fillRect(pressablePlace(index), faded(Ctx::of(this).colors.fill, look.down ? 0.9 : 0.6));
    }
}

// Fills come first, then the rules, then the texts, since each is painted over the one before.
void RepRows::paintCardLine(QPainter &painter, const Line &line, const QList<qreal> &widths) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    const QRectF box(0, line.top, width(), line.height);
    const bool totals = line.part == Part::totals;
    if (line.part == Part::head) {
        painter.fillRect(box, faded(c.blueSoft, 0.55));
        rule(painter, box.top(), width(), c.line);
    } else if (totals) {
        painter.fillRect(box, c.fill);
    } else if (line.part == Part::row && shaded(line.row)) {
        painter.fillRect(box, faded(c.fill, 0.35));
    }
    rule(painter, box.bottom() - 1, width(), c.line);
    if (totals)
        rule(painter, box.top(), width(), faded(c.ink, 0.35), 1.5);
    if (line.part == Part::empty) {
        drawTextLine(painter, box.adjusted(side, 0, -side, 0), TextLook { .size = 14 },
            table->empty.value_or(tr2(Ctx::of(this), u"Nothing in this time."_s, u"এই সময়ে কিছু নেই।"_s)), c.muted);
        return;
    }
    // Null for the head and the totals, so what follows tests `row` before it reads anything of a
    // row.
    const RepRow *row = line.part == Part::row ? &table->rows[line.row] : nullptr;
    const QList<RCell> &cells = row ? row->cells : totals ? *table->totals : noCells;
    const QColor ink = row && row->muted ? c.muted : c.ink;
    const int special = row ? specialColumn(*table, *row) : table->main;
    qreal x = side;
    for (int at = 0; at < table->cols.size(); ++at) {
        const RepCol &col = table->cols[at];
        // Only the first 40 of a taller row, so figures and plain texts stay level with the name
        // and not with the middle of the block.
        const QRectF cell(x, line.top, widths[at], line.part == Part::head ? line.height : lineHeight);
        x += widths[at] + gap;
        if (line.part == Part::head) {
            drawTextLine(painter, cell, headLook, col.title, c.link, col.numeric ? Qt::AlignRight : Qt::AlignLeft);
            continue;
        }
        const QString text = cellText(cells, at);
        // A link row's first cell is drawn as its name even in a numeric column, so it falls
        // through to the name's drawing.
        if (col.numeric && !(row && row->link && at == special)) {
            paintNumText(painter, cell, NumWords { .text = text, .bold = totals }, c, ink);
            continue;
        }
        if (row && at == special && isBlock(*row)) {
            const NamePlace place = cardNamePlace(*table, *row, measureRow(*table, form, row, cells), widths);
            drawTextLine(painter, QRectF(cell.left(), cell.top(), place.shown, cell.height()), rowNameLook, text,
                row->link ? c.link : ink);
            paintTags(painter, place.tags, cell.center().y(), row->tags, c);
            // The sub line moves down by the lines the tags took: 32 below the row's top without
            // wrapped tags, 56 with one line of them.
            if (!row->sub.isEmpty())
                drawTextLine(painter,
                    QRectF(cell.left(), cell.bottom() - 8 + tagLinesBelow(place.tags) * tagStep, cell.width(), subHeight),
                    subLook, row->sub, c.muted);
            continue;
        }
        const int weight = totals ? 800 : at == table->main ? QFont::DemiBold : QFont::Normal;
        drawTextLine(painter, cell, TextLook { .size = 14, .weight = weight }, text, ink);
    }
}

void RepRows::paintPhoneLine(QPainter &painter, const Line &line) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    const QRectF box(0, line.top, width(), line.height);
    const std::optional<int> value = phoneMainColumn(*table);
    rule(painter, box.top(), width(), c.line);
    if (line.part == Part::head) {
        painter.fillRect(box.adjusted(0, 1, 0, 0), faded(c.blueSoft, 0.55));
        const qreal inset = phoneHeadInset(*table);
        const QStringList heads = phoneHeadWords(*table);
        drawTextLine(painter, box.adjusted(14, 0, -inset - phoneMainWidth, 0), headLook, heads.value(0), c.link);
        // Set in by phoneHeadInset, so that the value's head keeps clear of the chevrons' room
        // when rows tap.
        if (heads.size() > 1)
            drawTextLine(painter, QRectF(box.right() - inset - phoneMainWidth, box.top(), phoneMainWidth, box.height()),
                headLook, heads[1], c.link, Qt::AlignRight);
        return;
    }
    if (line.part == Part::empty) {
        drawTextLine(painter, box.adjusted(14, 0, -14, 0), TextLook { .size = 14 },
            table->empty.value_or(tr2(Ctx::of(this), u"Nothing in this time."_s, u"এই সময়ে কিছু নেই।"_s)), c.muted);
        return;
    }
    const RepRow *row = line.part == Part::row ? &table->rows[line.row] : nullptr;
    if (!row)
        painter.fillRect(box.adjusted(0, 1, 0, 0), c.fill);
    // Head and empty lines have returned by now, so a line without a row is the totals, and
    // linesFor adds that line only when the table has totals.
    const QList<RCell> &cells = row ? row->cells : *table->totals;
    const int special = row ? specialColumn(*table, *row) : table->main;
    const qreal right = phoneRight(row, width());
    const QString main = phoneValue(*table, cells, special);
    const RepRowMeasure measured = measureRow(*table, form, row, cells);
    const qreal valueWidth = measured.value;
    const QString second = row ? phoneSecondLine(*table, *row) : QString();
    const NamePlace place = phoneNamePlace(row, measured, width());
    const QRectF titleBox = place.box.translated(0, line.top);
    drawTextLine(painter, QRectF(titleBox.topLeft(), QSizeF(place.shown, titleBox.height())), phoneTitleLook,
        cellText(cells, special), row && row->link ? c.link : row && row->muted ? c.muted : c.ink);
    if (row)
        paintTags(painter, place.tags, titleBox.center().y(), row->tags, c);
    // Below the title and its wrapped tags: for a row at 100 the title ends at 132, so one line of
    // tags puts this text at 156.
    if (!second.isEmpty())
        drawTextLine(painter, QRectF(14, titleBox.bottom() + tagLinesBelow(place.tags) * tagStep, titleBox.width(), subHeight),
            subLook, second, c.muted);
    if (!main.isEmpty()) {
        const QRectF valueBox(right - valueWidth, titleBox.top(), valueWidth, 26);
        // `value` is set here, because phoneValue gives text only when there is such a column.
        if (table->cols[*value].numeric)
            paintNumText(painter, valueBox, NumWords { .text = main, .bold = true, .size = 15 }, c, c.ink);
        else
            drawTextLine(painter, valueBox, TextLook { .size = 15, .weight = QFont::Bold }, main, c.ink, Qt::AlignRight);
    }
    // Stands in the 32 that phoneRight keeps free: 6 after the texts, 20 wide, 6 before the edge.
    if (row && row->onTap)
        Icon::paint(painter, QRectF(right + 6, titleBox.top() + 3, 20, 20), u"chevron_right"_s, c.muted, 20);
}

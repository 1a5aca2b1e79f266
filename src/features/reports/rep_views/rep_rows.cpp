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

namespace {

constexpr qreal headHeight = 36;
constexpr qreal lineHeight = 40;
constexpr qreal subHeight = 17;
constexpr qreal remindRoom = 42;
constexpr qreal blockHeight = 46;
constexpr qreal tagGap = 6;

const TextLook headLook { .size = 12, .weight = QFont::Bold };
const TextLook subLook { .size = 12, .lineHeight = 1.3 };
const TextLook tagLook { .size = 11, .weight = QFont::Bold };

QColor faded(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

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

// Draws the tags from `x` on the line centred at `middle`, as far as `right`.
void paintTags(QPainter &painter, qreal x, qreal middle, qreal right, const QList<RepTag> &tags, const TolloraColors &c)
{
    for (const RepTag &tag : tags) {
        const qreal width = tagLook.width(tag.text) + 16;
        if (x + width > right)
            return;
        const QRectF box(x, middle - 10, width, 20);
        const auto [fill, ink] = tagColors(c, tag.tone);
        QPainterPath shape;
        shape.addRoundedRect(box, 10, 10);
        painter.fillPath(shape, fill);
        drawTextLine(painter, box, tagLook, tag.text, ink, Qt::AlignCenter);
        x += width + tagGap;
    }
}

void rule(QPainter &painter, qreal y, qreal width, const QColor &color, qreal thickness = 1)
{
    painter.fillRect(QRectF(0, y, width, thickness), color);
}

bool isBlock(const RepRow &row) { return !row.sub.isEmpty() || !row.tags.isEmpty() || row.remind || row.link; }

} // namespace

RepRows::RepRows(std::shared_ptr<const RepTable> shown, Form form, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
    , table(std::move(shown))
    , form(form)
{
    setObjectName(form == Form::card ? u"rep-rows"_s : u"rep-blocks"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    for (int at = 0; at < table->rows.size(); ++at) {
        const RepRow &row = table->rows[at];
        if (row.onTap)
            tappable << at;
        if (row.remind)
            reminders.insert(at, row.remind(this));
    }
    setFocusPolicy(tappable.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    installPaintedItemsAccessible();
}

qreal RepRows::rowHeight(const RepRow &row) const
{
    if (form == Form::phone) {
        const bool second = !phoneSecondLine(*table, row).isEmpty();
        return blockHeight + (second ? subHeight : 0) + (row.remind ? remindRoom + 4 : 0);
    }
    return lineHeight + (row.sub.isEmpty() ? 0 : subHeight) + (row.remind ? remindRoom : 0);
}

QList<RepRows::Line> RepRows::layLines(qreal &height) const
{
    QList<Line> laid;
    height = 0;
    const auto add = [&](Part part, int row, qreal tall) {
        laid << Line { part, row, height, tall };
        height += tall;
    };
    add(Part::head, -1, form == Form::card ? headHeight : 32);
    if (table->rows.isEmpty())
        add(Part::empty, -1, lineHeight + 8);
    for (int at = 0; at < table->rows.size(); ++at)
        add(Part::row, at, rowHeight(table->rows[at]));
    if (table->totals)
        add(Part::totals, -1, form == Form::card ? lineHeight + 2 : blockHeight);
    return laid;
}

int RepRows::heightForWidth(int) const
{
    qreal height = 0;
    layLines(height);
    return int(std::ceil(height));
}

QSize RepRows::sizeHint() const { return { form == Form::card ? int(minWidth(table->cols)) : 320, heightForWidth(0) }; }

void RepRows::resizeEvent(QResizeEvent *event)
{
    qreal height = 0;
    lines = layLines(height);
    placeReminders();
    PressableItemsView::resizeEvent(event);
}

void RepRows::placeReminders()
{
    const QList<qreal> widths = columnWidths(table->cols, width());
    for (const Line &line : std::as_const(lines)) {
        QWidget *remind = line.part == Part::row ? reminders.value(line.row) : nullptr;
        if (!remind)
            continue;
        const RepRow &row = table->rows[line.row];
        qreal x = form == Form::card ? side : 14;
        if (form == Form::card)
            for (int at = 0; at < specialColumn(*table, row) && at < widths.size(); ++at)
                x += widths[at] + gap;
        const QSize size = remind->sizeHint();
        remind->setGeometry(int(x), int(line.top + line.height - remindRoom + (form == Form::card ? 2 : 0)), size.width(),
            size.height());
        remind->show();
    }
}

QString RepRows::itemKey(int row) const
{
    const std::optional<QString> &id = table->rows[row].id;
    return id ? u"rep-row-"_s + *id : u"rep-line-"_s + QString::number(row);
}

QRect RepRows::pressablePlace(int index) const
{
    for (const Line &line : lines) {
        if (line.part == Part::row && line.row == tappable[index])
            return QRectF(0, line.top, width(), line.height - (table->rows[line.row].remind ? remindRoom : 0)).toRect();
    }
    return {};
}

void RepRows::pressPressable(int index) { table->rows[tappable[index]].onTap(); }

QList<PaintedItem> RepRows::paintedItems() const
{
    QList<PaintedItem> items;
    const std::optional<int> value = phoneMainColumn(*table);
    for (const Line &line : lines) {
        if (line.part != Part::row)
            continue;
        const RepRow &row = table->rows[line.row];
        QStringList words { cellText(row.cells, specialColumn(*table, row)) };
        for (const RepTag &tag : row.tags)
            words << tag.text;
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
    for (const Line &line : std::as_const(lines)) {
        if (line.top > event->rect().bottom() || line.top + line.height < event->rect().top())
            continue;
        if (form == Form::card)
            paintCardLine(painter, line, widths);
        else
            paintPhoneLine(painter, line);
    }
    for (int index = 0; index < tappable.size(); ++index) {
        const PressLook look = pressLook(index);
        if (look.hovered || look.down)
            painter.fillRect(pressablePlace(index), faded(Ctx::of(this).colors.fill, look.down ? 0.9 : 0.6));
    }
}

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
    const RepRow *row = line.part == Part::row ? &table->rows[line.row] : nullptr;
    const QList<RCell> cells = row ? row->cells : totals ? *table->totals : QList<RCell>();
    const QColor ink = row && row->muted ? c.muted : c.ink;
    const int special = row ? specialColumn(*table, *row) : table->main;
    qreal x = side;
    for (int at = 0; at < table->cols.size(); ++at) {
        const RepCol &col = table->cols[at];
        const QRectF cell(x, line.top, widths[at], line.part == Part::head ? line.height : lineHeight);
        x += widths[at] + gap;
        if (line.part == Part::head) {
            drawTextLine(painter, cell, headLook, col.title, c.link, col.numeric ? Qt::AlignRight : Qt::AlignLeft);
            continue;
        }
        const QString text = cellText(cells, at);
        if (col.numeric && !(row && row->link && at == special)) {
            paintNumText(painter, cell, NumWords { .text = text, .bold = totals }, c, ink);
            continue;
        }
        if (row && at == special && isBlock(*row)) {
            const TextLook look { .size = 14, .weight = QFont::DemiBold };
            const qreal shown = std::min(look.width(text), cell.width());
            drawTextLine(painter, QRectF(cell.left(), cell.top(), shown, cell.height()), look, text, row->link ? c.link : ink);
            paintTags(painter, cell.left() + shown + tagGap, cell.center().y(), cell.right(), row->tags, c);
            if (!row->sub.isEmpty())
                drawTextLine(painter, QRectF(cell.left(), cell.bottom() - 8, cell.width(), subHeight), subLook, row->sub,
                    c.muted);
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
        const QString left = table->main < table->cols.size() ? table->cols[table->main].title : QString();
        drawTextLine(painter, box.adjusted(14, 0, -inset - phoneMainWidth, 0), headLook, left, c.link);
        if (value)
            drawTextLine(painter, QRectF(box.right() - inset - phoneMainWidth, box.top(), phoneMainWidth, box.height()),
                headLook, table->cols[*value].title, c.link, Qt::AlignRight);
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
    const QList<RCell> cells = row ? row->cells : *table->totals;
    const int special = row ? specialColumn(*table, *row) : table->main;
    const qreal right = box.right() - (row && row->onTap ? 32 : 14);
    const QString main = value && *value != special ? cellText(cells, *value) : QString();
    const qreal valueWidth = main.isEmpty() ? 0 : std::min(phoneMainWidth, TextLook { .size = 15, .weight = 800 }.width(main) + 2);
    const QString second = row ? phoneSecondLine(*table, *row) : QString();
    const qreal top = box.top() + 6;
    const QRectF titleBox(14, top, right - 14 - valueWidth - 8, 26);
    const TextLook titleLook { .size = 15, .weight = QFont::Bold };
    const QString title = cellText(cells, special);
    const qreal shown = std::min(titleLook.width(title), titleBox.width());
    drawTextLine(painter, QRectF(titleBox.topLeft(), QSizeF(shown, titleBox.height())), titleLook, title,
        row && row->link ? c.link : row && row->muted ? c.muted : c.ink);
    if (row)
        paintTags(painter, 14 + shown + tagGap, titleBox.center().y(), titleBox.right(), row->tags, c);
    if (!second.isEmpty())
        drawTextLine(painter, QRectF(14, top + 26, titleBox.width(), subHeight), subLook, second, c.muted);
    if (!main.isEmpty()) {
        const QRectF valueBox(right - valueWidth, top, valueWidth, 26);
        if (table->cols[*value].numeric)
            paintNumText(painter, valueBox, NumWords { .text = main, .bold = true, .size = 15 }, c, c.ink);
        else
            drawTextLine(painter, valueBox, TextLook { .size = 15, .weight = QFont::Bold }, main, c.ink, Qt::AlignRight);
    }
    if (row && row->onTap)
        Icon::paint(painter, QRectF(right + 6, top + 3, 20, 20), u"chevron_right"_s, c.muted, 20);
}

/*
 * Measures and draws one palette row. sizeHint and paint build on the same heading height and text
 * metrics, so the space reserved for a row matches what is drawn in it; change them together.
 * paint draws the heading first, if the row has one, and the body in what remains of the rectangle
 * below. The row comes from the model as a pointer, and a null one is neither drawn nor measured.
 */
#include "palette_row_delegate.h"

#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/kbd.h"
#include "features/shell/command_palette/palette_model.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr qreal iconSize = 20;
constexpr qreal iconGap = 12;
constexpr qreal sidePad = 12;
constexpr qreal rowPadY = 10;
constexpr qreal capGap = 10;
constexpr qreal headingTop = 10;
constexpr qreal headingBottom = 4;
constexpr qreal selectedRadius = 10;
constexpr int selectedWashAlpha = 26; // 10 %

const TextLook labelText { .size = 15 };
const TextLook selectedLabelText { .size = 15, .weight = QFont::DemiBold };
const TextLook secondLine { .size = 12.5 };
const TextLook headingText { .size = 12, .weight = QFont::DemiBold };

// An index without row data yields an empty variant, whose value here is a null pointer; both
// callers test for it.
const PaletteRow *rowOf(const QModelIndex &index) { return index.data(PaletteModel::RowRole).value<const PaletteRow *>(); }

bool hasSecondLine(const PaletteRow &row) { return row.item.hint && !hintIsKeyCap(*row.item.hint); }

qreal headingHeight(const PaletteRow &row)
{
    return row.headed ? headingTop + headingText.lineBox() + headingBottom : 0;
}

qreal bodyHeight(const PaletteRow &row)
{
    // Measured with the plain label look even for a selected row, so the height does not depend on
    // the selection.
    const qreal text = labelText.lineBox() + (hasSecondLine(row) ? secondLine.lineBox() : 0);
    // The icon sets a floor of 20 + 2 * 10 = 40, even when the text is lower.
    return std::max(iconSize, text) + 2 * rowPadY;
}

void paintHeading(QPainter &painter, const QRectF &box, const PaletteRow &row, const Ctx &ctx)
{
    const QRectF line(box.left() + sidePad, box.top() + headingTop, box.width() - 2 * sidePad, headingText.lineBox());
    drawTextLine(painter, line, headingText, paletteGroupLabel(ctx, row.item.group), ctx.colors.muted);
}

void paintBody(QPainter &painter, const QRectF &box, const PaletteRow &row, bool selected, const TolloraColors &c)
{
    if (selected) {
        QColor wash = c.primary;
        wash.setAlpha(selectedWashAlpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawRoundedRect(box, selectedRadius, selectedRadius);
    }
    const QRectF icon(box.left() + sidePad, box.center().y() - iconSize / 2, iconSize, iconSize);
    Icon::paint(painter, icon, row.item.icon, selected ? c.primary : c.muted, iconSize);

    // right is the edge the label must stop at. In a box from 0 to 600 it starts at 588; a key cap
    // 30 wide spans 558 to 588 and moves it to 548, while the label starts at 12 + 20 + 12 = 44.
    qreal right = box.right() - sidePad;
    if (row.item.hint && hintIsKeyCap(*row.item.hint)) {
        const QSizeF cap = keyCapSize(*row.item.hint);
        const QRectF capBox(right - cap.width(), box.center().y() - cap.height() / 2, cap.width(), cap.height());
        paintKeyCap(painter, capBox, *row.item.hint, false, c);
        right = capBox.left() - capGap;
    }
    const qreal left = icon.right() + iconGap;
    const bool twoLines = hasSecondLine(row);
    const qreal textHeight = labelText.lineBox() + (twoLines ? secondLine.lineBox() : 0);
    const QRectF label(left, box.center().y() - textHeight / 2, right - left, labelText.lineBox());
    drawTextLine(painter, label, selected ? selectedLabelText : labelText, row.item.label, c.ink);
    if (twoLines)
        drawTextLine(painter, QRectF(left, label.bottom(), label.width(), secondLine.lineBox()), secondLine,
                     *row.item.hint, c.muted);
}

} // namespace

void PaletteRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const PaletteRow *row = rowOf(index);
    if (!row)
        return;
    const Ctx &ctx = Ctx::of(option.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(option.rect);
    const qreal heading = headingHeight(*row);
    if (row->headed)
        paintHeading(*painter, box, *row, ctx);
    // The top is lowered by the heading's height, so the selection wash covers the body only.
    paintBody(*painter, box.adjusted(0, heading, 0, 0), *row, option.state.testFlag(QStyle::State_Selected), ctx.colors);
    painter->restore();
}

QSize PaletteRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const PaletteRow *row = rowOf(index);
    if (!row)
        return {};
    // Rounded up because row sizes are whole pixels, and a cut fraction would leave the row too
    // short for its content.
    return { option.rect.width(), int(std::ceil(headingHeight(*row) + bodyHeight(*row))) };
}

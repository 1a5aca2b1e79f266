/*
 * Builds the shared pieces out of kit widgets, spaced by the constants below. Callbacks are moved
 * down to the control that fires them: the title row passes its own to the back arrow, and the
 * check row wraps its own in a tap handler. State stays in the widgets themselves: the error in
 * its label, the pair's arrangement in its layout's direction, the check in the control's selected
 * flag.
 */
#include "signup_parts.h"

#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int partsTitleGap = 4;
constexpr qreal titleSize = 22;
constexpr int fieldGap = 6;
constexpr qreal errorSize = 12.5;
constexpr int pairGapBeside = 12;
constexpr int pairGapStacked = 14;
// The check row: the box in a square of 40, the text 12 below the row's top.
constexpr int checkArea = 40;
constexpr int checkTextGap = 4;
constexpr int checkTextTop = 12;
constexpr int checkRowPadding = 6;
constexpr qreal checkTextSize = 13.5;
constexpr qreal checkRadius = 4;
constexpr qreal rowRadius = 12;

} // namespace

KitLabel *kitText(const QString &text, qreal size, int weight, QColor TolloraColors::*role)
{
    return new KitLabel(text, size, weight, role);
}

QWidget *backArrow(const Ctx &ctx, std::function<void()> onBack)
{
    return new TopIconButton(u"arrow_back"_s, tr2(ctx, u"Back"_s, u"ফিরে যান"_s), std::move(onBack));
}

QWidget *stepTitleRow(const Ctx &ctx, const QString &title, std::function<void()> onBack)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(partsTitleGap);
    layout->addWidget(backArrow(ctx, std::move(onBack)));
    layout->addWidget(kitText(title, titleSize, QFont::Bold), 1);
    return row;
}

ErrorField::ErrorField(const QString &label, QWidget *input, QWidget *parent)
    : QWidget(parent)
    , errorLine(new KitLabel({}, errorSize, QFont::Medium, &TolloraColors::danger))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(fieldGap);
    column->addWidget(new FieldBox(label, input));
    column->addWidget(errorLine);
    // A hidden line takes neither height nor the column's gap, so a field without an error is no
    // taller than its box.
    errorLine->hide();
}

void ErrorField::setError(const QString &error)
{
    errorLine->setText(error);
    errorLine->setVisible(!error.isEmpty());
}

QString ErrorField::error() const { return errorLine->text(); }

FieldPair::FieldPair(QWidget *first, QWidget *second, QWidget *parent)
    : QWidget(parent)
    , layout(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(pairGapStacked);
    // Equal stretch shares the width evenly when side by side; the top alignment keeps the inputs
    // level when just one field shows an error line.
    layout->addWidget(first, 1, Qt::AlignTop);
    layout->addWidget(second, 1, Qt::AlignTop);
}

bool FieldPair::isBeside() const { return layout->direction() == QBoxLayout::LeftToRight; }

// The pair starts stacked and is rearranged here once its width is known. The layout is touched
// only when the width crosses the limit: 459 stays stacked with a gap of 14, 460 goes side by side
// with 12.
void FieldPair::resizeEvent(QResizeEvent *event)
{
    const bool beside = width() >= besideFrom;
    if (beside != isBeside()) {
        layout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        layout->setSpacing(beside ? pairGapBeside : pairGapStacked);
    }
    QWidget::resizeEvent(event);
}

CheckRow::CheckRow(const QString &text, bool checked, std::function<void(bool)> onChanged, QWidget *parent)
    : PaintedControl(QAccessible::CheckBox, parent)
    , label(kitText(text, checkTextSize))
{
    // Mouse events over the text go to the row, so the text belongs to the tap target as much as
    // the box.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    // The box is painted, not laid out, so the left margin of 44 keeps its place free.
    layout->setContentsMargins(checkArea + checkTextGap, checkTextTop, 0, checkRowPadding);
    layout->addWidget(label);
    // 52 high at least, so that a single line of text still leaves room for the box's square.
    setMinimumHeight(checkArea + 2 * checkRowPadding);
    setSelected(checked);
    // The state flips first, so the callback, and whatever it asks of the row, sees the new value.
    // The starting state is not reported. The callback is called unchecked and must not be empty.
    setTap([this, onChanged = std::move(onChanged)] {
        setSelected(!isSelected());
        onChanged(isSelected());
    });
}

QString CheckRow::spokenName() const { return label->text(); }

void CheckRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), rowRadius, rowRadius);
    paintFeedback(painter, shape, c.barHover);
    // Centres the box of 18 in its square of 40: 11 from the left and 6 + 11 = 17 from the top. It
    // does not move down when the text wraps.
    const qreal boxTop = checkRowPadding + (checkArea - boxSide) / 2;
    const QRectF box((checkArea - boxSide) / 2, boxTop, boxSide, boxSide);
    if (isChecked()) {
        QPainterPath filled;
        filled.addRoundedRect(box, checkRadius, checkRadius);
        painter.fillPath(filled, c.primary);
        Icon::paint(painter, box, u"check"_s, Qt::white, boxSide - 2);
    } else {
        painter.setPen(QPen(c.muted, 2));
        // A pen of 2 straddles its path, so the inset of 1 keeps the outline within the same 18 as
        // the filled box; the radius shrinks with it.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), checkRadius - 1, checkRadius - 1);
    }
}

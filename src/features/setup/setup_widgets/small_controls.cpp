/*
 * Paints small controls by hand: chips, compact buttons, a number stepper, a row of choices and
 * the text of a dropdown entry. Chips, buttons and choices measure and draw through the shared
 * Row, so their size hints follow what is painted. The stepper and the choice row report a press
 * to their callback and leave their own value as it is. Several sizes grow when the context is
 * narrow.
 */
#include "small_controls.h"

#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "dashed_border.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int phoneTouch = 44;
constexpr qreal chipIcon = 16;
constexpr qreal gap = 6;

// The limit itself is not a phone: 599 counts as one, 600 does not.
bool onPhone(const QWidget *w) { return Ctx::of(w).width < 600; }

void roundedBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &fill, const QColor &border)
{
    // A fully transparent border means no pen at all, which is how callers ask for a fill without
    // an outline.
    painter.setPen(border.alpha() ? QPen(border, 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// One row: an icon, a label and side words, measured and drawn alike.
struct Row {
    QString icon;
    QString label;
    TextLook look;
    QString side;
    TextLook sideLook;

    // Each gap counts only with the part it separates. With an icon, a 40-wide label and 20-wide
    // side words this is 16 + 6 + 40 + 6 + 20 = 88.
    qreal width() const
    {
        return (icon.isEmpty() ? 0 : chipIcon + gap) + look.width(label)
            + (side.isEmpty() ? 0 : gap + sideLook.width(side));
    }

    void paint(QPainter &painter, QRectF box, const QColor &ink, const QColor &sideInk) const
    {
        // Centres the row when it fits; a row too wide starts at the left edge instead of spilling
        // out before it.
        qreal x = box.left() + std::max<qreal>(0, (box.width() - width()) / 2);
        if (!icon.isEmpty()) {
            Icon::paint(painter, QRectF(x, box.center().y() - chipIcon / 2, chipIcon, chipIcon), icon, ink, chipIcon);
            x += chipIcon + gap;
        }
        // When space is short the label gives way and the side words keep their width. The 88-wide
        // row above in a box of 80 leaves the label 80 - 22 - 26 = 32.
        const qreal room = box.right() - x - (side.isEmpty() ? 0 : gap + sideLook.width(side));
        const qreal labelWidth = std::min(look.width(label), std::max<qreal>(0, room));
        drawTextLine(painter, QRectF(x, box.top(), labelWidth, box.height()), look, label, ink);
        if (!side.isEmpty())
            drawTextLine(painter, QRectF(x + labelWidth + gap, box.top(), sideLook.width(side), box.height()), sideLook,
                side, sideInk);
    }
};

} // namespace

PickChip::PickChip(const QString &label, PickLook look, std::function<void()> onTap, const QString &sideText,
    const QString &icon, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , label(label)
    , sideText(sideText)
    , icon(icon)
    , chipLook(look)
{
    setTap(std::move(onTap));
    setSelected(look == PickLook::on);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize PickChip::sizeHint() const
{
    // Measured in the heavier weight even though an unselected chip is painted in a lighter one,
    // so the width does not depend on the look.
    const Row row { icon, label, { .size = 13, .weight = QFont::DemiBold }, sideText, { .size = 12 } };
    // The 28 is the 14 on either side that paintEvent takes off again.
    return { int(std::ceil(row.width() + 28)), onPhone(this) ? phoneTouch : 36 };
}

void PickChip::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    const qreal radius = box.height() / 2;
    const bool on = chipLook == PickLook::on;
    if (on)
        roundedBox(painter, box, radius, c.primary, Qt::transparent);
    else if (chipLook == PickLook::normal)
        roundedBox(painter, box, radius, Qt::transparent, c.line);
    else
        DashedBorder(c.line, 99).paint(painter, box);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    // Drawn after the background and before the words, so the feedback tints the chip without
    // covering its label.
    paintFeedback(painter, shape, on ? QColor(255, 255, 255, 30) : c.fill);
    const QColor ink = on ? QColor(Qt::white) : chipLook == PickLook::dashed ? c.muted : c.ink;
    QColor side = on ? QColor(255, 255, 255, 204) : c.muted;
    const Row row { icon, label, { .size = 13, .weight = on ? QFont::DemiBold : QFont::Medium }, sideText,
        { .size = 12 } };
    row.paint(painter, box.adjusted(14, 0, -14, 0), ink, side);
}

SmallButton::SmallButton(const QString &label, std::function<void()> onPressed, const QString &icon,
    const QString &trailingIcon, bool danger, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , label(label)
    , icon(danger && icon.isEmpty() ? u"delete_outline"_s : icon)
    , trailingIcon(danger ? QString() : trailingIcon)
    , danger(danger)
{
    setTap(std::move(onPressed));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize SmallButton::sizeHint() const
{
    // The two spaces stand in as side words, which adds the gap before the trailing icon; the
    // icon's own 16 is added below. A 40-wide label without a leading icon asks for 40 + 6 + 24 +
    // 16 = 86 plus the width of the spaces.
    const Row row { icon, label, { .size = 13.5, .weight = QFont::DemiBold },
        trailingIcon.isEmpty() ? QString() : u"  "_s, {} };
    return { int(std::ceil(std::max<qreal>(34, row.width() + 24 + (trailingIcon.isEmpty() ? 0 : chipIcon)))), 34 };
}

void SmallButton::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    if (!danger)
        roundedBox(painter, box, 10, c.fill, c.line);
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    paintFeedback(painter, shape, danger ? c.dangerSoft : c.line);
    const QColor ink = danger ? c.danger : c.ink;
    const qreal trailing = trailingIcon.isEmpty() ? 0 : chipIcon + gap;
    const Row row { icon, label, { .size = 13.5, .weight = QFont::DemiBold }, {}, {} };
    // The strip for the trailing icon is cut off first, so the label is centred in what remains
    // and does not run under the icon.
    row.paint(painter, box.adjusted(12, 0, -12 - trailing, 0), ink, ink);
    if (!trailingIcon.isEmpty())
        Icon::paint(painter, QRectF(box.right() - 12 - chipIcon, box.center().y() - chipIcon / 2, chipIcon, chipIcon),
            trailingIcon, ink, chipIcon);
}

// Shows a number between a lowering and a raising button. A press only proposes the next value
// through onChanged; the number shown stays as constructed, so storing the change is up to the
// receiver.
NumberStepper::NumberStepper(
    int value, int min, int max, std::function<void(int)> onChanged, const QString &semanticsLabel, QWidget *parent)
    : QWidget(parent)
    , value(value)
    , min(min)
    , max(max)
    , onChanged(std::move(onChanged))
{
    setAccessibleName(semanticsLabel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int NumberStepper::buttonSide() const { return onPhone(this) ? phoneTouch : 34; }

// Two buttons, 48 for the number and a 1-pixel border above and below: 116 by 36, or 136 by 46 on
// a phone.
QSize NumberStepper::sizeHint() const { return { 2 * buttonSide() + 48, buttonSide() + 2 }; }

void NumberStepper::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    roundedBox(painter, rect(), 12, c.fill, c.line);
    const int s = buttonSide();
    const QRectF lower(1, 1, s, s);
    const QRectF raise(width() - 1 - s, 1, s, s);
    Icon::paint(painter, lower, u"remove"_s, canLower() ? c.ink : c.disabled, 20);
    Icon::paint(painter, raise, u"add"_s, canRaise() ? c.ink : c.disabled, 20);
    drawTextLine(painter, QRectF(s, 0, width() - 2 * s, height()), { .size = 16, .weight = QFont::Bold },
        L10nX::n(Ctx::of(this), value), c.ink, Qt::AlignHCenter);
}

void NumberStepper::mousePressEvent(QMouseEvent *event)
{
    const int s = buttonSide();
    const qreal x = event->position().x();
    // The ends match the painted icons, and a press on the number between them does nothing. At a
    // width of 116 with 34-wide buttons, x below 34 lowers and x above 82 raises.
    if (x < s && canLower() && onChanged)
        onChanged(value - 1);
    else if (x > width() - s && canRaise() && onChanged)
        onChanged(value + 1);
}

// Offers choices side by side with the current one raised on its own box. Painting, pressing and
// sizing all take their rectangles from pieces(), so what is drawn is what responds.
ChoiceRow::ChoiceRow(QList<Choice> choices, QVariant value, std::function<void(const QVariant &)> onChanged,
    QVariant dangerValue, QWidget *parent)
    : QWidget(parent)
    , choices(std::move(choices))
    , value(std::move(value))
    , onChanged(std::move(onChanged))
    , dangerValue(std::move(dangerValue))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The first match wins when values repeat. With -1 no choice is raised and all labels are muted.
int ChoiceRow::chosenIndex() const
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].value == value)
            return i;
    return -1;
}

QColor ChoiceRow::inkOf(int index) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    if (index != chosenIndex())
        return c.muted;
    // An invalid dangerValue means no choice is dangerous; without this test it could equal a
    // choice whose value is also invalid.
    return dangerValue.isValid() && choices[index].value == dangerValue ? c.danger : c.ink;
}

QList<QRectF> ChoiceRow::pieces() const
{
    // Laid out in a wrapping row inside a 4-pixel inset.
    QList<QRectF> out;
    const qreal h = onPhone(this) ? phoneTouch : 38;
    qreal x = 4;
    qreal y = 4;
    // A floor of 200 keeps a widget that has no real width yet from breaking after every choice.
    const qreal right = std::max(width(), 200) - 4;
    for (const Choice &choice : choices) {
        // Measured in the weight of the chosen label, the heavier one, so a change of choice does
        // not move the pieces.
        const Row row { choice.icon, choice.label, { .size = 14, .weight = QFont::DemiBold }, {}, {} };
        const qreal w = row.width() + 28;
        // A piece wider than the whole row stays at the row start, since wrapping it would only
        // leave an empty row. At width 200, three 90-wide pieces start at x 4, 98 and, as 192 + 90
        // passes 196, at 4 again with y 4 + 38 + 4 = 46.
        if (x > 4 && x + w > right) {
            x = 4;
            y += h + 4;
        }
        out.append(QRectF(x, y, w, h));
        x += w + 4;
    }
    return out;
}

// The width asks for all pieces in one row, while the height follows the rows at the present
// width. Three 90-wide pieces ask for 8 + 3 * 94 = 290; at width 200 they take two rows, 46 + 38 +
// 4 = 88 high. An empty row falls back to 46, the height of a single row off a phone.
QSize ChoiceRow::sizeHint() const
{
    const QList<QRectF> all = pieces();
    qreal w = 8;
    for (const QRectF &piece : all)
        w += piece.width() + 4;
    return { int(w), int(all.isEmpty() ? 46 : all.last().bottom() + 4) };
}

void ChoiceRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    roundedBox(painter, rect(), 13, c.fill, c.line);
    const QList<QRectF> all = pieces();
    const int chosen = chosenIndex();
    for (int i = 0; i < all.size(); ++i) {
        if (i == chosen)
            roundedBox(painter, all[i], 10, c.surface, c.line);
        const Row row { choices[i].icon, choices[i].label,
            { .size = 14, .weight = i == chosen ? QFont::DemiBold : QFont::Medium }, {}, {} };
        row.paint(painter, all[i].adjusted(14, 0, -14, 0), inkOf(i), inkOf(i));
    }
}

void ChoiceRow::mousePressEvent(QMouseEvent *event)
{
    const QList<QRectF> all = pieces();
    // A press in a gap or the inset hits no piece. Pressing the choice already made reports it
    // again.
    for (int i = 0; i < all.size(); ++i)
        if (onChanged && all[i].contains(event->position()))
            onChanged(choices[i].value);
}

// Returns a builder for the widget that shows a dropdown's entry. It holds its own copy of the
// labels, so it can outlive the caller's list.
std::function<QWidget *(int index)> dropdownShown(const QStringList &labels)
{
    return [labels](int index) -> QWidget * {
        class Shown final : public QWidget {
        public:
            explicit Shown(QString text)
                : text(std::move(text))
            { }

        protected:
            void paintEvent(QPaintEvent *) override
            {
                QPainter painter(this);
                // The colour is read at paint time, so it follows the theme, and a long label is
                // scaled down to fit.
                drawTextLine(painter, QRectF(rect()), { .size = 14.5 }, text, Ctx::of(this).colors.ink, Qt::AlignLeft,
                    TextOverflow::ScaleDown);
            }

        private:
            QString text;
        };
        // Made without a parent, so the caller has to place it. An index outside the list, such as
        // -1, gives an empty text.
        return new Shown(labels.value(index));
    };
}

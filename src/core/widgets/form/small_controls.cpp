/*
 * Paints and measures small form controls by hand. Chips, buttons and choice pieces lay out their
 * content through one Row, so that the width asked for in sizeHint and the drawing in paintEvent
 * follow the same sums. A press on the stepper or on a choice goes to the owner's callback and
 * changes nothing here; the stepper shows another number once the owner calls setValue. Chips,
 * choice pieces and the stepper are sized by whether they stand on a phone, so they measure again
 * when shown or when the theme context changes.
 */
#include "small_controls.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/paint/rounded_box.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/wrap_row.h"
#include "dashed_border.h"
#include "field_decoration.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int phoneTouch = 44;
constexpr qreal chipIcon = 16;
constexpr qreal controlGap = 6;

// A control is measured before its form is placed in a window: until then it measures as off a
// phone, and it measures again when it is shown.
bool onPhone(const QWidget *w) { return ScreenSizeX::isPhone(Ctx::forMeasuring(w)); }

// updateGeometry makes the parent layout drop the size hint it holds and ask again. Controls whose
// sizeHint uses onPhone pass their events through here first; without it they could keep the
// height measured before they were placed.
void remeasureWhenPlaced(QWidget *w, const QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == CtxChangeEvent::type())
        w->updateGeometry();
}

void roundedBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &fill, const QColor &border)
{
    // Half a pixel comes off each side to leave room for the outer half of the 1 px border: a box
    // 36 high is drawn from 0.5 to 35.5.
    Paint::drawRoundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), radius, fill, border, 1);
}

// One row: an icon, a label and side words, measured and drawn alike.
struct Row {
    QString icon;
    QString label;
    TextLook look;
    QString side;
    TextLook sideLook;

    // An empty part takes neither space nor gap. An icon adds 16 + 6 = 22, side words add 6 and
    // their own width: with a label of 40 and side words of 12 the row is 22 + 40 + 18 = 80 wide.
    qreal width() const
    {
        return (icon.isEmpty() ? 0 : chipIcon + controlGap) + look.width(label)
            + (side.isEmpty() ? 0 : controlGap + sideLook.width(side));
    }

    // Centres the row while the box has room to spare, and starts at the left edge when it has
    // not. The icon and the side words keep their full width; the label alone gives way.
    void paint(QPainter &painter, QRectF box, const QColor &ink, const QColor &sideInk) const
    {
        qreal x = box.left() + std::max<qreal>(0, (box.width() - width()) / 2);
        if (!icon.isEmpty()) {
            Icon::paint(painter, QRectF(x, box.center().y() - chipIcon / 2, chipIcon, chipIcon), icon, ink, chipIcon);
            x += chipIcon + controlGap;
        }
        // What is left for the label once the side words are set aside. In a box 60 wide with an
        // icon and side words of 12, 60 - 22 - 18 = 20 remain, so a label of 40 gets 20. With no
        // room left it gets 0, not a negative width.
        const qreal room = box.right() - x - (side.isEmpty() ? 0 : controlGap + sideLook.width(side));
        const qreal labelWidth = std::min(look.width(label), std::max<qreal>(0, room));
        drawTextLine(painter, QRectF(x, box.top(), labelWidth, box.height()), look, label, ink);
        if (!side.isEmpty())
            drawTextLine(painter, QRectF(x + labelWidth + controlGap, box.top(), sideLook.width(side), box.height()), sideLook,
                side, sideInk);
    }
};

// Small buttons and chips stay a tap target however narrow their row: their labels shrink.
constexpr int leastSide = 34;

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
    // Maximum lets a layout squeeze the chip below its hint but not widen it past it; the minimum
    // width set next is where the squeezing stops.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setMinimumWidth(leastSide);
}

void PickChip::setLook(PickLook look)
{
    if (look == chipLook)
        return;
    chipLook = look;
    updateGeometry();
    update();
}

void PickChip::setSpokenName(const QString &words)
{
    spoken = words;
    refreshSpokenName();
}

// Texts that are the same return early, so an owner may call this at every update without a new
// layout. After a change the spoken name is refreshed too, since it falls back to the label, and
// the geometry because the width follows both texts.
void PickChip::setTexts(const QString &nextLabel, const QString &nextSide)
{
    if (nextLabel == label && nextSide == sideText)
        return;
    label = nextLabel;
    sideText = nextSide;
    refreshSpokenName();
    updateGeometry();
    update();
}

QSize PickChip::sizeHint() const
{
    // Measured in DemiBold whatever the look, although only the chosen chip paints in it, so the
    // chip keeps its width when its look changes.
    const Row row { icon, label, { .size = 13, .weight = QFont::DemiBold }, sideText, { .size = 12 } };
    // The 28 is the 14 on each side that paintEvent takes off. Rounding up keeps a fraction from
    // squeezing the label: content of 61.2 asks for 90, not 89.
    return { int(std::ceil(row.width() + 28)), onPhone(this) ? phoneTouch : 36 };
}

bool PickChip::event(QEvent *event)
{
    remeasureWhenPlaced(this, event);
    return PaintedControl::event(event);
}

void PickChip::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // Half the height makes the ends round: 18 for a chip 36 high, 22 for one 44 high on a phone.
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
    // Painted over the box and before the row, so that the feedback does not cover the words.
    paintFeedback(painter, shape, on ? QColor(255, 255, 255, 30) : c.fill);
    const QColor ink = on ? QColor(Qt::white) : chipLook == PickLook::dashed ? c.muted : c.ink;
    QColor side = on ? QColor(255, 255, 255, 204) : c.muted;
    const Row row { icon, label, { .size = 13, .weight = on ? QFont::DemiBold : QFont::Medium }, sideText,
        { .size = 12 } };
    row.paint(painter, box.adjusted(14, 0, -14, 0), ink, side);
}

// A danger button gets the delete icon unless another is passed, and drops a trailing icon even
// when one is passed.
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
    setMinimumWidth(leastSide);
}

QSize SmallButton::sizeHint() const
{
    // The trailing icon is no part of Row. Two blanks as side words make Row count the gap of 6
    // before it, and its 16 are added below. The width of the blanks themselves is slack, as
    // paintEvent sets aside only 16 + 6.
    const Row row { icon, label, { .size = 13.5, .weight = QFont::DemiBold },
        trailingIcon.isEmpty() ? QString() : u"  "_s, {} };
    return { int(std::ceil(std::max<qreal>(leastSide, row.width() + 24 + (trailingIcon.isEmpty() ? 0 : chipIcon)))),
        leastSide };
}

void SmallButton::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    // A danger button has no box of its own: at rest only its icon and label are drawn, in the
    // danger colour.
    if (!danger)
        roundedBox(painter, box, 10, c.fill, c.line);
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    paintFeedback(painter, shape, danger ? c.dangerSoft : c.line);
    const QColor ink = danger ? c.danger : c.ink;
    const qreal trailing = trailingIcon.isEmpty() ? 0 : chipIcon + controlGap;
    const Row row { icon, label, { .size = 13.5, .weight = QFont::DemiBold }, {}, {} };
    // The trailing icon's room comes off before the row is centred, so the label is centred in
    // what remains and ends at least 6 before the icon.
    row.paint(painter, box.adjusted(12, 0, -12 - trailing, 0), ink, ink);
    if (!trailingIcon.isEmpty())
        Icon::paint(painter, QRectF(box.right() - 12 - chipIcon, box.center().y() - chipIcon / 2, chipIcon, chipIcon),
            trailingIcon, ink, chipIcon);
}

namespace {

constexpr int stepperSide = 34;
// A disabled step's icon: the ink, faded.
constexpr qreal disabledInk = 0.3;
// The empty room between the two buttons. The constructor leaves it as spacing and sizeHint counts
// it, so both must use the same number; the value is painted there and is no child widget.
constexpr int stepperValueWidth = 48;
constexpr int choiceHeight = 38;
constexpr int choiceInset = 4;
const TextLook stepperValue { .size = 16, .weight = QFont::Bold };

// The lowering or raising button of a stepper; its tooltip is "−" or "+", and screen readers hear
// what the stepper counts, then that sign: "Adults +".
class StepButton final : public PaintedControl {
public:
    StepButton(const QString &icon, const QString &name, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , icon(icon)
        , name(name)
    {
        setTap(std::move(onTap));
        setToolTip(name);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const int side = onPhone(this) ? phoneTouch : stepperSide;
        return { side, side };
    }

protected:
    QString spokenName() const override
    {
        // Read from the parent at each call, not kept: the button is made without a parent, and
        // the stepper gets its accessible name only after its buttons exist.
        const QString counted = parentWidget() ? parentWidget()->accessibleName() : QString();
        return counted.isEmpty() ? name : counted + u' ' + name;
    }
    bool event(QEvent *event) override
    {
        remeasureWhenPlaced(this, event);
        return PaintedControl::event(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
        if (isEnabled())
            paintFeedback(painter, shape, colors().line);
        QColor ink = colors().ink;
        if (!isEnabled())
            ink.setAlphaF(disabledInk);
        Icon::paint(painter, QRectF(rect()), icon, ink, NumberStepper::iconSize);
    }

private:
    QString icon;
    QString name;
};

// A stepper is one node for screen readers: its label, and the number shown as its value, which
// they may also set (the owner is asked, as by the buttons).
class StepperAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StepperAccessible(NumberStepper *stepper)
        : QAccessibleWidget(stepper, QAccessible::SpinBox)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return L10nX::n(Ctx::of(stepper()), stepper()->shownValue());
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the value interface is the second base: its address differs
        // from that of the object, and a void pointer carries no type to correct it by.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return stepper()->shownValue(); }
    // Goes through ask, so a number outside the range or equal to the one shown is dropped, and
    // the shown number changes only when the owner calls setValue. A value that cannot be read as
    // a number becomes 0 in toInt and meets the same checks.
    void setCurrentValue(const QVariant &value) override { stepper()->ask(value.toInt()); }
    QVariant maximumValue() const override { return stepper()->maximum(); }
    QVariant minimumValue() const override { return stepper()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    NumberStepper *stepper() const { return static_cast<NumberStepper *>(widget()); }
};

// Qt offers this factory objects of other classes too; null tells it to look elsewhere. The
// interface returned for a stepper is taken over by Qt.
QAccessibleInterface *stepperAccessible(const QString &, QObject *object)
{
    auto *stepper = dynamic_cast<NumberStepper *>(object);
    return stepper ? new StepperAccessible(stepper) : nullptr;
}

// One choice of a ChoiceRow: raised out of the box when chosen.
class ChoicePiece final : public PaintedControl {
public:
    ChoicePiece(const ChoiceRow *row, int index, const Choice &choice, bool chosen, std::function<void()> onTap)
        : PaintedControl(QAccessible::RadioButton, nullptr)
        , row(row)
        , index(index)
        , content { choice.icon, choice.label, look(chosen), {}, {} }
    {
        setTap(std::move(onTap));
        setSelected(chosen);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        return { int(std::ceil(content.width() + 28)), onPhone(this) ? phoneTouch : choiceHeight };
    }

protected:
    QString spokenName() const override { return content.label; }
    bool event(QEvent *event) override
    {
        remeasureWhenPlaced(this, event);
        return PaintedControl::event(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isSelected())
            roundedBox(painter, rect(), 10, c.surface, c.line);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        paintFeedback(painter, shape, isSelected() ? Qt::transparent : c.line);
        // Asked of the row at each paint, so a change of theme colours is picked up and the danger
        // rule stays in one place.
        const QColor ink = row->inkOf(index);
        content.paint(painter, QRectF(rect()).adjusted(14, 0, -14, 0), ink, ink);
    }

private:
    static TextLook look(bool chosen) { return { .size = 14, .weight = chosen ? QFont::DemiBold : QFont::Medium }; }

    const ChoiceRow *row;
    int index;
    Row content;
};

} // namespace

NumberStepper::NumberStepper(
    int value, int min, int max, std::function<void(int)> onChanged, const QString &semanticsLabel, QWidget *parent)
    : QWidget(parent)
    , value(value)
    , min(min)
    , max(max)
    , onChanged(std::move(onChanged))
    , lower(new StepButton(u"remove"_s, u"\u2212"_s, [this] { step(-1); }))
    , raise(new StepButton(u"add"_s, u"+"_s, [this] { step(+1); }))
{
    // A static initialiser runs once, at the first stepper, so the factory is registered one time
    // however many steppers are made.
    static const bool installed = [] {
        QAccessible::installFactory(stepperAccessible);
        return true;
    }();
    Q_UNUSED(installed)
    setAccessibleName(semanticsLabel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    enableSteps();
    // The layout stands on this widget, so adding the buttons, which were made without a parent,
    // makes them its children. The stepper then owns them, and StepButton finds its name through
    // parentWidget().
    auto *row = new QHBoxLayout(this);
    // Keeps the buttons clear of the 1 px border; sizeHint adds the same margins as its + 2.
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    row->addWidget(lower);
    row->addSpacing(stepperValueWidth);
    row->addWidget(raise);
}

// Does not call onChanged, so an owner may call it from within that callback without a loop. The
// number is not clamped: one outside the range is shown as given.
void NumberStepper::setValue(int shown)
{
    if (shown == value)
        return;
    value = shown;
    enableSteps();
    update();
    // Sent after the value is stored, so a screen reader that asks back through currentValue hears
    // the new number.
    QAccessibleValueChangeEvent notice(this, value);
    QAccessible::updateAccessibility(&notice);
}

// The value stays as it is even when the new bounds leave it outside; only the steps that are open
// change.
void NumberStepper::setRange(int lowest, int highest)
{
    min = lowest;
    max = highest;
    enableSteps();
}

// Each step is checked against both bounds because the value may lie outside them. With 0 to 5 and
// a value of 6, lowering to 5 is open and raising to 7 is not; with a value of 8 both are closed,
// as 7 and 9 are above 5.
void NumberStepper::enableSteps()
{
    lower->setEnabled(value - 1 >= min && value - 1 <= max);
    raise->setEnabled(value + 1 >= min && value + 1 <= max);
}

void NumberStepper::step(int by) { ask(value + by); }

// The one gate for the buttons and for screen readers. It leaves value alone, so an owner that
// refuses the change needs to do nothing: the old number still stands.
void NumberStepper::ask(int wanted)
{
    if (wanted != value && wanted >= min && wanted <= max && onChanged)
        onChanged(wanted);
}

QSize NumberStepper::sizeHint() const
{
    const int side = onPhone(this) ? phoneTouch : stepperSide;
    // Off a phone this is 2 * 34 + 48 + 2 = 118 by 36, on a phone 2 * 44 + 48 + 2 = 138 by 46.
    return { 2 * side + stepperValueWidth + 2, side + 2 };
}

bool NumberStepper::event(QEvent *event)
{
    remeasureWhenPlaced(this, event);
    return QWidget::event(event);
}

void NumberStepper::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    roundedBox(painter, rect(), 12, c.fill, c.line);
    // QRect::right() is the last pixel inside, not the edge, hence the + 1 and - 1. Off a phone
    // the lower button spans 1 to 34 and the other starts at 83, so the number is centred in 48
    // pixels from 35.
    const QRectF between(lower->geometry().right() + 1, 0, raise->geometry().left() - lower->geometry().right() - 1,
        height());
    drawTextLine(painter, between, stepperValue, L10nX::n(Ctx::of(this), value), c.ink, Qt::AlignHCenter);
}

// The value is fixed for the life of the row: a tap only reports, and showing another choice takes
// a new ChoiceRow.
ChoiceRow::ChoiceRow(QList<Choice> given, QVariant chosen, std::function<void(const QVariant &)> onChanged,
    QVariant danger, QWidget *parent)
    : QWidget(parent)
    , choices(std::move(given))
    , value(std::move(chosen))
    , dangerValue(std::move(danger))
{
    auto *row = new WrapRow(WrapRow::Align::Start, choiceInset, this);
    row->setContentsMargins(choiceInset, choiceInset, choiceInset, choiceInset);
    const int chosenAt = chosenIndex();
    for (int i = 0; i < choices.size(); ++i) {
        // Read-only without an action; a tap reports the choice even when it is chosen already.
        std::function<void()> tap;
        // Each piece holds its own copy of the callback and of its value, so a tap does not reach
        // back into the list.
        if (onChanged)
            tap = [onChanged, picked = choices[i].value] { onChanged(picked); };
        auto *piece = new ChoicePiece(this, i, choices[i], i == chosenAt, std::move(tap));
        pieces.append(piece);
        row->addWidget(piece);
    }
}

// When two choices hold the same value the first one wins, so no more than one piece is drawn as
// chosen.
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
    // Only the chosen piece turns to the danger colour; an unchosen one with that value stays
    // muted. The isValid check keeps an omitted danger value from matching a choice whose own
    // value is an invalid QVariant.
    return dangerValue.isValid() && choices[index].value == dangerValue ? c.danger : c.ink;
}

void ChoiceRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    roundedBox(painter, rect(), 13, Ctx::of(this).colors.fill, Ctx::of(this).colors.line);
}

// The labels are copied into the returned function, so it may outlive the list passed in. Each
// call makes a new widget without a parent, which the caller has to take over.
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
                drawTextLine(painter, QRectF(rect()), { .size = FieldText::size }, text, Ctx::of(this).colors.ink, Qt::AlignLeft,
                    TextOverflow::ScaleDown);
            }

        private:
            QString text;
        };
        // value() gives an empty string for an index outside the list, so -1 yields a blank widget
        // where operator[] would fail.
        return new Shown(labels.value(index));
    };
}

/*
 * Gives painted controls their shared behaviour: taps, hover, press and focus feedback, and the
 * state that screen readers hear. Mouse, keyboard and assistive technology all end in tap(), which
 * runs the function stored by setTap(); without one, the control takes no focus and shows no
 * hover. A subclass may call paintFeedback() while it paints, which notes a drawn focus ring in
 * ringDrawn, and event() adds a ring afterwards if none was noted. ControlAccessible reads its
 * answers from the control itself, so setters only have to announce a change.
 */
#include "painted_control.h"

#include "core/overlay/overlay_host.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/shown_children.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal focusRingWidth = 2;
// A press shows the hover wash twice over.
constexpr qreal pressedWashFactor = 2;

// A tick or a radio is heard as checked or not; other picks as selected.
bool checks(QAccessible::Role role) { return role == QAccessible::CheckBox || role == QAccessible::RadioButton; }

// Roles that promise an action. Others, such as the Graphic of an avatar, are not reported as
// disabled just for having no tap.
bool pressesWhenTapped(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton
        || role == QAccessible::MenuItem || role == QAccessible::PageTab || role == QAccessible::Link;
}

class ControlAccessible final : public ShownChildrenAccessible {
public:
    explicit ControlAccessible(PaintedControl *control)
        : ShownChildrenAccessible(control, control->accessibleRole())
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A button that takes no tap (a room that cannot be picked) is heard as unavailable.
        if (!control()->hasTap() && pressesWhenTapped(control()->accessibleRole()))
            state.disabled = true;
        // Selectable becomes true with the first setSelected(), so a control that was never given
        // a pick reports neither a checked nor a selected state.
        if (control()->isSelectable() && checks(control()->accessibleRole())) {
            state.checkable = true;
            state.checked = control()->isSelected();
        } else if (control()->isSelectable()) {
            state.selectable = true;
            state.selected = control()->isSelected();
        }
        if (control()->isExpandable()) {
            state.expandable = true;
            state.expanded = control()->isExpanded();
            state.collapsed = !control()->isExpanded();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action is offered only while there is something to run, and comes first in the
        // list.
        if (control()->hasTap())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            // A control covered by an overlay ignores the press, as this call does not pass
            // through the mouse or keyboard path.
            if (!OverlayHost::covers(control()))
                control()->tap();
        }
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because accessibleFor() creates this interface for a PaintedControl only.
    PaintedControl *control() const { return static_cast<PaintedControl *>(widget()); }
};

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<PaintedControl *>(object))
        return new ControlAccessible(control);
    // Null leaves the object to the other factories.
    return nullptr;
}

} // namespace

PaintedControl::PaintedControl(QAccessible::Role role, QWidget *parent)
    : QWidget(parent)
    , role(role)
{
    // A static local runs its initialiser once, so the factory is installed with the first control
    // and not again for each one.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        installShownChildren();
        return true;
    }();
    Q_UNUSED(installed)
    setAttribute(Qt::WA_Hover);
}

// With no function stored this does nothing, also when the function was taken away between press
// and release.
void PaintedControl::tap()
{
    if (onTap)
        onTap(); // last: the action may close what holds this
}

// An empty function makes the control passive: plain cursor, no keyboard focus, and presses passed
// on to QWidget.
void PaintedControl::setTap(std::function<void()> tap)
{
    onTap = std::move(tap);
    setCursor(onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(onTap ? Qt::TabFocus : Qt::NoFocus);
}

void PaintedControl::setSelected(bool pick)
{
    // The first call counts as a change even when pick is false, because the control becomes
    // selectable with it.
    const bool changed = !selectable || selected != pick;
    selectable = true;
    selected = pick;
    if (!changed)
        return;
    update();
    // The event names which states changed, not their new values, so the flag is true for
    // unticking too; the value is read back through state().
    QAccessible::State what;
    if (checks(role))
        what.checked = true;
    else
        what.selected = true;
    QAccessibleStateChangeEvent notice(this, what);
    QAccessible::updateAccessibility(&notice);
}

void PaintedControl::setExpanded(bool open)
{
    // As with selection, the first call is a change in itself: the control becomes expandable.
    const bool changed = !expandable || expanded != open;
    expandable = true;
    expanded = open;
    if (!changed)
        return;
    update();
    QAccessible::State what;
    what.expanded = true;
    what.collapsed = true;
    QAccessibleStateChangeEvent notice(this, what);
    QAccessible::updateAccessibility(&notice);
}

// Qt tells assistive technology of every name set, changed or not. Outside every root the name
// would be in the default language: it is read when the control joins its window.
void PaintedControl::refreshSpokenName()
{
    if (!CtxRoot::find(this))
        return;
    // A control without words of its own (an icon) is named by its tooltip.
    const QString words = spokenName();
    if (const QString name = words.isEmpty() ? toolTip() : words; name != accessibleName())
        setAccessibleName(name);
}

QColor PaintedControl::focusRingColor() const { return colors().primary; }

void paintPressFeedback(QPainter &painter, const QPainterPath &shape, const QColor &hoverWash, const QColor &ringColor,
    const PressLook &look)
{
    if (look.down || look.hovered) {
        QColor wash = hoverWash;
        // A wash of alpha 0.08 is pressed at 0.16; the cap at 1 keeps a strong wash within the
        // range setAlphaF() takes.
        if (look.down)
            wash.setAlphaF(std::min<qreal>(1, wash.alphaF() * pressedWashFactor));
        painter.fillPath(shape, wash);
    }
    if (look.focusRing) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipPath(shape);
        // The stroke is centred on the shape's edge and the clip hides its outer half, so a pen of
        // 4 leaves a ring of 2 inside.
        painter.strokePath(shape, QPen(ringColor, 2 * focusRingWidth));
        painter.restore();
    }
}

void PaintedControl::paintFeedback(QPainter &painter, const QPainterPath &shape, const QColor &hoverWash) const
{
    const bool ring = keyboardFocus && hasFocus();
    // Only ever turned on here, so several calls in one paint keep the note; event() clears it
    // before the next paint.
    ringDrawn = ringDrawn || ring;
    paintPressFeedback(painter, shape, hoverWash, ring ? focusRingColor() : QColor(),
        { .hovered = hovered, .down = down, .focusRing = ring });
}

QPainterPath PaintedControl::focusShape() const
{
    // Moved in by 1, half the ring's width, so the stroke is not cut at the widget's edge. A
    // control 16 high leaves a box of 14 and a corner of 7; from 22 high the corner stays at 10.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal corner = std::min<qreal>(10, box.height() / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, corner, corner);
    return shape;
}

bool PaintedControl::event(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // Every control the keyboard reaches shows it, also one that paints no feedback itself.
        ringDrawn = false;
        // Runs the subclass's paintEvent() first: only then is ringDrawn known, and the extra ring
        // lies on top.
        const bool handled = QWidget::event(event);
        if (keyboardFocus && hasFocus() && !ringDrawn) {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(focusShape(), QPen(focusRingColor(), focusRingWidth));
        }
        return handled;
    }
    // The name is in the context's language: read only once the control stands under a root.
    // Controls named by their tooltip follow it too.
    if (contextArrived(this, event) || event->type() == QEvent::ToolTipChange)
        refreshSpokenName();
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        // Without a tap, hovering leaves the control unmarked.
        hovered = event->type() == QEvent::HoverEnter && onTap;
        update();
        break;
    default:
        if (event->type() == CtxChangeEvent::type()) {
            // A new context may change the size a control asks for as well as its looks, so the
            // layout is told too.
            updateGeometry();
            update();
        }
    }
    return QWidget::event(event);
}

void PaintedControl::mousePressEvent(QMouseEvent *event)
{
    if (!onTap || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setDown(true);
}

void PaintedControl::mouseReleaseEvent(QMouseEvent *event)
{
    // down is set only by a left press with a tap in place, so other releases go on to QWidget.
    if (!down) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Released before tap(), because the action may destroy this control and nothing may touch it
    // afterwards.
    setDown(false);
    // Letting go outside the control cancels the press.
    if (rect().contains(event->position().toPoint()))
        tap();
}

void PaintedControl::keyPressEvent(QKeyEvent *event)
{
    if (onTap && pressesByKey(event)) {
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PaintedControl::focusInEvent(QFocusEvent *event)
{
    // Focus gained by a click or from code shows no ring; only Tab and Backtab count as the
    // keyboard.
    keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void PaintedControl::focusOutEvent(QFocusEvent *event)
{
    keyboardFocus = false;
    update();
    QWidget::focusOutEvent(event);
}

void PaintedControl::setDown(bool pressed)
{
    // Stored before pressChanged() is called, so that it can read the new state.
    down = pressed;
    pressChanged();
}

/*
 * Builds a menu as a child of the window's overlay root, filters the application's events while it
 * is open, and takes it down again. The constructor lays out the rows, installs the filter and
 * computes the geometry once before it shows and focuses the menu. Keys, outside presses, chosen
 * rows and a lost anchor all end in dismiss(), which removes the filter and defers deletion.
 * MenuToggle holds a weak pointer, so it needs no notice when its menu deletes itself.
 */
#include "popup_menu.h"

#include "core/overlay/overlay_host.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/paint_beyond.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Elevation 12 in black at 45 %, as one soft shadow.
const Paint::BoxShadow menuShadow { .color = QColor(0, 0, 0, 46), .blur = 24, .spread = 0, .offset = { 0, 8 } };
// The bottom gets more room than the top because the shadow is shifted 8 down.
constexpr QMargins shadowReach { 44, 40, 44, 52 };

} // namespace

PopupMenu::PopupMenu(QWidget *anchor, const QString &name, const QList<QWidget *> &rows, Shape shape)
    : QWidget(OverlayHost::rootFor(anchor))
    , anchor(anchor)
    , rowList(rows)
    , shape(shape)
{
    setAccessibleRole(this, QAccessible::PopupMenu);
    setAccessibleName(name);
    // Focused as it opens for its keys; its rows are the stops.
    setFocusPolicy(Qt::ClickFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    column->setSpacing(0);
    for (QWidget *row : rows)
        column->addWidget(row);
    if (shape.shadow)
        new PaintBeyond(this, shadowReach, [corner = shape.cornerRadius](QPainter &painter, const QRectF &box) {
            Paint::paintBoxShadow(painter, box, corner, menuShadow);
        });
    // The QPointer is already cleared when destroyed() is emitted, so dismiss() sees a null anchor
    // and leaves the dying widget alone.
    connect(anchor, &QObject::destroyed, this, &PopupMenu::dismiss);
    qApp->installEventFilter(this);
    place();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
}

void PopupMenu::dismiss()
{
    // A second call does nothing, so closed() is emitted once. isHidden() stays false when just an
    // ancestor is hidden, so a menu in a hidden window can still be dismissed.
    if (isHidden())
        return;
    qApp->removeEventFilter(this);
    // Read before hide(), which takes the focus away from what it hides.
    QWidget *focused = window()->focusWidget();
    const bool hadFocus = focused == this || isAncestorOf(focused);
    hide();
    if (hadFocus && anchor)
        anchor->setFocus(Qt::PopupFocusReason);
    Q_EMIT closed();
    // Deferred because dismiss() also runs from inside the menu's own event handling.
    deleteLater();
}

void PopupMenu::choose(QWidget *row, const std::function<void()> &action)
{
    for (QWidget *above = row; above; above = above->parentWidget()) {
        if (auto *menu = qobject_cast<PopupMenu *>(above)) {
            menu->dismiss();
            break;
        }
    }
    if (action)
        action(); // last: the menu is on its way out
}

void PopupMenu::place()
{
    QWidget *root = parentWidget();
    int wanted = shape.minWidth;
    for (QWidget *row : std::as_const(rowList))
        wanted = std::max(wanted, row->sizeHint().width());
    wanted = std::min(wanted, shape.maxWidth);
    const int width = std::max(1, std::min(wanted, root->width() - 2 * edgeMargin));
    // Rows whose height does not follow their width are as tall as they ask.
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : layout()->totalSizeHint().height();
    const QRect button(anchor->mapTo(root, QPoint()), anchor->size());
    // Closer to the right edge: the right edges line up, else the left ones.
    const bool toRight = root->width() - button.right() < button.left();
    const int wantedLeft = toRight ? button.right() + 1 - width : button.left();
    // With a root 400 wide, an anchor 40 wide at 340 and a menu 200 wide, the right edges meet at
    // 380 and left is 180. The inner max keeps the upper bound from dropping below edgeMargin in a
    // tiny window, which std::clamp does not allow.
    const int left = std::clamp(wantedLeft, edgeMargin, std::max(edgeMargin, root->width() - edgeMargin - width));
    // Under the anchor, or above it when only there it fits (a menu of a bottom bar).
    const int below = button.bottom() + 1 + shape.gap;
    const int above = button.top() - shape.gap - height;
    // When neither side has room, the menu stays below.
    const bool up = below + height > root->height() - edgeMargin && above >= edgeMargin;
    setGeometry(left, up ? above : below, width, height);
}

bool PopupMenu::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type()
        && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language))
        dismiss();
    return QWidget::event(event);
}

bool PopupMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (isHidden())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The window hears a press before the widget under the pointer does: only the
        // widget's delivery tells where it landed.
        auto *target = qobject_cast<QWidget *>(watched);
        if (!target)
            return false;
        const bool inside = target == this || isAncestorOf(target);
        // A press on the anchor is the anchor's: its tap closes the menu.
        const bool onAnchor = anchor && (target == anchor || anchor->isAncestorOf(target));
        // Were the menu closed here on an anchor press, a MenuToggle run on release would find
        // none open and open it again.
        if (inside || onAnchor)
            return false;
        dismiss();
        // Swallowed, so the press that closes the menu does not also act on what lies under it.
        return true;
    }
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent *>(event)->key());
    case QEvent::Resize:
        // The geometry was computed for the old size of the root and is not computed again.
        if (watched == parentWidget())
            dismiss();
        return false;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        if (watched == anchor.data() || watched == window())
            dismiss();
        return false;
    default:
        return false;
    }
}

bool PopupMenu::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        dismiss();
        return true;
    case Qt::Key_Down:
        moveFocus(1);
        return true;
    case Qt::Key_Up:
        moveFocus(-1);
        return true;
    default:
        return false;
    }
}

void PopupMenu::moveFocus(int step)
{
    QList<QWidget *> stops;
    for (QWidget *row : std::as_const(rowList))
        if (row->focusPolicy() & Qt::TabFocus)
            stops << row;
    if (stops.isEmpty())
        return;
    const qsizetype at = stops.indexOf(window()->focusWidget());
    const qsizetype count = stops.size();
    // With 3 stops, Up from the first gives (0 - 1 + 3) % 3 = 2, the last one; adding count keeps
    // the operand from going negative. With no stop focused, Down starts at the first and Up at
    // the last.
    const qsizetype next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    // The Tab reason is what makes a Pressable row show its focus ring.
    stops[next]->setFocus(Qt::TabFocusReason);
}

void PopupMenu::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor border = c.*shape.border;
    border.setAlphaF(border.alphaF() * float(shape.borderOpacity));
    painter.setPen(QPen(border, 1));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(box, shape.cornerRadius, shape.cornerRadius);
}

void MenuToggle::toggle(const std::function<PopupMenu *()> &make)
{
    if (PopupMenu *shown = menu()) {
        shown->dismiss();
        return;
    }
    open = make();
}

PopupMenu *MenuToggle::menu() const { return open && !open->isHidden() ? open.data() : nullptr; }

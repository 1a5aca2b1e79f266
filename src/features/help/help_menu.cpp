/*
 * Builds the whole menu in its constructor: rows, shadow, an event filter on the application, then
 * place, show and focus. From then on the filter sees presses, keys and window changes ahead of
 * the widgets they are meant for and turns them into dismiss() or moveFocus(). dismiss() takes the
 * filter off, hides the menu, gives the focus back, emits closed() and schedules the deletion; a
 * hidden menu counts as closed.
 */
#include "help_menu.h"

#include "core/overlay/overlay_host.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal iconSize = 20;
constexpr int entrySide = 12;
constexpr int iconGap = 12;
constexpr int entryMinHeight = 48;
constexpr int entryVerticalPadding = 8;
constexpr int textMaxWidth = 300;
constexpr TextLook entryLook { .size = 14.5 };

// Elevation 12 in black at 45 %, as one soft shadow.
const Paint::BoxShadow menuShadow { .color = QColor(0, 0, 0, 46), .blur = 24, .spread = 0, .offset = { 0, 8 } };
// More room below than above, as the shadow is shifted 8 down.
constexpr QMargins shadowReach { 44, 40, 44, 52 };

class MenuEntry final : public PaintedControl {
public:
    MenuEntry(const HelpMenu::Entry &entry, std::function<void()> onTap)
        : PaintedControl(QAccessible::MenuItem, nullptr)
        , icon(entry.icon)
        , iconColor(entry.iconColor)
        , words(entry.text)
    {
        setObjectName(entry.key);
        setTap(std::move(onTap));
        setMinimumHeight(entryMinHeight);
        auto *row = new QHBoxLayout(this);
        // The left margin of 12 + 20 + 12 = 44 keeps the text clear of the icon, which
        // paintEvent() draws itself at the same offsets.
        row->setContentsMargins(entrySide + int(iconSize) + iconGap, entryVerticalPadding, entrySide,
            entryVerticalPadding);
        auto *label = new TextBlock(words, entryLook, &TolloraColors::ink);
        // Presses on the text must reach the entry beneath, which holds the tap.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setMaximumWidth(textMaxWidth);
        row->addWidget(label, 1, Qt::AlignVCenter);
    }

    // As wide as the icon and the text unwrapped, the text at most textMaxWidth.
    int preferredWidth() const
    {
        // Rounded up with one pixel to spare, so that the text does not wrap for a fraction: 120.3
        // gives 122, and the entry asks for 12 + 20 + 12 + 122 + 12 = 178.
        const int text = std::min(int(std::ceil(entryLook.width(words))) + 1, textMaxWidth);
        return entrySide + int(iconSize) + iconGap + text + entrySide;
    }

protected:
    QString spokenName() const override { return words; }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QPainterPath shape;
        shape.addRect(QRectF(rect()));
        paintFeedback(painter, shape, colors().barHover);
        const QRectF iconBox(entrySide, (height() - iconSize) / 2, iconSize, iconSize);
        Icon::paint(painter, iconBox, icon, iconColor.in(colors()), iconSize);
    }

private:
    QString icon;
    ThemedColor iconColor;
    QString words;
};

} // namespace

HelpMenu::HelpMenu(QWidget *anchor, const QString &name, const QList<Entry> &list)
    : QWidget(OverlayHost::rootFor(anchor))
    , anchor(anchor)
{
    setAccessibleRole(this, QAccessible::PopupMenu);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    column->setSpacing(0);
    for (const Entry &entry : list) {
        // dismiss() only schedules the deletion, so this closure and its copy of the action still
        // exist when the action is called.
        auto *item = new MenuEntry(entry, [this, action = entry.action] {
            dismiss();
            if (action)
                action(); // last: the menu is on its way out
        });
        column->addWidget(item);
        entries << item;
    }
    new PaintBeyond(this, shadowReach,
        [](QPainter &painter, const QRectF &box) { Paint::paintBoxShadow(painter, box, radius, menuShadow); });
    // By the time destroyed() is emitted the QPointer is already null, so dismiss() does not try
    // to focus a dying anchor.
    connect(anchor, &QObject::destroyed, this, &HelpMenu::dismiss);
    // Until show() below, the menu is still hidden and eventFilter() lets everything pass.
    qApp->installEventFilter(this);
    place();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
}

void HelpMenu::dismiss()
{
    // Keeps a second call from emitting closed() again.
    if (isHidden())
        return;
    qApp->removeEventFilter(this);
    // Looked up before hide(), which moves the focus away from a hidden widget.
    QWidget *focused = window()->focusWidget();
    const bool hadFocus = focused == this || isAncestorOf(focused);
    hide();
    if (hadFocus && anchor)
        anchor->setFocus(Qt::PopupFocusReason);
    Q_EMIT closed();
    deleteLater();
}

void HelpMenu::place()
{
    QWidget *root = parentWidget();
    int wanted = minWidth;
    // The cast holds because the constructor puts nothing but MenuEntry objects into the list.
    for (QWidget *entry : std::as_const(entries))
        wanted = std::max(wanted, static_cast<MenuEntry *>(entry)->preferredWidth());
    // The widest entry asks for 12 + 20 + 12 + 300 + 12 = 356; in a root 360 wide it gets 360 - 16
    // = 344.
    const int width = std::max(1, std::min(wanted, root->width() - 2 * edgeMargin));
    // Taken after the width, since narrower text wraps onto more lines.
    const int height = layout()->totalHeightForWidth(width);
    const QRect button(anchor->mapTo(root, QPoint()), anchor->size());
    // Closer to the right edge: the right edges line up, else the left ones.
    const bool toRight = root->width() - button.right() < button.left();
    // QRect::right() is the last pixel inside, hence the + 1: a button at 900, 40 wide, has
    // right() 939, and a menu 200 wide starts at 740 so that both end at 940.
    const int wantedLeft = toRight ? button.right() + 1 - width : button.left();
    // The upper bound is raised to edgeMargin in a narrow root, because std::clamp needs its
    // bounds in order.
    const int left = std::clamp(wantedLeft, edgeMargin, std::max(edgeMargin, root->width() - edgeMargin - width));
    setGeometry(left, button.bottom() + 1 + gapBelowAnchor, width, height);
}

bool HelpMenu::event(QEvent *event)
{
    // The entries copied their words when built, so they cannot follow a new language.
    if (event->type() == CtxChangeEvent::type()
        && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language))
        dismiss();
    return QWidget::event(event);
}

bool HelpMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (isHidden())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *target = qobject_cast<QWidget *>(watched);
        const bool inside = target && (target == this || isAncestorOf(target));
        // A press on the anchor is the anchor's: its tap closes the menu.
        const bool onAnchor = target && anchor && (target == anchor || anchor->isAncestorOf(target));
        if (inside || onAnchor)
            return false;
        // The press is used up by closing the menu and does not also act on what lies under it.
        dismiss();
        return true;
    }
    // Keys are caught wherever the focus is, so the three handled ones never reach the focused
    // widget.
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent *>(event)->key());
    // The position was worked out once for the old size of the root.
    case QEvent::Resize:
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

bool HelpMenu::handleKey(int key)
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

void HelpMenu::moveFocus(int step)
{
    if (entries.isEmpty())
        return;
    // While the menu itself has the focus no entry is found (-1): Down starts at the first, Up at
    // the last. Otherwise it wraps; of three entries, Down from 2 gives (2 + 1 + 3) % 3 = 0 and Up
    // from 0 gives 2.
    const qsizetype at = entries.indexOf(window()->focusWidget());
    const qsizetype count = entries.size();
    const qsizetype next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    entries[next]->setFocus(Qt::TabFocusReason);
}

void HelpMenu::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel outline falls whole inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(box, radius, radius);
}

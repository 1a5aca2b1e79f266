/*
 * Finds a layer by parentage: the host is a direct child of the widget it covers, and install()
 * returns an existing one before making another. push() adds an entry to the host, and the entry's
 * signals drive the rest: closeStarted re-evaluates whether the host takes the pointer, finished
 * queues the entry's removal. The host's child list is the shared state, read afresh for which
 * panels are open, which is on top and when to hide.
 */
#include "overlay_host.h"

#include "core/overlay/overlay_entry.h"

#include <QEvent>

namespace {

OverlayHost *directHostOf(const QWidget *root)
{
    // A recursive search would also find the host of a root nested deeper inside this one.
    return root->findChild<OverlayHost *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

OverlayHost::OverlayHost(QWidget *root) : QWidget(root)
{
    setObjectName(QStringLiteral("overlay-host"));
    setGeometry(root->rect());
    hide();
    // Resizing a parent does not resize its children, so the host follows the root through this
    // filter.
    root->installEventFilter(this);
}

OverlayHost *OverlayHost::install(QWidget *root)
{
    if (!root)
        return nullptr;
    if (OverlayHost *host = directHostOf(root))
        return host;
    return new OverlayHost(root);
}

OverlayHost *OverlayHost::of(QWidget *anchor) { return anchor ? install(rootFor(anchor)) : nullptr; }

OverlayHost *OverlayHost::find(const QWidget *anchor)
{
    return anchor ? directHostOf(rootFor(anchor)) : nullptr;
}

QWidget *OverlayHost::rootFor(const QWidget *anchor)
{
    // From inside a panel the climb passes the host and reaches the root above it, so a panel
    // opened from a panel shares its layer.
    for (const QWidget *widget = anchor; widget; widget = widget->parentWidget()) {
        if (directHostOf(widget))
            return const_cast<QWidget *>(widget);
    }
    return anchor ? anchor->window() : nullptr;
}

std::shared_ptr<OverlayOutcome> OverlayHost::push(std::unique_ptr<QWidget> panel, OverlayPlacement placement,
                                                  const OverlayOptions &options)
{
    show();
    comeForward();
    auto *entry = new OverlayEntry(this, std::move(panel), placement, options);
    connect(entry, &OverlayEntry::closeStarted, this, &OverlayHost::takeInputWhileOpen);
    // Removed on a later turn: the exit may end inside the entry's own event handling.
    connect(entry, &OverlayEntry::finished, this, [this, entry] { remove(entry); }, Qt::QueuedConnection);
    // The last close left the host transparent for the mouse; with the new entry counted as open,
    // this clears that.
    takeInputWhileOpen();
    entry->open();
    return entry->outcome();
}

QList<OverlayEntry *> OverlayHost::openEntries() const
{
    QList<OverlayEntry *> open;
    for (QObject *child : children()) {
        auto *entry = qobject_cast<OverlayEntry *>(child);
        if (entry && !entry->isClosing())
            open.append(entry);
    }
    return open;
}

void OverlayHost::closeAll()
{
    // The entries come in a list of their own, so closing one cannot disturb the loop.
    for (OverlayEntry *entry : openEntries())
        entry->close(std::nullopt);
}

bool OverlayHost::covers(const QWidget *widget)
{
    const OverlayHost *host = find(widget);
    if (!host || host->isHidden())
        return false;
    const QList<OverlayEntry *> open = host->openEntries();
    if (open.isEmpty())
        return false;
    // The part of the root `widget` belongs to; a pop-up raised above the layer is not covered.
    const QWidget *part = widget;
    // Ends at the root's direct child holding `widget`, or at null for the root itself, whose
    // index of -1 below counts as covered.
    while (part && part->parentWidget() != host->parentWidget())
        part = part->parentWidget();
    if (part == host) {
        const QWidget *top = open.last();
        return widget != host && widget != top && !top->isAncestorOf(widget);
    }
    // With children view, host, toast, something in the view is covered (0 < 1) and something in
    // the toast is not (2 > 1).
    const QObjectList &stack = host->parentWidget()->children();
    return stack.indexOf(const_cast<QWidget *>(part)) < stack.indexOf(const_cast<OverlayHost *>(host));
}

bool OverlayHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void OverlayHost::resizeEvent(QResizeEvent *)
{
    for (QObject *child : children()) {
        if (auto *entry = qobject_cast<OverlayEntry *>(child))
            entry->setGeometry(rect());
    }
}

void OverlayHost::comeForward()
{
    raise();
    for (QObject *child : parentWidget()->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && sibling != this && sibling->isVisible() &&
            sibling->testAttribute(Qt::WA_TransparentForMouseEvents))
            sibling->raise();
    }
}

void OverlayHost::remove(OverlayEntry *entry)
{
    delete entry;
    // Deleting first takes the entry out of the children; others still playing their exit count
    // here and keep the host shown.
    if (findChildren<OverlayEntry *>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
        hide();
}

void OverlayHost::takeInputWhileOpen()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, openEntries().isEmpty());
}

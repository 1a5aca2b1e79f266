/*
 * Presents the painted tape to screen readers as a group with one child per painted item.
 * TapeAccessible takes the item list from the tape, keeps it while the layout count and context
 * version stay the same, and makes a child interface only when one is asked for. Each
 * TapeItemAccessible has its own copy of an item and sends a press back to the tape by key. Qt
 * holds the registered children by id, so the group must delete them when the list is renewed or
 * it goes away itself.
 */
#include "tape_accessible.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "tape.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// A child may be held by a screen reader after the tape is deleted. The QPointer then reads null,
// which makes the child invalid, invisible and without a place on screen.
class TapeItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TapeItemAccessible(Tape *tape, Tape::Item item)
        : tape(tape)
        , item(std::move(item))
    { }

    bool isValid() const override { return tape; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return tape && tape->window() ? tape->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(tape.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? item.name : QString(); }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        // Item rectangles are in the tape's own coordinates, while accessibility asks for screen
        // ones; only the corner moves, the size stays.
        return tape ? QRect(tape->mapToGlobal(item.rect.topLeft()), item.rect.size()) : QRect();
    }
    QAccessible::Role role() const override { return item.role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !tape || !tape->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is offered only for a pressable item, so a plain cell or head isn't
        // announced as something to press.
        return type == QAccessible::ActionInterface && item.pressable ? static_cast<QAccessibleActionInterface *>(this)
                                                                       : nullptr;
    }

    QStringList actionNames() const override { return item.pressable ? QStringList { pressAction() } : QStringList(); }
    void doAction(const QString &name) override
    {
        if (tape && item.pressable && name == pressAction())
            tape->press(item.key);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    const QString &key() const { return item.key; }

private:
    QPointer<Tape> tape;
    Tape::Item item;
};

class TapeAccessible final : public QAccessibleWidget {
public:
    explicit TapeAccessible(Tape *tape)
        : QAccessibleWidget(tape, QAccessible::Grouping)
    { }

    ~TapeAccessible() override { dropChildren(); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        return tr2(Ctx::of(tape()), u"Rooms by day"_s, u"দিন অনুযায়ী রুম"_s);
    }

    int childCount() const override { return int(current().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // current() comes first because it may renew the list and resize `ids`; an index is only
        // valid against what it returns.
        const QList<Tape::Item> &items = current();
        if (index < 0 || index >= items.size())
            return nullptr;
        QAccessible::Id &id = ids[index];
        // An id of 0 means the child isn't made yet. Once registered, its id is kept, so asking
        // again gives the same interface.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TapeItemAccessible(tape(), items[index]));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Looks only among children already made; one that was never handed out can't be the one
        // asked about.
        for (qsizetype i = 0; i < ids.size(); ++i)
            if (ids[i] && QAccessible::accessibleInterface(ids[i]) == child)
                return int(i);
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates and is brought into the tape's, where the item
        // rectangles lie.
        const QPoint local = tape()->mapFromGlobal(QPoint(x, y));
        const QList<Tape::Item> &items = current();
        // Bars lie over day boxes and come after them.
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            if (items[i].rect.contains(local))
                return child(int(i));
        return nullptr;
    }

private:
    Tape *tape() const { return static_cast<Tape *>(widget()); }

    // The items of the layout and language shown now; the children made for older ones go.
    const QList<Tape::Item> &current() const
    {
        const std::pair<int, quint64> now { tape()->layouts(), Ctx::of(tape()).version };
        if (now != stamp) {
            // The old children go before `ids` is replaced, since their ids are the only way here
            // to delete them.
            dropChildren();
            stamp = now;
            items = tape()->items();
            ids = QList<QAccessible::Id>(items.size(), 0);
        }
        return items;
    }

    void dropChildren() const
    {
        for (const QAccessible::Id id : std::as_const(ids))
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        ids.clear();
    }

    // Starts at -1, a count the tape never has, so the first call always fills the list. These
    // fields are mutable because Qt asks through const methods.
    mutable std::pair<int, quint64> stamp { -1, 0 };
    mutable QList<Tape::Item> items;
    mutable QList<QAccessible::Id> ids;
};

QAccessibleInterface *tapeAccessibleFor(const QString &, QObject *object)
{
    if (auto *tape = qobject_cast<Tape *>(object))
        return new TapeAccessible(tape);
    // Null tells Qt that this factory doesn't serve the object, and it goes on to others.
    return nullptr;
}

} // namespace

void installTapeAccessible()
{
    // A static local is set up once, so calling this again doesn't install the factory a second
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(tapeAccessibleFor);
        return true;
    }();
    Q_UNUSED(installed)
}

#include "accessible_role.h"

#include "shown_children.h"

#include "core/overlay/overlay_host.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char roleProperty[] = "tolloraAccessibleRole";
constexpr char pressName[] = "tolloraAccessiblePress";

// The press a widget offers, kept as its child so it lives as long as the widget.
class Press final : public QObject {
public:
    Press(QWidget *widget, std::function<void()> run)
        : QObject(widget)
        , run(std::move(run))
    {
        setObjectName(QString::fromLatin1(pressName));
    }
    std::function<void()> run;

    static Press *of(const QWidget *widget)
    {
        return static_cast<Press *>(
            widget->findChild<QObject *>(QString::fromLatin1(pressName), Qt::FindDirectChildrenOnly));
    }
};

class PressableAccessible final : public ShownChildrenAccessible {
public:
    using ShownChildrenAccessible::ShownChildrenAccessible;

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (press())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (const Press *given = press(); given && name == pressAction()) {
            if (!OverlayHost::covers(widget()))
                given->run();
        }
        else
            QAccessibleWidget::doAction(name);
    }

private:
    const Press *press() const { return Press::of(widget()); }
};

QAccessibleInterface *painted(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new PressableAccessible(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        // Plain views first: the factory installed last is asked first, and a plain view given a
        // role is answered here.
        installShownChildren();
        QAccessible::installFactory(painted);
        return true;
    }();
    Q_UNUSED(installed)
    widget->setProperty(roleProperty, int(role));
    // A screen reader may have met the widget already (its name was set first): the interface
    // made then knows no role, so it is made again.
    if (QAccessible::isActive())
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget); made && made->role() != role)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role, std::function<void()> press)
{
    setAccessibleRole(widget, role);
    delete Press::of(widget);
    if (press)
        new Press(widget, std::move(press));
}

bool pressesByKey(const QKeyEvent *event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat();
}

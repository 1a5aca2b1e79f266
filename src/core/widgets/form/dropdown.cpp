#include "dropdown.h"

#include "core/theme/ctx.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/theme/theme.h"
#include "core/widgets/controls/text_look.h"
#include "field_decoration.h"
#include "small_controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QPainter>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {
constexpr qreal arrowSize = 22;
constexpr int arrowGap = 6;
// The height of one row of the open list, to turn the list's height into a count of rows.
constexpr int menuRowHeight = 36;
constexpr int menuRadius = 12;

QString menuSheet(const TolloraColors &c)
{
    return u"QAbstractItemView { background: transparent; border: none; color: %1; outline: 0; padding: 4px; }\n"
           "QAbstractItemView::item { min-height: %2px; padding: 0px 10px; border-radius: 8px; }\n"
           "QAbstractItemView::item:selected { background: %3; color: %4; }\n"_s
        .arg(cssColor(c.ink))
        .arg(menuRowHeight)
        .arg(cssColor(c.blueSoft), cssColor(c.blueInk));
}
// A drop-down is named by its label and tells its choice as its value, on every platform: Qt's
// own names it by its choice alone on Linux. Its press opens the list, which is read as a list
// of its own while it is open.
class DropdownAccessible final : public QAccessibleWidget {
public:
    explicit DropdownAccessible(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text t) const override
    {
        const QComboBox *box = combo();
        if (t == QAccessible::Value)
            return box->currentIndex() < 0 ? box->placeholderText() : box->currentText();
        if (t == QAccessible::Name && box->accessibleName().isEmpty())
            return text(QAccessible::Value);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }

    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *dropdownAccessible(const QString &, QObject *object)
{
    auto *box = qobject_cast<Dropdown *>(object);
    return box ? new DropdownAccessible(box) : nullptr;
}

} // namespace

Dropdown::Dropdown(DropdownOptions given, QWidget *parent)
    : QComboBox(parent)
    , options(std::move(given))
    , shownOf(dropdownShown(options.items))
{
    static const bool heard = [] {
        QAccessible::installFactory(dropdownAccessible);
        return true;
    }();
    Q_UNUSED(heard)
    addItems(options.items);
    setPlaceholderText(options.hintText);
    setMaxVisibleItems(std::max(1, options.menuMaxHeight / menuRowHeight));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    // A scrolling list under the box, in every style, so the list's height bound holds.
    setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s);
    if (!options.key.isEmpty())
        setObjectName(options.key);
    if (!options.semanticsLabel.isEmpty())
        setAccessibleName(options.semanticsLabel);
    const FieldDecoration look = fieldDecoration(Ctx(), { .dense = options.dense });
    setFont(fieldText(Ctx()).font);
    view()->setFont(font());
    // The list's rounded card is painted under it (see eventFilter), on a see-through window.
    view()->window()->setAttribute(Qt::WA_TranslucentBackground);
    view()->window()->installEventFilter(this);
    setFixedHeight(look.padding.top() + look.padding.bottom() + fontMetrics().height());
    setCurrentIndex(options.chosen);
    showChosen(currentIndex());
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        showChosen(index);
        if (options.onChanged)
            options.onChanged(index);
    });
}

void Dropdown::setError(bool error)
{
    options.error = error;
    update();
}

void Dropdown::showChosen(int index)
{
    delete shown;
    shown = nullptr;
    if (index < 0)
        return;
    shown = shownOf(index);
    shown->setParent(this);
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    shown->setGeometry(textRect());
    shown->show();
}

QRect Dropdown::textRect() const
{
    const QRect inside = rect().marginsRemoved(fieldDecoration(Ctx(), { .dense = options.dense }).padding);
    return inside.adjusted(0, 0, -int(arrowSize) - arrowGap, 0);
}

void Dropdown::showPopup()
{
    // The open list is a window of its own, outside every root: it takes its colours from here.
    view()->window()->setStyleSheet(menuSheet(Ctx::of(this).colors));
    view()->doItemsLayout();
    QComboBox::showPopup();
}

bool Dropdown::eventFilter(QObject *watched, QEvent *event)
{
    // The list's card, under what the toolkit paints of the list.
    if (event->type() == QEvent::Paint && watched == view()->window()) {
        auto *menu = static_cast<QWidget *>(watched);
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(menu);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(c.surface);
        painter.drawRoundedRect(QRectF(menu->rect()).adjusted(0.5, 0.5, -0.5, -0.5), menuRadius, menuRadius);
    }
    return QComboBox::eventFilter(watched, event);
}

bool Dropdown::event(QEvent *event)
{
    if (contextArrived(this, event))
        update();
    return QComboBox::event(event);
}

void Dropdown::wheelEvent(QWheelEvent *event) { event->ignore(); }

void Dropdown::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    if (shown)
        shown->setGeometry(textRect());
}

void Dropdown::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const FieldDecoration look = fieldDecoration(ctx, { .dense = options.dense, .error = options.error });
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFieldBox(painter, rect(), look.outlineFor(isEnabled(), hasFocus()), ctx.colors.fill);
    if (!shown)
        drawTextLine(painter, QRectF(textRect()), { .size = FieldText::size }, placeholderText(),
            ctx.colors.muted);
    const QRect inside = rect().marginsRemoved(look.padding);
    Icon::paint(painter, QRectF(inside.right() - arrowSize, inside.top(), arrowSize, inside.height()),
        u"expand_more"_s, ctx.colors.muted, arrowSize);
}

/*
 * Builds and paints the narrow side bar and its entries. Rail::setState is the way in: it rebuilds
 * the entries when the hotel or the coached destination changes, then marks the current one. Each
 * entry carries its destination as a property, which is how setState finds it again. An entry
 * works out its own height from its label, breaking the text in two when it is too wide, and
 * paints pill, icon and label itself.
 */
#include "rail.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "nav_parts.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/coach_ring.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int top = 8;
constexpr int logoGap = 4;
constexpr qreal railPillTop = 2;
constexpr int railLabelGap = 3;
// Keeps a label clear of the coach ring's stroke.
constexpr qreal labelSide = 5;
constexpr qreal coachRadius = 12;
const TextLook railCurrentLook { .size = 11.5, .weight = QFont::DemiBold, .lineHeight = 1.2 };
const TextLook railIdleLook { .size = 11.5, .weight = QFont::Medium, .lineHeight = 1.2 };

// The longest first line that fits before a space, then the rest; the whole text when no
// break helps.
QStringList brokenInTwo(const QString &text, const TextLook &look, qreal width)
{
    // Tries the spaces from the right: "Staff & access" is tested as "Staff &", then as "Staff".
    // The rest is not measured and may be too wide, which the painting handles by scaling the line
    // down.
    if (look.width(text) <= width)
        return { text };
    // The loop ends at 0 or below, because a start of -1 would make lastIndexOf search from the
    // end of the text again.
    for (qsizetype at = text.lastIndexOf(u' '); at > 0; at = text.lastIndexOf(u' ', at - 1)) {
        if (look.width(text.left(at)) <= width)
            return { text.left(at), text.mid(at + 1) };
    }
    // Reached when not even the first word fits. Breaking there still leaves two shorter lines; a
    // text without a space stays whole.
    const qsizetype first = text.indexOf(u' ');
    return first > 0 ? QStringList { text.left(first), text.mid(first + 1) } : QStringList { text };
}

} // namespace

RailItem::RailItem(
    const QString &key, Words label, QString icon, QString selectedIcon, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , words(std::move(label))
    , icon(std::move(icon))
    , selectedIcon(std::move(selectedIcon))
    , fill(this, 0)
{
    setObjectName(key);
    setTap(std::move(onTap));
    setFixedHeight(height);
    fill.onFrame([this] { update(); });
}

QStringList RailItem::labelLines() const
{
    // The semibold look is the wider one: a label keeps its lines when it becomes current.
    return brokenInTwo(words(ctx()), railCurrentLook, width() - 2 * labelSide);
}

bool RailItem::event(QEvent *event)
{
    // The line count depends on the width and on the words, so it is worked out again when either
    // can change. A change of height sends another resize, but the width is then the same, so the
    // second pass sets the same height and it ends there.
    if (event->type() == QEvent::Resize || contextArrived(this, event)
        || (event->type() == CtxChangeEvent::type()
            && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language)))
        fitLabel();
    return PaintedControl::event(event);
}

void RailItem::fitLabel()
{
    const int lines = int(labelLines().size());
    // One line gives 56. A second adds one line box, rounded up so that its last pixels are not
    // cut off.
    setFixedHeight(height + int(std::ceil((lines - 1) * railCurrentLook.lineBox())));
}

void RailItem::setCurrent(bool current, Motion how)
{
    // The selected state changes at once and the pill follows over 300 ms. The update is needed
    // because the icon and the label's look depend on the state, not on the animation.
    setSelected(current);
    fill.animateTo(current ? 1 : 0, duration, Easing::standard, how);
    update();
}

QString RailItem::label() const { return words(ctx()); }

QString RailItem::spokenName() const { return spoken ? spoken(ctx()) : words(ctx()); }

void RailItem::paintEvent(QPaintEvent *)
{
    const Ctx &c = ctx();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An entry 84 wide puts the 54 wide pill 15 from the left.
    const QRectF pill((width() - pillWidth) / 2, railPillTop, pillWidth, pillHeight);
    QPainterPath shape;
    shape.addRoundedRect(pill, pillHeight / 2, pillHeight / 2);
    paintFeedback(painter, shape, c.colors.barHover);
    if (fill.value() > 0) {
        painter.setOpacity(fill.value());
        painter.fillPath(shape, c.colors.brandGradient.toQt(pill));
        // The opacity must go back to 1, or the icon and label would fade along with the pill.
        painter.setOpacity(1);
    }
    const bool current = isCurrent();
    Icon::paint(painter, pill, current ? selectedIcon : icon, current ? QColor(Qt::white) : c.colors.barInk, iconSize);
    const TextLook &look = current ? railCurrentLook : railIdleLook;
    // The first line starts at 2 + 32 + 3 = 37 from the top, and each later line moves down by one
    // line box.
    QRectF line(labelSide, pill.bottom() + railLabelGap, width() - 2 * labelSide, look.lineBox());
    for (const QString &text : labelLines()) {
        drawTextLine(painter, line, look, text, current ? c.colors.ink : c.colors.barMuted, Qt::AlignHCenter,
            TextOverflow::ScaleDown);
        line.translate(0, look.lineBox());
    }
}

Rail::Rail(std::function<void(Dest)> go, std::function<void()> help, QWidget *parent)
    : QWidget(parent)
    , go(std::move(go))
    , help(std::move(help))
    , list(new QWidget)
    , listColumn(new QVBoxLayout(list))
    , foot(new QVBoxLayout)
{
    setObjectName(u"rail"_s);
    setFixedWidth(width);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, top, 4, top);
    column->setSpacing(0);
    column->addWidget(new LogoView(logoSize), 0, Qt::AlignHCenter);
    column->addSpacing(logoGap);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    // Too short a window scrolls the list; its scroll bar would take the labels' room, so it
    // scrolls by the wheel and by moving the focus.
    QScrollArea *scroll = scrollPage(list);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The stretch gives the list all the height left over, so the foot stays in view while the
    // list scrolls.
    column->addWidget(scroll, 1);
    foot->setSpacing(0);
    column->addLayout(foot);
}

// The search goes through all levels of children, so an entry wrapped in a coach ring is found
// too.
QList<RailItem *> Rail::items() const { return findChildren<RailItem *>(); }

RailItem *Rail::itemFor(Dest dest)
{
    // The label function keeps its own copy of the hotel, as it is called again whenever the words
    // are needed. The hotel must already be set here, which setState does before it rebuilds.
    const HotelSummary shown = *hotel;
    auto *item = new RailItem(u"rail-"_s + dest.key(),
        [dest, shown](const Ctx &ctx) { return dest.labelFor(ctx, shown); }, dest.icon(), dest.selectedIcon(),
        [this, dest] { go(dest); });
    item->setProperty("dest", int(Dest::Value(dest)));
    return item;
}

void Rail::setState(Dest current, const HotelSummary &open, std::optional<Dest> target, Motion how)
{
    // The first call always rebuilds, since an empty optional differs from any hotel. New entries
    // start without a pill, so the motion is made instant; otherwise the current one would fade in
    // although the user had not moved.
    if (hotel != open || coach != target) {
        hotel = open;
        coach = target;
        rebuild();
        how = Motion::Instant;
    }
    for (RailItem *item : items()) {
        const QVariant dest = item->property("dest");
        // The guides entry has no such property, so it is never marked as current.
        item->setCurrent(dest.isValid() && dest.toInt() == int(Dest::Value(current)), how);
    }
}

void Rail::rebuild()
{
    for (QVBoxLayout *layout : { listColumn, foot }) {
        // takeAt hands over the layout item but does not delete its widget, so both are deleted
        // here. The stretch has no widget, and deleting null does nothing.
        while (QLayoutItem *item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
    }
    for (Dest dest : Dest::all()) {
        // Settings is added to the foot below, and guest documents gets no entry, so nothing is
        // marked while that page is open.
        if (dest == Dest::settings || dest == Dest::docs || !dest.allowedFor(*hotel))
            continue;
        RailItem *item = itemFor(dest);
        // With no coached destination the comparison is false for each entry. The cast gives both
        // branches one pointer type.
        listColumn->addWidget(coach == dest ? static_cast<QWidget *>(new CoachRing(item, coachRadius)) : item);
    }
    listColumn->addStretch(1);
    auto *guides = new RailItem(u"rail-help"_s, [](const Ctx &ctx) { return tr2(ctx, u"Guides"_s, u"গাইড"_s); },
        u"auto_stories"_s, u"auto_stories"_s, [this] { help(); });
    guides->setSpoken([](const Ctx &ctx) { return tr2(ctx, u"Help and guides"_s, u"সাহায্য ও গাইড"_s); });
    foot->addWidget(guides);
    foot->addWidget(itemFor(Dest::settings));
}

void Rail::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), c.bar);
    // The constant Rail::width hides the method of the same name, so the real width has to be
    // asked of QWidget.
    painter.fillRect(QRectF(QWidget::width() - 1, 0, 1, height()), c.barLine);
}

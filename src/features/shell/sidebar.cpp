/*
 * Draws the sidebar and keeps its destinations, labels and width in step. Sidebar::setState is the
 * entry: it stores the new values, rebuilds the list if the hotel or the coach target changed,
 * marks the current item and starts the width and arrow animations. Frames of the width animation
 * set the fixed width and, through showLabels, switch the parts between labelled and icon-only
 * form. The headings hold fixed text, so a change of language rebuilds the list, while items and
 * buttons fetch their words when they paint. Presses travel back out through the stored callbacks.
 */
#include "sidebar.h"

#include "core/format/l10n_x.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/brand/wordmark.h"
#include "core/widgets/coach_ring.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/pane_layout.h"
#include "nav_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int side = 14;
constexpr int headerHeight = 48;
constexpr qreal logoSize = 38;
constexpr qreal wordmarkSize = 21;
// Small enough that both groups and the side buttons fit a window 800 high.
constexpr int itemGap = 2;
constexpr QMargins firstHeading { 4, 6, 4, 6 };
constexpr QMargins laterHeading { 4, 14, 4, 6 };
constexpr int itemPadding = 12;
constexpr int sidebarLabelGap = 12;
constexpr qreal sidebarCoachRadius = 12;
const TextLook sidebarCurrentLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook sidebarIdleLook { .size = 14.5, .weight = QFont::Medium };
const TextLook buttonLook { .size = 14, .weight = QFont::Medium };
const TextLook pillLook { .size = 10.5, .weight = QFont::DemiBold };
constexpr qreal pillPadding = 7;
constexpr qreal pillHeight = 18;
const QColor pillOnCurrent = QColor::fromRgba(0x33FFFFFF);
const Paint::BoxShadow currentShadow { .color = QColor::fromRgba(0x59005ED4), .blur = 14, .spread = -6,
    .offset = { 0, 6 } };
constexpr QMargins sidebarShadowReach { 16, 10, 16, 24 };

QString newWords(const Ctx &ctx) { return tr2(ctx, u"New"_s, u"নতুন"_s); }

// The "New" pill at the right end of `row`.
void paintNewPill(QPainter &painter, const QRectF &row, const Ctx &ctx, bool onCurrent)
{
    const QString text = newWords(ctx);
    const qreal width = pillLook.width(text) + 2 * pillPadding;
    // Placed from the right edge: in a row 220 wide, a pill 40 wide starts at 220 - 12 - 40 = 168.
    const QRectF pill(row.right() - itemPadding - width, row.center().y() - pillHeight / 2, width, pillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(onCurrent ? pillOnCurrent : ctx.colors.accentSoft);
    painter.drawRoundedRect(pill, pillHeight / 2, pillHeight / 2);
    drawTextLine(painter, pill, pillLook, text, onCurrent ? QColor(Qt::white) : ctx.colors.accentInk, Qt::AlignHCenter);
}

// The width a label gives up for the pill, with the gap between them. It must measure the same
// text and padding as paintNewPill, or the label would run under the pill.
qreal pillRoom(const Ctx &ctx) { return pillLook.width(newWords(ctx)) + 2 * pillPadding + sidebarLabelGap; }

// The group heading of the narrow sidebar: a 1-pixel line.
class Divider final : public QWidget {
public:
    Divider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Ctx::of(this).colors.barLine);
    }
};

} // namespace

SideItem::SideItem(Dest dest, const HotelSummary &hotel, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , destination(dest)
    , hotel(hotel)
{
    setObjectName(u"nav-"_s + dest.key());
    setTap(std::move(onTap));
    setFixedHeight(height);
    setSelected(false);
    // The shadow falls outside the item's own rectangle, where its paintEvent cannot draw. The
    // callback asks isCurrent() at paint time, so a change of state needs a repaint and no new
    // callback.
    new PaintBeyond(this, sidebarShadowReach, [this](QPainter &painter, const QRectF &box) {
        if (isCurrent())
            Paint::paintBoxShadow(painter, box, radius, currentShadow);
    });
}

void SideItem::setCurrent(bool current)
{
    // setState calls this for each item on every change, so items that keep their state skip the
    // repaint.
    if (current == isCurrent())
        return;
    setSelected(current);
    // The shadow is painted by the PaintBeyond, so it has to be repainted apart from the item, or
    // the old shadow would stay.
    if (auto *beyond = findChild<PaintBeyond *>())
        beyond->update();
    update();
}

void SideItem::setLabelled(bool now)
{
    labelled = now;
    // The tooltip stands in for the hidden label. This also runs while the sidebar is being
    // constructed, before it need have a window, hence the measuring context.
    setToolTip(labelled ? QString() : destination.label(Ctx::forMeasuring(this)));
    update();
}

QString SideItem::spokenName() const { return destination.label(ctx()); }

bool SideItem::event(QEvent *event)
{
    // The tooltip is stored text and must be worded again when the context arrives; the painted
    // label is looked up on each paint.
    if (contextArrived(this, event))
        setToolTip(labelled ? QString() : destination.label(ctx()));
    return PaintedControl::event(event);
}

void SideItem::paintEvent(QPaintEvent *)
{
    const Ctx &c = ctx();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    const bool current = isCurrent();
    // The current item shows the gradient in place of hover and press feedback.
    if (current)
        painter.fillPath(shape, c.colors.brandGradient.toQt(box));
    else
        paintFeedback(painter, shape, c.colors.barHover);
    const QColor ink = current ? QColor(Qt::white) : c.colors.barInk;
    const QString glyph = current ? destination.selectedIcon() : destination.icon();
    // In the narrow form the glyph gets the whole box, and neither label nor pill is drawn.
    if (!labelled) {
        Icon::paint(painter, box, glyph, ink, iconSize);
        return;
    }
    const QRectF icon(itemPadding, (height - iconSize) / 2, iconSize, iconSize);
    Icon::paint(painter, icon, glyph, ink, iconSize);
    const qreal left = icon.right() + sidebarLabelGap;
    // In a row 220 wide the label starts at 12 + 20 + 12 = 44 and ends at 208. With a pill 40 wide
    // it ends at 208 - 52 = 156, which is 12 before the pill's left edge at 168.
    const qreal right = width() - itemPadding - (destination.isNew() ? pillRoom(c) : 0);
    drawTextLine(painter, QRectF(left, 0, right - left, height), current ? sidebarCurrentLook : sidebarIdleLook,
        destination.labelFor(c, hotel), ink);
    if (destination.isNew())
        paintNewPill(painter, box, c, current);
}

SideButton::SideButton(
    const QString &key, const QString &icon, Words label, Words badge, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , icon(icon)
    , label(std::move(label))
    , badge(std::move(badge))
{
    setObjectName(key);
    setTap(std::move(onTap));
    setFixedHeight(height);
    // Without an icon name the mark is a child widget instead of a painted glyph. It lets mouse
    // events through, so a press on it still reaches the button.
    if (icon.isEmpty()) {
        mark = new WhatsAppIcon(SideItem::iconSize, false, this);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void SideButton::setLabelled(bool now)
{
    labelled = now;
    setToolTip(labelled ? QString() : label(Ctx::forMeasuring(this)));
    update();
}

void SideButton::setLabel(Words words)
{
    // Stored first, since the tooltip and the spoken name are both worded from `label`. Tooltip,
    // spoken name and painted text each need their own refresh.
    label = std::move(words);
    setToolTip(labelled ? QString() : label(Ctx::forMeasuring(this)));
    refreshSpokenName();
    update();
}

// Called on each frame of the arrow animation; the value is only kept here and applied in
// paintEvent.
void SideButton::setTurn(qreal halfTurns)
{
    turn = halfTurns;
    update();
}

QString SideButton::spokenName() const { return label(ctx()); }

bool SideButton::event(QEvent *event)
{
    if (contextArrived(this, event))
        setToolTip(labelled ? QString() : label(ctx()));
    return PaintedControl::event(event);
}

void SideButton::paintEvent(QPaintEvent *)
{
    const Ctx &c = ctx();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, SideItem::radius, SideItem::radius);
    paintFeedback(painter, shape, c.colors.barHover);
    const qreal size = SideItem::iconSize;
    // Labelled, the icon stands 12 from the left; in a narrow button 48 wide it is centred at (48
    // - 20) / 2 = 14.
    const QRectF iconBox = labelled ? QRectF(itemPadding, (height - size) / 2, size, size)
                                    : QRectF((width() - size) / 2, (height - size) / 2, size, size);
    // No layout places the mark, so painting moves it to where a glyph would stand, which keeps it
    // right in both forms and at any width.
    if (mark)
        mark->setGeometry(iconBox.toRect());
    else {
        // The origin moves to the icon's centre, so the glyph turns in place: 0.5 gives 90
        // degrees, 1 gives 180. Restoring the painter keeps the label below from turning with it.
        painter.save();
        painter.translate(iconBox.center());
        painter.rotate(turn * 180);
        Icon::paint(painter, iconBox.translated(-iconBox.center()), icon, c.colors.barInk, size);
        painter.restore();
    }
    if (!labelled)
        return;
    const qreal left = iconBox.right() + sidebarLabelGap;
    // `badge` may be an empty function, which throws when called, so it is tested first. Empty
    // words mean no pill either, and the label then keeps the full width.
    const QString pill = badge ? badge(c) : QString();
    const qreal right = width() - itemPadding - (pill.isEmpty() ? 0 : pillRoom(c));
    drawTextLine(painter, QRectF(left, 0, right - left, height), buttonLook, label(c), c.colors.barInk);
    if (!pill.isEmpty())
        paintNewPill(painter, box, c, false);
}

// Members are initialised in the order of their declaration, so `list` has to stay declared before
// `listColumn`, which is built on it.
Sidebar::Sidebar(Callbacks given, QWidget *parent)
    : QWidget(parent)
    , callbacks(std::move(given))
    , widthMotion(this, wideWidth)
    , arrow(this, 0)
    , header(new QWidget)
    , wordmark(new Wordmark(wordmarkSize))
    , list(new QWidget)
    , listColumn(new QVBoxLayout(list))
{
    setObjectName(u"sidebar"_s);
    setFixedWidth(int(wideWidth));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(side, side, side, side);
    column->setSpacing(itemGap);
    header->setFixedHeight(headerHeight);
    auto *brand = new QHBoxLayout(header);
    brand->setContentsMargins(0, 0, 0, 0);
    brand->setSpacing(10);
    brand->addWidget(new LogoView(logoSize), 0, Qt::AlignVCenter);
    brand->addWidget(wordmark, 1, Qt::AlignVCenter);
    column->addWidget(header);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(itemGap);
    column->addWidget(scrollPage(list), 1);
    // The lambdas read `callbacks` when pressed and call the field unchecked, so each field must
    // hold a function by then.
    buttons << new SideButton(u"nav-help"_s, u"auto_stories"_s,
        [](const Ctx &ctx) { return tr2(ctx, u"Help and guides"_s, u"সাহায্য ও গাইড"_s); }, newWords,
        [this] { callbacks.help(); });
    buttons << new SideButton(u"nav-whatsapp"_s, {},
        [](const Ctx &ctx) { return tr2(ctx, u"Help on WhatsApp"_s, u"হোয়াটসঅ্যাপে সাহায্য"_s); }, {},
        [this] { callbacks.whatsApp(); });
    // Starts without words; setState supplies them at the end of this constructor. Until then
    // `label` is an empty function that must not be called, which holds because the button starts
    // labelled and so needs no tooltip.
    collapse = new SideButton(u"nav-collapse"_s, u"keyboard_double_arrow_left"_s, {}, {},
        [this] { callbacks.toggleCollapse(); });
    buttons << collapse;
    for (SideButton *button : std::as_const(buttons))
        column->addWidget(button);
    // Registered before the first setState, which already sets both animations going.
    widthMotion.onFrame([this] { followWidth(); });
    arrow.onFrame([this] { collapse->setTurn(arrow.value()); });
    setState(Dest::home, HotelSummary(), std::nullopt, false, Motion::Instant);
}

QList<SideItem *> Sidebar::items() const { return list->findChildren<SideItem *>(); }

void Sidebar::setState(Dest now, const HotelSummary &open, std::optional<Dest> target, bool beNarrow, Motion how)
{
    current = now;
    // An empty `hotel` differs from every value, so the first call builds the list even for a
    // default HotelSummary.
    if (hotel != open || coach != target) {
        hotel = open;
        coach = target;
        rebuild();
    }
    for (SideItem *item : items())
        item->setCurrent(item->dest() == current);
    // `beNarrow` is captured by value and the language is read from the context at each call, so
    // the words stay right after this call has returned.
    collapse->setLabel([beNarrow](const Ctx &ctx) {
        return beNarrow ? tr2(ctx, u"Open menu"_s, u"মেনু খুলুন"_s) : tr2(ctx, u"Collapse menu"_s, u"মেনু ছোট করুন"_s);
    });
    // A repeated call with the same form leaves a running animation alone. An instant one goes
    // through regardless, as the constructor's call does although `narrow` is already false.
    if (beNarrow != narrow || how == Motion::Instant) {
        narrow = beNarrow;
        widthMotion.animateTo(narrow ? narrowWidth : wideWidth, duration, Easing::standard, how);
        arrow.animateTo(narrow ? 1 : 0, duration, Easing::standard, how);
    }
}

// Needs `hotel` to be set, since it is dereferenced for each destination: setState stores it
// before calling, and event() tests it.
void Sidebar::rebuild()
{
    // takeAt hands over the layout item but not its widget, so both are deleted here. The closing
    // stretch has no widget, and deleting null does nothing.
    while (QLayoutItem *item = listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const Ctx &ctx = Ctx::forMeasuring(this);
    builtIn = ctx.language;
    const auto addGroup = [this, &ctx](const QString &key, const QString &en, const QString &bn,
                              std::initializer_list<Dest> dests) {
        // The layout was just emptied, so a count of 0 marks the first group, which gets 6 pixels
        // above its heading where a later one gets 14.
        const QMargins padding = listColumn->count() == 0 ? firstHeading : laterHeading;
        auto *heading = new SectionLabel(tr2(ctx, en, bn), padding, &TolloraColors::barMuted);
        heading->setObjectName(key);
        auto *line = new Divider;
        // showLabels finds the dividers by this ending, so no other widget in the list may have a
        // name ending in "-line".
        line->setObjectName(key + u"-line"_s);
        listColumn->addWidget(heading);
        listColumn->addWidget(line);
        for (Dest dest : dests) {
            if (!dest.allowedFor(*hotel))
                continue;
            auto *item = new SideItem(dest, *hotel, [this, dest] { callbacks.go(dest); });
            // An empty `coach` equals no destination, so without a target there is no ring.
            listColumn->addWidget(coach == dest ? static_cast<QWidget *>(new CoachRing(item, sidebarCoachRadius)) : item);
        }
    };
    addGroup(u"nav-daily"_s, u"Daily work"_s, u"রোজের কাজ"_s,
        { Dest::home, Dest::board, Dest::calendar, Dest::bookings, Dest::bills, Dest::accounts, Dest::reports });
    addGroup(u"nav-hotel"_s, u"Your hotel"_s, u"আপনার হোটেল"_s,
        { Dest::setup, Dest::staff, Dest::history, Dest::settings });
    listColumn->addStretch(1);
    // New items start labelled, so a list rebuilt while the sidebar is narrow has to be put into
    // the narrow form here.
    showLabels(labels);
    // New items start as not current. After a rebuild for a language change no setState follows to
    // mark them.
    for (SideItem *item : items())
        item->setCurrent(item->dest() == current);
}

void Sidebar::followWidth()
{
    // The width is rounded to whole pixels but the labels go by the exact value: at 170.4 the
    // sidebar is 170 wide and still labelled, at 170 the labels are gone.
    setFixedWidth(int(std::round(widthMotion.value())));
    showLabels(widthMotion.value() > labelsFrom);
}

void Sidebar::showLabels(bool shown)
{
    labels = shown;
    wordmark->setVisible(shown);
    // Item 0 is the logo; with the wordmark hidden it moves from the left edge to the centre.
    header->layout()->setAlignment(header->layout()->itemAt(0)->widget(), shown ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    for (SideItem *item : items())
        item->setLabelled(shown);
    for (SideButton *button : std::as_const(buttons))
        button->setLabelled(shown);
    for (auto *heading : list->findChildren<SectionLabel *>())
        heading->setVisible(shown);
    // Divider declares no Q_OBJECT, so it cannot be searched for by type. Heading and line are
    // shown in turn, one for each form.
    for (QWidget *line : list->findChildren<QWidget *>()) {
        if (line->objectName().endsWith(u"-line"_s))
            line->setVisible(!shown);
    }
}

bool Sidebar::event(QEvent *event)
{
    // Built before it stood in its window, the headings were worded in the language of no window.
    const bool languageMayDiffer = event->type() == QEvent::Show || event->type() == QEvent::ParentChange
        || (event->type() == CtxChangeEvent::type()
            && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language));
    // `hotel` is empty until the first setState, and events may come before that. Comparing the
    // language keeps every later show from rebuilding the list, as rebuild() records the one it
    // used.
    if (languageMayDiffer && hotel && builtIn != Ctx::forMeasuring(this).language)
        rebuild();
    return QWidget::event(event);
}

void Sidebar::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), c.bar);
    // Drawn over the fill in the last pixel column, x = 247 in a sidebar 248 wide.
    painter.fillRect(QRectF(width() - 1, 0, 1, height()), c.barLine);
}

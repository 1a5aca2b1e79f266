/*
 * Builds the bars above the page: TopBar with a search box or a search icon, and PhoneHeader with
 * fewer controls. Both keep their BarActions in a member that their own lambdas read at each
 * press, while the switcher and the user menu are handed new actions by setActions. Words depend
 * on the context, so they are set when it arrives in event(): the search icon is named then, and
 * TopBar creates its new booking and theme buttons then, replacing them on each later arrival.
 */
#include "top_bar.h"

#include "bar_menus.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/band_colors.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr QMargins topBarPadding { 24, 16, 24, 4 };
constexpr QMargins tabletBarPadding { 20, 12, 20, 4 };
constexpr QMargins phonePadding { 16, 10, 16, 2 };
constexpr int barGap = 10;
constexpr int searchSide = 14;
constexpr qreal searchIconSize = 20;
constexpr int searchGap = 10;
const QColor searchInk = QColor::fromRgba(0xC7FFFFFF);
const TextLook searchLook { .size = 14 };
constexpr int switcherShare = 3;
constexpr int searchShare = 4;
constexpr int spaceShare = 1;

// Made without a tooltip, because no context is at hand during construction; nameSearch adds the
// words later.
TopIconButton *searchButton(std::function<void()> openPalette)
{
    auto *button = new TopIconButton(u"search"_s, QString(), std::move(openPalette), true);
    button->setObjectName(u"search-icon"_s);
    return button;
}

void nameSearch(TopIconButton *button, const Ctx &ctx)
{
    button->setToolTip(searchWords(ctx));
    button->setAccessibleName(button->toolTip());
}

} // namespace

QString searchWords(const Ctx &ctx) { return tr2(ctx, u"Search or jump to"_s, u"খুঁজুন বা কোথাও যান"_s); }

// Looks like a text field but is a button: a press opens the palette, and nothing is typed here.
SearchBox::SearchBox(std::function<void()> openPalette, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
{
    setObjectName(u"search-box"_s);
    setTap(std::move(openPalette));
    setMaximumWidth(maxWidth);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, searchSide, 0);
    row->addStretch(1);
    auto *cap = new Kbd(u"Ctrl K"_s, true);
    // The cap is a child lying on the box, so it must let presses through to it.
    cap->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(cap, 0, Qt::AlignVCenter);
}

QString SearchBox::spokenName() const { return searchWords(ctx()); }

void SearchBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The 1-pixel pen is centred on the path, so the half-pixel inset keeps the whole border
    // inside the widget and on full pixels.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(QPen(BandColors::border, 1));
    painter.setBrush(BandColors::fill);
    painter.drawPath(shape);
    paintFeedback(painter, shape, BandColors::hoverWash);
    const QRectF icon(searchSide, (height - searchIconSize) / 2, searchIconSize, searchIconSize);
    Icon::paint(painter, icon, u"search"_s, searchInk, searchIconSize);
    const qreal left = icon.right() + searchGap;
    // Kept free at the right for the key cap. The text starts at 14 + 20 + 10 = 44, so a box 300
    // wide leaves it 300 - 44 - 70 = 186.
    const qreal capRoom = 70;
    drawTextLine(painter, QRectF(left, 0, width() - left - capRoom, height), searchLook, searchWords(ctx()), searchInk);
}

// The controls are built from `actions`, since `given` has already been moved from.
TopBar::TopBar(BarActions given, bool desktop, QWidget *parent)
    : QWidget(parent)
    , actions(std::move(given))
    , hotelSwitcher(new HotelSwitcher(actions, false))
    , searchBox(new SearchBox([this] { actions.palette(); }))
    , searchRoom(new QWidget)
    , searchIcon(searchButton([this] { actions.palette(); }))
    , alertsButton(new AlertsButton)
    , user(new UserMenu(actions))
    , row(new QHBoxLayout(this))
{
    setObjectName(u"top-bar"_s);
    row->setSpacing(barGap);
    auto *switcherRoom = new QWidget;
    auto *left = new QHBoxLayout(switcherRoom);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(hotelSwitcher, 0, Qt::AlignLeft | Qt::AlignVCenter);
    left->addStretch(1);
    auto *middle = new QHBoxLayout(searchRoom);
    middle->setContentsMargins(0, 0, 0, 0);
    // Aligned alone it would shrink to its hint; centred this way it takes its room up to its cap.
    middle->addWidget(centredAtMost(searchBox, SearchBox::maxWidth), 1, Qt::AlignVCenter);
    // The two rooms share the free width 3 to 4 on the desktop: 700 pixels split into 300 and 400,
    // as far as their size limits allow.
    row->addWidget(switcherRoom, switcherShare);
    row->addWidget(searchRoom, searchShare);
    row->addWidget(searchIcon, 0, Qt::AlignVCenter);
    row->addWidget(alertsButton, 0, Qt::AlignVCenter);
    row->addWidget(user, 0, Qt::AlignVCenter);
    setDesktop(desktop);
}

// Only the controls that were handed the actions need the new ones; the search, new booking and
// theme lambdas read the member when pressed.
void TopBar::setActions(BarActions next)
{
    actions = std::move(next);
    hotelSwitcher->setActions(actions);
    user->setActions(actions);
}

void TopBar::setDesktop(bool desktop)
{
    row->setContentsMargins(desktop ? topBarPadding : tabletBarPadding);
    searchBox->setVisible(desktop);
    searchIcon->setVisible(!desktop);
    // On a tablet the room of the box is the flexible space before the search icon, one part
    // against the switcher's three.
    row->setStretchFactor(searchRoom, desktop ? searchShare : spaceShare);
}

bool TopBar::event(QEvent *event)
{
    if (contextArrived(this, event))
        retranslate();
    return QWidget::event(event);
}

void TopBar::retranslate()
{
    const Ctx &ctx = Ctx::of(this);
    nameSearch(searchIcon, ctx);
    // Both buttons take their words, and the theme button its icon, at construction, so they are
    // replaced rather than changed. Both pointers must be null before the first run.
    delete newBooking;
    delete theme;
    // Taken once the old buttons are gone: both stood before the alerts.
    const int at = row->indexOf(alertsButton);
    newBooking = new CreateButton(tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s), [this] { actions.newBooking(); }, true,
        {}, u"top-new-booking"_s);
    // The icon shows the mode a press leads to: the sun side while dark, the moon side while
    // light.
    theme = new TopIconButton(ctx.colors.isDark ? u"light_mode"_s : u"dark_mode"_s,
        tr2(ctx, u"Switch dark or light"_s, u"ডার্ক বা লাইট বদলান"_s), [this] { actions.toggleTheme(); }, true);
    theme->setObjectName(u"theme-toggle"_s);
    theme->setAccessibleName(theme->toolTip());
    // Both go in at the same index, so the later one ends up first. With the alerts at 3, the
    // theme button takes 3, then the new booking button takes 3 and pushes it to 4: new booking,
    // theme, alerts.
    row->insertWidget(at, theme, 0, Qt::AlignVCenter);
    row->insertWidget(at, newBooking, 0, Qt::AlignVCenter);
}

PhoneHeader::PhoneHeader(BarActions given, QWidget *parent)
    : QWidget(parent)
    , actions(std::move(given))
    , hotelSwitcher(new HotelSwitcher(actions, true))
    , searchIcon(searchButton([this] { actions.palette(); }))
{
    setObjectName(u"phone-header"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(phonePadding);
    row->setSpacing(barGap);
    // The switcher alone has a stretch, so it takes the width the two buttons leave.
    row->addWidget(hotelSwitcher, 1, Qt::AlignVCenter);
    row->addWidget(searchIcon, 0, Qt::AlignVCenter);
    row->addWidget(new AlertsButton, 0, Qt::AlignVCenter);
}

// The search icon needs nothing here, as its lambda reads `actions` at each press.
void PhoneHeader::setActions(BarActions next)
{
    actions = std::move(next);
    hotelSwitcher->setActions(actions);
}

bool PhoneHeader::event(QEvent *event)
{
    // The search icon is the one control whose words this header sets itself.
    if (contextArrived(this, event))
        nameSearch(searchIcon, Ctx::of(this));
    return QWidget::event(event);
}

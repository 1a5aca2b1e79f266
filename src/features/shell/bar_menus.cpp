/*
 * Builds the hotel switcher, the alerts bell and the user menu, and fills the popup that opens
 * under them. The switcher and the user menu work from their own copy of BarActions: setActions
 * replaces it whole and remakes the badge or the avatar, while the popup's rows are built in
 * openMenu from the copy held at that moment. The popups go through a MenuToggle, which gets a
 * function that makes the menu rather than a menu kept ready. The bell's popup holds a fixed
 * message and reads no data. Words depend on the context, so the switcher and the bell set their
 * tooltips again when one arrives.
 */
#include "bar_menus.h"

#include "menu_rows.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/band/band_scope.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/band_colors.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/popup_menu.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int switcherPadding = 8;
constexpr int switcherGap = 10;
constexpr qreal arrowSize = 20;
constexpr qreal menuBadgeSize = 32;
constexpr int headingHeight = 32;
constexpr qreal alertArtSize = 96;
const TextLook nameLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook sublineLook { .size = 12 };
// White at alpha 0xC7, 199 of 255 or about 78%, so the subline stays quieter than the pure white
// name above it.
const QColor sublineInk = QColor::fromRgba(0xC7FFFFFF);
const TextLook headingLook { .size = 12.5, .weight = QFont::DemiBold };
const TextLook menuNameLook { .size = 14.5, .weight = QFont::DemiBold };
// Also used for the user's name at the head of the user menu, so a change here shows in both
// popups.
const TextLook alertTitleLook { .size = 15, .weight = QFont::DemiBold };
const TextLook alertTextLook { .size = 13 };

QString switchWords(const Ctx &ctx) { return tr2(ctx, u"Switch hotel"_s, u"হোটেল বদলান"_s); }

} // namespace

HotelSwitcher::HotelSwitcher(BarActions given, bool compact, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , actions(std::move(given))
    , compact(compact)
{
    setObjectName(u"hotel-switcher"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    rebuild();
}

void HotelSwitcher::setActions(BarActions next)
{
    actions = std::move(next);
    rebuild();
}

bool HotelSwitcher::canSwitch() const
{
    // An administrator may open the menu even with one hotel or none, because menuRows() gives
    // them the row for all hotels. A change to this test has to keep in step with the conditions
    // there, or the menu could open with nothing to choose.
    return actions.me.hotels().size() >= 2 || actions.me.user().isSuperAdmin();
}

QString HotelSwitcher::subline(const Ctx &ctx, const HotelSummary &hotel)
{
    const QString role = roleLabel(ctx, hotel.roleName(), hotel.roleKind());
    // With town "Sylhet" and role "Manager" this gives "Sylhet · Manager"; with no town, just
    // "Manager", without a leading dot.
    return hotel.town().isEmpty() ? role : hotel.town() + u" · "_s + role;
}

// Brings everything that hangs on `actions` up to date: badge, tap, tooltip, height, spoken name
// and size hint. `actions` must be assigned before the call. The name and the subline need no
// widgets, as paintEvent() draws them.
void HotelSwitcher::rebuild()
{
    delete layout();
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    auto *badge = new HotelBadge(actions.hotel.name(), badgeSize, this);
    // The badge covers part of the control, so presses on it have to pass through to the switcher
    // underneath.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // On the first call the fixed height is not set yet, so this y may be off; the Resize branch
    // in event() moves the badge again once the real height is in. Later calls already find the
    // final height: (50 - 34) / 2 = 8.
    badge->move(compact ? 0 : switcherPadding, compact ? 0 : (height() - int(badgeSize)) / 2);
    // Made again for another hotel or a new Me while the switcher is already shown.
    badge->show();
    // Decided anew on each rebuild, since a new Me can bring a second hotel or take it away.
    // Without a choice the control gets an empty function and no tooltip.
    setTap(canSwitch() ? std::function<void()>([this] { openMenu(); }) : std::function<void()>());
    setToolTip(canSwitch() ? switchWords(Ctx::forMeasuring(this)) : QString());
    const int pad = compact ? 0 : switcherPadding;
    setFixedHeight(int(badgeSize) + 2 * pad);
    refreshSpokenName();
    // The wanted width follows the name, the subline and the arrow, so the layout has to ask
    // sizeHint() again.
    updateGeometry();
    update();
}

QString HotelSwitcher::spokenName() const { return actions.hotel.name(); }

// Must mirror the geometry in paintEvent(). Not compact, with a 120 wide text and an arrow: 16 +
// 34 + 10 + 120 + 24 = 204, and 1 spare makes 205. Painting then puts the text from 52 to 205 - 8
// - 24 = 173, which is 121 wide, so the name fits. A change to one side only would leave the text
// too little room or a hole.
QSize HotelSwitcher::sizeHint() const
{
    const int pad = compact ? 0 : switcherPadding;
    const qreal text = std::max(nameLook.width(actions.hotel.name()), sublineLook.width(subline(Ctx::forMeasuring(this), actions.hotel)));
    const qreal arrow = canSwitch() ? arrowSize + 4 : 0;
    return { int(std::ceil(2 * pad + badgeSize + switcherGap + text + arrow)) + 1, int(badgeSize) + 2 * pad };
}

bool HotelSwitcher::event(QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (auto *badge = findChild<HotelBadge *>())
            badge->move(compact ? 0 : switcherPadding, (height() - int(badgeSize)) / 2);
    }
    // rebuild() also runs from the constructor and takes its words from Ctx::forMeasuring; here
    // the tooltip is set again from the control's own context, which also follows a change of
    // language.
    if (event->type() == QEvent::LayoutRequest || contextArrived(this, event))
        setToolTip(canSwitch() ? switchWords(ctx()) : QString());
    return PaintedControl::event(event);
}

void HotelSwitcher::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pulled in by half a pixel so that the 1 wide border covers whole pixels instead of smearing
    // over two.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    if (!compact) {
        painter.setPen(QPen(BandColors::border, 1));
        painter.setBrush(BandColors::fill);
        painter.drawPath(shape);
    }
    // Painted in the compact form as well, where it is the only sign of the control's shape, and
    // before the text so that the wash lies under it.
    paintFeedback(painter, shape, BandColors::hoverWash);
    const int pad = compact ? 0 : switcherPadding;
    const qreal left = pad + badgeSize + switcherGap;
    const qreal right = width() - pad - (canSwitch() ? arrowSize + 4 : 0);
    const qreal middle = height() / 2.0;
    const qreal lines = nameLook.lineBox() + sublineLook.lineBox();
    // The two lines are centred as one block, so the name's top is half of their joint height
    // above the middle.
    const qreal top = middle - lines / 2;
    drawTextLine(painter, QRectF(left, top, right - left, nameLook.lineBox()), nameLook, actions.hotel.name(), Qt::white);
    drawTextLine(painter, QRectF(left, top + nameLook.lineBox(), right - left, sublineLook.lineBox()), sublineLook,
        subline(ctx(), actions.hotel), sublineInk);
    if (canSwitch())
        Icon::paint(painter, QRectF(right, middle - arrowSize / 2, arrowSize, arrowSize), u"expand_more"_s, Qt::white,
            arrowSize);
}

QList<QWidget *> HotelSwitcher::menuRows() const
{
    const Ctx &c = ctx();
    QList<QWidget *> rows;
    rows << menuHeading(new TextBlock(tr2(c, u"Your hotels"_s, u"আপনার হোটেল"_s), headingLook, &TolloraColors::muted),
        headingHeight);
    const QList<HotelSummary> &hotels = actions.me.hotels();
    // Only the first 8 hotels get a row, in the order Me lists them. If the open hotel comes later
    // in the list, no row is checked.
    for (const HotelSummary &hotel : hotels.mid(0, menuHotels)) {
        const bool open = hotel.id() == actions.hotel.id();
        // Copied into the row's action together with the hotel, so a menu that is still open does
        // not depend on `actions`, which setActions() may replace meanwhile.
        auto switchTo = actions.switchTo;
        rows << new MenuChoice({ .key = u"switch-"_s + hotel.id(),
            .leading = new HotelBadge(hotel.name(), menuBadgeSize),
            .title = hotel.name(),
            .titleLook = menuNameLook,
            .subtitle = hotel.town(),
            .checked = open,
            .action = [switchTo, hotel, open] {
                // Choosing the hotel that is already open does nothing, so no switch is started
                // for it.
                if (!open && switchTo)
                    switchTo(hotel);
            } });
    }
    // Eight hotels fit without this row; a ninth brings it in, as that hotel could not be reached
    // from the menu otherwise. Administrators get it whatever the count.
    if (actions.me.user().isSuperAdmin() || hotels.size() > menuHotels) {
        rows << new MenuDivider;
        rows << new MenuChoice({ .key = u"switch-all"_s,
            .leading = new Glyph(u"domain"_s, 20, &TolloraColors::ink),
            .title = tr2(c, u"See all hotels"_s, u"সব হোটেল দেখুন"_s),
            .action = actions.allHotels });
    }
    return rows;
}

void HotelSwitcher::openMenu()
{
    toggle.toggle([this] {
        auto *menu = new PopupMenu(this, switchWords(ctx()), menuRows(),
            { .minWidth = menuMinWidth, .maxWidth = menuMaxWidth, .gap = menuGap });
        menu->setObjectName(u"switch-menu"_s);
        return menu;
    });
}

AlertsButton::AlertsButton(QWidget *parent)
    : QWidget(parent)
{
    // Made without a tooltip because its words need the context; event() fills them in.
    bell = new TopIconButton(u"notifications_none"_s, QString(), [this] { openMenu(); }, true);
    bell->setObjectName(u"alerts"_s);
    fillWith(this, bell);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AlertsButton::openMenu()
{
    toggle.toggle([this] {
        const Ctx &c = Ctx::of(this);
        auto *note = new QWidget;
        auto *column = new QVBoxLayout(note);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(6);
        column->addWidget(new BrandArt(ArtKind::lamp, alertArtSize), 0, Qt::AlignHCenter);
        column->addWidget(new TextBlock(
            tr2(c, u"No new alerts"_s, u"নতুন কিছু নেই"_s), alertTitleLook, &TolloraColors::ink, Qt::AlignHCenter));
        column->addWidget(new TextBlock(tr2(c, u"Bookings, dues and check-outs will show here."_s,
                                            u"বুকিং, বাকি আর চেক-আউট এখানে দেখাবে।"_s),
            alertTextLook, &TolloraColors::muted, Qt::AlignHCenter));
        // Hangs on the bell rather than on this wrapper, and takes its title from the tooltip, so
        // event() must have set that first.
        auto *menu = new PopupMenu(bell, bell->toolTip(), { menuHeading(note, 0) },
            { .minWidth = menuMinWidth, .maxWidth = menuMinWidth, .gap = HotelSwitcher::menuGap });
        menu->setObjectName(u"alerts-menu"_s);
        return menu;
    });
}

bool AlertsButton::event(QEvent *event)
{
    if (contextArrived(this, event)) {
        bell->setToolTip(tr2(Ctx::of(this), u"Alerts"_s, u"খবর"_s));
        // The button shows an icon alone, so a screen reader needs the word as its name too.
        bell->setAccessibleName(bell->toolTip());
    }
    return QWidget::event(event);
}

UserMenu::UserMenu(BarActions given, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
{
    setObjectName(u"user-menu"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Set once and not in setActions(): the tap reads `actions` only when the menu opens, so it
    // stays right after they change.
    setTap([this] { openMenu(); });
    setActions(std::move(given));
}

void UserMenu::setActions(BarActions next)
{
    actions = std::move(next);
    // Null on the first call from the constructor, where delete does nothing. The avatar takes its
    // name when made, so a new user gets a new one.
    delete avatar;
    avatar = new Avatar(actions.me.user().displayName(), avatarSize, Tone::Blue, QColor(BandColors::border), this);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child added to a parent that is already visible stays hidden until shown.
    avatar->show();
    setToolTip(actions.me.user().displayName());
    // spokenName() reads `actions`, so this has to come after the assignment above.
    refreshSpokenName();
}

void UserMenu::openMenu()
{
    toggle.toggle([this] {
        const Ctx &c = ctx();
        const AppUser &user = actions.me.user();
        auto *who = new QWidget;
        auto *lines = new QVBoxLayout(who);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(1);
        lines->addWidget(new TextBlock(user.displayName(), alertTitleLook, &TolloraColors::ink));
        lines->addWidget(new TextBlock(user.email(), { .size = 12.5 }, &TolloraColors::muted));
        // The rows take copies of the settings and sign-out functions, so an open menu keeps those
        // it was opened with.
        const QList<QWidget *> rows { menuHeading(who, 48), new MenuDivider,
            new MenuChoice({ .key = u"user-settings"_s,
                .leading = new Glyph(u"tune"_s, 20, &TolloraColors::ink),
                .title = tr2(c, u"Settings"_s, u"সেটিংস"_s),
                .action = actions.settings }),
            new MenuChoice({ .key = u"user-log-out"_s,
                .leading = new Glyph(u"logout"_s, 20, &TolloraColors::ink),
                .title = tr2(c, u"Log out"_s, u"লগ-আউট"_s),
                .subtitle = tr2(c, u"This device only"_s, u"শুধু এই ডিভাইসে"_s),
                .subtitleLook = { .size = 12 },
                .height = 52,
                .action = actions.signOut }) };
        auto *menu = new PopupMenu(this, user.displayName(), rows,
            { .minWidth = menuMinWidth, .maxWidth = menuMaxWidth, .gap = HotelSwitcher::menuGap });
        menu->setObjectName(u"user-menu-popup"_s);
        return menu;
    });
}

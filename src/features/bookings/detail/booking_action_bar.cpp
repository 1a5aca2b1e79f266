/*
 * Lays out the phone bar's buttons from a plan and opens the matching panels. The hotel, the setup
 * and the booking arrive separately, and each arrival stores its value and calls build(), which
 * does nothing until the widget has its context. build() computes the plan, empties the row, makes
 * the buttons and fills entries, which toggleMenu() later turns into the rows of the "More" menu.
 * An action that comes back empty is dropped, so the bar can offer less than the plan names.
 */
#include "booking_action_bar.h"

#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/pane_layout.h"
#include "detail_kit.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/frontdesk/desk_openers.h"
#include "features/guests/guests_screens.h"
#include "features/setup/setup_data/setup_state.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal barMenuIconSize = 20;
constexpr QSize barMenuRowLeast { 200, 48 };
const TextLook barMenuLook { .size = 14, .weight = 500 };

// One row of the "More" menu: the icon and the label; choosing it closes the menu first.
class BarMenuRow final : public PaintedControl {
public:
    BarMenuRow(const QString &key, const QString &icon, const QString &label, std::function<void()> action)
        : PaintedControl(QAccessible::MenuItem, nullptr)
        , icon(icon)
        , label(label)
    {
        setObjectName(key);
        // The action is moved into the handler, so the row owns its copy and does not depend on
        // the bar's entries, which build() may replace.
        setTap([this, action = std::move(action)] { PopupMenu::choose(this, action); });
        setMinimumSize(barMenuRowLeast);
        refreshSpokenName();
    }

    QSize sizeHint() const override
    {
        // Left margin, icon, gap, label and right margin: a label 150.2 wide gives 218.2, rounded
        // up to 219. A label of 100 gives 168, which is raised to the least width of 200.
        const qreal width = 16 + barMenuIconSize + 12 + barMenuLook.width(label) + 20;
        return QSize(int(std::ceil(width)), barMenuRowLeast.height()).expandedTo(barMenuRowLeast);
    }

protected:
    QString spokenName() const override { return label; }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(6, 1, -6, -1), 12, 12);
        paintFeedback(painter, shape, c.barHover);
        const QRectF iconBox(16, (height() - barMenuIconSize) / 2, barMenuIconSize, barMenuIconSize);
        Icon::paint(painter, iconBox, icon, c.ink, barMenuIconSize);
        // The text starts at 16 + 20 + 12 = 48 and stops 12 before the edge. At the hinted width
        // that leaves the label 8 more than it measures. Change these numbers together with
        // sizeHint().
        const qreal left = iconBox.right() + 12;
        drawTextLine(painter, QRectF(left, 0, width() - left - 12, height()), barMenuLook, label, c.ink);
    }

private:
    QString icon;
    QString label;
};

// The least height is the one build() gives the other buttons, so "More" lines up with them.
ButtonStyle moreStyle()
{
    return { .radius = 12,
        .padding = { 14, 0, 12, 0 },
        .minimum = { 56, qreal(BookingActionBar::buttonHeight) },
        .label = { .size = 14, .weight = 600 },
        .iconSize = 20,
        .gap = 4,
        .iconTrails = true,
        .colors = [](const TolloraColors &c) { return ButtonColors { c.surface, c.line, c.ink, c.barHover }; } };
}

class MoreButton final : public PaintedButton {
public:
    MoreButton(const QString &label, std::function<void()> onTap)
        : PaintedButton(label, u"expand_less"_s, std::move(onTap), moreStyle(), nullptr)
    {
        setObjectName(u"bar-more"_s);
    }
};

} // namespace

BookingActionBar::BookingActionBar(ProviderContainer &container, Booking booking, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , shown(std::move(booking))
    , row(rowOf(this, gap, { 12, 10, 12, 10 }))
{
    setObjectName(u"bk-bar"_s);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        build();
    });
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        build();
    });
}

void BookingActionBar::setBooking(Booking booking)
{
    // An equal booking returns early, which keeps the present buttons instead of making them anew.
    if (booking == shown)
        return;
    shown = std::move(booking);
    build();
}

bool BookingActionBar::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // contextArrived() stands first so that it sees each event, even after the bar is placed. Only
    // the first arrival builds; later changes come through the watches and setBooking().
    if (contextArrived(this, event) && !placed) {
        placed = true;
        build();
    }
    return handled;
}

void BookingActionBar::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), c.bar);
    painter.fillRect(QRect(0, 0, width(), 1), c.line);
}

// Turns the planned items into entries in the plan's order, so planned must be set before. Change
// and cancel read shown when they are chosen, while stay longer and guests are made from shown
// here, and so rely on build() running after each change of the booking.
QList<BarEntry> BookingActionBar::menuEntries(const Ctx &ctx)
{
    QList<BarEntry> entries;
    for (const BarItem item : planned.menu) {
        switch (item) {
        case BarItem::change:
            entries << BarEntry { u"bar-change"_s, u"edit"_s, tr2(ctx, u"Change booking"_s, u"বুকিং বদলান"_s),
                [this] { openBookingEditor(container, this, EditorStart { .edit = shown }); } };
            break;
        case BarItem::stayLonger:
            entries << BarEntry { u"bar-stay-longer"_s, u"nights_stay"_s, tr2(ctx, u"Stay longer"_s, u"থাকা বাড়ান"_s),
                DeskOpeners::stayLonger(container, this, shown) };
            break;
        case BarItem::guests:
            entries << BarEntry { u"bar-guests"_s, u"badge"_s, tr2(ctx, u"Guests and IDs"_s, u"অতিথি আর আইডি"_s),
                guestsWindowAction(container, this, shown) };
            break;
        case BarItem::cancel:
            entries << BarEntry { u"bar-cancel"_s, u"cancel"_s, tr2(ctx, u"Cancel booking"_s, u"বুকিং বাতিল করুন"_s),
                [this] { openCancelBooking(container, this, shown); } };
            break;
        }
    }
    // A panel not built yet is not offered.
    entries.removeIf([](const BarEntry &entry) { return !entry.open; });
    return entries;
}

void BookingActionBar::toggleMenu()
{
    // The function makes the menu when toggle() asks for one, from the entries of the latest
    // build() and with moreButton as its anchor.
    more.toggle([this]() -> PopupMenu * {
        QList<QWidget *> rows;
        for (const BarEntry &entry : std::as_const(entries))
            rows << new BarMenuRow(entry.key, entry.icon, entry.label, entry.open);
        return new PopupMenu(moreButton, tr2(Ctx::of(this), u"More"_s, u"আরও"_s), rows, {});
    });
}

void BookingActionBar::build()
{
    if (!placed)
        return;
    const Ctx &ctx = Ctx::of(this);
    // Until the open hotel and its setup are both known this is empty. The plan is told so, and
    // "Take money" below is left out.
    const std::optional<SetupData> known = setupOfOpenHotel(setup, hotel ? std::optional(hotel->id()) : std::nullopt);
    planned = barPlan(shown, hotel, known.has_value(), Clock::current().now().date());
    clearLayout(row);
    QWidget *primary = nullptr;
    if (planned.primary == BarPrimary::checkIn) {
        if (DeskAction open = DeskOpeners::checkIn(container, this, shown))
            primary = new DetailButton(tr2(ctx, u"Check in"_s, u"চেক-ইন করুন"_s), u"login"_s, open, DetailButtonLook::amber,
                u"bar-check-in"_s);
    } else if (planned.primary == BarPrimary::checkOut) {
        if (DeskAction open = DeskOpeners::checkOut(container, this, shown))
            primary = new DetailButton(tr2(ctx, u"Check out"_s, u"চেক-আউট করুন"_s), u"logout"_s, open,
                DetailButtonLook::accent, u"bar-check-out"_s);
    }
    QWidget *money = nullptr;
    if (planned.takeMoney && known) {
        std::function<void()> open;
        // A booking with a bill is paid through that bill's dues. Without one, money is taken on
        // the booking itself, with the hotel's payment modes copied into the handler.
        if (const std::optional<BookingBill> bill = shown.bill())
            open = duesPayAction(container, this, bill->id);
        else
            open = [this, modes = known->hotel().paymentModes] { openTakeMoney(container, this, shown, modes); };
        if (open)
            money = new DetailButton(tr2(ctx, u"Take money"_s, u"টাকা নিন"_s), u"account_balance_wallet"_s, open,
                DetailButtonLook::outlined, u"bar-money"_s);
    }
    entries = menuEntries(ctx);
    for (QWidget *button : { primary, money }) {
        if (!button)
            continue;
        button->setMinimumHeight(buttonHeight);
        // The main step and the money button share the width equally, 3 to 3. "More" then gets
        // stretch 0 and keeps its own width, but stretch 1 when it stands alone, so that it fills
        // the bar.
        row->addWidget(button, 3);
    }
    moreButton = nullptr;
    if (!entries.isEmpty()) {
        moreButton = new MoreButton(tr2(ctx, u"More"_s, u"আরও"_s), [this] { toggleMenu(); });
        row->addWidget(moreButton, primary || money ? 0 : 1);
    }
    // Shown with its parent unless it offers nothing; never shown from inside its own showing.
    if (!primary && !money && entries.isEmpty())
        hide();
    else if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        show();
}

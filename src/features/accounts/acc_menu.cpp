/*
 * Builds the accounts menu as data and shows it in two forms: a compact card with a title band,
 * and a roomy list in a sheet. `accMenu` turns permissions and language into groups of items, each
 * with an action that navigates or opens a dialog. `AccMenuList` makes a row widget for each item
 * and rebuilds them when the language changes. The sheet also gives the list a step to run before
 * an action, which closes the sheet, and the opener as the widget that the action then works from.
 */
#include "acc_menu.h"

#include "acc_stand_ins.h"
#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "core/format/l10n_x.h"
#include "core/help/window_help.h"
#include "core/overlay/overlay.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal menuIconSize = 18;
constexpr qreal menuTitleSize = 14.5;
constexpr qreal menuSubSize = 12.5;
constexpr qreal menuHeadingSize = 11.5;
constexpr int roomyPad = 9;
constexpr int compactPad = 7;
constexpr int untitledGap = 10;
constexpr qreal sheetShare = 0.9;

// One row of the menu: icon, title, the second line in the roomy form, a chevron.
class MenuRow final : public PaintedControl {
public:
    MenuRow(AccMenuItem item, bool roomy, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , item(std::move(item))
        , roomy(roomy)
    {
        // `this->item` is needed: the parameter of the same name has already been moved from.
        setObjectName(u"acc-menu-"_s + this->item.title);
        setTap(std::move(onTap));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(sizeHint().height());
    }

    // The height is the title's line plus padding above and below, and in the roomy form the
    // second line if there is one. The constructor fixes the row at this height; the width of 200
    // is only a hint, as the row expands.
    QSize sizeHint() const override
    {
        const TextLook title { .size = menuTitleSize, .weight = QFont::DemiBold };
        qreal height = title.lineBox() + 2 * (roomy ? roomyPad : compactPad);
        if (roomy && item.sub)
            height += TextLook { .size = menuSubSize }.lineBox();
        return { 200, int(std::ceil(height)) };
    }

protected:
    // The second line is spoken only where it is also drawn.
    QString spokenName() const override { return item.sub && roomy ? item.title + u", "_s + *item.sub : item.title; }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(2, 1, -2, -1), 10, 10);
        paintFeedback(painter, shape, c.fill);
        const int pad = roomy ? roomyPad : compactPad;
        Icon::paint(painter, QRectF(8, 0, 24, height()), item.icon, c.muted, menuIconSize);
        const TextLook title { .size = menuTitleSize, .weight = QFont::DemiBold };
        const qreal left = 42;
        painter.setPen(c.ink);
        painter.setFont(title.wholeFont());
        // Text starts at 42, past the icon's slot, and ends 36 before the right edge, which keeps
        // it 4 clear of the chevron's slot.
        painter.drawText(QRectF(left, pad, width() - left - 36, title.lineBox()), Qt::AlignLeft | Qt::AlignVCenter,
            item.title);
        if (roomy && item.sub) {
            const TextLook sub { .size = menuSubSize };
            painter.setPen(c.muted);
            painter.setFont(sub.wholeFont());
            painter.drawText(QRectF(left, pad + title.lineBox(), width() - left - 36, sub.lineBox()),
                Qt::AlignLeft | Qt::AlignVCenter, *item.sub);
        }
        Icon::paint(painter, QRectF(width() - 32, 0, 24, height()), u"chevron_right"_s, c.muted, 20);
    }

private:
    AccMenuItem item;
    bool roomy;
};

// An item that only changes tab. It holds its own copy of `go` and ignores the widget passed to
// the action.
AccMenuItem goItem(const QString &title, const QString &sub, const char *icon, const AccGo &go, AccTab tab)
{
    return { title, sub, QString::fromLatin1(icon), [go, tab](QWidget *) { goAcc(go, tab); } };
}

} // namespace

// Permissions decide only about the items that enter something: a new ledger and vouchers need
// `entry()`, the desk expense needs `expense()`. The items that merely navigate are present for
// everyone.
QList<AccMenuGroup> accMenu(ProviderContainer &container, const Ctx &ctx, AccPerms perms, const AccGo &go)
{
    // The actions outlive this call and keep this pointer, so the container must outlive the menu
    // made from them.
    ProviderContainer *held = &container;
    // Holds the context by reference, which works because it is used only during this call; the
    // actions do not capture it.
    const auto t = [&ctx](const char16_t *en, const char16_t *bn) { return tr2(ctx, QString::fromUtf16(en), QString::fromUtf16(bn)); };
    AccMenuGroup masters { t(u"Masters", u"মাস্টার"), {} };
    if (perms.entry())
        masters.items.append({ t(u"Create", u"তৈরি"), t(u"a new ledger", u"নতুন খাতা"), u"note_add"_s,
            [held, go](QWidget *context) { openAddLedger(*held, context, go); } });
    masters.items.append(goItem(t(u"Alter", u"বদল"), t(u"ledgers and groups", u"খাতা ও গ্রুপ"), "edit", go, AccTab::led));
    masters.items.append(goItem(t(u"Chart of Accounts", u"খাতার তালিকা"),
        t(u"all 28 Tally groups", u"Tally-র ২৮টি গ্রুপ"), "account_tree", go, AccTab::led));
    AccMenuGroup transactions { t(u"Transactions", u"লেনদেন"), {} };
    if (perms.entry())
        transactions.items.append({ t(u"Vouchers", u"ভাউচার"),
            t(u"Receipt, Payment, Contra, Journal", u"রিসিপ্ট, পেমেন্ট, কন্ট্রা, জার্নাল"), u"description"_s,
            [held](QWidget *context) { openEntry(*held, context, u"receipt"_s); } });
    transactions.items.append(goItem(t(u"Day Book", u"ডে বুক"), t(u"every voucher, day by day", u"দিন ধরে সব ভাউচার"),
        "menu_book", go, AccTab::day));
    if (perms.expense())
        transactions.items.append({ t(u"Expense at the desk", u"ডেস্কের খরচ"),
            t(u"laundry, diesel, bazar and more", u"লন্ড্রি, ডিজেল, বাজার ইত্যাদি"), u"account_balance_wallet"_s,
            [held](QWidget *context) { openExpense(*held, context); } });
    AccMenuGroup utilities { t(u"Utilities", u"সুবিধা"),
        { goItem(t(u"Banking", u"ব্যাংকিং"), t(u"cash book, bank book", u"ক্যাশ বুক, ব্যাংক বুক"), "account_balance", go,
              AccTab::cb),
            goItem(t(u"Opening Balances", u"শুরুর ব্যালেন্স"), t(u"the morning the books started", u"খাতা শুরুর সকালের"),
                "playlist_add_check", go, AccTab::open) } };
    AccMenuGroup reports { t(u"Reports", u"রিপোর্ট"),
        { goItem(t(u"Balance Sheet", u"ব্যালেন্স শিট"), t(u"as on today", u"আজ অনুযায়ী"), "table_chart", go, AccTab::bs),
            goItem(t(u"Profit & Loss A/c", u"লাভ-ক্ষতি"), t(u"this month", u"এই মাস"), "trending_up", go, AccTab::pl),
            goItem(t(u"Trial Balance", u"ট্রায়াল ব্যালেন্স"), t(u"both sides equal", u"দুই দিক সমান"), "balance", go,
                AccTab::tb),
            goItem(t(u"Ledger", u"লেজার"), t(u"statement of any ledger", u"যেকোনো খাতার স্টেটমেন্ট"), "list", go,
                AccTab::led),
            goItem(t(u"GST for the CA", u"সিএ-র জন্য জিএসটি"), t(u"GSTR-1 and 3B", u"GSTR-1 আর 3B"), "percent", go,
                AccTab::gst),
            goItem(t(u"Expenses", u"খরচের হিসাব"), t(u"by head, this month", u"খাত ধরে, এই মাস"), "pie_chart", go,
                AccTab::exp) } };
    // The empty title makes `build` put a plain gap here instead of a heading. Quit has no second
    // line and goes to a route of its own rather than to a tab.
    AccMenuGroup last { {},
        { goItem(t(u"Settings", u"সেটিংস"), t(u"the books, GST returns, who does what", u"খাতা, জিএসটি রিটার্ন, কে কী করেন"),
              "tune", go, AccTab::set),
            { t(u"Quit", u"বেরোন"), std::nullopt, u"arrow_back"_s, [go](QWidget *) { go(u"/app"_s); } } } };
    return { masters, transactions, utilities, reports, last };
}

AccMenuList::AccMenuList(
    ProviderContainer &container, AccPerms perms, AccGo go, bool roomy, std::function<void()> before, QWidget *context,
    QWidget *parent)
    : QWidget(parent)
    , container(container)
    , perms(perms)
    , go(std::move(go))
    , roomy(roomy)
    , before(std::move(before))
    , actionContext(context)
{
    columnOf(this);
    // Built at once in the opener's language, so a sheet knows its height before it opens.
    if (context)
        build(Ctx::of(context));
}

// The base class handles the event first. The menu is then rebuilt only if the language differs
// from the one it was built in, so a change of colours alone leaves the rows in place, and a list
// already built by the constructor is not built twice.
bool AccMenuList::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    const Ctx &ctx = Ctx::forMeasuring(this);
    if ((contextArrived(this, event) || event->type() == CtxChangeEvent::type()) && builtIn != ctx.language)
        build(ctx);
    return handled;
}

void AccMenuList::build(const Ctx &ctx)
{
    builtIn = ctx.language;
    QLayout *column = layout();
    // `takeAt` hands the item over to the caller, and deleting an item does not delete its widget,
    // so both have to go. Without this, a rebuild would add the new rows below the old ones.
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const AccMenuGroup &group : accMenu(container, ctx, perms, go)) {
        // A group left without items shows neither heading nor gap.
        if (group.items.isEmpty())
            continue;
        if (group.title.isEmpty()) {
            auto *gap = new QWidget;
            gap->setFixedHeight(untitledGap);
            column->addWidget(gap);
        } else {
            // The colour is given as a member of the colour set, not as a value, so the heading is
            // not tied to the colours in force when it was built.
            auto *heading = new TextBlock(group.title.toUpper(),
                { .size = menuHeadingSize, .weight = QFont::Bold, .letterSpacing = 0.9 }, &TolloraColors::link);
            heading->setContentsMargins(8, 10, 8, 4);
            column->addWidget(heading);
        }
        for (const AccMenuItem &item : group.items) {
            auto *row = new MenuRow(item, roomy, [this, action = item.action] {
                // `before` may close the sheet this list stands in, so the context is the opener.
                const QPointer<QWidget> context(actionContext ? actionContext.data() : this);
                // The context is taken before this call and checked after it: if closing takes
                // that widget away too, the guarded pointer is null and the action is dropped.
                // With no opener, the list itself serves as context.
                if (before)
                    before();
                if (context)
                    action(context);
            });
            column->addWidget(row);
        }
    }
}

// Uses the compact rows, so second lines are neither drawn nor spoken. The side margins of 1 keep
// the children off the outline that `paintEvent` draws.
AccMenuCard::AccMenuCard(ProviderContainer &container, AccPerms perms, AccGo go, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"acc-menu"_s);
    auto *column = columnOf(this, 0, { 1, 0, 1, 10 });
    // This text is a start value; `event` replaces it in the user's language once a context
    // arrives.
    band = new TextBlock(u"Tollora Accounts"_s, { .size = 15, .weight = QFont::Bold }, QColor(Qt::white),
        Qt::AlignHCenter);
    // The title stands in the middle of the band, above its accent line.
    auto *bandBox = new QWidget;
    bandBox->setFixedHeight(bandHeight);
    columnOf(bandBox, 0, { 0, 0, 0, bandLine })->addWidget(band, 0, Qt::AlignVCenter);
    column->addWidget(bandBox);
    auto *list = new AccMenuList(container, perms, std::move(go), false);
    list->setContentsMargins(8, 6, 8, 0);
    column->addWidget(list);
}

// Sets the title when the context first arrives and on a change of language. The event's type is
// tested before the cast, which is valid only for a `CtxChangeEvent`.
bool AccMenuCard::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)
        || (event->type() == CtxChangeEvent::type()
            && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language)))
        band->setText(tr2(Ctx::forMeasuring(this), u"Tollora Accounts"_s, u"Tollora হিসাব"_s));
    return handled;
}

void AccMenuCard::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so that the outline, 1 wide, falls on whole pixels and stays inside
    // the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath card;
    card.addRoundedRect(box, radius, radius);
    painter.fillPath(card, c.surface);
    painter.save();
    // The band is drawn as plain rectangles, so the clip is what rounds its top corners. It is
    // lifted again before the outline, which would otherwise lose its outer half.
    painter.setClipPath(card);
    QLinearGradient blue(box.topLeft(), box.topRight());
    blue.setColorAt(0, c.primary);
    blue.setColorAt(1, c.link);
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), bandHeight - bandLine), blue);
    painter.fillRect(QRectF(box.left(), box.top() + bandHeight - bandLine, box.width(), bandLine), c.accent);
    painter.restore();
    painter.setPen(QPen(c.line, 1));
    painter.drawPath(card);
}

// Builds the whole sheet first and then waits on the overlay. `context` gives the language, is the
// widget the overlay opens from, and is passed on to the list as the opener for its actions.
QCoro::Task<> openAccSheet(ProviderContainer &container, QWidget *context, AccPerms perms, AccGo go)
{
    auto sheet = std::make_unique<QWidget>();
    sheet->setObjectName(u"acc-sheet"_s);
    const Ctx &ctx = Ctx::of(context);
    QVBoxLayout *column = columnOf(sheet.get(), 8, { 16, 4, 16, 16 });
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new TextBlock(tr2(ctx, u"Tollora Accounts"_s, u"Tollora হিসাব"_s),
                            { .size = 19, .weight = QFont::Bold }, &TolloraColors::ink),
        1);
    titleRow->addWidget(new WindowHelp(container, u"start-the-books"_s));
    column->addLayout(titleRow);
    // A shared, guarded pointer lets the list's callback reach the sheet without owning it, and
    // close nothing once the sheet is gone.
    auto held = std::make_shared<QPointer<QWidget>>();
    auto *list = new AccMenuList(container, perms, std::move(go), true,
        [held] {
            if (*held)
                Overlay::close(*held);
        },
        context);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    // Rows follow the width of the view, so only vertical scrolling is wanted.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // setWidget fills the list's background; the sheet's surface shows through instead.
    list->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    *held = sheet.get();
    OverlayOptions options = setupPanelOverlay(context, OverlayPlacement::Sheet, {});
    options.sheetMaxShare = sheetShare;
    // Ownership of the sheet passes to the overlay here. The guarded pointer has to be filled
    // before this, as `sheet` is empty after the move.
    co_await Overlay::open(context, std::move(sheet), std::move(options));
}

/*
 * Paints desk expenses as rows and builds the desk staff's page around them. The page keeps the
 * latest desk value; a new one, the arrival of the context or a change of language or screen size
 * rebuilds the whole body, which ends in one of four states. The header is refreshed apart from
 * that, since it also follows the current hotel. A row lays itself out by hand: its fixed height,
 * the place of its chip and its painting use the same sizes and must change together.
 */
#include "desk_expenses_page.h"

#include "acc_page.h"
#include "acc_stand_ins.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/accounts_words.h"
#include "features/shell/shell_page.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int deskEmptyWidth = 440;
constexpr qreal deskArtWidth = 132;
constexpr int expenseRowPad = 10;
constexpr int deskGap = 12;

} // namespace

QString expenseHead(const Ctx &ctx, const AccDesk &desk, const Voucher &voucher)
{
    for (const VLine &line : voucher.lines) {
        if (line.debit > 0) {
            // The first debit line ends the search even when the desk does not know its ledger;
            // the result is then "—", and later lines are not tried.
            const AccLedger *ledger = desk.ledger(line.ledgerId);
            return ledger ? ledger->nameIn(AccWordsX::lang(ctx)) : u"—"_s;
        }
    }
    return u"—"_s;
}

// The chip is made from the members, as the parameters are moved from by then. This relies on the
// class declaring `voucher` and `title` before `chip`, because members are set in that order.
ExpenseRow::ExpenseRow(ProviderContainer &container, Voucher voucher, QString title, bool showDate,
    std::function<void()> onOpen, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , voucher(std::move(voucher))
    , title(std::move(title))
    , showDate(showDate)
    , chip(photoChip(container, this->voucher, this->title))
{
    setObjectName(u"expense-"_s + this->voucher.id);
    setTap(std::move(onOpen));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // There may be no chip, so each use of it is guarded.
    if (chip)
        chip->setParent(this);
    // Comes after the chip is set, because sizeHint() adds the chip's height.
    setFixedHeight(sizeHint().height());
}

bool ExpenseRow::cancelled() const { return voucher.status == u"cancelled"_s; }

QString ExpenseRow::detailLine() const
{
    const Ctx &c = ctx();
    QStringList parts;
    // The desk page passes false, as its list holds today's expenses; a list over several days
    // needs the date.
    if (showDate)
        parts << AccWordsX::tallyDate(c, voucher.day);
    parts << AccWordsX::hm(c, voucher.at);
    // Keeps the first word of the name. Without the trim, a leading space would make that first
    // section empty and the maker would be left out.
    const QString maker = voucher.madeBy.trimmed().section(u' ', 0, 0);
    if (!maker.isEmpty())
        parts << maker;
    parts << AccWordsX::modeWord(c, voucher.mode);
    if (!voucher.payee.isEmpty())
        parts << voucher.payee;
    if (cancelled())
        parts << tr2(c, u"Cancelled"_s, u"বাতিল"_s);
    return parts.join(u" · "_s);
}

QSize ExpenseRow::sizeHint() const
{
    const qreal text = TextLook { .size = titleSize }.lineBox() + TextLook { .size = lineSize }.lineBox();
    const qreal chipHeight = chip ? chip->sizeHint().height() + 4 : 0;
    // The taller of the icon box and the text column counts, rounded up so that no part of a pixel
    // is cut off. Texts of 30 without a chip give 36 + 20 = 56; texts of 40.2 give 41 + 20 = 61.
    return { 320, int(std::ceil(std::max(iconBox, text + chipHeight))) + 2 * expenseRowPad };
}

QString ExpenseRow::spokenName() const
{
    // Takes the same detail line as the painting, so a cancelled expense is also spoken as
    // cancelled, which the strike-through alone would not tell.
    return title + u", "_s + detailLine() + u", −"_s + AccWordsX::rupees2(ctx(), voucher.amount);
}

void ExpenseRow::resizeEvent(QResizeEvent *)
{
    if (!chip)
        return;
    // The same sum as in sizeHint(), with the gap of 4, so the chip ends at the bottom padding.
    // Changing one without the other would cut the chip off or leave a gap.
    const qreal top = expenseRowPad + TextLook { .size = titleSize }.lineBox() + TextLook { .size = lineSize }.lineBox() + 4;
    // Starts at 36 + 12 = 48, in line with the texts, and takes at most half the row: 150 in a row
    // 300 wide.
    chip->setGeometry(int(iconBox + 12), int(top), std::min(chip->sizeHint().width(), width() / 2),
        chip->sizeHint().height());
}

void ExpenseRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Reaches 6 past both sides, where the widget cuts it off, and starts 1 below the top, which
    // leaves the divider clear.
    shape.addRoundedRect(QRectF(rect()).adjusted(-6, 1, 6, -1), 12, 12);
    paintFeedback(painter, shape, c.fill);
    painter.fillRect(QRectF(0, 0, width(), 1), c.line);
    const QRectF box(0, expenseRowPad, iconBox, iconBox);
    QPainterPath iconShape;
    iconShape.addRoundedRect(box, 10, 10);
    painter.fillPath(iconShape, c.orangeSoft);
    Icon::paint(painter, box, u"account_balance_wallet"_s, c.orangeInk, 18);
    const QString amount = u"−"_s + AccWordsX::rupees2(ctx(), voucher.amount);
    TextLook amountLook { .size = 15, .weight = QFont::Bold, .tabular = true };
    QFont amountFont = amountLook.wholeFont();
    // The strike-through is set on the font, as the look has been used without it. It does not
    // change the text's width, so measuring with the look still holds.
    amountFont.setStrikeOut(cancelled());
    const qreal amountWidth = amountLook.width(amount) + 4;
    painter.setFont(amountFont);
    painter.setPen(cancelled() ? c.muted : c.orangeInk);
    painter.drawText(QRectF(0, expenseRowPad, width(), iconBox), Qt::AlignRight | Qt::AlignVCenter, amount);
    const qreal left = iconBox + 12;
    // What is left for the texts between icon and amount. In a row 400 wide with an amount
    // measured at 76, it is 400 - 48 - 80 - 12 = 260.
    const qreal room = width() - left - amountWidth - 12;
    const TextLook titleLook { .size = titleSize, .weight = QFont::DemiBold };
    QFont titleFont = titleLook.wholeFont();
    titleFont.setStrikeOut(cancelled());
    // Must be set before the text is shortened, since fontMetrics() measures with the painter's
    // current font. The same holds for the detail line below.
    painter.setFont(titleFont);
    painter.setPen(c.ink);
    painter.drawText(QRectF(left, expenseRowPad, room, titleLook.lineBox()), Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(title, Qt::ElideRight, int(room)));
    const TextLook lineLook { .size = lineSize };
    painter.setFont(lineLook.wholeFont());
    painter.setPen(c.muted);
    painter.drawText(QRectF(left, expenseRowPad + titleLook.lineBox(), room, lineLook.lineBox()),
        Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(detailLine(), Qt::ElideRight, int(room)));
}

DeskExpensesPage::DeskExpensesPage(ProviderContainer &container, Router &router, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , header(new PageHeader({ .help = u"add-an-expense"_s, .helpButton = headerHelp(container) }))
    , body(new QWidget)
{
    setObjectName(u"DeskExpensesPage"_s);
    // Gives the body its layout, which build() takes for granted.
    columnOf(body, deskGap);
    page = new ShellPage(header, body,
        [this]() -> QCoro::Task<> {
            // The task ends at once; the new value reaches the page through the watch on
            // deskProvider below.
            this->container.invalidate(deskProvider);
            co_return;
        },
        maxWidth, this);
    columnOf(this)->addWidget(page);
    // The header reads its context: before the page stands under its root, the arrival draws it.
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) {
        if (placed)
            refreshHeader();
    });
    // Unlike the hotel's watch, this one does not wait for `placed`. What it builds early is
    // replaced when the context arrives.
    container.watch(deskProvider, this, [this](const AsyncValue<AccDesk> &value) {
        desk = value;
        build();
    });
}

bool DeskExpensesPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Later context changes count only when they touch the language or the screen size, on which
    // the texts and the header's layout depend. ExpenseRow takes its colours while painting.
    if (contextArrived(this, event)
        || (event->type() == CtxChangeEvent::type()
            && static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize))) {
        placed = true;
        refreshHeader();
        build();
    }
    return handled;
}

void DeskExpensesPage::refreshHeader()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    header->setTitle(tr2(ctx, u"Expenses"_s, u"খরচ"_s));
    header->setEyebrow(hotel ? hotel->name() : QString());
    header->setTitleSize(phone ? 24 : 28);
    // Both cases are set each time, because the screen can change from phone to wider while the
    // page is open. The same goes for the actions, which are an empty list on a phone.
    header->setBack(phone ? std::function<void()>([this] { router.go(Location(u"/app/settings"_s)); })
                          : std::function<void()>());
    QList<QWidget *> actions;
    if (!phone)
        actions.append(new CreateButton(tr2(ctx, u"Add expense"_s, u"খরচ লিখুন"_s),
            [this] { openExpense(this->container, this); }, false, u"account_balance_wallet"_s, u"acc-add-expense"_s));
    header->setActions(actions);
}

void DeskExpensesPage::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    QLayout *column = body->layout();
    // The column holds nothing but widgets, so this empties it. The old rows are destroyed here,
    // so no pointer to them may be kept across builds.
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // A value wins over an error, so the expenses stay on view when there are both.
    if (!desk.hasValue()) {
        if (desk.hasError()) {
            shownState = u"failed"_s;
            column->addWidget(new TolloraCard(
                new ErrorBox(desk.errorText(), [this] { container.invalidate(deskProvider); }), { .key = u"dk-failed"_s }));
            return;
        }
        shownState = u"loading"_s;
        column->addWidget(accLoading());
        return;
    }
    const AccDesk &shown = desk.value();
    // Before the books start, the body offers neither the cash nor a button to add an expense.
    if (!shown.started) {
        shownState = u"not started"_s;
        auto *empty = new EmptyState(tr2(ctx, u"The books have not started yet"_s, u"খাতা এখনও শুরু হয়নি"_s),
            tr2(ctx, u"The owner starts the books in Accounts. Ask them."_s,
                u"মালিক হিসাবে গিয়ে খাতা শুরু করেন। ওঁকে বলুন।"_s),
            new BrandArt(ArtKind::book, deskArtWidth));
        column->addWidget(new TolloraCard(centredAtMost(empty, deskEmptyWidth), { .key = u"dk-not-started"_s }));
        return;
    }
    shownState = u"today"_s;
    column->addWidget(new InfoNote(tr2(ctx,
        u"Front desk sees today’s expenses. The month’s totals are for the Manager and the owner."_s,
        u"ফ্রন্ট ডেস্ক আজকের খরচ দেখে। মাসের মোট ম্যানেজার আর মালিকের জন্য।"_s)));
    auto *card = new QWidget;
    QVBoxLayout *lines = columnOf(card, 8);
    auto *head = new QHBoxLayout;
    head->addWidget(new TextBlock(tr2(ctx, u"Today’s expenses"_s, u"আজকের খরচ"_s), { .size = 17, .weight = QFont::Bold },
                        &TolloraColors::ink, Qt::AlignLeft, QAccessible::Heading),
        1);
    auto *cash = new TextBlock(
        tr2(ctx, u"Cash in hand now: "_s, u"এখন হাতে নগদ: "_s) + AccWordsX::rupees2(ctx, shown.cashNow), { .size = 13 },
        &TolloraColors::muted, Qt::AlignRight);
    cash->setObjectName(u"dk-cash-now"_s);
    head->addWidget(cash, 1);
    lines->addLayout(head);
    if (shown.today.isEmpty()) {
        auto *none = new TextBlock(tr2(ctx, u"No expenses today"_s, u"আজ কোনো খরচ নেই"_s), { .size = 14 },
            &TolloraColors::muted);
        none->setObjectName(u"dk-none"_s);
        lines->addWidget(none);
    }
    for (const Voucher &voucher : shown.today) {
        // The row's function outlives the loop, so it takes its own copy of the id instead of a
        // reference to the voucher.
        const QString id = voucher.id;
        lines->addWidget(new ExpenseRow(container, voucher, expenseHead(ctx, shown, voucher), false,
            [this, id] { openVoucher(container, router, this, id); }));
    }
    lines->addSpacing(deskGap);
    // Stands below the list even when that is empty. On a phone it is the page's one way to add an
    // expense, as the header has no actions there.
    auto *add = new CreateButton(tr2(ctx, u"Add expense"_s, u"খরচ লিখুন"_s), [this] { openExpense(container, this); }, false,
        u"account_balance_wallet"_s, u"dk-add-expense"_s);
    lines->addWidget(add);
    column->addWidget(new TolloraCard(card, { .key = u"dk-today"_s }));
}

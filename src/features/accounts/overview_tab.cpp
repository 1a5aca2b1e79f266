/*
 * Lays out the accounts home: the day's figures in a card, with a menu and an entry card beside it
 * on wider screens and a greeting above it on phones. OverviewTab watches the overview provider;
 * build() makes the blocks and ends in showOverview(), which refills just the boxes that depend on
 * the reading. The figures themselves are rows painted by AmountRow and put in order by
 * TodayStatement, both made anew for each reading. OverviewRow places its two children by hand, so
 * its height reckoning and its placing must follow the same rules.
 */
#include "overview_tab.h"

#include "acc_menu.h"
#include "acc_page.h"
#include "acc_stand_ins.h"
#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "features/accounts/plain_entry/new_entry.h"
#include "core/async/clock.h"
#include "core/auth/auth_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/something_else/something_else.h"
#include "features/bills/bill_screens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int afternoonFrom = 12;
constexpr int eveningFrom = 17;
constexpr int overviewGap = 16;
constexpr qreal labelSize = 14;
constexpr qreal amountSize = 14.5;
constexpr qreal statementHeadingSize = 11.5;
constexpr int statementRowPad = 9;
constexpr qreal lockLineSize = 12.5;

QString upper(const QString &text) { return text.toUpper(); }

// One amount row of the statement: the label at the left, the amount at the right, a thin line
// above; a row with a target takes a tap.
class AmountRow final : public PaintedControl {
public:
    enum class Look { plain, total };

    // An empty onTap makes a plain text row: the role handed to the base and the setTap() call
    // both hang on it. The role is read before onTap is moved from, which happens only in the
    // body.
    AmountRow(QString label, double amount, std::function<void()> onTap, Look look = Look::plain,
        QColor TolloraColors::*ink = nullptr)
        : PaintedControl(onTap ? QAccessible::Button : QAccessible::StaticText, nullptr)
        , label(std::move(label))
        , amount(amount)
        , look(look)
        , ink(ink)
    {
        if (onTap)
            setTap(std::move(onTap));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The line box is rounded up so that the text isn't cut, then padded above and below: a
        // box of 18.2 gives 19 + 2 * 9 = 37. It is measured at amountSize, the larger of the two
        // text sizes.
        setFixedHeight(int(std::ceil(TextLook { .size = amountSize }.lineBox())) + 2 * statementRowPad);
    }

    QString amountText() const { return AccWordsX::amt(ctx(), amount); }

protected:
    // Label and amount are painted, not child widgets, so a screen reader gets both from here.
    QString spokenName() const override { return label + u", "_s + amountText(); }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A copy of the theme's colour, so halving its alpha for a total row leaves the theme as
        // it is.
        QColor line = look == Look::total ? c.muted : c.line;
        if (look == Look::total)
            line.setAlphaF(0.5);
        painter.fillRect(QRectF(0, 0, width(), 1), line);
        QPainterPath shape;
        // Starts 1 down to leave the line above free, and runs 4 past each side, where the
        // widget's edge cuts it off.
        shape.addRoundedRect(QRectF(rect()).adjusted(-4, 1, 4, 0), 8, 8);
        if (hasTap())
            paintFeedback(painter, shape, c.fill);
        const bool total = look == Look::total;
        const TextLook labelLook { .size = labelSize, .weight = total ? QFont::Bold : QFont::Normal };
        const TextLook amountLook { .size = amountSize, .weight = total ? QFont::ExtraBold : QFont::DemiBold,
            .tabular = true };
        const QString shown = amountText();
        // The amount is measured first and never shortened; the label gets what is left less a gap
        // of 12. In a row 300 wide with an amount of 80, the label has 208 and is elided beyond
        // that.
        const qreal amountWidth = amountLook.width(shown);
        painter.setPen(c.ink);
        painter.setFont(labelLook.wholeFont());
        painter.drawText(QRectF(0, 0, width() - amountWidth - 12, height()), Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(label, Qt::ElideRight, int(width() - amountWidth - 12)));
        painter.setPen(ink ? c.*ink : c.ink);
        painter.setFont(amountLook.wholeFont());
        painter.drawText(QRectF(0, 0, width(), height()), Qt::AlignRight | Qt::AlignVCenter, shown);
    }

private:
    QString label;
    double amount;
    Look look;
    // Names a colour in the theme and isn't one itself, so each paint reads it from the current
    // colors(). Null means the usual ink.
    QColor TolloraColors::*ink;
};

// Upper case changes only the English text, as Bengali letters have no case. The larger margin on
// top sets the heading apart from the rows before it and keeps it close to its own.
QWidget *heading(const QString &text)
{
    auto *block = new TextBlock(upper(text), { .size = statementHeadingSize, .weight = QFont::Bold, .letterSpacing = 0.9 },
        &TolloraColors::link, Qt::AlignLeft, QAccessible::Heading);
    block->setContentsMargins(0, 12, 0, 6);
    return block;
}

// The text carries markup for its bold first line, so whatever is put into it is read as markup
// too. The button copies go, since the reference may be gone by the time of the tap.
QWidget *cashOpeningNote(const Ctx &ctx, const QDate &day, const AccGo &go)
{
    const QString date = BookingWordsX::dayDate(ctx, day);
    const QString text = u"<b>"_s + tr2(ctx, u"Cash in hand has no opening balance"_s, u"হাতে নগদের শুরুর ব্যালেন্স নেই"_s)
        + u"</b><br>"_s
        + tr2(ctx,
            u"The books started before the cash was asked. Put the cash of the morning of "_s + date
                + u", or the desk’s cash expenses will be refused."_s,
            u"নগদ জিজ্ঞেস করার আগেই খাতা শুরু হয়েছিল। "_s + date + u" সকালের নগদ লিখুন, না হলে ডেস্কের নগদ খরচ নেওয়া যাবে না।"_s);
    auto *button = new SmallButton(tr2(ctx, u"Put the opening cash"_s, u"শুরুর নগদ লিখুন"_s),
        [go] { goAcc(go, AccTab::open); }, u"playlist_add_check"_s);
    button->setObjectName(u"acc-put-opening-cash"_s);
    auto *note = new WarnStrip(text, u"payments"_s, button);
    note->setObjectName(u"acc-no-cash-opening"_s);
    return note;
}

QWidget *makeEntryCard(ProviderContainer &container, const Ctx &ctx, AccPerms perms)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 12);
    column->addWidget(new TextBlock(tr2(ctx, u"Make an entry"_s, u"এন্ট্রি করুন"_s),
        { .size = 17, .weight = QFont::Bold }, &TolloraColors::ink, Qt::AlignLeft, QAccessible::Heading));
    auto *card = new TolloraCard(box, { .key = u"acc-make-entry"_s });
    // Added last because the choices need the card as their context, and the card needs box. The
    // column already belongs to box, so the chooser still lands inside the card.
    column->addWidget(new EntryChooser(perms, makeEntryChoices(container, card, perms)));
    return card;
}

} // namespace

// The actions may outlive the widget they were made for. The plain, tally and expense ones hold it
// through a QPointer and do nothing once it is gone; the container is held by reference and must
// outlive them all.
EntryChoices makeEntryChoices(ProviderContainer &container, QWidget *context, AccPerms perms)
{
    const QPointer<QWidget> at(context);
    return { .plain = [&container, at, perms](PlainKind kind) {
                if (at)
                    openNewEntry(container, at, perms, kind);
            },
        .tally = [&container, at](const QString &type) {
                if (at)
                    openEntry(container, at, type);
            },
        .expense = [&container, at] {
                if (at)
                    openExpense(container, at);
            },
        .sales = billPickAction(container, context) };
}

// Hours below 12 are morning, those just after midnight included; 12 to 16 are afternoon and 17
// onwards is evening. Only the first word of the name is used: "  A  B " gives "Good morning, A"
// at 9, and a blank name gives the greeting alone, without a comma.
QString accGreeting(const Ctx &ctx, int hour, const QString &displayName)
{
    QString words;
    if (hour < afternoonFrom)
        words = tr2(ctx, u"Good morning"_s, u"সুপ্রভাত"_s);
    else if (hour < eveningFrom)
        words = tr2(ctx, u"Good afternoon"_s, u"শুভ দুপুর"_s);
    else
        words = tr2(ctx, u"Good evening"_s, u"শুভ সন্ধ্যা"_s);
    static const QRegularExpression spaces(u"\\s+"_s);
    const QStringList names = displayName.trimmed().split(spaces, Qt::SkipEmptyParts);
    return names.isEmpty() ? words : words + u", "_s + names.first();
}

// Takes both widgets as its children but sets no layout. Without one, Qt asks the size policy
// whether height depends on width, so the flag must be set here or heightForWidth() would not be
// asked for.
OverviewRow::OverviewRow(QWidget *main, QWidget *side, QWidget *parent)
    : QWidget(parent)
    , main(main)
    , side(side)
{
    main->setParent(this);
    side->setParent(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

namespace {

// For a widget whose height doesn't follow its width, the hint is used, but never less than a
// minimum height set on it.
int heightAt(const QWidget *widget, int width)
{
    if (widget->hasHeightForWidth())
        return widget->heightForWidth(width);
    return std::max(widget->sizeHint().height(), widget->minimumHeight());
}

// Shares the width left after the gap 11 to 10, with the rounding going to the second part so that
// the two always add up: 1000 gives 11000 / 21 = 523 and 477.
std::pair<int, int> splitWidths(int width)
{
    const int shared = width - OverviewRow::gap;
    const int first = shared * 11 / 21;
    return { first, shared - first };
}

} // namespace

// Has to use the same break and the same widths as resizeEvent(), or the row would get a height
// that doesn't fit its children. With children 400 and 300 high, it is 400 side by side and 700
// plus stackGap when stacked.
int OverviewRow::heightForWidth(int width) const
{
    if (width >= sideBySideFrom) {
        const auto [first, second] = splitWidths(width);
        return std::max(heightAt(main, first), heightAt(side, second));
    }
    return heightAt(main, width) + stackGap + heightAt(side, width);
}

QSize OverviewRow::sizeHint() const { return { sideBySideFrom, heightForWidth(sideBySideFrom) }; }

// Zero lets a layout make the row narrower than sideBySideFrom, the width its hint asks for, and
// so reach the stacked form.
QSize OverviewRow::minimumSizeHint() const { return { 0, 0 }; }

void OverviewRow::resizeEvent(QResizeEvent *)
{
    const int w = width();
    if (w >= sideBySideFrom) {
        const auto [first, second] = splitWidths(w);
        // Each child gets the height it needs at its own width, not the row's, so the shorter one
        // isn't stretched to match the taller.
        main->setGeometry(0, 0, first, heightAt(main, first));
        side->setGeometry(first + gap, 0, second, heightAt(side, second));
    } else {
        const int top = heightAt(main, w);
        main->setGeometry(0, 0, w, top);
        side->setGeometry(0, top + stackGap, w, heightAt(side, w));
    }
    // The height needed depends on the width just given, so the layout around the row is told to
    // ask again.
    updateGeometry();
}

// Every figure is taken from the overview as it stands; nothing is added up here and neither books
// nor overview is kept. A new reading therefore needs a new TodayStatement.
TodayStatement::TodayStatement(
    const Ctx &ctx, const AccBooks &books, const AccOverview &overview, AccGo go, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"acc-today"_s);
    QVBoxLayout *column = columnOf(this);
    // Copies go into each tap, as the taps outlive the constructor. counted, below, may hold ctx
    // by reference because it is called only in here; a count of 12 turns "Sales" into "Sales
    // (12)".
    const auto to = [go](AccTab tab) { return [go, tab] { goAcc(go, tab); }; };
    const auto counted = [&ctx](const QString &en, const QString &bn, qint64 count) {
        const QString n = L10nX::n(ctx, double(count));
        return tr2(ctx, en + u" ("_s + n + u")"_s, bn + u" ("_s + n + u")"_s);
    };
    column->addWidget(heading(tr2(ctx, u"Today"_s, u"আজ"_s) + u" · "_s + AccWordsX::tallyDay(ctx, overview.today)));
    column->addWidget(new AmountRow(counted(u"Sales"_s, u"বিক্রি"_s, overview.salesCount), overview.sales, to(AccTab::day)));
    column->addWidget(
        new AmountRow(counted(u"Receipts"_s, u"জমা"_s, overview.receiptsCount), overview.receipts, to(AccTab::day)));
    column->addWidget(
        new AmountRow(counted(u"Payments"_s, u"খরচ"_s, overview.paymentsCount), overview.payments, to(AccTab::day)));
    // The empty braces give an empty tap, so this row is plain text; the In, Out and Closing rows
    // below do the same.
    column->addWidget(new AmountRow(tr2(ctx, u"UPI today (goes straight into the bank)"_s,
                                        u"আজ ইউপিআই (সোজা ব্যাংকে যায়)"_s),
        overview.upiToday, {}));
    // One block for each money ledger. Opening, in, out and closing all come with the reading, so
    // the closing isn't reckoned from the other three.
    for (const MoneyDay &money : overview.money) {
        // Null when the books don't hold the ledger; its heading is then a dash, and the amounts
        // are still shown.
        const AccLedger *ledger = books.ledger(money.ledgerId);
        column->addWidget(heading(ledger ? ledger->nameIn(AccWordsX::lang(ctx)) : u"—"_s));
        // Copied for the tap, since money refers into an overview that may be gone by then.
        const QString id = money.ledgerId;
        column->addWidget(
            new AmountRow(tr2(ctx, u"Opening"_s, u"শুরুতে"_s), money.opening, [go, id] { goLedger(go, id); }));
        column->addWidget(new AmountRow(tr2(ctx, u"Add: In"_s, u"যোগ: এল"_s), money.in, {}));
        column->addWidget(new AmountRow(tr2(ctx, u"Less: Out"_s, u"বাদ: গেল"_s), money.out, {}));
        column->addWidget(
            new AmountRow(tr2(ctx, u"Closing"_s, u"শেষে"_s), money.closing, {}, AmountRow::Look::total));
    }
    column->addWidget(heading(tr2(ctx, u"To collect and to pay"_s, u"পাওনা আর দেনা"_s)));
    // The accent colour marks a sum above zero; at zero or below, the null ink leaves the amount
    // in the usual colour.
    column->addWidget(new AmountRow(tr2(ctx, u"Guests and tour operators owe"_s, u"অতিথি ও ট্যুর অপারেটরের বাকি"_s),
        overview.guestsOwe, [go] { go(u"/app/bills?tab=dues"_s); }, AmountRow::Look::plain,
        overview.guestsOwe > 0 ? &TolloraColors::accentInk : nullptr));
    column->addWidget(new AmountRow(
        tr2(ctx, u"Advances for coming stays"_s, u"আসন্ন থাকার অগ্রিম"_s), overview.advances, to(AccTab::led)));
    column->addWidget(new AmountRow(tr2(ctx, u"GST for "_s, u"জিএসটি, "_s) + AccWordsX::monthName(ctx, overview.gstMonth),
        overview.gstToPay, to(AccTab::gst)));
    column->addWidget(
        new AmountRow(tr2(ctx, u"We owe suppliers"_s, u"সাপ্লায়ারদের দেনা"_s), overview.suppliersOwe, to(AccTab::led)));
    column->addWidget(
        heading(tr2(ctx, u"This month"_s, u"এই মাস"_s) + u" · "_s + AccWordsX::monthName(ctx, overview.month)));
    column->addWidget(new AmountRow(tr2(ctx, u"Income"_s, u"আয়"_s), overview.monthIncome, to(AccTab::pl)));
    column->addWidget(new AmountRow(tr2(ctx, u"Costs"_s, u"খরচ"_s), overview.monthCosts, to(AccTab::pl)));
    // Exactly zero counts as a profit. The word and the colour carry the sign, so the amount is
    // shown without it: -2500 reads "Loss" with 2500 in the danger colour.
    const bool profit = overview.monthProfit >= 0;
    column->addWidget(new AmountRow(profit ? tr2(ctx, u"Profit"_s, u"লাভ"_s) : tr2(ctx, u"Loss"_s, u"ক্ষতি"_s),
        std::abs(overview.monthProfit), to(AccTab::pl), AmountRow::Look::total,
        profit ? &TolloraColors::ok : &TolloraColors::danger));
    const QString month = AccWordsX::monthName(ctx, overview.month);
    const QString closes = BookingWordsX::dayDate(ctx, overview.monthClosesOn);
    const QString till = BookingWordsX::dayDate(ctx, overview.billsChangeTill);
    // The closing line of the statement: when the month closes and until when bills can change.
    // Both days come with the overview and are only put into words here.
    auto *lock = new QWidget;
    auto *lockRow = new QHBoxLayout(lock);
    lockRow->setContentsMargins(0, 10, 0, 0);
    lockRow->setSpacing(6);
    lockRow->addWidget(new GlyphView(u"lock_open"_s, 14, &TolloraColors::ok), 0, Qt::AlignTop);
    lockRow->addWidget(new TextBlock(tr2(ctx,
                                         month + u" closes on "_s + closes + u", the GSTR-1 day."_s + u" "_s
                                             + u"Bills and entries can change till "_s + till + u"."_s,
                                         month + u" বন্ধ হবে "_s + closes + u", GSTR-1-এর দিন।"_s + u" "_s
                                             + u"বিল আর এন্ট্রি "_s + till + u" পর্যন্ত বদলানো যায়।"_s),
                           { .size = lockLineSize }, &TolloraColors::muted),
        1);
    column->addWidget(lock);
}

OverviewTab::OverviewTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , go([&router](const QString &to) { router.go(Location::parse(to)); })
    , body(new QWidget)
{
    setObjectName(u"OverviewTab"_s);
    // body needs its column before the watch below is set up, because the callback can run
    // build(), which fills that layout. The page takes this->books, as the parameter has been
    // moved from.
    columnOf(body, overviewGap);
    page = new AccPage(container, router, { .tab = AccTab::home, .books = this->books, .perms = perms, .body = body });
    columnOf(this)->addWidget(page);
    container.watch(accOverviewProvider, this, [this](const AsyncValue<AccOverview> &value) {
        overview = value;
        if (builtPhone)
            showOverview();
        else
            build();
    });
}

bool OverviewTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The cast is reached only after the type check has passed. Changes other than language and
    // screen size don't build anything again here.
    if (contextArrived(this, event)
        || (event->type() == CtxChangeEvent::type()
            && static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize)))
        build();
    return handled;
}

// Leaves statementBody empty for showOverview() to fill, so it has to run first. On phones the
// card has no heading of its own.
QWidget *OverviewTab::statementCard(bool phone)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 4);
    if (!phone)
        column->addWidget(new TextBlock(tr2(ctx, u"Today’s statement"_s, u"আজকের হিসাব"_s),
            { .size = 17, .weight = QFont::Bold }, &TolloraColors::ink, Qt::AlignLeft, QAccessible::Heading));
    statementBody = new QWidget;
    columnOf(statementBody);
    column->addWidget(statementBody);
    return new TolloraCard(box, { .key = u"acc-statement"_s });
}

void OverviewTab::showOverview()
{
    // Read again after every change: only what the reading gives is built again, and the
    // keyboard stays where it was.
    const KeptFocus kept(body);
    const Ctx &ctx = Ctx::forMeasuring(this);
    clearLayout(statementBody->layout());
    // columnOf() made this a QVBoxLayout, which the cast for the loader relies on: addWidget() of
    // plain QLayout takes no alignment.
    QLayout *statement = statementBody->layout();
    // The value is tried first, so a reading that holds both a value and an error shows the
    // figures. Without a value, the error box offers a retry that invalidates the provider; with
    // neither, the loader stands.
    if (overview.hasValue())
        statement->addWidget(new TodayStatement(ctx, books, overview.value(), go));
    else if (overview.hasError())
        statement->addWidget(new ErrorBox(overview.errorText(), [this] { container.invalidate(accOverviewProvider); }));
    else
        static_cast<QVBoxLayout *>(statement)->addWidget(new BrandLoader(40), 0, Qt::AlignHCenter);
    clearLayout(somethingElseBox->layout());
    // The card needs the right to change, a reading with a value and a count of at least 1;
    // otherwise the box stays empty.
    if (perms.change() && overview.hasValue() && overview.value().somethingElse.count >= 1)
        somethingElseBox->layout()->addWidget(
            new SomethingElseCard(container, overview.value().somethingElse, overview.value().month));
    somethingElseBox->setVisible(!somethingElseBox->layout()->isEmpty());
}

// Makes all the blocks again. somethingElseBox and statementBody point into what is cleared here,
// so both must be made anew before showOverview() runs, which is why it comes last on either path.
void OverviewTab::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    QLayout *column = body->layout();
    clearLayout(column);
    builtPhone = phone;
    if (phone) {
        // The clock is read only when the blocks are built, so the day and greeting stand until
        // the next build. With nobody signed in, me is null and the greeting has no name.
        const QDateTime now = Clock::current().now();
        const Me *me = signedInMe(container.read(authProvider));
        auto *greeting = new QWidget;
        greeting->setObjectName(u"acc-greeting"_s);
        QVBoxLayout *lines = columnOf(greeting, 2);
        lines->addWidget(new TextBlock(AccWordsX::tallyDay(ctx, now.date()), { .size = 13 }, &TolloraColors::muted));
        lines->addWidget(new TextBlock(accGreeting(ctx, now.time().hour(), me ? me->user().displayName() : QString()),
            { .size = 20, .weight = QFont::Bold }, &TolloraColors::ink));
        column->addWidget(greeting);
    }
    // settings is tested before it is read, as it may be absent. The note needs the setup right, a
    // missing cash opening and an opening that can still be written.
    if (perms.setup() && books.settings && books.settings->cashOpeningMissing && books.settings->openingOpen)
        column->addWidget(cashOpeningNote(ctx, books.settings->booksFrom, go));
    somethingElseBox = new QWidget;
    columnOf(somethingElseBox);
    column->addWidget(somethingElseBox);
    // Phones end here, with neither the menu card nor the entry card in the column.
    if (phone) {
        column->addWidget(statementCard(true));
        showOverview();
        return;
    }
    auto *sideColumn = new QWidget;
    QVBoxLayout *sideLayout = columnOf(sideColumn, overviewGap);
    sideLayout->addWidget(new AccMenuCard(container, perms, go));
    // Either right is enough for the card; perms goes along to the chooser and its actions.
    if (perms.expense() || perms.entry())
        sideLayout->addWidget(makeEntryCard(container, ctx, perms));
    // The row becomes the parent of both parts, so clearing body on the next build takes them away
    // with it.
    auto *row = new OverviewRow(statementCard(false), sideColumn);
    row->setObjectName(u"acc-overview-row"_s);
    column->addWidget(row);
    showOverview();
}

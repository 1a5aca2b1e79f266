/*
 * Shows one ledger's statement for a chosen period and redraws it as answers from the statement
 * provider arrive. The constructor starts the watch, but the frame is made by build() once the
 * widget has its context; until then follow() returns at once and the answer is just stored.
 * build() ends in follow(), which shows either the waiting widget or the statement, the latter
 * through fillReady() and the card builders. Those builders dereference shown, so follow() sets it
 * before calling them. Taps can come later, so they check shown again or hold copies of what they
 * need.
 */
#include "statement_tab.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/theme/theme_tiles.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/acc_widgets/phone_row.h"
#include "features/accounts/acc_widgets/phone_rows.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry/entry_screens.h"
#include "features/accounts/party/party_views.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/accounts/reports/report_wait.h"
#include "features/report_engine/report_sheet.h"
#include "statement_rules.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int badgeSize = 44;
constexpr int actionHeight = 40;
// The widest the joined-into note may grow, so its long sentence doesn't run across a wide card.
constexpr int joinedIntoWidest = 620;

// The ledger's kind at a glance: people, a bank, or a receipt, on the blue tint.
class LedgerBadge final : public QWidget {
public:
    explicit LedgerBadge(QString icon)
        : icon(std::move(icon))
    {
        setFixedSize(badgeSize, badgeSize);
    }

protected:
    void paintEvent(QPaintEvent *) override { paintIconTile(this, { .icon = icon, .iconSide = 22, .radius = 12 }); }

private:
    QString icon;
};

// The debtors' group is tested by its own key before cash and bank; a group that is neither, an
// empty one included, gets the receipt icon.
QString badgeIcon(const QString &group)
{
    if (group == u"sundry_debtors"_s)
        return u"groups"_s;
    return G::cashOrBank(group) ? u"account_balance"_s : u"receipt_long"_s;
}

// The muted line under the ledger's name: group, the group's tally, mobile and GSTIN, in that
// order, each left out when the ledger lacks it.
QString partsLine(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger)
{
    QStringList parts { AccWordsX::groupName(ctx, books, ledger.group) };
    if (!ledger.group.isEmpty())
        parts << AccWordsX::groupTally(ctx, books, ledger.group);
    if (!ledger.mobile.isEmpty())
        parts << mobileWords(ledger.mobile);
    if (!ledger.gstin.isEmpty())
        parts << u"GSTIN "_s + ledger.gstin;
    // An empty QString compares equal to a null one, so this drops every blank part. Without it
    // "A", "" and "B" would join with two dots in a row; with it they read "A · B".
    parts.removeAll(QString());
    return parts.join(u" · "_s);
}

// An info icon and a muted line of words beside it.
QWidget *infoWords(const QString &text)
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 8);
    row->addWidget(new GlyphView(u"info_outline"_s, 16, &TolloraColors::muted), 0, Qt::AlignTop);
    row->addWidget(new TextBlock(text, { .size = 13 }, ThemedColor(&TolloraColors::muted)), 1);
    return line;
}

// Names the widget and hands the same one back, so that it can be keyed inside an addWidget()
// call.
QWidget *keyed(QWidget *widget, const QString &key)
{
    widget->setObjectName(key);
    return widget;
}

} // namespace

// books and ledgerId are moved into the members first, so shownPeriod must be worked out from
// this->books and this->ledgerId; the parameters of the same name are already moved from. This
// relies on both members being declared before shownPeriod. The column set here is the layout to
// which build() adds the page.
StatementTab::StatementTab(
    ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QString ledgerId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , ledgerId(std::move(ledgerId))
    , go([&router](const QString &to) { router.go(Location::parse(to)); })
    , shownPeriod(statementStart(this->books, this->ledgerId))
{
    setObjectName(u"StatementTab"_s);
    columnOf(this);
    watchStatement();
}

std::optional<AccLedger> StatementTab::ledger() const
{
    if (answer.hasValue() && answer.value().ledger)
        return answer.value().ledger;
    // Copied out of the books, so the caller holds a ledger of its own and no pointer into them.
    if (const AccLedger *known = books.ledger(ledgerId))
        return *known;
    return std::nullopt;
}

// The general word "Statement" stands in while the ledger is unknown. When an answer then brings
// the ledger, this gives another title than builtTitle, and follow() makes the frame again.
QString StatementTab::titleOf(const Ctx &ctx) const
{
    const std::optional<AccLedger> known = ledger();
    return known ? known->nameIn(AccWordsX::lang(ctx)) : tr2(ctx, u"Statement"_s, u"স্টেটমেন্ট"_s);
}

bool StatementTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event) || event->type() == CtxChangeEvent::type()) {
        const Ctx &ctx = Ctx::forMeasuring(this);
        const std::pair look { ctx.language, ScreenSizeX::isPhone(ctx) };
        // built is empty before the first build and an empty optional differs from every pair, so
        // the first context builds as well. Later context changes that leave language and screen
        // class alone do nothing here.
        if (built != look)
            build();
    }
    return handled;
}

// The frame and the blocks under it; made again only in another language, screen class or title.
void StatementTab::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    built = std::pair(ctx.language, ScreenSizeX::isPhone(ctx));
    builtTitle = titleOf(ctx);
    // Taken before the old page is deleted and kept until the function returns, so it spans the
    // whole swap, including the refill by follow().
    const KeptFocus kept(this);
    // Does nothing on the first build, when page is null. Afterwards the blocks go with the page:
    // wait, lines and phoneList are QPointers and empty themselves, while bar, top, linesBox and
    // foot are plain pointers and must all be set anew below before follow() uses them.
    delete page;
    // Without this reset follow() would find the answer equal to shown, return early and leave the
    // new frame empty.
    shown.reset();
    auto *body = new QWidget;
    QVBoxLayout *column = columnOf(body, blockGap);
    top = new QWidget;
    columnOf(top, blockGap);
    column->addWidget(top);
    bar = new PeriodBar(books, shownPeriod, [this](const Period &period) { choose(period); });
    column->addWidget(bar);
    linesBox = new QWidget;
    columnOf(linesBox);
    column->addWidget(linesBox);
    foot = new QWidget;
    columnOf(foot, blockGap);
    column->addWidget(foot);
    page = new AccPage(container, router,
        { .tab = AccTab::stmt, .books = books, .perms = perms, .body = body, .title = builtTitle });
    layout()->addWidget(page);
    follow();
}

void StatementTab::watchStatement()
{
    // The former key's watch ends before the new one starts, so that a late answer for the old
    // period can't overwrite answer. The key holds the period as ISO days, for example 2024-04-01.
    watch.close();
    const StatementKey key { ledgerId, shownPeriod.from.toString(u"yyyy-MM-dd"_s), shownPeriod.to.toString(u"yyyy-MM-dd"_s) };
    watch = container.watch(statementProvider(key), this, [this](const AsyncValue<AccStatement> &value) {
        answer = value;
        // Read again: the lines shown stay until the answer.
        if (answer.isRefreshing())
            return;
        follow();
    });
}

// Called back by the period bar. shownPeriod has to change before watchStatement(), which makes
// its key from it; build() also reads it, so a frame made later opens on the same period.
void StatementTab::choose(const Period &period)
{
    picked = period;
    shownPeriod = period;
    bar->setPeriod(period);
    watchStatement();
}

void StatementTab::follow()
{
    if (!page)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    // The page takes its title when it is made, so a new title needs a new frame. build() calls
    // follow() again at its end, but by then builtTitle matches, so this goes round only once; the
    // return keeps the rest from running twice.
    if (titleOf(ctx) != builtTitle) {
        build();
        return;
    }
    const std::optional<AccLedger> known = ledger();
    // Needs both a value and a ledger: a value that names no ledger, for an id the books don't
    // know either, still shows the waiting widget.
    const bool ready = answer.hasValue() && known;
    if (ready && shown && *shown == answer.value())
        return;
    const KeptFocus kept(this);
    delete wait;
    // An error counts as failed only when no value is held beside it. With both, the statement is
    // shown and the error text isn't.
    const std::optional<QString> failed
        = answer.hasError() && !answer.hasValue() ? std::optional(answer.errorText()) : std::nullopt;
    if (!ready) {
        // Emptied along with the lines, so that the same statement coming back is laid out again
        // and not taken for one already on screen. Taps that check shown do nothing meanwhile.
        shown.reset();
        page->setReport(std::nullopt);
        top->hide();
        foot->hide();
        // Hidden until a first statement has been shown; after that it stays through waits and
        // failures, so another period can still be picked.
        bar->setVisible(everShown);
        clearLayout(linesBox->layout());
        wait = reportWait(container, statementProvider, failed);
        linesBox->layout()->addWidget(wait);
        return;
    }
    everShown = true;
    // A copy of its own, shared with the row sources, so a later write to answer doesn't change
    // the lines and cards already laid out.
    shown = std::make_shared<const AccStatement>(answer.value());
    page->setReport(AccReportSource::statement(books, *known, *shown));
    top->show();
    foot->show();
    bar->show();
    fillReady(ctx, *known, ScreenSizeX::isPhone(ctx));
}

// Makes the blocks above and below the lines afresh, but gives an existing table or phone list new
// rows in place. step numbers the rising cards in order: with a header, two look-alikes and a dues
// card they get 0, 1, 2 and 3.
void StatementTab::fillReady(const Ctx &ctx, const AccLedger &ledger, bool phone)
{
    const AccStatement &statement = *shown;
    clearLayout(top->layout());
    int step = 0;
    top->layout()->addWidget(new RiseIn(headerCard(ctx, ledger, phone), step++));
    if (statement.joinedInto)
        top->layout()->addWidget(new RiseIn(joinedIntoCard(ctx, *statement.joinedInto), step++));
    // Look-alikes are offered to those who may make entries, and not on a ledger that has itself
    // been joined into another.
    if (perms.entry() && !statement.joinedInto) {
        for (const LookAlike &other : statement.lookAlikes) {
            top->layout()->addWidget(new RiseIn(new LookAlikeCard(container, ledger, statement, other), step++));
        }
    }
    const StatementLineTaps taps { .open = [this](const QString &id) { openVoucher(container, router, this, id); } };
    if (phone) {
        // The table and the phone list never stand together. Deleting through an empty QPointer
        // does nothing.
        delete lines;
        const PhoneRowSource source = statementPhone(ctx, books, ledger, shown, taps);
        if (phoneList) {
            phoneList->setRows(source);
        } else {
            clearLayout(linesBox->layout());
            phoneList = new PhoneRows(source);
            phoneList->setObjectName(u"stmt-lines"_s);
            linesBox->layout()->addWidget(new TolloraCard(phoneList, { .padding = {}, .key = u"stmt-phone"_s }));
        }
    } else {
        const TRowSource source = statementTable(ctx, books, ledger, shown, taps);
        if (lines) {
            lines->setRows(source);
        } else {
            clearLayout(linesBox->layout());
            lines = new TableCard({ .key = u"stmt-table"_s });
            lines->table()->setObjectName(u"stmt-lines"_s);
            lines->setRows(source);
            linesBox->layout()->addWidget(lines);
        }
    }
    clearLayout(foot->layout());
    if (!statement.joined.isEmpty())
        foot->layout()->addWidget(joinedFoot(ctx));
    if (!statement.dues.isEmpty())
        foot->layout()->addWidget(new RiseIn(duesCard(ctx), step++));
}

// Who the ledger is and what it owes: one above the other on phones, side by side elsewhere.
QWidget *StatementTab::headerCard(const Ctx &ctx, const AccLedger &ledger, bool phone)
{
    const AccStatement &statement = *shown;
    auto *inside = new QWidget;
    // The cast gives both branches one type; QVBoxLayout and QHBoxLayout pointers have no common
    // type that the conditional would find by itself.
    QBoxLayout *sides = phone ? static_cast<QBoxLayout *>(columnOf(inside, 14)) : rowOf(inside, 20);
    auto *left = new QWidget;
    QHBoxLayout *who = rowOf(left, 14);
    who->addWidget(new LedgerBadge(badgeIcon(ledger.group)), 0, Qt::AlignTop);
    auto *names = new QWidget;
    QVBoxLayout *nameColumn = columnOf(names, 4);
    nameColumn->addWidget(new TextBlock(
        ledger.nameIn(AccWordsX::lang(ctx)), { .size = 20, .weight = QFont::Black }, ThemedColor(&TolloraColors::ink)));
    nameColumn->addWidget(
        new TextBlock(partsLine(ctx, books, ledger), { .size = 13 }, ThemedColor(&TolloraColors::muted)));
    if (!statement.joined.isEmpty()) {
        auto *tags = new WrapRow(WrapRow::Align::Start, 6);
        for (const JoinedLedger &joined : statement.joined)
            tags->addWidget(keyed(new Tag(joinedTagWords(ctx, joined), Tone::Orange), u"stmt-joined-"_s + joined.id));
        nameColumn->addLayout(tags);
    }
    who->addWidget(names, 1);
    sides->addWidget(left, 1);
    auto *right = new QWidget;
    QVBoxLayout *rightColumn = columnOf(right, 10);
    const Qt::Alignment side = phone ? Qt::AlignLeft : Qt::AlignRight;
    auto *summary = new TextBlock(balanceWords(ctx, ledger.group, statement.closing),
        { .size = 18, .weight = QFont::Black, .tabular = true },
        ThemedColor(owesUs(ledger.group, statement.closing) ? &TolloraColors::accentInk : &TolloraColors::ink), side);
    summary->setObjectName(u"stmt-summary"_s);
    rightColumn->addWidget(summary);
    rightColumn->addWidget(actions(ctx, ledger, phone));
    // Stretch works along the layout's direction. Side by side, the two halves share the width 1
    // to 1; stacked on a phone, the right part takes no share of spare height.
    sides->addWidget(right, phone ? 0 : 1);
    return new TolloraCard(inside, { .key = u"stmt-top"_s });
}

// Each button has its own condition, so the row may hold from none to four. The taps copy the
// ledger, because the reference passed in belongs to a local of follow() that is gone by the time
// of a tap.
QWidget *StatementTab::actions(const Ctx &ctx, const AccLedger &ledger, bool phone)
{
    const AccStatement &statement = *shown;
    auto *box = new QWidget;
    auto *row = new WrapRow(phone ? WrapRow::Align::Start : WrapRow::Align::End, 8);
    box->setLayout(row);
    const bool debtor = ledger.group == u"sundry_debtors"_s;
    if (debtor && !ledger.mobile.isEmpty()) {
        row->addWidget(keyed(new WhatsAppButton(tr2(ctx, u"Send statement on WhatsApp"_s, u"হোয়াটসঅ্যাপে স্টেটমেন্ট পাঠান"_s),
                                 [this, ledger] { send(ledger); }, actionHeight),
            u"stmt-send"_s));
    }
    if (perms.entry() && ledger.guest() && !statement.joinedInto) {
        row->addWidget(keyed(new SmallButton(tr2(ctx, u"Join another ledger"_s, u"আরেকটা খাতা জুড়ুন"_s),
                                 [this, ledger] {
                                     // Checked at the tap, not when the button is made, since
                                     // follow() may have emptied shown in between.
                                     if (shown)
                                         openJoinLedger(container, this, ledger, *shown);
                                 }, u"link"_s),
            u"stmt-join"_s));
    }
    // A closing of zero or below leaves the button out, as does any group but the debtors'.
    if (debtor && paiseOf(statement.closing) > 0) {
        row->addWidget(keyed(new SmallButton(tr2(ctx, u"Bills and dues"_s, u"বিল ও বাকি"_s),
                                 [this] { go(u"/app/bills?tab=dues"_s); }, u"receipt_long"_s),
            u"stmt-dues"_s));
    }
    // Ledgers marked isAuto or system get no edit button, whatever the permissions.
    if (perms.entry() && !ledger.isAuto && !ledger.system) {
        row->addWidget(keyed(new SmallButton(tr2(ctx, u"Change"_s, u"বদলান"_s),
                                 [this, ledger] { openLedgerEdit(container, this, ledger); }, u"edit"_s),
            u"stmt-edit"_s));
    }
    return box;
}

// The ledger is the copy from when the button was made, while the statement is the one shown at
// the tap.
void StatementTab::send(const AccLedger &ledger)
{
    if (shown)
        openReportSheet(container, this, AccReportSource::statement(books, ledger, *shown), true);
}

QWidget *StatementTab::joinedIntoCard(const Ctx &ctx, const JoinedLedger &into)
{
    const std::optional<AccLedger> known = ledger();
    // The number named in the note is this ledger's own; into is the ledger that took it over.
    const QString mobile = mobileWords(known ? known->mobile : QString());
    const QString day = BookingWordsX::day(ctx, into.day);
    const QString words = tr2(ctx,
        mobile + u" was joined into "_s + into.name + u" on "_s + day
            + u". Its bills and money go there now; these are its lines till then."_s,
        mobile + u" নম্বর "_s + day + u" "_s + into.name + u"-এ জোড়া হয়েছে। এর বিল আর টাকা এখন সেখানে যায়; এখানে তার আগের লাইন।"_s);
    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside, 12);
    auto *note = new InfoLine(words);
    note->setMaximumWidth(joinedIntoWidest);
    column->addWidget(note);
    // The id is copied into the tap because into refers into *shown, which a later answer
    // replaces.
    column->addWidget(keyed(new SmallButton(tr2(ctx, u"Open "_s + into.name, into.name + u" খুলুন"_s),
                                [this, id = into.id] { goLedger(go, id); }, u"open_in_new"_s),
                          u"stmt-open-into"_s),
        0, Qt::AlignLeft);
    return new TolloraCard(inside, { .key = u"stmt-joined-into"_s });
}

QWidget *StatementTab::joinedFoot(const Ctx &ctx)
{
    auto *box = new QWidget;
    box->setObjectName(u"stmt-joined-foot"_s);
    auto *row = new WrapRow(WrapRow::Align::Start, 10);
    box->setLayout(row);
    row->addWidget(infoWords(tr2(ctx, u"The statement sent on WhatsApp shows the joined numbers the same way."_s,
        u"হোয়াটসঅ্যাপে পাঠানো স্টেটমেন্টেও জোড়া নম্বর এভাবেই থাকে।"_s)));
    const bool mayUndo = perms.entry();
    const std::optional<AccLedger> known = ledger();
    for (const JoinedLedger &joined : shown->joined) {
        // The note above stands for everyone; an undo link also needs the right to make entries, a
        // join that can be undone and a known ledger.
        if (!mayUndo || !joined.canUndo || !known)
            continue;
        const QString mobile = mobileWords(joined.mobile);
        row->addWidget(keyed(new LinkButton(tr2(ctx, u"Undo the join of "_s + mobile, mobile + u"-এর জোড়া খুলুন"_s),
                                 [this, ledger = *known, joined] { confirmUnjoin(container, this, ledger, joined); }),
            u"stmt-unjoin-"_s + joined.id));
    }
    return box;
}

QWidget *StatementTab::duesCard(const Ctx &ctx)
{
    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside);
    column->addWidget(new SectionLabel(tr2(ctx, u"Bills still due, oldest first"_s, u"যে বিল বাকি, পুরনোটা আগে"_s),
        { 16, 14, 16, 6 }));
    // Nothing is sorted here, so the dues must arrive oldest first for the heading to hold. Of a
    // bill of 5000 with 1200 left, 5000 goes into the small line and 1200 is the row's amount.
    for (const StatementDue &due : shown->dues) {
        column->addWidget(new PhoneRow({ .name = due.number,
            .sub = BookingWordsX::day(ctx, due.day) + u" · "_s + tr2(ctx, u"bill "_s, u"বিল "_s)
                + AccWordsX::rupees2(ctx, due.total),
            .amount = AccWordsX::rupees2(ctx, due.due),
            .bold = true,
            .color = ThemedColor(&TolloraColors::accentInk),
            .key = u"stmt-due-"_s + due.number }));
    }
    return new TolloraCard(inside, { .padding = {}, .key = u"stmt-dues-card"_s });
}

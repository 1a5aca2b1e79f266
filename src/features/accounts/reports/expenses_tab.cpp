/*
 * Watches one month's expenses and builds the tab's cards from the latest answer. Picking a month
 * changes the month shown and starts a new watch; each answer that matters is kept and shown
 * through the base class, and fill then builds from it. The photo filter is kept here and read by
 * both the day card and the table, so switching it needs no new answer. The cards read the answer
 * without checking it, which makes fill's check their precondition. The head line at the end is a
 * painted control that knows only its ready words and share.
 */
#include "expenses_tab.h"

#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "expense_heads.h"
#include "features/accounts/acc_stand_ins.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/desk_expenses_page.h"
#include "features/accounts/entry/entry_screens.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "features/accounts/expense_dialog/head_icon.h"
#include "month_chips.h"
#include "report_wait.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString expensesHint = u"Expenses paid at the desk and by the owner, by what they were for."_s;
const QString expensesHintBn = u"ডেস্কে আর মালিকের দেওয়া খরচ, কিসের জন্য তা ধরে।"_s;

bool isCancelled(const Voucher &voucher) { return voucher.status == u"cancelled"_s; }

TextBlock *mutedText(const QString &text, qreal size = 12.5)
{
    return new TextBlock(text, { .size = size, .lineHeight = 1.35 }, ThemedColor(&TolloraColors::muted));
}

QWidget *cardOf(QWidget *content, const QString &key)
{
    return new TolloraCard(content, { .key = key });
}

// Seven shares, one for each cell of the table's head and of its expense rows. A new column has to
// be added in all three places, in the same order.
const QList<TCol> &expenseColumns()
{
    static const QList<TCol> cols { { .flex = 12 }, { .flex = 12 }, { .flex = 22 }, { .flex = 8 }, { .flex = 10 },
        { .flex = 9 }, { .flex = 16 } };
    return cols;
}

// The photo column's words: the table paints its cells, so the chip's state stands as words and
// the row opens the entry, where the photo is added.
QString photoWords(const Ctx &ctx, const Voucher &voucher)
{
    // A cancelled entry's cell stays empty, in step with the filter, which does not count it
    // either.
    if (isCancelled(voucher))
        return {};
    return voucher.photoId ? tr2(ctx, u"Photo"_s, u"ছবি"_s) : tr2(ctx, u"Add photo"_s, u"ছবি দিন"_s);
}

} // namespace

// The base is built first, so its books can already be read for the current month. That month must
// be set before the watch starts, since the watch's key is made from it.
ExpensesTab::ExpensesTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : AccAnswerTab(container, router, books, perms, { .tab = AccTab::exp, .hintEn = expensesHint, .hintBn = expensesHintBn },
        parent)
    , shown(monthStart(this->books.today))
{
    setObjectName(u"ExpensesTab"_s);
    watchMonth();
}

void ExpensesTab::watchMonth()
{
    // The old watch is closed before anything else, so that an answer for the month just left is
    // not taken for the new one.
    answerWatch.close();
    // Back to loading, so the former month's figures do not stand under the new month's name, and
    // the first answer counts as not yet shown.
    answer = AsyncValue<AccExpenses>::loading();
    answerWatch = container.watch(expensesProvider(shown.toString(u"yyyy-MM-dd"_s)), this,
        [this](const AsyncValue<AccExpenses> &value) {
            // Read before the answer is replaced; afterwards it would tell of the new value
            // instead of what was on screen.
            const bool wasShown = answer.hasValue();
            answer = value;
            // Read again: the month shown stays until the answer.
            if (wasShown && value.isRefreshing())
                return;
            showAnswer();
        });
}

// Offers nothing while the month is loading or has failed. The source gets the whole answer, so
// the photo filter does not narrow the report.
std::optional<ReportSource> ExpensesTab::report() const
{
    if (!answer.hasValue() || answer.hasError())
        return std::nullopt;
    return AccReportSource::expenses(books, answer.value());
}

void ExpensesTab::fill(QVBoxLayout *body, const Ctx &ctx, bool phone)
{
    // An error wins even when an older value is still held: the wait stands in place of the cards
    // and of the month chips too.
    if (!answer.hasValue() || answer.hasError()) {
        body->addWidget(reportWait(container, expensesProvider,
            answer.hasError() ? std::optional(answer.errorText()) : std::nullopt));
        return;
    }
    // The month is stored first because watchMonth builds its key from it; the other way round,
    // the old month would be read again.
    body->addWidget(new MonthChips(books, shown, [this](const QDate &month) {
        shown = month;
        watchMonth();
    }));
    // Phones get today's card first and no table, so the photo chip sits inside today's card
    // there.
    if (phone) {
        body->addWidget(todayCard(ctx, true));
        body->addWidget(monthCard(ctx));
        return;
    }
    auto *pair = new QWidget;
    QHBoxLayout *row = rowOf(pair, 16);
    // Side by side, the month takes three parts of the width and today two, both held to the top
    // so that the shorter is not stretched.
    row->addWidget(monthCard(ctx), 3, Qt::AlignTop);
    row->addWidget(todayCard(ctx, false), 2, Qt::AlignTop);
    body->addWidget(pair);
    body->addWidget(tableCard(ctx));
}

// Needs an answer with a value. The reference into it lasts only until the next answer, so the
// taps below keep copies of ids rather than references.
QWidget *ExpensesTab::monthCard(const Ctx &ctx)
{
    const AccExpenses &month = answer.value();
    auto *content = new QWidget;
    QVBoxLayout *column = columnOf(content, 8);
    auto *head = new QWidget;
    QHBoxLayout *line = rowOf(head, 12);
    QString title = AccWordsX::monthName(ctx, shown);
    // Only the running month is marked as unfinished: on 14 May, shown and the month's start are
    // both 1 May, while April gets its bare name.
    if (shown == monthStart(books.today))
        title += tr2(ctx, u" so far"_s, u" এখন পর্যন্ত"_s);
    auto *titles = new QWidget;
    QVBoxLayout *titleColumn = columnOf(titles, 2);
    titleColumn->addWidget(new TextBlock(title, { .size = 17, .weight = QFont::Bold }, ThemedColor(&TolloraColors::ink)));
    titleColumn->addWidget(mutedText(tr2(ctx, expensesHint, expensesHintBn)));
    line->addWidget(titles, 1);
    auto *total = new TextBlock(AccWordsX::rupees2(ctx, month.total), { .size = 22, .weight = QFont::Bold, .tabular = true },
        ThemedColor(&TolloraColors::ink), Qt::AlignRight);
    total->setObjectName(u"exp-total"_s);
    line->addWidget(total, 0, Qt::AlignTop);
    column->addWidget(head);
    if (month.heads.isEmpty())
        column->addWidget(mutedText(tr2(ctx, u"No expenses in this month"_s, u"এই মাসে কোনো খরচ নেই"_s), 13.5));
    const QString language = AccWordsX::lang(ctx);
    for (const ExpenseHead &head : month.heads) {
        // The books may not hold the head's ledger. The line then shows a plain receipt and a dash
        // but keeps its amount, so the lines still account for the whole answer.
        const AccLedger *ledger = books.ledger(head.ledgerId);
        auto *headLine = new ExpenseHeadLine({ .icon = ledger ? headIcon(*ledger) : u"receipt_long"_s,
                                                 .name = ledger ? ledger->nameIn(language) : u"—"_s,
                                                 .sub = headCountLine(ctx, books, head),
                                                 .amount = AccWordsX::rupees2(ctx, head.amount),
                                                 .share = headBarShare(head, month.heads) },
            [this, id = head.ledgerId] { goLedger(go, id); });
        headLine->setObjectName(u"exp-head-"_s + head.ledgerId);
        column->addWidget(headLine);
    }
    return cardOf(content, u"exp-bars"_s);
}

QWidget *ExpensesTab::photoFilterChip(const Ctx &ctx)
{
    const qsizetype waiting = withoutPhoto(answer.value().items).size();
    // At zero the chip stays as long as the filter is on; without it there would be no way to
    // switch the filter off after the last photo is added.
    if (waiting == 0 && !onlyWithoutPhoto)
        return nullptr;
    auto *chip = new PickChip(tr2(ctx, u"Without a photo · "_s, u"ছবি নেই · "_s) + L10nX::n(ctx, double(waiting)),
        onlyWithoutPhoto ? PickLook::on : PickLook::normal,
        [this] {
            // The answer at hand already holds the month's entries, so the cards are shown again
            // without a new watch.
            onlyWithoutPhoto = !onlyWithoutPhoto;
            showAnswer();
        },
        {}, u"photo_camera"_s);
    chip->setObjectName(u"exp-no-photo"_s);
    return chip;
}

QWidget *ExpensesTab::todayCard(const Ctx &ctx, bool phone)
{
    const AccExpenses &month = answer.value();
    // Taken from the whole month, not from today's list: with the filter on, this card lists
    // earlier days' expenses too, and its title changes to say so.
    const QList<Voucher> waiting = withoutPhoto(month.items);
    auto *content = new QWidget;
    QVBoxLayout *column = columnOf(content, 8);
    auto *head = new QWidget;
    QHBoxLayout *line = rowOf(head, 12);
    const QString title = onlyWithoutPhoto
        ? tr2(ctx, u"Without a photo · "_s, u"ছবি নেই · "_s) + L10nX::n(ctx, double(waiting.size()))
        : tr2(ctx, u"Today’s expenses"_s, u"আজকের খরচ"_s);
    line->addWidget(new TextBlock(title, { .size = 16, .weight = QFont::Bold }, ThemedColor(&TolloraColors::ink)), 1);
    auto *cash = mutedText(tr2(ctx, u"Cash in hand now: "_s, u"এখন হাতে নগদ: "_s) + AccWordsX::rupees2(ctx, month.cashNow));
    cash->setObjectName(u"exp-cash-now"_s);
    line->addWidget(cash, 0, Qt::AlignVCenter);
    column->addWidget(head);
    if (phone) {
        // The chip may be null, so it is checked before it goes into the layout. On wider screens
        // the table carries it instead.
        if (QWidget *chip = photoFilterChip(ctx))
            column->addWidget(chip, 0, Qt::AlignLeft);
    }
    const QList<Voucher> &list = onlyWithoutPhoto ? waiting : month.today;
    if (list.isEmpty())
        column->addWidget(mutedText(tr2(ctx, u"No expenses today"_s, u"আজ কোনো খরচ নেই"_s), 13.5));
    // The tap keeps the id by value, as the expense itself belongs to the answer and may be
    // replaced while the row is still there.
    for (const Voucher &expense : list)
        column->addWidget(new ExpenseRow(container, expense, expenseHeadName(ctx, books, expense), onlyWithoutPhoto,
            [this, id = expense.id] { open(id); }));
    // Those without the right to enter expenses see the list but not the button.
    if (perms.expense()) {
        auto *add = new CreateButton(
            tr2(ctx, u"Add expense"_s, u"খরচ লিখুন"_s), [this] { openExpense(container, this); }, false,
            u"account_balance_wallet"_s, u"exp-add"_s);
        column->addWidget(add);
    }
    return cardOf(content, u"exp-today"_s);
}

// Builds the rows as data: a head, one row per expense, and a single notice row when there are
// none. It follows the same filter as today's card.
QWidget *ExpensesTab::tableCard(const Ctx &ctx)
{
    const AccExpenses &month = answer.value();
    const QString name = AccWordsX::monthName(ctx, shown);
    QList<TRow> rows;
    const auto head = [&ctx](const QString &en, const QString &bn) { return tr2(ctx, en, bn); };
    rows.append({ .cols = expenseColumns(),
        .cells = { head(u"Date"_s, u"তারিখ"_s), head(u"What for"_s, u"কিসের জন্য"_s),
            head(u"Paid to · Note"_s, u"কাকে দেওয়া · নোট"_s), head(u"Paid by"_s, u"কীভাবে দেওয়া"_s),
            NumWords { .text = head(u"Amount"_s, u"টাকার অঙ্ক"_s) }, head(u"Created by"_s, u"কে করেছেন"_s),
            head(u"Photo"_s, u"ছবি"_s) },
        .kind = TRowKind::head,
        .key = u"exp-table-head"_s });
    const QList<Voucher> list = onlyWithoutPhoto ? withoutPhoto(month.items) : month.items;
    const ThemedColor muted(&TolloraColors::muted);
    for (const Voucher &expense : list) {
        // A cancelled expense stays in the full list, struck through and muted, with its amount in
        // the muted ink as well. It drops out once the filter is on.
        const bool cancelled = isCancelled(expense);
        rows.append({ .cols = expenseColumns(),
            .cells = { NumWords { .text = AccWordsX::tallyDate(ctx, expense.day) + u", "_s
                                      + AccWordsX::hm(ctx, expense.at.toLocalTime()),
                           .left = true,
                           .color = muted,
                           .size = 12.5 },
                NameSubWords { .name = expenseHeadName(ctx, books, expense), .bold = true, .struck = cancelled },
                NameSubWords { .name = expense.payee.isEmpty() ? u"—"_s : expense.payee, .sub = expense.narration },
                AccWordsX::modeWord(ctx, expense.mode),
                NumWords { .text = AccWordsX::rupees2(ctx, expense.amount),
                    .bold = true,
                    .color = cancelled ? std::optional(muted) : std::nullopt },
                NumWords { .text = expense.madeBy, .left = true, .color = muted, .size = 12.5 },
                photoWords(ctx, expense) },
            .onTap = [this, id = expense.id] { open(id); },
            .muted = cancelled,
            .key = u"exp-row-"_s + expense.id });
    }
    // One column across the full width in place of the seven, and no tap, since there is no entry
    // to open.
    if (list.isEmpty())
        rows.append({ .cols = { { .flex = 1 } },
            .cells = { NumWords { .text = tr2(ctx, u"No expenses in this month"_s, u"এই মাসে কোনো খরচ নেই"_s),
                .color = muted } },
            .muted = true,
            .key = u"exp-none"_s });
    // The month's name comes last in English but first in Bengali, where the ending is joined to
    // it, so each language puts its own title together.
    auto *card = new TableCard({ .rows = rows,
        .title = tr2(ctx, u"All expenses in "_s + name, name + u"-এর সব খরচ"_s),
        .trailing = photoFilterChip(ctx),
        .key = u"exp-table"_s });
    return card;
}

void ExpensesTab::open(const QString &voucherId) { openVoucher(container, router, this, voucherId); }

ExpenseHeadLine::ExpenseHeadLine(Words words, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shown(std::move(words))
{
    // The tap is handed to the base control; this class only paints and names itself.
    setTap(std::move(onTap));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height is fixed and the width free, which lets the painting below centre its parts on a
    // known height and share out only the width.
    setFixedHeight(height);
}

QSize ExpenseHeadLine::sizeHint() const { return { 320, height }; }

// Joins what is painted as text, such as "Tea, 3 times, ₹450". An empty second line is left out so
// that no stray comma is spoken; the bar's share is not told.
QString ExpenseHeadLine::spokenName() const
{
    QStringList parts { shown.name };
    if (!shown.sub.isEmpty())
        parts << shown.sub;
    parts << shown.amount;
    return parts.join(u", "_s);
}

void ExpenseHeadLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = colors();
    const QRectF box = rect();
    QPainterPath whole;
    whole.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    paintFeedback(painter, whole, c.fill);
    const QRectF tileBox(4, (box.height() - tile) / 2, tile, tile);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tileBox, 10, 10);
    painter.fillPath(tilePath, c.greySoft);
    Icon::paint(painter, tileBox, shown.icon, c.greyInk, 18);
    // The rest shares 5 : 4 between the words and the bar, the amount in its box at the end.
    const qreal left = tileBox.right() + 12;
    // The tile ends at 38, so the words start at 50. At a width of 320 that leaves 320 - 50 - 96 -
    // 16 = 158 to share. On a very narrow line it stops at zero rather than turning negative.
    const qreal rest = std::max(0.0, box.width() - left - amountBox - 12 - 4);
    // Of those 158, about 88 go to the words and 70 to the bar. The words are painted 8 narrower
    // to keep a gap before the track.
    const qreal wordsWidth = rest * 5 / 9;
    const NameSubWords words { .name = shown.name, .sub = shown.sub, .bold = true };
    paintNameSub(painter, QRectF(left, 0, wordsWidth - 8, box.height()), words, 14, c, c.ink);
    const QRectF track(left + wordsWidth, (box.height() - barHeight) / 2, rest - wordsWidth, barHeight);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, barHeight / 2, barHeight / 2);
    painter.fillPath(trackPath, c.fill);
    QPainterPath barPath;
    // The track goes down first and the bar over it from the same left edge: a share of 0.25 on a
    // track of 70 fills about 17.5. The share must already lie between 0 and 1, as nothing here
    // holds it inside the track.
    barPath.addRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * shown.share, barHeight)), barHeight / 2,
        barHeight / 2);
    painter.fillPath(barPath, c.accent);
    // Measured from the right edge, so the amounts of lines of equal width stand in one column
    // whatever their names.
    const QRectF amount(box.width() - amountBox - 4, 0, amountBox, box.height());
    paintNumText(painter, amount, { .text = shown.amount, .bold = true, .size = 14 }, c, c.ink);
}

/*
 * Shows one money ledger's statement for a period, day by day. The chosen ledger and period
 * together make the key of the statement watched; a chip or the period bar changes one of them and
 * calls watchStatement, which must come after the change because it reads both. Each answer that
 * is to be shown lays the body out again through showAnswer, with the chips, the bar and either
 * the day list or the waiting notice.
 */
#include "cash_bank_tab.h"

#include "cash_day_list.h"
#include "core/format/l10n_x.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/acc_stand_ins.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/accounts/acc_widgets/period_bar.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry/entry_screens.h"
#include "report_wait.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CashBankTab::CashBankTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : AccAnswerTab(container, router, books, perms,
        { .tab = AccTab::cb,
            .hintEn = u"Cash and bank, day by day: what came in, what went out, what is left."_s,
            .hintBn = u"নগদ আর ব্যাংক, দিন ধরে: কী এল, কী গেল, কী রইল।"_s },
        parent)
    , shownPeriod(PeriodBar::of(this->books, PerKind::today))
{
    setObjectName(u"CashBankTab"_s);
    // The body is not built yet, so an answer that comes at once is just kept, and shown by the
    // first build.
    watchStatement();
}

// Starts over for the ledger and period in use. The answer goes back to loading, so figures of the
// former ledger or period are not taken for the new ones, and closing the old watch first keeps
// its late answers out.
void CashBankTab::watchStatement()
{
    answerWatch.close();
    answer = AsyncValue<AccStatement>::loading();
    const StatementKey key { ledgerInUse(), shownPeriod.from.toString(u"yyyy-MM-dd"_s),
        shownPeriod.to.toString(u"yyyy-MM-dd"_s) };
    answerWatch = container.watch(statementProvider(key), this, [this](const AsyncValue<AccStatement> &value) {
        // Read before answer is replaced, as it tells whether days are on the screen now.
        const bool wasShown = answer.hasValue();
        answer = value;
        // Read again: the days shown stay until the answer.
        if (wasShown && value.isRefreshing())
            return;
        showAnswer();
    });
}

// Offers no print while there is no statement, after an error, or when the books don't have the
// ledger in use. The error is tested apart from the value, so a failed answer is not printed even
// if it still holds one.
std::optional<ReportSource> CashBankTab::report() const
{
    const AccLedger *ledger = books.ledger(ledgerInUse());
    if (!answer.hasValue() || answer.hasError() || !ledger)
        return std::nullopt;
    return AccReportSource::cashBook(books, *ledger, answer.value());
}

QWidget *CashBankTab::ledgerChips(const Ctx &ctx)
{
    auto *box = new QWidget;
    box->setObjectName(u"cb-ledgers"_s);
    auto *row = new WrapRow(WrapRow::Align::Start, 8, box);
    row->setContentsMargins(0, 0, 0, 0);
    const QString inUse = ledgerInUse();
    const bool bn = ctx.language == Language::Bn;
    for (const AccLedger &ledger : moneyLedgers(books)) {
        // A ledger with no Bengali name shows its plain name in Bengali too.
        const QString name = bn && !ledger.nameBn.isEmpty() ? ledger.nameBn : ledger.name;
        const QString balance = AccWordsX::rupees(ctx, ledger.balance);
        auto *chip = new PickChip(name,
            ledger.id == inUse ? PickLook::on : PickLook::normal,
            [this, id = ledger.id] {
                // The id is the lambda's own copy, as the tap comes long after the loop has ended.
                // Setting it before watchStatement makes the new statement the chosen ledger's.
                chosenLedger = id;
                watchStatement();
            },
            balance, ledger.group == u"cash_in_hand"_s ? u"payments"_s : u"account_balance"_s);
        chip->setObjectName(u"cb-"_s + ledger.id);
        chip->setSpokenName(name + u", "_s + balance);
        row->addWidget(chip);
    }
    return box;
}

void CashBankTab::fill(QVBoxLayout *body, const Ctx &ctx, bool)
{
    body->addWidget(ledgerChips(ctx));
    // blockGap is 14, so this is a spacing of -2, which brings the gap between the chips and the
    // period bar down to 12.
    body->addSpacing(12 - blockGap);
    body->addWidget(new PeriodBar(books, shownPeriod, [this](const Period &chosen) {
        shownPeriod = chosen;
        watchStatement();
    }));
    if (!answer.hasValue() || answer.hasError()) {
        // The old list went with the cleared body, and dayList must give none while the waiting
        // notice stands in its place.
        list = nullptr;
        body->addWidget(reportWait(container, statementProvider,
            answer.hasError() ? std::optional(answer.errorText()) : std::nullopt));
        return;
    }
    list = new CashDayList([this](const QString &id) { openVoucher(container, router, this, id); });
    // The period's last day is passed apart from the statement, for cashDays to make the day
    // blocks with.
    list->setStatement(books, ledgerInUse(), answer.value(), shownPeriod.to);
    body->addWidget(list);
}

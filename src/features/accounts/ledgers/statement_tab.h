#pragma once
// A ledger's statement over a period: who the ledger is and its balance in plain words with the
// actions that fit it, the period bar, every line between the opening and the closing (painted:
// a year may hold thousands), the note on joined numbers and a guest's bills still due. The
// period picked stays across every re-read; a re-read keeps the lines on screen until its answer.

#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "features/accounts/acc_widgets/phone_rows.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/period.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class AccPage;
class PeriodBar;
class QVBoxLayout;
class Router;

class StatementTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int blockGap = 16;

    StatementTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QString ledgerId,
        QWidget *parent = nullptr);

    AccPage *frame() const { return page; }
    PeriodBar *periodBar() const { return bar; }
    const Period &period() const { return shownPeriod; }
    // The ledger shown: the answer's, else the books'; none while neither knows it.
    std::optional<AccLedger> ledger() const;
    // The lines on screen: the table's rows, none on phones.
    TableCard *table() const { return lines; }
    PhoneRows *phoneLines() const { return phoneList; }

protected:
    bool event(QEvent *event) override;

private:
    void build();
    void watchStatement();
    void choose(const Period &period);
    // What stands under the frame, again.
    void follow();
    void fillReady(const Ctx &ctx, const AccLedger &ledger, bool phone);
    QWidget *headerCard(const Ctx &ctx, const AccLedger &ledger, bool phone);
    QWidget *actions(const Ctx &ctx, const AccLedger &ledger, bool phone);
    QWidget *joinedIntoCard(const Ctx &ctx, const JoinedLedger &into);
    QWidget *joinedFoot(const Ctx &ctx);
    QWidget *duesCard(const Ctx &ctx);
    void send(const AccLedger &ledger);
    QString titleOf(const Ctx &ctx) const;

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    QString ledgerId;
    AccGo go;
    std::optional<Period> picked;
    Period shownPeriod;
    AsyncValue<AccStatement> answer = AsyncValue<AccStatement>::loading();
    // The statement the lines were laid out from: a new answer equal to it changes nothing.
    std::shared_ptr<const AccStatement> shown;
    Subscription watch;
    AccPage *page = nullptr;
    PeriodBar *bar = nullptr;
    QWidget *top = nullptr;
    QWidget *linesBox = nullptr;
    QWidget *foot = nullptr;
    QPointer<QWidget> wait;
    QPointer<TableCard> lines;
    QPointer<PhoneRows> phoneList;
    std::optional<std::pair<Language, bool>> built;
    QString builtTitle;
    bool everShown = false;
};

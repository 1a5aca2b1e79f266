#pragma once
// The ledger dialog: adds a ledger by asking what it is in seven plain kinds (the full list of
// groups one tap away), or changes one's name, mobile, GSTIN and, while it has no entry, group.
// It draws its body again after every change, keeping what is typed; Save sends the group first,
// then the rest, and only what changed. Opened through openAddLedger and openLedgerEdit
// (accounts_screens.h).

#include "core/state/async_value.h"
#include "core/state/next_turn.h"
#include "core/state/provider_container.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/ledgers/ledger_kinds.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class DeskFrame;
class GoButton;
class KeptControls;
class QVBoxLayout;
class SetupInput;

class LedgerDialog final : public QObject {
    Q_OBJECT
public:
    static constexpr int windowWidth = 600;
    // From this width of the body on, the kinds stand two to a row.
    static constexpr int twoKindsFrom = 420;

    // `ledger` none when adding; `startGroup` the kind's group a new ledger starts in.
    LedgerDialog(ProviderContainer &container, QWidget *context, AccGo go, std::optional<QString> startGroup,
        std::optional<AccLedger> ledger, bool sheet);
    ~LedgerDialog() override;

    std::unique_ptr<QWidget> takeFrame();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Ctx &ctx() const;
    QString title() const;
    LedgerChoice choice() const;
    void requestDraw();
    void drawNow();
    QList<QWidget *> draw();
    QList<QWidget *> groupPart(const AccBooks &books, const LedgerChoice &now);
    QWidget *useNote() const;
    QWidget *kindTiles(const AccBooks &books, const LedgerChoice &now);
    QWidget *groupList(const AccBooks &books, bool enabled);
    QWidget *openingPart(const AccBooks &books);
    QWidget *partyPart();
    void pickGroup(const QString &code);
    QCoro::Task<> save();
    QCoro::Task<> saveChanges(const QString &name, const QString &mobile, const QString &gstin);
    QString boxText(const QString &key) const;
    void fail(const QString &text);

    ProviderContainer &container;
    QPointer<QWidget> opener;
    AccGo go;
    std::optional<AccLedger> ledger;
    bool onSheet;
    AsyncValue<AccBooks> books = AsyncValue<AccBooks>::loading();
    std::optional<LedgerUse> use;
    AccPerms perms;
    QString group;
    bool allGroups;
    bool debit = false;
    QString error;
    std::unique_ptr<DeskFrame> owned;
    QPointer<DeskFrame> frameView;
    QVBoxLayout *bodyColumn;
    GoButton *saveButton = nullptr;
    std::unique_ptr<KeptControls> keep;
    NextTurn drawSoon { this, [this] { drawNow(); } };
};

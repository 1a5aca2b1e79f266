#pragma once
// The opening balances section: every asset and liability ledger with its debit or credit on the
// books' first day, typed ones in boxes while the first month is open, both totals and whether
// they agree, a ledger added to the list, the lock note, and "Undo changes" and "Save opening
// balances". Each box is made once per row and kept across every redraw: a keystroke re-totals
// in place, and the box with the keyboard keeps it and its caret.

#include "core/state/async_value.h"
#include "core/net/action_key.h"
#include "core/state/provider_container.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/popup_menu.h"
#include "features/accounts/accounts_screens.h"
#include "opening_rules.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AccPage;
class EqualBox;
class QVBoxLayout;
class Router;
class TextBlock;

// The amount box of one side of a row: a figure of at least 0, told again on every redraw, and
// the typed number on every change. Its text stays while it counts as the figure told, so "12."
// and "12.50" stay as typed.
class OpeningBox final : public SetupInput {
    Q_OBJECT
public:
    OpeningBox(qint64 paise, const QString &spoken, const QString &key, std::function<void(qint64)> onTyped,
        QWidget *parent = nullptr);

    void setValue(qint64 paise);
    void setSpoken(const QString &spoken);

private:
    std::function<void(qint64)> onTyped;
    bool quiet = false;
};

class OpeningRowView;

class OpeningTab final : public QWidget {
    Q_OBJECT
public:
    OpeningTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    AccPage *frame() const { return page; }
    const OpeningEdits &edits() const { return edited; }
    const QStringList &added() const { return addedIds; }
    bool busy() const { return saving; }
    // How many boxes were ever made: each row makes its two once.
    int boxesMade() const { return made; }

protected:
    bool event(QEvent *event) override;

private:
    friend class OpeningRowView;

    void build();
    void watchOpening();
    // The rows again from the answer, the edits and the added ledgers; the boxes kept.
    void follow();
    // The totals, the summary, the buttons and every row's figures, in place.
    void figures();
    void typedFor(const QString &ledgerId, OpeningSide side, qint64 paise);
    void undo();
    void openAdd(QWidget *anchor);
    QCoro::Task<> save();
    QWidget *phoneList(const Ctx &ctx);

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    AccGo go;
    AsyncValue<AccOpening> answer = AsyncValue<AccOpening>::loading();
    Subscription watch;
    OpeningEdits edited;
    QStringList addedIds;
    bool saving = false;
    std::optional<QString> error;
    QList<OpeningLine> lines;
    QHash<QString, OpeningRowView *> rowViews;
    int made = 0;
    MenuToggle addMenu;
    ActionKey saves;
    std::optional<std::pair<Language, bool>> built;
    AccPage *page = nullptr;
    QWidget *content = nullptr;
    QPointer<QWidget> ready;
    QPointer<QVBoxLayout> summaryBox;
    QPointer<TextBlock> errorLine;
    QPointer<QWidget> tableCard;
    QPointer<QVBoxLayout> rowsColumn;
    QPointer<OpeningRowView> totalRow;
    QPointer<QWidget> buttons;
    QPointer<QWidget> addButton;
    QPointer<QWidget> saveButton;
    QPointer<QWidget> phoneBox;
    QPointer<QWidget> lockBox;
};

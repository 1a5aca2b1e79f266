#pragma once
// The accounts overview: on phones the greeting, the notices and today's statement; wider, the
// notices, then today's statement beside (from 880 px of body width) or above the accounts menu
// and the card for making entries.

#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"

#include <QWidget>

class AccPage;
class Router;

// "Good morning" up to 11, "Good afternoon" 12 to 16, "Good evening" from 17; then ", " and the
// first word of the name when there is one.
QString accGreeting(const Ctx &ctx, int hour, const QString &displayName);

struct EntryChoices;

// The choices of the card "Make an entry", opened from `context`: an everyday entry on its kind,
// the entry dialog on a type, the expense dialog, the pick of a stay to bill.
EntryChoices makeEntryChoices(ProviderContainer &container, QWidget *context, AccPerms perms);

// Two blocks side by side at 11 : 10 with a gap of 20 from 880 px of width, else stacked.
class OverviewRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideFrom = 880;
    static constexpr int gap = 20;
    static constexpr int stackGap = 16;

    OverviewRow(QWidget *main, QWidget *side, QWidget *parent = nullptr);

    bool sideBySide() const { return width() >= sideBySideFrom; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *main;
    QWidget *side;
};

// Today's statement of the overview: every figure as the service sent it, each row with its
// target; worded in the context's language.
class TodayStatement final : public QWidget {
    Q_OBJECT
public:
    TodayStatement(
        const Ctx &ctx, const AccBooks &books, const AccOverview &overview, AccGo go, QWidget *parent = nullptr);
};

class OverviewTab final : public QWidget {
    Q_OBJECT
public:
    OverviewTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    AccPage *frame() const { return page; }

protected:
    bool event(QEvent *event) override;

private:
    void build();
    void showOverview();
    QWidget *statementCard(bool phone);

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    AccGo go;
    AsyncValue<AccOverview> overview = AsyncValue<AccOverview>::loading();
    QWidget *body;
    // What the overview's reading fills: the statement card's body and the "Something else" card.
    QWidget *statementBody = nullptr;
    QWidget *somethingElseBox = nullptr;
    AccPage *page;
    std::optional<bool> builtPhone;
};

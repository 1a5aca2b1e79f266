#pragma once
// The accounts menu, grouped as accountants know it (Masters, Transactions, Utilities, Reports,
// then Settings and Quit), by the user's rights; shown as a card on the wide overview and as a
// bottom sheet from the phone bar.

#include "core/widgets/controls/painted_control.h"
#include "features/accounts/acc_tab.h"
#include "features/accounts/accounts_screens.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ProviderContainer;
class TextBlock;

struct AccMenuItem {
    QString title;
    std::optional<QString> sub;
    QString icon;
    std::function<void(QWidget *context)> action;
};

struct AccMenuGroup {
    // Empty for the last group.
    QString title;
    QList<AccMenuItem> items;
};

// Every group, also one left without items by the rights.
QList<AccMenuGroup> accMenu(ProviderContainer &container, const Ctx &ctx, AccPerms perms, const AccGo &go);

// The menu's rows under their group headings; `roomy` shows the second lines; `before` runs
// ahead of each item's action.
class AccMenuList final : public QWidget {
    Q_OBJECT
public:
    // `context`: what the items' dialogs open over; the list itself when none.
    AccMenuList(ProviderContainer &container, AccPerms perms, AccGo go, bool roomy,
        std::function<void()> before = {}, QWidget *context = nullptr, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void build(const Ctx &ctx);

    ProviderContainer &container;
    AccPerms perms;
    AccGo go;
    bool roomy;
    std::function<void()> before;
    QPointer<QWidget> actionContext;
    std::optional<Language> builtIn;
};

// The card "Tollora Accounts" of the wide overview.
class AccMenuCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal radius = 18;
    static constexpr int bandHeight = 46;
    static constexpr int bandLine = 3;

    AccMenuCard(ProviderContainer &container, AccPerms perms, AccGo go, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock *band;
};

// The menu as a phone bottom sheet, at most 90 % of the screen high; every item closes it first.
QCoro::Task<> openAccSheet(ProviderContainer &container, QWidget *context, AccPerms perms, AccGo go);

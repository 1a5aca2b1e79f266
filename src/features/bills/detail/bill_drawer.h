#pragma once
// The two frames of the bill detail: the drawer at the right of the bills page on desktop, and
// the bill's own page on phones and tablets. Both show the bill at hand (also while it is read
// again), else its error box with "Try again", else a loader.

#include "core/state/async_value.h"
#include "core/widgets/drawer/side_drawer.h"
#include "core/widgets/drawer/value_holder.h"
#include "features/bills/bill.h"

class BillDetail;
class ProviderContainer;
class Router;

class BillHolder final : public ValueHolder {
    Q_OBJECT
public:
    BillHolder(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent = nullptr);

    BillDetail *detail() const { return shownDetail; }

Q_SIGNALS:
    void billChanged(const std::optional<Bill> &bill);

private:
    void render() override;

    ProviderContainer &container;
    Router &router;
    QString id;
    AsyncValue<Bill> value = AsyncValue<Bill>::loading();
    BillDetail *shownDetail = nullptr;
};

class BillDrawer final : public SideDrawer {
    Q_OBJECT
public:
    static constexpr int width = 600;

    BillDrawer(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent = nullptr);

    QString billId() const { return id; }
    BillHolder *holder() const { return static_cast<BillHolder *>(holderWidget()); }

private:
    QString id;
};

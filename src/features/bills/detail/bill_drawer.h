#pragma once
// The two frames of the bill detail: the drawer at the right of the bills page on desktop, and
// the bill's own page on phones and tablets. Both show the bill at hand (also while it is read
// again), else its error box with "Try again", else a loader.

#include "core/state/async_value.h"
#include "features/bills/bill.h"

#include <QWidget>

class BillDetail;
class PageHeader;
class ProviderContainer;
class QVBoxLayout;
class Router;

class BillHolder final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal loaderSize = 64;

    BillHolder(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent = nullptr);

    BillDetail *detail() const { return shownDetail; }

Q_SIGNALS:
    void billChanged(const std::optional<Bill> &bill);

protected:
    bool event(QEvent *event) override;

private:
    void render();

    ProviderContainer &container;
    Router &router;
    QString id;
    AsyncValue<Bill> value = AsyncValue<Bill>::loading();
    QVBoxLayout *column;
    BillDetail *shownDetail = nullptr;
    QString state;
    bool placed = false;
};

class BillDrawer final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 600;
    static constexpr QMargins detailMargins { 22, 0, 22, 28 };

    BillDrawer(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent = nullptr);

    QString billId() const { return id; }
    BillHolder *holder() const { return held; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString id;
    BillHolder *held;
    QWidget *close;
};

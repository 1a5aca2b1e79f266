#pragma once
// The Reports page: the dashboard, a group's list of reports, or one report kind's body, with
// the group tabs, the report pills and the period pills around it, as the address says. It holds
// no state of its own: the address, the open hotel's rights and the period choice make it, and
// it is made again when any of them (or the language, or the screen class) changes. Without the
// right "reports.view" it shows only the empty state and reads no report.

#include "core/state/provider_container.h"
#include "features/reports/rep_kind.h"
#include "features/reports/reports_api/rep_dashboard.h"

#include <QMap>
#include <QWidget>

#include <memory>
#include <optional>

class MidnightTimer;
class Router;
class QVBoxLayout;
struct Ctx;

class ReportsPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;

    ReportsPage(ProviderContainer &container, Router &router, std::optional<RepKind> kind,
        const QMap<QString, QString> &query, QWidget *parent = nullptr);
    ~ReportsPage() override;

protected:
    bool event(QEvent *event) override;

private:
    void build();
    void fillBand(const Ctx &ctx, bool allowed);
    void fillBody(const Ctx &ctx, bool allowed);
    QWidget *mainView(const Ctx &ctx, bool allowed, const RepTime &time);
    QList<QWidget *> actions(const Ctx &ctx);
    QWidget *periodCard(const Ctx &ctx, bool withButtons);
    void watchDashboard();
    void printDashboard();

    ProviderContainer &container;
    Router &router;
    std::optional<RepKind> kind;
    QMap<QString, QString> query;
    QWidget *band;
    QWidget *body;
    QVBoxLayout *bandColumn;
    QVBoxLayout *bodyColumn;
    // The report, list, dashboard or empty state, and what it was made for.
    QWidget *main = nullptr;
    QString mainKey;
    Subscription hotelWatch;
    Subscription timeWatch;
    Subscription dashWatch;
    std::optional<RepDashboard> dashboard;
    std::unique_ptr<MidnightTimer> midnight;
    // Shown once: built, and built again on every change.
    bool ready = false;
    // The dashboard's first answer comes while the page is being made.
    bool building = false;
    int builtLanguage = -1;
    int builtScreen = -1;
};

#pragma once
// The reports dashboard for one period: eight key figures, the note of a year with none before
// it, the chart, and the operator, type, money, dues and coming-nights cards, laid out by the
// width it is given. It watches the period's answer: placeholders until the first one, the error
// card when that fails, and afterwards the last answer, told in place when a re-read brings a
// changed one. The picked bar is kept through live re-reads and cleared by a new period. Every
// card and link goes through `go`.

#include "core/routing/location.h"
#include "core/state/provider_container.h"
#include "features/reports/reports_api/rep_dashboard.h"

#include <QWidget>

#include <functional>
#include <optional>

class ChartCard;
class DashNote;
class EqualRows;
class ErrorBox;
class KpiCards;
class MidnightTimer;
class QVBoxLayout;
class MiniCard;

class Dashboard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideFrom = 900;
    static constexpr int twoUpFrom = 640;
    static constexpr int gap = 14;
    static constexpr int skeletons = 8;
    static constexpr qreal skeletonHeight = 118;
    static constexpr qreal loaderSize = 64;

    Dashboard(ProviderContainer &container, RepTime time, std::function<void(const Location &)> go, QWidget *parent = nullptr);
    ~Dashboard() override;

    // Another period: the pick goes, and that period's answer is watched.
    void setTime(RepTime time);
    const RepTime &time() const { return period; }
    const std::optional<QString> &pickedKey() const { return picked; }
    // The answer on screen; none while the placeholders or the error card show.
    const std::optional<RepDashboard> &shownAnswer() const { return shown; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void watch();
    void take(const AsyncValue<RepDashboard> &value);
    void showLoading();
    void showError(const QString &message);
    void showContent(const RepDashboard &dash);
    void build(const RepDashboard &dash);
    void tell(const RepDashboard &dash);
    void dropContent();
    void pick(const QString &key);
    void fitWidth();

    ProviderContainer &container;
    RepTime period;
    std::function<void(const Location &)> go;
    Subscription answer;
    Subscription hotel;
    std::optional<RepDashboard> shown;
    std::optional<QString> picked;
    bool accounts = false;
    bool risen = false;
    int builtLanguage = -1;
    QVBoxLayout *layout;
    QWidget *placeholders = nullptr;
    QWidget *errorCard = nullptr;
    ErrorBox *errorBox = nullptr;
    QWidget *content = nullptr;
    KpiCards *kpis = nullptr;
    DashNote *note = nullptr;
    QWidget *noteBlock = nullptr;
    ChartCard *chart = nullptr;
    MiniCard *operators = nullptr;
    MiniCard *types = nullptr;
    QList<QWidget *> lastRow;
    EqualRows *tablesRow = nullptr;
    EqualRows *cardsRow = nullptr;
    std::unique_ptr<MidnightTimer> midnight;
};

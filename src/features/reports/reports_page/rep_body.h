#pragma once
// The body of the Reports page for one report kind: for the kind and the address's query it
// watches the answer its table needs, shows a loader card until the first one and an error card
// with "Try again" when that fails, and afterwards the table (kept while a newer answer loads).
// Every move deeper or back goes through the address, so no state is held between levels.

#include "core/state/provider_container.h"
#include "features/reports/rep_kind.h"
#include "features/reports/rep_reports/rep_pick.h"
#include "features/reports/reports_api/rep_time.h"

#include <QWidget>

#include <functional>
#include <memory>

class RepTableView;
class Router;
struct Ctx;
struct RepTable;

class RepBody final : public QWidget {
    Q_OBJECT
public:
    RepBody(ProviderContainer &container, Router &router, RepKind kind, RepQuery query, RepSpan span, RepTime time,
        QWidget *parent = nullptr);

    static bool spanned(RepKind kind) { return repSpanned(kind); }
    const RepPick &pick() const { return chosen; }

protected:
    bool event(QEvent *event) override;

private:
    template <typename T> using Make = std::function<RepTable(const Ctx &ctx, const T &answer)>;

    void choose();
    template <typename Source, typename T> void view(const Source &source, Make<T> make, std::function<void()> retry);
    void place(QWidget *view);
    void showLoading();
    void showError(const QString &message, std::function<void()> retry);

    ProviderContainer &container;
    Router &router;
    RepKind kind;
    RepQuery query;
    RepSpan span;
    RepTime time;
    RepPick chosen;
    Subscription answer;
    QWidget *shown = nullptr;
    RepTableView *table = nullptr;
    // The language the pointer card is worded in.
    int wordedIn = -1;
};

#pragma once
// "Bills & dues" at "/app/bills": the header with "Make bill", today's money tiles, the Bills
// and Dues tabs with their counts, and on Bills a search that waits for a pause in typing, the
// three filters and the bills by day (a painted table or cards). On desktops a bill opens in the
// side drawer at the right edge; elsewhere on its own page.

#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "core/widgets/lists/list_page.h"
#include "features/bills/bill_answers.h"
#include "features/bills/bill_state.h"

#include <QWidget>

#include <optional>

class BillRows;
class DuesList;
class ListControls;
class MoneyTiles;
class PageHeader;
class PickChip;
class Router;
class SearchField;
class Segmented;
class ShellPage;

class BillsPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;
    static constexpr int drawerWidth = 600;
    static constexpr int tabsWidth = 320;
    static constexpr int searchWidth = 380;

    // On the dues when `dues`; `open` is the bill to show beside the list once the page is up.
    BillsPage(ProviderContainer &container, Router &router, bool dues, const std::optional<QString> &open,
        QWidget *parent = nullptr);
    ~BillsPage() override;

    bool onDues() const { return _dues; }
    QString filter() const { return shownFilter; }
    QString search() const { return searchText; }
    ShellPage *frame() const { return page; }
    BillRows *rows() const { return list; }
    DuesList *duesList() const { return dues; }
    Segmented *tabs() const { return tabSwitch; }
    // The drawer on desktops while a bill is selected; none otherwise.
    QWidget *drawer() const { return side->drawer(); }
    std::optional<QString> drawerBill() const { return side->key(); }
    // What the Bills tab's body shows: "error", "loading", "empty", "nothing" or "list".
    QString bodyState() const { return body.state().section(u':', 0, 0); }

protected:
    bool event(QEvent *event) override;

private:
    void _open(const QString &billId);
    void chooseTab(int index);
    void chooseFilter(const QString &filter);
    void watchList();
    void refreshHeader();
    void refreshBody();
    void relabel();
    void showSelected(const std::optional<QString> &billId);
    void arrange();
    bool desktop() const;

    ProviderContainer &container;
    Router &router;
    std::optional<QString> openFirst;
    bool _dues;
    QString shownFilter;
    QString searchText;
    AsyncValue<BillList> listValue = AsyncValue<BillList>::loading();
    std::optional<BillCounts> counts;
    Subscription listWatch;
    PageHeader *header;
    MoneyTiles *tiles;
    Segmented *tabSwitch;
    SearchField *searchField;
    ListControls *controls;
    QWidget *chipsBox;
    QList<PickChip *> chips;
    QWidget *chipsBlock;
    QWidget *chipsRise;
    BillRows *list;
    DuesList *dues;
    SearchPause pause;
    DrawerSlot *side;
    ListBody body;
    ShellPage *page;
    std::optional<QString> selected;
    QString listKey;
};

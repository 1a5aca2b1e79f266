#pragma once
// The ledgers section: the search box, the "Show all Tally groups" switch, "Add ledger" and
// "Opening balances" over the chart of accounts in its four sections. A text of two characters
// or more is also asked of the service after a short pause, and what it finds joins the books.
// The search, the switch and the open groups stay across every new books value.

#include "core/async/clock.h"
#include "core/state/provider_container.h"
#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/ledgers/ledger_tree.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class AccPage;
class QHBoxLayout;
class QVBoxLayout;
class Router;
class PaintedControl;
class SearchField;
class SectionLabel;
class TolloraCard;
class WrapRow;

// The rows of one section, painted: only what is in view is drawn. Tab walks the ledgers and the
// top groups; a click, Space or Enter presses them; screen readers hear each row's name, second
// line and balance.
class LedgerRows final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    LedgerRows(std::function<void(const LedgerRow &)> onPress, QWidget *parent = nullptr);

    void setRows(std::shared_ptr<const GroupWalk> walk, QList<LedgerRow> rows);

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override { return objectName(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    int pressableCount() const override { return int(pressables.size()); }
    QRect pressablePlace(int index) const override;
    void pressPressable(int index) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal rowHeight(const LedgerRow &row) const;
    const LedgerRowWords &wordsOf(int row) const;
    QRectF rowRect(int row) const;
    void paintRow(QPainter &painter, int row) const;

    std::function<void(const LedgerRow &)> onPress;
    std::shared_ptr<const GroupWalk> walk;
    QList<LedgerRow> rows;
    QList<qreal> tops;
    qreal total = 0;
    QList<int> pressables;
    mutable QHash<int, LedgerRowWords> words;
    int stamp = 0;
};

class LedgersTab final : public QWidget {
    Q_OBJECT
public:
    // The pause after a keystroke before the service is asked.
    static constexpr std::chrono::milliseconds searchPause { 300 };

    LedgersTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    AccPage *frame() const { return page; }
    // A new value of the books, keeping the search, the switch and the open groups.
    void setBooks(AccBooks books);

protected:
    bool event(QEvent *event) override;

private:
    struct Section {
        TolloraCard *card = nullptr;
        QVBoxLayout *inside = nullptr;
        SectionLabel *title = nullptr;
        LedgerRows *rows = nullptr;
    };

    QWidget *toolbar();
    void fillToolbar();
    void typed(const QString &text);
    void ask();
    void found(const QList<AccLedger> &ledgers);
    void press(const LedgerRow &row);
    void rebuild();
    void arrange();

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;
    QString query;
    bool showAll = false;
    QSet<QString> open = ledgerTreeOpenAtStart();
    // The text asked of the service, and what it found for it.
    QString asked;
    QList<AccLedger> answer;
    Subscription searchWatch;
    Timer pause;
    std::shared_ptr<const GroupWalk> walk;
    QVBoxLayout *toolStack = nullptr;
    WrapRow *tools = nullptr;
    SearchField *search = nullptr;
    PaintedControl *allChip = nullptr;
    QHBoxLayout *columns = nullptr;
    QList<QVBoxLayout *> columnLayouts;
    QHash<QString, Section> sections;
    std::optional<bool> arrangedPhone;
    AccPage *page;
};

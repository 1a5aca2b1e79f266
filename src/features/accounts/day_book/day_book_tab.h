#pragma once
// The day book section: every voucher of a period, filtered by a search and a voucher type, read
// page by page, on desks as the keyboard-driven table with its period chips, type cards and key
// bar. The period is counted from the books' today and never starts before the books do; a new
// choice keeps the previous lines on screen until its first page arrives, and an answer for an
// earlier choice never replaces the present one's lines.

#include "day_book_rules.h"

#include "core/async/clock.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "features/accounts/accounts_screens.h"
#include "features/report_engine/report_source.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class AccPage;
class DeskTable;
class PeriodChip;
class PhoneDayList;
class PickChip;
class QComboBox;
class QLineEdit;
class QVBoxLayout;
class Router;
class SearchField;
class TextBlock;

class DayBookTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds searchPause { 350 };
    // The drawer follows the cursor at most this often while an arrow is held.
    static constexpr std::chrono::milliseconds drawerStep { 150 };

    DayBookTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent = nullptr);

    AccPage *frame() const { return page; }
    DeskTable *table() const { return desk; }
    QWidget *keyScope() const { return scope; }
    PhoneDayList *phoneLines() const { return phoneList; }

    DkPeriod period() const { return kind; }
    DkRange range() const { return dates; }
    int cursor() const { return at; }
    bool detailed() const { return allOpen; }
    bool columnar() const { return allColumns; }
    QString query() const { return applied; }
    QString group() const { return type; }
    QList<qint64> pages() const { return skips; }
    // What is on screen: the present choice's lines, or the previous one's while it loads.
    const std::optional<DayBookShown> &shown() const { return last; }
    bool loading() const { return waiting; }

    void setPeriod(DkPeriod period, QDate from = {}, QDate to = {});
    void setGroup(const QString &type);
    // The search field's change; with `now` its submit.
    void typeSearch(const QString &text, bool now = false);
    // The printed day book of what is shown: every line at once when nothing more is to come,
    // else a source that first reads the whole period.
    std::optional<ReportSource> report() const;
    // Runs one key of the day book's key table.
    void runKey(DkKey key);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildView();
    void buildDesk(QVBoxLayout *column, const Ctx &ctx);
    void buildPhone(QVBoxLayout *column, const Ctx &ctx);
    void showPhone(bool moreFailed);
    QString periodLabel(const Ctx &ctx) const;
    void fresh();
    void watchPages();
    void watchPage(qint64 skip);
    void redrawSoon();
    void redraw();
    void updateHead();
    void updateCards();
    void more();
    void toggle(int index);
    void tapRow(int index);
    void enter(const std::optional<Voucher> &voucher);
    void move(int delta);
    void followCursor();
    void whatsApp(std::optional<Voucher> voucher);
    QCoro::Task<> askDates(bool range);
    QCoro::Task<> askType();
    std::optional<Voucher> selected() const;
    void takeKeys();
    bool drawerShows() const;
    DayBookKey keyOf(qint64 skip) const;

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    AccPerms perms;

    DkPeriod kind = DkPeriod::today;
    DkRange dates;
    QString typed;
    QString applied;
    QString type;
    int at = 0;
    QList<qint64> skips { 0 };
    QMap<qint64, AsyncValue<DayBookPage>> answers;
    QList<Subscription> watching;
    std::optional<DayBookShown> last;
    bool waiting = false;
    QSet<QString> open;
    bool allOpen = false;
    bool allColumns = false;

    Timer debounce;
    Timer drawerTimer;
    std::optional<QString> drawerWanted;
    bool redrawPending = false;

    Language builtIn = Language::En;
    AccPage *page = nullptr;
    QWidget *holder = nullptr;
    QWidget *body = nullptr;
    QWidget *loaderCard = nullptr;
    QWidget *errorCard = nullptr;
    bool phone = false;
    QVBoxLayout *bodyColumn = nullptr;
    // The desk card or the phone's column, shown once there are lines.
    QWidget *linesBox = nullptr;
    PeriodChip *periodChip = nullptr;
    QWidget *stripRow = nullptr;
    PhoneDayList *phoneList = nullptr;
    QWidget *scope = nullptr;
    QWidget *note = nullptr;
    TextBlock *countLine = nullptr;
    PickChip *filterChip = nullptr;
    TextBlock *periodLine = nullptr;
    QMap<DkPeriod, PickChip *> quick;
    SearchField *search = nullptr;
    QComboBox *types = nullptr;
    QWidget *cards = nullptr;
    DeskTable *desk = nullptr;
    QList<QWidget *> caps;
};

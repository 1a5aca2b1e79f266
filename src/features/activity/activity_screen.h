#pragma once
// The hotel's history: who did what, from which device and when, grouped by day, narrowed to one
// member of staff when asked. It pages back with "Show more" and reads the newest page again
// whenever anything changes in the hotel, unless a page is being read.

#include "activity_history.h"
#include "core/state/provider_container.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class ErrorBox;
class HistoryList;
class MidnightTimer;
class PageHeader;
class QHBoxLayout;
class ShellPage;
class StaffChip;
class TextBlock;

class ActivityScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 900;
    static constexpr int skeletons = 5;
    static constexpr qreal skeletonHeight = 74;

    // `who`, shown as `name`: the history opens narrowed to that user. `back` runs from the
    // header's arrow on phones.
    ActivityScreen(ProviderContainer &container, std::function<void()> back, const std::optional<QString> &who,
        const std::optional<QString> &name, QWidget *parent = nullptr);
    ~ActivityScreen() override;

    const ActivityHistory &history() const { return state; }
    // The records under their day headings, "Show more" at the end.
    HistoryList *list() const { return lines; }
    // The day headings shown, in order.
    QStringList headings() const;

protected:
    bool event(QEvent *event) override;

private:
    QCoro::Task<> load(bool reset);
    void pick(const std::optional<QString> &userId);
    void live();
    void watchNames();
    void setNames(QHash<QString, QString> names);
    void word();
    void showChips();
    void showBody();
    QWidget *makeHeader();
    QWidget *makeBody();

    ProviderContainer &container;
    std::function<void()> back;
    ActivityHistory state;
    QHash<QString, QString> names;
    PageHeader *header = nullptr;
    QHBoxLayout *chipRow = nullptr;
    StaffChip *allStaff = nullptr;
    QList<StaffChip *> chips;
    TextBlock *hint = nullptr;
    ShellPage *page = nullptr;
    QWidget *skeletonBox = nullptr;
    QWidget *errorCard = nullptr;
    ErrorBox *errorBox = nullptr;
    QWidget *emptyCard = nullptr;
    HistoryList *lines = nullptr;
    std::unique_ptr<MidnightTimer> midnight;
    Subscription members;
    bool standing = false;
};

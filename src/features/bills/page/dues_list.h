#pragma once
// The dues tab: the painted cards of every guest who owes money (due_cards.h), placeholders while
// the dues are not there (or failed), a quiet card when nothing is due. The cards are built when
// the tab is first shown, and again only while it is shown.

#include "core/state/async_value.h"
#include "due_cards.h"
#include "features/bills/bill_answers.h"
#include "l10n/language.h"

#include <QWidget>

class ProviderContainer;
class QVBoxLayout;

class DuesList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int duesSkeletons = 3;

    DuesList(ProviderContainer &container, DuesListInputs inputs, QWidget *parent = nullptr);

    // "loading", "empty" or "list"; empty until the tab is first shown.
    QString state() const { return shownState; }
    // The number of due groups, none while the dues are not there.
    std::optional<qsizetype> groupCount() const;
    DueCards *cards() const { return list; }

protected:
    bool event(QEvent *event) override;

private:
    void rebuild();

    ProviderContainer &container;
    AsyncValue<QList<DueGroup>> dues = AsyncValue<QList<DueGroup>>::loading();
    bool mayCollect = false;
    QVBoxLayout *column;
    DueCards *list;
    // A placeholder or the empty card in the list's place.
    QWidget *other = nullptr;
    struct Shown {
        std::optional<QList<DueGroup>> groups;
        bool mayCollect;
        bool phone;
        Language language;

        bool operator==(const Shown &) const = default;
    };
    std::optional<Shown> shown;
    QString shownState;
};

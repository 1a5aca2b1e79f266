#pragma once
// The dues tab: one card per guest who owes money, with the guest's numbers, the unpaid bills
// and how long each has waited, "Take money" for users who may take it and "Remind on
// WhatsApp". Placeholders while the dues are not there (or failed), a quiet card when nothing
// is due.

#include "core/state/async_value.h"
#include "features/bills/bill_answers.h"
#include "l10n/language.h"

#include <QWidget>

#include <functional>

class ProviderContainer;
class QVBoxLayout;

struct DuesListInputs {
    // The dues payment panel of a group; none while it is not offered.
    std::function<std::function<void()>(const DueGroup &group)> payAction;
    std::function<void(const QString &billId)> openBill;
    std::function<void(const DueGroup &group)> remind;
};

class DuesList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int duesSkeletons = 3;

    DuesList(ProviderContainer &container, DuesListInputs inputs, QWidget *parent = nullptr);

    // "loading", "empty" or "list".
    QString state() const { return shownState; }
    // The number of due groups, none while the dues are not there.
    std::optional<qsizetype> groupCount() const;

protected:
    bool event(QEvent *event) override;

private:
    void rebuild();

    ProviderContainer &container;
    DuesListInputs inputs;
    AsyncValue<QList<DueGroup>> dues = AsyncValue<QList<DueGroup>>::loading();
    bool mayCollect = false;
    QVBoxLayout *column;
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

// The part of a group's keys after "due-": its ledger, else its mobile, else its place
// ("#2"), so that no two cards share a key.
QString dueGroupKey(const DueGroup &group, int index);

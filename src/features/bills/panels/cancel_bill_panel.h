#pragma once
// Cancels one saved bill for one of four reasons. The number stays used; what was paid stays
// with the booking for the bill made again. Only its "Cancel bill" button cancels: Enter does not.

#include "core/net/action_key.h"
#include "core/theme/ctx.h"
#include "features/bills/bill.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

class FieldBox;
class PickChip;
class ProviderContainer;
class SetupInput;

class CancelBillPanel final : public QWidget {
public:
    static constexpr int windowWidth = 560;
    static constexpr int noteMaxLength = 200;

    CancelBillPanel(ProviderContainer &container, const Ctx &ctx, Bill bill, QWidget *parent = nullptr);

    const std::optional<QString> &reason() const { return chosen; }
    // Checks, then cancels once; closes the window once the bill is cancelled.
    QCoro::Task<> save();

private:
    void choose(const QString &code);

    ProviderContainer &container;
    // The language the window opened in.
    Ctx words;
    Bill bill;
    std::optional<QString> chosen;
    QList<PickChip *> chips;
    FieldBox *reasonField;
    SetupInput *note;
    ActionKey cancelling;
};

#pragma once
// The "Bills" tab of the hotel setup: the GST facts bills carry, the letters before bill numbers
// and the next number, the service charge, the late and early rules, paper, roll letters and
// copies, the note and the language of bills, beside a live preview bill. Changes wait for the
// page's floating save bar; only this device's roll printer is stored at once. The form follows
// the service while it has no unsaved change and keeps the user's edits while it has.

#include "bill_settings_rules.h"
#include "core/async/once_per_turn.h"
#include "core/print/roll_printer.h"
#include "core/state/provider_container.h"
#include "features/bills/bill_settings.h"
#include "features/setup/setup_data/setup_data.h"

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <optional>

class FieldBox;
class KitLabel;
class QBoxLayout;
class QVBoxLayout;
class SaveBarHolder;
class SettingsPreview;
class SetupInput;

struct BillSettingsTabInputs {
    SetupData setup;
    // The user holds "setup.rooms_rates".
    bool canEdit = false;
    SaveBarHolder *bar = nullptr;
};

class BillSettingsTab final : public QWidget {
    Q_OBJECT
public:
    BillSettingsTab(ProviderContainer &container, BillSettingsTabInputs inputs, QWidget *parent = nullptr);
    ~BillSettingsTab() override;

    void setInputs(BillSettingsTabInputs inputs);

    // The settings on screen; the working copy with what is typed.
    BillSettings now() const;
    bool isDirty() const;
    bool isBusy() const { return busy; }
    const std::optional<QString> &error() const { return problem; }
    QString nextNumber() const;
    // "loading", "failed" or "form".
    QString state() const { return shownState; }
    SettingsPreview *preview() const { return live; }
    const std::optional<RollPrinter> &rollPrinter() const { return roll; }

protected:
    bool event(QEvent *event) override;
    // Ctrl+S saves while the tab is shown.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offer(const AsyncValue<BillSettings> &answer);
    void _load(const BillSettings &settings);
    void _set(const BillSettings::Changes &changes);
    void typed(bool clearsError);
    QCoro::Task<> _save();
    void _discard();
    QCoro::Task<> _pickRoll();
    void rebuild();
    void refreshLive();
    void _publish(bool changed);

    QWidget *gstCard(const Ctx &ctx);
    QWidget *numbersCard(const Ctx &ctx);
    QWidget *chargesCard(const Ctx &ctx);
    QWidget *paperCard(const Ctx &ctx);
    QWidget *everyBillCard(const Ctx &ctx);

    ProviderContainer &container;
    BillSettingsTabInputs inputs;
    // The page's holder may go before the tab does.
    QPointer<SaveBarHolder> bar;
    std::optional<BillSettings> saved;
    // The newest answer, for Discard.
    std::optional<BillSettings> latest;
    std::optional<QString> loadError;
    BillSettings working;
    SetupInput *prefixInput;
    SetupInput *percentInput;
    SetupInput *noteInput;
    bool busy = false;
    std::optional<RollPrinter> roll;
    std::optional<QString> problem;
    QString shownState;

    QVBoxLayout *column;
    QWidget *content = nullptr;
    SettingsPreview *live = nullptr;
    FieldBox *prefixBox = nullptr;
    KitLabel *nextLabel = nullptr;
    KitLabel *serviceTitle = nullptr;
    OncePerTurn redraw { this, [this] { rebuild(); } };
};

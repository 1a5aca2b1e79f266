#pragma once
// Adding a member by their Google address and a role. The address is checked before any call;
// Enter and the button add once; a failure stays in the form under the roles with the address
// kept. After the service adds the member the form closes and the invite it answered goes to the
// share sheet (the clipboard on the desktop).

#include "features/team/team_role.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <optional>

class BusyButton;
class ProviderContainer;
class SetupInput;
class TextBlock;
struct Ctx;

class AddStaffForm final : public QWidget {
    Q_OBJECT
public:
    // Worded in `ctx`, the context of what opens it.
    AddStaffForm(
        ProviderContainer &container, QList<TeamRole> roles, bool sheet, const Ctx &ctx, QWidget *parent = nullptr);

    const std::optional<QString> &chosenRole() const { return chosen; }
    bool isBusy() const { return busy; }
    QString errorShown() const;

    QCoro::Task<> _add();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setError(const QString &text);
    void setBusy(bool on);

    ProviderContainer &container;
    QList<TeamRole> roles;
    std::optional<QString> chosen;
    bool busy = false;
    SetupInput *email;
    TextBlock *error;
    BusyButton *addButton;
};

// Hands the invite to the share sheet and says what became of it over `anchor`'s window.
QCoro::Task<> shareInvite(ProviderContainer &container, QPointer<QWidget> anchor, QString address, QString invite);

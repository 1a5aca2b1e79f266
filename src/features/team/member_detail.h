#pragma once
// One member in full: who they are, their status, their role with the other roles to give them,
// what the role lets them do, and, for anyone but the signed-in user, logging them out of every
// device and removing them after a question. It shows the member and the roles as the lists are
// read again. One call runs at a time: while it runs the controls that start calls are off.

#include "core/motion/animation.h"
#include "core/state/async_value.h"
#include "core/theme/ctx.h"
#include "features/team/team_role.h"
#include "features/team/team_screens.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>
#include <optional>

class ProviderContainer;
class QVBoxLayout;
class TeamApi;
struct Ctx;

class MemberDetail final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds removalDuration { 300 };
    static constexpr QRgb removeRed = 0xFFC62828;

    // `sheet`: shown in a bottom sheet, which a log-out or a removal closes.
    MemberDetail(ProviderContainer &container, TeamMember member, bool sheet, QWidget *parent = nullptr);

    const TeamMember &member() const { return shown; }
    bool isBusy() const { return busy; }
    bool isConfirmingRemoval() const { return confirming; }

protected:
    bool event(QEvent *event) override;

private:
    enum class Action { changeRole, signOut, remove };

    void render();
    QWidget *head(const Ctx &ctx);
    QWidget *roleChoice(const Ctx &ctx);
    QWidget *permissionsBox(const Ctx &ctx);
    QWidget *actions(const Ctx &ctx);
    QWidget *removalArea(const Ctx &ctx);
    void setConfirming(bool on);
    QCoro::Task<> _do(Action action, QString roleId = {});
    QCoro::Task<> call(TeamApi &api, Action action, const QString &roleId) const;
    QString successWords(const Ctx &ctx, Action action, const QString &roleId) const;

    ProviderContainer &container;
    TeamMember shown;
    AsyncValue<QList<TeamRole>> roles = AsyncValue<QList<TeamRole>>::loading();
    bool sheet;
    bool busy = false;
    bool confirming = false;
    std::optional<Language> wordedIn;
    QVBoxLayout *column;
    QWidget *removal = nullptr;
    ValueAnimation removalHeight;
};

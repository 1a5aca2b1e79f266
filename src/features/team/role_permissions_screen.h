#pragma once
// What one role may do, at "/app/team/role": the role's keys as switches in five groups, and
// Save for a role that is not locked. Keys the screen does not show stay in the set; a switch
// turned on goes to the end. Saving sends the set, reads the roles and the signed-in user again
// (whose rights in the hotel come with it) and goes back; a failure keeps the switches.

#include "core/motion/animation.h"
#include "features/team/team_role.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QWidget>

#include <functional>

class AutoGrid;
class BusyButton;
class PageHeader;
class ProviderContainer;
class ShellPage;
class QVBoxLayout;
class ToggleSwitch;

class RolePermissionsScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 16;
    static constexpr QRgb saveAmber = 0xFFFDC330;
    static constexpr QRgb saveInk = 0xFF1B1300;
    static constexpr qreal dimmed = 0.55;
    static constexpr std::chrono::milliseconds dimDuration { 250 };

    RolePermissionsScreen(
        ProviderContainer &container, TeamRole role, std::function<void()> back, QWidget *parent = nullptr);

    const TeamRole &role() const { return handed; }
    const QStringList &on() const { return keys; }
    bool _changed() const;
    bool isSaving() const { return saving; }
    ToggleSwitch *switchOf(const QString &key) const { return switches.value(key); }
    BusyButton *saveButton() const { return save; }

    QCoro::Task<> _save();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *groupCard(int group);
    void setKey(const QString &key, bool wanted);
    void followChanged(Motion how);

    ProviderContainer &container;
    TeamRole handed;
    std::function<void()> back;
    QStringList keys;
    bool saving = false;
    PageHeader *header;
    QWidget *body;
    QVBoxLayout *lines;
    AutoGrid *grid = nullptr;
    ShellPage *page;
    BusyButton *save = nullptr;
    QHash<QString, ToggleSwitch *> switches;
    QString builtIn;
};

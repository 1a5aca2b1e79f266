#pragma once
// The roles tab: placeholders while the roles are read, the failure with "Try again", or one
// card per role in three, two or one columns by the width. A card tells how much the role may
// do and how many hold it, and opens the role's permissions.

#include "core/state/async_value.h"
#include "core/widgets/controls/painted_control.h"
#include "features/team/team_role.h"

#include <QWidget>

#include <functional>

class AutoGrid;
class QVBoxLayout;

// A role card's face: the tile, the label, the chevron, the count line and the bar.
class RoleCardFace final : public QWidget {
public:
    static constexpr int height = 84;
    static constexpr QRgb barFrom = 0xFFFD6616;
    static constexpr QRgb barTo = 0xFFFDC330;
    explicit RoleCardFace(const TeamRole &role, QWidget *parent = nullptr);
    QSize sizeHint() const override { return { 260, height }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TeamRole role;
};

class RolesGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 16;
    static constexpr int placeholders = 4;
    static constexpr qreal placeholderHeight = 90;

    RolesGrid(std::function<void(const TeamRole &)> onOpen, std::function<void()> onRetry, QWidget *parent = nullptr);
    void setRoles(const AsyncValue<QList<TeamRole>> &roles);
    int columns() const { return shownColumns; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();

    std::function<void(const TeamRole &)> onOpen;
    std::function<void()> onRetry;
    AsyncValue<QList<TeamRole>> roles = AsyncValue<QList<TeamRole>>::loading();
    std::optional<QList<TeamRole>> drawn;
    QString drawnState;
    QVBoxLayout *column;
    AutoGrid *grid = nullptr;
    int shownColumns = 1;
    bool risen = false;
};

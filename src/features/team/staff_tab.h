#pragma once
// The staff tab: placeholders while the members are read, the failure with "Try again", and
// the members. From 760 pixels of width a table beside the shown member's detail (a new member
// fades in); narrower, a card per member that opens the member in a sheet.

#include "core/state/async_value.h"
#include "features/team/team_screens.h"

#include <QWidget>

#include <functional>
#include <optional>

class KeyedFade;
class MemberDetail;
class ProviderContainer;
class QVBoxLayout;
class TeamTableRow;

class StaffTab final : public QWidget {
    Q_OBJECT
public:
    static constexpr int placeholders = 4;
    static constexpr qreal placeholderHeight = 64;
    static constexpr int paneGap = 18;
    static constexpr int tableShare = 16;
    static constexpr int detailShare = 10;
    static constexpr int cardGap = 10;
    static constexpr std::chrono::milliseconds detailFade { 280 };

    using MemberAction = std::function<void(const TeamMember &)>;
    StaffTab(ProviderContainer &container, MemberAction onSelect, MemberAction onOpen, std::function<void()> onRetry,
        QWidget *parent = nullptr);

    void setInputs(const AsyncValue<QList<TeamMember>> &members, const std::optional<QString> &selectedId);
    bool isWide() const { return wide; }
    // The detail beside the table, none on narrow widths or with nobody to show.
    MemberDetail *detail() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void renderTable(const QList<TeamMember> &list);
    void renderCards(const QList<TeamMember> &list);
    void showDetail(const std::optional<TeamMember> &member);

    ProviderContainer &container;
    MemberAction onSelect;
    MemberAction onOpen;
    std::function<void()> onRetry;
    AsyncValue<QList<TeamMember>> members = AsyncValue<QList<TeamMember>>::loading();
    std::optional<QString> selectedId;
    QString drawnForm;
    std::optional<QList<TeamMember>> drawn;
    bool wide = true;
    bool risen = false;
    QVBoxLayout *column;
    QVBoxLayout *rowsColumn = nullptr;
    QList<TeamTableRow *> rows;
    KeyedFade *detailPane = nullptr;
};

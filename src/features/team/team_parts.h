#pragma once
// The painted pieces of the staff tab: the table's head, a member's row, a member's card on
// narrow widths, and the tones of avatars and tags.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tone.h"
#include "features/team/team_screens.h"

#include <functional>

// Owner orange; Admin and Manager blue; any other kind muted.
Tone roleTagTone(const QString &kind);
// An invited member muted; else Owner orange, Admin and Manager blue, any other kind green.
Tone avatarTone(const TeamMember &member);
// "Invite sent" or "Active".
QString statusWords(const Ctx &ctx, const TeamMember &member);
// "Hasn’t opened the app yet" for an invited member.
QString notYetWords(const Ctx &ctx);

// The column headings, in widths of 22, 10, 13 and 9.
class TeamTableHead final : public QWidget {
public:
    static constexpr int height = 40;
    explicit TeamTableHead(QWidget *parent = nullptr);
    QSize sizeHint() const override { return { 400, height }; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One member in four columns; the whole row takes the tap. Its tint follows the selection in
// 200 ms.
class TeamTableRow final : public PaintedControl {
public:
    static constexpr int height = 64;
    TeamTableRow(const TeamMember &member, bool selected, std::function<void()> onTap, QWidget *parent = nullptr);
    void setMember(const TeamMember &member, bool selected);
    const TeamMember &member() const { return shown; }
    QSize sizeHint() const override { return { 400, height }; }

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    TeamMember shown;
    ValueAnimation tint;
};

// A member on narrow widths: avatar, name, last use or "not yet", and the role tag at the end.
class TeamMemberCard final : public PaintedControl {
public:
    static constexpr int height = 72;
    TeamMemberCard(const TeamMember &member, std::function<void()> onTap, QWidget *parent = nullptr);
    const TeamMember &member() const { return shown; }
    QSize sizeHint() const override { return { 300, height }; }

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    TeamMember shown;
};

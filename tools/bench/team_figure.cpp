#include "team_figure.h"

#include "bench_state.h"
#include "core/state/provider_container.h"
#include "features/team/member_detail.h"
#include "features/team/staff_tab.h"
#include "features/team/team_screen.h"
#include "features/team/team_state.h"
#include "list_page_bench.h"

using namespace Qt::StringLiterals;

namespace {

// Read with the same index as rolesOf(), so both lists must keep the same order and length;
// FrontDesk stands twice because two of the roles are of that kind.
const QStringList roleKinds { u"Owner"_s, u"Manager"_s, u"FrontDesk"_s, u"FrontDesk"_s, u"Accountant"_s, u"Custom"_s };

QList<TeamRole> rolesOf()
{
    return { { u"r0"_s, u"Owner"_s, u"Owner"_s, true, {}, 1 },
        { u"r1"_s, u"Manager"_s, u"Manager"_s, false, { u"booking.create"_s, u"reports.view"_s, u"activity.view"_s },
            10 },
        { u"r2"_s, u"Front desk"_s, u"FrontDesk"_s, false, { u"booking.create"_s, u"money.collect"_s, u"bill.make"_s },
            20 },
        { u"r3"_s, u"Front desk night"_s, u"FrontDesk"_s, false, { u"booking.create"_s }, 10 },
        { u"r4"_s, u"Accountant"_s, u"Accountant"_s, false, { u"money.collect"_s, u"bill.make"_s, u"accounts.view"_s },
            10 },
        { u"r5"_s, u"Housekeeping"_s, u"Custom"_s, false, { u"rooms.clean"_s }, 9 } };
}

QList<TeamMember> membersOf(int count)
{
    const QDateTime now = QDateTime::currentDateTime();
    QList<TeamMember> members;
    for (int n = 0; n < count; ++n) {
        // Member 0 alone has role 0; the others go round roles 1 to 5, so member 1 has role 2,
        // member 4 has role 5 and member 5 has role 1.
        const int role = n == 0 ? 0 : 1 + n % 5;
        // Every seventh member is marked invited, beginning with number 6, so both kinds of row
        // are on the page.
        TeamMember member { u"staff%1@gmail.com"_s.arg(n), u"Staff Member %1"_s.arg(n), roleKinds[role],
            n % 7 == 6 ? u"Invited"_s : u"Active"_s };
        member.id = u"m%1"_s.arg(n);
        member.roleId = u"r%1"_s.arg(role);
        member.roleName = rolesOf()[role].name();
        // Only members who are not invited get a platform and a last active time. The times step
        // back by 3,700 seconds a member, a little over an hour, so no two are alike.
        if (!member.invited()) {
            member.lastPlatform = n % 2 ? u"android"_s : u"windows"_s;
            member.lastActiveAt = now.addSecs(-n * 3700);
        }
        member.isYou = n == 0;
        members << member;
    }
    return members;
}

struct TeamBench {
    // The provider functions hold `this` and read its lists whenever they run, so a bench must
    // stay where it was made.
    explicit TeamBench(int count)
        : members(membersOf(count))
        , roles(rolesOf())
        , container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
              currentHotelProvider.overrideWith(
                  [] { return std::make_unique<OpenHotel>(QStringList { u"team.manage"_s }); }),
              // Copies: a member handed to co_return would be moved out for the next run.
              membersProvider.overrideWith([this](Ref &) -> QCoro::Task<QList<TeamMember>> { co_return QList<TeamMember>(members); }),
              rolesProvider.overrideWith([this](Ref &) -> QCoro::Task<QList<TeamRole>> { co_return QList<TeamRole>(roles); }) })
    { }

    double build()
    {
        return onWindow.build(
            [this](QWidget *window) {
                // The pointer is kept for the check below, which has to look at the screen of this
                // run and not at an earlier one.
                return screen = new TeamScreen(
                           container, [] {}, [](const TeamRole &) {}, window);
            },
            [this] {
                // Holds once the tab, the detail and the row of the last member are all there; for
                // 60 members that is team-row-m59. Looking for the last row keeps a half-filled
                // list from passing as complete.
                StaffTab *staff = screen->staffTab();
                return staff && staff->detail()
                    && staff->findChild<QWidget *>(u"team-row-m%1"_s.arg(members.size() - 1));
            });
    }

    // Declared before the container, and so destroyed after it, since its providers read both
    // lists.
    const QList<TeamMember> members;
    const QList<TeamRole> roles;
    ProviderContainer container;
    ListPageBench onWindow { u"/app/team"_s };
    TeamScreen *screen = nullptr;
};

} // namespace

QList<FigureLine> measureTeamStaff(const RunPlan &plan)
{
    TeamBench few(60);
    const FigureLine sixty = summarise(u"team.staff.60"_s, u"ms"_s, repeat(plan, [&] { return few.build(); }));
    TeamBench many(120);
    const FigureLine hundredTwenty
        = summarise(u"team.staff.120"_s, u"ms"_s, repeat(plan, [&] { return many.build(); }));
    // Twice the members, so a cost that grows evenly with them gives about 2.
    return { sixty, hundredTwenty, ratioOf(u"team.staff.ratio"_s, hundredTwenty, sixty) };
}

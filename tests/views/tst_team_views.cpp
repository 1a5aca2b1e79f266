// The staff page, a member's detail, the add-staff form and a role's permissions on the fake
// service: what each shows, the requests each action sends and the lists it reads again, one
// call at a time, failures in words, the keyboard and the screen reader, and pictures.

#include "access_audit.h"
#include "accessible.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/setup_input.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "fake_team.h"
#include "features/team/add_staff_form.h"
#include "features/team/add_staff_request.h"
#include "features/team/member_detail.h"
#include "features/team/role_permissions_screen.h"
#include "features/team/roles_grid.h"
#include "features/team/staff_tab.h"
#include "features/team/team_rules.h"
#include "features/team/team_screen.h"
#include "features/team/team_state.h"
#include "focused_keys.h"
#include "session_desk.h"
#include "shoot.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The signed-in person's address. It goes to serveTeam and also stands on the entry m-you; the two
// must match for that entry to be taken as one's own.
const QString you = u"desk@hotel.in"_s;
// These patterns serve both to script answers and to count requests. A logged request carries the
// real path instead, such as /api/v1/hotels/h1/members/m-rupa.
const QString membersPath = u"/api/v1/hotels/:h/members"_s;
const QString memberPath = u"/api/v1/hotels/:h/members/:id"_s;
const QString rolesPath = u"/api/v1/hotels/:h/roles"_s;
const QStringList managerRights { u"team.manage"_s, u"activity.view"_s };

QJsonObject roleJson(const QString &id, const QString &name, const QString &kind, bool locked, const QStringList &keys)
{
    return { { u"id"_s, id }, { u"name"_s, name }, { u"kind"_s, kind }, { u"locked"_s, locked },
        { u"permissions"_s, QJsonArray::fromStringList(keys) } };
}

// Tests lean on details here: four roles make the label "Roles 4", the order of the front desk's
// keys decides the order expected after a save, and Owner lists a single key although a locked
// role is shown with everything on.
QJsonArray sampleRoles()
{
    return { roleJson(u"r-owner"_s, u"Owner"_s, u"Owner"_s, true, { u"team.manage"_s }),
        roleJson(u"r-desk"_s, u"Front desk"_s, u"FrontDesk"_s, false,
            { u"booking.create"_s, u"frontdesk.check_in_out"_s, u"money.collect"_s, u"bill.make"_s,
                u"accounts.view"_s }),
        roleJson(u"r-house"_s, u"Housekeeping"_s, u"Custom"_s, false, { u"rooms.clean"_s }),
        roleJson(u"r-night"_s, u"Night desk"_s, u"Custom"_s, false, { u"booking.create"_s }) };
}

// Leaving out minutesAgo makes an invited member: the status changes, and the platform and last
// activity are null. An empty name is sent as null too. Otherwise the last activity is counted
// back from now, so 26 * 60 minutes lie one day and two hours in the past.
QJsonObject memberJson(const QString &id, const QString &email, const QString &name, const QString &roleId,
    const QString &kind, const QString &roleName, std::optional<int> minutesAgo, const QDateTime &now,
    const QString &platform = u"windows"_s)
{
    return { { u"id"_s, id }, { u"email"_s, email }, { u"roleId"_s, roleId }, { u"roleName"_s, roleName },
        { u"roleKind"_s, kind }, { u"status"_s, minutesAgo ? u"Active"_s : u"Invited"_s },
        { u"name"_s, name.isEmpty() ? QJsonValue() : QJsonValue(name) },
        { u"lastPlatform"_s, minutesAgo ? QJsonValue(platform) : QJsonValue() },
        { u"lastActiveAt"_s,
            minutesAgo ? QJsonValue(now.addSecs(-60 * *minutesAgo).toString(Qt::ISODate)) : QJsonValue() } };
}

// The signed-in owner comes first, so a pane that opens on Rupa shows that the page passed over
// one's own entry. The invited member is counted as well, which makes "Staff 4". Times hang on the
// given clock, not on the machine's.
QJsonArray sampleMembers(const QDateTime &now)
{
    return { memberJson(u"m-you"_s, you, u"Ananya Sen"_s, u"r-owner"_s, u"Owner"_s, u"Owner"_s, 1, now),
        memberJson(
            u"m-rupa"_s, u"rupa.das@gmail.com"_s, u"Rupa Das"_s, u"r-desk"_s, u"FrontDesk"_s, u"Front desk"_s, 5, now),
        memberJson(u"m-lakshmi"_s, u"lakshmi@gmail.com"_s, u"Lakshmi Hansda"_s, u"r-house"_s, u"Custom"_s,
            u"Housekeeping"_s, 26 * 60, now, u"android"_s),
        memberJson(u"m-new"_s, u"papiya.sen@gmail.com"_s, {}, u"r-desk"_s, u"FrontDesk"_s, u"Front desk"_s,
            std::nullopt, now) };
}

// Presses the way a screen reader does, so a control that cannot be pressed through accessibility
// fails the test. A null, disabled or action-less control gives false, which tests use to prove
// that something is off. True says only that the press was delivered, not what came of it.
bool pressed(QWidget *control)
{
    QAccessibleInterface *face = control ? accessible(control) : nullptr;
    if (!face || !face->actionInterface() || !control->isEnabled())
        return false;
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// The hotel "h1" with a small team on the fake service, and a window to show the pages in.
struct TeamDesk {
    // The order of these members matters. team reads desk.clock while it is being made, so desk
    // must come before it, and window comes after both, so the pages in it are destroyed before
    // the container they use.
    SessionDesk desk;
    FakeTeam team { u"Sagarika"_s, sampleRoles(), sampleMembers(desk.clock.now()) };
    QWidget window;
    // Both pages belong to the window through its layout; these pointers only refer to them and
    // stay null until showScreen() or showRole() has run.
    TeamScreen *screen = nullptr;
    RolePermissionsScreen *roleScreen = nullptr;
    // Written by the callbacks given to the pages: opened collects the roles a card asks to open,
    // and backed turns true when the role page asks to go back.
    QList<TeamRole> opened;
    bool backed = false;

    // The rights are set in two places: granted on the service, which can refuse a call, and
    // carried by the hotel in the session, which decides what the app offers. /me repeats them, so
    // a later read of the user does not change them.
    bool open(const QStringList &rights = managerRights)
    {
        serveTeam(desk.service, team, you);
        desk.service.grant(rights);
        desk.service.on("GET", u"/api/v1/me"_s, FakeAnswer::json(meJson({ ownHotelJson(rights) })));
        return desk.openedWith(ownHotelJson(rights));
    }
    void show(ShotSetup shot)
    {
        // A height left at zero is filled in by width: 844 below 600, 900 from there on. A height
        // given by the caller is kept.
        if (!shot.height)
            shot.height = shot.width < 600 ? 844 : 900;
        showWithContext(&window, shot);
    }
    // Waits for Rupa's row on a wide page or her card on a narrow one. Pass false for
    // waitForMembers when the member list is held back, as the wait would then run into its
    // timeout.
    bool showScreen(ShotSetup shot = {}, bool waitForMembers = true)
    {
        show(shot);
        screen = new TeamScreen(
            desk.container, [] {}, [this](const TeamRole &role) { opened << role; });
        (new QVBoxLayout(&window))->addWidget(screen);
        // Without margins the page gets the full window width, so the widths given by the tests
        // are the ones its layout is decided on.
        window.layout()->setContentsMargins(0, 0, 0, 0);
        return !waitForMembers || QTest::qWaitFor([&] {
            return named<QWidget>(u"team-row-m-rupa"_s) || named<QWidget>(u"team-card-m-rupa"_s);
        });
    }
    // The id must be one of the fake team's roles, since the role found is used without a check.
    // The wait ends when the page's note is there, which holds for locked and open roles alike.
    bool showRole(const QString &id, ShotSetup shot = {})
    {
        show(shot);
        std::optional<TeamRole> role;
        for (const QJsonValue &each : team.roles())
            if (each.toObject().value(u"id"_s) == id)
                role = TeamRole::fromJson(each.toObject());
        roleScreen = new RolePermissionsScreen(desk.container, *role, [this] { backed = true; });
        (new QVBoxLayout(&window))->addWidget(roleScreen);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        return QTest::qWaitFor([&] { return named<QWidget>(u"role-note"_s) != nullptr; });
    }
    template <typename T> T *named(const QString &key) { return window.findChild<T *>(key); }
    // Null while the page or its staff tab is missing. Tests call it afresh for each check instead
    // of keeping the pointer, since the pane changes as members are chosen and read again.
    MemberDetail *detail() { return screen && screen->staffTab() ? screen->staffTab()->detail() : nullptr; }
    int sent(const QByteArray &method, const QString &pattern) const
    {
        return int(desk.service.requestsTo(method, pattern).size());
    }
    // Polls for the exact text, because a toast comes only after the answer does. Returns false if
    // it has not appeared by the timeout.
    bool toasted(const QString &text)
    {
        return QTest::qWaitFor([&] { return toastTexts(window).contains(text); });
    }
};

} // namespace

// Each test sets up its own TeamDesk, and some replace an answer after open(), so that signing in
// still works and only the page meets the changed answer. The last test runs against a demo
// process instead.
class TeamViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWideStaffTabShowsTheTableAndSomeoneElsesDetail()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen());
        QVERIFY(t.screen->staffTab()->isWide());
        QTRY_VERIFY(t.detail());
        // Nobody was chosen yet: the pane starts on the first person who is not the one signed in.
        QCOMPARE(t.detail()->member().id, u"m-rupa"_s);
        QTRY_COMPARE(t.screen->tabs()->labels(), (QStringList { u"Staff 4"_s, u"Roles 4"_s }));
        QVERIFY(t.named<PaintedControl>(u"team-row-m-rupa"_s)->isSelected());
        QVERIFY(pressed(t.named<QWidget>(u"team-row-m-lakshmi"_s)));
        QTRY_COMPARE(t.detail()->member().id, u"m-lakshmi"_s);
        QTRY_VERIFY(t.named<PaintedControl>(u"team-row-m-lakshmi"_s)->isSelected());
        QVERIFY(!t.named<PaintedControl>(u"team-row-m-rupa"_s)->isSelected());
        // Only "rooms.clean": every listed row crossed out.
        QTRY_COMPARE(t.detail()->findChildren<QWidget *>(u"can-no"_s).size(), 17);
        // Her single permission, "rooms.clean", has no row in this box, so there is nothing to
        // tick.
        QCOMPARE(t.detail()->findChildren<QWidget *>(u"can-yes"_s).size(), 0);
    }

    void theTabsCountOnlyOnceTheListsAreRead()
    {
        TeamDesk t;
        QVERIFY(t.open());
        // Held after open(), so the session is complete but neither list ever arrives. The labels
        // must then carry no number, not even a zero.
        t.desk.service.on("GET", membersPath, FakeAnswer::hold());
        t.desk.service.on("GET", rolesPath, FakeAnswer::hold());
        QVERIFY(t.showScreen({}, false));
        settle();
        QCOMPARE(t.screen->tabs()->labels(), (QStringList { u"Staff"_s, u"Roles"_s }));
    }

    void yourOwnEntryOffersNoActions()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen());
        QVERIFY(pressed(t.named<QWidget>(u"team-row-m-you"_s)));
        QTRY_COMPARE(t.detail()->member().id, u"m-you"_s);
        QTRY_VERIFY(t.detail()->findChild<QWidget *>(u"member-owner-note"_s));
        QVERIFY(!t.detail()->findChild<QWidget *>(u"member-role-r-desk"_s));
        QVERIFY(!t.detail()->findChild<QWidget *>(u"member-sign-out"_s));
        QVERIFY(!t.detail()->findChild<QWidget *>(u"member-remove"_s));
        // An owner gets one line in the box instead of the 17 rows that Lakshmi's role produces.
        QCOMPARE(t.detail()->findChildren<QWidget *>(u"can-yes"_s).size(), 1);
    }

    void anInvitedMemberCanBeMovedOrRemovedButNotLoggedOut()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen());
        QVERIFY(pressed(t.named<QWidget>(u"team-row-m-new"_s)));
        QTRY_COMPARE(t.detail()->member().id, u"m-new"_s);
        QTRY_VERIFY(t.detail()->findChild<QWidget *>(u"member-remove"_s));
        QVERIFY(t.detail()->findChild<QWidget *>(u"member-role-r-night"_s));
        // Someone who is only invited has no session to end, so logging out is not offered, while
        // moving and removing are.
        QVERIFY(!t.detail()->findChild<QWidget *>(u"member-sign-out"_s));
    }

    void aRoleChipChangesTheRoleAndBothListsAreReadAgain()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen());
        QTRY_VERIFY(t.detail() && t.detail()->findChild<QWidget *>(u"member-role-r-night"_s));
        auto *current = t.detail()->findChild<PaintedControl *>(u"member-role-r-desk"_s);
        // The chip of the present role is marked as chosen and takes no tap, so the role a member
        // already has cannot be sent again. The next two checks ask the same of what a screen
        // reader is told.
        QVERIFY(current->isSelected() && !current->hasTap());
        QVERIFY(accessible(current)->state().selected);
        QVERIFY(!accessible(t.detail()->findChild<QWidget *>(u"member-role-r-night"_s))->state().selected);
        // Counted before the press, as the page has already read both lists while opening. After
        // the change each is expected to be read exactly once more.
        const int members = t.sent("GET", membersPath), roles = t.sent("GET", rolesPath);
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-role-r-night"_s)));
        QTRY_COMPARE(t.sent("PATCH", memberPath), 1);
        const FakeRequest patch = t.desk.service.requestsTo("PATCH", memberPath).first();
        QCOMPARE(patch.path, u"/api/v1/hotels/h1/members/m-rupa"_s);
        QCOMPARE(patch.json(), (QJsonObject { { u"roleId"_s, u"r-night"_s } }));
        QVERIFY(t.toasted(u"Rupa Das is now Night desk"_s));
        QTRY_COMPARE(t.sent("GET", membersPath), members + 1);
        QTRY_COMPARE(t.sent("GET", rolesPath), roles + 1);
        // The pane shows the member as read again, the new role chosen.
        QTRY_VERIFY(t.detail()->findChild<PaintedControl *>(u"member-role-r-night"_s)
            && t.detail()->findChild<PaintedControl *>(u"member-role-r-night"_s)->isSelected());
    }

    void oneCallRunsAtATime()
    {
        TeamDesk t;
        QVERIFY(t.open());
        // The answer never comes, which keeps the pane busy for the rest of the test. needs()
        // states the right this replaced answer asks for.
        t.desk.service.on("POST", memberPath + u"/sign-out"_s, FakeAnswer::hold()).needs(u"team.manage"_s);
        QVERIFY(t.showScreen());
        QTRY_VERIFY(t.detail() && t.detail()->findChild<QWidget *>(u"member-sign-out"_s));
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-sign-out"_s)));
        QTRY_VERIFY(t.detail()->isBusy());
        QTRY_COMPARE(t.sent("POST", memberPath + u"/sign-out"_s), 1);
        // While one call runs, its own button and the two other kinds of action are off, so
        // pressed() returns false for them. The counts after settle() confirm that nothing was
        // queued.
        QVERIFY(!pressed(t.detail()->findChild<QWidget *>(u"member-sign-out"_s)));
        QVERIFY(!pressed(t.detail()->findChild<QWidget *>(u"member-role-r-night"_s)));
        QVERIFY(!pressed(t.detail()->findChild<QWidget *>(u"member-remove"_s)));
        settle();
        QCOMPARE(t.sent("POST", memberPath + u"/sign-out"_s), 1);
        QCOMPARE(t.sent("PATCH", memberPath), 0);
    }

    void removingAsksFirstAndAFailureKeepsTheQuestion()
    {
        TeamDesk t;
        QVERIFY(t.open());
        // The connection breaks without an answer, so the app cannot know whether the removal was
        // stored.
        t.desk.service.on("DELETE", memberPath, FakeAnswer::drop()).needs(u"team.manage"_s);
        QVERIFY(t.showScreen());
        QTRY_VERIFY(t.detail() && t.detail()->findChild<QWidget *>(u"member-remove"_s));
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-remove"_s)));
        QTRY_VERIFY(t.detail()->findChild<QWidget *>(u"member-remove-confirm"_s));
        // The first press only puts the question; no request may leave before it is confirmed.
        QCOMPARE(t.sent("DELETE", memberPath), 0);
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-remove-confirm"_s)));
        // Either message is accepted for a lost connection. toasted() blocks, so the second text
        // is looked for only after the first has run out its wait.
        QVERIFY(
            t.toasted(
                u"The save could not be confirmed. What is stored is shown again; press again to send it once more."_s)
            || t.toasted(u"Cannot reach Tollora. Check the internet and try again."_s));
        QTRY_VERIFY(!t.detail()->isBusy());
        // After the failure the question is still open and can be confirmed again. Cancelling it
        // brings the plain remove button back.
        QVERIFY(t.detail()->isConfirmingRemoval());
        QVERIFY(t.detail()->findChild<QWidget *>(u"member-remove-confirm"_s)->isEnabled());
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-remove-cancel"_s)));
        QTRY_VERIFY(t.detail()->findChild<QWidget *>(u"member-remove"_s));
    }

    void aRefusalReachesTheToast()
    {
        TeamDesk t;
        QVERIFY(t.open());
        // Taken away on the service alone. The session still holds the right, so the chip is
        // offered and the refusal has to come from the answer.
        t.desk.service.revoke({ u"team.manage"_s });
        QVERIFY(t.showScreen());
        QTRY_VERIFY(t.detail() && t.detail()->findChild<QWidget *>(u"member-role-r-night"_s));
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-role-r-night"_s)));
        QTRY_COMPARE(t.sent("PATCH", memberPath), 1);
        QTRY_VERIFY(!toastTexts(t.window).isEmpty());
        // The toast's wording is left open; it just must not claim the change, as "is now" would.
        QVERIFY(!toastTexts(t.window).first().contains(u"is now"_s));
        QTRY_VERIFY(!t.detail()->isBusy());
    }

    void theRemovedMembersPaneFallsBackToSomeoneElse()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen());
        QVERIFY(pressed(t.named<QWidget>(u"team-row-m-lakshmi"_s)));
        QTRY_COMPARE(t.detail()->member().id, u"m-lakshmi"_s);
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-remove"_s)));
        QTRY_VERIFY(t.detail()->findChild<QWidget *>(u"member-remove-confirm"_s));
        QVERIFY(pressed(t.detail()->findChild<QWidget *>(u"member-remove-confirm"_s)));
        QVERIFY(t.toasted(u"Lakshmi Hansda removed"_s));
        QTRY_VERIFY(!t.named<QWidget>(u"team-row-m-lakshmi"_s));
        // The chosen member no longer exists, so the pane needs another. It goes to Rupa, again
        // passing over the signed-in owner at the head of the list.
        QTRY_COMPARE(t.detail()->member().id, u"m-rupa"_s);
    }

    // Fixed: without the roles read, the box says nothing rather than "Can do everything".
    void thePermissionsBoxWaitsForTheRoles()
    {
        TeamDesk t;
        QVERIFY(t.open());
        // Only the roles are held back. The members arrive, so the pane is there and its
        // permissions box has to say that it is still loading.
        t.desk.service.on("GET", rolesPath, FakeAnswer::hold());
        QVERIFY(t.showScreen());
        QTRY_VERIFY(t.detail() && t.detail()->findChild<QWidget *>(u"member-can-loading"_s));
        QCOMPARE(t.detail()->findChildren<QWidget *>(u"can-yes"_s).size(), 0);

        TeamDesk failed;
        QVERIFY(failed.open());
        // Here the read ends in an error instead of never ending. The loading sign must go, but
        // neither ticks nor crosses may replace it, because nothing is known about the role.
        failed.desk.service.on("GET", rolesPath, FakeAnswer::problem(500, u"Error"_s, u"error"_s, u"error"_s));
        QVERIFY(failed.showScreen());
        QTRY_VERIFY(failed.detail() && failed.detail()->findChild<QWidget *>(u"member-can"_s));
        QTRY_VERIFY(!failed.detail()->findChild<QWidget *>(u"member-can-loading"_s));
        QCOMPARE(failed.detail()->findChildren<QWidget *>(u"can-yes"_s).size(), 0);
        QCOMPARE(failed.detail()->findChildren<QWidget *>(u"can-no"_s).size(), 0);
    }

    void aNarrowStaffTabOpensAMemberInASheet()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen({ .width = 390 }));
        QVERIFY(!t.screen->staffTab()->isWide());
        QVERIFY(pressed(t.named<QWidget>(u"team-card-m-rupa"_s)));
        QTRY_VERIFY(t.named<QWidget>(u"member-sheet"_s));
        // Good only while the sheet is open. After logging out, the sheet is looked up by its key
        // again, as the pointer may no longer be valid.
        auto *sheet = t.named<QWidget>(u"member-sheet"_s);
        QTRY_VERIFY(sheet->findChild<QWidget *>(u"member-sign-out"_s));
        QCOMPARE(readingOrderFaults(sheet), QStringList());
        QCOMPARE(accessFaults(sheet), QStringList());
        QVERIFY(pressed(sheet->findChild<QWidget *>(u"member-sign-out"_s)));
        QVERIFY(t.toasted(u"Rupa Das is logged out everywhere"_s));
        QTRY_VERIFY(!t.named<QWidget>(u"member-sheet"_s));
    }

    void theAddFormChecksTheAddressAndSendsItTrimmed()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen());
        QVERIFY(pressed(t.named<QWidget>(u"team-add"_s)));
        QTRY_VERIFY(t.named<AddStaffForm>(u"add-staff"_s));
        AddStaffForm *form = t.named<AddStaffForm>(u"add-staff"_s);
        // The form starts on the front desk role and not on Owner, though Owner is first in the
        // list.
        QCOMPARE(form->chosenRole(), u"r-desk"_s);
        QCOMPARE(accessFaults(form), QStringList());
        QCOMPARE(tabWalkFaults(form), QStringList());
        QLineEdit *email = t.named<QLineEdit>(u"add-staff-email"_s);
        // The part after the @ has no ending, so the form refuses the address itself and no
        // request is sent.
        QVERIFY(typeInto(email, u"rupa@gmail"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(form->errorShown(), u"Type a full Gmail, like rupa.das@gmail.com"_s);
        QCOMPARE(t.sent("POST", membersPath), 0);
        QVERIFY(pressed(t.named<QWidget>(u"add-staff-role-r-house"_s)));
        QCOMPARE(form->chosenRole(), u"r-house"_s);
        // The spaces at both ends are dropped before sending while the capitals stay, as the body
        // checked below shows.
        QVERIFY(typeInto(email, u"  Nabin.Roy@Gmail.com "_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // A second Enter straight after the first must not invite the person twice; exactly one
        // POST is expected.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY(!t.named<QWidget>(u"add-staff"_s));
        QCOMPARE(t.sent("POST", membersPath), 1);
        QCOMPARE(t.desk.service.requestsTo("POST", membersPath).first().json(),
            (QJsonObject { { u"email"_s, u"Nabin.Roy@Gmail.com"_s }, { u"roleId"_s, u"r-house"_s } }));
        // The invitation text goes to the platform's sharing, which is faked here and keeps what
        // it is given. The new row then shows that the list was read again.
        QTRY_COMPARE(t.desk.platform.share->texts.size(), 1);
        QVERIFY(t.desk.platform.share->texts.first().contains(u"Sagarika"_s));
        QTRY_VERIFY(t.named<QWidget>(u"team-row-m-new-1"_s));
    }

    void aFailedAddStaysInTheFormWithTheAddress_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");
        QTest::newRow("no invite in the answer") << 201 << u"Something went wrong. Please try again."_s;
        QTest::newRow("refused") << 403 << u"You are not allowed."_s;
    }
    void aFailedAddStaysInTheFormWithTheAddress()
    {
        QFETCH(int, status);
        TeamDesk t;
        QVERIFY(t.open());
        // Two ways to fail: a 201 whose body lacks the invite, which gets the general message, and
        // a 403, whose own words are shown.
        t.desk.service.on("POST", membersPath,
            status == 201 ? FakeAnswer::json(QJsonObject { { u"id"_s, u"m9"_s } }, 201)
                          : FakeAnswer::problem(403, u"Forbidden"_s, u"You are not allowed."_s, u"forbidden"_s));
        QVERIFY(t.showScreen());
        QVERIFY(pressed(t.named<QWidget>(u"team-add"_s)));
        QTRY_VERIFY(t.named<AddStaffForm>(u"add-staff"_s));
        QVERIFY(typeInto(t.named<QLineEdit>(u"add-staff-email"_s), u"nabin@gmail.com"_s));
        QVERIFY(pressed(t.named<QWidget>(u"add-staff-go"_s)));
        QTRY_COMPARE(t.named<AddStaffForm>(u"add-staff"_s)->errorShown(),
            QTest::currentDataTag() == QByteArray("refused") ? u"You are not allowed."_s
                                                             : u"Something went wrong. Please try again."_s);
        // The typed address must survive the failure and the form must be free again, so the
        // person can correct it or try once more.
        QCOMPARE(t.named<QLineEdit>(u"add-staff-email"_s)->text(), u"nabin@gmail.com"_s);
        QVERIFY(!t.named<AddStaffForm>(u"add-staff"_s)->isBusy());
    }

    void theAddRequestOpensTheFormOnce()
    {
        TeamDesk t;
        QVERIFY(t.open());
        // Asked before the page exists. The request waits in the provider until the page takes it,
        // and taking it clears it, so closing the form does not make it open again.
        t.desk.container.notifier(addStaffRequestProvider).ask();
        QVERIFY(t.showScreen());
        QTRY_VERIFY(t.named<AddStaffForm>(u"add-staff"_s));
        QVERIFY(!t.desk.container.read(addStaffRequestProvider));
        QVERIFY(Overlay::dismiss(t.named<AddStaffForm>(u"add-staff"_s)));
        QTRY_VERIFY(!t.named<AddStaffForm>(u"add-staff"_s));
        // Asked again while the page is open.
        t.desk.container.notifier(addStaffRequestProvider).ask();
        QTRY_COMPARE(t.window.findChildren<AddStaffForm *>().size(), 1);
        // Counted once more after things have settled, in case the same request opened a second
        // form a little later.
        settle();
        QCOMPARE(t.window.findChildren<AddStaffForm *>().size(), 1);
    }

    void theRolesTabOpensARoleFromItsCard()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen({ .width = 900 }));
        t.screen->tabs()->segment(1)->setFocus();
        QVERIFY(pressed(t.screen->tabs()->segment(1)));
        QTRY_VERIFY(t.screen->rolesGrid() && t.named<QWidget>(u"role-card-r-night"_s));
        QCOMPARE(t.screen->rolesGrid()->columns(), 2);
        QCOMPARE(accessFaults(&t.window), QStringList());
        QCOMPARE(tabWalkFaults(t.screen), QStringList());
        QWidget *card = t.named<QWidget>(u"role-card-r-night"_s);
        // The press goes to a control inside the card, not to the card itself. The page does not
        // open the role; it hands it to the callback, which fills opened.
        QVERIFY(pressed(card->findChild<QWidget *>()));
        QCOMPARE(t.opened.size(), 1);
        QCOMPARE(t.opened.first().id(), u"r-night"_s);
    }

    void theStaffTabWalksByTab()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen());
        QTRY_VERIFY(t.detail() && t.detail()->findChild<QWidget *>(u"member-role-r-night"_s));
        QCOMPARE(accessFaults(&t.window), QStringList());
        QCOMPARE(tabWalkFaults(t.screen), QStringList());
        auto *segment = t.screen->tabs()->segment(0);
        // Either state satisfies the check, as a segment may tell a screen reader it is chosen in
        // one way or the other.
        QVERIFY(accessible(segment)->state().selected || accessible(segment)->state().checked);
    }

    void aRoleSavesItsKeysInOrderThenReadsTheRolesAndTheUser()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showRole(u"r-desk"_s));
        BusyButton *save = t.roleScreen->saveButton();
        // The save button is visible from the start but has nothing to do until a switch differs
        // from what was read.
        QVERIFY(save && !save->hasOnPressed());
        ToggleSwitch *create = t.roleScreen->switchOf(u"booking.create"_s);
        QCOMPARE(accessible(create)->role(), QAccessible::CheckBox);
        QVERIFY(accessible(create)->state().checked);
        QVERIFY(pressed(create));
        QVERIFY(!create->isOn());
        QVERIFY(save->hasOnPressed());
        QVERIFY(pressed(create));
        QVERIFY(create->isOn());
        // Switching off and on again moves "booking.create" to the end of the keys. That is not a
        // change, so the comparison must ignore their order.
        QVERIFY(!t.roleScreen->_changed());
        QVERIFY(!save->hasOnPressed());
        QVERIFY(pressed(t.roleScreen->switchOf(u"rooms.clean"_s)));
        // The staff page beneath watches the roles.
        QObject beneath;
        t.desk.container.watch(rolesProvider, &beneath, [](const AsyncValue<QList<TeamRole>> &) {});
        // This first read must be over before the log is cleared, or it could stand in the log
        // ahead of the save.
        QTRY_VERIFY(t.desk.container.read(rolesProvider).hasValue());
        QCOMPARE(accessFaults(&t.window), QStringList());
        QCOMPARE(tabWalkFaults(t.roleScreen), QStringList());
        t.desk.service.clearLog();
        QVERIFY(pressed(save));
        QTRY_VERIFY(t.backed);
        QVERIFY(t.toasted(u"Saved"_s));
        const QList<FakeRequest> log = t.desk.service.log();
        QCOMPARE(log.first().method, QByteArray("PUT"));
        QCOMPARE(log.first().path, u"/api/v1/hotels/h1/roles/r-desk"_s);
        // Five keys are read. "booking.create" leaves and returns at the end, then "rooms.clean"
        // is added behind it. "accounts.view" has no switch on this page and must still be sent
        // back, or saving would take it from the role.
        QCOMPARE(log.first().json(),
            (QJsonObject { { u"permissions"_s,
                QJsonArray { u"frontdesk.check_in_out"_s, u"money.collect"_s, u"bill.make"_s, u"accounts.view"_s,
                    u"booking.create"_s, u"rooms.clean"_s } } }));
        QStringList after;
        for (const FakeRequest &request : log.mid(1))
            after << request.path;
        // A path that is missing gives -1. Checking the roles first keeps a missing read from
        // passing as the earlier one, and a missing /me fails the comparison below.
        QVERIFY(after.indexOf(u"/api/v1/hotels/h1/roles"_s) >= 0);
        QVERIFY(after.indexOf(u"/api/v1/hotels/h1/roles"_s) < after.indexOf(u"/api/v1/me"_s));
    }

    void aFailedSaveKeepsTheSwitches()
    {
        TeamDesk t;
        QVERIFY(t.open());
        // Replaced after signing in, so what fails is the read of the user that follows the save.
        // That alone must keep the page open with its switches as set and the button ready for
        // another try.
        t.desk.service.on("GET", u"/api/v1/me"_s, FakeAnswer::drop());
        QVERIFY(t.showRole(u"r-house"_s));
        QVERIFY(pressed(t.roleScreen->switchOf(u"bill.make"_s)));
        QVERIFY(pressed(t.roleScreen->saveButton()));
        QVERIFY(t.toasted(u"Cannot reach Tollora. Check the internet and try again."_s));
        QTRY_VERIFY(!t.roleScreen->isSaving());
        QVERIFY(!t.backed);
        QVERIFY(t.roleScreen->switchOf(u"bill.make"_s)->isOn());
        QVERIFY(t.roleScreen->saveButton()->hasOnPressed());
    }

    void aLockedRoleShowsEverySwitchOnAndNoSave()
    {
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showRole(u"r-owner"_s));
        QVERIFY(!t.roleScreen->saveButton());
        QVERIFY(!t.named<QWidget>(u"role-save"_s));
        // The sample Owner holds just "team.manage", so the switches are on because the role is
        // locked, not because of its keys. A press on them must have no effect.
        for (const QString &key : TeamRules::screenKeys()) {
            QVERIFY2(t.roleScreen->switchOf(key)->isOn(), qPrintable(key));
            QVERIFY(!pressed(t.roleScreen->switchOf(key)));
        }
        QVERIFY(!t.roleScreen->switchOf(u"accounts.view"_s));
    }

    void pictures_data() { addShotRows({ 1280, 900, 390 }); }
    void pictures()
    {
        const ShotSetup shot = shotRow();
        TeamDesk t;
        QVERIFY(t.open());
        QVERIFY(t.showScreen(shot));
        // Below 760 there is no side pane to wait for. The wider pictures wait for the role chips,
        // so the pane is complete when it is taken.
        QTRY_VERIFY(shot.width < 760 || (t.detail() && t.detail()->findChild<QWidget *>(u"member-role-r-night"_s)));
        settle();
        if (shot.width != 900)
            QVERIFY(!saveShot(picture(&t.window), shotName(u"team-staff"_s, shot)).isEmpty());
        if (shot.width < 760) {
            QVERIFY(pressed(t.named<QWidget>(u"team-card-m-rupa"_s)));
            QTRY_VERIFY(t.named<QWidget>(u"member-sheet"_s)
                && t.named<QWidget>(u"member-sheet"_s)->findChild<QWidget *>(u"member-sign-out"_s));
            settle();
            QVERIFY(!saveShot(picture(&t.window), shotName(u"team-member-sheet"_s, shot)).isEmpty());
            // Dismissing takes a widget inside the sheet and closes the sheet around it. It has to
            // be gone before the tabs are pressed.
            Overlay::dismiss(t.named<QWidget>(u"member-sign-out"_s));
            QTRY_VERIFY(!t.named<QWidget>(u"member-sheet"_s));
        }
        QVERIFY(pressed(t.screen->tabs()->segment(1)));
        QTRY_VERIFY(t.named<QWidget>(u"role-card-r-night"_s));
        settle();
        QVERIFY(!saveShot(picture(&t.window), shotName(u"team-roles"_s, shot)).isEmpty());
        // At 900 only the roles are pictured, for their two columns; the staff list and the form
        // are taken at the other widths.
        if (shot.width == 900)
            return;
        QVERIFY(pressed(t.named<QWidget>(u"team-add"_s)));
        QTRY_VERIFY(t.named<AddStaffForm>(u"add-staff"_s));
        // An incomplete address on purpose: the form stays open and the picture shows its error.
        QVERIFY(typeInto(t.named<QLineEdit>(u"add-staff-email"_s), u"rupa@gmail"_s));
        QVERIFY(pressed(t.named<QWidget>(u"add-staff-go"_s)));
        settle();
        QVERIFY(!saveShot(picture(&t.window), shotName(u"team-add"_s, shot)).isEmpty());
    }

    void rolePictures_data() { addShotRows({ 1280, 390 }); }
    void rolePictures()
    {
        const ShotSetup shot = shotRow();
        for (const QString &id : { u"r-desk"_s, u"r-owner"_s }) {
            TeamDesk t;
            QVERIFY(t.open());
            QVERIFY(t.showRole(id, shot));
            settle();
            // mid(2) cuts the leading "r-" off the id, so "r-desk" is saved under
            // "team-role-desk".
            QVERIFY(!saveShot(picture(&t.window), shotName(u"team-role-"_s + id.mid(2), shot)).isEmpty());
        }
    }

    void anInviteFromTheDemoLandsOnTheClipboard()
    {
        // Declared first because the desk needs its address, and so also destroyed last, after the
        // window and the desk that talk to it.
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.openedHotel(u"sagarika-digha"_s));
        QWidget window;
        showWithContext(&window, { .width = 1280, .height = 800 });
        auto *screen = new TeamScreen(
            desk.container, [] {}, [](const TeamRole &) {});
        (new QVBoxLayout(&window))->addWidget(screen);
        QTRY_VERIFY(window.findChild<QWidget *>(u"team-row-u-rupa-das"_s));
        QVERIFY(pressed(window.findChild<QWidget *>(u"team-add"_s)));
        QTRY_VERIFY(window.findChild<AddStaffForm *>());
        QVERIFY(typeInto(window.findChild<QLineEdit *>(u"add-staff-email"_s), u"nabin.roy@gmail.com"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(desk.platform.share->texts.size(), 1);
        // The lodge's name comes from the demo's own data, so this checks the invitation against
        // what a running service answers and not against a scripted body.
        QVERIFY(desk.platform.share->texts.first().contains(u"Sagarika Sea View Lodge"_s));
        QVERIFY(desk.platform.share->texts.first().contains(u"nabin.roy@gmail.com"_s));
        QTRY_VERIFY(window.findChild<QWidget *>(u"team-row-m-new-1"_s));
    }
};

TOLLORA_TEST_MAIN(TeamViewsTest)
#include "tst_team_views.moc"

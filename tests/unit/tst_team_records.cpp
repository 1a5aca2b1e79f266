// The team's records as the service sends them, and the staff and role screens' rules: who the
// wide staff tab shows, the last use, the role cards' count line and bar, the columns by width,
// the add form's address check and first role, and what counts as a change of a role's keys.

#include "fake_clock.h"
#include "features/team/team_rules.h"
#include "test_languages.h"
#include "test_main.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A complete role that reads without error. The tests change one key at a time, so a differing
// result comes from that key.
const QJsonObject roleJson { { u"id"_s, u"r1"_s }, { u"name"_s, u"Front desk"_s }, { u"kind"_s, u"FrontDesk"_s },
    { u"locked"_s, false }, { u"permissions"_s, QJsonArray { u"bill.make"_s } }, { u"memberCount"_s, 2 } };
// Has no isYou, lastActiveAt or lastPlatform, so reading it also shows that a member may come
// without them.
const QJsonObject memberJson { { u"id"_s, u"m1"_s }, { u"email"_s, u"rupa@gmail.com"_s }, { u"roleId"_s, u"r1"_s },
    { u"roleName"_s, u"Front desk"_s }, { u"roleKind"_s, u"FrontDesk"_s }, { u"status"_s, u"Active"_s },
    { u"name"_s, u"Rupa Das"_s } };

// An undefined value removes the key while a null one is stored as null, so tests can tell a
// missing key from an empty one. The object is taken by value, which leaves the shared constants
// unchanged.
QJsonObject with(QJsonObject json, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        json.remove(key);
    else
        json.insert(key, value);
    return json;
}

// Builds the record directly, not through JSON, so keys the service would not send can be tried as
// well.
TeamRole roleWith(QStringList keys, bool locked = false, qint64 count = 1)
{
    return { u"r"_s, u"Cook"_s, u"Custom"_s, locked, std::move(keys), count };
}

// Only the id and the "you" mark differ between people made here; the rest comes from memberJson.
TeamMember person(const QString &id, bool isYou = false)
{
    TeamMember member = TeamMember::fromJson(memberJson);
    member.id = id;
    member.isYou = isYou;
    return member;
}

} // namespace

class TeamRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rolesAreReadByTheirRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("locked by true") << u"locked"_s << QJsonValue(true) << true << qint64(2)
                                        << QStringList { u"bill.make"_s };
        // Only a JSON true locks a role. The text "true" and the number 1 are read as not locked,
        // without an error.
        QTest::newRow("locked as the text true")
            << u"locked"_s << QJsonValue(u"true"_s) << false << qint64(2) << QStringList { u"bill.make"_s };
        QTest::newRow("locked as 1") << u"locked"_s << QJsonValue(1) << false << qint64(2)
                                     << QStringList { u"bill.make"_s };
        // QJsonValue() is null, so the key is present here but empty.
        QTest::newRow("no lock") << u"locked"_s << QJsonValue() << false << qint64(2) << QStringList { u"bill.make"_s };
        // The fraction is cut off, not rounded: 2.7 gives 2, not 3.
        QTest::newRow("a count of 2.7") << u"memberCount"_s << QJsonValue(2.7) << false << qint64(2)
                                        << QStringList { u"bill.make"_s };
        // The first place of a key is kept and its repeat left out, so the order stays as sent.
        QTest::newRow("a repeated key") << u"permissions"_s
                                        << QJsonValue(QJsonArray { u"bill.make"_s, u"rooms.clean"_s, u"bill.make"_s })
                                        << false << qint64(2) << QStringList { u"bill.make"_s, u"rooms.clean"_s };
    }
    void rolesAreReadByTheirRules()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        const TeamRole role = TeamRole::fromJson(with(roleJson, key, value));
        // QTEST compares with the data column of that name in the current row, so these columns
        // need no QFETCH.
        QTEST(role.locked(), "locked");
        QTEST(role.memberCount(), "count");
        QTEST(role.permissions(), "keys");
        // Writing and reading back must give an equal role, so a field left out of toJson() shows
        // up here.
        QCOMPARE(TeamRole::fromJson(role.toJson()), role);
    }

    void aRoleWithoutItsCountOrWithABadKeyIsRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        // Undefined makes with() take the key out of the record.
        QTest::newRow("no count") << u"memberCount"_s << QJsonValue(QJsonValue::Undefined);
        // A number sent as text is not converted. The count has no fallback, unlike the lock,
        // which falls back to false.
        QTest::newRow("a count as text") << u"memberCount"_s << QJsonValue(u"2"_s);
        // One bad entry refuses the whole role; it is not skipped to keep the other keys.
        QTest::newRow("a key that is no text") << u"permissions"_s << QJsonValue(QJsonArray { 7 });
        QTest::newRow("no kind") << u"kind"_s << QJsonValue(QJsonValue::Undefined);
    }
    void aRoleWithoutItsCountOrWithABadKeyIsRefused()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TeamRole::fromJson(with(roleJson, key, value)));
    }

    void membersAreReadByTheirRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<bool>("invited");
        QTest::addColumn<bool>("isYou");
        QTest::addColumn<bool>("seen");
        QTest::newRow("as sent") << u"name"_s << QJsonValue(u"Rupa Das"_s) << u"Rupa Das"_s << false << false << false;
        // A name of nothing but spaces counts as no name, so the address is shown, as it is for an
        // empty or a null one.
        QTest::newRow("a name of spaces")
            << u"name"_s << QJsonValue(u"   "_s) << u"rupa@gmail.com"_s << false << false << false;
        QTest::newRow("an empty name") << u"name"_s << QJsonValue(u""_s) << u"rupa@gmail.com"_s << false << false
                                       << false;
        QTest::newRow("a null name") << u"name"_s << QJsonValue() << u"rupa@gmail.com"_s << false << false << false;
        // Spaces are looked through only to see whether a name is there; a real name is shown as
        // it was sent.
        QTest::newRow("spaces around the name")
            << u"name"_s << QJsonValue(u" Rupa "_s) << u" Rupa "_s << false << false << false;
        QTest::newRow("invited") << u"status"_s << QJsonValue(u"Invited"_s) << u"Rupa Das"_s << true << false << false;
        // The status is compared exactly, so another case does not make someone invited.
        QTest::newRow("invited in lower case")
            << u"status"_s << QJsonValue(u"invited"_s) << u"Rupa Das"_s << false << false << false;
        QTest::newRow("you") << u"isYou"_s << QJsonValue(true) << u"Rupa Das"_s << false << true << false;
        QTest::newRow("you as text") << u"isYou"_s << QJsonValue(u"true"_s) << u"Rupa Das"_s << false << false << false;
        // Null means no use is known and is accepted, while a text that is no time is refused in
        // the next test.
        QTest::newRow("a null last use") << u"lastActiveAt"_s << QJsonValue() << u"Rupa Das"_s << false << false
                                         << false;
        QTest::newRow("a last use") << u"lastActiveAt"_s << QJsonValue(u"2026-12-15T09:30:00"_s) << u"Rupa Das"_s
                                    << false << false << true;
    }
    void membersAreReadByTheirRules()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        const TeamMember member = TeamMember::fromJson(with(memberJson, key, value));
        QTEST(member.displayName(), "shownName");
        QTEST(member.invited(), "invited");
        QTEST(member.isYou, "isYou");
        QTEST(member.lastActiveAt.has_value(), "seen");
        // The round trip has to hold for null and odd values as well, since each row passes
        // through it.
        QCOMPARE(TeamMember::fromJson(member.toJson()), member);
    }

    void aLastUseWithAZoneIsTakenAsUtc()
    {
        const TeamMember local = TeamMember::fromJson(with(memberJson, u"lastActiveAt"_s, u"2026-12-15T09:30:00"_s));
        const TeamMember utc = TeamMember::fromJson(with(memberJson, u"lastActiveAt"_s, u"2026-12-15T09:30:00Z"_s));
        // A time without a zone is read as it stands, so 9:30 stays 9:30 on the local clock.
        QCOMPARE(local.lastActiveAt->time(), QTime(9, 30));
        // With a Z the time is UTC and is stored as local time. The expected value is converted
        // the same way, so the check holds in whatever zone the tests run.
        QCOMPARE(*utc.lastActiveAt, QDateTime(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC).toLocalTime());
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, TeamMember::fromJson(with(memberJson, u"lastActiveAt"_s, u"soon"_s)));
        // A null role id is refused although a null name is not: a member can do without a name
        // but not without a role.
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument, TeamMember::fromJson(with(memberJson, u"roleId"_s, QJsonValue())));
    }

    void theLastUseNamesThePlatformAndHowLongAgo_data()
    {
        QTest::addColumn<QJsonValue>("platform");
        // -1 means there is no last use in the record at all.
        QTest::addColumn<int>("minutesAgo");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        // The platform alone says nothing: without a time the line is just a dash.
        QTest::newRow("never") << QJsonValue(u"windows"_s) << -1 << u"—"_s << u"—"_s;
        QTest::newRow("a PC just now") << QJsonValue(u"windows"_s) << 0 << u"PC · Just now"_s << u"পিসি · এইমাত্র"_s;
        QTest::newRow("a phone") << QJsonValue(u"android"_s) << 5 << u"Phone · 5 min ago"_s << u"ফোন · ৫ মিনিট আগে"_s;
        QTest::newRow("no platform") << QJsonValue() << 120 << u"Device · 2 hours ago"_s << u"ডিভাইস · ২ ঘণ্টা আগে"_s;
        // A platform other than the two named above gets the same word as a missing one.
        QTest::newRow("another platform")
            << QJsonValue(u"ios"_s) << 120 << u"Device · 2 hours ago"_s << u"ডিভাইস · ২ ঘণ্টা আগে"_s;
    }
    void theLastUseNamesThePlatformAndHowLongAgo()
    {
        QFETCH(QJsonValue, platform);
        QFETCH(int, minutesAgo);
        // lastUsed() is given no time, so the clock must stand before it is called. The use is set
        // back from the clock's own now, which keeps the texts exact.
        FakeClock clock;
        const QDateTime now = clock.now();
        QJsonObject json = with(memberJson, u"lastPlatform"_s, platform);
        // Five minutes become 300 seconds before now. Below zero the key is left out altogether.
        if (minutesAgo >= 0)
            json.insert(u"lastActiveAt"_s, now.addSecs(-60 * minutesAgo).toString(Qt::ISODate));
        const TeamMember member = TeamMember::fromJson(json);
        QTEST(TeamRules::lastUsed(english, member), "en");
        QTEST(TeamRules::lastUsed(bengali, member), "bn");
    }

    void theShownMemberFollowsTheChoiceElseSomeoneElse()
    {
        const QList<TeamMember> team { person(u"me"_s, true), person(u"a"_s), person(u"b"_s) };
        // With nothing chosen the first person who is not you is shown, even though you head the
        // list.
        QCOMPARE(TeamRules::shownMember(team, std::nullopt)->id, u"a"_s);
        QCOMPARE(TeamRules::shownMember(team, u"b"_s)->id, u"b"_s);
        QCOMPARE(TeamRules::shownMember(team, u"me"_s)->id, u"me"_s);
        // A chosen id that is no longer in the team counts as no choice.
        QCOMPARE(TeamRules::shownMember(team, u"gone"_s)->id, u"a"_s);
        // You are shown unasked only when there is nobody else.
        QCOMPARE(TeamRules::shownMember({ person(u"me"_s, true) }, std::nullopt)->id, u"me"_s);
        // An empty team gives no member, even with a choice, so callers must check the result
        // before using it.
        QVERIFY(!TeamRules::shownMember({}, u"a"_s));
    }

    void theCountLineAndBarCountTheKeysTheRoleScreenOffers_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<qint64>("holders");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        // The share of the screen's keys that are on, from 0 to 1. One key of 20 gives 0.05.
        QTest::addColumn<qreal>("bar");
        QTest::newRow("one key, one person")
            << QStringList { u"rooms.clean"_s } << false << qint64(1) << u"1 of 20 things · 1 person"_s
            << u"২০টির মধ্যে ১টি কাজ · ১ জন"_s << 0.05;
        // Three keys are held, but accounts.view and odd.key are not among the screen's keys, so
        // the line and the bar count 1.
        QTest::newRow("accounts keys do not count")
            << QStringList { u"bill.make"_s, u"accounts.view"_s, u"odd.key"_s } << false << qint64(0)
            << u"1 of 20 things · 0 people"_s << u"২০টির মধ্যে ১টি কাজ · ০ জন"_s << 0.05;
        QTest::newRow("none") << QStringList {} << false << qint64(3) << u"0 of 20 things · 3 people"_s
                              << u"২০টির মধ্যে ০টি কাজ · ৩ জন"_s << 0.0;
        // The lock alone decides here: the role holds no keys and still has a full bar and its own
        // wording.
        QTest::newRow("locked") << QStringList {} << true << qint64(1) << u"Can do everything · 1 person"_s
                                << u"সব কিছু করতে পারেন · ১ জন"_s << 1.0;
    }
    void theCountLineAndBarCountTheKeysTheRoleScreenOffers()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, locked);
        QFETCH(qint64, holders);
        const TeamRole role = roleWith(keys, locked, holders);
        QTEST(TeamRules::countLine(english, role), "en");
        QTEST(TeamRules::countLine(bengali, role), "bn");
        QTEST(TeamRules::barShare(role), "bar");
        // Holding each of the screen's keys fills the bar without a lock.
        QCOMPARE(TeamRules::barShare(roleWith(TeamRules::screenKeys())), 1.0);
    }

    void widthsChooseTheForms_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("roleColumns");
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("switchColumns");
        // The rows stand in pairs on both sides of a limit. Here 600 is the first width with two
        // role columns, and 599 still has one.
        QTest::newRow("599") << 599 << 1 << false << 1;
        QTest::newRow("600") << 600 << 2 << false << 1;
        QTest::newRow("759") << 759 << 2 << false << 1;
        // The staff table and the second column of switches both begin at 760.
        QTest::newRow("760") << 760 << 2 << true << 2;
        QTest::newRow("999") << 999 << 2 << true << 2;
        // Only the role cards get another column at 1000; the switches stay at two.
        QTest::newRow("1000") << 1000 << 3 << true << 2;
    }
    void widthsChooseTheForms()
    {
        QFETCH(int, width);
        QTEST(TeamRules::roleColumns(width), "roleColumns");
        QTEST(TeamRules::staffTable(width), "table");
        QTEST(TeamRules::permissionColumns(width), "switchColumns");
    }

    void theAddressIsCheckedTrimmed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a Gmail") << u"rupa.das@gmail.com"_s << true;
        // Capital letters are accepted. The spaces are taken off by the test's own trimmed(), as
        // addressLooksRight() is handed the trimmed text.
        QTest::newRow("spaces around") << u"  Rupa.Das@Gmail.com "_s << true;
        QTest::newRow("no dot after the @") << u"rupa@gmail"_s << false;
        QTest::newRow("a space inside") << u"rupa das@gmail.com"_s << false;
        QTest::newRow("two @") << u"rupa@das@gmail.com"_s << false;
        // The check looks at the form of an address, not at who provides it.
        QTest::newRow("not Gmail") << u"desk@hotel.in"_s << true;
    }
    void theAddressIsCheckedTrimmed()
    {
        QFETCH(QString, typed);
        QTEST(TeamRules::addressLooksRight(typed.trimmed()), "taken");
        // The example shown to the user has to pass the form's own check.
        QVERIFY(TeamRules::addressLooksRight(TeamRules::exampleAddress()));
    }

    void theFormStartsOnTheFrontDeskElseTheLastRole()
    {
        const TeamRole owner { u"o"_s, u"Owner"_s, u"Owner"_s, true, {}, 1 };
        const TeamRole desk { u"d"_s, u"Front desk"_s, u"FrontDesk"_s, false, {}, 1 };
        const TeamRole cook { u"c"_s, u"Cook"_s, u"Custom"_s, false, {}, 0 };
        // The front desk stands in the middle, so neither the first nor the last place could have
        // chosen it.
        QCOMPARE(TeamRules::startingRoleId({ owner, desk, cook }), u"d"_s);
        // Without a front desk the last role is taken, here the cook after the owner.
        QCOMPARE(TeamRules::startingRoleId({ owner, cook }), u"c"_s);
        // No roles give no id, so the form has to cope with nothing being chosen.
        QVERIFY(!TeamRules::startingRoleId({}));
    }

    void aChangeIsASetThatDiffers()
    {
        const TeamRole role = roleWith({ u"bill.make"_s, u"accounts.view"_s, u"rooms.clean"_s });
        // Returns a new list and leaves the role as it is, so the role can still be compared with
        // the edited keys.
        QStringList on = TeamRules::switched(role.permissions(), u"bill.make"_s, false);
        QCOMPARE(on, (QStringList { u"accounts.view"_s, u"rooms.clean"_s }));
        QVERIFY(TeamRules::changed(role, on));
        on = TeamRules::switched(on, u"bill.make"_s, true);
        // A key switched on again goes to the end, so the list now has another order than the
        // role's.
        QCOMPARE(on, (QStringList { u"accounts.view"_s, u"rooms.clean"_s, u"bill.make"_s }));
        // The same keys in another order are no change, so switching something off and on again
        // leaves nothing to save.
        QVERIFY(!TeamRules::changed(role, on));
        QVERIFY(TeamRules::changed(role, TeamRules::switched(on, u"team.manage"_s, true)));
        // A locked role never counts as changed, even when the keys differ.
        QVERIFY(!TeamRules::changed(roleWith({}, true), { u"team.manage"_s }));
    }

    void thePermissionsBoxShowsWhatTheRoleRecordSays()
    {
        TeamMember desk = person(u"m"_s);
        const TeamRole held = roleWith({ u"rooms.clean"_s });
        const TeamRole locked = roleWith({}, true);
        using TeamRules::CanBox;
        QCOMPARE(TeamRules::canBoxOf(desk, &held, false), CanBox::rows);
        QCOMPARE(TeamRules::canBoxOf(desk, &locked, false), CanBox::everything);
        // Without a role record the last argument decides: true while the roles are still loading,
        // false when there is no record to wait for.
        QCOMPARE(TeamRules::canBoxOf(desk, nullptr, true), CanBox::loading);
        QCOMPARE(TeamRules::canBoxOf(desk, nullptr, false), CanBox::headingOnly);
        // The member's own role kind is enough: the record passed below is the unlocked one that
        // gave rows above.
        desk.roleKind = u"Admin"_s;
        QCOMPARE(TeamRules::canBoxOf(desk, &held, false), CanBox::everything);
        // The member's box can list 17 of the things and the role screen 20; rooms.clean is one of
        // those it leaves out.
        QCOMPARE(TeamRules::detailKeys().size(), 17);
        QCOMPARE(TeamRules::screenKeys().size(), 20);
        QVERIFY(!TeamRules::detailKeys().contains(u"rooms.clean"_s));
    }
};

TOLLORA_TEST_MAIN(TeamRecordsTest)
#include "tst_team_records.moc"

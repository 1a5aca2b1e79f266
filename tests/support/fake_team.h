#pragma once
// A hotel's team as the service keeps it: its roles and members, each write checked, kept and
// told as the hub and the history tell it. The owner can be neither removed nor given another
// role, a locked role keeps its keys, and an added member gets an invite naming the hotel. The
// fake service's routes (serveTeam) and the demo service share it.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class FakeService;

// A write the team turns down, with the status and the words the user reads.
struct TeamRefusal {
    int status = 409;
    QString detail;
    QString code = QStringLiteral("conflict");
};

// What a write did: its answer, its history key ("member.added") with a summary and the facts.
struct TeamChange {
    QJsonObject answer;
    QString action;
    QString summary;
    QJsonObject data;
};

class FakeTeam {
public:
    // `roles` without their member counts, `members` without "isYou": both are worked out.
    FakeTeam(QString hotelName, QJsonArray roles, QJsonArray members);

    QJsonArray roles() const;
    // Each member, the one of `youEmail` marked as the signed-in user's own entry.
    QJsonArray members(const QString &youEmail) const;
    // The role the member of this address holds; none for someone not on the team.
    std::optional<QJsonObject> roleOfEmail(const QString &email) const;
    // The addresses of the members holding the role.
    QStringList emailsIn(const QString &roleId) const;

    // Each throws TeamRefusal.
    TeamChange add(const QJsonObject &body, const QDateTime &now);
    TeamChange remove(const QString &memberId);
    TeamChange signOut(const QString &memberId);
    TeamChange changeRole(const QString &memberId, const QJsonObject &body);
    TeamChange updateRole(const QString &roleId, const QJsonObject &body);

private:
    qsizetype memberAt(const QString &id) const;
    qsizetype roleAt(const QString &id) const;
    static QString nameOf(const QJsonObject &member);

    QString hotel;
    QJsonArray roleList;
    QJsonArray memberList;
    int added = 0;
};

// The team routes of every hotel path on `service`, answered from `team`: the lists for anyone,
// the writes needing "team.manage". `youEmail` names the signed-in user. `changed` hears each
// write done.
void serveTeam(FakeService &service, FakeTeam &team, const QString &youEmail,
    std::function<void(const TeamChange &)> changed = {});

#pragma once
// Every request the staff and role screens make for one hotel: the roles and members lists, and
// the member and role writes. Ids go into paths percent-encoded as one segment each. Failures
// reach the caller as ApiException, or std::invalid_argument for an answer of the wrong shape;
// one bad element fails a whole list. It keeps nothing: the providers (team_state.h) cache.

#include "core/net/api_path.h"
#include "features/team/team_role.h"
#include "features/team/team_screens.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

class TeamApi {
public:
    TeamApi(std::shared_ptr<ApiClient> client, QString hotelId);

    const QString &hotelId() const { return hotel; }

    QCoro::Task<QList<TeamRole>> roles();
    QCoro::Task<QList<TeamMember>> members();
    // The invite message to hand on; an answer without one fails, though the member was added.
    QCoro::Task<QString> add(QString email, QString roleId);
    QCoro::Task<> remove(QString memberId);
    QCoro::Task<> signOutEverywhere(QString memberId);
    QCoro::Task<> changeRole(QString memberId, QString roleId);
    // `permissions` sent in the order given.
    QCoro::Task<> updateRole(QString roleId, QStringList permissions);

private:
    ApiPath base() const { return ApiPath::hotel(hotel); }
    ApiPath memberPath(const QString &id) const { return base() / QStringLiteral("members") / id; }

    std::shared_ptr<ApiClient> client;
    QString hotel;
};

#pragma once
// The sample hotels' teams, made in code on first ask with last uses relative to the moment the
// demo started: Sagarika's seven people and Bolpur's four, each hotel with its roles, and what
// was done to them since, as the hotel's history records it. Kept in memory until the demo stops.

#include "fake_team.h"

#include <QHash>
#include <QJsonArray>

#include <memory>

class DemoTeams {
public:
    // The team of the hotel, an owner alone for a hotel without a sample team.
    FakeTeam &of(const QString &hotelId, const QString &hotelName, const QJsonObject &owner);
    // What was done to the hotel's team, as history entries.
    QJsonArray history(const QString &hotelId) const { return records.value(hotelId); }
    void record(
        const QString &hotelId, const TeamChange &change, const QString &by, const QString &role, const QDateTime &now);

private:
    static constexpr qint64 firstHistoryId = 200000;
    QHash<QString, std::shared_ptr<FakeTeam>> teams;
    QHash<QString, QJsonArray> records;
    qint64 recorded = 0;
};

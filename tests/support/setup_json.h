#pragma once
// Small setup documents as the service writes them, for the tests of the setup screens.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

struct SetupSample {
    // Id and name of each floor, in order.
    QList<std::pair<QString, QString>> floors;
    // Each floor id with the numbers of its rooms; room ids are "r-" + the number.
    QList<std::pair<QString, QStringList>> rooms;
    // Ids of the room types (named "Type " + the id), t1 when none are given.
    QStringList types { QStringLiteral("t1") };
    QStringList underRepair;
};

QJsonObject setupSampleJson(const SetupSample &sample);
// Numbers first to last.
QStringList numbersBetween(int first, int last);

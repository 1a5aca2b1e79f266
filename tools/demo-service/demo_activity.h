#pragma once
// Each hotel's recorded history, kept in memory: the sample hotels' three weeks before the start,
// made here from their team, with the entries of hotels/<id>/activity.json, and every write the
// demo keeps from then on. Entries are numbered by age, so a page's cursor stays good while newer
// entries arrive.

#include "demo_data.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>

class DemoActivity {
public:
    static constexpr int sampleDays = 21;
    static constexpr int sampleEntries = 150;

    explicit DemoActivity(const DemoData &data) : data(data) { }

    // What a kept write did, from the note it was announced with ("by", "action", "kind") and the
    // details its sentence reads.
    void record(const QString &hotelId, const QJsonObject &note, const QJsonObject &details, const QDateTime &now);
    // Newest first, numbered by age, with `more` (the bills' own entries) in their place.
    QList<QJsonObject> newestFirst(const QString &hotelId, const QList<QJsonObject> &more);

private:
    QList<QJsonObject> &of(const QString &hotelId);

    const DemoData &data;
    QHash<QString, QList<QJsonObject>> kept;
};

// The made-up history of a sample hotel over the days before `start`, oldest first: every kind of
// action, by its team, some with the values before and after.
QList<QJsonObject> sampleActivity(const QString &hotelId, const QDateTime &start);

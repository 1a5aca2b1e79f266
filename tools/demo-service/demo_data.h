#pragma once
// A data folder of the demo service: routes.json, which maps a method and a path pattern to a
// data file, and the data files themselves. See tools/demo-data/README.md for the format.

#include "demo_time_text.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

// A data folder or one of its files that cannot be read; the text names the file.
class DemoDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws a DemoDataError saying `what`.
[[noreturn]] void refuse(const QString &what);

struct DemoRoute {
    QByteArray method;
    // ":name" segments take any one segment of the request path.
    QString path;
    // A data file, in which ":name" is filled from the path; none answers without a body.
    std::optional<QString> answer;
    int status = 200;
    // Announced on the hub once a write is answered; none for reads and quiet writes.
    std::optional<QJsonObject> note;
};

class DemoData {
public:
    // Reads the folder's routes.json; throws DemoDataError.
    static DemoData load(const QString &folder);

    const QList<DemoRoute> &routes() const { return routeList; }
    // A data file's JSON with every {"$include": file} object replaced by that file's JSON,
    // every {"$daysFromStart": n} by the date n days after the day the data was loaded
    // ("YYYY-MM-DD"), {"$daysFromStart": n, "at": "HH:MM"} by that day at that time and
    // {"$minutesFromStart": m} by the moment m minutes after the data was loaded, held to that
    // day with "sameDay": true (both "YYYY-MM-DDTHH:MM:SS", without a zone). None when the file
    // does not exist; throws DemoDataError when it cannot be read.
    std::optional<QJsonValue> document(const QString &file) const;
    // A data file as it is; none when it does not exist; throws DemoDataError.
    std::optional<QByteArray> bytes(const QString &file) const;
    // The JSON files of one folder inside the data folder, named as document() takes them
    // ("users/a.json"), sorted by name; none when the folder does not exist.
    QStringList jsonFilesIn(const QString &subfolder) const;
    // The route's answer file with its ":name" parts filled in; none when a part is not a plain
    // name (letters, digits, "-" and "_"), so a request path never reaches outside the folder.
    static std::optional<QString> answerFile(const QString &pattern, const QHash<QString, QString> &params);

private:
    DemoData(QDir folder, QList<DemoRoute> routes, QDateTime start);
    QJsonValue resolved(const QJsonValue &value, int depth) const;
    // The value with its relative times and includes worked out; none when it holds neither, so
    // the many parts of a big hotel that hold none are not written again.
    std::optional<QJsonValue> changed(const QJsonValue &value, int depth) const;
    // The object with the values of its fields changed as above; none when none changes.
    std::optional<QJsonValue> changedFields(QJsonObject object, int depth) const;
    std::optional<QJsonValue> relativeTime(const QJsonObject &object) const;
    // The time's text; none for a time of day that is not one.
    std::optional<QString> timeText(const DemoTimeToken &token) const;
    std::optional<QJsonValue> documentAt(const QString &file, int depth) const;

    QDir folder;
    QList<DemoRoute> routeList;
    // Dates in the data are relative to it, so a demo started on any day looks the same.
    QDateTime start;
    // Each relative time worked out once: a big hotel's data names the same few thousand moments
    // over and over, and each local time costs the C library a look at the time zone file. Guarded,
    // as a hotel's files are read side by side.
    struct TimesMade {
        std::mutex guard;
        QHash<QString, QString> texts;
    };
    std::unique_ptr<TimesMade> timesMade = std::make_unique<TimesMade>();
};

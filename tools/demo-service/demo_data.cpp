/*
 * Reads a data folder into a list of routes and into JSON documents whose relative times and
 * includes are worked out against one start moment. A document passes from bytes() through a text
 * pass that writes times in place, then parsing, and, when a "$" is still left, a walk over the
 * read values by changed() and changedFields(). An include leads that walk back into documentAt(),
 * one level deeper. Finished time texts are shared through a table behind a mutex, because list
 * items are worked on side by side. Bad data ends in refuse(), which throws.
 */
#include "demo_data.h"

#include "core/async/clock.h"
#include "demo_json_read.h"
#include "demo_threads.h"
#include "demo_time_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringBuilder>

namespace {

const QString routesFile = QStringLiteral("routes.json");
const QString includeKey = QStringLiteral("$include");
const QString daysKey = QStringLiteral("$daysFromStart");
const QString minutesKey = QStringLiteral("$minutesFromStart");
// Deeper than any sensible data: a file that includes itself.
constexpr int includeDepthLimit = 8;

QString entryField(const QJsonObject &entry, const QString &key, const QString &where)
{
    const QJsonValue value = entry.value(key);
    if (!value.isString() || value.toString().isEmpty())
        refuse(where + QStringLiteral(": \"") + key + QStringLiteral("\" must be a text"));
    return value.toString();
}

// Writes announce a change unless their entry says "note": false.
std::optional<QJsonObject> noteOf(const QJsonObject &entry, const QByteArray &method, const QString &where)
{
    // Three cases: false gives no announcement, a missing note gives an empty object, which still
    // announces the write, and an object is passed on. Anything else, null included, is refused.
    const QJsonValue note = entry.value(QLatin1String("note"));
    if (method == "GET" || note == QJsonValue(false))
        return std::nullopt;
    if (note.isUndefined())
        return QJsonObject {};
    if (!note.isObject())
        refuse(where + QStringLiteral(": \"note\" must be an object or false"));
    return note.toObject();
}

DemoRoute routeOf(const QJsonValue &value, qsizetype index)
{
    // Counted from 1, so the first entry of the list is named "entry 1" in messages.
    const QString where = routesFile + QStringLiteral(" entry ") + QString::number(index + 1);
    if (!value.isObject())
        refuse(where + QStringLiteral(" must be an object"));
    const QJsonObject entry = value.toObject();
    DemoRoute route;
    // Upper case before noteOf() sees it, so an entry written "get" is also taken as a read.
    route.method = entryField(entry, QStringLiteral("method"), where).toUpper().toLatin1();
    route.path = entryField(entry, QStringLiteral("path"), where);
    if (!route.path.startsWith(QLatin1Char('/')))
        refuse(where + QStringLiteral(": \"path\" must begin with \"/\""));
    if (entry.contains(QLatin1String("answer")))
        route.answer = entryField(entry, QStringLiteral("answer"), where);
    const QJsonValue status = entry.value(QLatin1String("status"));
    // toInt() gives 0 for a number that is not whole, so 404.5 fails the range check as 99 does.
    if (!status.isUndefined() && !(status.isDouble() && status.toInt() >= 200 && status.toInt() <= 599))
        refuse(where + QStringLiteral(": \"status\" must be an HTTP status"));
    route.status = status.toInt(200);
    route.note = noteOf(entry, route.method, where);
    return route;
}

QJsonValue parsed(const QByteArray &text, const QString &file)
{
    // When the side by side reader gives nothing, the whole text is parsed below, which also
    // supplies the error text.
    if (std::optional<QJsonValue> read = readSideBySide(text))
        return *std::move(read);
    // QJsonDocument reads only objects and arrays, so the text is read inside an array.
    QJsonParseError error;
    // The brackets let a bare text or number through, but also make "1,2" and an empty file parse
    // without error, as two items and none. The size check refuses both.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']', &error).array();
    if (error.error != QJsonParseError::NoError || wrapped.size() != 1)
        refuse(file + QStringLiteral(": ") + error.errorString());
    return wrapped.first();
}

} // namespace

DemoData::DemoData(QDir folder, QList<DemoRoute> routes, QDateTime start)
    : folder(std::move(folder))
    , routeList(std::move(routes))
    , start(std::move(start))
{ }

DemoData DemoData::load(const QString &folder)
{
    // Whole minutes, so every time made from it reads as the service writes times.
    const QDateTime now = Clock::current().now();
    // A load at 10:15:42.300 gives a start of 10:15:00.000.
    const QDateTime start = now.addSecs(-now.time().second()).addMSecs(-now.time().msec());
    // An object without routes, made just to read routes.json through document(), so the route
    // list may use includes like any data file. The final object gets the same start.
    const DemoData files(QDir(folder), {}, start);
    const std::optional<QJsonValue> routes = files.document(routesFile);
    if (!routes)
        refuse(QDir(folder).absoluteFilePath(routesFile) + QStringLiteral(" is missing"));
    if (!routes->isArray())
        refuse(routesFile + QStringLiteral(" must hold a list of routes"));
    QList<DemoRoute> list;
    const QJsonArray entries = routes->toArray();
    for (qsizetype i = 0; i < entries.size(); ++i)
        list << routeOf(entries[i], i);
    return DemoData(QDir(folder), std::move(list), start);
}

std::optional<QJsonValue> DemoData::document(const QString &file) const { return documentAt(file, 0); }

QStringList DemoData::jsonFilesIn(const QString &subfolder) const
{
    QStringList files;
    const QStringList names
        = QDir(folder.filePath(subfolder)).entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
    for (const QString &name : names)
        files << subfolder + QLatin1Char('/') + name;
    return files;
}

std::optional<QByteArray> DemoData::bytes(const QString &file) const
{
    // cleanPath folds ".." parts before the comparison, so "../other.json" no longer begins with
    // the folder. The "/" added to the folder's path matters too: without it, a neighbour "data2"
    // would pass as part of "data".
    const QString path = QDir::cleanPath(folder.absoluteFilePath(file));
    if (!path.startsWith(QDir::cleanPath(folder.absolutePath()) + QLatin1Char('/')))
        refuse(file + QStringLiteral(" lies outside the data folder"));
    QFile source(path);
    // A missing file is an answer the caller can act on, while one that exists but cannot be
    // opened is refused.
    if (!source.exists())
        return std::nullopt;
    if (!source.open(QIODevice::ReadOnly))
        refuse(file + QStringLiteral(": ") + source.errorString());
    return source.readAll();
}

std::optional<QJsonValue> DemoData::documentAt(const QString &file, int depth) const
{
    const std::optional<QByteArray> text = bytes(file);
    if (!text)
        return std::nullopt;
    const QByteArray written = withTimesWritten(*text, [this](const DemoTimeToken &token) { return timeText(token); });
    const QJsonValue value = parsed(written, file);
    // Includes and times written in any other way are worked out in the read document.
    return written.contains('$') || written.contains("\\u0024") ? resolved(value, depth) : value;
}

QJsonValue DemoData::resolved(const QJsonValue &value, int depth) const { return changed(value, depth).value_or(value); }

namespace {

// Only arrays and objects can hold relative times and includes: the many texts and numbers of a
// big hotel are passed over without being read out of their document.
bool mayChange(const QJsonValueConstRef &value) { return value.isArray() || value.isObject(); }

} // namespace

std::optional<QJsonValue> DemoData::changed(const QJsonValue &value, int depth) const
{
    if (value.isArray()) {
        // The items of a big hotel's long lists side by side.
        const QJsonArray items = value.toArray();
        // One slot per item, made at full size before the work is shared out, so each call writes
        // just its own slot and needs no lock. The slots are read back in order afterwards.
        QList<std::optional<QJsonValue>> itemsMade(items.size());
        demo_threads::eachAt(items.size(), [&](qsizetype at) {
            const QJsonValueConstRef item = items.constBegin()[at];
            if (mayChange(item))
                itemsMade[at] = changed(item, depth);
        });
        // The list is copied at its first changed item. Without one, none is returned, and the
        // object or list around it can stay as it is too.
        std::optional<QJsonArray> made;
        for (qsizetype at = 0; at < items.size(); ++at) {
            if (itemsMade[at]) {
                if (!made)
                    made = items;
                made->replace(at, *itemsMade[at]);
            }
        }
        return made ? std::optional<QJsonValue>(*made) : std::nullopt;
    }
    if (!value.isObject())
        return std::nullopt;
    QJsonObject object = value.toObject();
    // A relative time has at most two keys, an include one.
    if (object.size() > 2)
        return changedFields(std::move(object), depth);
    if (const std::optional<QJsonValue> time = relativeTime(object))
        return *time;
    // The key must stand alone and hold a text; otherwise the object counts as ordinary data and
    // its fields are walked.
    if (object.size() == 1 && object.value(includeKey).isString()) {
        const QString file = object.value(includeKey).toString();
        // The file first asked for has depth 0 and its includes depth 1, so files are read down to
        // depth 8, and an include inside one of those is refused. This ends the recursion of a
        // file that includes itself.
        if (depth >= includeDepthLimit)
            refuse(file + QStringLiteral(": includes nest too deep"));
        const std::optional<QJsonValue> included = documentAt(file, depth + 1);
        if (!included)
            refuse(file + QStringLiteral(" is missing"));
        // documentAt() has already worked out the included file, so it is not walked again here.
        return *included;
    }
    return changedFields(std::move(object), depth);
}

std::optional<QJsonValue> DemoData::changedFields(QJsonObject object, int depth) const
{
    // Changes are gathered first and inserted after the loop, as inserting into the object while
    // walking it would upset the iterators.
    QList<std::pair<QString, QJsonValue>> fields;
    for (auto field = object.constBegin(); field != object.constEnd(); ++field) {
        if (!mayChange(*field))
            continue;
        if (const std::optional<QJsonValue> made = changed(*field, depth))
            fields.append({ field.key(), *made });
    }
    if (fields.isEmpty())
        return std::nullopt;
    for (const auto &[key, made] : std::as_const(fields))
        object.insert(key, made);
    return object;
}

// The number of keys is checked so that ordinary data is not taken for a time: {"$daysFromStart":
// 2, "room": "4"} gives none and stays an object. So does a minutes object with "sameDay": false,
// since two keys are accepted only when it is true.
std::optional<QJsonValue> DemoData::relativeTime(const QJsonObject &object) const
{
    const QJsonValue days = object.value(daysKey);
    const QJsonValue minutes = object.value(minutesKey);
    const QJsonValue at = object.value(QLatin1String("at"));
    const bool sameDay = object.value(QLatin1String("sameDay")) == QJsonValue(true);
    std::optional<DemoTimeToken> token;
    if (days.isDouble() && (object.size() == 1 || (object.size() == 2 && at.isString())))
        token = DemoTimeToken { true, days.toInteger(), at.isString() ? std::optional(at.toString()) : std::nullopt, false };
    else if (minutes.isDouble() && object.size() == (sameDay ? 2 : 1))
        token = DemoTimeToken { false, minutes.toInteger(), std::nullopt, sameDay };
    if (!token)
        return std::nullopt;
    // No text can come back only for a bad "at", such as "25:00", as days alone and minutes always
    // give one.
    const std::optional<QString> text = timeText(*token);
    if (!text)
        refuse(QStringLiteral("\"at\" must be a time HH:MM"));
    return *text;
}

std::optional<QString> DemoData::timeText(const DemoTimeToken &token) const
{
    if (token.inDays && !token.at)
        return start.date().addDays(token.count).toString(Qt::ISODate);
    // The marks keep the kinds apart: "2@14:00" is a time two days on, "90m" is 90 minutes on and
    // "90m=" is the same held to the day. Without the "=", the last two would share one text.
    const QString key = QString::number(token.count)
        + (token.inDays ? QLatin1Char('@') + *token.at : QString(token.sameDay ? QLatin1String("m=") : QLatin1String("m")));
    {
        // The lock covers the lookup and later the insert, not the making of the text. Two threads
        // may make the same text at once, which does no harm since both insert equal values.
        const std::lock_guard held(timesMade->guard);
        if (const auto made = timesMade->texts.constFind(key); made != timesMade->texts.constEnd())
            return *made;
    }
    std::optional<QString> text;
    if (token.inDays) {
        const QTime at = QTime::fromString(*token.at, u"HH:mm");
        if (at.isValid())
            text = QDateTime(start.date().addDays(token.count), at).toString(Qt::ISODate);
    } else {
        // With a start of 23:30, 90 minutes on is 01:00 the next day; held to the same day it is
        // written as 23:59:59.
        const QDateTime moment = start.addSecs(token.count * 60);
        // The day's very last moment, so a stay leaving "later today" still leaves today when the
        // service starts just before midnight.
        const QDateTime lastMinute(start.date(), QTime(23, 59, 59, 999));
        text = (token.sameDay && moment > lastMinute ? lastMinute : moment).toString(Qt::ISODate);
    }
    if (text) {
        const std::lock_guard held(timesMade->guard);
        timesMade->texts.insert(key, *text);
    }
    return text;
}

// "bills/:id.json" with id "b-12" gives "bills/b-12.json". A name missing from `params` reads as
// an empty text, which is not a plain name, so it gives none as well.
std::optional<QString> DemoData::answerFile(const QString &pattern, const QHash<QString, QString> &params)
{
    static const QRegularExpression placeholder(QStringLiteral(":([A-Za-z][A-Za-z0-9]*)"));
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    QString file;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(pattern)) {
        const QString value = params.value(match.captured(1));
        if (!plainName.match(value).hasMatch())
            return std::nullopt;
        // `copied` marks the end of the last placeholder, so each round adds the plain text since
        // then and the value.
        file += QStringView(pattern).mid(copied, match.capturedStart() - copied) % value;
        copied = match.capturedEnd();
    }
    // The rest after the last placeholder; a pattern without any comes back unchanged.
    return file % QStringView(pattern).mid(copied);
}

void refuse(const QString &what) { throw DemoDataError(what.toStdString()); }

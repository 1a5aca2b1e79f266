#pragma once
// Where the application is: a path, an optional query and, for a navigation that carries one, an
// extra value that is not part of the text (a role handed to its page, say).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <any>
#include <optional>
#include <utility>

class Location {
public:
    using QueryItems = QList<std::pair<QString, QString>>;

    // "/".
    Location();
    // `path` percent-encoded as in an address; query items decoded.
    explicit Location(const QString &path, QueryItems query = {}, std::any extra = {});
    // A location as typed: "/app/bills?tab=dues". Percent-encoded parts are decoded where they are read.
    static Location parse(const QString &text, std::any extra = {});

    // With one leading slash and no empty segments: "/", "/app/bookings/42".
    const QString &path() const { return pathText; }
    // The segments of the path, decoded.
    QStringList segments() const;
    // The first value of `key`, decoded; none when the query has no such key.
    std::optional<QString> query(const QString &key) const;
    // Every key with its first value.
    QMap<QString, QString> queryMap() const;
    const QueryItems &queryItems() const { return items; }
    // The path and the query, each part encoded: "/app/bookings?open=a%20b".
    QString text() const;

    const std::any &extra() const { return extraValue; }
    // The extra value when it is a T, else nullptr.
    template <typename T> const T *extraAs() const { return std::any_cast<T>(&extraValue); }

    // Path and query; the extra value is not compared.
    bool operator==(const Location &other) const { return pathText == other.pathText && items == other.items; }

private:
    QString pathText;
    QueryItems items;
    std::any extraValue;
};

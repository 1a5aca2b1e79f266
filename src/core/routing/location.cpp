#include "location.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

QString encoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// One way of writing each segment, whatever was typed: "a b" and "a%20b" are the same path.
QString normalPath(const QString &path)
{
    QStringList pieces;
    for (const QString &piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        pieces << encoded(QUrl::fromPercentEncoding(piece.toUtf8()));
    return QLatin1Char('/') + pieces.join(QLatin1Char('/'));
}

} // namespace

Location::Location()
    : pathText(QStringLiteral("/"))
{ }

Location::Location(const QString &path, QueryItems query, std::any extra)
    : pathText(normalPath(path))
    , items(std::move(query))
    , extraValue(std::move(extra))
{ }

Location Location::parse(const QString &text, std::any extra)
{
    // Read by hand: QUrl would take "//app" for a host.
    const QString address = text.section(QLatin1Char('#'), 0, 0);
    const qsizetype mark = address.indexOf(QLatin1Char('?'));
    const QString query = mark < 0 ? QString() : address.mid(mark + 1);
    return Location(address.left(mark < 0 ? address.size() : mark), QUrlQuery(query).queryItems(QUrl::FullyDecoded),
        std::move(extra));
}

QStringList Location::segments() const
{
    QStringList decoded;
    for (const QString &piece : pathText.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        decoded << QUrl::fromPercentEncoding(piece.toUtf8());
    return decoded;
}

std::optional<QString> Location::query(const QString &key) const
{
    for (const auto &[name, value] : items) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

QMap<QString, QString> Location::queryMap() const
{
    QMap<QString, QString> map;
    for (const auto &[name, value] : items) {
        if (!map.contains(name))
            map.insert(name, value);
    }
    return map;
}

QString Location::text() const
{
    // Encoded here rather than by QUrlQuery, which would take a "%" in a value for an escape.
    QStringList pairs;
    for (const auto &[name, value] : items)
        pairs << encoded(name) + QLatin1Char('=') + encoded(value);
    return pairs.isEmpty() ? pathText : pathText + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

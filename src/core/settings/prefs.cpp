/*
 * Builds booleans and string lists on top of the two text calls a store implements. Reading is
 * strict: text of another form gives none rather than a guess.
 */
#include "prefs.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

const Provider<std::shared_ptr<Prefs>> sharedPrefsProvider(
    [](Ref &) -> std::shared_ptr<Prefs> { throw std::logic_error("override in main"); });

std::optional<bool> Prefs::getBool(const QString &key) const
{
    const auto text = getString(key);
    // A missing key is an empty optional, which equals neither text and so falls through to none.
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

bool Prefs::setBool(const QString &key, bool value)
{
    return setString(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<QStringList> Prefs::getStringList(const QString &key) const
{
    const auto text = getString(key);
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &item : document.array()) {
        // One wrong item rejects the whole list: ["a", 1] reads as none, while [] reads as an
        // empty list.
        if (!item.isString())
            return std::nullopt;
        list << item.toString();
    }
    return list;
}

bool Prefs::setStringList(const QString &key, const QStringList &value)
{
    return setString(key, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(value)).toJson(QJsonDocument::Compact)));
}

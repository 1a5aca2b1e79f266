#pragma once
// The people and hotels the demo service knows: the users of the data folder's users/*.json
// (each a Me), read at start, and whoever and whatever sign-ins, sign-ups and new hotels add
// while it runs. Nothing is written back; a restart starts from the files again. A user's key
// is the e-mail address in lower case; it is never used as a file name.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DemoData;

struct NewHotel {
    QString name;
    QString town;
};

class DemoUsers {
public:
    // Throws DemoDataError for a file that is no Me, or an e-mail address given twice.
    explicit DemoUsers(const DemoData &data);

    static bool isEmailAddress(const QString &text);

    // The key of the user with this e-mail address, in any case. An address not known yet gets
    // a new user without hotels, named `name`, or after the address when `name` is blank. None
    // when the text is no e-mail address.
    std::optional<QString> signIn(const QString &email, const QString &name);
    // The user's Me; a platform administrator's lists every hotel the service knows.
    QJsonObject meOf(const QString &user) const;
    bool isSuperAdmin(const QString &user) const;
    // The name the user is shown by.
    QString nameOf(const QString &user) const;
    // The hotel as the user sees it; none when the user may not open it.
    std::optional<QJsonObject> hotelOf(const QString &user, const QString &hotelId) const;
    // A new hotel owned by the user with this address or key (made when not known yet); gives
    // its id.
    QString addHotel(const QString &ownerEmail, const NewHotel &hotel);
    // Every member's summary of the hotel takes this name and town, as its details now say.
    void retitle(const QString &hotelId, const NewHotel &title);
    // The user of this address, when known, holds `role` (its name, kind and keys) in the hotel;
    // without one, is no longer a member of it.
    void setRole(const QString &hotelId, const QString &email, const std::optional<QJsonObject> &role);

private:
    struct Person {
        QJsonObject user;
        QList<QJsonObject> hotels;
    };

    void addPerson(const QString &file, const QJsonObject &me);
    void remember(const QJsonObject &hotel);
    QString personFor(const QString &email, const QString &name);
    QJsonObject adminView(const QJsonObject &hotel) const;

    QHash<QString, Person> people;
    // Every hotel, as first seen, in the order it became known.
    QStringList hotelOrder;
    QHash<QString, QJsonObject> hotels;
    QJsonArray ownerPermissions;
};

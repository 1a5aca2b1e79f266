/*
 * Keeps people by e-mail key and hotels by id, and answers who may open which hotel with what
 * role. Each person holds their own copy of a hotel's summary, with their role and permissions in
 * it, while a shared table keeps one copy per hotel for administrators. A change of name or town
 * must therefore reach both places, but a change of role only the person's copy. personFor turns
 * an address into the key that the other methods take as the user, and hotelOf answers from the
 * list meOf builds.
 */
#include "demo_users.h"

#include "demo_data.h"
#include "demo_ids.h"

#include <QRegularExpression>

namespace {

const QString usersFolder = QStringLiteral("users");
const QString ownerPermissionsFile = QStringLiteral("roles/owner-permissions.json");

// A missing key gives an undefined value, which is no string, so it fails here just as an empty
// text does.
bool isText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() && !value.toString().isEmpty();
}

QString keyOf(const QString &email) { return email.trimmed().toLower(); }

// "mitali.ghosh@…" reads "Mitali Ghosh".
QString nameFromAddress(const QString &email)
{
    // A run of separators counts as one, and empty parts are skipped, so each word has a first
    // letter to raise: "r__k-das" gives "R K Das".
    static const QRegularExpression separators(QStringLiteral("[._\\-+]+"));
    QStringList words = email.section(QLatin1Char('@'), 0, 0).split(separators, Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

QJsonArray permissionsOf(const DemoData &data)
{
    const QJsonValue permissions = data.document(ownerPermissionsFile).value_or(QJsonArray());
    const QJsonArray list = permissions.toArray();
    // toArray() turns anything that is no list into an empty one, so the kind of value is checked
    // as well as the entries. An empty list passes.
    if (!permissions.isArray()
        || std::any_of(list.begin(), list.end(), [](const QJsonValue &v) { return !v.isString(); }))
        refuse(ownerPermissionsFile + QStringLiteral(" must hold a list of texts"));
    return list;
}

QList<QJsonObject> hotelsOf(const QString &file, const QJsonValue &hotels)
{
    // A user without hotels may leave the key out or write null; any other value that is no list
    // is refused.
    if (hotels.isUndefined() || hotels.isNull())
        return {};
    if (!hotels.isArray())
        refuse(file + QStringLiteral(": \"hotels\" must be a list"));
    QList<QJsonObject> list;
    for (const QJsonValue &hotel : hotels.toArray()) {
        if (!isText(hotel.toObject(), QStringLiteral("id")) || !isText(hotel.toObject(), QStringLiteral("name")))
            refuse(file + QStringLiteral(": each hotel needs an \"id\" and a \"name\""));
        list << hotel.toObject();
    }
    return list;
}

} // namespace

DemoUsers::DemoUsers(const DemoData &data)
    : ownerPermissions(permissionsOf(data))
{
    for (const QString &file : data.jsonFilesIn(usersFolder))
        addPerson(file, data.document(file).value_or(QJsonValue()).toObject());
}

// Every check, those in hotelsOf included, comes before the first change, so a refused file leaves
// neither a person nor a hotel behind.
void DemoUsers::addPerson(const QString &file, const QJsonObject &me)
{
    const QJsonObject user = me.value(QLatin1String("user")).toObject();
    if (!isText(user, QStringLiteral("id")) || !isEmailAddress(user.value(QLatin1String("email")).toString()))
        refuse(file + QStringLiteral(" must be a Me whose \"user\" has an \"id\" and an \"email\""));
    const QString key = keyOf(user.value(QLatin1String("email")).toString());
    if (people.contains(key))
        refuse(file + QStringLiteral(": another user has the e-mail address ") + key);
    const Person person { user, hotelsOf(file, me.value(QLatin1String("hotels"))) };
    for (const QJsonObject &hotel : person.hotels)
        remember(hotel);
    people.insert(key, person);
}

void DemoUsers::remember(const QJsonObject &hotel)
{
    const QString id = hotel.value(QLatin1String("id")).toString();
    // The first copy seen stays, and the early return keeps an id from entering hotelOrder twice
    // when several people share a hotel. Both containers must hold the same ids, since meOf looks
    // up each id of the order.
    if (hotels.contains(id))
        return;
    hotels.insert(id, hotel);
    hotelOrder << id;
}

bool DemoUsers::isEmailAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return address.match(text.trimmed()).hasMatch();
}

std::optional<QString> DemoUsers::signIn(const QString &email, const QString &name)
{
    if (!isEmailAddress(email))
        return std::nullopt;
    return personFor(email, name);
}

QString DemoUsers::personFor(const QString &email, const QString &name)
{
    const QString key = keyOf(email);
    if (!people.contains(key)) {
        // The name is made from the lower-case key, so an address typed in capitals also reads
        // "Mitali Ghosh". For a person already known the given name is not used.
        const QString shownName = name.trimmed().isEmpty() ? nameFromAddress(key) : name.trimmed();
        const QString id = QStringLiteral("u-") + newId(shownName, QStringLiteral("user"));
        const QJsonObject user { { QStringLiteral("id"), id }, { QStringLiteral("email"), email.trimmed() },
            { QStringLiteral("name"), shownName }, { QStringLiteral("pictureUrl"), QJsonValue(QJsonValue::Null) },
            { QStringLiteral("isSuperAdmin"), false } };
        people.insert(key, Person { user, {} });
    }
    return key;
}

bool DemoUsers::isSuperAdmin(const QString &user) const
{
    // An unknown key gives an empty Person and so false. Only a JSON true counts, not the text
    // "true".
    return people.value(user).user.value(QLatin1String("isSuperAdmin")) == QJsonValue(true);
}

QString DemoUsers::nameOf(const QString &user) const
{
    return people.value(user).user.value(QLatin1String("name")).toString();
}

QJsonObject DemoUsers::meOf(const QString &user) const
{
    const Person person = people.value(user);
    QJsonArray list;
    if (isSuperAdmin(user)) {
        for (const QString &id : hotelOrder) {
            // An administrator's own copy goes first, so the role they really hold in that hotel
            // is shown instead of the Admin one.
            const auto own = std::find_if(person.hotels.cbegin(), person.hotels.cend(),
                [&](const QJsonObject &hotel) { return hotel.value(QLatin1String("id")).toString() == id; });
            list << (own != person.hotels.cend() ? *own : adminView(hotels.value(id)));
        }
    } else {
        for (const QJsonObject &hotel : person.hotels)
            list << hotel;
    }
    return { { QStringLiteral("user"), person.user }, { QStringLiteral("hotels"), list } };
}

// A platform administrator may do everything in a hotel that is not also one of theirs.
QJsonObject DemoUsers::adminView(const QJsonObject &hotel) const
{
    // The shared copy carries the role of whoever it was first seen with, so all three role fields
    // are replaced; the rest, such as name and town, is kept.
    QJsonObject view = hotel;
    view.insert(QStringLiteral("roleName"), QStringLiteral("Admin"));
    view.insert(QStringLiteral("roleKind"), QStringLiteral("Admin"));
    view.insert(QStringLiteral("permissions"), ownerPermissions);
    return view;
}

std::optional<QJsonObject> DemoUsers::hotelOf(const QString &user, const QString &hotelId) const
{
    // Searching the user's own Me keeps one rule for access: an administrator finds every known
    // hotel, anyone else just those they hold.
    for (const QJsonValue &hotel : meOf(user).value(QLatin1String("hotels")).toArray()) {
        if (hotel.toObject().value(QLatin1String("id")).toString() == hotelId)
            return hotel.toObject();
    }
    return std::nullopt;
}

QString DemoUsers::addHotel(const QString &ownerEmail, const NewHotel &hotel)
{
    const QString id = newId(hotel.name, QStringLiteral("hotel"));
    const QJsonObject summary { { QStringLiteral("id"), id }, { QStringLiteral("name"), hotel.name },
        { QStringLiteral("town"), hotel.town }, { QStringLiteral("roleName"), QStringLiteral("Owner") },
        { QStringLiteral("roleKind"), QStringLiteral("Owner") }, { QStringLiteral("permissions"), ownerPermissions },
        { QStringLiteral("memberCount"), 1 } };
    remember(summary);
    // personFor runs before the lookup and adds the person if needed, so the index finds a full
    // entry instead of making a blank one. It takes a key as well as an address, since lowering a
    // key again changes nothing.
    people[personFor(ownerEmail, {})].hotels << summary;
    return id;
}

void DemoUsers::retitle(const QString &hotelId, const NewHotel &title)
{
    const auto retitled = [&](QJsonObject &hotel) {
        if (hotel.value(QLatin1String("id")).toString() != hotelId)
            return;
        hotel.insert(QStringLiteral("name"), title.name);
        hotel.insert(QStringLiteral("town"), title.town);
    };
    for (Person &person : people) {
        for (QJsonObject &hotel : person.hotels)
            retitled(hotel);
    }
    // Without this test, indexing an unknown id would add an empty hotel that hotelOrder does not
    // list.
    if (hotels.contains(hotelId))
        retitled(hotels[hotelId]);
}

void DemoUsers::setRole(const QString &hotelId, const QString &email, const std::optional<QJsonObject> &role)
{
    const auto person = people.find(email.toLower());
    if (person == people.end())
        return;
    QList<QJsonObject> &held = person->hotels;
    // Goes from the end because removeAt shifts the later entries down: after removing entry 2,
    // entries 1 and 0 are still where the loop looks for them.
    for (qsizetype i = held.size() - 1; i >= 0; --i) {
        if (held[i].value(QLatin1String("id")).toString() != hotelId)
            continue;
        if (!role) {
            held.removeAt(i);
            continue;
        }
        // Only the role fields change; the name, town and other fields of the person's copy stay.
        held[i].insert(QStringLiteral("roleName"), role->value(QLatin1String("name")));
        held[i].insert(QStringLiteral("roleKind"), role->value(QLatin1String("kind")));
        held[i].insert(QStringLiteral("permissions"), role->value(QLatin1String("permissions")));
    }
}

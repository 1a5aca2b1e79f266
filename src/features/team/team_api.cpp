/*
 * Sends one request per call under the hotel's base path and waits for the answer. The two reads
 * parse it into records through one shared list parser, adding a member takes a single text out of
 * it, and the remaining writes ignore the body and just finish or throw.
 */
#include "team_api.h"

#include "core/net/api_client.h"
#include "core/net/json_fields.h"

#include <QJsonArray>

#include <stdexcept>

using namespace json_fields;
using namespace Qt::StringLiterals;

namespace {

const QString membersSegment = u"members"_s;
const QString rolesSegment = u"roles"_s;

// T needs only a static fromJson() taking a QJsonObject. `what` is handed to both shape checks,
// for the array and for each element, and an exception from either leaves no partial list.
template <typename T> QList<T> listOf(const QJsonValue &answer, const QString &what)
{
    QList<T> records;
    for (const QJsonValue &item : arrayOf(answer, what))
        records.append(T::fromJson(objectOf(item, what)));
    return records;
}

} // namespace

TeamApi::TeamApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

QCoro::Task<QList<TeamRole>> TeamApi::roles()
{
    auto request = client->get(base() / rolesSegment);
    const QJsonValue answer = co_await request;
    co_return listOf<TeamRole>(answer, rolesSegment);
}

QCoro::Task<QList<TeamMember>> TeamApi::members()
{
    auto request = client->get(base() / membersSegment);
    const QJsonValue answer = co_await request;
    co_return listOf<TeamMember>(answer, membersSegment);
}

// The texts are taken by value, so they live in the coroutine's frame and stay valid after the
// caller's own strings are gone.
QCoro::Task<QString> TeamApi::add(QString email, QString roleId)
{
    auto request
        = client->post(base() / membersSegment, QJsonObject { { u"email"_s, email }, { u"roleId"_s, roleId } });
    const QJsonValue answer = co_await request;
    // A missing key gives an undefined value, which isString() refuses just like null or a number.
    const QJsonValue message = objectOf(answer, u"invite"_s).value(u"inviteMessage"_s);
    if (!message.isString())
        throw std::invalid_argument("inviteMessage: a text");
    co_return boundedText(u"inviteMessage"_s, message.toString());
}

QCoro::Task<> TeamApi::remove(QString memberId)
{
    auto request = client->remove(memberPath(memberId));
    co_await request;
}

QCoro::Task<> TeamApi::signOutEverywhere(QString memberId)
{
    auto request = client->post(memberPath(memberId) / u"sign-out"_s);
    co_await request;
}

QCoro::Task<> TeamApi::changeRole(QString memberId, QString roleId)
{
    auto request = client->patch(memberPath(memberId), QJsonObject { { u"roleId"_s, roleId } });
    co_await request;
}

QCoro::Task<> TeamApi::updateRole(QString roleId, QStringList permissions)
{
    // Sends the whole list, not the difference; an empty one goes out as an empty array.
    auto request = client->put(
        base() / rolesSegment / roleId, QJsonObject { { u"permissions"_s, QJsonArray::fromStringList(permissions) } });
    co_await request;
}

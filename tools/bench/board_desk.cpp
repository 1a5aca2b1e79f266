/*
 * Registers canned answers on a fake service, starts a desk against it with a stored refresh
 * token, and drives that desk to the room board. The constructor registers the answers before the
 * desk exists, so the desk's first request already finds them. reach() then waits in two stages,
 * for the shell and then for tiles on the board page, and throws at the stage that fails.
 */
#include "board_desk.h"

#include "app/tollora_app.h"
#include "board_answer.h"
#include "core/net/token_store.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "features/frontdesk/board_page.h"
#include "features/frontdesk/frontdesk_widgets/floor_tiles.h"
#include "features/shell/app_shell.h"
#include "wait.h"

#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Page fades and the tiles' entry motion are over by then.
constexpr auto motionEnds = 3s;
// Both the desk's stored keys and the refresh answer carry this token, so the session goes on with
// the one it began with.
const QString refreshToken = u"refresh1"_s;

// The id h1 has to match the paths in answer(). The same object answers the hotel's opening.
QJsonObject hotel()
{
    const QJsonArray rights { u"rooms.clean"_s, u"booking.create"_s, u"setup.rooms_rates"_s, u"accounts.view"_s,
        u"reports.view"_s };
    return { { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Owner"_s }, { u"roleKind"_s, u"Owner"_s }, { u"permissions"_s, rights } };
}

QJsonObject session()
{
    const QJsonObject user { { u"id"_s, u"u1"_s }, { u"email"_s, u"desk@hotel.in"_s }, { u"name"_s, u"Desk"_s } };
    return { { u"accessToken"_s, u"access1"_s }, { u"refreshToken"_s, refreshToken },
        { u"me"_s, QJsonObject { { u"user"_s, user }, { u"hotels"_s, QJsonArray { hotel() } } } } };
}

} // namespace

BoardDesk::BoardDesk(int rooms)
{
    answer(rooms);
    desk.emplace(
        service, false, QHash<QString, QString> { { QString::fromLatin1(TokenStore::refreshKey), refreshToken } });
}

void BoardDesk::answer(int rooms)
{
    service.on("POST", u"/api/v1/auth/refresh"_s, FakeAnswer::json(session()));
    service.on("POST", u"/api/v1/hotels/h1/open"_s, FakeAnswer::json(hotel()));
    service.on("GET", u"/api/v1/hotels/h1/setup"_s, FakeAnswer::json(boardSetup(rooms)));
    service.on("GET", u"/api/v1/hotels/h1/board"_s, FakeAnswer::json(boardAnswer(rooms)));
}

void BoardDesk::reach()
{
    // Signed in with one hotel, the chooser opens it by itself, as on a desk.
    if (!waitFor([this] { return qobject_cast<AppShell *>(desk->screen()); }, EngineDesk::reachLimit))
        throw std::runtime_error(std::string("the hotel did not open; shown: ")
            + (desk->screen() ? desk->screen()->metaObject()->className() : "nothing"));
    desk->app()->routerView().router().go(Location::parse(u"/app/rooms"_s));
    if (!waitFor([this] { return boardShown(); }, EngineDesk::reachLimit))
        throw std::runtime_error("the room board did not show its rooms");
    // Keeps the motion out of whatever is measured once reach() returns.
    runFor(motionEnds);
}

bool BoardDesk::boardShown() const
{
    // The page can stand while its answer is still awaited, so a floor of tiles must exist too.
    const auto *board = qobject_cast<RoomBoardPage *>(desk->page());
    return board && board->isVisible() && !board->findChildren<FloorTiles *>().isEmpty();
}

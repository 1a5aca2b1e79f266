/*
 * Measures how the drawer keeps up while an arrow key runs through the day book. SwitchDesk first
 * prepares the fake service's answers, then starts the program; reach() must run once before
 * walk(), as it opens the day book and leaves the drawer on the first entry. During a walk the
 * service's handler notes each ask and the waiting loop notes each entry drawn, both on one clock,
 * so the two times can be subtracted. Each walk begins where the one before ended, so the
 * direction has to alternate.
 */
#include "entry_switch_figure.h"

#include "accounts_json.h"
#include "accounts_routes.h"
#include "app/tollora_app.h"
#include "board_answer.h"
#include "core/net/token_store.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "engine_desk.h"
#include "fake_hub.h"
#include "fake_service.h"
#include "features/accounts/day_book/day_book_tab.h"
#include "features/accounts/day_book/desk_table.h"
#include "features/accounts/entry/voucher_body.h"
#include "features/accounts/entry/voucher_frames.h"
#include "features/shell/app_shell.h"
#include "wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QKeyEvent>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int switchEntries = 200;
constexpr auto switchRepeat = 20ms;
const QString switchRefresh = u"refresh1"_s;

QJsonObject switchHotel()
{
    // reports.view is added to the accounts rights before the list goes into the hotel, which both
    // the session and the hotel's open call answer with.
    QJsonArray rights = QJsonArray::fromStringList(accountsRights());
    rights << u"reports.view"_s;
    return { { u"id"_s, u"h1"_s }, { u"name"_s, u"Sagarika"_s }, { u"town"_s, u"Digha"_s },
        { u"roleName"_s, u"Owner"_s }, { u"roleKind"_s, u"Owner"_s }, { u"permissions"_s, rights } };
}

QJsonObject switchSession()
{
    // The refresh token answered is the same one the fake keychain starts with, so the stored
    // token and the session agree from the start.
    const QJsonObject user { { u"id"_s, u"u1"_s }, { u"email"_s, u"desk@hotel.in"_s }, { u"name"_s, u"Desk"_s } };
    return { { u"accessToken"_s, u"access1"_s }, { u"refreshToken"_s, switchRefresh },
        { u"me"_s, QJsonObject { { u"user"_s, user }, { u"hotels"_s, QJsonArray { switchHotel() } } } } };
}

QJsonObject switchEntry(int at)
{
    // Number and amount follow from the position, so entries can be told apart: entry 37 has the
    // id r37, number 137 and amount 137. The handler for a single voucher builds its answer here
    // too, so a row and its drawer show the same entry.
    QJsonObject one = receiptVoucherJson(u"r"_s + QString::number(at));
    one.insert(u"number"_s, QString::number(100 + at));
    one.insert(u"amount"_s, 100 + at);
    return one;
}

// The program on the day book with the drawer open, each entry's read noted as it reaches the
// service and each entry noted as the drawer first draws it.
class SwitchDesk {
public:
    SwitchDesk()
    {
        // The program starts with a refresh token and no access token; this answer to the refresh
        // is what signs it in without the sign-in screen.
        service.on("POST", u"/api/v1/auth/refresh"_s, FakeAnswer::json(switchSession()));
        service.on("POST", u"/api/v1/hotels/h1/open"_s, FakeAnswer::json(switchHotel()));
        service.on("GET", u"/api/v1/hotels/h1/setup"_s, FakeAnswer::json(boardSetup(10)));
        serveAccounts(service);
        service.grant(accountsRights());
        QJsonArray items;
        for (int i = 0; i < switchEntries; ++i)
            items << switchEntry(i);
        // The helper supplies the page's shape; its items, count and days are then replaced. The
        // count must match the 200 items put in.
        QJsonObject page = dayBookPageJson(0, 0, false);
        page.insert(u"items"_s, items);
        QJsonObject total = page.value(u"total"_s).toObject();
        total.insert(u"count"_s, switchEntries);
        // value() gave a copy of the total, so the changed one has to be put back into the page.
        page.insert(u"total"_s, total);
        page.insert(u"days"_s, QJsonArray {});
        service.on("GET", u"/api/v1/hotels/h1/accounts/daybook"_s, FakeAnswer::json(page));
        service.on("GET", u"/api/v1/hotels/h1/accounts/vouchers/:id"_s, [this](const FakeRequest &request) {
            // The id's leading letter is cut off to find the position again: r37 becomes 37.
            const QString id = request.param(u"id"_s);
            // The live tick reads the shown entry again: that is no switch.
            if (asked.isEmpty() || asked.last().first != id)
                asked.append({ id, clock.nsecsElapsed() });
            return FakeAnswer::json(switchEntry(id.mid(1).toInt()));
        });
        // The clock runs before the program starts, because the voucher handler reads it whenever
        // a request comes in.
        clock.start();
        // Made last, once the answers above are in place, since the program may begin asking as
        // soon as it exists.
        desk.emplace(service, true, QHash<QString, QString> { { QString::fromLatin1(TokenStore::refreshKey), switchRefresh } });
    }

    void reach()
    {
        if (!waitFor([this] { return qobject_cast<AppShell *>(desk->screen()); }, EngineDesk::reachLimit))
            throw std::runtime_error("the hotel did not open");
        desk->app()->routerView().router().go(Location::parse(u"/app/accounts/day"_s));
        // Waiting for the last row, r199, shows that the whole list is in the table and not just
        // its first lines.
        if (!waitFor([this] { return tab() && tab()->table() && tab()->table()->placeOf(u"r199"_s).isValid(); },
                EngineDesk::reachLimit))
            throw std::runtime_error("the day book did not list its entries");
        // Keys are sent to the application's focus widget, which needs an active window; without
        // one there may be no receiver for them.
        QApplication::setActiveWindow(desk->app()->window());
        tab()->keyScope()->setFocus();
        press(Qt::Key_Return, false);
        if (!spinUntil([this] { return shownNow() == u"r0"_s; }, EngineDesk::reachLimit))
            throw std::runtime_error("the drawer did not show the first entry");
        // Opening the drawer can move the focus, and walk() sends its arrows to whatever holds it,
        // so the focus goes back to the list.
        tab()->keyScope()->setFocus();
    }

    struct Walk {
        double reads = 0;
        double shortestGap = 0;
        double longestShow = 0;
    };

    // The arrow held through every line; then the drawer settles on the last.
    Walk walk(Qt::Key key, const QString &last)
    {
        // Both records start afresh, or an entry drawn in the walk before would keep its old time
        // and spoil this walk's figure.
        asked.clear();
        firstDrawn.clear();
        // 200 lines need 199 steps. At 20 ms each that is about 3980 ms of holding, so a drawer
        // that reads once every 150 ms asks for roughly 27 entries, not 199.
        for (int i = 0; i + 1 < switchEntries; ++i) {
            // The first press is a plain one and those after it are marked as auto-repeat, as a
            // held key sends them.
            press(key, i > 0);
            const qint64 next = clock.nsecsElapsed() + std::chrono::nanoseconds(switchRepeat).count();
            // The wait ends by itself once 20 ms have passed; the 40 ms is just an upper limit.
            // Each check also looks at the drawer, so an entry drawn between two presses is noted
            // close to when it appeared.
            spinUntil([&] {
                noteDrawn();
                return clock.nsecsElapsed() >= next;
            }, switchRepeat * 2);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        if (!spinUntil([&] {
                noteDrawn();
                return shownNow() == last;
            }, EngineDesk::reachLimit))
            throw std::runtime_error("the drawer did not settle on the last line");
        Walk walked { .reads = double(asked.size()) };
        // Starts far above a real gap so that the first pair of asks replaces it; with fewer than
        // two asks it stays at 1e9.
        walked.shortestGap = 1e9;
        for (qsizetype i = 1; i < asked.size(); ++i)
            walked.shortestGap = std::min(walked.shortestGap, double(asked[i].second - asked[i - 1].second) / 1e6);
        for (const auto &[id, at] : asked) {
            // An entry asked for but passed over before it was drawn has no drawn time and is left
            // out. The clock counts nanoseconds, hence the division by 1e6 for milliseconds.
            if (firstDrawn.contains(id))
                walked.longestShow = std::max(walked.longestShow, double(firstDrawn.value(id) - at) / 1e6);
        }
        if (!firstDrawn.contains(last))
            throw std::runtime_error("the last entry was never drawn");
        return walked;
    }

private:
    // Looked up on each call, and null until the day book's page exists, which is why reach()
    // tests it before using it.
    DayBookTab *tab() const { return desk->app()->findChild<DayBookTab *>(); }

    void press(Qt::Key key, bool held)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), held);
        QApplication::sendEvent(QApplication::focusWidget(), &down);
    }

    // The entry the drawer draws now; empty while it loads.
    QString shownNow() const
    {
        for (const VoucherDrawer *drawer : desk->app()->findChildren<VoucherDrawer *>()) {
            const VoucherBody *body = drawer->body();
            // Hidden drawers are passed over, and so is one whose body has no entry yet.
            if (drawer->isVisible() && body && body->shownEntry())
                return body->shownEntry()->id;
        }
        return {};
    }

    void noteDrawn()
    {
        const QString id = shownNow();
        // The first sighting counts: later checks of the same entry must not move its time.
        if (!id.isEmpty() && !firstDrawn.contains(id))
            firstDrawn.insert(id, clock.nsecsElapsed());
    }

    FakeService service;
    FakeHub hub { service };
    QElapsedTimer clock;
    QList<std::pair<QString, qint64>> asked;
    QHash<QString, qint64> firstDrawn;
    // Declared last, so it is destroyed first, while the service and hub it talks to still exist.
    std::optional<EngineDesk> desk;
};

} // namespace

QList<FigureLine> measureEntrySwitch(const RunPlan &plan)
{
    SwitchDesk desk;
    desk.reach();
    QList<double> reads, gaps, shown;
    bool down = true;
    repeat(plan, [&] {
        const SwitchDesk::Walk walked = down ? desk.walk(Qt::Key_Down, u"r199"_s) : desk.walk(Qt::Key_Up, u"r0"_s);
        // Flipped after warm-ups as well, since they move the cursor too.
        down = !down;
        reads << walked.reads;
        gaps << walked.shortestGap;
        shown << walked.longestShow;
        return walked.longestShow;
    });
    // The lists hold the warm-ups as well, because repeat() drops them from its own result, which
    // is not used here. With one warm-up and ten runs each list has 11 values, and mid(1) keeps
    // the last ten.
    const auto runs = [&plan](const QList<double> &all) { return all.mid(all.size() - plan.runs); };
    return { summarise(u"accounts.entry.switch.reads"_s, u"reads"_s, runs(reads)),
        summarise(u"accounts.entry.switch.read_gap"_s, u"ms"_s, runs(gaps)),
        summarise(u"accounts.entry.switch.shown"_s, u"ms"_s, runs(shown)) };
}

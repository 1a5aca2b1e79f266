/*
 * Times the activity history on an ActivityScreen whose ApiClient talks to a fake service.
 * HistoryBench holds 480 records and answers page requests from them; more presses the list's item
 * for a further page, liveReset bumps the live tick, and both wait in landed until the expected
 * number of rows is there and painted. measureActivityHistory brings the one bench to the right
 * number of pages before each timed step. The wording figure does without the screen and goes over
 * the first 400 records directly.
 */
#include "activity_figure.h"

#include "activity_pages.h"
#include "bench_state.h"
#include "core/live/live_tick.h"
#include "core/net/api_client.h"
#include "core/net/token_store.h"
#include "core/auth/session_providers.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "features/activity/activity_screen.h"
#include "features/activity/before_after.h"
#include "features/activity/history_list.h"
#include "features/activity/sentences/activity_sentence.h"
#include "features/team/team_screens.h"
#include "wait.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int historyPage = 40;
constexpr int shownPages = 10;
constexpr int windowWidth = 1280;
constexpr int windowHeight = 900;
constexpr auto pageWait = 5s;

const QStringList actions { u"hotel.opened"_s, u"member.added"_s, u"roomtype.rate_changed"_s, u"season.changed"_s,
    u"role.changed"_s, u"booking.checked_in"_s, u"payment.received"_s, u"guest.id_added"_s };

// A record of each kind in turn, every few minutes back over a fortnight, by four people.
QJsonObject recordAt(int at)
{
    // Each record is 50 minutes older than the one before, so record 3 is at 18:30 on 16 December
    // and the 480 cover nearly 17 days. The ids fall in step, the newest being the highest.
    const QDateTime when = QDateTime(QDate(2026, 12, 16), QTime(21, 0)).addSecs(-qint64(at) * 50 * 60);
    const QString action = actions[at % actions.size()];
    return { { u"id"_s, 100000 - at }, { u"userId"_s, u"u%1"_s.arg(at % 4) }, { u"userName"_s, u"Staff %1 Sen"_s.arg(at % 4) },
        { u"roleName"_s, at % 2 ? u"Front desk"_s : u"Owner"_s }, { u"action"_s, action },
        { u"summary"_s, u"Did the thing number %1"_s.arg(at) }, { u"subject"_s, u"mita%1@hotel.in"_s.arg(at % 7) },
        { u"oldValue"_s, action == u"season.changed" ? u"dates: 2026-10-01..2026-10-05"_s : u"booking.create,money.collect"_s },
        { u"newValue"_s, action == u"season.changed" ? u"dates: 2026-10-03..2026-10-09"_s : u"Manager,booking.edit"_s },
        { u"platform"_s, at % 3 ? u"windows"_s : u"android"_s }, { u"device"_s, u"Front desk PC"_s },
        { u"createdAt"_s, when.toString(Qt::ISODate) },
        { u"data"_s, QJsonObject { { u"no"_s, 4000 + at }, { u"kind"_s, u"aadhaar"_s }, { u"day"_s, u"2026-12-01"_s } } } };
}

class HistoryBench {
public:
    HistoryBench()
        : api(std::make_shared<ApiClient>(service.baseUrl(), [] { }, std::make_unique<TokenStore>(&keychain)))
        , container({ currentHotelProvider.overrideWith(
                          [] { return std::make_unique<OpenHotel>(QStringList { u"activity.view"_s }); }),
              apiProvider.overrideWithValue(api),
              membersProvider.overrideWith([](Ref &) -> QCoro::Task<QList<TeamMember>> { co_return QList<TeamMember> {}; }) })
    {
        // Two pages more than the ten shown: the eleventh is the one appended, and the twelfth
        // leaves a page still to come behind it.
        for (int at = 0; at < historyPage * (shownPages + 2); ++at)
            items << recordAt(at);
        // The handler reads items when a request comes, so they are filled before the screen is
        // made.
        service.on("GET", u"/api/v1/hotels/:id/activity"_s,
            [this](const FakeRequest &request) { return FakeAnswer::json(activityPage(items, request)); });
        new CtxRoot(&window, Ctx { .width = windowWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(windowWidth, windowHeight);
        screen = new ActivityScreen(container, [] { }, std::nullopt, std::nullopt, &window);
        screen->resize(windowWidth, windowHeight);
        window.show();
        landed(historyPage);
    }

    // "Show more" until `pages` pages are shown.
    void showPages(int pages)
    {
        while (shown() < pages * historyPage)
            more();
    }

    // The time runs from the press to the painted page, with the request, the answer and the
    // reading of it in between.
    double more()
    {
        const qsizetype rows = shown();
        QElapsedTimer clock;
        clock.start();
        screen->list()->pressItem(HistoryList::moreKey);
        landed(rows + historyPage);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    // Waits for exactly one page, so a caller who uses the time must have more rows than that
    // shown beforehand, or the old rows could meet the wait.
    double liveReset()
    {
        QElapsedTimer clock;
        clock.start();
        container.notifier(liveTickProvider).bump();
        landed(historyPage);
        return double(clock.nsecsElapsed()) / 1e6;
    }

    std::vector<ActivityItem> records() const
    {
        std::vector<ActivityItem> read;
        for (int at = 0; at < shownPages * historyPage; ++at)
            read.push_back(ActivityItem::fromJson(items[at]));
        return read;
    }

private:
    qsizetype shown() const { return screen->history().items().size(); }

    // The page is placed, laid out and painted.
    void landed(qsizetype rows)
    {
        // Both parts count: the number of rows shows that the new page is in, and not being busy
        // that the load is over. Five seconds without them end the figure with an error.
        if (!spinUntil([&] { return !screen->history().isBusy() && shown() == rows; }, pageWait))
            throw std::runtime_error("the history page did not land");
        QCoreApplication::processEvents();
        screen->render(&target);
    }

    // Members are destroyed in reverse order, so the window and its screen are gone before the
    // container and the client, and the service goes last.
    FakeService service;
    FakeSecureStorage keychain;
    std::shared_ptr<ApiClient> api;
    ProviderContainer container;
    QList<QJsonObject> items;
    QWidget window;
    ActivityScreen *screen = nullptr;
    QImage target { windowWidth, windowHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureActivityHistory(const RunPlan &plan)
{
    // The smoke only proves the figure works: two pages stand for ten.
    const int pages = plan.quick ? 2 : shownPages;
    HistoryBench bench;
    // The reset is not timed here; it takes the screen back to 40 rows, so each run appends the
    // same second page.
    const QList<double> second = repeat(plan, [&] {
        bench.liveReset();
        return bench.more();
    });
    const QList<double> eleventh = repeat(plan, [&] {
        bench.liveReset();
        bench.showPages(pages);
        return bench.more();
    });
    // Starts from eleven pages, or three in a quick run, so 40 rows can only be the result of the
    // reset.
    const QList<double> reset = repeat(plan, [&] {
        bench.showPages(pages + 1);
        return bench.liveReset();
    });
    const std::vector<ActivityItem> records = bench.records();
    // Holds the subject of records 1, 8, 15 and so on; the other subjects are not in the map.
    const QHash<QString, QString> names { { u"mita1@hotel.in"_s, u"Mita Roy"_s } };
    const QList<double> words = repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        qsizetype said = 0;
        // Each record is worded once in each language, which makes 800 sentences a run.
        for (const Language language : { Language::En, Language::Bn }) {
            const Ctx ctx { .language = language };
            for (const ActivityItem &item : records) {
                said += activitySentence(ctx, item.action, item.data, names, item.newValue, item.oldValue, item.subject,
                    item.summary).size();
                said += beforeAfter(ctx, item).has_value();
            }
        }
        if (said == 0)
            throw std::runtime_error("nothing was worded");
        return double(clock.nsecsElapsed()) / 1e6;
    });
    // An append is named for the rows shown before it: 400 grow to 440, and 40 to 80. A quick run
    // keeps these names though it starts the longer append from two pages.
    return { summarise(u"activity.history.400.append"_s, u"ms"_s, eleventh),
        summarise(u"activity.history.40.append"_s, u"ms"_s, second),
        summarise(u"activity.history.400.live_reset"_s, u"ms"_s, reset),
        summarise(u"activity.history.400.words"_s, u"ms"_s, words) };
}

/*
 * Puts a signed-in hotel on the fake service, with a setup and a board that a test can change
 * between reads. `open` must come first: it registers both answers, signs in and keeps both
 * providers watched through `holder`. The counters and `lastPost` then look back at the requests
 * the service has recorded.
 */
#include "front_desk.h"

#include "core/state/provider_container.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/setup/setup_data/setup_state.h"

#include <QLabel>

using namespace Qt::StringLiterals;

bool FrontDesk::open(const QStringList &rights, const QString &roleKind)
{
    desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, [this](const FakeRequest &) { return FakeAnswer::json(setup); });
    const qint64 startMs = desk.clock.nowMs();
    desk.service.on("GET", u"/api/v1/hotels/:id/board"_s, [this, startMs](const FakeRequest &) {
        QJsonObject answer = board;
        // The fixture's moment plus the time passed since `open` began: a clock moved on by 60000
        // ms gives a `now` one minute later. `board` itself stays as the test set it.
        answer.insert(u"now"_s, BoardFixture::at.addMSecs(desk.clock.nowMs() - startMs).toString(Qt::ISODate));
        return FakeAnswer::json(answer);
    });
    if (!desk.openedWith(ownHotelJson(rights, roleKind)))
        return false;
    desk.container.refresh(setupProvider);
    boardWatch = desk.container.watch(boardProvider, &holder, [](const AsyncValue<BoardData> &) {});
    setupWatch = desk.container.watch(setupProvider, &holder, [](const AsyncValue<SetupData> &) {});
    // The wait gives up after its default timeout, so a read that never yields a value makes
    // `open` return false instead of hanging.
    return QTest::qWaitFor([this] {
        const AsyncValue<BoardData> read = desk.container.read(boardProvider);
        const AsyncValue<SetupData> known = desk.container.read(setupProvider);
        return read.hasValue() && !read.isLoading() && known.hasValue() && !known.isLoading();
    });
}

void FrontDesk::show(ShotSetup shot)
{
    // A zero height is chosen by width: 599 gets 844, 600 gets 860.
    if (!shot.height)
        shot.height = shot.width < 600 ? 844 : 860;
    showWithContext(&window, shot);
}

int FrontDesk::reads(const QString &path) const
{
    return int(desk.service.requestsTo("GET", u"/api/v1/hotels/:id/"_s + path).size());
}

int FrontDesk::posts(const QString &path) const
{
    return int(desk.service.requestsTo("POST", u"/api/v1/hotels/:id/"_s + path).size());
}

QJsonObject FrontDesk::lastPost(const QString &path) const
{
    const QList<FakeRequest> sent = desk.service.requestsTo("POST", u"/api/v1/hotels/:id/"_s + path);
    // An empty object also means nothing was posted; `posts` tells the two apart.
    return sent.isEmpty() ? QJsonObject() : sent.last().json();
}

QStringList shownLabels(const QWidget &root)
{
    QStringList texts;
    // Visibility is judged relative to `root`, so labels count even while `root` itself is not on
    // screen.
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (label->isVisibleTo(&root))
            texts.append(label->text());
    return texts;
}

/*
 * Sends the list of rooms to the API as cleaned and reports the outcome in a toast. start()
 * launches the coroutine, which raises busy, waits for the request, has the board read again on
 * success, and then lowers busy and emits done after success and failure alike. The object may be
 * destroyed with its owner during the wait, in which case the coroutine ends without touching it
 * or signalling.
 */
#include "rooms_cleaning.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/widgets/desk/clock_words.h"
#include "core/widgets/toast.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"

#include <QWidget>

using namespace Qt::StringLiterals;

// Being nested, it can reach the private members, and the coroutine type stays out of the header.
struct RoomsCleaning::Run {
    static QCoro::Task<> of(RoomsCleaning *cleaning)
    {
        const Alive alive(cleaning);
        cleaning->setBusy(true);
        ProviderContainer &container = cleaning->container;
        QWidget *owner = cleaning->owner;
        const QList<BoardRoom> rooms = cleaning->cleaned;
        QStringList ids;
        for (const BoardRoom &room : rooms)
            ids << room.id;
        try {
            const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
            // Thrown inside the try, so a missing API takes the same path as a failed request: an
            // error toast, then busy off and done.
            if (!api)
                throw std::runtime_error("no hotel is open");
            auto request = api->cleaned(ids);
            co_await request;
            if (!alive)
                co_return;
            container.invalidate(boardProvider);
            Toast::show(owner, toastText(Ctx::of(owner), rooms));
        } catch (const std::exception &failure) {
            // A request can also fail after the object is gone, and then owner must not be used
            // for a toast.
            if (!alive)
                co_return;
            Toast::show(owner, errorText(Ctx::of(owner), failure), true);
        }
        if (!alive)
            co_return;
        // Busy goes off before done is emitted, so a slot on done may call start() again.
        cleaning->setBusy(false);
        Q_EMIT cleaning->done();
    }
};

RoomsCleaning::RoomsCleaning(ProviderContainer &container, QList<BoardRoom> rooms, QWidget *owner)
    : QObject(owner)
    , container(container)
    , cleaned(std::move(rooms))
    , owner(owner)
{ }

void RoomsCleaning::start()
{
    // The coroutine sets busy before its first wait, so a second call during the request does
    // nothing.
    if (!busy)
        Run::of(this);
}

void RoomsCleaning::setBusy(bool value)
{
    busy = value;
    Q_EMIT busyChanged(busy);
}

QStringList RoomsCleaning::numbers() const { return numbersOf(cleaned); }

QStringList RoomsCleaning::numbersOf(const QList<BoardRoom> &rooms)
{
    QStringList numbers;
    for (const BoardRoom &room : rooms)
        numbers << room.number;
    return numbers;
}

QString RoomsCleaning::toastText(const Ctx &ctx, const QList<BoardRoom> &rooms)
{
    return roomListWords(numbersOf(rooms))
        + tr2(ctx, u" cleaned · free on every screen"_s, u" পরিষ্কার · সব স্ক্রিনে খালি"_s);
}

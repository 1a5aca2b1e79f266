/*
 * Runs a card's request on the open hotel's GuestsApi, with the busy flag raised before the first
 * wait so that a second press returns at once.
 */
#include "card_call.h"

#include "core/async/alive.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/widgets/toast.h"
#include "features/guests/guests_api.h"
#include "features/guests/guests_state.h"

QCoro::Task<> runCardCall(CardCall call, std::function<QCoro::Task<bool>(GuestsApi &api)> request)
{
    const std::shared_ptr<GuestsApi> api = call.container.read(guestsApiProvider);
    if (!api || call.busy)
        co_return;
    call.busy = true;
    call.redraw();
    const Alive alive(call.card);
    try {
        const bool drawAgain = co_await request(*api);
        if (!alive || !drawAgain)
            co_return;
    } catch (const std::exception &e) {
        if (alive)
            Toast::show(call.card, errorText(call.words, e), true);
    }
    // The card may have gone during the wait, and call.words and call.busy with it, so neither is
    // touched before this test.
    if (!alive)
        co_return;
    call.busy = false;
    call.redraw();
}

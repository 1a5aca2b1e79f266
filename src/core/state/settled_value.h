#pragma once
// Awaiting an async value's answer from outside a build:
//
//     const AsyncValue<Names> names = co_await settledValue(container, namesProvider);
//
// Watches the value while it waits, so an auto-disposed one is not dropped before it answers.
// Gives the value once it is not loading: its data, or its failure beside any earlier data.

#include "core/state/provider_container.h"

#include <QObject>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Opens once, a turn after it was told to, so nobody resumes inside the container's delivery.
class SettleGate final : public QObject {
    Q_OBJECT
public:
    void openSoon();

Q_SIGNALS:
    void opened();
};

namespace state_detail {

template <ProviderSource Held> QCoro::Task<typename Held::Value> awaitSettled(ProviderContainer &container, Held source)
{
    using V = typename Held::Value;
    // Both outlive this frame by a turn: the gate goes later, and the watch with it.
    const auto gate = std::shared_ptr<SettleGate>(new SettleGate, [](SettleGate *made) { made->deleteLater(); });
    const auto answer = std::make_shared<std::optional<V>>();
    container.watch(source, gate.get(), [answer, gate = gate.get()](const V &value) {
        if (*answer || value.isLoading())
            return;
        *answer = value;
        gate->openSoon();
    });
    if (!*answer)
        co_await qCoro(gate.get(), &SettleGate::opened);
    co_return **answer;
}

} // namespace state_detail

template <ProviderSource S> QCoro::Task<typename S::Value> settledValue(ProviderContainer &container, const S &source)
{
    return state_detail::awaitSettled(container, heldCopy(source));
}

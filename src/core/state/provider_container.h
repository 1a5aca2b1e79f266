#pragma once
// The state container: providers are global descriptors, their values live in a container.
//
// Kinds (declare them as globals, `extern const` in a header and defined in the .cpp):
//     const Provider<T> p(build, lifetime)              build: T(Ref &)
//     const ProviderFamily<T, Arg> f(build, lifetime)   build: T(Ref &, const Arg &); use f(arg)
//     const AsyncProvider<T> a(build, lifetime)         build: QCoro::Task<T>(Ref &); value AsyncValue<T>
//     const AsyncFamily<T, Arg> af(build, lifetime)
//     const NotifierProvider<N> n;                      N: Notifier<T> or AsyncNotifier<T>
//     const NotifierFamily<N, Arg> nf;                  N made with N(arg) unless a factory is given
// Lifetime::KeepAlive (the default) keeps a value until the container ends; Lifetime::AutoDispose
// drops it at the end of the turn in which its last watcher, listener or view went (a
// re-subscribe within that turn keeps it), and builds it again when it is wanted again.
//
// Inside a build, through its Ref: watch (a dependency: a change builds the value again, on the
// same notifier instance for notifiers), read (no dependency), listen (old and new value, at
// once), notifier, invalidate, invalidateSelf, onDispose (runs before the next build and when
// dropped). `p.select(part)` watches only a part; watchers then build again only when it changes.
// Values compare with == when they can: an equal new value notifies nobody.
//
// Rebuilds are coalesced: a change marks watchers, and they build at the end of the event-loop
// turn (or at once when read), so N changes in one turn build each watcher once. A value that
// nobody subscribes to is built again only when read, so a query watching LiveTick re-reads
// only while something watches it.
//
// Async values: a build shows loading while its task runs, keeping the last data
// (isRefreshing); its answer is stored only if no newer build (or a notifier's setState) came
// meanwhile; a failure is stored with the last data; invalidate re-reads (the retry). Inside an
// async build every Ref call after a co_await throws StaleBuild once the build was overtaken or
// dropped, which ends it quietly; test `ref.isCurrent()` before other work.
//
// Views, each subscription tied to a QObject (it ends when the object is destroyed; nothing is
// ever called on a destroyed object):
//     container.watch(p, this, [this](const T &value) { show(value); });   // now, then at most once per turn
//     container.listen(p, this, [this](const T &before, const T &after) { ... }); // every change, at once
// Hotel scope: hotel-bound providers watch the open hotel's id (a selection of the current
// hotel); when it changes they build again, and what they made for the old hotel is released
// (and its onDispose run).
//
// Overrides replace a provider in one container: ProviderContainer c({p.overrideWithValue(v)}).
// Everything runs on the one UI thread.

#include "core/state/notifier.h"
#include "core/state/provider.h"

class QObject;

namespace state_detail {
class Graph;
struct SubscriptionRecord;
} // namespace state_detail

// A view's subscription; it also ends with its QObject or its container.
class Subscription {
public:
    Subscription() = default;
    void close();
    bool isActive() const;

private:
    friend class ProviderContainer;
    explicit Subscription(std::weak_ptr<state_detail::SubscriptionRecord> record)
        : record(std::move(record))
    { }

    std::weak_ptr<state_detail::SubscriptionRecord> record;
};

class ProviderContainer {
public:
    explicit ProviderContainer(const std::vector<Override> &overrides = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer &) = delete;
    ProviderContainer &operator=(const ProviderContainer &) = delete;

    // Throws what the value's build threw.
    template <ProviderSource S> typename S::Value read(const S &source)
    {
        return source.pick(readErased(source.key()));
    }

    // Calls `onValue` now with the current value, then with the latest value at the end of every
    // turn in which it changed, while `context` lives.
    template <ProviderSource S>
    Subscription watch(const S &source, QObject *context, std::function<void(const typename S::Value &)> onValue);

    // Calls `onChange` with the value before and after every change, while `context` lives.
    template <ProviderSource S>
    Subscription listen(const S &source, QObject *context,
        std::function<void(const typename S::Value &previous, const typename S::Value &next)> onChange)
    {
        return subscribe(source.key(), context, false, state_detail::listenerFor(source, std::move(onChange)), false);
    }

    template <typename N> N &notifier(const NotifierWatchable<N> &provider)
    {
        return static_cast<state_detail::NotifierBehaviour<N> &>(behaviourOf(provider.key())).notifier();
    }

    // Built again when next read, or at the end of the turn when something subscribes to it.
    void invalidate(const WatchableBase &provider);
    void invalidate(const FamilyBase &family);

    // Invalidated and read at once.
    template <ProviderSource S> typename S::Value refresh(const S &source)
    {
        invalidateKey(source.key());
        return read(source);
    }

    // Runs now what waits for the end of the turn: rebuilds, view deliveries, drops.
    void flush();

private:
    const state_detail::ErasedBox &readErased(const ProviderKey &key);
    state_detail::Behaviour &behaviourOf(const ProviderKey &key);
    void invalidateKey(const ProviderKey &key);
    Subscription subscribe(
        const ProviderKey &key, QObject *context, bool coalesced, state_detail::Change onChange, bool deliverNow);

    std::unique_ptr<state_detail::Graph> graph;
};

template <ProviderSource S>
Subscription ProviderContainer::watch(
    const S &source, QObject *context, std::function<void(const typename S::Value &)> onValue)
{
    using V = typename S::Value;
    // An equal value is not delivered again (a change and a change back within one turn).
    auto deliver = [source = heldCopy(source), onValue = std::move(onValue), last = std::optional<V>()](
                       const state_detail::ErasedBox *, const state_detail::ErasedBox &now) mutable {
        if constexpr (std::equality_comparable<V>) {
            V value = source.pick(now);
            if (last && *last == value)
                return;
            last = value;
            onValue(value);
        } else {
            onValue(source.pick(now));
        }
    };
    return subscribe(source.key(), context, true, std::move(deliver), true);
}

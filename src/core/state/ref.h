#pragma once
// The handle a build gets: what it watches becomes a dependency of the value it builds.
// A Ref belongs to one build; once the value was built again or dropped, every use but
// isCurrent() and invalidation throws StaleBuild (an async build stops there; the container
// drops whatever it would have given).

#include "core/state/source.h"

#include <QtGlobal>

#include <exception>
#include <functional>
#include <memory>

class ProviderContainer;
template <typename N> class NotifierWatchable;

namespace state_detail {
struct ElementLink;
class Graph;
template <typename N> class NotifierBehaviour;
class ElementAccess;
} // namespace state_detail

class StaleBuild : public std::exception {
public:
    const char *what() const noexcept override { return "the build was replaced or dropped"; }
};

class Ref {
public:
    // The current value; the value being built is built again when it changes.
    template <ProviderSource S> typename S::Value watch(const S &source) const;

    // The current value, without a dependency.
    template <ProviderSource S> typename S::Value read(const S &source) const
    {
        return source.pick(readErased(source.key()));
    }

    // Every later change, at once, until this value is built again or dropped; keeps `source` alive.
    template <ProviderSource S>
    void listen(const S &source,
        std::function<void(const typename S::Value &previous, const typename S::Value &next)> onChange) const;

    template <typename N> N &notifier(const NotifierWatchable<N> &provider) const;

    // Invalidation never throws, so a timer or callback may do it with a stale Ref.
    void invalidate(const WatchableBase &provider) const;
    void invalidate(const FamilyBase &family) const;
    void invalidateSelf() const;

    // Runs when this build is replaced by the next one or the value is dropped.
    void onDispose(std::function<void()> callback) const;

    // This build is the value's latest and the value is still held.
    bool isCurrent() const;

    // The container the value lives in; it outlives every value it holds.
    ProviderContainer &container() const;

private:
    friend class state_detail::Graph;
    friend class state_detail::ElementAccess;

    Ref(std::weak_ptr<state_detail::ElementLink> link, quint64 generation);

    std::shared_ptr<state_detail::ElementLink> current() const; // throws StaleBuild unless current
    const state_detail::ErasedBox &depend(const ProviderKey &key, const state_detail::FilterFactory &makeFilter) const;
    const state_detail::ErasedBox &readErased(const ProviderKey &key) const;
    void subscribe(const ProviderKey &key, state_detail::Change onChange) const;
    state_detail::Behaviour &behaviourOf(const ProviderKey &key) const;

    std::weak_ptr<state_detail::ElementLink> link;
    quint64 generation;
};

namespace state_detail {

// What behaviours and notifiers do to the element behind a Ref.
class ElementAccess {
public:
    // None before the first value, or once the element is dropped.
    static const ErasedBox *valueOf(const Ref &ref);
    // Nothing happens once the element is dropped.
    static void publish(const Ref &ref, std::unique_ptr<const ErasedBox> value, bool changed);
    // An async answer is stored only while its token is current: a new build or a set replaces it.
    static quint64 answerToken(const Ref &ref);
    static bool answerIsCurrent(const Ref &ref, quint64 token);
    static void supersedeAnswer(const Ref &ref);
};

template <typename T> bool differs(const T &a, const T &b)
{
    if constexpr (std::equality_comparable<T>)
        return !(a == b);
    else
        return true;
}

template <typename T> void publishValue(const Ref &ref, T value)
{
    const auto *old = static_cast<const Box<T> *>(ElementAccess::valueOf(ref));
    const bool changed = !old || differs(old->value, value);
    ElementAccess::publish(ref, std::make_unique<const Box<T>>(std::move(value)), changed);
}

// Told to every watcher even when it equals the value before.
template <typename T> void replaceValue(const Ref &ref, T value)
{
    ElementAccess::publish(ref, std::make_unique<const Box<T>>(std::move(value)), true);
}

// Turns a typed listener into a Change; a selection reports only changes of its part.
template <ProviderSource S>
Change listenerFor(const S &source, std::function<void(const typename S::Value &, const typename S::Value &)> onChange)
{
    return
        [source = heldCopy(source), onChange = std::move(onChange)](const ErasedBox *previous, const ErasedBox &next) {
            if (!previous)
                return;
            if constexpr (S::selects) {
                const auto before = source.pick(*previous);
                const auto after = source.pick(next);
                if (!(before == after))
                    onChange(before, after);
            } else {
                onChange(source.pick(*previous), source.pick(next));
            }
        };
}

} // namespace state_detail

template <ProviderSource S> typename S::Value Ref::watch(const S &source) const
{
    if constexpr (S::selects) {
        auto makeFilter = [&source](const state_detail::ErasedBox &seen) -> state_detail::Filter {
            return [source, seenPart = source.pick(seen)](
                       const state_detail::ErasedBox &next) { return !(source.pick(next) == seenPart); };
        };
        return source.pick(depend(source.key(), makeFilter));
    } else {
        return source.pick(depend(source.key(), {}));
    }
}

template <ProviderSource S>
void Ref::listen(const S &source,
    std::function<void(const typename S::Value &previous, const typename S::Value &next)> onChange) const
{
    subscribe(source.key(), state_detail::listenerFor(source, std::move(onChange)));
}

template <typename N> N &Ref::notifier(const NotifierWatchable<N> &provider) const
{
    return static_cast<state_detail::NotifierBehaviour<N> &>(behaviourOf(provider.key())).notifier();
}

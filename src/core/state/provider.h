/*
 * Turns typed build functions into Behaviour factories and pairs them with the keys under which a
 * container finds their values. A provider holds one Descriptor, and its address identifies the
 * value; a family adds a boxed argument to that address, so one descriptor serves many values.
 * When a behaviour is built it either publishes its result at once or publishes a loading state
 * and starts a coroutine, which publishes later if its answer is still wanted. An override pairs
 * the same descriptor with another factory, so existing keys stay valid.
 */
#pragma once
// Providers: global descriptors whose values live in a container.
//
//     const Provider<int> doubledProvider([](Ref &ref) { return 2 * ref.watch(countProvider); });
//     const ProviderFamily<Room, QString> roomProvider([](Ref &ref, const QString &id) { ... });
//     const AsyncProvider<Booking> bookingsProvider([](Ref &ref) -> QCoro::Task<Booking> { ... },
//                                                   Lifetime::AutoDispose);
//
// A family's argument must be ordered (operator<; `auto operator<=>(const Key &) const = default`).

#include "core/state/async_value.h"
#include "core/state/ref.h"

#include <qcoro/qcorotask.h>

namespace state_detail {

template <typename T> class ComputedBehaviour final : public Behaviour {
public:
    explicit ComputedBehaviour(std::function<T(Ref &)> make)
        : make(std::move(make))
    { }
    // If make throws, publishValue is never reached, so the failed build publishes nothing itself.
    void build(Ref &ref) override { publishValue<T>(ref, make(ref)); }

private:
    std::function<T(Ref &)> make;
};

template <typename T> using AsyncStart = std::function<QCoro::Task<T>(Ref &)>;

// Runs one async read to its end. The frame holds the Ref and the start function (with its
// argument and captures) for as long as the read runs, whatever happens to the element.
template <typename T> QCoro::Task<> settle(Ref ref, std::shared_ptr<const AsyncStart<T>> start)
{
    // Taken before the build function runs, so that whatever raises the element's answer counter
    // during the wait outdates this read. A read that started at 3 is dropped once a notifier's
    // setState has raised the counter to 4.
    const quint64 token = ElementAccess::answerToken(ref);
    std::optional<T> answer;
    std::exception_ptr failure;
    try {
        // Inside the try, so a throw from the start function itself is caught like one from the
        // awaited task.
        answer.emplace(co_await (*start)(ref));
    } catch (const StaleBuild &) {
        // The build used a Ref that was overtaken or dropped, so this is no failure to show.
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!ElementAccess::answerIsCurrent(ref, token))
        co_return;
    // Looked up after the wait, because the box may have been replaced meanwhile. The copy below
    // keeps the old state independent of that box while the new one is published.
    const auto *current = static_cast<const Box<AsyncValue<T>> *>(ElementAccess::valueOf(ref));
    const AsyncValue<T> before = current ? current->value : AsyncValue<T>::loading();
    // Exactly one of answer and failure is set here. A failure is built on the previous state,
    // which is how the last data survives it.
    publishValue(ref, answer ? AsyncValue<T>::data(std::move(*answer)) : before.failedWith(failure));
}

// Shows loading (keeping the last data) and starts the read.
template <typename T> void beginRead(Ref &ref, std::shared_ptr<const AsyncStart<T>> start)
{
    const auto *current = static_cast<const Box<AsyncValue<T>> *>(ElementAccess::valueOf(ref));
    // Must come before settle: a QCoro task starts running at once, so a read that never suspends
    // publishes its answer inside the next call, and loading would then overwrite it.
    publishValue(ref, current ? current->value.reloading() : AsyncValue<T>::loading());
    // The returned task is dropped on purpose; a QCoro coroutine runs on without it, and its frame
    // owns what it needs.
    settle<T>(ref, std::move(start));
}

// Shares the start function with the reads it begins, so a read still waiting can outlive this
// behaviour.
template <typename T> class AsyncBehaviour final : public Behaviour {
public:
    explicit AsyncBehaviour(std::shared_ptr<const AsyncStart<T>> start)
        : start(std::move(start))
    { }
    void build(Ref &ref) override { beginRead<T>(ref, start); }

private:
    std::shared_ptr<const AsyncStart<T>> start;
};

// The cast is unchecked: it relies on the family boxing its argument as the same Arg. The pointer
// must not be null, so this is for families only.
template <typename Arg> const Arg &argOf(const ErasedArg *arg) { return static_cast<const ArgBox<Arg> &>(*arg).value; }

template <typename T> BehaviourFactory computed(std::function<T(Ref &)> make)
{
    // The factory can be called many times, so it copies make into each behaviour instead of
    // moving it.
    return [make = std::move(make)](const ErasedArg *) { return std::make_unique<ComputedBehaviour<T>>(make); };
}

template <typename T, typename Arg> BehaviourFactory computedMember(std::function<T(Ref &, const Arg &)> make)
{
    return [make = std::move(make)](const ErasedArg *arg) {
        // The argument is copied out of its box, so the behaviour does not depend on the key
        // staying alive.
        return std::make_unique<ComputedBehaviour<T>>(
            [make, arg = argOf<Arg>(arg)](Ref &ref) { return make(ref, arg); });
    };
}

template <typename T> BehaviourFactory asynchronous(AsyncStart<T> start)
{
    // One function object serves all behaviours of this factory, so state captured by pointer or
    // reference is shared between them.
    auto shared = std::make_shared<const AsyncStart<T>>(std::move(start));
    return [shared](const ErasedArg *) { return std::make_unique<AsyncBehaviour<T>>(shared); };
}

template <typename T, typename Arg>
BehaviourFactory asynchronousMember(std::function<QCoro::Task<T>(Ref &, const Arg &)> start)
{
    return [start = std::move(start)](const ErasedArg *arg) {
        // The closure owns the argument because a coroutine taking it by const reference stores
        // only the reference. The shared pointer held by settle keeps that argument alive across
        // each co_await.
        return std::make_unique<AsyncBehaviour<T>>(std::make_shared<const AsyncStart<T>>(
            [start, arg = argOf<Arg>(arg)](Ref &ref) { return start(ref, arg); }));
    };
}

} // namespace state_detail

// A value built from other values.
template <typename T> class Provider final : public Watchable<T> {
public:
    using Build = std::function<T(Ref &)>;

    // The base is initialised before the descriptor member, so the key may only keep the address
    // here, not read through it.
    explicit Provider(Build build, Lifetime lifetime = Lifetime::KeepAlive)
        : Watchable<T>(ProviderKey(&descriptor, nullptr))
        , descriptor(state_detail::computed<T>(std::move(build)), lifetime)
    { }
    // A copy would carry a key that still points at the original's descriptor.
    Provider(const Provider &) = delete;
    Provider &operator=(const Provider &) = delete;

    Override overrideWith(Build build) const
    {
        return Override(&descriptor, state_detail::computed<T>(std::move(build)));
    }
    Override overrideWithValue(T value) const
    {
        // The lambda returns a copy, so a later rebuild gives the same value again.
        return overrideWith([value = std::move(value)](Ref &) { return value; });
    }

private:
    state_detail::Descriptor descriptor;
};

template <typename T, typename Arg> class ProviderFamily final : public FamilyBase {
public:
    using Build = std::function<T(Ref &, const Arg &)>;

    explicit ProviderFamily(Build build, Lifetime lifetime = Lifetime::KeepAlive)
        : FamilyBase(state_detail::computedMember<T, Arg>(std::move(build)), lifetime)
    { }

    Watchable<T> operator()(Arg arg) const
    {
        // Each call makes a new box, so equal arguments meet in one element through the ordering
        // of their values, not through the address of the box.
        return Watchable<T>(
            ProviderKey(&descriptor(), std::make_shared<const state_detail::ArgBox<Arg>>(std::move(arg))));
    }
    Override overrideWith(Build build) const
    {
        return Override(&descriptor(), state_detail::computedMember<T, Arg>(std::move(build)));
    }
};

// A value read asynchronously, as AsyncValue<T>. An answer overtaken by a newer build is dropped.
template <typename T> class AsyncProvider final : public Watchable<AsyncValue<T>> {
public:
    using Build = std::function<QCoro::Task<T>(Ref &)>;

    explicit AsyncProvider(Build build, Lifetime lifetime = Lifetime::KeepAlive)
        : Watchable<AsyncValue<T>>(ProviderKey(&descriptor, nullptr))
        , descriptor(state_detail::asynchronous<T>(std::move(build)), lifetime)
    { }
    AsyncProvider(const AsyncProvider &) = delete;
    AsyncProvider &operator=(const AsyncProvider &) = delete;

    Override overrideWith(Build build) const
    {
        return Override(&descriptor, state_detail::asynchronous<T>(std::move(build)));
    }
    Override overrideWithValue(T value) const
    {
        // This coroutine never suspends, so data follows loading before the build returns. It
        // reads value from the closure, which settle keeps alive.
        return overrideWith([value = std::move(value)](Ref &) -> QCoro::Task<T> { co_return value; });
    }

private:
    state_detail::Descriptor descriptor;
};

template <typename T, typename Arg> class AsyncFamily final : public FamilyBase {
public:
    using Build = std::function<QCoro::Task<T>(Ref &, const Arg &)>;

    explicit AsyncFamily(Build build, Lifetime lifetime = Lifetime::KeepAlive)
        : FamilyBase(state_detail::asynchronousMember<T, Arg>(std::move(build)), lifetime)
    { }

    Watchable<AsyncValue<T>> operator()(Arg arg) const
    {
        // The argument type stays Arg; only the watched value is wrapped, since the element stores
        // the AsyncValue and not a bare T.
        return Watchable<AsyncValue<T>>(
            ProviderKey(&descriptor(), std::make_shared<const state_detail::ArgBox<Arg>>(std::move(arg))));
    }
    Override overrideWith(Build build) const
    {
        return Override(&descriptor(), state_detail::asynchronousMember<T, Arg>(std::move(build)));
    }
};

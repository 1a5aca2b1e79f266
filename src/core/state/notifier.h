#pragma once
// Notifiers: a controller class that owns a state. Its build gives the state (and may watch
// other providers, building again on the same instance when they change); its own methods
// change it with setState, which notifies at once. One instance per element, made on first use.
//
//     class LocaleController : public Notifier<Language> {
//     public:
//         void set(Language language) { setState(language); ... }
//     protected:
//         Language build(Ref &ref) override { ... }
//     };
//     const NotifierProvider<LocaleController> localeProvider;
//     ...
//     container.notifier(localeProvider).set(Language::Bn);
//
// AsyncNotifier<T> builds with a task; its state is AsyncValue<T>. A notifier is a QObject, so a
// method that awaits can take `const Alive alive(this)` and test it after every co_await.

#include "core/state/provider.h"

#include <QObject>

#include <optional>
#include <stdexcept>

class NotifierBase : public QObject {
public:
    ~NotifierBase() override;

protected:
    NotifierBase() = default;
    // The Ref of the latest build, for reading, listening and invalidating outside the build.
    const Ref &ref() const;
    // The current state's box; throws before the first build, StaleBuild once dropped.
    const state_detail::ErasedBox &currentBox() const;

private:
    template <typename N> friend class state_detail::NotifierBehaviour;

    void start(Ref &ref, const std::shared_ptr<NotifierBase> &self)
    {
        latest = ref;
        runBuild(ref, self);
    }
    virtual void runBuild(Ref &ref, const std::shared_ptr<NotifierBase> &self) = 0;

    std::optional<Ref> latest;
};

template <typename T> class Notifier : public NotifierBase {
public:
    using State = T;

    const T &state() const { return static_cast<const state_detail::Box<T> &>(currentBox()).value; }

protected:
    // How a new state is told: an equal one tells nobody, unless the state stands for an event
    // (a new answer of the service) that its watchers follow even when nothing in it changed.
    enum class Telling { WhenChanged, Always };

    virtual T build(Ref &ref) = 0;
    // What build returns is told this way.
    virtual Telling buildTelling() const { return Telling::WhenChanged; }
    // Not from build: what build returns is the state.
    void setState(T value) { state_detail::publishValue<T>(ref(), std::move(value)); }
    // Tells every watcher, equal or not.
    void replaceState(T value) { state_detail::replaceValue<T>(ref(), std::move(value)); }

private:
    void runBuild(Ref &ref, const std::shared_ptr<NotifierBase> &) override
    {
        if (buildTelling() == Telling::Always)
            state_detail::replaceValue<T>(ref, build(ref));
        else
            state_detail::publishValue<T>(ref, build(ref));
    }
};

template <typename T> class AsyncNotifier : public NotifierBase {
public:
    using State = AsyncValue<T>;

    const AsyncValue<T> &state() const
    {
        return static_cast<const state_detail::Box<AsyncValue<T>> &>(currentBox()).value;
    }

protected:
    virtual QCoro::Task<T> build(Ref &ref) = 0;
    // Replaces the state; the answer of a read still running is dropped.
    void setState(AsyncValue<T> value)
    {
        state_detail::ElementAccess::supersedeAnswer(ref());
        state_detail::publishValue(ref(), std::move(value));
    }

private:
    void runBuild(Ref &ref, const std::shared_ptr<NotifierBase> &self) override
    {
        // The read holds the notifier, so its build never runs on a destroyed object.
        auto held = std::static_pointer_cast<AsyncNotifier>(self);
        state_detail::beginRead<T>(ref, std::make_shared<const state_detail::AsyncStart<T>>([held](Ref &buildRef) {
            return held->build(buildRef);
        }));
    }
};

namespace state_detail {

template <typename N> class NotifierBehaviour final : public Behaviour {
public:
    explicit NotifierBehaviour(std::function<std::unique_ptr<N>()> make)
        : make(std::move(make))
    { }

    void build(Ref &ref) override
    {
        if (!instance)
            instance = std::shared_ptr<N>(make());
        static_cast<NotifierBase &>(*instance).start(ref, instance);
    }
    N &notifier()
    {
        if (!instance)
            throw std::logic_error("the notifier could not be made");
        return *instance;
    }

private:
    std::function<std::unique_ptr<N>()> make;
    std::shared_ptr<N> instance;
};

template <typename N> BehaviourFactory notifierOf(std::function<std::unique_ptr<N>()> make)
{
    return [make = std::move(make)](const ErasedArg *) { return std::make_unique<NotifierBehaviour<N>>(make); };
}

template <typename N, typename Arg> BehaviourFactory notifierMember(std::function<std::unique_ptr<N>(const Arg &)> make)
{
    return [make = std::move(make)](const ErasedArg *arg) {
        return std::make_unique<NotifierBehaviour<N>>([make, arg = argOf<Arg>(arg)] { return make(arg); });
    };
}

} // namespace state_detail

// A provider whose value is a notifier's state; container.notifier(p) gives the notifier.
template <typename N> class NotifierWatchable : public Watchable<typename N::State> {
public:
    using Watchable<typename N::State>::Watchable;
};

template <typename N> class NotifierProvider final : public NotifierWatchable<N> {
public:
    using Make = std::function<std::unique_ptr<N>()>;

    explicit NotifierProvider(Lifetime lifetime = Lifetime::KeepAlive)
        : NotifierProvider([] { return std::make_unique<N>(); }, lifetime)
    { }
    explicit NotifierProvider(Make make, Lifetime lifetime = Lifetime::KeepAlive)
        : NotifierWatchable<N>(ProviderKey(&descriptor, nullptr))
        , descriptor(state_detail::notifierOf<N>(std::move(make)), lifetime)
    { }
    NotifierProvider(const NotifierProvider &) = delete;
    NotifierProvider &operator=(const NotifierProvider &) = delete;

    // Another notifier in its place, typically a subclass of N made for a test.
    Override overrideWith(Make make) const
    {
        return Override(&descriptor, state_detail::notifierOf<N>(std::move(make)));
    }

private:
    state_detail::Descriptor descriptor;
};

template <typename N, typename Arg> class NotifierFamily final : public FamilyBase {
public:
    using Make = std::function<std::unique_ptr<N>(const Arg &)>;

    explicit NotifierFamily(Lifetime lifetime = Lifetime::KeepAlive)
        : NotifierFamily([](const Arg &arg) { return std::make_unique<N>(arg); }, lifetime)
    { }
    explicit NotifierFamily(Make make, Lifetime lifetime = Lifetime::KeepAlive)
        : FamilyBase(state_detail::notifierMember<N, Arg>(std::move(make)), lifetime)
    { }

    NotifierWatchable<N> operator()(Arg arg) const
    {
        return NotifierWatchable<N>(
            ProviderKey(&descriptor(), std::make_shared<const state_detail::ArgBox<Arg>>(std::move(arg))));
    }
    Override overrideWith(Make make) const
    {
        return Override(&descriptor(), state_detail::notifierMember<N, Arg>(std::move(make)));
    }
};

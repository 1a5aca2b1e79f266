#pragma once
// The type-erased pieces every provider is made of. Values, arguments and behaviours are held
// behind these small interfaces so that the graph of the container is plain code in one .cpp;
// the typed headers only wrap them.

#include <functional>
#include <memory>

class Ref;

// Whether a value outlives its last watcher.
enum class Lifetime {
    KeepAlive, // stays until the container ends
    AutoDispose, // dropped at the end of the turn in which nobody watches or listens to it any more
};

namespace state_detail {

// One value of a provider.
class ErasedBox {
public:
    virtual ~ErasedBox() = default;
};

template <typename T> class Box final : public ErasedBox {
public:
    explicit Box(T value)
        : value(std::move(value))
    { }
    const T value;
};

// The argument of a family member. Members of one family hold the same type.
class ErasedArg {
public:
    virtual ~ErasedArg() = default;
    virtual bool less(const ErasedArg &other) const = 0;
};

template <typename A> class ArgBox final : public ErasedArg {
public:
    explicit ArgBox(A value)
        : value(std::move(value))
    { }
    bool less(const ErasedArg &other) const override { return value < static_cast<const ArgBox &>(other).value; }
    const A value;
};

// What one element does when it is built: it publishes its value through the Ref.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void build(Ref &ref) = 0;
};

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>(const ErasedArg *arg)>;

// Told of a change: the value before (none when a watcher is given the current value) and after.
using Change = std::function<void(const ErasedBox *previous, const ErasedBox &next)>;
// Asked when a watched value changed: whether the watcher must build again.
using Filter = std::function<bool(const ErasedBox &next)>;
// Makes the filter of one watch from the value the watcher saw.
using FilterFactory = std::function<Filter(const ErasedBox &seen)>;

// The identity of a provider or of a whole family: how its elements behave and how long they live.
class Descriptor {
public:
    Descriptor(BehaviourFactory factory, Lifetime lifetime)
        : factory(std::move(factory))
        , lifetime(lifetime)
    { }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    const BehaviourFactory factory;
    const Lifetime lifetime;
};

} // namespace state_detail

// One value in a container: a provider, or one member of a family (its descriptor and argument).
class ProviderKey {
public:
    ProviderKey(const state_detail::Descriptor *descriptor, std::shared_ptr<const state_detail::ErasedArg> arg)
        : descriptor(descriptor)
        , arg(std::move(arg))
    { }

    const state_detail::Descriptor *descriptor;
    std::shared_ptr<const state_detail::ErasedArg> arg; // none outside families

    bool operator<(const ProviderKey &other) const;
};

// A provider (or a whole family) replaced inside one container, for tests and for the entry.
class Override {
public:
    Override(const state_detail::Descriptor *target, state_detail::BehaviourFactory factory)
        : target(target)
        , factory(std::move(factory))
    { }

    const state_detail::Descriptor *target;
    state_detail::BehaviourFactory factory;
};

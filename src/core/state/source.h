#pragma once
// What a Ref or a container can watch: a provider, a member of a family, or a selection of
// either (only a part of the value, so watchers rebuild only when that part changes).

#include "core/state/state_types.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

// Any watchable value, by its key; enough to invalidate it.
class WatchableBase {
public:
    explicit WatchableBase(ProviderKey key)
        : providerKey(std::move(key))
    { }
    const ProviderKey &key() const { return providerKey; }

private:
    ProviderKey providerKey;
};

template <typename S> class Selection;

// A watchable value of type T: a provider or one member of a family.
template <typename T> class Watchable : public WatchableBase {
public:
    using Value = T;
    static constexpr bool selects = false;

    using WatchableBase::WatchableBase;

    static const T &pick(const state_detail::ErasedBox &box)
    {
        return static_cast<const state_detail::Box<T> &>(box).value;
    }

    // Only the part `part` gives (a function or a member pointer); it must be comparable.
    template <typename F> auto select(F part) const
    {
        using S = std::decay_t<std::invoke_result_t<F, const T &>>;
        static_assert(std::equality_comparable<S>, "a selected part must be comparable");
        return Selection<S>(key(),
            [part = std::move(part)](const state_detail::ErasedBox &box) -> S { return std::invoke(part, pick(box)); });
    }
};

template <typename S> class Selection {
public:
    using Value = S;
    static constexpr bool selects = true;
    using Picker = std::function<S(const state_detail::ErasedBox &)>;

    Selection(ProviderKey key, Picker picker)
        : providerKey(std::move(key))
        , picker(std::move(picker))
    { }

    const ProviderKey &key() const { return providerKey; }
    S pick(const state_detail::ErasedBox &box) const { return picker(box); }

private:
    ProviderKey providerKey;
    Picker picker;
};

template <typename S>
concept ProviderSource = requires(const S &source, const state_detail::ErasedBox &box)
{
    typename S::Value;
    {
        source.key()
        } -> std::convertible_to<const ProviderKey &>;
    {
        source.pick(box)
        } -> std::convertible_to<typename S::Value>;
    {
        S::selects
        } -> std::convertible_to<bool>;
};

// A copy to keep in callbacks: providers themselves are global and never copied.
template <ProviderSource S> auto heldCopy(const S &source)
{
    if constexpr (S::selects)
        return source;
    else
        return Watchable<typename S::Value>(source.key());
}

// A whole family, for invalidating every member at once.
class FamilyBase {
public:
    FamilyBase(state_detail::BehaviourFactory factory, Lifetime lifetime)
        : familyDescriptor(std::move(factory), lifetime)
    { }
    FamilyBase(const FamilyBase &) = delete;
    FamilyBase &operator=(const FamilyBase &) = delete;

    const state_detail::Descriptor &descriptor() const { return familyDescriptor; }

private:
    state_detail::Descriptor familyDescriptor;
};

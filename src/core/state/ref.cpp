/*
 * Ties a Ref to its element through a weak link and the number of the build it was made for.
 * Watching, reading, listening and onDispose go through current(), which throws StaleBuild for an
 * overtaken build. Invalidating and the ElementAccess functions need only the link, so they still
 * work from an older build's Ref.
 */
#include "ref.h"

#include "core/state/element_graph.h"

using state_detail::ElementLink;

Ref::Ref(std::weak_ptr<ElementLink> link, quint64 generation)
    : link(std::move(link))
    , generation(generation)
{ }

bool Ref::isCurrent() const
{
    const auto held = link.lock();
    // A Ref made for build 2 stops being current when the element's generation becomes 3, although
    // the link still locks.
    return held && held->element->generation == generation && !held->graph->isClosing();
}

ProviderContainer &Ref::container() const { return current()->graph->container(); }

std::shared_ptr<ElementLink> Ref::current() const
{
    if (!isCurrent())
        throw StaleBuild();
    // Returned as a shared pointer so that the link stays held while the caller uses it.
    return link.lock();
}

const state_detail::ErasedBox &Ref::depend(const ProviderKey &key, const state_detail::FilterFactory &makeFilter) const
{
    const auto held = current();
    return held->graph->depend(*held->element, key, makeFilter);
}

const state_detail::ErasedBox &Ref::readErased(const ProviderKey &key) const { return current()->graph->read(key); }

void Ref::subscribe(const ProviderKey &key, state_detail::Change onChange) const
{
    const auto held = current();
    // No context object is given; the listening element is the owner instead.
    held->graph->subscribe(key, nullptr, held->element, false, std::move(onChange), false);
}

state_detail::Behaviour &Ref::behaviourOf(const ProviderKey &key) const { return current()->graph->behaviourOf(key); }

void Ref::invalidate(const WatchableBase &provider) const
{
    // The generation is not compared, so a callback left from an earlier build can still
    // invalidate. Once the element is gone this does nothing.
    const auto held = link.lock();
    if (held && !held->graph->isClosing())
        held->graph->invalidate(provider.key());
}

void Ref::invalidate(const FamilyBase &family) const
{
    const auto held = link.lock();
    if (held && !held->graph->isClosing())
        held->graph->invalidateAll(family.descriptor());
}

void Ref::invalidateSelf() const
{
    const auto held = link.lock();
    if (held && !held->graph->isClosing())
        held->graph->invalidate(*held->element);
}

void Ref::onDispose(std::function<void()> callback) const
{
    // Going through current() keeps an overtaken build from adding its callback to those of a
    // newer one.
    current()->element->disposers.push_back(std::move(callback));
}

namespace state_detail {

const ErasedBox *ElementAccess::valueOf(const Ref &ref)
{
    // Null means either that the element is gone or that it has no value yet.
    const auto held = ref.link.lock();
    return held ? held->element->value.get() : nullptr;
}

void ElementAccess::publish(const Ref &ref, std::unique_ptr<const ErasedBox> value, bool changed)
{
    const auto held = ref.link.lock();
    if (held && !held->graph->isClosing())
        held->graph->publish(*held->element, std::move(value), changed);
}

quint64 ElementAccess::answerToken(const Ref &ref)
{
    const auto held = ref.link.lock();
    // The 0 for a missing element cannot pass as current later, because answerIsCurrent also needs
    // the link.
    return held ? held->element->answer : 0;
}

bool ElementAccess::answerIsCurrent(const Ref &ref, quint64 token)
{
    const auto held = ref.link.lock();
    return held && held->element->answer == token && !held->graph->isClosing();
}

void ElementAccess::supersedeAnswer(const Ref &ref)
{
    // Publishes nothing; it only makes tokens taken earlier fail their comparison.
    if (const auto held = ref.link.lock())
        ++held->element->answer;
}

} // namespace state_detail

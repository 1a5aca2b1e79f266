/*
 * Forwards the container's calls to the Graph it owns, and lets a Subscription end or test its
 * record there.
 */
#include "provider_container.h"

#include "core/state/element_graph.h"

void Subscription::close()
{
    // The element is cleared on closing, so a second close, or one after the record is gone, does
    // nothing.
    if (const auto held = record.lock(); held && held->element)
        held->graph->close(*held);
}

bool Subscription::isActive() const
{
    const auto held = record.lock();
    return held && held->element;
}

ProviderContainer::ProviderContainer(const std::vector<Override> &overrides)
    : graph(std::make_unique<state_detail::Graph>(*this, overrides))
{ }

// Defined here because destroying the unique_ptr needs the complete Graph type.
ProviderContainer::~ProviderContainer() = default;

void ProviderContainer::invalidate(const WatchableBase &provider) { graph->invalidate(provider.key()); }

void ProviderContainer::invalidate(const FamilyBase &family) { graph->invalidateAll(family.descriptor()); }

void ProviderContainer::invalidateKey(const ProviderKey &key) { graph->invalidate(key); }

void ProviderContainer::flush() { graph->flush(); }

const state_detail::ErasedBox &ProviderContainer::readErased(const ProviderKey &key) { return graph->read(key); }

state_detail::Behaviour &ProviderContainer::behaviourOf(const ProviderKey &key) { return graph->behaviourOf(key); }

Subscription ProviderContainer::subscribe(
    const ProviderKey &key, QObject *context, bool coalesced, state_detail::Change onChange, bool deliverNow)
{
    Q_ASSERT(context);
    // The null owner marks a view's subscription. The handle holds the record weakly, so letting
    // go of the handle does not end it.
    return Subscription(graph->subscribe(key, context, nullptr, coalesced, std::move(onChange), deliverNow));
}

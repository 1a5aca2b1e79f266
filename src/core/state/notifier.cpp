/*
 * Lets a notifier reach its stored state through the Ref of its latest build.
 */
#include "notifier.h"

NotifierBase::~NotifierBase() = default;

const Ref &NotifierBase::ref() const
{
    Q_ASSERT(latest);
    return *latest;
}

const state_detail::ErasedBox &NotifierBase::currentBox() const
{
    if (const auto *box = state_detail::ElementAccess::valueOf(ref()))
        return *box;
    // A current Ref without a value means that the first build has not published yet.
    if (ref().isCurrent())
        throw std::logic_error("a notifier's state was read before its build gave one");
    throw StaleBuild();
}

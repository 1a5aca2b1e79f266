/*
 * Builds the next state from the present one; an empty argument keeps the old value, so copy
 * cannot clear the last note.
 */
#include "live_state.h"

LiveState LiveState::copy(std::optional<LiveStatus> status, std::optional<ChangedNote> last,
                          std::optional<int> seq) const
{
    LiveState next = *this;
    next.statusValue = status.value_or(statusValue);
    if (last)
        next.lastValue = std::move(last);
    next.seqValue = seq.value_or(seqValue);
    return next;
}

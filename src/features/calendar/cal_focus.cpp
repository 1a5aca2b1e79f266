/*
 * Numbers requests from 1 and hands out the latest only while its number is above `taken`, which
 * starts at 0.
 */
#include "cal_focus.h"

const NotifierProvider<CalFocus> calFocusProvider;

std::optional<CalFocusRequest> CalFocus::build(Ref &) { return std::nullopt; }

void CalFocus::show(const QDate &date) { setState(CalFocusRequest { date, state() ? state()->seq + 1 : 1 }); }

std::optional<QDate> CalFocus::take()
{
    if (!state() || state()->seq <= taken)
        return std::nullopt;
    taken = state()->seq;
    return state()->date;
}

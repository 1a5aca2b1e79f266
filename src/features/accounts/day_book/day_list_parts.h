#pragma once
// What the desk table and the phone's day list share: the words of an empty list and of the
// "Show more" button, and what a press on one of their items does.

#include "day_book_rules.h"

#include <QString>

#include <functional>

struct Ctx;

// "No vouchers …": with a filter, or for the period.
QString noVouchersText(const Ctx &ctx, bool filtered);
// "Show N more", or "Try again" after the next page failed.
QString showMoreText(const Ctx &ctx, const DayBookShown &shown, bool moreFailed);
// "dk-more" asks for the next page unless one is being read (a failed one is asked again);
// "dk-row-" and a voucher's id opens that voucher by its index in the shown list.
void pressDayListItem(const QString &key, const DayBookShown &shown, bool moreFailed, const std::function<void()> &more,
    const std::function<void(int)> &open);

/*
 * Words the list for when it is empty or can go on, and turns the key of a pressed item back into
 * a callback. The keys "dk-more" and "dk-row-" plus an id must match those DeskTable gives its
 * painted items.
 */
#include "day_list_parts.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"

using namespace Qt::StringLiterals;

QString noVouchersText(const Ctx &ctx, bool filtered)
{
    return filtered ? tr2(ctx, u"No vouchers match the filter."_s, u"ফিল্টারে কোনো ভাউচার মেলেনি।"_s)
                    : tr2(ctx, u"No vouchers in this period. Press F2 to change the date, Alt+F2 for a period."_s,
                          u"এই সময়ে কোনো ভাউচার নেই। তারিখ বদলাতে F2, সময়ের জন্য Alt+F2।"_s);
}

QString showMoreText(const Ctx &ctx, const DayBookShown &shown, bool moreFailed)
{
    if (moreFailed)
        return tr2(ctx, u"Try again"_s, u"আবার চেষ্টা করুন"_s);
    const QString n = L10nX::n(ctx, double(showMoreCount(shown)));
    return tr2(ctx, u"Show "_s + n + u" more"_s, u"আরও "_s + n + u"টি দেখুন"_s);
}

void pressDayListItem(const QString &key, const DayBookShown &shown, bool moreFailed, const std::function<void()> &more,
    const std::function<void(int)> &open)
{
    if (key == u"dk-more"_s) {
        if (more && (!shown.loadingMore || moreFailed))
            more();
        return;
    }
    // The index is looked up afresh from the id, so a key whose voucher has left the list does
    // nothing.
    for (int i = 0; i < shown.vouchers.size(); ++i)
        if (u"dk-row-"_s + shown.vouchers[i].id == key && open)
            return open(i);
}

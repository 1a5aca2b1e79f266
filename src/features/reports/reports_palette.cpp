#include "reports_screens.h"

#include "core/auth/hotel_summary.h"
#include "core/format/l10n_x.h"
#include "features/reports/rep_kind.h"

using namespace Qt::StringLiterals;

QList<PaletteItem> reportsPalette(
    const Ctx &ctx, const HotelSummary &hotel, const std::function<void(const QString &path)> &go)
{
    if (!hotel.can(u"register.export"_s))
        return {};
    const QString path = u"/app/reports/"_s + RepKind(RepKind::police).name();
    return { { .label = tr2(ctx, u"Police register"_s, u"পুলিশ রেজিস্টার"_s),
        .icon = u"local_police"_s,
        .action = [go, path] { go(path); },
        .group = PaletteGroup::goTo,
        .hint = std::nullopt,
        .keywords = u"police register form c thana foreign guests পুলিশ রেজিস্টার থানা ফর্ম সি"_s } };
}

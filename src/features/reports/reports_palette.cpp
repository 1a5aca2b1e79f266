/*
 * Builds the command palette's list of report entries. reportsPalette() is called with the current
 * context and hotel, and each entry carries a callback that either navigates through `go` or opens
 * a dialog given in `actions`. The list is a snapshot: labels and hints are worded when it is
 * built, so it must be built again after a language change.
 */
#include "reports_screens.h"

#include "core/auth/hotel_summary.h"
#include "core/format/l10n_x.h"
#include "features/reports/rep_kind.h"
#include "features/reports/reports_words/rep_words.h"

using namespace Qt::StringLiterals;

namespace {

// Puts the area's name before the entry's own, as in "Reports · Dashboard".
QString reportsLabel(const Ctx &ctx, const QString &name) { return tr2(ctx, u"Reports · "_s, u"রিপোর্ট · "_s) + name; }

} // namespace

QList<PaletteItem> reportsPalette(const Ctx &ctx, const HotelSummary &hotel,
    const std::function<void(const QString &path)> &go, const RepPaletteActions &actions)
{
    // Without this right the list is empty, so the two actions are withheld too.
    if (!hotel.can(u"reports.view"_s))
        return {};
    QList<PaletteItem> items { { .label = reportsLabel(ctx, RepWordsX::groupWord(ctx, RepGroup::dash)),
        .icon = u"dashboard"_s,
        .action = [go] { go(u"/app/reports"_s); },
        .group = PaletteGroup::goTo,
        .hint = std::nullopt,
        .keywords = u"reports dashboard report রিপোর্ট ড্যাশবোর্ড"_s } };
    // The kind's name ends the path and is also a search keyword, so renaming a kind changes both.
    // `go` and `path` are captured by value because the callback runs after this call has
    // returned.
    for (RepKind kind : RepKind::all()) {
        const QString path = u"/app/reports/"_s + kind.name();
        items << PaletteItem { .label = reportsLabel(ctx, RepWordsX::repName(ctx, kind)),
            .icon = kind.icon(),
            .action = [go, path] { go(path); },
            .group = PaletteGroup::goTo,
            .hint = RepWordsX::repHint(ctx, kind),
            .keywords = u"report reports রিপোর্ট "_s + kind.name() };
    }
    if (actions.todaySummary)
        items << PaletteItem { .label = tr2(ctx, u"Today’s summary"_s, u"আজকের সারাংশ"_s),
            .icon = u"chat"_s,
            .action = actions.todaySummary,
            .group = PaletteGroup::actions,
            .hint = std::nullopt,
            .keywords = u"today summary whatsapp owner আজকের সারাংশ"_s };
    if (actions.monthExcel)
        items << PaletteItem { .label = tr2(ctx, u"Month in Excel"_s, u"মাসের Excel"_s),
            .icon = u"grid_on"_s,
            .action = actions.monthExcel,
            .group = PaletteGroup::actions,
            .hint = std::nullopt,
            .keywords = u"month excel ca file মাসের excel"_s };
    return items;
}

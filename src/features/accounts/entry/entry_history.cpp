/*
 * Looks up the recorded actions about one entry and lists them under a heading. The widget hides
 * itself first and starts the coroutine from its constructor; it becomes visible again only after
 * matching actions have arrived and their rows and count are in place.
 */
#include "entry_history.h"

#include "core/async/alive.h"
#include "core/auth/session_providers.h"
#include "core/format/l10n_x.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/pane_layout.h"
#include "entry_rules.h"
#include "features/activity/activity_row.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int historyLimit = 200;

} // namespace

EntryHistory::EntryHistory(ProviderContainer &container, const Voucher &entry, const QString &hotelId, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"voucher-history"_s);
    columnOf(this, 0);
    hide();
    read(container, entry, hotelId);
}

// The entry and hotel id are taken by value because the coroutine outlives the constructor's
// reference arguments.
QCoro::Task<> EntryHistory::read(ProviderContainer &container, Voucher entry, QString hotelId)
{
    const Alive alive(this);
    QList<ActivityItem> items;
    try {
        auto reading = fetchActivityAbout(container.read(apiProvider), hotelId,
            [entry](const ActivityItem &item) { return isAboutEntry(item, entry); }, historyLimit);
        items = entryHistoryOf(co_await reading, entry);
    } catch (const std::exception &) {
        // The history is a help, not the entry: a failed read leaves it out.
        co_return;
    }
    // The widget may have been destroyed during the await, so this check must precede any use of
    // its layout or members.
    if (!alive || items.isEmpty())
        co_return;
    const Ctx &c = Ctx::forMeasuring(this);
    layout()->addWidget(new SectionLabel(tr2(c, u"History of this entry"_s, u"এই এন্ট্রির ইতিহাস"_s).toUpper(), { 0, 6, 0, 2 }));
    for (qsizetype at = 0; at < items.size(); ++at)
        layout()->addWidget(new ActivityRow(items[at], at > 0, {}, false));
    count = int(items.size());
    show();
}

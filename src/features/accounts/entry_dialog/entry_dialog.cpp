#include "entry_dialog.h"

#include "core/layout/page_placeholder.h"
#include "core/overlay/overlay.h"

#include <QPointer>

using namespace Qt::StringLiterals;

QCoro::Task<> openEntry(
    ProviderContainer &, QWidget *context, QString type, std::optional<Voucher> change, std::optional<EntryPrefill>)
{
    auto held = std::make_shared<QPointer<QWidget>>();
    auto panel = std::make_unique<PagePlaceholder>(u"openEntry"_s,
        PagePlaceholder::Arguments { { u"type"_s, type }, { u"change"_s, change ? change->id : QString() } }, [held] {
            if (*held)
                Overlay::dismiss(*held);
        });
    *held = panel.get();
    co_await Overlay::open(context, std::move(panel), { .maxWidth = 560 });
}

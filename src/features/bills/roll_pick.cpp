/*
 * Finds, offers and remembers the roll printer this device prints on. The picking coroutine waits
 * twice: for the list of printers, then for a dialog in which a tapped row closes with its index,
 * and that index leads back to the printer. The choice goes into the shared Prefs, from where the
 * stored printer is read the next time.
 */
#include "roll_pick.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/text_block.h"
#include "features/help/help_alert_dialog.h"
#include "features/help/show_help_dialog.h"
#include "features/setup/setup_widgets/small_controls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int pickListWidth = 420;
constexpr int pickRowGap = 8;

} // namespace

// None as well while the shared Prefs are not there yet, so a none here does not prove that no
// printer was ever picked.
std::optional<RollPrinter> storedRollPrinter(ProviderContainer &container)
{
    const std::shared_ptr<Prefs> prefs = container.read(sharedPrefsProvider);
    return prefs ? RollPrinter::load(*prefs) : std::nullopt;
}

// The container is held by reference across both waits, so it must outlive the task; the guide
// comes by value and lives in the coroutine itself.
QCoro::Task<std::optional<RollPrinter>> pickRollPrinter(ProviderContainer &container, QWidget *context, QString guide)
{
    // The context may be destroyed while the printers are being listed; without this check Ctx::of
    // would read a dead widget.
    const Alive alive(context);
    const QList<RollPrinter> printers = co_await availableRollPrinters(container);
    if (!alive)
        co_return std::nullopt;
    const Ctx &ctx = Ctx::of(context);
    auto *content = new QWidget;
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(pickRowGap);
    if (printers.isEmpty())
        list->addWidget(new TextBlock(tr2(ctx, u"No printer is set up on this PC. Add the roll printer in Windows first."_s,
                                          u"এই পিসিতে কোনো প্রিন্টার নেই। আগে উইন্ডোজে রোল প্রিন্টার যোগ করুন।"_s),
            { .size = 14 }, &TolloraColors::ink));
    for (qsizetype i = 0; i < printers.size(); ++i) {
        const RollPrinter &printer = printers.at(i);
        // The row hands back its index, not the printer; the list stays in the coroutine until the
        // dialog closes, so the index still fits it.
        auto *row = new PickChip(printer.name, PickLook::normal, [i, content] { Overlay::close(content, int(i)); },
            printer.address, printer.link == RollLink::bluetooth ? u"bluetooth"_s : u"print"_s);
        row->setObjectName(u"roll-printer-"_s + QString::number(i));
        list->addWidget(row);
    }
    content->setFixedWidth(pickListWidth);
    auto *close = new SmallButton(tr2(ctx, u"Close"_s, u"বন্ধ করুন"_s), [content] { Overlay::close(content); });
    close->setObjectName(u"roll-pick-close"_s);
    auto dialog = std::make_unique<HelpAlertDialog>(container, HelpAlertParts { .slug = guide,
        .title = new TextBlock(tr2(ctx, u"Pick the roll printer"_s, u"রোল প্রিন্টার বাছুন"_s), { .size = 18, .weight = QFont::Bold },
            &TolloraColors::ink),
        .content = content,
        .actions = { close } });
    const std::optional<QVariant> picked = co_await showHelpDialog(context, std::move(dialog));
    // Closing without a pick gives no value or one that is no int; both leave the Prefs untouched.
    if (!picked || !picked->canConvert<int>())
        co_return std::nullopt;
    const RollPrinter printer = printers.value(picked->toInt());
    // Without Prefs the printer is still returned for this use, but is not remembered.
    if (const std::shared_ptr<Prefs> prefs = container.read(sharedPrefsProvider))
        printer.save(*prefs);
    co_return printer;
}

/*
 * Shows the chosen roll printer with a button, offers 48 or 42 letters a line, and runs the dialog
 * that picks a printer and saves it. The pick travels as a row number: a tap closes the overlay
 * with the row's index, and pickRollPrinter() looks it up in the same list the rows were built
 * from. Saving and loading both go through the shared preferences, which may not be there.
 */
#include "roll_printer_pick.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/help/help_alert_dialog.h"
#include "core/help/show_help_dialog.h"
#include "core/overlay/overlay.h"
#include "core/settings/prefs.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/print_sheet_frame.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/print_sheet/printer_box.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int pickWidth = 420;
constexpr int printerRowGap = 8;
constexpr int wideLetters = 48;
constexpr int narrowLetters = 42;

QWidget *printerRows(const Ctx &ctx, const QList<RollPrinter> &printers)
{
    auto *content = new QWidget;
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(printerRowGap);
    if (printers.isEmpty())
        list->addWidget(new TextBlock(tr2(ctx, u"No printer is set up on this PC. Add the roll printer in Windows first."_s,
                                          u"এই পিসিতে কোনো প্রিন্টার নেই। আগে উইন্ডোজে রোল প্রিন্টার যোগ করুন।"_s),
            { .size = 14 }, &TolloraColors::ink));
    // The index is both the tap's result and part of the row's name, so rows must keep the order
    // of `printers`.
    for (qsizetype i = 0; i < printers.size(); ++i) {
        const RollPrinter &printer = printers.at(i);
        // Captures the index and the content widget, not `printer`, which is a reference into the
        // caller's list. The index goes out as an int, the type pickRollPrinter() tests for.
        auto *row = new PickChip(printer.name, PickLook::normal, [i, content] { Overlay::close(content, int(i)); },
            printer.address, printer.link == RollLink::bluetooth ? u"bluetooth"_s : u"print"_s);
        row->setObjectName(u"roll-printer-"_s + QString::number(i));
        list->addWidget(row);
    }
    content->setFixedWidth(pickWidth);
    return content;
}

} // namespace

QWidget *rollPrinterBox(const Ctx &ctx, const std::optional<RollPrinter> &printer, std::function<void()> onPick)
{
    auto *change = new SmallButton(printer ? tr2(ctx, u"Change"_s, u"বদলান"_s) : tr2(ctx, u"Pick"_s, u"বাছুন"_s),
        std::move(onPick));
    change->setObjectName(u"roll-pick"_s);
    return new PrinterBox(rollLook(),
        printer ? tr2(ctx, u"Roll printer · "_s, u"রোল প্রিন্টার · "_s) + printer->name
                : tr2(ctx, u"No roll printer picked yet"_s, u"এখনও রোল প্রিন্টার বাছা হয়নি"_s),
        tr2(ctx, u"USB, on this Reception PC"_s, u"USB, এই রিসেপশন পিসিতে"_s), { change });
}

QWidget *rollLettersField(const Ctx &ctx, int letters, const QString &key, std::function<void(int)> onChoose)
{
    // The labels are written in the reader's language, while the value handed back is the plain
    // number.
    auto *choices = new ChoiceRow({ { wideLetters, L10nX::n(ctx, wideLetters), {} },
                                      { narrowLetters, L10nX::n(ctx, narrowLetters), {} } },
        letters, [onChoose = std::move(onChoose)](const QVariant &value) { onChoose(value.toInt()); });
    choices->setObjectName(key);
    return new FieldBox(tr2(ctx, u"Letters a line"_s, u"লাইনে অক্ষর"_s), choices);
}

// `guide` is taken by value so that it lives in the coroutine across its waits. `container` is a
// reference, read again after the dialog closes, so it must outlive the task.
QCoro::Task<std::optional<RollPrinter>> pickRollPrinter(ProviderContainer &container, QWidget *over, QString guide)
{
    // Set up before the first wait, since `over` may be destroyed while the printers are being
    // listed. Without the check below, Ctx::of() would read a widget that is gone.
    const Alive alive(over);
    const QList<RollPrinter> printers = co_await availableRollPrinters(container);
    if (!alive)
        co_return std::nullopt;
    const Ctx &ctx = Ctx::of(over);
    QWidget *content = printerRows(ctx, printers);
    // Closes with no value, which ends as no pick below.
    auto *close = new SmallButton(tr2(ctx, u"Close"_s, u"বন্ধ করুন"_s), [content] { Overlay::close(content); });
    close->setObjectName(u"roll-pick-close"_s);
    auto dialog = std::make_unique<HelpAlertDialog>(container, HelpAlertParts { .slug = guide,
        .title = new TextBlock(tr2(ctx, u"Pick the roll printer"_s, u"রোল প্রিন্টার বাছুন"_s),
            { .size = 18, .weight = QFont::Bold }, &TolloraColors::ink),
        .content = content,
        .actions = { close } });
    // After this wait only the local list and the container are used, not `over`, so no second
    // alive check follows.
    const std::optional<QVariant> picked = co_await showHelpDialog(over, std::move(dialog));
    // A dialog closed without a row number leaves the stored printer as it was.
    if (!picked || !picked->canConvert<int>())
        co_return std::nullopt;
    // A tap on the third row gives 2, and that is the printer's place in the list.
    const RollPrinter printer = printers.value(picked->toInt());
    // Without preferences the pick is still returned for this sheet; it is just not kept.
    if (const std::shared_ptr<Prefs> prefs = container.read(sharedPrefsProvider))
        printer.save(*prefs);
    co_return printer;
}

std::optional<RollPrinter> storedRollPrinter(ProviderContainer &container)
{
    // No preferences counts the same as no printer stored.
    const std::shared_ptr<Prefs> prefs = container.read(sharedPrefsProvider);
    return prefs ? RollPrinter::load(*prefs) : std::nullopt;
}

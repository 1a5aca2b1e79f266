/*
 * Times two stages of the command palette over made-up ledgers: building the item list, and
 * filtering it again after a key. itemsLine times accountsLedgerItems alone; refilterLine opens
 * the palette once with the items already made, then times one key a run against that same open
 * palette. Each line has a PaletteWindow of its own, which lives until its runs are over.
 */
#include "ledger_palette_figure.h"

#include "accounts_json.h"
#include "core/theme/ctx_root.h"
#include "features/accounts/accounts_screens.h"
#include "features/shell/command_palette/command_palette.h"
#include "wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int ledgerGroups = 200;
constexpr auto paletteEntryEnds = 600ms;

// That many ledgers over 200 groups, as the service sends them for pickers.
AccLedgerNames ledgerNames(int ledgers)
{
    // The groups of accGroupsJson come first, and the list is filled up to 200 with expense groups
    // numbered by their place.
    QJsonArray groups = accGroupsJson();
    for (int at = groups.size(); at < ledgerGroups; ++at)
        groups.append(accGroupJson(u"group_%1"_s.arg(at), u"expense"_s, u"indirect_expenses"_s, at + 1));
    QJsonArray all;
    for (int at = 0; at < ledgers; ++at) {
        // Ledgers go round group_8 to group_199: ledger 0 and ledger 192 both land in group_8.
        // Those names all exist only while accGroupsJson gives no more than eight groups.
        QJsonObject ledger
            = accLedgerJson(u"L%1"_s.arg(at), u"Guest %1"_s.arg(at), u"group_%1"_s.arg(8 + at % (ledgerGroups - 8)));
        // Padded to eight digits after 98: ledger 123 gets 9800000123.
        ledger.insert(u"mobile"_s, u"98%1"_s.arg(at, 8, 10, QChar(u'0')));
        all.append(ledger);
    }
    return AccLedgerNames::fromJson({ { u"groups"_s, groups }, { u"ledgers"_s, all } });
}

double msOfLedgers(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

struct PaletteWindow {
    QWidget window;

    PaletteWindow()
    {
        new CtxRoot(&window, Ctx { .width = 1280 });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(1280, 800);
        window.show();
    }
};

const AccGo nowhere = [](const QString &) {};

FigureLine itemsLine(const RunPlan &plan, int ledgers)
{
    PaletteWindow at;
    const AccLedgerNames names = ledgerNames(ledgers);
    return summarise(u"palette.ledger_items.%1"_s.arg(ledgers), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        const QList<PaletteItem> items = accountsLedgerItems(&at.window, names, nowhere);
        const double ms = msOfLedgers(clock);
        if (items.size() != ledgers)
            throw std::runtime_error("the palette lost ledgers");
        return ms;
    }));
}

// Taken by value so the list lives in the coroutine's own frame, not in a caller's temporary.
LatePaletteItems itemsNow(QList<PaletteItem> items) { co_return items; }

// sendEvent delivers the key at once; processEvents then runs what the key posted, so the caller's
// clock covers both.
void typeOnLedgers(QLineEdit *query, bool takeBack)
{
    QKeyEvent press(
        QEvent::KeyPress, takeBack ? Qt::Key_Backspace : Qt::Key_T, Qt::NoModifier, takeBack ? QString() : u"t"_s);
    QCoreApplication::sendEvent(query, &press);
    QCoreApplication::processEvents();
}

FigureLine refilterLine(const RunPlan &plan, int ledgers)
{
    PaletteWindow at;
    showCommandPalette(&at.window, {}, itemsNow(accountsLedgerItems(&at.window, ledgerNames(ledgers), nowhere)));
    QCoreApplication::processEvents();
    auto *query = at.window.findChild<QLineEdit *>(u"palette_query"_s);
    if (!query)
        throw std::runtime_error("the palette did not open");
    // Every ledger is "Guest …": the query finds them all, the most a key can list.
    query->setText(u"gues"_s);
    // Waited out before the first clock starts, so these 600 ms after opening stay out of the
    // figure.
    runFor(paletteEntryEnds);
    // Runs alternate: t makes "guest", Backspace makes "gues" again, so the text does not grow
    // from run to run.
    bool takeBack = false;
    return summarise(u"palette.refilter.ledgers.%1"_s.arg(ledgers), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        typeOnLedgers(query, takeBack);
        takeBack = !takeBack;
        return msOfLedgers(clock);
    }));
}

} // namespace

QList<FigureLine> measureLedgerPalette(const RunPlan &plan)
{
    const FigureLine items = itemsLine(plan, 5000);
    const FigureLine manyItems = itemsLine(plan, 20000);
    const FigureLine refilter = refilterLine(plan, 5000);
    const FigureLine manyRefilter = refilterLine(plan, 20000);
    return { items, manyItems, ratioOf(u"palette.ledger_items.ratio"_s, manyItems, items), refilter, manyRefilter,
        ratioOf(u"palette.refilter.ledgers.ratio"_s, manyRefilter, refilter) };
}

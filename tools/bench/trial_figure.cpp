/*
 * Times a trial balance table with many guest ledgers, first on opening and then with all its
 * groups opened. Opening makes the walk over the books, the rows and a new card, and paints the
 * part that fits the viewport. Opening all groups works on the walk and the card left by the last
 * opening, so it can only come second. The page is made afresh for each size, and the two opening
 * figures give the ratio.
 */
#include "trial_figure.h"

#include "accounts_json.h"

#include "core/theme/ctx_root.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/reports/trial_rows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int tbFewGuests = 5000;
constexpr int tbManyGuests = 20000;
constexpr int tbPageWidth = 1200;
constexpr int tbScreenHeight = 900;

double tbMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// The small books' answer with that many guests owing, each a ledger of the answer's own.
TrialBalance trialNaming(int guests)
{
    TrialBalance trial = TrialBalance::fromJson(trialBalanceJson());
    // The copy that every guest starts from; if the sample has no guest, value() gives a default
    // ledger instead of failing.
    const AccLedger model = trial.guests.value(0);
    for (int i = 0; i < guests; ++i) {
        AccLedger guest = model;
        guest.id = u"tb-guest-%1"_s.arg(i);
        // The names count down while the ids count up: of 5,000 guests the first is Guest 5000 and
        // the last Guest 1, so the list does not arrive in the order of its names.
        guest.name = u"Guest %1"_s.arg(guests - i);
        trial.guests.append(guest);
        // The row is tied to its ledger by the id. Amounts lie between 100.5 and 9,099.5: guest 0
        // owes 100.5, and guest 250 owes 350.5, as 9,250 wraps round to 250.
        trial.rows.append({ guest.id, 100 + (i * 37) % 9000 + 0.5 });
    }
    return trial;
}

struct TrialPage {
    explicit TrialPage(int guests)
        : books(AccBooks::fromJson(accBooksJson()))
        , trial(trialNaming(guests))
    {
        new CtxRoot(&window, Ctx { .width = tbPageWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(tbPageWidth, tbScreenHeight);
        scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        scroll->resize(tbPageWidth, tbScreenHeight);
        window.show();
    }

    double open()
    {
        QElapsedTimer clock;
        clock.start();
        // Has to come before the rows, which are made from the walk. Building it is part of the
        // timed cost.
        walk = std::make_unique<GroupWalk>(books.withLedgers(trial.guests));
        card = new TableCard({ .rows = rowsFor(trialOpenAtStart()), .key = u"tb-table"_s });
        // Deletes the card of the run before, so `card` is the only pointer to keep using.
        scroll->setWidget(card);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        return tbMsSince(clock);
    }

    double openAll()
    {
        QElapsedTimer clock;
        clock.start();
        // Only the rows are replaced; the card and the walk stay, as they would for a press on the
        // open page.
        card->setRows(rowsFor(allGroupCodes(walk->books())));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        const double ms = tbMsSince(clock);
        // Closes the groups again once the time is read, so that the next run starts from the same
        // table.
        card->setRows(rowsFor(trialOpenAtStart()));
        return ms;
    }

    QList<TRow> rowsFor(const QSet<QString> &open) const
    {
        return trialRows(
            Ctx {}, *walk, trial, { .open = open }, { [](const QString &) {}, [](const QString &) {}, [] {} });
    }

    void paintScreen()
    {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scroll->viewport()->render(&painter);
    }

    const AccBooks books;
    const TrialBalance trial;
    QWidget window;
    QScrollArea *scroll = nullptr;
    TableCard *card = nullptr;
    std::unique_ptr<GroupWalk> walk;
    QImage screen { tbPageWidth, tbScreenHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureTrialBalance(const RunPlan &plan)
{
    QList<FigureLine> lines;
    QList<FigureLine> opened;
    for (const int guests : { tbFewGuests, tbManyGuests }) {
        TrialPage page(guests);
        opened << summarise(u"accounts.tb.%1"_s.arg(guests), u"ms"_s, repeat(plan, [&] { return page.open(); }));
        lines << opened.last()
              << summarise(
                     u"accounts.tb.%1.open_all"_s.arg(guests), u"ms"_s, repeat(plan, [&] { return page.openAll(); }));
    }
    // Relies on the loop's order: index 0 is the smaller size and index 1 the larger.
    lines << ratioOf(u"accounts.tb.ratio"_s, opened[1], opened[0]);
    return lines;
}

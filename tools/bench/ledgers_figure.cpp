/*
 * Times the chart of accounts from loaded books to painted pixels, then a change of its filter.
 * One TreePage per book size holds the books, the window and the image; build makes the group walk
 * and fresh row widgets, and typeLetter filters over that walk and those widgets, so build has to
 * run first. Both go through fill, which hands the sections their rows, and then paintScreen.
 */
#include "ledgers_figure.h"

#include "accounts_json.h"
#include "core/theme/ctx_root.h"
#include "features/accounts/ledgers/ledger_tree.h"
#include "features/accounts/ledgers/ledgers_tab.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int fewLedgers = 5000;
constexpr int manyLedgers = 20000;
constexpr int treeWidth = 1200;
constexpr int treeHeight = 900;

double treeMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// The four sections' rows in a scroll view of a desktop window, as the tab stands them.
struct TreePage {
    explicit TreePage(int count)
        : books(AccBooks::fromJson(manyLedgerBooksJson(count)))
    {
        new CtxRoot(&window, Ctx { .width = treeWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(treeWidth, treeHeight);
        scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        scroll->resize(treeWidth, treeHeight);
        window.show();
    }

    // From the books in hand to the first screenful painted.
    double build()
    {
        QElapsedTimer clock;
        clock.start();
        // A new walk each run, as working it out is part of the figure; typeLetter reuses the last
        // one.
        walk = std::make_shared<const GroupWalk>(books);
        auto *area = new QWidget;
        auto *columns = new QHBoxLayout(area);
        for (const QStringList &natures : ledgerColumns(false)) {
            auto *column = new QVBoxLayout;
            for (int at = 0; at < natures.size(); ++at) {
                auto *one = new LedgerRows([](const LedgerRow &) {});
                // Replaces the last run's pointer under the same nature, so fill works on the new
                // widgets and not on those setWidget is about to delete.
                rows.insert(natures[at], one);
                column->addWidget(one);
            }
            column->addStretch(1);
            columns->addLayout(column, 1);
        }
        fill({ .open = ledgerTreeOpenAtStart() });
        // The scroll area owns its widget and deletes the one before, so from the second run on
        // that cost is in the time.
        scroll->setWidget(area);
        // Delivers the pending layout requests now instead of waiting for the event loop, as the
        // paint needs the rows in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        return treeMsSince(clock);
    }

    // One letter typed: the rows filtered again over the same walk, laid out and painted.
    double typeLetter()
    {
        // Starts empty, so the queries go 1, 2, 1, 2 and no run asks for the filter already shown.
        letter = letter == u"1"_s ? u"2"_s : u"1"_s;
        QElapsedTimer clock;
        clock.start();
        fill({ .query = letter, .open = ledgerTreeOpenAtStart() });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        return treeMsSince(clock);
    }

    void fill(const LedgerTreeAsk &ask)
    {
        const QList<LedgerSectionRows> tree = ledgerTree(Ctx {}, *walk, ask);
        if (tree.isEmpty())
            throw std::runtime_error("the tree has no rows");
        // Cleared first, since a section the tree leaves out would keep the rows of the last
        // query.
        for (LedgerRows *one : std::as_const(rows))
            one->setRows(walk, {});
        // The tree's natures must be among those build put in rows: value gives a null pointer for
        // any other.
        for (const LedgerSectionRows &section : tree)
            rows.value(section.nature)->setRows(walk, section.rows);
    }

    void paintScreen()
    {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scroll->viewport()->render(&painter);
    }

    // Members are destroyed in reverse order: the window and its row widgets go before the walk
    // and the books.
    const AccBooks books;
    std::shared_ptr<const GroupWalk> walk;
    QWidget window;
    QScrollArea *scroll = nullptr;
    QHash<QString, LedgerRows *> rows;
    QString letter;
    QImage screen { treeWidth, treeHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureLedgerTree(const RunPlan &plan)
{
    TreePage few(fewLedgers);
    const FigureLine built
        = summarise(u"accounts.ledgers.%1"_s.arg(fewLedgers), u"ms"_s, repeat(plan, [&] { return few.build(); }));
    const FigureLine typed = summarise(
        u"accounts.ledgers.%1.letter"_s.arg(fewLedgers), u"ms"_s, repeat(plan, [&] { return few.typeLetter(); }));
    TreePage many(manyLedgers);
    const FigureLine builtMany
        = summarise(u"accounts.ledgers.%1"_s.arg(manyLedgers), u"ms"_s, repeat(plan, [&] { return many.build(); }));
    const FigureLine typedMany = summarise(
        u"accounts.ledgers.%1.letter"_s.arg(manyLedgers), u"ms"_s, repeat(plan, [&] { return many.typeLetter(); }));
    return { built, typed, builtMany, typedMany, ratioOf(u"accounts.ledgers.ratio"_s, builtMany, built),
        ratioOf(u"accounts.ledgers.letter.ratio"_s, typedMany, typed) };
}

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

// The small books' groups with that many ledgers: 24 in 25 guests under sundry debtors (a third
// of them settled), the rest suppliers, banks and costs.
AccBooks manyLedgerBooks(int count)
{
    static const QStringList others { u"sundry_creditors"_s, u"bank_accounts"_s, u"indirect_expenses"_s,
        u"sales_accounts"_s, u"cash_in_hand"_s };
    QJsonArray ledgers;
    for (int at = 0; at < count; ++at) {
        const bool guest = at % 25 != 0;
        QJsonObject ledger = accLedgerJson(u"L%1"_s.arg(at), (guest ? u"Guest %1"_s : u"Supplier %1"_s).arg(at),
            guest ? u"sundry_debtors"_s : others[at % others.size()]);
        ledger.insert(u"auto"_s, guest);
        ledger.insert(u"mobile"_s, u"98%1"_s.arg(at, 8, 10, QChar(u'0')));
        ledger.insert(u"balance"_s, guest && at % 3 == 0 ? 0.0 : 1500.75 - at % 900);
        ledgers.append(ledger);
    }
    QJsonObject books = accBooksJson();
    books.insert(u"ledgers"_s, ledgers);
    return AccBooks::fromJson(books);
}

// The four sections' rows in a scroll view of a desktop window, as the tab stands them.
struct TreePage {
    explicit TreePage(int count)
        : books(manyLedgerBooks(count))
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
        walk = std::make_shared<const GroupWalk>(books);
        auto *area = new QWidget;
        auto *columns = new QHBoxLayout(area);
        for (const QStringList &natures : ledgerColumns(false)) {
            auto *column = new QVBoxLayout;
            for (int at = 0; at < natures.size(); ++at) {
                auto *one = new LedgerRows([](const LedgerRow &) {});
                rows.insert(natures[at], one);
                column->addWidget(one);
            }
            column->addStretch(1);
            columns->addLayout(column, 1);
        }
        fill({ .open = ledgerTreeOpenAtStart() });
        scroll->setWidget(area);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        return treeMsSince(clock);
    }

    // One letter typed: the rows filtered again over the same walk, laid out and painted.
    double typeLetter()
    {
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
        for (LedgerRows *one : std::as_const(rows))
            one->setRows(walk, {});
        for (const LedgerSectionRows &section : tree)
            rows.value(section.nature)->setRows(walk, section.rows);
    }

    void paintScreen()
    {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scroll->viewport()->render(&painter);
    }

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

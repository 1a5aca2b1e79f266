/*
 * Times two accounts pages in windows kept off the screen, painting into an image in memory. The
 * statement page builds a new table from a prepared year of lines and paints its first screenful,
 * and a second measure scrolls the table that the last opening left behind. The opening balances
 * page is built once, and every run sends one key press to the same box. Layout requests are sent
 * by hand before painting, since no event loop turns between the change and the picture.
 */
#include "statement_figure.h"

#include "accounts_json.h"
#include "standing_router.h"

#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/ledgers/opening_tab.h"
#include "features/accounts/ledgers/statement_rules.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int stFewLines = 5000;
constexpr int stManyLines = 20000;
constexpr int stOpeningRows = 500;
constexpr int stPageWidth = 1280;
constexpr int stScreenHeight = 900;
constexpr int stScrollStep = 600;

double stMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

void paintInto(QImage &screen, QWidget *view)
{
    screen.fill(Qt::white);
    QPainter painter(&screen);
    view->render(&painter);
}

// The small books' guest statement over a year of that many lines, a sale and a receipt by turns.
std::shared_ptr<const AccStatement> yearOf(int lines)
{
    AccStatement statement = AccStatement::fromJson(accStatementJson());
    // Kept before the rows are cleared; it must hold at least two rows, as the loop takes rows 0
    // and 1 by turns.
    const QList<StatementRow> model = statement.rows;
    statement.rows.clear();
    statement.rows.reserve(lines);
    double balance = 0;
    for (int i = 0; i < lines; ++i) {
        StatementRow row = model[i % 2];
        row.voucher.id = u"v%1"_s.arg(i);
        row.voucher.day = QDate(2025, 4, 1).addDays(i * 365 / lines);
        // The balance is carried from line to line, so each row agrees with those before it.
        balance += row.debit - row.credit;
        row.balance = balance;
        statement.rows.append(std::move(row));
    }
    return std::make_shared<const AccStatement>(std::move(statement));
}

struct StatementPage {
    explicit StatementPage(int lines)
        : books(AccBooks::fromJson(accBooksJson()))
        , statement(yearOf(lines))
    {
        new CtxRoot(&window, Ctx { .width = stPageWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(stPageWidth, stScreenHeight);
        scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        scroll->resize(stPageWidth, stScreenHeight);
        window.show();
    }

    // Each run makes the whole card again. From the second run on, the time also holds the
    // deletion of the card before, which setWidget() does when it is given a new one.
    double open()
    {
        QElapsedTimer clock;
        clock.start();
        auto *card = new TableCard({ .key = u"stmt-table"_s });
        // The statement's ledger is dereferenced unchecked, so the sample answer must carry one.
        card->setRows(statementTable(Ctx {}, books, *statement->ledger, statement, { [](const QString &) {} }));
        scroll->setWidget(card);
        // Lays the card out now; otherwise the request would wait for the event loop and the paint
        // would show the geometry from before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintInto(screen, scroll->viewport());
        return stMsSince(clock);
    }

    double scrollAndPaint()
    {
        QScrollBar *bar = scroll->verticalScrollBar();
        QElapsedTimer clock;
        clock.start();
        // Goes back to the top when a step would reach the end: with a maximum of 1,700, a bar at
        // 1,200 would come to 1,800 and is set to 0. It needs a card from open(), for without a
        // widget there is nothing to scroll.
        bar->setValue(bar->value() + stScrollStep >= bar->maximum() ? 0 : bar->value() + stScrollStep);
        paintInto(screen, scroll->viewport());
        return stMsSince(clock);
    }

    const AccBooks books;
    const std::shared_ptr<const AccStatement> statement;
    QWidget window;
    QScrollArea *scroll = nullptr;
    QImage screen { stPageWidth, stScreenHeight, QImage::Format_ARGB32_Premultiplied };
};

// An open first month of 500 typed rows, under the small books.
AccOpening openingOf(int rows)
{
    AccOpening opening = AccOpening::fromJson(accOpeningJson());
    const OpeningRow model = opening.rows.value(1);
    // Tops the sample up to `rows` in total; a sample that is already as long gets none.
    const qsizetype more = rows - opening.rows.size();
    for (int i = 0; i < more; ++i) {
        OpeningRow row = model;
        row.ledgerId = u"op-%1"_s.arg(i);
        row.name = u"Deposit %1"_s.arg(i);
        // Odd rows get a positive amount and even rows a negative one, none of them zero: row 0
        // has -500, row 1 has 1,001 and row 250 has -750.
        row.amount = i % 2 ? 1000 + i : -(500 + i);
        opening.rows.append(row);
    }
    return opening;
}

struct OpeningPage {
    OpeningPage()
        : container({ openingProvider.overrideWithValue(openingOf(stOpeningRows)) })
        , router(standingRouter(u"/app/accounts/opening"_s))
    {
        new CtxRoot(&window, Ctx { .width = stPageWidth, .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(stPageWidth, stScreenHeight);
        tab = new OpeningTab(container, *router, AccBooks::fromJson(accBooksJson()), AccPerms());
        // Done before the window is shown, so the tab appears with it; changing the parent of a
        // visible widget would hide it.
        tab->setParent(&window);
        tab->resize(stPageWidth, stScreenHeight);
        window.show();
        QElapsedTimer wait;
        wait.start();
        // The boxes may come only after some turns of the event loop, so it is turned for up to
        // ten seconds. The name carries the ledger id op-250 from openingOf, so the list must be
        // long enough to have that row.
        while (!(box = tab->findChild<QLineEdit *>(u"op-op-250-dr"_s)) && wait.elapsed() < 10000)
            QCoreApplication::processEvents();
        if (!box)
            throw std::runtime_error("the opening balances never showed their boxes");
        QApplication::setActiveWindow(&window);
        box->setFocus();
        // The count that every later keystroke is held against; it is never renewed.
        made = tab->boxesMade();
    }

    double typeDigit()
    {
        // The digits run 1, 2 and so on to 9, then 0, so each press differs from the one before.
        // The key code below is worked out from the same counter and must stay in step with this
        // text.
        const QString digit = QString::number(++typed % 10);
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + typed % 10, Qt::NoModifier, digit);
        QCoreApplication::sendEvent(box, &press);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintInto(screen, &window);
        const double ms = stMsSince(clock);
        // Checked after the time is read. Boxes made again would mean that typing rebuilds the
        // list, and the figure would no longer be that of an edit in place.
        if (tab->boxesMade() != made)
            throw std::runtime_error("a keystroke made an opening box again");
        // Keeps the number short over many runs, outside the timed part.
        if (box->text().size() > 6)
            box->clear();
        return ms;
    }

    // The container and the router stand before the window because members are destroyed in
    // reverse: the window and the tab inside it go first, while what the tab was given still
    // exists.
    ProviderContainer container;
    std::unique_ptr<Router> router;
    QWidget window;
    OpeningTab *tab = nullptr;
    QLineEdit *box = nullptr;
    int made = 0;
    int typed = 0;
    QImage screen { stPageWidth, stScreenHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureStatement(const RunPlan &plan)
{
    StatementPage few(stFewLines);
    const FigureLine opened
        = summarise(u"accounts.statement.%1"_s.arg(stFewLines), u"ms"_s, repeat(plan, [&] { return few.open(); }));
    // Must follow the opening runs, which leave the card that is scrolled here.
    const FigureLine step = summarise(u"accounts.statement.%1.scroll_step"_s.arg(stFewLines), u"ms"_s,
        repeat(plan, [&] { return few.scrollAndPaint(); }));
    StatementPage many(stManyLines);
    const FigureLine openedMany
        = summarise(u"accounts.statement.%1"_s.arg(stManyLines), u"ms"_s, repeat(plan, [&] { return many.open(); }));
    return { opened, step, openedMany, ratioOf(u"accounts.statement.ratio"_s, openedMany, opened) };
}

QList<FigureLine> measureOpening(const RunPlan &plan)
{
    OpeningPage page;
    return { summarise(u"accounts.opening.%1"_s.arg(stOpeningRows), u"ms"_s, repeat(plan, [&] { return page.typeDigit(); })) };
}

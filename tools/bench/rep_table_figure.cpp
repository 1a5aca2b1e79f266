/*
 * Times the reports' table: opening it, scrolling it and switching its language, at card and phone
 * width and for two row counts, then opening a whole report body over an answer already read.
 * fourteenColumns makes the rows, and TableScreen holds the window off the display, the page and
 * the image it is painted into. tableLines takes its three figures in a fixed order, because
 * scrolling and switching use the table that the last opening left standing. RegisterBody sets up
 * a fake service and waits for its answer before any body is timed.
 */
#include "rep_table_figure.h"

#include "bench_state.h"
#include "core/auth/session_providers.h"
#include "core/net/api_client.h"
#include "core/net/token_store.h"
#include "core/state/provider_container.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/pane_layout.h"
#include "fake_plugins.h"
#include "fake_service.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/rep_views/rep_rows.h"
#include "features/reports/rep_views/rep_table_view.h"
#include "features/reports/reports_api/reports_state.h"
#include "features/reports/reports_page/rep_body.h"
#include "report_json.h"
#include "standing_router.h"
#include "wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int tableScreenHeight = 900;

double tableMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// A column of figures with a set width; sharedText below makes one that has a flex number in place
// of a width.
RepCol fixedFigure(const QString &title, qreal width, Ph ph = Ph::none)
{
    return { .title = title, .width = width, .numeric = true, .ph = ph };
}

RepCol sharedText(const QString &title, int flex, Ph ph = Ph::none) { return { .title = title, .flex = flex, .ph = ph }; }

// A register-like table of 14 columns: every third row with a sub, every fourth with a tag, every
// fifth dim, all of them tappable, and its totals.
RepTable fourteenColumns(const Ctx &ctx, int rows)
{
    RepTable table { .key = u"register"_s, .title = tr2(ctx, u"Guest register"_s, u"অতিথির খাতা"_s),
        .subtitle = tr2(ctx, u"This month · 1–31 December 2026"_s, u"এই মাস · ১–৩১ ডিসেম্বর ২০২৬"_s) };
    table.crumbs = { { tr2(ctx, u"Guests"_s, u"অতিথি"_s), [] { } }, { table.title, {} } };
    table.cols = { sharedText(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 2), sharedText(u"From"_s, 1, Ph::sub),
        fixedFigure(u"Rooms"_s, 60, Ph::sub), fixedFigure(u"Adults"_s, 60), fixedFigure(u"Kids"_s, 50), sharedText(u"ID"_s, 1),
        sharedText(u"Phone"_s, 1), fixedFigure(u"Nights"_s, 60), fixedFigure(u"Rate"_s, 70), fixedFigure(u"Bill"_s, 80),
        fixedFigure(u"Paid"_s, 80), fixedFigure(tr2(ctx, u"Due"_s, u"বাকি"_s), 90, Ph::main), sharedText(u"By"_s, 1),
        sharedText(u"Note"_s, 0) };
    table.rows.reserve(rows);
    for (int at = 0; at < rows; ++at) {
        // The cells must keep the order of the columns above, fourteen of each. Nights run from 1
        // to 4 and the money follows them: index 2 has 3 nights, a bill of 7200 and, after the
        // 2000 paid, 5200 due.
        table.rows << RepRow { .cells = { rt(u"Guest Number %1"_s.arg(at + 1)), rt(u"Salt Lake"_s), nCell(ctx, 101 + at % 40),
                                   nCell(ctx, 2), nCell(ctx, at % 2), rt(u"Aadhaar"_s), rt(u"98300 12%1"_s.arg(at % 1000, 3, 10, QChar(u'0'))),
                                   nCell(ctx, 1 + at % 4), amtCell(ctx, 2400), amtCell(ctx, 2400.0 * (1 + at % 4)),
                                   amtCell(ctx, 2000), amtCell(ctx, 2400.0 * (1 + at % 4) - 2000), rt(u"Amit"_s), rt(QString()) },
            .sub = at % 3 == 0 ? tr2(ctx, u"From Kolkata"_s, u"কলকাতা থেকে"_s) : QString(),
            .tags = at % 4 == 0 ? QList<RepTag> { { tr2(ctx, u"In now"_s, u"এখন আছেন"_s), TagTone::green } } : QList<RepTag> {},
            .onTap = [] { },
            .id = u"g%1"_s.arg(at + 1),
            .muted = at % 5 == 4 };
    }
    // The totals end at the fourth column, Adults. Each row has two adults, so 5,000 rows give
    // 10,000.
    table.totals = QList<RCell> { rt(tr2(ctx, u"Total"_s, u"মোট"_s)), rt({}), rt({}), nCell(ctx, 2 * rows) };
    return table;
}

// A window of the given width with a page that scrolls, as the Reports page stands a table.
struct TableScreen {
    explicit TableScreen(int width)
        : width(width)
    {
        root = new CtxRoot(&window, Ctx { .width = qreal(width), .reduceMotion = true });
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(width, tableScreenHeight);
        window.show();
    }

    // Placed on the page, laid out and the screenful in view painted.
    void place(QWidget *view)
    {
        // The pointer to the page before is overwritten here, so clear() has to come before each
        // further place().
        scroll = scrollPage(view, &window);
        scroll->resize(width, tableScreenHeight);
        // A child added to a window that is already visible stays hidden until it is shown itself.
        scroll->show();
        layOut();
        paintScreen();
    }

    // As the event loop would: a page whose height follows its width takes a few turns, each
    // laying out what the one before asked for.
    static void layOut()
    {
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    // The last page goes, outside the timing.
    void clear()
    {
        // Before the first page the pointer is null and the delete does nothing. Afterwards,
        // pointers into the old page, such as its scroll bar, no longer hold.
        delete scroll;
        scroll = nullptr;
    }

    // Needs a page from place(), since it draws the viewport of the current scroll area. It does
    // no layout of its own, so callers that change the layout run layOut() first.
    void paintScreen()
    {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scroll->viewport()->render(&painter);
    }

    // Members are initialised in the order they are declared, and the image below takes its size
    // from this one, so it must stay ahead of it.
    int width;
    QWidget window;
    CtxRoot *root = nullptr;
    QScrollArea *scroll = nullptr;
    QImage screen { width, tableScreenHeight, QImage::Format_ARGB32_Premultiplied };
};

struct TableLines {
    FigureLine opened;
    FigureLine scrolled;
    FigureLine switched;
};

TableLines tableLines(const RunPlan &plan, int rows, int width, const QString &name)
{
    ProviderContainer container;
    TableScreen shown(width);
    const RepTableBuilder builder = [rows](const Ctx &ctx) { return fourteenColumns(ctx, rows); };
    RepTableView *view = nullptr;
    const FigureLine opened = summarise(name, u"ms"_s, repeat(plan, [&] {
        // Putting the language back and removing the last table both happen before the clock
        // starts, so the figure covers only making, placing and painting the new one.
        shown.root->setLanguage(Language::En);
        shown.clear();
        QElapsedTimer clock;
        clock.start();
        view = new RepTableView(container, builder, nullptr, { u"Guests"_s, [] { } });
        shown.place(view);
        const double ms = tableMsSince(clock);
        // Checked after the time is taken: 5,000 rows must stand at least 200,000 pixels high, so
        // a table that laid out only part of its rows cannot count as a quick opening.
        if (view->findChild<RepRows *>()->height() < rows * 40)
            throw std::runtime_error("the table was not laid out whole");
        return ms;
    }));
    // Fetched only now, because each opening deletes the page before it together with its scroll
    // bar.
    QScrollBar *bar = shown.scroll->verticalScrollBar();
    const FigureLine scrolled = summarise(name + u".scroll"_s, u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        // The bar stops at its maximum, beyond which a step would move nothing. At 40 pixels a
        // row, 5,000 rows leave room for more than 1,600 steps and 500 rows for more than 150.
        bar->setValue(bar->value() + 120);
        shown.paintScreen();
        return tableMsSince(clock);
    }));
    int turn = 0;
    const FigureLine switched = summarise(name + u".language"_s, u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        // The openings leave the table in English, so the first turn goes to Bengali and each
        // later one changes the language again; no run sets the language already shown.
        shown.root->setLanguage(turn++ % 2 == 0 ? Language::Bn : Language::En);
        TableScreen::layOut();
        shown.paintScreen();
        return tableMsSince(clock);
    }));
    return { opened, scrolled, switched };
}

// The register's answer read once and kept, so each body built finds it in hand.
class RegisterBody {
public:
    explicit RegisterBody(int stays)
        : api(std::make_shared<ApiClient>(service.baseUrl(), [] { }, std::make_unique<TokenStore>(&keychain)))
        , container({ currentHotelProvider.overrideWith(
                          [] { return std::make_unique<OpenHotel>(QStringList { u"reports.view"_s }); }),
              apiProvider.overrideWithValue(api) })
        , router(standingRouter(u"/app/reports/register"_s))
        , screen(1280)
    {
        // The route gets its answer before the watch below, so the request finds it ready.
        service.on("GET", u"/api/v1/hotels/:id/reports/register"_s, FakeAnswer::json(repRegisterJson(stays)));
        kept = container.watch(repRegisterProvider(span), &screen.window, [](const AsyncValue<RepRegister> &) { });
        // Waits up to ten seconds for the value. Without it, the first bodies could be timed while
        // the register was still being read.
        if (!spinUntil([&] { return container.read(repRegisterProvider(span)).hasValue(); }, std::chrono::seconds(10)))
            throw std::runtime_error("the register was never read");
    }

    double open()
    {
        screen.clear();
        QElapsedTimer clock;
        clock.start();
        // Asks for the same span that the constructor watched, which is how the body finds the
        // answer in hand.
        auto *body = new RepBody(container, *router, RepKind::guestRegister, {}, span, RepTime {});
        screen.place(body);
        const double ms = tableMsSince(clock);
        // A body without rows is showing something other than the table, so its time would say
        // nothing about opening the report.
        if (!body->findChild<RepRows *>())
            throw std::runtime_error("the register's body showed no table");
        return ms;
    }

private:
    // The order of these members matters: the client is built from the service's address and the
    // keychain, and the container from the client. Destruction runs the other way, so the
    // subscription goes before the window and the container it was made with.
    const RepSpan span { QDate(2026, 12, 1), QDate(2026, 12, 15) };
    FakeService service;
    FakeSecureStorage keychain;
    std::shared_ptr<ApiClient> api;
    ProviderContainer container;
    std::unique_ptr<Router> router;
    TableScreen screen;
    Subscription kept;
};

} // namespace

QList<FigureLine> measureRepTable(const RunPlan &plan)
{
    // A quick plan cuts the rows to a tenth, and the names follow the real counts:
    // reports.table.500 and reports.table.1000 in place of 5000 and 10000.
    const int scale = plan.quick ? 10 : 1;
    const QString few = u"reports.table.%1"_s.arg(5000 / scale);
    const TableLines card = tableLines(plan, 5000 / scale, 1280, few);
    const TableLines phone = tableLines(plan, 5000 / scale, 390, few + u".phone"_s);
    const TableLines many = tableLines(plan, 10000 / scale, 1280, u"reports.table.%1"_s.arg(10000 / scale));
    RegisterBody body(5000 / scale);
    const FigureLine opened = summarise(u"reports.body.register.%1"_s.arg(5000 / scale), u"ms"_s, repeat(plan, [&] { return body.open(); }));
    // The ratio compares the two openings at 1280 wide, so only the number of rows differs between
    // them; it carries the name of the larger table.
    return { card.opened, card.scrolled, card.switched, phone.opened, phone.scrolled, phone.switched, many.opened,
        many.scrolled, many.switched, ratioOf(u"reports.table.%1.ratio"_s.arg(10000 / scale), many.opened, card.opened), opened };
}

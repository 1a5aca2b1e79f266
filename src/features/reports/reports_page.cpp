/*
 * Builds the Reports page as a header band over a body and decides how much of each is made again
 * on a change. The constructor makes only the frame and its watches; the first Show event runs
 * build(), and later changes of hotel, period, day, language or screen class run it again. build()
 * starts the dashboard's watch afresh, then refills the band and the body in that order. The band
 * is thrown away each time, while the body's main widget survives as long as its key is the same.
 * The last dashboard answer decides whether there is a print button and is what it prints.
 */
#include "reports_page.h"

#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/small_controls.h"
#include "features/report_engine/report_sheet.h"
#include "features/reports/dashboard/dashboard.h"
#include "features/reports/dashboard/dashboard_table.h"
#include "features/reports/rep_controls/rep_controls.h"
#include "features/reports/rep_reports/rep_pick.h"
#include "features/reports/rep_table/rep_source.h"
#include "features/reports/reports_api/reports_state.h"
#include "features/reports/reports_page/rep_body.h"
#include "features/reports/reports_screens.h"
#include "features/reports/reports_words/rep_words.h"
#include "features/shell/shell_page.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int bandGap = 14;
constexpr int bodyGap = 16;

// `owner` must have no layout yet, as Qt does not put a second one on a widget.
QVBoxLayout *stackIn(QWidget *owner, int gap)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    return column;
}

// Every widget of the column goes.
void clear(QVBoxLayout *column)
{
    // takeAt(0) hands the item over, so it is deleted here; spacers have no widget and need
    // nothing more. A widget is only marked for deletion, because a refill can start from a click
    // on one of these very widgets, such as a period pill. Hiding it keeps the old one from
    // showing beside the new until the event loop removes it.
    while (QLayoutItem *item = column->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Asked anew at each use, so a build after midnight counts its period from the new day.
QDate today() { return Clock::current().now().date(); }

// The days a period covers, which move on at midnight.
QString spanKey(const RepSpan &span) { return u"|"_s + span.from.toString(Qt::ISODate) + u"|"_s + span.to.toString(Qt::ISODate); }

QString title(const Ctx &ctx) { return tr2(ctx, u"Reports"_s, u"রিপোর্ট"_s); }

QString summaryWord(const Ctx &ctx) { return tr2(ctx, u"Today’s summary"_s, u"আজকের সারাংশ"_s); }

QString excelWord(const Ctx &ctx) { return tr2(ctx, u"Month in Excel"_s, u"মাসের Excel"_s); }

// Shown when no hotel is open as well as when the user lacks the right, since `allowed` is false
// in both cases.
QWidget *noRight(const Ctx &ctx)
{
    auto *art = new BrandArt(ArtKind::book, 132);
    auto *empty = new EmptyState(title(ctx),
        tr2(ctx, u"Reports are for the owner, admins and roles with “Reports and accounts”. Ask the owner."_s,
            u"রিপোর্ট মালিক, অ্যাডমিন আর “রিপোর্ট ও হিসাব” অনুমতির রোলের জন্য। মালিককে বলুন।"_s),
        art);
    return new TolloraCard(empty, { .key = u"rep-no-right"_s });
}

} // namespace

// The initialisers run in the order the class declares the members, so `band` and `body` exist
// before stackIn() lays their columns. No report is read here: `main` stays null until the first
// build().
ReportsPage::ReportsPage(ProviderContainer &container, Router &router, std::optional<RepKind> kind,
    const QMap<QString, QString> &query, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , kind(kind)
    , query(query)
    , band(new QWidget)
    , body(new QWidget)
    , bandColumn(stackIn(band, bandGap))
    , bodyColumn(stackIn(body, bodyGap))
{
    setObjectName(u"ReportsPage"_s);
    // The callback ends as soon as the reports are told to read again; it does not wait for their
    // answers.
    auto *page = new ShellPage(band, body, [&container]() -> QCoro::Task<> {
        refreshReports(container);
        co_return;
    }, maxWidth);
    stackIn(this, 0)->addWidget(page);
    // The `ready` test, here and in the two callbacks below, keeps a change from building a page
    // that was not shown yet.
    hotelWatch = container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &) {
        if (ready)
            build();
    });
    timeWatch = container.watch(repTimeProvider, this, [this](const RepTime &) {
        if (ready)
            build();
    });
    // Past midnight today moves on, and with it the period's days and the words about them.
    midnight = std::make_unique<MidnightTimer>([this] {
        if (ready)
            build();
    });
}

// Defined here, where MidnightTimer is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
ReportsPage::~ReportsPage() = default;

bool ReportsPage::event(QEvent *event)
{
    // Made when first shown: a page left under the one of a report kind reads nothing.
    if (event->type() == QEvent::Show && !ready) {
        // From here on the watches may build, and a page hidden and shown again is not built a
        // second time.
        ready = true;
        build();
    } else if (ready && event->type() == CtxChangeEvent::type()) {
        // Compared with what the last build() used, so a context change of another sort costs no
        // rebuild.
        const Ctx &ctx = Ctx::forMeasuring(this);
        if (int(ctx.language) != builtLanguage || int(ScreenSizeX::screen(ctx)) != builtScreen)
            build();
    }
    return QWidget::event(event);
}

// The order matters: the dashboard's watch must have started before fillBand(), because actions()
// offers printing only when `dashboard` holds an answer, and builtLanguage and builtScreen must be
// set before fillBody() puts them in its key.
void ReportsPage::build()
{
    KeptFocus kept(this);
    const Ctx &ctx = Ctx::forMeasuring(this);
    builtLanguage = int(ctx.language);
    builtScreen = int(ScreenSizeX::screen(ctx));
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    const bool allowed = hotel && hotel->can(u"reports.view"_s);
    const bool onDashboard = allowed && !kind && repPageGroup(kind, query) == RepGroup::dash;
    // The old answer goes with its watch, so the print button cannot offer the dashboard of
    // another period or hotel, or one the user no longer has the right to.
    dashWatch.close();
    dashboard.reset();
    if (onDashboard)
        watchDashboard();
    fillBand(ctx, allowed);
    fillBody(ctx, allowed);
}

void ReportsPage::fillBand(const Ctx &ctx, bool allowed)
{
    clear(bandColumn);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    const bool phone = ScreenSizeX::isPhone(ctx);
    PageHeaderOptions options { .title = title(ctx), .eyebrow = hotel ? hotel->name() : QString(),
        .size = phone ? 24.0 : 28.0, .help = allowed ? repGuide(kind) : u"rooms-filled"_s,
        .helpButton = headerHelp(container) };
    if (allowed)
        options.actions = actions(ctx);
    if (phone)
        options.onBack = [to = &router] { to->go(Location(u"/app/settings"_s)); };
    auto *header = new PageHeader(options);
    header->setObjectName(u"rep-header"_s);
    bandColumn->addWidget(header);
    // Without the right the header stands alone, with no tabs or pills above the empty state.
    if (!allowed)
        return;
    const RepGroup group = repPageGroup(kind, query);
    const auto go = [to = &router](const Location &there) { to->go(there); };
    bandColumn->addWidget(new GroupTabs(ctx, group, phone, go));
    if (phone)
        return;
    // Only the dashboard on a wider screen has its period pills in the band. On a phone, and for a
    // report kind on every screen, they stand in periodCard() in the body.
    if (!kind && group == RepGroup::dash) {
        bandColumn->addWidget(new TimePills(ctx, container.read(repTimeProvider), today(), true,
            [&container = container](RepTime time) { container.notifier(repTimeProvider).set(std::move(time)); }));
    }
    if (kind)
        bandColumn->addWidget(new ReportPills(ctx, group, kind, go));
}

QList<QWidget *> ReportsPage::actions(const Ctx &ctx)
{
    struct Action {
        QString label;
        QString icon;
        QString key;
        std::function<void()> run;
    };
    QList<Action> wanted;
    QWidget *self = this;
    const bool phone = ScreenSizeX::isPhone(ctx);
    // A phone has these two in periodCard() instead, under the same object names; a screen class
    // fills only one of the two places.
    if (!phone) {
        wanted << Action { summaryWord(ctx), u"chat"_s, u"rep-summary"_s,
            [&container = container, self] { openTodaySummary(container, self); } };
        wanted << Action { excelWord(ctx), u"grid_on"_s, u"rep-month-excel"_s,
            [&container = container, self] { openMonthExcel(container, self); } };
    }
    if (dashboard)
        wanted << Action { tr2(ctx, u"Print or send"_s, u"প্রিন্ট বা পাঠান"_s), u"print"_s, u"rep-dash-print"_s,
            [this] { printDashboard(); } };
    QList<QWidget *> made;
    for (const Action &action : wanted) {
        if (ScreenSizeX::isDesktop(ctx)) {
            made << new GlassButton(action.label, action.run, action.icon, action.key);
        } else {
            auto *button = new TopIconButton(action.icon, action.label, action.run, true);
            button->setObjectName(action.key);
            made << button;
        }
    }
    return made;
}

void ReportsPage::fillBody(const Ctx &ctx, bool allowed)
{
    const RepTime time = container.read(repTimeProvider);
    // A report's body follows its own language and screen; it is made again only for another
    // period or its days, and only when it is read for the period; the dashboard takes a new
    // period in place.
    const bool onDashboard = allowed && !kind && repPageGroup(kind, query) == RepGroup::dash;
    // For May 2024 the key of a report read for a period ends in "|2024-05-01|2024-05-31". The
    // days are in it because midnight can move them while the user's choice stays the same. `kind`
    // and `query` are left out, as they stay fixed for the page's life.
    const QString key = !allowed ? u"none|"_s + QString::number(builtLanguage)
        : kind                   ? u"kind|"_s + (RepBody::spanned(*kind) ? time.key() + spanKey(time.span(today())) : QString())
        : onDashboard            ? u"dash"_s
                                 : u"list|"_s + QString::number(builtLanguage) + u"|"_s + QString::number(builtScreen);
    const bool keep = main && key == mainKey;
    // Taken out of the column but neither hidden nor deleted, so clear() below cannot reach it; it
    // is added back after the period card.
    if (keep)
        bodyColumn->removeWidget(main);
    // The key "dash" says nothing of the period, so a kept dashboard has to be told of a new one
    // here or it would go on showing the old.
    if (auto *dashboard = keep ? qobject_cast<Dashboard *>(main) : nullptr; dashboard && !(dashboard->time() == time))
        dashboard->setTime(time);
    clear(bodyColumn);
    if (!keep) {
        main = mainView(ctx, allowed, time);
        mainKey = key;
    }
    const bool phone = ScreenSizeX::isPhone(ctx);
    // A list of reports, or a report not read for a period, gets no card. `!kind` asks for the two
    // extra buttons, so only the phone's dashboard has them.
    if (allowed && ((kind && RepBody::spanned(*kind)) || (!kind && phone && repPageGroup(kind, query) == RepGroup::dash)))
        bodyColumn->addWidget(periodCard(ctx, !kind));
    bodyColumn->addWidget(main);
    bodyColumn->addStretch(1);
}

// Called only when the key changed. Each of the four branches has its own form of key in
// fillBody(); a new branch needs one too, or a switch to it could keep the wrong widget.
QWidget *ReportsPage::mainView(const Ctx &ctx, bool allowed, const RepTime &time)
{
    if (!allowed)
        return noRight(ctx);
    if (kind)
        return new RepBody(container, router, *kind, query, time.span(today()), time);
    const RepGroup group = repPageGroup(kind, query);
    if (group == RepGroup::dash)
        return new Dashboard(container, time, [to = &router](const Location &there) { to->go(there); });
    return new GroupList(ctx, group, [to = &router](const Location &there) { to->go(there); });
}

QWidget *ReportsPage::periodCard(const Ctx &ctx, bool withButtons)
{
    auto *inside = new QWidget;
    QVBoxLayout *column = stackIn(inside, 12);
    column->addWidget(new TimePills(ctx, container.read(repTimeProvider), today(), false,
        [&container = container](RepTime time) { container.notifier(repTimeProvider).set(std::move(time)); }));
    if (withButtons) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        auto *summary = new SmallButton(summaryWord(ctx), [&container = container, this] { openTodaySummary(container, this); },
            u"chat"_s);
        summary->setObjectName(u"rep-summary"_s);
        auto *excel = new SmallButton(excelWord(ctx), [&container = container, this] { openMonthExcel(container, this); },
            u"grid_on"_s);
        excel->setObjectName(u"rep-month-excel"_s);
        line->addWidget(summary);
        line->addWidget(excel);
        line->addStretch(1);
        column->addWidget(row);
    }
    return new TolloraCard(inside, { .key = u"rep-period"_s });
}

void ReportsPage::watchDashboard()
{
    // watch() can give its first answer before it returns. While `building` is set the callback
    // only stores it, and the fillBand() that build() runs next shows the button; otherwise the
    // band would be filled twice.
    building = true;
    dashWatch = container.watch(repDashboardProvider(container.read(repTimeProvider)), this,
        [this](const AsyncValue<RepDashboard> &value) {
            const bool had = dashboard.has_value();
            dashboard = value.hasValue() ? std::optional(value.value()) : std::nullopt;
            // Only going from no answer to one, or back, changes the band: with the first answer
            // the print button appears, while a second just replaces the stored one. Passing
            // `true` below holds because build() starts this watch only for a user with the right.
            if (!building && had != dashboard.has_value()) {
                KeptFocus kept(this);
                fillBand(Ctx::forMeasuring(this), true);
            }
        });
    building = false;
}

void ReportsPage::printDashboard()
{
    if (!dashboard)
        return;
    // A copy for the sheet's builder, which can run after a newer answer has replaced the page's
    // own.
    const RepDashboard held = *dashboard;
    openReportSheet(container, this,
        repSource([held](const Ctx &ctx) { return dashboardTable(ctx, held); }, container.read(reportsApiProvider),
            Ctx::of(this)));
}

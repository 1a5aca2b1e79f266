/*
 * Shows one period's report as key figures, a note, a chart and cards, or placeholders or an error
 * card while there is no answer. A watch on the period's provider feeds take(), which picks one of
 * the three states. The first answer builds the cards, and later ones are told to the same cards,
 * so a refresh replaces no widgets. A new period without its answer, or another language, drops
 * the cards and they are built afresh. The open hotel's accounts right is watched separately and
 * changes only what the cards are told.
 */
#include "dashboard.h"

#include "core/async/midnight_timer.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/skeleton.h"
#include "dash_cards.h"
#include "features/reports/reports_api/reports_state.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

int kpiColumns(int width) { return width >= Dashboard::wideFrom ? 4 : 2; }

} // namespace

// The midnight callback reads the period when it fires, so it follows later setTime calls. The
// hotel watch is set up before the period's, and both end in tell(), which does nothing until
// there is content.
Dashboard::Dashboard(ProviderContainer &container, RepTime time, std::function<void(const Location &)> go, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , period(std::move(time))
    , go(std::move(go))
    , layout(new QVBoxLayout(this))
    // Past midnight the period's days move on: its answer is read again.
    , midnight(std::make_unique<MidnightTimer>([this] { this->container.invalidate(repDashboardProvider(period)); }))
{
    setObjectName(u"rep-dashboard"_s);
    // The height depends on how the cards wrap, so the policy must announce height-for-width for a
    // parent layout to ask heightForWidth().
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    hotel = this->container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &open) {
        // No open hotel counts as no right. An unchanged right returns early, so other changes to
        // the hotel do not touch the cards.
        const bool can = open && open->can(u"accounts.view"_s);
        if (can == accounts)
            return;
        accounts = can;
        if (shown)
            tell(*shown);
    });
    watch();
}

Dashboard::~Dashboard() = default;

void Dashboard::setTime(RepTime time)
{
    // The same period again keeps the picked bar and the running watch. For a new one, the period
    // must be stored before watch(), which reads it, and the pick is cleared because its key named
    // a bar of the old chart.
    if (time == period)
        return;
    period = std::move(time);
    picked.reset();
    watch();
}

void Dashboard::watch()
{
    // The old watch is closed first, so an answer for the previous period can no longer reach
    // take().
    answer.close();
    answer = container.watch(repDashboardProvider(period), this, [this](const AsyncValue<RepDashboard> &value) { take(value); });
}

void Dashboard::take(const AsyncValue<RepDashboard> &value)
{
    // The value is tested before the error, so an answer carrying both still shows its figures.
    if (value.hasValue()) {
        showContent(value.value());
        return;
    }
    // A new period without its answer yet: what was shown belongs to the old one.
    dropContent();
    if (value.hasError())
        showError(errorText(Ctx::forMeasuring(this), value.errorText()));
    else
        showLoading();
}

void Dashboard::showLoading()
{
    if (errorCard)
        errorCard->hide();
    // The placeholders are made once, then hidden and shown again on later loads.
    if (placeholders) {
        placeholders->show();
        return;
    }
    placeholders = new QWidget;
    placeholders->setObjectName(u"rep-dash-loading"_s);
    auto *column = new QVBoxLayout(placeholders);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    QList<QWidget *> tiles;
    for (int at = 0; at < skeletons; ++at)
        tiles << new Skeleton(skeletonHeight, std::nullopt, 18);
    column->addWidget(new EqualRows(tiles, kpiColumns, gap));
    column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
    layout->addWidget(placeholders);
}

void Dashboard::showError(const QString &message)
{
    if (placeholders)
        placeholders->hide();
    if (!errorCard) {
        // Trying again names the provider without a period, unlike the midnight refresh. The card
        // is reused for later errors, so the message is set again below.
        errorBox = new ErrorBox(message, [this] { container.invalidate(repDashboardProvider); });
        errorBox->setObjectName(u"rep-dash-error"_s);
        errorCard = new TolloraCard(errorBox, { .key = u"rep-dash-error-card"_s });
        layout->addWidget(errorCard);
    }
    errorBox->setMessage(message);
    errorCard->show();
}

void Dashboard::showContent(const RepDashboard &dash)
{
    const int language = int(Ctx::forMeasuring(this).language);
    // An equal answer in the same language needs no work. The language is compared too, since
    // equal figures would otherwise keep their old words.
    if (content && shown == dash && language == builtLanguage)
        return;
    if (content && language != builtLanguage)
        dropContent();
    shown = dash;
    if (content) {
        tell(dash);
        return;
    }
    if (placeholders)
        placeholders->hide();
    if (errorCard)
        errorCard->hide();
    build(dash);
}

void Dashboard::build(const RepDashboard &dash)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    builtLanguage = int(ctx.language);
    content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    // Cards rise in only on the first build; rebuilds after a new period or language go straight
    // into the column.
    const bool rise = !risen;
    const auto block = [&](QWidget *widget, int index) {
        column->addWidget(rise ? new RiseIn(widget, index) : widget);
        // Returns the widget itself, not its rising frame, which is what makes the casts below
        // valid.
        return widget;
    };
    kpis = static_cast<KpiCards *>(block(new KpiCards(Dash::kpis(ctx, dash, accounts), go), 1));
    note = new DashNote;
    noteBlock = block(note, 2);
    chart = static_cast<ChartCard *>(block(new ChartCard(go, [this](const QString &key) { pick(key); }), 2));
    operators = new MiniCard(MiniCard::Kind::operators, go);
    types = new MiniCard(MiniCard::Kind::types, go);
    tablesRow = new EqualRows({ operators, types }, [](int width) { return width >= twoUpFrom ? 2 : 1; }, gap);
    block(tablesRow, 3);
    lastRow = { new MoneyCard(go), new DuesCard(go), new BooksCard(go) };
    cardsRow = new EqualRows(lastRow, [](int width) { return width >= wideFrom ? 3 : 1; }, gap);
    block(cardsRow, 4);
    layout->addWidget(content);
    risen = true;
    // The tables learn whether they are compact before tell() gives them their rows.
    fitWidth();
    tell(dash);
}

void Dashboard::tell(const RepDashboard &dash)
{
    if (!content)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    kpis->setKpis(Dash::kpis(ctx, dash, accounts));
    const std::optional<QString> words = Dash::noteText(ctx, dash);
    note->setText(words.value_or(QString()));
    // The note's block is its rising frame when it has one.
    (noteBlock->parentWidget() != content ? noteBlock->parentWidget() : noteBlock)->setVisible(words.has_value());
    chart->setPhone(ScreenSizeX::isPhone(ctx));
    chart->setPicked(picked);
    chart->setDash(dash);
    operators->setDash(dash);
    types->setDash(dash);
    // The cast relies on build() filling this list only with cards derived from DashCard.
    for (QWidget *card : std::as_const(lastRow))
        static_cast<DashCard *>(card)->setDash(dash);
}

void Dashboard::dropContent()
{
    if (!content)
        return;
    // Deleting the content takes all its cards with it, so every pointer into it is cleared.
    // Forgetting the shown answer also keeps the hotel watch and event() quiet until the next one.
    // The pick stays, so a rebuild in another language marks the same bar.
    delete content;
    content = nullptr;
    kpis = nullptr;
    note = nullptr;
    noteBlock = nullptr;
    chart = nullptr;
    operators = types = nullptr;
    lastRow.clear();
    tablesRow = cardsRow = nullptr;
    shown.reset();
}

void Dashboard::pick(const QString &key)
{
    // Picking the same key twice clears it: none, then "a", then none again.
    picked = picked == key ? std::nullopt : std::optional(key);
    if (chart)
        chart->setPicked(picked);
}

void Dashboard::fitWidth()
{
    if (!content)
        return;
    const bool compact = width() < wideFrom;
    operators->setCompact(compact);
    types->setCompact(compact);
    chart->setPhone(ScreenSizeX::isPhone(Ctx::forMeasuring(this)));
}

int Dashboard::heightForWidth(int width) const { return layout->heightForWidth(width); }

void Dashboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitWidth();
}

bool Dashboard::event(QEvent *event)
{
    // Another language words everything again; a new screen class resizes the chart.
    if (contextArrived(this, event) && shown) {
        // The copy is needed because showContent() may drop the content, which resets `shown`
        // while the answer is still being read.
        const RepDashboard dash = *shown;
        showContent(dash);
        fitWidth();
    }
    return QWidget::event(event);
}

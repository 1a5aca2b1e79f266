// The home page's "Money today": what was billed, what was taken by mode and what is still
// due with the guests who owe most, each a panel that opens the bills page.

#include "bill_list_words.h"
#include "core/format/l10n_x.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/card_header.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "features/bills/bill_money.h"
#include "features/bills/bill_screens.h"
#include "money_figures.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Compared with the grid's own width, not the window's: 420 puts the three panels side by side,
// 419 stacks them.
constexpr int rowFrom = 420;
constexpr int panelGap = 8;
constexpr int panelsAbove = 10;
// The panels hold a reference to this style, so it must outlive them. It is boxed because all
// three panels share one card and need their own edges.
const FigureStyle panelStyle { .boxed = true,
    .radius = 12,
    .padding = { 12, 10, 12, 10 },
    .label = { .size = 12, .weight = QFont::DemiBold },
    .labelBelow = 4,
    .value = { .size = 19, .weight = QFont::Bold },
    .valueBelow = 2,
    .small = { .size = 12, .lineHeight = 1.35 },
    .placeholder = { 80, 22 } };

// The order is billed, taken, due, and the constructor makes its panels and their links in the
// same order. With no money the labels go out alone and the figures show placeholders.
QList<FigureWords> panelWords(const Ctx &ctx, const std::optional<MoneyToday> &money, bool gst)
{
    QList<FigureWords> words { { {}, tr2(ctx, u"Billed today"_s, u"আজ বিল হয়েছে"_s), {}, {} },
        { {}, tr2(ctx, u"Money taken today"_s, u"আজ টাকা জমা"_s), {}, {} },
        { {}, tr2(ctx, u"Still due"_s, u"এখনও বাকি"_s), {}, {} } };
    if (!money)
        return words;
    words[0].value = L10nX::money(ctx, money->billed);
    // The GST part joins the bill count on one line, and with GST off nothing is added, not even
    // the separator.
    words[0].small = billCount(ctx, money->bills) + (gst ? tr2(ctx, u" · GST "_s, u" · জিএসটি "_s) + money2(ctx, money->gst) : QString());
    words[1].value = L10nX::money(ctx, money->taken);
    words[1].small = takenByMode(ctx, *money);
    words[2].value = L10nX::money(ctx, money->due);
    // The accent colour marks only a sum above zero; nothing due keeps the plain ink.
    words[2].valueColor = money->due > 0 ? &TolloraColors::accentInk : &TolloraColors::ink;
    QStringList owing;
    for (const TopDue &top : money->topDues)
        owing.append(top.name + u' ' + L10nX::money(ctx, top.due));
    // Guests owing 500 and 300 read "A Rs 500 · B Rs 300" in English; an empty list gives a dash,
    // so a loaded panel never has a blank line here.
    words[2].small = owing.isEmpty() ? u"—"_s : owing.join(u" · "_s);
    return words;
}

class MoneyTodayCard final : public QWidget {
public:
    MoneyTodayCard(ProviderContainer &container, Router &router, const Ctx &ctx)
    {
        auto *header = new CardHeader(tr2(ctx, u"Money today"_s, u"আজকের টাকা"_s),
            new LinkButton(tr2(ctx, u"Open Bills & dues"_s, u"বিল ও বাকি খুলুন"_s),
                [&router] { router.go(Location(u"/app/bills"_s)); }));
        setObjectName(u"home-money"_s);
        // Each handler takes its own copy of the path but refers to the router, which must outlive
        // the card. The path is parsed because one of them carries a query.
        const auto go = [&router](const QString &path) { return [&router, path] { router.go(Location::parse(path)); }; };
        QList<QWidget *> cells;
        // The first two panels open the plain bills page and the third its dues tab, matching the
        // order of panelWords.
        for (const QString &path : { u"/app/bills"_s, u"/app/bills"_s, u"/app/bills?tab=dues"_s }) {
            auto *panel = new MoneyFigure(panelStyle, {}, go(path));
            panels.append(panel);
            cells.append(panel);
        }
        panels.last()->setObjectName(u"home-dues"_s);
        grid = new FigureGrid(cells, [](int width) { return width >= rowFrom ? 3 : 1; }, panelGap);
        auto *content = new QWidget;
        QVBoxLayout *column = columnOf(content);
        column->addWidget(header);
        column->addSpacing(panelsAbove);
        column->addWidget(grid);
        columnOf(this)->addWidget(new TolloraCard(content));
        container.watch(moneyTodayProvider, this, [this](const AsyncValue<MoneyToday> &value) {
            money = value.hasValue() ? std::optional(value.value()) : std::nullopt;
            refresh();
        });
        container.watch(billSettingsProvider, this, [this](const AsyncValue<BillSettings> &value) {
            // Both this and the money callback end in refresh, so whichever answer comes first is
            // shown and the other fills in later.
            gst = value.hasValue() && value.value().gst;
            refresh();
        });
    }

protected:
    bool event(QEvent *event) override
    {
        // The base class handles the event first and its result is returned unchanged; the refresh
        // is only an addition.
        const bool handled = QWidget::event(event);
        if (contextArrived(this, event))
            refresh();
        return handled;
    }

private:
    void refresh()
    {
        const Ctx &ctx = Ctx::forMeasuring(this);
        const QList<FigureWords> words = panelWords(ctx, money, gst);
        // The words are matched to the panels by position, so panelWords must give at least as
        // many entries as there are panels.
        for (int i = 0; i < panels.size(); ++i)
            panels[i]->setWords(words[i]);
        grid->updateGeometry();
    }

    FigureGrid *grid;
    QList<MoneyFigure *> panels;
    std::optional<MoneyToday> money;
    // Missing settings count as billing without GST here.
    bool gst = false;
};

} // namespace

QWidget *moneyTodayCard(ProviderContainer &container, Router &router, const Ctx &ctx)
{
    return new MoneyTodayCard(container, router, ctx);
}

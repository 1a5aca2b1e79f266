/*
 * Builds the four tiles once and afterwards only changes their words. Each provider callback
 * stores its part, the day's money or the GST setting, and calls refresh, which works out every
 * tile's words again from both and hands them to the figures by index. The same refresh runs when
 * the widget's context arrives. The list from tileWords must therefore keep the order and length
 * of the figures made in the constructor.
 */
#include "money_tiles.h"

#include "bill_list_words.h"
#include "core/format/l10n_x.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "features/bills/bill_money.h"
#include "features/bills/bill_state.h"
#include "money_figures.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// MoneyFigure keeps its style by reference, so this must outlive the tiles.
const FigureStyle tileStyle { .label = { .size = 12.5, .weight = QFont::DemiBold },
    .labelBelow = 6,
    .value = { .size = 24, .weight = QFont::Bold },
    .valueBelow = 2,
    .small = { .size = 12, .lineHeight = 1.35 },
    .placeholder = { 110, 26 } };
constexpr QMargins tilePadding { 14, 12, 14, 12 };

QString guestCount(const Ctx &ctx, qint64 count)
{
    const QString n = L10nX::n(ctx, double(count));
    return tr2(ctx, count == 1 ? u"1 guest"_s : n + u" guests"_s, n + u" জন অতিথি"_s);
}

QList<FigureWords> tileWords(const Ctx &ctx, const std::optional<MoneyToday> &money, bool gst)
{
    QList<FigureWords> words {
        { u"receipt_long"_s, tr2(ctx, u"Billed today"_s, u"আজ বিল হয়েছে"_s), {}, {} },
        { u"percent"_s, tr2(ctx, u"GST in today’s bills"_s, u"আজকের বিলে জিএসটি"_s), {}, {} },
        { u"account_balance_wallet"_s, tr2(ctx, u"Money taken today"_s, u"আজ টাকা জমা"_s), {}, {} },
        { u"error_outline"_s, tr2(ctx, u"Still due"_s, u"এখনও বাকি"_s), {}, {} },
    };
    // The labels stand without money; the unset values make the figures show placeholders.
    if (!money)
        return words;
    words[0].value = L10nX::money(ctx, money->billed);
    words[0].small = billCount(ctx, money->bills);
    // Without GST the tile shows a dash, since a zero would read as a real sum.
    words[1].value = gst ? money2(ctx, money->gst) : u"—"_s;
    words[1].small = gst ? u"CGST + SGST"_s : tr2(ctx, u"No GSTIN in Hotel setup"_s, u"হোটেল সেট-আপে GSTIN নেই"_s);
    words[2].value = L10nX::money(ctx, money->taken);
    words[2].small = takenByMode(ctx, *money);
    words[3].value = L10nX::money(ctx, money->due);
    words[3].small = guestCount(ctx, money->dueGuests);
    words[3].valueColor = money->due > 0 ? &TolloraColors::accentInk : &TolloraColors::ink;
    return words;
}

} // namespace

MoneyTiles::MoneyTiles(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bills-tiles"_s);
    QList<QWidget *> cards;
    for (int i = 0; i < 4; ++i) {
        auto *figure = new MoneyFigure(tileStyle, {});
        figure->setObjectName(u"bills-tile-"_s + QString::number(i));
        parts.append(figure);
        cards.append(new TolloraCard(figure, { .padding = tilePadding }));
    }
    // A width of 860 gives one row of four, 859 gives two rows of two.
    tiles = new FigureGrid(cards, [](int width) { return width >= rowFrom ? 4 : 2; }, gap);
    columnOf(this)->addWidget(tiles);
    container.watch(moneyTodayProvider, this, [this](const AsyncValue<MoneyToday> &value) {
        // An answer without a value drops the earlier money, so the placeholders come back.
        money = value.hasValue() ? std::optional(value.value()) : std::nullopt;
        refresh();
    });
    container.watch(billSettingsProvider, this, [this](const AsyncValue<BillSettings> &value) {
        gst = !value.hasValue() || value.value().gst;
        refresh();
    });
}

bool MoneyTiles::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event))
        refresh();
    return handled;
}

void MoneyTiles::refresh()
{
    const QList<FigureWords> words = tileWords(Ctx::forMeasuring(this), money, gst);
    for (int i = 0; i < parts.size(); ++i)
        parts[i]->setWords(words[i]);
    // New words can change the height a figure needs at its width, so the layout has to ask again.
    tiles->updateGeometry();
}

/*
 * Builds the pills, tabs and list that move about the reports page. Words, selection and targets
 * are mostly settled in the constructors, and a tap only reports back: TimePills hands a RepTime
 * to choose, while the other three hand a Location to go. groupLocation and kindLocation make
 * those locations, and pickAsk sets the limits of the day picker. The object names are built from
 * the same keys as the periods, groups and kinds.
 */
#include "rep_controls.h"

#include "band_pill.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/pressable.h"
#include "core/widgets/tint_box.h"
#include "core/widgets/wrap_row.h"
#include "features/reports/reports_words/rep_words.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// The pills' order. Each key also selects the pill's words and ends its object name; "pick" is the
// one that opens the day picker instead of choosing at once.
const QStringList periods { u"today"_s, u"month"_s, u"last"_s, u"year"_s, u"pick"_s };

Location kindLocation(RepKind kind) { return Location(u"/app/reports/"_s + kind.name()); }

WrapRow *wrapIn(QWidget *owner)
{
    auto *row = new WrapRow(WrapRow::Align::Start, 8, owner);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

TextBlock *words(const QString &text, int weight, ThemedColor color, qreal size = 14)
{
    return new TextBlock(text, { .size = size, .weight = weight }, color);
}

// The hairline between two rows of a list.
class RuleLine final : public QWidget {
public:
    RuleLine() { setFixedHeight(1); }

protected:
    // The colour is read at each paint, so the line follows the context's current colours.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

} // namespace

Location groupLocation(const Ctx &ctx, RepGroup group)
{
    const QList<RepKind> kinds = RepKind::inGroup(group);
    // The dashboard has no kinds and leaves here, which also keeps first() below from being called
    // on an empty list.
    if (kinds.isEmpty())
        return Location(u"/app/reports"_s);
    // For guests a phone gets "/app/reports" with g=guests, and a wider screen gets
    // "/app/reports/register".
    if (ScreenSizeX::isPhone(ctx))
        return Location(u"/app/reports"_s, { { u"g"_s, repGroupName(group) } });
    return kindLocation(kinds.first());
}

// The picker opens on the span of the current period. The first day depends on the calendar year
// alone: any today in 2025 gives 1 April 2023.
RangePickAsk pickAsk(const RepTime &time, const QDate &today)
{
    const RepSpan span = time.span(today);
    return { .initial = { span.from, span.to }, .first = QDate(today.year() - 2, 4, 1), .last = today };
}

TimePills::TimePills(const Ctx &ctx, RepTime time, QDate today, bool onBand, std::function<void(RepTime)> choose, QWidget *parent)
    : QWidget(parent)
    , time(std::move(time))
    , today(today)
    , choose(std::move(choose))
{
    WrapRow *row = wrapIn(this);
    for (const QString &per : periods) {
        // The parameters time and choose were moved into the members, so the body has to read them
        // through this.
        const bool on = per == this->time.per;
        const QString icon = per == u"pick" ? u"calendar_month"_s : QString();
        const auto tap = [this, per] {
            // A plain period goes out with only per set, so days picked earlier are not carried
            // along.
            if (per == u"pick")
                pick();
            else
                this->choose(RepTime { .per = per });
        };
        // The cast gives both branches one type; BandPill and PickChip pointers have no common
        // type that the conditional could find by itself.
        QWidget *pill = onBand
            ? static_cast<QWidget *>(new BandPill({ .text = RepWordsX::perName(ctx, per), .icon = icon }, on, true, tap))
            : new PickChip(RepWordsX::perName(ctx, per), on ? PickLook::on : PickLook::normal, tap, {}, icon);
        pill->setObjectName(u"rep-per-"_s + per);
        row->addWidget(pill);
    }
    // The words after the pills describe the period in force, worked out from its span on today.
    const QString side = RepWordsX::sideText(ctx, this->time.per, this->time.span(today), today);
    TextBlock *sideLabel = words(side, QFont::DemiBold,
        onBand ? ThemedColor(QColor(255, 255, 255, 0xC7)) : ThemedColor(&TolloraColors::muted), 13);
    sideLabel->setObjectName(u"rep-per-side"_s);
    row->addWidget(sideLabel);
}

void TimePills::pick()
{
    QPointer<TimePills> self(this);
    // The lambda captures nothing and takes its values as parameters: they are copied into the
    // coroutine and stay alive while the picker is open, whereas the lambda object itself is gone
    // after this statement.
    [](QPointer<TimePills> self, RangePickAsk ask) -> QCoro::Task<> {
        const std::optional<DayRange> range = co_await pickDays(self, ask);
        // The widget may have been destroyed during the wait, which leaves the pointer null; no
        // range means there is nothing to choose. Both must be checked before self is used.
        if (!self || !range)
            co_return;
        self->choose(RepTime { .per = u"pick"_s, .from = range->first, .to = range->last });
    }(self, pickAsk(time, today));
}

GroupTabs::GroupTabs(const Ctx &ctx, RepGroup current, bool compact, RepGo go, QWidget *parent)
    : QWidget(parent)
{
    WrapRow *row = wrapIn(this);
    for (RepGroup group : repGroups) {
        // The context is looked up again at the tap, not kept from construction, so the target
        // fits the screen as it is then.
        auto *tab = new BandPill({ .text = RepWordsX::groupWord(ctx, group) }, group == current,
            compact, [this, go, group] { go(groupLocation(Ctx::of(this), group)); });
        tab->setObjectName(u"rep-tab-"_s + repGroupName(group));
        row->addWidget(tab);
    }
}

ReportPills::ReportPills(const Ctx &ctx, RepGroup group, std::optional<RepKind> open, RepGo go, QWidget *parent)
    : QWidget(parent)
{
    WrapRow *row = wrapIn(this);
    for (RepKind kind : RepKind::inGroup(group)) {
        const std::optional<QString> elsewhere = RepWordsX::elsewhereName(ctx, kind);
        // A kind that is shown on another page carries that page's name and an arrow after its
        // own. With no open kind, no pill is selected.
        auto *pill = new BandPill(
            { .text = RepWordsX::repName(ctx, kind), .addition = elsewhere ? *elsewhere + u" ›"_s : QString() },
            open && *open == kind, true, [go, kind] { go(kindLocation(kind)); });
        pill->setObjectName(u"rep-chip-"_s + kind.name());
        row->addWidget(pill);
    }
}

GroupList::GroupList(const Ctx &ctx, RepGroup group, RepGo go, QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const QList<RepKind> kinds = RepKind::inGroup(group);
    // A group without kinds leaves an empty widget, with no card drawn.
    if (kinds.isEmpty())
        return;
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (RepKind kind : kinds) {
        auto *line = new QWidget;
        auto *across = new QHBoxLayout(line);
        across->setContentsMargins(16, 14, 16, 14);
        across->setSpacing(12);
        auto *icon = new GlyphView(kind.icon(), 20, &TolloraColors::link);
        auto *square = new TintBox(&TolloraColors::disabled, 10, QMargins(8, 8, 8, 8));
        square->column()->addWidget(icon);
        across->addWidget(square, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(words(RepWordsX::repName(ctx, kind), QFont::Bold, &TolloraColors::ink));
        texts->addWidget(words(RepWordsX::repHint(ctx, kind), QFont::Normal, &TolloraColors::muted, 13));
        if (const std::optional<QString> elsewhere = RepWordsX::elsewhereName(ctx, kind))
            texts->addWidget(words(*elsewhere + u" ›"_s, QFont::DemiBold, &TolloraColors::link, 13));
        // The stretch gives the texts all the spare width and so pushes the chevron to the far
        // edge.
        across->addLayout(texts, 1);
        across->addWidget(new GlyphView(u"chevron_right"_s, 20, &TolloraColors::muted));
        // The line goes in before each row but the first, so none stands above the first row or
        // below the last.
        if (column->count() > 0)
            column->addWidget(new RuleLine);
        auto *press = new Pressable(line, [go, kind] { go(kindLocation(kind)); }, 0.985, 0);
        press->setObjectName(u"rep-list-"_s + kind.name());
        press->setAccessibleName(RepWordsX::repName(ctx, kind));
        column->addWidget(press);
    }
    // The card has no padding because each row brings its own margins inside its pressable area,
    // which can then fill the card's width.
    outer->addWidget(new TolloraCard(rows, { .padding = {}, .key = u"rep-list"_s }));
}

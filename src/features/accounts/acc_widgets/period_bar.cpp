/*
 * Shows a row of chips that choose a period, and the period in words after them. A press works out
 * a period, or asks for one with a date picker, and only reports it through onChanged; the chips
 * and words change when the owner hands a period back through setPeriod. follow then rereads them
 * all from the options. No pressed chip is remembered: the lit one is derived from the period,
 * today and the start.
 */
#include "period_bar.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/books/books.h"

#include <QPointer>
#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

const TextLook wordsLook { .size = 14, .weight = QFont::Bold };

// pick leaves the switch because its English words depend on asOn: one date for a balance on a
// day, else two.
QString chipLabel(const Ctx &ctx, PerKind kind, bool asOn)
{
    switch (kind) {
    case PerKind::today:
        return tr2(ctx, u"Today"_s, u"আজ"_s);
    case PerKind::month:
        return tr2(ctx, u"This month"_s, u"এই মাস"_s);
    case PerKind::year:
        return tr2(ctx, u"This year"_s, u"এই বছর"_s);
    case PerKind::pick:
        break;
    }
    return tr2(ctx, asOn ? u"Choose date"_s : u"Choose dates"_s, u"তারিখ বাছুন"_s);
}

} // namespace

PeriodBar::PeriodBar(PeriodBarOptions given, QWidget *parent)
    : QWidget(parent)
    , options(std::move(given))
{
    setObjectName(u"period-bar"_s);
    auto *row = new WrapRow(WrapRow::Align::Start, chipGap, this);
    row->setContentsMargins(0, 0, 0, 0);
    // An "as on" bar needs a single day, so the month and the year are not offered.
    const QList<PerKind> kinds = options.asOn ? QList { PerKind::today, PerKind::pick }
                                           : QList { PerKind::today, PerKind::month, PerKind::year, PerKind::pick };
    for (const PerKind kind : kinds) {
        // Made without words or a lit look; follow gives both.
        auto *chip = new PickChip(QString(), PickLook::normal, [this, kind] { choose(kind); }, {},
            kind == PerKind::pick ? u"calendar_today"_s : QString());
        chip->setObjectName(u"per-"_s + QLatin1String(perKindName(kind)));
        row->addWidget(chip);
        chips.append({ kind, chip });
    }
    words = new TextBlock(QString(), wordsLook, &TolloraColors::ink);
    words->setObjectName(u"per-words"_s);
    row->addWidget(words);
    // Comes last, since it writes to the chips and the words made above.
    follow();
}

bool PeriodBar::event(QEvent *event)
{
    // The words are in the context's language: read again once it arrives or changes.
    if (contextArrived(this, event))
        follow();
    return QWidget::event(event);
}

PeriodBar::PeriodBar(const AccBooks &books, const Period &period, std::function<void(const Period &)> onChanged,
    bool asOn, QWidget *parent)
    : PeriodBar({ .today = books.today,
                    .start = booksStart(books),
                    .period = period,
                    .onChanged = std::move(onChanged),
                    .asOn = asOn },
          parent)
{ }

// Does not call onChanged, so the owner can call this from its own onChanged handler without
// starting a loop.
void PeriodBar::setPeriod(const Period &period)
{
    options.period = period;
    follow();
}

PerKind PeriodBar::chosen() const { return chosenKind(options.period, options.asOn, options.today, options.start); }

// "As on" is tested first, because its period can also be a single day, and it reads only the
// period's end. The Bengali form puts the day before the words, so each language joins its own
// text.
QString PeriodBar::periodWords() const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    if (options.asOn) {
        const QString day = BookingWordsX::longDate(ctx, options.period.to);
        return tr2(ctx, u"As on "_s % day, day % u" অনুযায়ী"_s);
    }
    if (options.period.oneDay())
        return BookingWordsX::longDate(ctx, options.period.from);
    return BookingWordsX::day(ctx, options.period.from) % tr2(ctx, u" to "_s, u" থেকে "_s)
        % BookingWordsX::day(ctx, options.period.to);
}

void PeriodBar::follow()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const PerKind now = chosen();
    for (const auto &[kind, chip] : std::as_const(chips)) {
        chip->setTexts(chipLabel(ctx, kind, options.asOn), QString());
        chip->setLook(kind == now ? PickLook::on : PickLook::normal);
    }
    words->setText(periodWords());
}

// Nothing is redrawn here: if the owner ignores the report, the bar goes on showing the old
// period.
void PeriodBar::choose(PerKind kind)
{
    if (kind == PerKind::pick) {
        pick();
        return;
    }
    if (options.onChanged)
        options.onChanged(periodOf(kind, options.today, options.start));
}

void PeriodBar::pick()
{
    // Without a start date the first and last days are both today, so today is the whole range
    // passed to the picker.
    const QDate first = options.start.value_or(options.today);
    const QPointer<PeriodBar> self(this);
    if (options.asOn) {
        // The bar and the question are parameters, not captures: a coroutine keeps its parameters
        // in its own frame, while captures would go with the lambda object at the end of this
        // statement, before the picker answers.
        [](QPointer<PeriodBar> bar, DayPickAsk ask) -> QCoro::Task<> {
            const std::optional<QDate> day = co_await pickDay(bar, ask);
            // The bar may have been destroyed during the wait, which leaves the QPointer null, and
            // the picker may end without a day. A chosen day is reported as both ends of the
            // period.
            if (bar && day && bar->options.onChanged)
                bar->options.onChanged({ *day, *day });
        }(self, { .initial = options.period.to, .first = first, .last = options.today });
        return;
    }
    // Built as the single-day case is, for the same lifetime reasons, but it opens on the current
    // range and reports two ends.
    [](QPointer<PeriodBar> bar, RangePickAsk ask) -> QCoro::Task<> {
        const std::optional<DayRange> days = co_await pickDays(bar, ask);
        if (bar && days && bar->options.onChanged)
            bar->options.onChanged({ days->first, days->last });
    }(self, { .initial = { options.period.from, options.period.to }, .first = first, .last = options.today });
}

/*
 * Shows a month calendar in a desk panel and hands back the day, or run of days, picked there.
 * pickDay() and pickDays() first look for answers set by a living PickerSeam; without one they
 * build a picker and wait for the panel. The picker closes its overlay with the result in a
 * QVariant, which comes back to the waiting coroutine as an optional.
 */
#include "day_picker.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/pane_layout.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int pickerWidth = 420;

// Points into the newest living PickerSeam, or is null when there is none.
const PickerSeam::Answers *seamAnswers = nullptr;

// The month calendar both pickers show, in the context's language.
QCalendarWidget *monthCalendar(const Ctx &ctx, const QString &key, QDate first, QDate last, QDate shown)
{
    auto *calendar = new QCalendarWidget;
    calendar->setObjectName(key);
    calendar->setLocale(QLocale(L10nX::isBn(ctx) ? QLocale::Bengali : QLocale::English, QLocale::India));
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(shown);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The month arrows are icons alone: a screen reader hears what they do.
    if (auto *back = calendar->findChild<QToolButton *>(u"qt_calendar_prevmonth"_s))
        back->setAccessibleName(tr2(ctx, u"Previous month"_s, u"আগের মাস"_s));
    if (auto *on = calendar->findChild<QToolButton *>(u"qt_calendar_nextmonth"_s))
        on->setAccessibleName(tr2(ctx, u"Next month"_s, u"পরের মাস"_s));
    return calendar;
}

// The calendar above the frame's foot, the keyboard starting in the calendar.
void framePicker(QWidget *picker, bool sheet, const QString &title, QCalendarWidget *calendar,
    GoButton *go)
{
    auto *body = new QWidget;
    columnOf(body, 0, { 16, 16, 16, 8 })->addWidget(calendar);
    // Enter is kept from submitting the frame because the calendar uses it: its activated signal
    // picks the day or marks an end of the run.
    columnOf(picker)->addWidget(new DeskFrame({ .sheet = sheet,
        .title = title,
        .body = body,
        .foot = new DeskFoot({ .sheet = sheet, .main = go }),
        .enterSubmits = false }));
    picker->setFocusProxy(calendar);
}

// Picks one day. Greying is only a colour, so a refused day can still be selected; the button is
// then disabled and pick() does nothing.
class DayPicker final : public QWidget {
public:
    // The calendar is built from this->ask, since the parameter of the same name has already been
    // moved from. This relies on ask being declared before calendar.
    DayPicker(const Ctx &ctx, DayPickAsk ask, bool sheet)
        : ask(std::move(ask))
        , calendar(monthCalendar(ctx, u"day-picker-calendar"_s, this->ask.first, this->ask.last, this->ask.openingDay()))
        , greyed(ctx.colors.muted)
    {
        setObjectName(u"day-picker"_s);
        greyed.setAlphaF(0.45);
        QObject::connect(calendar, &QCalendarWidget::activated, this, [this] { pick(); });
        QObject::connect(calendar, &QCalendarWidget::currentPageChanged, this, [this] { greyRefusedDays(); });
        QObject::connect(calendar, &QCalendarWidget::selectionChanged, this, [this] { followSelection(); });
        go = new GoButton(tr2(ctx, u"Pick"_s, u"বাছুন"_s), [this] { pick(); }, { .icon = u"check"_s, .tone = GoTone::primary });
        go->setObjectName(u"day-picker-go"_s);
        framePicker(this, sheet, this->ask.title.isEmpty() ? tr2(ctx, u"Pick a day"_s, u"একটা দিন বাছুন"_s) : this->ask.title,
            calendar, go);
        // Both are run once by hand, as the signals tell only of later changes.
        greyRefusedDays();
        followSelection();
    }

private:
    void pick()
    {
        // Checked again here because activating a day in the calendar does not go through the
        // button.
        if (ask.offers(calendar->selectedDate()))
            Overlay::close(this, QVariant(calendar->selectedDate()));
    }

    void followSelection() { go->setEnabled(ask.offers(calendar->selectedDate())); }

    // Only the month shown: the rule may refuse any day of years of books.
    void greyRefusedDays()
    {
        if (!ask.mayPick)
            return;
        // The grid also shows days of the neighbouring months, so the loop runs past both ends:
        // for March 2025, from 22 February to 14 April. The rule may therefore be asked about days
        // outside the bounds.
        const QDate month(calendar->yearShown(), calendar->monthShown(), 1);
        QTextCharFormat refused;
        refused.setForeground(greyed);
        for (QDate day = month.addDays(-7); day < month.addMonths(1).addDays(14); day = day.addDays(1)) {
            if (!ask.mayPick(day))
                calendar->setDateTextFormat(day, refused);
        }
    }

    DayPickAsk ask;
    QCalendarWidget *calendar;
    GoButton *go = nullptr;
    QColor greyed;
};

// std::clamp needs its low end not above its high end; should last come before first, the result
// is first.
QDate heldIn(const RangePickAsk &ask, QDate day) { return std::clamp(day, ask.first, std::max(ask.first, ask.last)); }

// Picks a run of days. Taps only change and repaint the run; the button alone closes the picker,
// so the run given at the start can be accepted untouched, as can a single day after one tap.
class RangePicker final : public QWidget {
public:
    RangePicker(const Ctx &ctx, const RangePickAsk &ask, bool sheet)
        : calendar(monthCalendar(ctx, u"range-picker-calendar"_s, ask.first, ask.last, heldIn(ask, ask.initial.last)))
        , marked(ctx.colors.blueSoft)
    {
        setObjectName(u"range-picker"_s);
        const auto held = [&](QDate day) { return heldIn(ask, day); };
        range = { held(ask.initial.first), held(ask.initial.last) };
        // Mouse clicks arrive through clicked and the Enter key through activated, so a run can be
        // marked from the keyboard too.
        QObject::connect(calendar, &QCalendarWidget::activated, this, [this](QDate day) { take(day); });
        QObject::connect(calendar, &QCalendarWidget::clicked, this, [this](QDate day) { take(day); });
        auto *go = new GoButton(tr2(ctx, u"Pick"_s, u"বাছুন"_s),
            [this] { Overlay::close(this, QVariant::fromValue(range)); }, { .icon = u"check"_s, .tone = GoTone::primary });
        go->setObjectName(u"range-picker-go"_s);
        framePicker(this, sheet, ask.title.isEmpty() ? tr2(ctx, u"Pick the days"_s, u"দিনগুলো বাছুন"_s) : ask.title,
            calendar, go);
        markRange();
    }

    const DayRange &chosen() const { return range; }

private:
    // The first tap starts a new run of days, the second ends it (either way round).
    void take(QDate day)
    {
        // Tapping the 12th gives 12 to 12, then the 9th gives 9 to 12, and a third tap on the 20th
        // starts over with 20 to 20. As endNext starts out false, the first tap replaces the
        // initial run.
        if (endNext) {
            range = { std::min(range.first, day), std::max(range.first, day) };
        } else {
            range = { day, day };
        }
        endNext = !endNext;
        markRange();
    }

    void markRange()
    {
        // A null date clears the formats of all days; without this the previous run would stay
        // marked.
        calendar->setDateTextFormat(QDate(), QTextCharFormat());
        QTextCharFormat inRange;
        inRange.setBackground(marked);
        for (QDate day = range.first; day <= range.last; day = day.addDays(1))
            calendar->setDateTextFormat(day, inRange);
    }

    QCalendarWidget *calendar;
    QColor marked;
    DayRange range;
    bool endNext = false;
};

} // namespace

// The rule is not asked here, so the picker may open on a refused day, with its button disabled.
QDate DayPickAsk::openingDay() const { return std::clamp(initial, first, std::max(first, last)); }

bool DayPickAsk::offers(const QDate &day) const
{
    // The bounds are tested first, so from here the rule sees only valid days between them.
    return day.isValid() && day >= first && day <= last && (!mayPick || mayPick(day));
}

QCoro::Task<std::optional<QDate>> pickDay(QWidget *context, DayPickAsk ask)
{
    if (seamAnswers && seamAnswers->day)
        co_return seamAnswers->day(ask);
    // The ask is captured by value, so each panel built gets a copy of its own.
    const PanelBuilder build = [ask](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<DayPicker>(Ctx::of(at), ask, sheet);
    };
    co_return co_await showDeskPanelAs<QDate>(context, build, pickerWidth);
}

QCoro::Task<std::optional<DayRange>> pickDays(QWidget *context, RangePickAsk ask)
{
    // A seam that answers only for single days leaves this function empty, and the real picker
    // opens.
    if (seamAnswers && seamAnswers->days)
        co_return seamAnswers->days(ask);
    const PanelBuilder build = [ask](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<RangePicker>(Ctx::of(at), ask, sheet);
    };
    co_return co_await showDeskPanelAs<DayRange>(context, build, pickerWidth);
}

// Remembers the seam before it, so seams can be nested: the inner one answers until it goes, then
// the outer one again. The global pointer leads into this object, which is why it cannot be
// copied.
PickerSeam::PickerSeam(Answers given)
    : before(seamAnswers)
    , answers(std::move(given))
{
    seamAnswers = &answers;
}

// Seams must end in the reverse order of their making, or the pointer would be set back to one
// already gone.
PickerSeam::~PickerSeam() { seamAnswers = before; }

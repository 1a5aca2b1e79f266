/*
 * Couples a typed time input with a pop-up picker and reports both kinds of user edit through
 * options.onEdited. Typing arrives by the line edit's textEdited signal; the clock button runs
 * pick(), which reads the text, waits for pickClock() and passes the result to choose(). The
 * picker keeps its hour and minute in one shared ClockChoice that both steppers write and the
 * submit action reads.
 */
#include "clock_box.h"

#include "clock_formatter.h"
#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/desk/clock_words.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int pickerWidth = 360;

// The two steppers of the picker and the time they hold.
struct ClockChoice {
    int hour = 0;
    int minute = 0;
};

// A stepper that keeps its part of the choice; it only asks, so it is shown each new value.
NumberStepper *clockStepper(
    std::shared_ptr<ClockChoice> choice, int ClockChoice::*part, int max, const QString &label, const QString &key)
{
    // The callback is handed to the constructor before the stepper's address exists, so it reaches
    // the stepper through this shared slot, filled in just below. A QPointer turns null when the
    // stepper is deleted, and the test then skips the update.
    auto shown = std::make_shared<QPointer<NumberStepper>>();
    auto *stepper = new NumberStepper((*choice).*part, 0, max, [choice, part, shown](int value) {
        (*choice).*part = value;
        if (*shown)
            (*shown)->setValue(value);
    }, label);
    *shown = stepper;
    stepper->setObjectName(key);
    return stepper;
}

QWidget *clockSteppers(const Ctx &ctx, std::shared_ptr<ClockChoice> choice)
{
    auto *body = new QWidget;
    QHBoxLayout *row = rowOf(body, 16);
    row->addWidget(clockStepper(choice, &ClockChoice::hour, 23, tr2(ctx, u"Hours"_s, u"ঘণ্টা"_s), u"clock-hours"_s));
    row->addWidget(
        clockStepper(choice, &ClockChoice::minute, 59, tr2(ctx, u"Minutes"_s, u"মিনিট"_s), u"clock-minutes"_s));
    row->addStretch(1);
    return body;
}

} // namespace

ClockBox::ClockBox(ClockBoxOptions o, QWidget *parent)
    : QWidget(parent)
    , options(std::move(o))
{
    field = new SetupInput(
        { .onChanged = {}, .inputFormatter = new ClockFormatter, .semanticsLabel = options.label, .key = options.key });
    // QLineEdit emits textEdited for the user's typing but not for a programmatic setText, which
    // is why choose() has to call onEdited itself.
    connect(field->lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (options.onEdited)
            options.onEdited();
    });
    auto *inside = new QWidget;
    QHBoxLayout *row = rowOf(inside, 6);
    row->addWidget(field, 1);
    auto *clock = new TopIconButton(u"schedule"_s, options.label, [this] { pick(); });
    clock->setObjectName(options.key + u"-pick"_s);
    row->addWidget(clock);
    box = new FieldBox(options.label, inside, options.hint);
    columnOf(this)->addWidget(box);
    setFixedWidth(width);
}

QString ClockBox::text() const { return field->text(); }

void ClockBox::setText(const QString &text) { field->setText(text); }

void ClockBox::setError(const QString &error)
{
    field->setError(!error.isEmpty());
    box->setNote(options.hint, error);
}

QString ClockBox::noteShown() const { return box->noteShown(); }

void ClockBox::choose(const QTime &time)
{
    field->setText(time.toString(u"HH:mm"_s));
    if (options.onEdited)
        options.onEdited();
}

QCoro::Task<> ClockBox::pick()
{
    const QDateTime now = options.now ? options.now() : QDateTime::currentDateTime();
    // A readable text wins over the current time: with "7:05" in the box the picker starts at
    // 7:05, with "7:" it starts at now.
    const std::optional<QDateTime> typed = clockToday(text(), now.date());
    // The box may be destroyed while the picker is open, so it is not touched after the wait
    // unless alive holds.
    const Alive alive(this);
    const std::optional<QTime> chosen = co_await pickClock(this, options.label, (typed ? *typed : now).time());
    if (alive && chosen)
        choose(*chosen);
}

QCoro::Task<std::optional<QTime>> pickClock(QWidget *context, const QString &title, QTime start)
{
    // Seconds are lost here: 18:30:45 starts as 18 and 30. The choice is shared because the panel
    // uses it after this function has returned.
    auto choice = std::make_shared<ClockChoice>(ClockChoice { start.hour(), start.minute() });
    return showSetupPanelAs<QTime>(context, [title, choice](QWidget *anchor, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::forMeasuring(anchor);
        // The submit action needs the frame in order to close it, yet is itself part of the
        // frame's options, so it gets a slot that is filled once the frame exists.
        auto holder = std::make_shared<QWidget *>(nullptr);
        auto *done = new BusyCreateButton(tr2(ctx, u"Done"_s, u"ঠিক আছে"_s), {}, { .plain = true });
        done->setObjectName(u"clock-done"_s);
        auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
            .sheet = sheet,
            .title = title,
            .body = clockSteppers(ctx, choice),
            .actions = { done },
            .onSubmit = [holder, choice]() -> QCoro::Task<> {
                Overlay::close(*holder, QVariant::fromValue(QTime(choice->hour, choice->minute)));
                co_return;
            },
        });
        *holder = frame.get();
        return frame;
    }, { .width = pickerWidth });
}

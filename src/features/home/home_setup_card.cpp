// The setup card: a ring of the steps done and a row for each of the three steps.

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/motion/animation.h"
#include "core/motion/easing.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/ring_painter.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/count_up.h"
#include "home_cards.h"
#include "home_parts.h"

#include <QHBoxLayout>
#include <cmath>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qreal ringSize = 80;
constexpr qreal phoneRingSize = 68;
constexpr qreal ringStroke = 7;
constexpr qreal phoneRingStroke = 6;
constexpr auto ringDuration = 1200ms;
// The step list, the done flags and the guide names each hold this many entries in the same order:
// staff, rooms, booking. The progress text spells the total out in both languages, so a change
// here has to be made there too.
constexpr int stepCount = 3;
constexpr qreal markSide = 26;
constexpr qreal markRadius = 8;
constexpr qreal rowRadius = 12;
const TextLook eyebrowLook { .size = 12.5, .weight = QFont::DemiBold, .letterSpacing = 0.4 };
const TextLook titleLook { .size = 19, .weight = QFont::Bold };
const TextLook progressLook { .size = 13.5 };
const TextLook stepTitleLook { .size = 15, .weight = QFont::DemiBold };
const TextLook stepLineLook { .size = 12.5 };
const TextLook stepCountLook { .size = 20, .weight = QFont::Bold };

// The ring of the steps done, growing into place, with the count in its centre.
class SetupRing final : public QWidget {
public:
    // Nothing moves yet: the constructor only sets the size and asks for a repaint on each frame
    // of either animation. The start waits until the ring is shown.
    SetupRing(int done, qreal side, qreal stroke, Motion motion)
        : done(done)
        , motion(motion)
        , side(side)
        , stroke(stroke)
        , growth(this)
        , count(this)
    {
        setObjectName(u"home-setup-ring"_s);
        setFixedSize(QSizeF(side, side).toSize());
        growth.onFrame([this] { update(); });
        count.onFrame([this] { update(); });
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // Qt sends a show event each time the widget appears again, for example after its page was
        // hidden. The flag makes the ring grow once instead of on every return.
        if (started)
            return;
        started = true;
        // The setting for reduced motion overrides the motion the caller asked for. It is read
        // here, not in the constructor, where the ring does not have a parent yet.
        const Motion how = Ctx::of(this).reduceMotion ? Motion::Instant : motion;
        // The cast avoids integer division, which would give 0 for one or two steps. With two of
        // three done the ring grows to about 0.67.
        growth.start(0, double(done) / stepCount, ringDuration, Easing::standard, how);
        count.start(0, done, CountUp::standardDuration, Easing::standard, how);
    }
    void paintEvent(QPaintEvent *) override
    {
        const Ctx &ctx = Ctx::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        RingPainter(ctx.colors.line, growth.value(), stroke).paint(painter, size());
        // The animated count passes through fractions, so it is rounded to a whole step: 1.6 shows
        // as "2/3". The total is not animated.
        const QString text = L10nX::n(ctx, std::round(count.value())) + u"/"_s + L10nX::n(ctx, stepCount);
        drawTextLine(painter, rect(), stepCountLook, text, ctx.colors.ink, Qt::AlignHCenter);
    }

private:
    int done;
    Motion motion;
    qreal side;
    qreal stroke;
    ValueAnimation growth;
    ValueAnimation count;
    bool started = false;
};

// The small square at the start of a step's row: a check when done, else its number.
class StepMark final : public QWidget {
public:
    StepMark(int number, bool done)
        : number(number)
        , done(done)
    {
        setFixedSize(QSizeF(markSide, markSide).toSize());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Ctx &ctx = Ctx::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(done ? ctx.colors.ok : ctx.colors.disabled);
        painter.drawRoundedRect(rect(), markRadius, markRadius);
        // The check is drawn at 26 - 8 = 18 pixels, leaving 4 free on each side. A step still open
        // shows its number in muted ink.
        if (done)
            Icon::paint(painter, rect(), u"check"_s, Qt::white, markSide - 8);
        else
            drawTextLine(painter, rect(), { .size = 13, .weight = QFont::Bold }, L10nX::n(ctx, number), ctx.colors.muted,
                Qt::AlignHCenter);
    }

private:
    int number;
    bool done;
};

// A row tinted with the accent wash while it is the current step. Its control at the right end
// takes at most half of its width.
class StepRow final : public QWidget {
public:
    explicit StepRow(bool current)
        : current(current)
    { }

    // Keeps a plain pointer without taking ownership; the row's layout is what makes the box its
    // child. The limit is applied at once, because a resize that already happened would not apply
    // it.
    void setControl(QWidget *box)
    {
        control = box;
        capControl();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The limit depends on the row's width, so it is worked out again on each resize; a row
        // 400 wide leaves its control at most 200.
        capControl();
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!current)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ctx::of(this).colors.accentWash);
        painter.drawRoundedRect(rect(), rowRadius, rowRadius);
    }

private:
    void capControl()
    {
        // A resize can arrive before a control is set, and a step without controls never sets one,
        // so the pointer may be null.
        if (control)
            control->setMaximumWidth(qMax(0, width() / 2));
    }

    bool current;
    QWidget *control = nullptr;
};

// What one row shows, before it is laid out. The hint is for an open step and the done text for a
// finished one; either may be empty. The controls have no parent until a row places them, and
// copying a step copies only the pointers, so each step should be laid out once.
struct Step {
    QString title;
    QString hint;
    QString doneText;
    QList<QWidget *> controls;
};

// As with the other counts, only English needs a separate singular.
QString typesWords(const Ctx &ctx, qsizetype count)
{
    return tr2(ctx, count == 1 ? u"1 room type"_s : L10nX::n(ctx, double(count)) + u" room types"_s,
        L10nX::n(ctx, double(count)) + u" ধরনের রুম"_s);
}

QString bookingsWords(const Ctx &ctx, qint64 count)
{
    return tr2(ctx, count == 1 ? u"1 booking"_s : L10nX::n(ctx, double(count)) + u" bookings"_s,
        L10nX::n(ctx, double(count)) + u"টি বুকিং"_s);
}

QWidget *doneTag(const Ctx &ctx) { return new Tag(tr2(ctx, u"Done"_s, u"হয়েছে"_s), Tone::Green); }

QWidget *openLink(const Ctx &ctx, const HomeLinks &links, const QString &path)
{
    // Path and links are copied into the action, since the references end with this call.
    return new LinkButton(tr2(ctx, u"Open"_s, u"খুলুন"_s), [links, path] { links.go(path); });
}

// Decides the texts and controls of the three steps from the flags, the setup data and the actions
// available. The order of the returned list is the row index used for the marks, flags and guides,
// so it must not change on its own.
QList<Step> stepsOf(const Ctx &ctx, const SetupCardInputs &inputs, const HomeLinks &links)
{
    const SetupSteps &done = inputs.steps;
    Step staff { tr2(ctx, u"Add your staff"_s, u"স্টাফ যোগ করুন"_s), {}, {}, {} };
    // A finished step gets its tag, an open one gets the button only if there is an action to run.
    // With neither, the row simply has no control. This step has no done text, so once finished it
    // shows its title alone.
    if (done.staff)
        staff.controls << doneTag(ctx);
    else if (inputs.addStaff)
        staff.controls << new HomeButton(HomeButtonKind::accent, tr2(ctx, u"Add staff"_s, u"স্টাফ যোগ করুন"_s),
            inputs.addStaff, u"person_add"_s);

    Step rooms { tr2(ctx, u"Add rooms and prices"_s, u"রুম ও ভাড়া যোগ করুন"_s),
        tr2(ctx, u"Room types, beds, AC and rate per night"_s, u"রুমের ধরন, বেড, এসি আর রাতের ভাড়া"_s), {}, {} };
    if (done.rooms) {
        // The setup pointer is read only when the rooms step is done, so whoever fills the inputs
        // must supply the setup whenever that flag is true.
        const SetupData &setup = *inputs.setup;
        rooms.doneText = L10nX::rooms(ctx, int(setup.rooms().size())) + u" · "_s + typesWords(ctx, setup.roomTypes().size());
        rooms.controls << doneTag(ctx) << openLink(ctx, links, u"/app/setup"_s);
    } else {
        rooms.controls << new HomeButton(HomeButtonKind::accent, tr2(ctx, u"Add rooms"_s, u"রুম যোগ করুন"_s),
            [links] { links.go(u"/app/setup"_s); }, u"add"_s);
    }

    Step booking { tr2(ctx, u"Take your first booking"_s, u"প্রথম বুকিং নিন"_s), {}, {}, {} };
    // Bookings are tested before rooms, so a hotel that already has a booking shows this step as
    // done even if the rooms step is open. Otherwise open rooms put a waiting tag here, and the
    // booking button appears only once they are done and an action was given.
    if (done.bookings) {
        booking.doneText = bookingsWords(ctx, inputs.bookings);
        booking.controls << doneTag(ctx) << openLink(ctx, links, u"/app/bookings"_s);
    } else if (!done.rooms) {
        booking.controls << new Tag(tr2(ctx, u"After rooms"_s, u"রুমের পরে"_s), Tone::Muted);
    } else if (inputs.newBooking) {
        booking.controls << new HomeButton(HomeButtonKind::accent, tr2(ctx, u"New booking"_s, u"নতুন বুকিং"_s),
            inputs.newBooking, u"add_circle"_s);
    }
    return { staff, rooms, booking };
}

// The row index picks the guide, so the order has to match the steps.
const QStringList guides { u"staff"_s, u"rooms-and-prices"_s, u"take-a-booking"_s };

// Lays out one step as mark, texts and controls from left to right. The index counts from 0 in the
// object names and the guide lookup, while the mark shows it from 1.
QWidget *stepRow(const Ctx &ctx, int index, const Step &step, bool done, bool current, const HomeLinks &links)
{
    auto *row = new StepRow(current);
    row->setObjectName(u"home-step-"_s + QString::number(index));
    auto *layout = rowIn(row, 12);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(new StepMark(index + 1, done), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new TextBlock(step.title, stepTitleLook, &TolloraColors::ink));
    // The two texts never appear together, and an empty one adds no label, which keeps an empty
    // line out of the row.
    const QString line = done ? step.doneText : step.hint;
    if (!line.isEmpty())
        texts->addWidget(new TextBlock(line, stepLineLook, &TolloraColors::muted));
    if (!done) {
        // Help is offered for open steps only. The guide's name is copied into the action, so a
        // later tap does not depend on the index.
        auto *how = new LinkButton(tr2(ctx, u"How?"_s, u"কীভাবে?"_s),
            [links, guide = guides[index]] { links.help(guide); }, QString());
        how->setObjectName(u"home-how-"_s + QString::number(index));
        texts->addWidget(how, 0, Qt::AlignLeft);
    }
    layout->addLayout(texts, 1);
    if (!step.controls.isEmpty()) {
        auto *controls = new QHBoxLayout;
        controls->setSpacing(8);
        for (QWidget *control : step.controls)
            controls->addWidget(control);
        // Several controls are wrapped in one box so that the row can limit their width together.
        // The box goes into the layout first, which makes it a child of the row, and is then
        // handed over for the limit.
        QWidget *box = boxOf(controls);
        box->setObjectName(u"home-step-control-"_s + QString::number(index));
        layout->addWidget(box, 0, Qt::AlignVCenter | Qt::AlignRight);
        row->setControl(box);
    }
    return row;
}

} // namespace

// Puts a head with the ring and the progress above the rows, split by a line. The steps' flags
// drive both halves, so the count in the ring, the wording and the row marks follow from the same
// data.
QWidget *setupCard(const Ctx &ctx, const SetupCardInputs &inputs, const HomeLinks &links, Motion motion)
{
    const bool phone = ScreenSizeX::isPhone(ctx);
    const int done = inputs.steps.done();
    const bool all = inputs.steps.all();
    auto *content = new QWidget;
    auto *column = columnIn(content, 14);
    auto *head = new QHBoxLayout;
    head->setSpacing(16);
    head->addWidget(new SetupRing(done, phone ? phoneRingSize : ringSize, phone ? phoneRingStroke : ringStroke, motion));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(new TextBlock(tr2(ctx, u"Getting started"_s, u"শুরু করা যাক"_s), eyebrowLook, &TolloraColors::accent));
    const QString &name = inputs.hotelName;
    // The name is joined into both language variants separately, because it stands at a different
    // place in the open English sentence than in the Bengali one.
    texts->addWidget(new TextBlock(all ? tr2(ctx, name + u" is ready"_s, name + u" তৈরি"_s)
                                       : tr2(ctx, u"Let’s get "_s + name + u" ready"_s, name + u" তৈরি করা যাক"_s),
        titleLook, &TolloraColors::ink));
    auto *progress = new TextBlock(tr2(ctx, L10nX::n(ctx, done) + u" of 3 done"_s,
                                       u"৩টির মধ্যে "_s + L10nX::n(ctx, done) + u"টি হয়েছে"_s),
        progressLook, &TolloraColors::muted);
    progress->setObjectName(u"home-setup-progress"_s);
    texts->addWidget(progress);
    // Hiding is offered only when all the steps are done, so the card cannot be hidden from here
    // while setup is still open.
    if (all) {
        auto *hide = new LinkButton(tr2(ctx, u"Hide this card"_s, u"কার্ডটা লুকান"_s), inputs.hide, QString());
        hide->setObjectName(u"home-setup-hide"_s);
        texts->addWidget(hide, 0, Qt::AlignLeft);
    }
    head->addLayout(texts, 1);
    // A layout cannot be added to the column as a widget, so the head is wrapped in a plain box,
    // which also clears its margins.
    column->addWidget(boxOf(head));
    column->addWidget(new RuleLine);
    const QList<Step> steps = stepsOf(ctx, inputs, links);
    // The flags are listed in the order of the steps, because the loop below reads both with the
    // same index.
    const bool flags[] = { inputs.steps.staff, inputs.steps.rooms, inputs.steps.bookings };
    auto *rows = new QVBoxLayout;
    rows->setSpacing(4);
    // At most one row matches the current step and gets the tint, since the index is compared with
    // a single value.
    for (int i = 0; i < stepCount; ++i)
        rows->addWidget(stepRow(ctx, i, steps[i], flags[i], inputs.steps.current() == i, links));
    column->addWidget(boxOf(rows));
    return new TolloraCard(content, { .key = u"home-setup"_s });
}

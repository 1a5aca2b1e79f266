/*
 * Shows the rooms tape of one window in a card, with the bar that moves the window above it and
 * the legend below. setInputs takes the place and the setup, watchWindow reads the window's
 * bookings, and new inputs and new answers alike end in render. It hands fresh data to the
 * standing tape while shapeKey stays the same, and otherwise clears the layout and builds again.
 * Until the view is placed and has its setup, nothing is drawn.
 */
#include "tape_view.h"

#include "booking_brief.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/board_tones.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "features/bookings/booking_screens.h"
#include "features/calendar/calendar_data.h"
#include "features/setup/setup_data/setup_dates.h"
#include "tape.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int tapeCardGap = 14;

// The legend's "In now" marker: a small box in the staying gradient.
class StayingMark final : public QWidget {
public:
    StayingMark() { setFixedSize(18, 10); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const StateTone staying = BoardTones::of(Ctx::of(this).colors, u"staying"_s);
        const QRectF box(rect());
        painter.setBrush(staying.gradient ? QBrush(staying.gradient->toQt(box)) : QBrush(staying.bg));
        painter.drawRoundedRect(box, 4, 4);
    }
};

} // namespace

TapeView::TapeView(ProviderContainer &container, Router &router, TapeActions actions, QWidget *parent)
    : CalBody(u"cal-body-rooms"_s, parent)
    , container(container)
    , router(router)
    , actions(std::move(actions))
{ }

// The window read and the tape's columns both take their length from here, so they can't differ.
int TapeView::daysShown(const Ctx &ctx)
{
    switch (ScreenSizeX::screen(ctx)) {
    case ScreenSize::Phone:
        return 5;
    case ScreenSize::Tablet:
        return 9;
    case ScreenSize::Desktop:
        break;
    }
    return 14;
}

// Phones move by a full window of 5. A step of 7 in 9 or 14 days keeps some in view: on a tablet
// the last 2 stay as the first 2.
int TapeView::stepOf(const Ctx &ctx) { return ScreenSizeX::isPhone(ctx) ? 5 : 7; }

void TapeView::setInputs(const CalPlace &given, const SetupData &givenSetup)
{
    place = given;
    setup = givenSetup;
    // Before that the screen class isn't known; the inputs are kept and render returns at once.
    if (isPlaced())
        watchWindow();
    render();
}

void TapeView::watchWindow()
{
    // Both ends are part of the range: 14 days from the 10th end on the 23rd.
    const CalendarRange wanted { ymdOf(place.start), ymdOf(place.start.addDays(daysShown(Ctx::of(this)) - 1)) };
    if (range == wanted)
        return;
    // Set before the watch starts: render calls back here and must find the range equal to go on.
    // The old watch is closed before the answer is reset, so a late answer for the old window
    // doesn't land in the new one.
    range = wanted;
    watching.close();
    answer = AsyncValue<CalendarData>::loading();
    watching = container.watch(calendarProvider(wanted), this, [this](const AsyncValue<CalendarData> &value) {
        keepShown(answer, value);
        render();
    });
}

// While there is no answer the key ends in the error or in loading, so a new error text builds the
// card again. With one, it names the window, today, the screen class and the language; new
// bookings don't change it.
QString TapeView::shapeKey(const Ctx &ctx) const
{
    if (!answer.hasValue())
        return range->from + u'|' + QString::number(int(ctx.language))
            + (answer.hasError() ? u"|error:"_s + answer.errorText() : u"|loading"_s);
    return QStringList { range->from, range->to, ymdOf(place.today), QString::number(int(ScreenSizeX::screen(ctx))),
        QString::number(int(ctx.language)) }
        .join(u'|');
}

void TapeView::render()
{
    if (!isPlaced() || !setup)
        return;
    // The screen class decides the window, and it is known only once placed.
    watchWindow();
    const Ctx &ctx = Ctx::of(this);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    const bool canCreate = hotel && hotel->can(u"booking.create"_s);
    const QString key = shapeKey(ctx);
    if (key == shape && shownTape) {
        // The same window read again: the tape takes the new answer in place.
        shownTape->setInputs({ place.start, place.today, daysShown(ctx), 0, ScreenSizeX::isPhone(ctx) }, answer.value(),
            *setup, canCreate);
        return;
    }
    shape = key;
    clearLayout(holder);
    keyed.clear();
    if (!answer.hasValue()) {
        // The bar stays while the window is read, so the desk can step away from one that hangs.
        holder->setSpacing(tapeCardGap);
        holder->addWidget(new TolloraCard(windowBar(ctx), { .key = u"cal-rooms-bar"_s }));
        const std::optional<QString> failure = firstFailure(answer);
        // Keeps the window of this card by value, so a retry asks for that one even if the range
        // has moved on.
        holder->addWidget(calWaiting(ctx, failure, [this, wanted = *range] { container.invalidate(calendarProvider(wanted)); }));
        return;
    }
    build(ctx, answer.value());
    shownTape->setInputs({ place.start, place.today, daysShown(ctx), 0, ScreenSizeX::isPhone(ctx) }, answer.value(), *setup,
        canCreate);
}

void TapeView::build(const Ctx &ctx, const CalendarData &)
{
    auto *inside = new QWidget;
    QVBoxLayout *column = columnOf(inside, tapeCardGap);
    column->addWidget(windowBar(ctx));
    // The setup is read when a bar is pressed, not when the tape is built, so it is the latest one
    // given.
    shownTape = new Tape({ .newBooking = [this](const QDate &day) { startNewBooking(container, router, this, day); },
        .openBooking = [this](const CalBooking &booking) {
            openBookingBrief(container, router, this, booking, *setup);
        } });
    column->addWidget(shownTape);
    column->addWidget(legend(ctx));
    holder->addWidget(new TolloraCard(inside, { .key = u"cal-rooms"_s }));
}

// The buttons don't move the view themselves: they ask through `actions`, and the new place comes
// in by setInputs.
QWidget *TapeView::windowBar(const Ctx &ctx)
{
    const int step = stepOf(ctx);
    const QString steps = L10nX::n(ctx, step);
    const QDate last = place.start.addDays(daysShown(ctx) - 1);
    return new CalBar(ctx, BookingWordsX::day(ctx, place.start) + u" – "_s + BookingWordsX::day(ctx, last),
        { .previous = [this, step] { actions.shift(-step); },
            .next = [this, step] { actions.shift(step); },
            .today = actions.today,
            .previousTip = steps + tr2(ctx, u" days back"_s, u" দিন আগে"_s),
            .nextTip = steps + tr2(ctx, u" days on"_s, u" দিন পরে"_s) });
}

// The marks repeat the bar colours of the tape and have to change with them. Repair has none here,
// as its bar carries the words.
QWidget *TapeView::legend(const Ctx &ctx)
{
    return new CalLegend(
        {
            { new StayingMark, tr2(ctx, u"In now"_s, u"এখন আছেন"_s) },
            { new LegendDot(&TolloraColors::blueSoft, { 18, 10 }, &TolloraColors::primary),
                tr2(ctx, u"Coming"_s, u"আসবেন"_s) },
            { new LegendDot(&TolloraColors::disabled, { 18, 10 }), tr2(ctx, u"Gone"_s, u"চলে গেছেন"_s) },
            { new LegendDot(&TolloraColors::orangeSoft, { 18, 10 }, &TolloraColors::accent),
                tr2(ctx, u"Room not given yet"_s, u"রুম দেওয়া হয়নি"_s) },
        },
        tr2(ctx, u"An empty box: a new booking on that date"_s, u"খালি ঘরে চাপুন: সেই তারিখে নতুন বুকিং"_s));
}

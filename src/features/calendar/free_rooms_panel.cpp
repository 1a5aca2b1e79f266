/*
 * Shows a desk how many rooms are free for a stay and lets it send that answer or book. Inputs
 * change the asked stay or the typed error, renew the calendar subscription where the window may
 * have moved, and redraw. Answers from the providers are stored and lead to the same redraw, which
 * rebuilds the chips, the answer and the actions from the current state. A typed error closes the
 * window's subscription and hides the figures, so old numbers never stand beside a date that could
 * not be read.
 */
#include "free_rooms_panel.h"

#include "calendar_data.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/tint_box.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/calendar/booking_calendar.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/setup_data/setup_state.h"
#include "send_free.h"

#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Applies to the window layout only; on a sheet the inputs take the width they are given.
constexpr int inputsWidth = 350;
constexpr int columnGap = 24;
constexpr int inputGap = 14;
constexpr int chipGap = 8;
constexpr int rowGap = 12;
constexpr qreal loaderSize = 56;
constexpr qreal answerRadius = 18;
constexpr QMargins answerPadding { 18, 16, 18, 16 };
constexpr QMargins typePadding { 0, 12, 0, 12 };
constexpr TextLook answerTitleLook { .size = 21, .weight = QFont::Black };
constexpr TextLook answerLineLook { .size = 14 };
constexpr TextLook typeNameLook { .size = 15, .weight = QFont::DemiBold };
constexpr TextLook typeFreeLook { .size = 13, .weight = QFont::Medium };
constexpr TextLook smallLook { .size = 12 };
constexpr TextLook rateLook { .size = 15, .weight = QFont::DemiBold };
constexpr TextLook headingLook { .size = 12, .weight = QFont::Bold, .letterSpacing = 0.6 };
constexpr TextLook noteLook { .size = 13.5 };
QString stayRange(const Ctx &ctx, const FreeRoomsAsk &ask)
{
    // The range ends on the departure day, not the last night: 3 nights from the 10th read as the
    // 10th to the 13th.
    return BookingWordsX::dayRange(ctx, ask.date, ask.date.addDays(ask.nights));
}

QString quickLabel(const Ctx &ctx, const QuickDate &quick)
{
    switch (quick.kind) {
    case QuickDateKind::tonight:
        return tr2(ctx, u"Tonight"_s, u"আজ রাত"_s);
    case QuickDateKind::tomorrow:
        return tr2(ctx, u"Tomorrow"_s, u"আগামীকাল"_s);
    case QuickDateKind::saturday:
        return tr2(ctx, u"This Saturday"_s, u"এই শনিবার"_s);
    case QuickDateKind::season:
        // A season has no fixed wording; its own name is returned below the switch.
        break;
    }
    return quick.season;
}

QString quickKey(QuickDateKind kind)
{
    // Indexed by the enum's value, so the order here must follow QuickDateKind, and a new kind
    // needs a key at the same position.
    static const QStringList keys { u"cal-ask-tonight"_s, u"cal-ask-tomorrow"_s, u"cal-ask-saturday"_s,
        u"cal-ask-season"_s };
    return keys.at(int(kind));
}

QString answerTitle(const Ctx &ctx, qint64 total, int want)
{
    const QString count = L10nX::n(ctx, double(total));
    // Zero is tested first, since it is also below any number wanted and would otherwise read as
    // "Only 0 free".
    if (total == 0)
        return tr2(ctx, u"Full for these dates"_s, u"এই তারিখে সব ভর্তি"_s);
    // With 2 free and 3 wanted this gives "Only 2 free, 3 wanted"; with 3 free the answer becomes
    // a yes.
    if (total < want) {
        const QString wanted = L10nX::n(ctx, want);
        return tr2(ctx, u"Only "_s + count + u" free, "_s + wanted + u" wanted"_s,
            u"মাত্র "_s + count + u"টি খালি, চাই "_s + wanted + u"টি"_s);
    }
    return tr2(ctx, total == 1 ? u"Yes, 1 room free"_s : u"Yes, "_s + count + u" rooms free"_s,
        u"হ্যাঁ, "_s + count + u"টি রুম খালি"_s);
}

QString answerLine(const Ctx &ctx, const FreeRoomsAsk &ask, const SetupData &setup)
{
    QString line = BookingWordsX::dayDate(ctx, ask.date) + u" – "_s
        + BookingWordsX::dayDate(ctx, ask.date.addDays(ask.nights)) + u" · "_s + CalendarWordsX::nightsWords(ctx, ask.nights);
    // Only the first night decides the season named here, even when the stay runs into another
    // one; the rates still follow each night.
    if (const std::optional<Season> season = setup.seasonOn(ask.date))
        line += u" · "_s + season->name;
    return line;
}

QString freeWords(const Ctx &ctx, qint64 free, int nights)
{
    const QString count = L10nX::n(ctx, double(free));
    if (free == 0)
        return tr2(ctx, u"None free"_s, u"খালি নেই"_s);
    // For a longer stay the count is that of the tightest night, so the words say it holds for all
    // the nights.
    if (nights == 1)
        return tr2(ctx, count + u" free"_s, count + u"টি খালি"_s);
    const QString all = L10nX::n(ctx, nights);
    return tr2(ctx, count + u" free all "_s + all + u" nights"_s, all + u" রাতই "_s + count + u"টি খালি"_s);
}

// "Mon 3 · Tue 1 · Wed 2": the short weekday of each night and its free rooms.
QString perNightWords(const Ctx &ctx, const FreeRoomsAsk &ask, const QList<qint64> &free)
{
    QStringList items;
    for (int night = 0; night < free.size(); ++night) {
        // Keeps what stands before the first comma of the worded date, which is the weekday.
        const QString weekday = BookingWordsX::dayDate(ctx, ask.date.addDays(night)).section(u',', 0, 0);
        items.append(weekday + u' ' + L10nX::n(ctx, double(free.at(night))));
    }
    return items.join(u" · "_s);
}

QString stayAmountWords(const Ctx &ctx, double amount, int nights)
{
    const QString money = L10nX::money(ctx, amount);
    const QString length = CalendarWordsX::nightsWords(ctx, nights);
    return tr2(ctx, money + u" for "_s + length, length + u"-এ "_s + money);
}

QString sideWords(const Ctx &ctx, qint64 free)
{
    const QString count = L10nX::n(ctx, double(free));
    return tr2(ctx, count + u" free"_s, count + u"টি খালি"_s);
}

TextBlock *text(const QString &words, const TextLook &look, ThemedColor color, Qt::Alignment align = Qt::AlignLeft)
{
    return new TextBlock(words, look, color, align);
}

// Title and line share one ink so that both follow the colour role chosen for the background.
QWidget *answerBox(const QString &title, const QString &line, ThemedColor background, ThemedColor ink)
{
    auto *box = new TintBox(background, answerRadius, answerPadding);
    box->column()->setSpacing(4);
    box->column()->addWidget(text(title, answerTitleLook, ink));
    box->column()->addWidget(text(line, answerLineLook, ink));
    return box;
}

} // namespace

FreeRoomsPanel::FreeRoomsPanel(
    ProviderContainer &container, const Ctx &ctx, bool sheet, std::optional<QDate> date, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , opened(ctx)
    , sheet(sheet)
{
    setObjectName(u"free-rooms"_s);
    // Today is read once and kept, so the parser, the quick dates and the window agree even if the
    // panel stays open past midnight.
    asked.today = Clock::current().now().date();
    // A date already past falls back to today: opened on the 10th with the 8th, the panel asks for
    // the 10th.
    asked.date = date && *date >= asked.today ? *date : asked.today;
    month = QDate(asked.date.year(), asked.date.month(), 1);

    answer = new QWidget;
    answer->setObjectName(u"cal-ask-answer"_s);
    answerColumn = new QVBoxLayout(answer);
    answerColumn->setContentsMargins(0, 0, 0, 0);
    answerColumn->setSpacing(0);

    // The two layouts have different types, so one branch is cast to the common base for the
    // conditional to compile.
    QBoxLayout *layout = sheet ? static_cast<QBoxLayout *>(new QVBoxLayout(this)) : new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(sheet ? rowGap * 2 : columnGap);
    // Must come before the subscriptions below, whose callbacks redraw widgets made here, and
    // before the sheet places monthCalendar.
    QWidget *inputs = buildInputs();
    if (!sheet)
        inputs->setFixedWidth(inputsWidth);
    layout->addWidget(inputs, 0, Qt::AlignTop);
    layout->addWidget(answer, 1, Qt::AlignTop);
    // In a window the calendar stands under the inputs; on a sheet, last.
    if (sheet)
        layout->addWidget(monthCalendar);

    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        redraw();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        redraw();
    });
    // Opens the first subscriptions; later calls reopen them only when the window or the month has
    // changed.
    watchWindow();
    watchMonth();
}

// Until the panel has joined its window, words come from the context it was opened with;
// afterwards the context is looked up from the widget.
const Ctx &FreeRoomsPanel::ctx() const { return placed ? Ctx::of(this) : opened; }

QWidget *FreeRoomsPanel::buildInputs()
{
    const Ctx &ctx = this->ctx();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(inputGap);

    const QString which = tr2(ctx, u"Which date?"_s, u"কোন তারিখ?"_s);
    dateInput = new SetupInput({ .hintText = tr2(ctx, u"16 jan, 25/12, tomorrow"_s, u"১৬ জানুয়ারি, ২৫/১২, কাল"_s),
        .autofocus = !sheet,
        .onChanged = [this](const QString &typedText) { typed(typedText); },
        .semanticsLabel = which,
        .key = u"cal-ask-date"_s });
    dateField = new FieldBox(which, dateInput, BookingWordsX::longDate(ctx, asked.date));
    column->addWidget(dateField);

    quickBox = new QWidget;
    quickRow = new WrapRow(WrapRow::Align::Start, chipGap, quickBox);
    column->addWidget(quickBox);

    const QString nights = tr2(ctx, u"Nights"_s, u"কয় রাত"_s);
    const QString rooms = tr2(ctx, u"Rooms wanted"_s, u"কয়টা রুম"_s);
    // The steppers hold the ranges: at least 1 night and 1 room, so the stay asked for from here
    // is never empty.
    nightsStepper = new NumberStepper(asked.nights, 1, maxNights, [this](int value) { setNights(value); }, nights);
    nightsStepper->setObjectName(u"cal-ask-nights"_s);
    wantStepper = new NumberStepper(asked.want, 1, maxWant, [this](int value) { setWant(value); }, rooms);
    wantStepper->setObjectName(u"cal-ask-rooms"_s);
    auto *steppers = new QHBoxLayout;
    steppers->setSpacing(rowGap);
    steppers->addWidget(new FieldBox(nights, nightsStepper));
    steppers->addWidget(new FieldBox(rooms, wantStepper));
    steppers->addStretch(1);
    column->addLayout(steppers);

    // Paging moves only the month on view. The stay asked for and its window stay as they are, so
    // the desk can look ahead without losing the answer.
    monthCalendar = new BookingCalendar([this](const QDate &day) { setDate(day); }, [this](int step) {
        month = month.addMonths(step);
        watchMonth();
        redraw();
    });
    monthCalendar->setObjectName(u"cal-ask-calendar"_s);
    if (!sheet)
        column->addWidget(monthCalendar);

    // Filled once from the date asked for; from then on the text is the desk's.
    filling = true;
    dateInput->setText(BookingWordsX::day(ctx, asked.date));
    filling = false;
    return box;
}

// Keeps pointers to Send and Book so that later redraws can update them. The frame shows these
// buttons outside the panel's own layout, hence the guarded pointers, which turn null once a
// button is deleted.
QList<QWidget *> FreeRoomsPanel::actions()
{
    const Ctx &ctx = this->ctx();
    QList<QWidget *> list;
    if (!sheet)
        list.append(new OutlinedCloseButton);
    sendButton = new WhatsAppOutlineButton(tr2(ctx, u"Send to the guest"_s, u"অতিথিকে পাঠান"_s), [this] { send(); });
    sendButton->setObjectName(u"cal-ask-send"_s);
    // This label is only a start; drawActions, called below, replaces it with the worded one.
    bookButton = new BusyCreateButton(stayRange(ctx, asked), [this] { book(); });
    bookButton->setObjectName(u"cal-ask-book"_s);
    list << sendButton << bookButton;
    drawActions();
    return list;
}

bool FreeRoomsPanel::event(QEvent *event)
{
    // The base class handles the event first. Once the context has arrived, everything redrawn is
    // worded and coloured from the window's own context.
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        placed = true;
        redraw();
    }
    return handled;
}

// Serves the calendar days, the quick chips and the nearby chips. The chosen date also replaces
// the text in the field, so field and answer agree.
void FreeRoomsPanel::setDate(const QDate &date)
{
    asked.date = date;
    // Cleared before watchWindow, which would ask for no calendar at all while an error stands.
    error.reset();
    showMonthOf(date);
    // The flag makes typed ignore the change this text causes; otherwise the panel would parse its
    // own wording as if the desk had typed it.
    filling = true;
    dateInput->setText(BookingWordsX::day(ctx(), date));
    filling = false;
    watchWindow();
    redraw();
}

void FreeRoomsPanel::typed(const QString &typedText)
{
    if (filling)
        return;
    const AskDate read = parseAskDate(typedText, asked.today);
    // Taken over even when empty, so that a readable text clears the error left by the one before.
    error = read.error;
    // An unreadable text leaves the last good date in place, and the panel returns to it as soon
    // as nights or rooms are the only thing in question.
    if (read.usable()) {
        asked.date = *read.date;
        showMonthOf(asked.date);
    }
    // Runs in both cases: a good date opens its window, while an error closes the current one.
    watchWindow();
    redraw();
}

void FreeRoomsPanel::setNights(int nights)
{
    asked.nights = nights;
    nightsStepper->setValue(nights);
    // The window's end moves with the nights: going from 2 to 3 needs one more night of data.
    watchWindow();
    redraw();
}

void FreeRoomsPanel::setWant(int want)
{
    // The number wanted is not part of the window, so the answer at hand is only judged afresh and
    // no new calendar is needed.
    asked.want = want;
    wantStepper->setValue(want);
    redraw();
}

void FreeRoomsPanel::watchWindow()
{
    const std::optional<CalendarRange> wanted = error ? std::nullopt : std::optional(askWindow(asked));
    // Typing that leads to the same date keeps the subscription and the answer already shown, so
    // the panel does not flash back to the loader.
    if (wanted == window)
        return;
    window = wanted;
    // The old subscription closes and its value is dropped before the new one opens. Otherwise
    // figures for the former window could be read as the answer for the new stay.
    calendarWatch.close();
    calendar.reset();
    if (!window)
        return;
    calendarWatch = container.watch(calendarProvider(*window), this, [this](const AsyncValue<CalendarData> &value) {
        calendar = value;
        redraw();
    });
}

void FreeRoomsPanel::showMonthOf(const QDate &date)
{
    month = QDate(date.year(), date.month(), 1);
    watchMonth();
}

void FreeRoomsPanel::watchMonth()
{
    // Compared by month rather than by day, so moving from the 3rd to the 20th keeps the figures
    // already loaded.
    const QString wanted = month.toString(u"yyyy-MM"_s);
    if (wanted == monthWatched)
        return;
    monthWatched = wanted;
    // Emptied at once, so the calendar does not show the former month's counts on the new month's
    // days while they load.
    monthFree.reset();
    monthWatch.close();
    monthWatch = container.watch(monthFreeProvider(MonthFreeKey { wanted, {} }), this, [this](const AsyncValue<FreeDays> &value) {
        // Loading and failure both become empty: the calendar then has no counts, and the main
        // answer is not affected.
        monthFree = value.hasValue() ? std::optional(value.value()) : std::nullopt;
        redraw();
    });
}

std::optional<SetupData> FreeRoomsPanel::setupAtHand() const
{
    // The setup is taken only together with the open hotel's id, so while no hotel is known the
    // call gets an empty id.
    return setupOfOpenHotel(setup, hotel ? std::optional(hotel->id()) : std::nullopt);
}

std::optional<CalendarData> FreeRoomsPanel::calendarAtHand() const
{
    // One gate for the error, the missing subscription and the missing value. Drawing, sending and
    // booking all go through it.
    if (error || !calendar || !calendar->hasValue())
        return std::nullopt;
    return calendar->value();
}

QList<FreeRoomsRow> FreeRoomsPanel::rows() const
{
    const std::optional<SetupData> setupData = setupAtHand();
    const std::optional<CalendarData> data = calendarAtHand();
    // Empty rows total 0, so booking stays off until both the setup and the calendar are there.
    if (!setupData || !data)
        return {};
    return freeRoomsRows(*setupData, *data, asked.date, asked.nights);
}

bool FreeRoomsPanel::bookingAllowed() const
{
    // Booking needs one free room, not the number wanted: with 2 free and 3 wanted the desk may
    // still book. The error is tested before the rows are worked out.
    return hotel && hotel->can(u"booking.create"_s) && !error && totalFree(rows()) > 0;
}

void FreeRoomsPanel::redraw()
{
    if (!dateInput)
        return;
    const Ctx &ctx = this->ctx();
    // The note names the last good date, while the error text explains why the typed one was not
    // taken.
    dateField->setNote(BookingWordsX::longDate(ctx, asked.date), error ? CalendarWordsX::askDateWords(ctx, *error) : QString());
    dateInput->setError(error.has_value());
    drawQuickDates();
    drawAnswer();
    drawActions();
    const std::optional<SetupData> setupData = setupAtHand();
    // The month on view and the stay are passed separately, since paging can put them in different
    // months. The third value is the departure day.
    monthCalendar->setState({ month, asked.date, asked.date.addDays(asked.nights), monthFree,
        setupData ? setupData->seasons() : QList<Season>() });
}

void FreeRoomsPanel::drawQuickDates()
{
    const Ctx &ctx = this->ctx();
    // The chips are rebuilt each time because the season chip depends on the setup, which may
    // arrive after the first draw.
    clearLayout(quickRow);
    const std::optional<SetupData> setupData = setupAtHand();
    const QList<Season> seasons = setupData ? setupData->seasons() : QList<Season>();
    for (const QuickDate &quick : quickDates(asked.today, seasons)) {
        // No chip is marked while an error stands, as the asked date is then not what the field
        // says.
        const bool chosen = !error && quick.date == asked.date;
        auto *chip = new PickChip(quickLabel(ctx, quick), chosen ? PickLook::on : PickLook::normal,
            [this, date = quick.date] { setDate(date); });
        chip->setObjectName(quickKey(quick.kind));
        quickRow->addWidget(chip);
    }
}

void FreeRoomsPanel::drawAnswer()
{
    const Ctx &ctx = this->ctx();
    // The states below are tested in order: typed error, failed calendar, still loading, then the
    // answer. Each of the first three returns early.
    clearLayout(answerColumn);
    if (error) {
        answerColumn->addWidget(answerBox(tr2(ctx, u"Which date?"_s, u"কোন তারিখ?"_s),
            CalendarWordsX::askDateWords(ctx, *error), &TolloraColors::disabled, &TolloraColors::muted));
        return;
    }
    const std::optional<SetupData> setupData = setupAtHand();
    const std::optional<CalendarData> data = calendarAtHand();
    // A failure shows only when there is no value to fall back on; a calendar that still has one
    // goes on to the answer.
    if (calendar && calendar->hasError() && !data) {
        // The window is set whenever a calendar value is stored, so it can be read here. Its copy
        // lets the retry renew exactly the range that failed.
        const CalendarRange range = *window;
        answerColumn->addWidget(new ErrorBox(errorText(ctx, calendar->errorText()),
            [this, range] { container.invalidate(calendarProvider(range)); }));
        return;
    }
    if (!setupData || !data) {
        answerColumn->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
        return;
    }
    const QList<FreeRoomsRow> typeRows = freeRoomsRows(*setupData, *data, asked.date, asked.nights);
    const qint64 total = totalFree(typeRows);
    // The headline is judged against the rooms wanted, whereas each type's line below is judged
    // against its own capacity. With 3 rooms free and 2 wanted the headline is good, though a type
    // with few left can still be coloured as such.
    const Fill level = answerFill(total, asked.want);
    answerColumn->addWidget(answerBox(answerTitle(ctx, total, asked.want), answerLine(ctx, asked, *setupData),
        FillColors::fillBgRole(level), FillColors::fillTextRole(level)));
    answerColumn->addSpacing(6);

    for (qsizetype index = 0; index < typeRows.size(); ++index) {
        const FreeRoomsRow &row = typeRows.at(index);
        // The first line is plain and the later ones are ruled areas, so the rule separates types
        // and does not stand under the headline.
        QWidget *line = index == 0 ? new QWidget : new RuledArea;
        line->setObjectName(u"cal-ask-type-"_s + row.type.id);
        auto *columns = new QHBoxLayout(line);
        columns->setContentsMargins(typePadding);
        auto *left = new QVBoxLayout;
        left->setSpacing(3);
        left->addWidget(text(row.type.name, typeNameLook, &TolloraColors::ink));
        const Fill fill = fillOf(row.free, data->cap(row.type.id));
        left->addWidget(text(freeWords(ctx, row.free, asked.nights), typeFreeLook, FillColors::fillTextRole(fill)));
        const QList<qint64> nightly = nightlyFree(*data, asked.date, asked.nights, row.type.id);
        // Looks for two neighbouring nights that differ. 3, 1, 2 are spelled out, since the line
        // above gives only the lowest, 1; 2, 2, 2 would add nothing.
        if (asked.nights > 1 && std::adjacent_find(nightly.cbegin(), nightly.cend(), std::not_equal_to<>()) != nightly.cend())
            left->addWidget(text(perNightWords(ctx, asked, nightly), smallLook, &TolloraColors::muted));
        columns->addLayout(left, 1);
        auto *right = new QVBoxLayout;
        right->setSpacing(3);
        right->addWidget(text(CalendarWordsX::rateWords(ctx, row), rateLook, &TolloraColors::ink, Qt::AlignRight));
        right->addWidget(text(tr2(ctx, u"a night"_s, u"প্রতি রাত"_s), smallLook, &TolloraColors::muted, Qt::AlignRight));
        // For a single night the stay costs the same as the rate above, so the total is left out.
        if (asked.nights > 1)
            right->addWidget(text(stayAmountWords(ctx, stayAmount(*setupData, row.type, asked.date, asked.nights), asked.nights),
                smallLook, &TolloraColors::muted, Qt::AlignRight));
        columns->addLayout(right);
        answerColumn->addWidget(line);
    }

    // Other dates are offered only when the asked one falls short.
    if (total >= asked.want)
        return;
    answerColumn->addSpacing(rowGap);
    // Searches the calendar already loaded, whose window was made wide enough for these stays.
    const QList<NearbyDate> nearby = nearbyDates(*setupData, *data, asked);
    if (nearby.isEmpty()) {
        answerColumn->addWidget(text(tr2(ctx, u"No date within 2 weeks has that many rooms free."_s,
                                         u"২ সপ্তাহের মধ্যে কোনো তারিখে এতগুলো খালি নেই।"_s),
            noteLook, &TolloraColors::muted));
        return;
    }
    const QString want = L10nX::n(ctx, asked.want);
    answerColumn->addWidget(text(tr2(ctx, u"Nearby dates with "_s + want + u" rooms free"_s,
                                     u"কাছের তারিখ, যেখানে "_s + want + u"টি খালি"_s)
                                     .toUpper(),
        headingLook, &TolloraColors::muted));
    answerColumn->addSpacing(8);
    auto *chips = new QWidget;
    auto *chipRow = new WrapRow(WrapRow::Align::Start, chipGap, chips);
    for (const NearbyDate &near : nearby) {
        // Shows the whole stay from that date. Pressing it goes through setDate, which keeps the
        // nights and rooms wanted and moves the rest of the panel.
        auto *chip = new PickChip(BookingWordsX::dayRange(ctx, near.date, near.date.addDays(asked.nights)), PickLook::normal,
            [this, date = near.date] { setDate(date); }, sideWords(ctx, near.free));
        chip->setObjectName(u"cal-near-"_s + ymdOf(near.date));
        chipRow->addWidget(chip);
    }
    answerColumn->addWidget(chips);
}

void FreeRoomsPanel::drawActions()
{
    // Sending needs only an answer, not free rooms, so a guest can also be told that the dates are
    // full. The button may not exist yet, as actions makes it later than the first redraw.
    if (sendButton)
        sendButton->setEnabled(calendarAtHand().has_value());
    if (!bookButton)
        return;
    const Ctx &ctx = this->ctx();
    const QString range = stayRange(ctx, asked);
    // Worded on each redraw, so the button names the stay that book would return.
    bookButton->setLabel(tr2(ctx, u"Book "_s + range, range + u" বুক করুন"_s));
    bookButton->setVisible(bookingAllowed());
}

void FreeRoomsPanel::book()
{
    // Checked again here because book is public and can be called without the button, which is
    // hidden when booking is not allowed.
    if (bookingAllowed())
        Overlay::close(this, QVariant::fromValue(FreeRoomsStay { asked.date, asked.nights }));
}

void FreeRoomsPanel::send()
{
    const std::optional<SetupData> setupData = setupAtHand();
    // The setup is needed for the hotel and the calendar for the rows; without either the message
    // would be empty of figures, so nothing is sent.
    if (!setupData || !calendarAtHand())
        return;
    const QString message
        = CalendarWordsX::freeRoomsText(ctx(), asked.date, setupData->hotel(), asked.nights, rows());
    sendFreeRooms(container, this, message);
}

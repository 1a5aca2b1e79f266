/*
 * Checks a guest without a booking into one room: stay, guest, rate and payment are entered on one
 * form and sent as one write. figuresNow() turns the board, the hotel setup and the fields into
 * one Figures snapshot, and draw(), figures() and save() each start from it, so the form, the foot
 * and the write count alike. Inputs are made once and placed again into the views of each draw;
 * their handlers change members and ask for a draw. A typed mobile number starts a delayed lookup
 * that may fill in the name. After a check-in openWalkIn() goes on to the guests window.
 */
#include "walk_in_panel.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/money_box.h"
#include "core/state/provider_container.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/money_take.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rooms/room_state.h"
#include "features/bookings/booking_state.h"
#include "features/frontdesk/board/room_words.h"
#include "features/frontdesk/desk_panels/room_card.h"
#include "features/frontdesk/frontdesk_data/frontdesk_state.h"
#include "features/guests/guests_screens.h"
#include "walk_in_price.h"

#include <QJsonArray>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

constexpr int walkInLoaderSide = 64;
// Mobile and name each want this much width, so they are paired from twice it, 840.
constexpr int guestPairFrom = 420;
constexpr int stepperFieldWidth = 220;
constexpr int rateBoxWidth = 112;
constexpr int amountColumn = 70;
const TextLook lineTitleLook { .size = 14, .weight = QFont::DemiBold };
const TextLook lineDetailLook { .size = 12 };
const TextLook lineAmountLook { .size = 14, .weight = QFont::Bold };
const TextLook totalLook { .size = 22, .weight = QFont::Bold };
const TextLook whenLabelLook { .size = 11.5 };
const TextLook whenValueLook { .size = 14.5, .weight = QFont::DemiBold };
const QString exampleName = u"Anita Roy"_s;

// One line of the rates box: title, detail (with a changed note in the accent ink), an optional
// control, and the amount at the right.
class RateLine final : public QWidget {
public:
    RateLine(const QString &title, const QString &detail, const QString &changed, QWidget *control,
        const QString &amount, bool top)
        : top(top)
    {
        auto *row = new QHBoxLayout(this);
        // A line made with `top` has a divider on its upper edge, so its words start 10 down and
        // not 4.
        row->setContentsMargins(0, top ? 10 : 4, 0, 8);
        row->setSpacing(10);
        auto *words = new QVBoxLayout;
        words->setSpacing(1);
        words->addWidget(new TextBlock(title, lineTitleLook, &TolloraColors::ink));
        words->addWidget(new TextBlock(detail, lineDetailLook, &TolloraColors::muted));
        if (!changed.isEmpty())
            words->addWidget(new TextBlock(changed, lineDetailLook, &TolloraColors::accentInk));
        row->addLayout(words, 1);
        if (control)
            row->addWidget(control, 0, Qt::AlignVCenter);
        auto *figure = new TextBlock(amount, lineAmountLook, &TolloraColors::ink, Qt::AlignRight);
        figure->setMinimumWidth(amountColumn);
        row->addWidget(figure, 0, Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (top)
            QPainter(this).fillRect(QRect(0, 0, width(), 1), Ctx::of(this).colors.line);
    }

private:
    bool top;
};

// A small column: label, value and a small text under it.
QWidget *when(const QString &label, const QString &value, const QString &small)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(new TextBlock(label, whenLabelLook, &TolloraColors::muted));
    column->addWidget(new TextBlock(value, whenValueLook, &TolloraColors::ink));
    column->addWidget(new TextBlock(small, whenLabelLook, &TolloraColors::muted));
    return box;
}

QWidget *sized(QWidget *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

QString adultsWords(const Ctx &ctx, qint64 adults)
{
    return tr2(ctx, L10nX::n(ctx, double(adults)) + (adults == 1 ? u" adult"_s : u" adults"_s),
        L10nX::n(ctx, double(adults)) + u" জন বড়"_s);
}

QString childrenWords(const Ctx &ctx, qint64 children)
{
    return tr2(ctx, L10nX::n(ctx, double(children)) + (children == 1 ? u" child"_s : u" children"_s),
        L10nX::n(ctx, double(children)) + u" জন শিশু"_s);
}

QString bedsWords(const Ctx &ctx, qint64 beds)
{
    return tr2(ctx, beds == 1 ? u"1 bed"_s : L10nX::n(ctx, double(beds)) + u" beds"_s,
        L10nX::n(ctx, double(beds)) + u" বেড"_s);
}

// A column of views in a widget of its own.
QWidget *stack(const QList<QWidget *> &views, const QMargins &padding = {})
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(padding);
    column->setSpacing(14);
    for (QWidget *view : views)
        column->addWidget(view);
    column->addStretch(1);
    return box;
}

// Left and right scrolling by themselves, a divider between.
class TwoParts final : public QWidget {
public:
    TwoParts(QWidget *left, QWidget *right, int side)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        // The 1 of spacing is the gap the divider is painted in: at a width of 901 each half gets
        // 450 and the line falls at x 450.
        row->setSpacing(1);
        row->addWidget(new FitScroll(left, side), 1);
        row->addWidget(new FitScroll(right, side), 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(QRect(width() / 2, 0, 1, height()), Ctx::of(this).colors.line);
    }
};

} // namespace

// What the form comes to at one moment: the room and its type as now known, the user's two rights,
// and the numbers worked out from the fields. It is made anew for each use and not kept, so a
// handler that runs later must not refer to it.
struct WalkInPanel::Figures {
    BoardRoom room;
    RoomType type;
    bool rateRight = false;
    bool moneyRight = false;
    // The type's own rate for the present AC choice, held beside `rate` so that a changed rate can
    // be told apart, shown and sent.
    qint64 defaultRate = 0;
    qint64 rate = 0;
    WalkInPrice price;
    // What is taken now; it stays 0 for a user without the money right.
    double amount = 0;
    qint64 largest = 1;
    QDateTime now;
    QDateTime checkOut;
    bool toClean = false;
};

// The title can still read `room`, because the base class is built before `opened` takes the room
// over by move. The title and button words given here are set again by draw(), in the user's
// language.
WalkInPanel::WalkInPanel(ProviderContainer &container, BoardRoom room, bool sheet, const QString &mobile,
    const QString &name)
    : LiveDeskPanel(container,
          { .sheet = sheet,
              .title = u"Walk-in guest · room "_s + room.number,
              .subtitle = u"No booking: the booking and the check-in in one step"_s,
              .help = u"walk-in"_s,
              .goLabel = u"Check in"_s,
              .goIcon = u"login"_s,
              .goTone = GoTone::create,
              .goKey = u"walk-in-go"_s,
              .scroll = false,
              .scrollOnSheet = true })
    , opened(std::move(room))
    , _timer(new Timer(this))
{
    // Each edit restarts the timer, so one lookup runs after a pause in typing and not one per
    // key.
    _timer->setSingleShot(true);
    connect(_timer, &Timer::timeout, this, [this] { _lookup(waitingMobile); });
    const auto submit = [this](const QString &) {
        if (frame())
            frame()->submit();
    };
    // The field takes Latin and Bangla digits, spaces, plus and minus. cleanMobile() brings that
    // text to the form that is looked up and sent.
    _mobile = kept<SetupInput>(u"wi-mobile"_s, [&] {
        return new SetupInput({ .hintText = exampleMobile(),
            .onChanged = [this](const QString &text) { mobileEdited(text); },
            .onSubmitted = submit,
            .inputFormatter = new QRegularExpressionValidator(QRegularExpression(u"[0-9০-৯ +\\-]*"_s)),
            .maxLength = 16,
            .key = u"wi-mobile"_s });
    });
    _mobile->setText(mobile);
    _name = kept<SetupInput>(u"wi-name"_s, [&] {
        return new SetupInput({ .hintText = exampleName,
            .onChanged = [this](const QString &) {
                // A name written by the panel itself must leave `_found` alone. Typing clears it,
                // which marks the name as the user's own and keeps later lookups from overwriting
                // it.
                if (filling())
                    return;
                _found.reset();
                _errors.remove(u"name"_s);
                requestDraw();
            },
            .onSubmitted = submit,
            .maxLength = 120,
            .key = u"wi-name"_s });
    });
    _name->setText(name);
    _rate = kept<MoneyInput>(u"wi-rate"_s, [&] {
        return new MoneyInput({ .onChanged = [this](const QString &) {
                                   if (filling())
                                       return;
                                   _errors.remove(u"rate"_s);
                                   requestDraw();
                               },
            .onSubmitted = submit,
            .key = u"wi-rate"_s });
    });
    // Starts with the range 1 to 1; leftPart() sets the real one once the room's free nights are
    // known.
    nightsStepper = kept<NumberStepper>(u"wi-nights"_s, [this] {
        return new NumberStepper(1, 1, 1, [this](int value) {
            _nights = value;
            requestDraw();
        }, QString());
    });
    adultsStepper = kept<NumberStepper>(u"wi-adults"_s, [this] {
        return new NumberStepper(1, 1, 1, [this](int value) {
            _adults = value;
            // From here on the count no longer follows the number of guests included in the type's
            // rate.
            _adultsSet = true;
            requestDraw();
        }, QString());
    });
    childrenStepper = kept<NumberStepper>(u"wi-children"_s, [this] {
        return new NumberStepper(0, 0, 9, [this](int value) {
            _children = value;
            requestDraw();
        }, QString());
    });
    // columns() chooses its layout by the frame's width, so a resize has to lead to a new draw.
    frame()->installEventFilter(this);
}

bool WalkInPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the frame is asked for only while it is whole, never as it goes.
    if (event->type() == QEvent::Resize && watched == frame())
        requestDraw();
    return LiveDeskPanel::eventFilter(watched, event);
}

// More than a read, as it also puts the panel's state right: it seeds the fields once, drops a
// no-AC choice the type does not offer and clamps the nights. Without the setup or the room's type
// it returns nullopt, and its callers show a loader or do nothing. Whoever holds a Figures can
// therefore rely on `setup` being there.
std::optional<WalkInPanel::Figures> WalkInPanel::figuresNow()
{
    Figures f;
    // The board's present entry wins, as the free nights and the cleaning state can change while
    // the panel is open. The room given at opening serves when there is no board or the room is
    // not on it.
    f.room = board && board->room(opened.id) ? *board->room(opened.id) : opened;
    const std::optional<RoomType> type = setup ? setup->typeOf(f.room.roomTypeId) : std::nullopt;
    if (!type)
        return std::nullopt;
    f.type = *type;
    f.rateRight = can(u"booking.rate_change"_s);
    f.moneyRight = can(u"money.collect"_s);
    if (!walkInOffersNoAc(f.type))
        _noAc = false;
    f.defaultRate = walkInDefaultRate(f.type, _noAc);
    // The exchange returns the old flag, so this runs at the first call that knows the type and
    // not again. Seeding on each call would write over a rate the user has typed.
    if (!std::exchange(_seeded, true)) {
        _adults = f.type.guestsIncluded;
        fill(_rate, QString::number(f.defaultRate));
        const QStringList modes = setup->hotel().paymentModes;
        _mode = modes.isEmpty() ? std::nullopt : std::optional(modes.first());
    }
    if (!_adultsSet)
        _adults = f.type.guestsIncluded;
    f.now = now();
    // The floor of 1 also keeps the clamp below valid, since its upper bound must not lie under
    // its lower one. With 3 nights free, a wish for 5 becomes 3.
    f.largest = std::max<qint64>(1, f.room.walkInNights);
    _nights = std::clamp<qint64>(_nights, 1, f.largest);
    // An empty box counts as 0 here, and save() hands that figure to the error check. Without the
    // right the box is not shown and its text is not used.
    f.rate = f.rateRight ? moneyOf(_rate).value_or(0) : f.defaultRate;
    f.price = walkInPrice(f.type, setup->seasons(), f.now.date(), _nights, double(f.rate), _adults, _children, _noAc);
    // Until an amount is typed it follows the total, so another night raises both. Once typed, it
    // comes from the box.
    if (f.moneyRight)
        f.amount = _amountSet ? boxAmount(moneyOf(_amount).value_or(0), f.price.total) : f.price.total;
    f.checkOut = walkInCheckOut(f.now.date(), _nights, setup->hotel().checkOutTime);
    // With no board to ask, cleaning is taken as tracked and the room's own mark decides.
    f.toClean = f.room.cleanSince.has_value() && (board ? board->cleanOn : true);
    return f;
}

QList<QWidget *> WalkInPanel::draw()
{
    const Ctx &c = ctx();
    setTitle(tr2(c, u"Walk-in guest · room "_s, u"ওয়াক-ইন অতিথি · রুম "_s) + opened.number,
        tr2(c, u"No booking: the booking and the check-in in one step"_s, u"বুকিং নেই: বুকিং আর চেক-ইন একসাথে"_s));
    const std::optional<Figures> known = figuresNow();
    if (!known) {
        setGo(tr2(c, u"Check in"_s, u"চেক-ইন করুন"_s), false);
        return { new BrandLoader(walkInLoaderSide) };
    }
    const Figures &f = *known;
    // Keeps the box in step with the total until the user types in it. `_amount` is null until
    // rightPart() has made the money fields, which get their first figure there.
    if (f.moneyRight && !_amountSet && _amount)
        fill(_amount, QString::number(boxRupees(f.price.total)));
    setGo(tr2(c, u"Check in · "_s, u"চেক-ইন · "_s) + L10nX::money(c, f.price.total), true);
    // The two parts are arguments of one call, and C++ does not fix which is built first, so
    // neither may count on the other having run.
    return { columns(leftPart(f), rightPart(f)) };
}

QWidget *WalkInPanel::columns(const QList<QWidget *> &left, const QList<QWidget *> &right)
{
    const int side = panelSide(sheet());
    // On a sheet the frame does the scrolling, as set in the constructor. In a window the columns
    // scroll themselves, so just those cases are wrapped in FitScroll.
    if (sheet())
        return stack(left + right);
    if (frame()->width() >= sideBySideFrom)
        return new TwoParts(stack(left, { 0, 16, 12, 16 }), stack(right, { 0, 16, 12, 16 }), side);
    auto *scroll = new FitScroll(stack(left + right, { 0, 16, 0, 16 }), side);
    return scroll;
}

QList<QWidget *> WalkInPanel::leftPart(const Figures &f)
{
    const Ctx &c = ctx();
    QList<QWidget *> views;
    const QString state = f.toClean ? RoomState::clean : RoomState::free;
    views << new RoomCard(state, f.room.number, f.type.name,
        bedsWords(c, f.type.beds) + u" · "_s + (f.type.ac ? tr2(c, u"AC"_s, u"এসি"_s) : tr2(c, u"Non-AC"_s, u"নন-এসি"_s))
            + u" · "_s + (f.toClean ? tr2(c, u"To clean"_s, u"পরিষ্কার বাকি"_s) : tr2(c, u"Free"_s, u"খালি"_s)));
    if (f.toClean) {
        auto *dirty = new ToneNote([](const TolloraColors &colors) { return BoardTones::of(colors, RoomState::clean).bg; },
            [](const TolloraColors &colors) { return BoardTones::of(colors, RoomState::clean).fg; },
            u"warning_amber"_s, {},
            tr2(c, f.room.number + u" is still to clean. Walk in anyway, or tap Cleaned first."_s,
                f.room.number + u" এখনও পরিষ্কার বাকি। তবুও ওয়াক-ইন করুন, বা আগে “পরিষ্কার হয়েছে” চাপুন।"_s));
        dirty->setObjectName(u"wi-dirty"_s);
        views << dirty;
    }
    views << new StepHead(u"bedtime"_s, tr2(c, u"Stay"_s, u"থাকা"_s));
    // The range goes first, as the new number may lie outside the old range.
    nightsStepper->setRange(1, int(f.largest));
    nightsStepper->setValue(int(_nights));
    const QString nightsLabel = tr2(c, u"Nights"_s, u"কত রাত"_s);
    auto *ends = new QWidget;
    auto *endsRow = new QHBoxLayout(ends);
    endsRow->setContentsMargins(0, 0, 0, 0);
    endsRow->setSpacing(10);
    endsRow->addWidget(when(tr2(c, u"Check-in"_s, u"চেক-ইন"_s), tr2(c, u"Today"_s, u"আজ"_s),
        BookingWordsX::time(c, f.now)));
    endsRow->addWidget(new TextBlock(u"→"_s, whenValueLook, &TolloraColors::muted));
    endsRow->addWidget(when(tr2(c, u"Check-out"_s, u"চেক-আউট"_s), BookingWordsX::dayDate(c, f.checkOut),
        BookingWordsX::time(c, f.checkOut)));
    endsRow->addStretch(1);
    views << pairRow({ new FieldBox(nightsLabel, nightsStepper), ends }, false);
    // Said only at the limit: with 3 nights free, 2 shows nothing and 3 names the booking that
    // comes next. Without a next booking there is nobody to name.
    if (_nights >= f.largest && f.room.next) {
        const BoardHolder &next = *f.room.next;
        views << new InfoNote(tr2(c,
            f.room.number + u" is booked from "_s + dayInLine(c, next.checkInDate) + u" ("_s + next.name
                + u"). For a longer stay pick another room."_s,
            f.room.number + u" "_s + dayInLine(c, next.checkInDate) + u" থেকে বুক করা ("_s + next.name
                + u")। বেশি দিন থাকলে অন্য রুম বাছুন।"_s));
    }
    if (walkInOffersNoAc(f.type)) {
        auto *choice = new ChoiceRow({ { false, tr2(c, u"With AC"_s, u"এসি সহ"_s), u"ac_unit"_s },
                                         { true, tr2(c, u"Without AC"_s, u"এসি ছাড়া"_s), u"mode_fan_off"_s } },
            _noAc, [this](const QVariant &value) {
                // A new choice puts its default rate in the box, over anything typed there. The
                // type is looked up again because `f` belongs to a draw that is long over when
                // this runs. The error and the draw are seen to here, since the rate box's own
                // handler returns while the panel is filling it.
                _noAc = value.toBool();
                if (setup)
                    if (const std::optional<RoomType> type = setup->typeOf(opened.roomTypeId))
                        fill(_rate, QString::number(walkInDefaultRate(*type, _noAc)));
                _errors.remove(u"rate"_s);
                requestDraw();
            });
        choice->setObjectName(u"wi-ac"_s);
        views << new FieldBox(tr2(c, u"AC"_s, u"এসি"_s), choice);
    }
    views << new StepHead(u"person"_s, tr2(c, u"Guest"_s, u"অতিথি"_s));
    _mobile->setError(_errors.contains(u"mobile"_s));
    _name->setError(_errors.contains(u"name"_s));
    auto *mobileField = new FieldBox(tr2(c, u"Mobile"_s, u"মোবাইল"_s), _mobile,
        tr2(c, u"The name fills in if they booked before"_s, u"আগে বুক করে থাকলে নাম নিজেই ভরে যাবে"_s),
        _errors.value(u"mobile"_s));
    QString nameHint;
    // Shown just while the box holds the very name that was found.
    if (_found && _name->text() == _found->name)
        nameHint = tr2(c,
            u"Filled in from booking "_s + L10nX::n(c, double(_found->number)) + u", "_s
                + BookingWordsX::day(c, _found->checkInDate),
            u"বুকিং "_s + L10nX::n(c, double(_found->number)) + u" থেকে ভরা হয়েছে, "_s
                + BookingWordsX::day(c, _found->checkInDate));
    auto *nameField = new FieldBox(tr2(c, u"Name"_s, u"নাম"_s), _name, nameHint, _errors.value(u"name"_s));
    views << pairRow({ mobileField, nameField }, sheet() || frame()->width() < 2 * guestPairFrom);
    // A type whose maximum is 0 still gives a valid range, 1 to 1.
    adultsStepper->setRange(1, int(std::max<qint64>(1, f.type.maxGuests)));
    adultsStepper->setValue(int(_adults));
    childrenStepper->setValue(int(_children));
    auto *adultsField = sized(new FieldBox(tr2(c, u"Adults"_s, u"বড়"_s), adultsStepper,
                                  tr2(c,
                                      L10nX::rooms(c, 1) + u": "_s + L10nX::n(c, double(f.type.guestsIncluded))
                                          + u" guests in the rate, up to "_s + L10nX::n(c, double(f.type.maxGuests)),
                                      L10nX::rooms(c, 1) + u": ভাড়ার মধ্যে "_s
                                          + L10nX::n(c, double(f.type.guestsIncluded)) + u" জন, সর্বোচ্চ "_s
                                          + L10nX::n(c, double(f.type.maxGuests)) + u" জন"_s)),
        stepperFieldWidth);
    auto *childrenField = sized(new FieldBox(tr2(c, u"Children"_s, u"শিশু"_s), childrenStepper,
                                    tr2(c,
                                        u"Up to "_s + L10nX::n(c, double(f.type.childMaxAge))
                                            + u" years. Older ones count as adults."_s,
                                        L10nX::n(c, double(f.type.childMaxAge))
                                            + u" বছর পর্যন্ত। বড়রা বড় হিসেবে ধরা হবে।"_s)),
        stepperFieldWidth);
    views << pairRow({ adultsField, childrenField }, sheet());
    return views;
}

QList<QWidget *> WalkInPanel::rightPart(const Figures &f)
{
    const Ctx &c = ctx();
    QList<QWidget *> views;
    if (_errors.contains(u"form"_s)) {
        auto *strip = new ToneNote([](const TolloraColors &colors) { return colors.dangerSoft; },
            [](const TolloraColors &colors) { return colors.danger; }, u"error_outline"_s, {}, _errors.value(u"form"_s));
        strip->setObjectName(u"wi-form-error"_s);
        views << strip;
    }
    const QString stay = BookingWordsX::stayLength(c, u"night"_s, _nights);
    // Compared with the default for the present AC choice, so going without AC does not by itself
    // count as a changed rate.
    const bool changed = f.rate != f.defaultRate;
    QWidget *rateControl = nullptr;
    if (f.rateRight) {
        _rate->setFixedWidth(rateBoxWidth);
        _rate->setError(_errors.contains(u"rate"_s));
        // The line's name is beside the box, not a label over it.
        _rate->editor()->setAccessibleName(tr2(c, u"Rate per night"_s, u"প্রতি রাতের ভাড়া"_s));
        rateControl = _rate;
    } else {
        rateControl = new LockedValue(L10nX::money(c, double(f.defaultRate)));
    }
    QList<QWidget *> lines;
    lines << new RateLine(f.type.name + (_noAc ? tr2(c, u" without AC"_s, u" এসি ছাড়া"_s) : QString()), stay,
        changed ? tr2(c, u"Changed from "_s, u"আগে ছিল "_s) + L10nX::money(c, double(f.defaultRate)) : QString(),
        rateControl, L10nX::money(c, f.price.ownRateMoney()), false);
    // Parts without a season belong to the first line's own-rate money, so a line for them here
    // would show those nights twice.
    for (const RatePart &part : f.price.parts) {
        if (!part.seasonId)
            continue;
        lines << new RateLine(part.seasonName,
            BookingWordsX::nightList(c, part.nights) + u" · "_s
                + tr2(c, L10nX::money(c, part.rate) + u" each"_s, u"প্রতিটি "_s + L10nX::money(c, part.rate)),
            {}, nullptr, L10nX::money(c, part.amount(1)), true);
    }
    if (f.price.extraAdults > 0)
        lines << new RateLine(tr2(c, u"Extra adults"_s, u"বাড়তি বড় অতিথি"_s),
            tr2(c,
                L10nX::n(c, double(f.price.extraAdults)) + u" above the "_s + L10nX::n(c, double(f.type.guestsIncluded))
                    + u" in the rate · "_s + stay + u" · "_s + L10nX::money(c, f.price.extraAdultRate),
                u"ভাড়ার "_s + L10nX::n(c, double(f.type.guestsIncluded)) + u" জনের বেশি "_s
                    + L10nX::n(c, double(f.price.extraAdults)) + u" জন · "_s + stay + u" · "_s
                    + L10nX::money(c, f.price.extraAdultRate)),
            {}, nullptr, L10nX::money(c, f.price.extraMoney), true);
    // Children who cost nothing get no line here, though they are still sent with the stay.
    if (f.price.childMoney > 0)
        lines << new RateLine(tr2(c, u"Children"_s, u"শিশু"_s),
            childrenWords(c, _children) + u" · "_s + stay + u" · "_s + L10nX::money(c, f.type.childRate), {}, nullptr,
            L10nX::money(c, f.price.childMoney), true);
    auto *total = new QWidget;
    auto *totalRow = new QHBoxLayout(total);
    totalRow->setContentsMargins(0, 10, 0, 6);
    totalRow->addWidget(new TextBlock(tr2(c, u"Total"_s, u"মোট"_s), lineTitleLook, &TolloraColors::ink), 1);
    totalRow->addWidget(new TextBlock(L10nX::money(c, f.price.total), totalLook, &TolloraColors::ink, Qt::AlignRight));
    lines << total;
    auto *rates = new FieldBox(tr2(c, u"Rates"_s, u"ভাড়া"_s), linesBox(lines),
        f.rateRight ? tr2(c, u"A changed rate is kept on this booking only, and History notes who changed it."_s,
                          u"বদলানো ভাড়া শুধু এই বুকিংয়ে থাকবে, কে বদলালেন ইতিহাসে লেখা থাকবে।"_s)
                    : tr2(c, u"Your role can’t change rates. Ask the owner or a manager."_s,
                          u"আপনার রোলে ভাড়া বদলানো যায় না। মালিক বা ম্যানেজারকে বলুন।"_s),
        _errors.value(u"rate"_s));
    views << rates;
    auto *ids = new InfoNote(tr2(c,
        u"Every guest’s ID: after the walk-in a window opens to take each guest’s ID. The walk-in never waits for it."_s,
        u"প্রত্যেক অতিথির আইডি: ওয়াক-ইনের পরে একটা জানলা খুলবে, সেখানে প্রত্যেকের আইডি নিন। ওয়াক-ইন এর জন্য আটকায় না।"_s),
        nullptr, u"badge"_s);
    ids->setObjectName(u"wi-ids-line"_s);
    views << ids;
    // Made at the first draw where the user has the right and the panel is placed, then reused.
    // Until then the form goes without these fields. `setup` needs no test here, since a Figures
    // exists only when it is set.
    if (f.moneyRight && !money && placed()) {
        const QStringList modes = setup->hotel().paymentModes;
        money = kept<MoneyTake>(u"wi-money"_s, [this, modes] {
            return new MoneyTake(ctx(), { .amountKey = u"wi-amount"_s,
                .modes = modes,
                .onAmountChanged = [this] {
                    // Without this guard the panel's own fill would count as typing, and the
                    // amount would stop following the total.
                    if (filling())
                        return;
                    _amountSet = true;
                    _errors.remove(u"amount"_s);
                    requestDraw();
                },
                .onMode = [this](const QString &mode) {
                    _mode = mode;
                    requestDraw();
                } });
        });
        _amount = money->amountInput();
        fill(_amount, QString::number(boxRupees(f.price.total)));
    }
    if (f.moneyRight && money) {
        money->setError(_errors.value(u"amount"_s));
        money->showMode(_mode.value_or(QString()));
        views << money << new DueBar(f.price.total - f.amount);
    }
    return views;
}

QList<QWidget *> WalkInPanel::figures()
{
    const std::optional<Figures> known = figuresNow();
    if (!known)
        return {};
    const Ctx &c = ctx();
    const QString stay = BookingWordsX::stayLength(c, u"night"_s, _nights);
    // On a sheet the foot carries the nights and the total; a window adds the adults and what is
    // still due.
    if (sheet())
        return { new FootFigure(stay, L10nX::money(c, known->price.total)) };
    return { new FootFigure(stay + u" · "_s + adultsWords(c, _adults), L10nX::money(c, known->price.total)),
        new FootFigure(tr2(c, u"Due"_s, u"বাকি"_s), L10nX::money(c, heldDue(known->price.total - known->amount)),
            &TolloraColors::accentInk) };
}

void WalkInPanel::mobileEdited(const QString &text)
{
    _errors.remove(u"mobile"_s);
    requestDraw();
    // Stopped before the number is checked, so a lookup waiting for the earlier text is dropped
    // even when the new text is not a full mobile number yet.
    _timer->stop();
    const QString mobile = cleanMobile(text);
    if (!isMobile(mobile))
        return;
    waitingMobile = mobile;
    _timer->start(lookupWait);
}

// Takes its own copy of the number: `waitingMobile` can change while the answer is on its way, and
// the copy is what the field is compared with afterwards.
QCoro::Task<> WalkInPanel::_lookup(QString mobile)
{
    const std::shared_ptr<BookingApi> api = container.read(bookingApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    std::optional<Lookup> found;
    try {
        found = co_await api->lookup(mobile);
    } catch (...) {
        // The lookup is just a help, so a failure shows nothing and the name can still be typed.
        co_return;
    }
    // An answer for a number the field no longer holds is an overtaken one.
    if (!alive || !found || cleanMobile(_mobile->text()) != mobile)
        co_return;
    // A name the user typed is kept. A blank one, or one from an earlier lookup, is replaced.
    if (!_name->text().trimmed().isEmpty() && !_found)
        co_return;
    // The name handler returns during a fill, so writing the name here does not clear a find.
    fill(_name, found->name);
    _found = found;
    _errors.remove(u"name"_s);
    requestDraw();
}

// Checks the fields against fresh figures, writes the stay and closes with the new booking. A
// field error or a failed write leaves the panel open with what was typed.
QCoro::Task<> WalkInPanel::save()
{
    const std::optional<Figures> known = figuresNow();
    if (!known)
        co_return;
    const Figures &f = *known;
    const QString mobile = cleanMobile(_mobile->text());
    const QString name = walkInName(_name->text());
    // Replaces the whole set, so errors of an earlier try go away, the `form` entry of a failed
    // write among them.
    _errors = walkInErrors(ctx(), { _mobile->text(), name, f.rate, f.amount, _mode, f.price.total });
    requestDraw();
    if (!_errors.isEmpty())
        co_return;
    const std::shared_ptr<FrontDeskApi> api = container.read(frontDeskApiProvider);
    if (!api)
        co_return;
    const Alive alive(this);
    // The rate goes along only when it differs from the default, and an amount only above 0. With
    // a default of 2,000, a rate of 2,000 is sent as none and 1,800 as 1,800.
    WalkIn stay { .roomId = opened.id,
        .nights = _nights,
        .adults = _adults,
        .children = _children,
        .mobile = mobile,
        .name = name,
        .noAc = _noAc,
        .rate = f.rate != f.defaultRate ? std::optional(double(f.rate)) : std::nullopt,
        .payment = { f.amount > 0 ? std::optional(f.amount) : std::nullopt, _mode.value_or(QString()) } };
    QString failure;
    // Lists the same fields as `stay`, with -1 for no rate of its own and 0 for no payment. A
    // field added to the stay needs its place here too, or two different stays would give equal
    // drafts.
    const QJsonArray draft { stay.roomId, stay.nights, stay.adults, stay.children, stay.mobile, stay.name, stay.noAc,
        stay.rate.value_or(-1), stay.payment.amount.value_or(0), stay.payment.mode };
    // The lambda copies the stay and the shared pointer, so the call has what it needs without the
    // panel. `failure` lives in this coroutine's frame and holds the words shown below when no
    // booking comes back.
    auto writing = awaitWrite(draft, [=](WriteKey key) { return api->walkIn(stay, key); }, failure);
    const std::optional<Booking> made = co_await writing;
    // The panel may have gone during the wait, and the steps below use its members, so this test
    // comes before them.
    if (!alive)
        co_return;
    if (!made) {
        // The board on screen may be behind what the write met, so it is asked for anew. The words
        // go to the strip at the top of the right part.
        container.invalidate(boardProvider);
        _errors.insert(u"form"_s, failure);
        requestDraw();
        co_return;
    }
    refreshBookings(container, made->id);
    toast(tr2(ctx(), u"Checked in "_s + name + u" to "_s + opened.number,
        name + u"-কে "_s + opened.number + u"-এ চেক-ইন করানো হলো"_s));
    closeWith(*made);
}

QCoro::Task<std::optional<Booking>> openWalkIn(ProviderContainer &container, QWidget *context, const BoardRoom &room)
{
    // The caller's widget can be destroyed while the panel is open. The QPointer then reads null
    // and the guests window is left out.
    const QPointer<QWidget> caller = followUpAnchor(context);
    // Holds its own copy of the room, so the builder does not lean on the caller's reference. The
    // container is held by reference and must outlive the panel.
    const PanelBuilder build = [&container, room](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        return (new WalkInPanel(container, room, sheet))->takeFrame();
    };
    const std::optional<Booking> booking
        = co_await showDeskPanelAs<Booking>(context, build, WalkInPanel::windowWidth, { .tall = true });
    // No booking means the panel closed without a check-in. The guests window is awaited, so the
    // caller gets the booking only after that step has finished.
    if (booking && caller)
        co_await openGuests(container, caller, *booking, true);
    co_return booking;
}

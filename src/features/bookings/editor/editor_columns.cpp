// The booking editor's columns (dates, rooms and guests, guest and money), its head and its foot,
// made again from the draft on every rebuild; the inputs and rows that hold what the desk typed
// or focused are kept and placed again.

#include "booking_editor.h"

#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/painted_words.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rooms/room_tags.h"
#include "core/widgets/wrap_row.h"
#include "editor_parts.h"
#include "editor_words.h"
#include "features/bookings/calendar/booking_calendar.h"
#include "type_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr TextLook errorLook { .size = 12.5, .weight = QFont::Medium };
constexpr TextLook summaryLook { .size = 13.5 };
constexpr TextLook noticeLook { .size = 13.5, .weight = QFont::DemiBold };
constexpr TextLook seasonNoteLook { .size = 13.5 };
constexpr TextLook hintLook { .size = 12 };
constexpr TextLook lineTitleLook { .size = 14, .weight = QFont::DemiBold };
constexpr TextLook lineDetailLook { .size = 12 };
constexpr TextLook lineAmountLook { .size = 14.5, .weight = QFont::Bold };
constexpr TextLook totalLook { .size = 15, .weight = QFont::Bold };
constexpr TextLook lockedRateLook { .size = 14, .weight = QFont::DemiBold };
constexpr int rateBoxWidth = 112;
constexpr int advanceWidth = 160;
constexpr int guestFieldWidth = 200;
constexpr int arrivalWidth = 150;
constexpr int amountWidth = 78;
// The stay stepper runs from 1 to this number, whether the draft counts nights or spans of 24
// hours.
constexpr int lengthMost = 60;
const QString mobileExample = u"98765 43210"_s;

// The outlined or filled buttons of the editor's foot that the kits do not have.
class FootButton final : public PaintedButton {
public:
    FootButton(const QString &label, const QString &icon, std::function<void()> onTap)
        : PaintedButton(label, icon, std::move(onTap),
            ButtonStyle { .radius = 12,
                .padding = { 16, 0, 14, 0 },
                .minimum = { 64, 44 },
                .label = TextLook { .size = 14.5, .weight = QFont::DemiBold },
                .iconTrails = true,
                .colors = [](const TolloraColors &c) {
                    // The colours are looked up from the theme handed in, not stored, so the
                    // primary fill belongs to whichever theme is passed.
                    return ButtonColors { c.primary, Qt::transparent, QColor(Qt::white), QColor(255, 255, 255, 40) };
                } },
            nullptr)
    {
    }
};

// The phone's folded calendar: the stay in one pressable line.
class FoldedLine final : public PaintedControl {
public:
    // Made without a parent; the layout that takes the line in becomes responsible for it. The
    // words are fixed for the life of the line, so a change in the stay needs a new one, which the
    // dates column makes on each rebuild.
    FoldedLine(const QString &words, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , words(words)
    {
        setObjectName(u"bk-cal-folded"_s);
        setTap(std::move(onTap));
        setMinimumHeight(48);
    }
    QSize sizeHint() const override { return { 300, 48 }; }

protected:
    // The painted words are also the spoken ones, since nothing else in a painted control tells a
    // screen reader what the stay is.
    QString spokenName() const override { return words; }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Pulled in by half a pixel on each side so the one pixel outline falls on whole pixels
        // and is not cut off at the widget's edge.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        painter.fillPath(path, c.fill);
        painter.strokePath(path, QPen(c.line, 1));
        Icon::paint(painter, QRectF(12, 0, 22, height()), u"calendar_month"_s, c.primary, 20);
        // The words run between the two icons: at a width of 300 they get 216 pixels, from 42 to
        // 258, while the left icon ends at 34 and the arrow starts at 264. A longer stay text is
        // scaled down rather than cut, so both dates stay readable.
        drawTextLine(painter, QRectF(42, 0, width() - 84, height()), TextLook { .size = 13.5, .weight = QFont::Medium },
            words, c.ink, Qt::AlignLeft, TextOverflow::ScaleDown);
        Icon::paint(painter, QRectF(width() - 36, 0, 24, height()), u"expand_more"_s, c.muted, 22);
        paintFeedback(painter, path, c.line);
    }

private:
    QString words;
};

// Puts the items in a row that wraps when it runs out of width. They are aligned at the top
// because a field with a hint or an error under it is taller than its neighbour, and the boxes
// should still start level. The row has no parent yet, so the caller has to place it.
QWidget *rowOf(const QList<QWidget *> &items, int gap = 12)
{
    auto *row = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, gap, row);
    wrap->setItemAlignment(Qt::AlignTop);
    for (QWidget *item : items)
        wrap->addWidget(item);
    return row;
}

QWidget *sized(QWidget *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

TextBlock *errorLine(const QString &text, const QString &key)
{
    auto *line = new TextBlock(text, errorLook, &TolloraColors::danger);
    line->setObjectName(key);
    markAsError(line);
    return line;
}

// The key becomes the object name of the outer box. The icon sits at the top so that it stays
// beside the first line when the words wrap.
QWidget *iconNote(const QString &icon, ThemedColor iconColour, const QString &text, const TextLook &look, ThemedColor ink,
    ThemedColor fill, const QString &key)
{
    auto *box = new EditorBox(fill, 12, { 12, 10, 12, 10 });
    box->setObjectName(key);
    auto *row = new PaintedWords(QBoxLayout::LeftToRight, 10);
    row->addIcon(row->box(), icon, 18, iconColour, Qt::AlignTop);
    row->addWords(row->box(), text, look, ink, 1);
    box->column()->addWidget(row);
    return box;
}

} // namespace

void BookingEditor::shownAt(const QString &key, int value)
{
    // The cast gives null both when no control is kept under the key and when the kept one is not
    // a stepper; in either case nothing happens. Steppers call this from their own callbacks,
    // before the draft is changed.
    if (auto *stepper = dynamic_cast<NumberStepper *>(keep.find(key)))
        stepper->setValue(value);
}

QList<QWidget *> BookingEditor::headViews()
{
    const Ctx &c = ctx();
    // Empty for a new booking, where neither the title nor the subtitle uses it.
    const QString number = edit ? L10nX::n(c, double(edit->number)) : QString();
    EditorHeadOptions options {
        .sheet = sheet,
        .title = edit ? tr2(c, u"Change booking "_s + number, u"বুকিং "_s + number + u" বদলান"_s)
                      : tr2(c, u"New booking"_s, u"নতুন বুকিং"_s),
        .subtitle = edit ? tr2(c, u"Agreed rates stay as they are. A new room type takes today’s rate."_s,
                               u"ঠিক হওয়া ভাড়া একই থাকবে। নতুন ধরনের রুমে আজকের ভাড়া লাগবে।"_s)
                         : tr2(c, u"Rooms by count. Room numbers can be given later."_s,
                               u"কত রুম লাগবে বলুন। রুম নম্বর পরে দিলেও চলবে।"_s),
        .step = sheet ? stepShown : 0,
        .helpLabel = edit ? QString() : tr2(c, u"How to book"_s, u"কীভাবে বুক করবেন"_s),
        .container = &container,
    };
    // Only the second step of the sheet has somewhere to go back to. Going back changes the step
    // alone; the draft and the kept inputs are left as they are, so nothing typed in step two is
    // dropped here.
    if (sheet && stepShown == 2)
        options.back = [this] {
            stepShown = 1;
            requestRebuild();
        };
    return { editorHead(c, options) };
}

QList<QWidget *> BookingEditor::datesColumn(const SetupData &known)
{
    const Ctx &c = ctx();
    QList<QWidget *> views;
    views.append(columnHead(u"calendar_month"_s, tr2(c, u"Dates"_s, u"তারিখ"_s)));
    auto *kind = new ChoiceRow(
        { Choice { u"night"_s, tr2(c, u"By night"_s, u"রাত হিসেবে"_s), u"bedtime"_s },
            Choice { u"h24"_s, tr2(c, u"24-hour stay"_s, u"২৪ ঘণ্টা"_s), u"schedule"_s } },
        d.kind, [this](const QVariant &value) {
            // A rate typed for a night does not carry over to a 24-hour stay. Clearing the touched
            // keys makes the rates count as not typed by the desk, and the season rates go with
            // them because they were given for the old kind.
            change([value](BookingDraft &draft) {
                draft.kind = value.toString();
                draft.touched.clear();
                draft.seasonRates.clear();
            });
        });
    kind->setObjectName(u"bk-kind"_s);
    views.append(kind);

    // Shared by the quick chips and the calendar. The shown month moves to the one holding the new
    // date, so picking a Saturday that falls on the 1st of next month also turns the calendar
    // page. On the sheet the calendar then folds to one line, which leaves room for the room
    // types. The free rooms are watched last, when both the draft and the month hold their new
    // values.
    const auto pick = [this](const QDate &date) {
        change([date](BookingDraft &draft) { draft.checkInDate = date; });
        month = QDate(date.year(), date.month(), 1);
        if (sheet)
            calFolded = true;
        watchStay();
    };
    // Today is asked for on every rebuild, so an editor left open past midnight gets correct chips
    // the next time it is built.
    const QDate today = Clock::current().now().date();
    QList<QWidget *> chips;
    const QList<std::tuple<QString, QString, QDate>> quick {
        { u"bk-quick-today"_s, tr2(c, u"Today"_s, u"আজ"_s), today },
        { u"bk-quick-tomorrow"_s, tr2(c, u"Tomorrow"_s, u"আগামীকাল"_s), today.addDays(1) },
        { u"bk-quick-saturday"_s, formatDatePattern(c.language, QDateTime(comingSaturday(today), QTime(12, 0)), u"EEE d"_s),
            comingSaturday(today) },
    };
    for (const auto &[key, label, date] : quick) {
        // The date is copied into the callback, because the list it comes from is gone by the time
        // the chip is pressed. Each chip is compared with the draft on its own, so two light up
        // together when their dates are the same, as when tomorrow is the Saturday shown.
        auto *chip = new PickChip(label, d.checkInDate == date ? PickLook::on : PickLook::normal, [pick, day = date] { pick(day); });
        chip->setObjectName(key);
        chips.append(chip);
    }
    views.append(rowOf(chips, 8));

    // Both ends carry a time as well as a date. The folded line uses just the dates, while the box
    // at the end of the column shows the full ends.
    const auto [checkIn, checkOut] = staySpan(d, known.hotel());
    if (sheet && calFolded) {
        views.append(new FoldedLine(BookingWordsX::dayRange(c, checkIn.date(), checkOut.date()) + u" · "_s
                + EditorWords::stay(c, d.kind, d.length) + tr2(c, u", tap to change"_s, u", বদলাতে ছুঁয়ে দিন"_s),
            [this] {
                calFolded = false;
                requestRebuild();
            }));
    } else {
        // The calendar is kept across rebuilds, so its callbacks must outlive this call: the date
        // callback is copied in, and the month is read from the editor when a press comes. Turning
        // the page changes the month only, never the stay, but it needs a new watch because other
        // days come into view.
        auto *calendar = keep.kept<BookingCalendar>(u"bk-calendar"_s, [this, pick] {
            return new BookingCalendar(pick, [this](int step) {
                month = month.addMonths(step);
                watchStay();
                requestRebuild();
            });
        }, datesBox);
        // The maker above runs only when no calendar is kept yet, so the state has to be handed
        // over on every rebuild for a kept calendar to follow the draft.
        calendar->setState(calendarState(known));
        views.append(calendar);
    }

    // The new value is shown on the stepper before the draft changes. With a length of 2, two
    // quick presses then give 3 and 4; if the stepper waited for the rebuild, the second press
    // could start from 2 again.
    auto *length = keep.kept<NumberStepper>(u"bk-length"_s, [this, &c] {
        return new NumberStepper(int(d.length), 1, lengthMost, [this](int value) {
            shownAt(u"bk-length"_s, value);
            change([value](BookingDraft &draft) { draft.length = value; });
        }, tr2(c, u"Nights"_s, u"কত রাত"_s));
    });
    // Brings a kept stepper back in line when the length was changed by something other than its
    // own buttons.
    length->setValue(int(d.length));
    QList<QWidget *> lengthRow { new FieldBox(d.kind == u"h24"_s ? tr2(c, u"How many 24 hours"_s, u"কত × ২৪ ঘণ্টা"_s)
                                                                : tr2(c, u"Nights"_s, u"কত রাত"_s),
        length) };
    // The arrival time is asked for only here, as a 24-hour stay is counted from the hour the
    // guest comes.
    if (d.kind == u"h24"_s) {
        const QStringList times = arrivalTimes();
        QStringList shown;
        for (const QString &time : times)
            shown.append(L10nX::clock(c, time));
        // A time that is not among those offered gives -1, and the list then shows 14:00 as
        // chosen.
        const qsizetype chosen = times.indexOf(d.arrive);
        auto *arrival = new Dropdown({ .items = shown,
            .chosen = int(chosen < 0 ? times.indexOf(u"14:00"_s) : chosen),
            .onChanged = [this, times](int index) {
                // An index outside the list, such as -1 for no choice, is ignored instead of being
                // used to read the times.
                if (index >= 0 && index < times.size())
                    change([time = times.at(index)](BookingDraft &draft) { draft.arrive = time; });
            },
            .semanticsLabel = tr2(c, u"Arrives at"_s, u"কখন আসবেন"_s),
            .key = u"bk-arrive"_s });
        lengthRow.append(sized(new FieldBox(tr2(c, u"Arrives at"_s, u"কখন আসবেন"_s), arrival), arrivalWidth));
    }
    views.append(rowOf(lengthRow));

    auto *ends = new EditorBox(&TolloraColors::fill, 14, { 14, 12, 14, 12 });
    ends->setObjectName(u"bk-when"_s);
    ends->column()->addWidget(stayEnds(c, checkIn, checkOut));
    views.append(ends);
    return views;
}

QList<QWidget *> BookingEditor::roomsColumn(const SetupData &known)
{
    const Ctx &c = ctx();
    QList<QWidget *> views;
    views.append(columnHead(u"bed"_s, tr2(c, u"Rooms and guests"_s, u"রুম ও অতিথি"_s)));
    if (const QString note = EditorWords::seasonNote(c, d, known); !note.isEmpty())
        views.append(iconNote(u"landscape"_s, &TolloraColors::yellowInk, note, seasonNoteLook, &TolloraColors::ink,
            &TolloraColors::yellowSoft, u"season-note"_s));
    for (const RoomType &type : known.roomTypes()) {
        // One kept row for each room type, found again by the type's id. Its callbacks hold the id
        // and not the room type, because the row lives on while the setup it was made from may be
        // replaced. The first callback sets the count of the ordinary line, the second that of the
        // line without AC, so one type can have both in the same booking.
        auto *row = keep.kept<TypeRow>(u"type-"_s + type.id, [this, id = type.id] {
            return new TypeRow(
                [this, id](qint64 count) { change([=](BookingDraft &draft) { draft.setRooms(lineKey(id, false), count); }); },
                [this, id](qint64 count) { change([=](BookingDraft &draft) { draft.setRooms(lineKey(id, true), count); }); });
        }, roomsBox);
        // Runs for kept rows too, so counts, rates and free rooms follow the draft without losing
        // the row's focus.
        row->setData(typeRowData(known, type));
        views.append(row);
    }
    if (fieldErrors.contains(u"rooms"_s))
        views.append(errorLine(fieldErrors.value(u"rooms"_s), u"bk-rooms-error"_s));
    // Worked out without the advance, since this column reads only the rooms and the guest numbers
    // from it.
    const BookingMoney money = d.money(known);
    if (money.rooms > 0)
        views.append(iconNote(u"bed"_s, &TolloraColors::blueInk,
            tr2(c,
                L10nX::rooms(c, int(money.rooms)) + u": "_s + L10nX::n(c, double(money.guestsIncluded))
                    + u" guests in the rate, up to "_s + L10nX::n(c, double(money.maxGuests)),
                L10nX::rooms(c, int(money.rooms)) + u": ভাড়ার মধ্যে "_s + L10nX::n(c, double(money.guestsIncluded))
                    + u" জন, সর্বোচ্চ "_s + L10nX::n(c, double(money.maxGuests)) + u" জন"_s),
            summaryLook, &TolloraColors::ink, &TolloraColors::blueSoft, u"bk-guests-summary"_s));

    auto *adults = keep.kept<NumberStepper>(u"bk-adults"_s, [this, &c] {
        return new NumberStepper(int(d.adults), 0, 999, [this](int value) {
            shownAt(u"bk-adults"_s, value);
            change([value](BookingDraft &draft) {
                draft.adults = value;
                // Marks the number as the desk's own. Until then it is filled in from the rooms,
                // as the hint under the field says; without the mark, a later change of rooms
                // could overwrite what was typed. Children have no such mark.
                draft.adultsTouched = true;
            });
        }, tr2(c, u"Adults"_s, u"বড়"_s));
    });
    adults->setValue(int(d.adults));
    auto *children = keep.kept<NumberStepper>(u"bk-children"_s, [this, &c] {
        return new NumberStepper(int(d.children), 0, 99, [this](int value) {
            shownAt(u"bk-children"_s, value);
            change([value](BookingDraft &draft) { draft.children = value; });
        }, tr2(c, u"Children"_s, u"শিশু"_s));
    });
    children->setValue(int(d.children));
    // The hint gives one age for the whole booking, so it takes the lowest limit of all room
    // types: with limits of 10 and 5 it says 5, which holds whichever room the child gets. The 8
    // is used only when the setup has no room types.
    qint64 age = 8;
    if (!known.roomTypes().isEmpty()) {
        age = known.roomTypes().first().childMaxAge;
        for (const RoomType &type : known.roomTypes())
            age = std::min(age, type.childMaxAge);
    }
    const QString years = L10nX::n(c, double(age));
    views.append(rowOf({ sized(new FieldBox(tr2(c, u"Adults"_s, u"বড়"_s), adults,
                                   tr2(c, u"Filled in from the rooms until you change it"_s, u"নিজে না বদলালে রুম থেকে ভরে যায়"_s),
                                   fieldErrors.value(u"adults"_s)),
                             guestFieldWidth),
        sized(new FieldBox(tr2(c, u"Children"_s, u"শিশু"_s), children,
                  tr2(c, u"Up to "_s + years + u" years. Older ones count as adults."_s,
                      years + u" বছর পর্যন্ত। বড়রা বড় হিসেবে ধরা হবে।"_s)),
            guestFieldWidth) }));
    return views;
}

// Gathers what one row shows, from the draft, the setup and the free rooms, without changing any
// of them. The ordinary line and the line without AC are looked up under two keys made from the
// same type id, and a missing key counts as 0 rooms.
TypeRowData BookingEditor::typeRowData(const SetupData &known, const RoomType &type) const
{
    TypeRowData data { .type = type, .kind = d.kind, .count = d.rooms.value(lineKey(type.id, false)) };
    // Empty while the free rooms are not known, which is different from 0 free.
    data.free = availability ? availability->of(type.id) : std::nullopt;
    // Rooms under repair are left out: a type with 6 rooms, one of them under repair, counts 5.
    data.setupRooms = std::count_if(known.rooms().cbegin(), known.rooms().cend(),
        [&](const Room &room) { return room.roomTypeId == type.id && !room.underRepair; });
    // Only the parts of the stay that fall in a season are listed, so the list is empty for a stay
    // of ordinary nights.
    for (const RatePart &part : d.baseParts(known, type))
        if (part.seasonId)
            data.seasonRates.append(part.rate);
    data.noAcRate = type.rateOf(d.kind, true);
    const QString offKey = lineKey(type.id, true);
    // A type may no longer have a rate without AC although this booking was made with one. The
    // agreed rate then stands in, so the line can still be shown and changed. It counts only while
    // the kind of stay is the booked one, because a rate agreed by night says nothing about a
    // 24-hour stay.
    if (!data.noAcRate && d.isEdit() && d.bookedKind == d.kind && d.agreedRates.contains(offKey))
        data.noAcRate = double(d.agreedRates.value(offKey));
    data.noAcCount = d.rooms.value(offKey);
    for (const RatePart &part : d.baseParts(known, type, true))
        if (part.seasonId)
            data.noAcSeasonRates.append(part.rate);
    return data;
}

BookingCalendarState BookingEditor::calendarState(const SetupData &known) const
{
    const auto [checkIn, checkOut] = staySpan(d, known.hotel());
    // The free days are handed on as they are, possibly none.
    return { month, checkIn.date(), checkOut.date(), monthFree, known.seasons() };
}

SetupInput *BookingEditor::rateBox(const QString &key)
{
    // The map holds guarded pointers, so a box that was destroyed reads as null, just like a key
    // never used, and a new one is made. Returning the same box on each rebuild is what keeps the
    // cursor and the half-typed rate.
    if (SetupInput *known = rateBoxes.value(key))
        return known;
    auto *box = new MoneyInput({ .semanticsLabel = tr2(ctx(), u"Rates"_s, u"ভাড়া"_s),
        .onChanged = [this, key](const QString &text) {
            // Text set by the editor itself must stop here. Otherwise filling the box would mark
            // the rate as typed by the desk.
            if (filling)
                return;
            // An empty box or text that is no amount is stored as 0, and the rate still counts as
            // typed.
            d.rates.insert(key, moneyOf(text).value_or(0));
            d.touched.insert(key);
            noticeShown.reset();
            requestRebuild();
        },
        .key = u"rate-"_s + key });
    // Filled, not typed: the draft's rate stays untouched, so it still follows the setup.
    setBoxText(box, d.rates.contains(key) ? QString::number(d.rates.value(key)) : QString());
    // The editor owns the box until a rate line takes it in. When the role may not change rates
    // the box is made all the same but never placed, so it is hidden outright; otherwise it would
    // appear on top of the editor when the editor is shown.
    box->setParent(this);
    box->hide();
    rateBoxes.insert(key, box);
    keep.insert(u"rate-"_s + key, box);
    return box;
}

SetupInput *BookingEditor::seasonRateBox(const QString &seasonRateKey, double baseRate)
{
    // The prefix keeps season boxes apart from the boxes of whole lines in the shared map. The
    // draft is written under the key without the prefix, and its set of touched keys holds both
    // sorts.
    const QString key = u"season:"_s + seasonRateKey;
    if (SetupInput *known = rateBoxes.value(key))
        return known;
    auto *box = new MoneyInput({ .semanticsLabel = tr2(ctx(), u"Rates"_s, u"ভাড়া"_s),
        .onChanged = [this, seasonRateKey](const QString &text) {
            if (filling)
                return;
            d.seasonRates.insert(seasonRateKey, moneyOf(text).value_or(0));
            d.touched.insert(seasonRateKey);
            noticeShown.reset();
            requestRebuild();
        },
        .key = u"rate-"_s + seasonRateKey });
    // Shows the draft's own season rate if there is one, else the base rate in whole rupees. This
    // happens only when the box is made: a later call returns the kept box with its text as it
    // stands, whatever base rate is passed.
    setBoxText(box, QString::number(d.seasonRates.contains(seasonRateKey) ? d.seasonRates.value(seasonRateKey)
                                                                          : wholeRupees(baseRate)));
    box->setParent(this);
    box->hide();
    rateBoxes.insert(key, box);
    keep.insert(key, box);
    return box;
}

QWidget *BookingEditor::rateLines(const SetupData &known, bool mayChange, const BookingMoney &money)
{
    const Ctx &c = ctx();
    auto *box = new EditorBox(&TolloraColors::surface, 14, { 0, 0, 0, 0 });
    box->setBorder(&TolloraColors::line);
    box->setObjectName(u"bk-rates"_s);
    box->column()->setSpacing(0);
    int index = 0;
    // Builds one line of the table and adds it to the box. An empty season means ordinary nights,
    // with no tint and no season tag. The input is used only when rates may be changed; otherwise
    // the current rate is shown as text beside a lock. The lambda holds references to this
    // function's locals, so it must not be stored for later.
    const auto line = [&](const QString &title, const QString &detail, bool noAc, const QString &season,
                          const QString &changed, SetupInput *input, qint64 current, qint64 base, double amount) {
        auto *row = new EditorBox(season.isEmpty() ? ThemedColor(QColor(Qt::transparent)) : &TolloraColors::yellowSoft, 0,
            { 14, 10, 14, 10 });
        row->setFading(!season.isEmpty());
        if (index++ > 0)
            row->setObjectName(u"bk-rate-line"_s);
        auto *columns = new QHBoxLayout;
        columns->setSpacing(10);
        auto *left = new QVBoxLayout;
        left->setSpacing(3);
        left->addWidget(new TextBlock(title, lineTitleLook, &TolloraColors::ink));
        if (noAc || !season.isEmpty()) {
            auto *tags = new QHBoxLayout;
            tags->setSpacing(6);
            if (noAc)
                tags->addWidget(new AcOffTag);
            if (!season.isEmpty())
                tags->addWidget(new SeasonTag(season));
            tags->addStretch(1);
            left->addLayout(tags);
        }
        // The strings are copied because the line asks for its words again after this function has
        // ended. The colours come from the context passed in each time, so they can follow a
        // change of theme.
        left->addWidget(new RichLine([detail, changed](const Ctx &k) -> QList<TextRun> {
            QList<TextRun> words { { detail, k.colors.muted } };
            if (!changed.isEmpty())
                words << TextRun { u" · "_s, k.colors.muted } << TextRun { changed, k.colors.accentInk, true };
            return words;
        }, lineDetailLook));
        columns->addLayout(left, 1);
        if (mayChange) {
            input->setFixedWidth(rateBoxWidth);
            // Tinted while the rate differs from the base, for example 1200 against 1500, and
            // plain again once the desk types 1500 back.
            auto *tint = new EditorBox(current != base ? &TolloraColors::accentSoft : ThemedColor(QColor(Qt::transparent)),
                12, { 0, 0, 0, 0 });
            tint->column()->addWidget(input);
            columns->addWidget(tint, 0, Qt::AlignVCenter);
        } else {
            auto *locked = new QHBoxLayout;
            locked->setSpacing(4);
            locked->addWidget(new GlyphView(u"lock"_s, 14, &TolloraColors::muted));
            locked->addWidget(new TextBlock(L10nX::money(c, double(current)), lockedRateLook, &TolloraColors::ink));
            columns->addLayout(locked);
        }
        auto *amountText = new TextBlock(L10nX::money(c, amount), lineAmountLook, &TolloraColors::ink, Qt::AlignRight);
        // A common least width keeps the amounts and the rate boxes in line from row to row.
        amountText->setMinimumWidth(amountWidth);
        columns->addWidget(amountText, 0, Qt::AlignVCenter);
        row->column()->addLayout(columns);
        box->column()->addWidget(row);
    };
    const QString stay = EditorWords::stay(c, d.kind, d.length);
    for (const DraftLine &draftLine : d.lines(known)) {
        const QList<RatePart> bases = d.baseParts(known, draftLine.type, draftLine.noAc);
        const QString rooms = L10nX::rooms(c, int(draftLine.rooms));
        // Pairs each priced part with the base part at the same place, so both lists must split
        // the stay in the same order. The shorter list ends the loop, which keeps the reads inside
        // both.
        for (qsizetype i = 0; i < draftLine.parts.size() && i < bases.size(); ++i) {
            const RatePart &part = draftLine.parts.at(i);
            const RatePart &base = bases.at(i);
            const QString changed = part.rate != base.rate
                ? tr2(c, u"Changed from "_s, u"আগে ছিল "_s) + L10nX::money(c, base.rate)
                : QString();
            const QString nights = BookingWordsX::nightList(c, part.nights) + u" · "_s
                + EditorWords::stay(c, d.kind, part.nights.size());
            const double amount = part.amount(draftLine.rooms);
            // Ordinary nights share the box of the whole line, while each season has a box of its
            // own. Four nights with one in a season therefore give two lines, one for three nights
            // and one for the season night, and changing one rate leaves the other alone.
            if (!part.seasonId) {
                // A line with a single part can name the whole stay and the rate for each room.
                // When the stay is split, the nights themselves are listed, so the desk sees which
                // of them the rate covers.
                const QString detail = draftLine.parts.size() == 1
                    ? rooms + u" · "_s + stay + u" · "_s
                        + tr2(c, L10nX::money(c, part.rate) + u" each"_s, u"প্রতিটি "_s + L10nX::money(c, part.rate))
                    : rooms + u" · "_s + nights;
                line(draftLine.type.name, detail, draftLine.noAc, {}, changed, rateBox(draftLine.key),
                    wholeRupees(part.rate), wholeRupees(base.rate), amount);
            } else {
                line(draftLine.type.name, rooms + u" · "_s + nights, draftLine.noAc, part.seasonName, changed,
                    seasonRateBox(seasonKey(draftLine.key, *part.seasonId), base.rate), wholeRupees(part.rate),
                    wholeRupees(base.rate), amount);
            }
        }
    }
    // Decided by the number of guests and not by the amount, so the line and its box stay in place
    // when the rate is typed down to 0.
    if (money.extraAdults > 0) {
        const QString extra = L10nX::n(c, double(money.extraAdults));
        const QString included = L10nX::n(c, double(money.guestsIncluded));
        line(tr2(c, u"Extra adults"_s, u"বাড়তি বড় অতিথি"_s),
            tr2(c, extra + u" above the "_s + included + u" in the rate · "_s + stay,
                u"ভাড়ার "_s + included + u" জনের বেশি "_s + extra + u" জন · "_s + stay),
            false, {}, d.extraAdultRate != d.baseExtraAdultRate
                ? tr2(c, u"Changed from "_s, u"আগে ছিল "_s) + L10nX::money(c, double(d.baseExtraAdultRate))
                : QString(),
            guestRateBox(extraAdultsRate), d.extraAdultRate, d.baseExtraAdultRate, money.extraAmount);
    }
    if (money.childAmount > 0) {
        const QString count = L10nX::n(c, double(d.children));
        line(tr2(c, u"Children"_s, u"শিশু"_s),
            tr2(c, d.children == 1 ? u"1 child"_s : count + u" children"_s, count + u" জন শিশু"_s) + u" · "_s + stay, false,
            {}, d.childRate != d.baseChildRate
                ? tr2(c, u"Changed from "_s, u"আগে ছিল "_s) + L10nX::money(c, double(d.baseChildRate))
                : QString(),
            guestRateBox(childrenRate), d.childRate, d.baseChildRate, money.childAmount);
    }
    auto *total = new EditorBox(&TolloraColors::fill, 0, { 14, 12, 14, 12 });
    total->setObjectName(u"bk-total"_s);
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new TextBlock(tr2(c, u"Total"_s, u"মোট"_s), totalLook, &TolloraColors::ink), 1);
    // The total is taken from the money passed in, not added up from the lines above, so the
    // caller must have worked it out from the same draft and setup.
    totalRow->addWidget(new TextBlock(L10nX::money(c, money.total), totalLook, &TolloraColors::ink, Qt::AlignRight));
    total->column()->addLayout(totalRow);
    box->column()->addWidget(total);
    return box;
}

QList<QWidget *> BookingEditor::guestColumn(const SetupData &known)
{
    const Ctx &c = ctx();
    const bool mayChangeRates = can(u"booking.rate_change"_s);
    // An advance is taken only with a new booking. On a change the money already paid is shown in
    // the due box instead.
    const bool mayTakeAdvance = can(u"money.collect"_s) && !d.isEdit();
    const BookingMoney money = d.money(known, paidNow());
    const QList<DraftLine> lines = d.lines(known);
    QList<QWidget *> views;
    views.append(columnHead(u"person"_s, tr2(c, u"Guest and money"_s, u"অতিথি ও টাকা"_s)));
    if (noticeShown)
        views.append(iconNote(u"warning_amber"_s, &TolloraColors::danger, *noticeShown, noticeLook, &TolloraColors::danger,
            &TolloraColors::dangerSoft, u"bk-notice"_s));

    mobileBox = keep.kept<SetupInput>(u"bk-mobile"_s, [this, &c] {
        return new SetupInput({ .hintText = mobileExample,
            .onChanged = [this](const QString &text) {
                // Text the editor fills in must not start another search for the guest.
                if (filling)
                    return;
                fieldErrors.remove(u"mobile"_s);
                requestRebuild();
                // Searches by the cleaned number, because the box also accepts Bengali digits,
                // spaces, a plus and hyphens. The task is not awaited, so typing goes on while the
                // search runs.
                lookup(cleanMobile(text));
            },
            .inputFormatter = new QRegularExpressionValidator(QRegularExpression(u"[0-9০-৯ +\\-]*"_s)),
            .maxLength = 16,
            .semanticsLabel = tr2(c, u"Mobile"_s, u"মোবাইল"_s),
            .key = u"bk-mobile"_s });
    });
    if (mobileBox->text().isEmpty() && !d.mobile.isEmpty())
        setBoxText(mobileBox, d.mobile);
    mobileBox->setError(fieldErrors.contains(u"mobile"_s));
    nameBox = keep.kept<SetupInput>(u"bk-name"_s, [this, &c] {
        auto *made = new SetupInput({ .hintText = tr2(c, u"Ria Sen"_s, u"রিয়া সেন"_s),
            .onChanged = [this](const QString &) {
                if (filling)
                    return;
                // Once the desk types a name, it no longer comes from the earlier booking, so the
                // link to that booking is dropped along with the hint that names it.
                d.lookup.reset();
                fieldErrors.remove(u"name"_s);
                requestRebuild();
            },
            .maxLength = 120,
            .semanticsLabel = tr2(c, u"Name"_s, u"নাম"_s),
            .key = u"bk-name"_s });
        // The flag is raised around the first fill because the input's callback would otherwise
        // treat the draft's name as typed and drop the lookup.
        filling = true;
        made->setText(d.name);
        filling = false;
        return made;
    });
    nameBox->setError(fieldErrors.contains(u"name"_s));
    QString nameHint = tr2(c, u"Guest or tour operator"_s, u"অতিথি বা ট্যুর অপারেটর"_s);
    // The text is compared as well, so the hint appears only while the box holds exactly the name
    // that was found.
    if (d.lookup && nameBox->text() == d.lookup->name) {
        const QString number = L10nX::n(c, double(d.lookup->number));
        const QString day = BookingWordsX::day(c, d.lookup->checkInDate);
        nameHint = tr2(c, u"Filled in from booking "_s + number + u", "_s + day,
            u"বুকিং "_s + number + u" থেকে ভরা হয়েছে, "_s + day);
    }
    auto *mobileField = new FieldBox(tr2(c, u"Mobile"_s, u"মোবাইল"_s), mobileBox,
        tr2(c, u"The name fills in if they booked before"_s, u"আগে বুক করে থাকলে নাম নিজেই ভরে যাবে"_s),
        fieldErrors.value(u"mobile"_s));
    auto *nameField = new FieldBox(tr2(c, u"Name"_s, u"নাম"_s), nameBox, nameHint, fieldErrors.value(u"name"_s));
    nameField->setObjectName(u"bk-name-field"_s);
    auto *who = new QWidget;
    // Made anew on each rebuild, starting in the direction last chosen. The member is a guarded
    // pointer because the layout goes away with its widget, and it lets the direction be turned
    // without building the column again.
    guestWho = new QBoxLayout(guestSideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, who);
    guestWho->setContentsMargins(0, 0, 0, 0);
    guestWho->setSpacing(12);
    guestWho->addWidget(mobileField, 1);
    guestWho->addWidget(nameField, 1);
    views.append(who);

    if (!lines.isEmpty()) {
        QString hint = mayChangeRates
            ? tr2(c, u"A changed rate is kept on this booking only, and History notes who changed it."_s,
                  u"বদলানো ভাড়া শুধু এই বুকিংয়ে থাকবে, কে বদলালেন ইতিহাসে লেখা থাকবে।"_s)
            : tr2(c, u"Your role can’t change rates. Ask the owner or a manager."_s,
                  u"আপনার রোলে ভাড়া বদলানো যায় না। মালিক বা ম্যানেজারকে বলুন।"_s);
        // The extra sentence is needed only when a season night and a charge for extra guests meet
        // in the same booking; with just one of them there is nothing to explain.
        const bool seasonPart = std::any_of(lines.cbegin(), lines.cend(), [](const DraftLine &line) {
            return std::any_of(line.parts.cbegin(), line.parts.cend(), [](const RatePart &part) { return part.seasonId.has_value(); });
        });
        if (seasonPart && (money.extraAdults > 0 || money.childAmount > 0))
            hint += u' '
                + tr2(c, u"Extra adults and children pay the normal charges on season nights too."_s,
                    u"বাড়তি বড় অতিথি আর শিশুর চার্জ সিজনের রাতেও সাধারণ।"_s);
        views.append(new FieldBox(tr2(c, u"Rates"_s, u"ভাড়া"_s), rateLines(known, mayChangeRates, money), hint));
    }

    if (mayTakeAdvance) {
        // Reached only if an advance may be taken. Otherwise this function leaves the member as it
        // was, null to begin with, so code that reads it has to allow for that.
        advanceBox = keep.kept<SetupInput>(u"bk-advance"_s, [this, &c] {
            return new MoneyInput({ .hintText = u"0"_s,
                .semanticsLabel = tr2(c, u"Advance"_s, u"অগ্রিম"_s),
                .onChanged = [this](const QString &) {
                    fieldErrors.remove(u"advance"_s);
                    requestRebuild();
                },
                .key = u"bk-advance"_s });
        });
        advanceBox->setError(fieldErrors.contains(u"advance"_s));
        QList<QWidget *> chips;
        for (const QString &mode : known.hotel().paymentModes) {
            auto *chip = new PickChip(paymentLabel(c, mode), d.advanceMode == mode ? PickLook::on : PickLook::normal,
                [this, mode] {
                    // Written straight to the draft: how the advance is paid affects neither the
                    // dates nor the rooms, so a rebuild to move the highlight is enough.
                    d.advanceMode = mode;
                    requestRebuild();
                },
                {}, paymentIcon(mode));
            chip->setObjectName(u"bk-mode-"_s + mode);
            chips.append(chip);
        }
        views.append(rowOf({ sized(new FieldBox(tr2(c, u"Advance"_s, u"অগ্রিম"_s), advanceBox, {}, fieldErrors.value(u"advance"_s)),
                                 advanceWidth),
            new FieldBox(tr2(c, u"How they paid"_s, u"কীভাবে দিলেন"_s), rowOf(chips, 8)) }));
    }
    // On a change the due is shown even to a role that may not collect money. For a new booking it
    // appears only together with the advance field.
    if (!lines.isEmpty() && (d.isEdit() || mayTakeAdvance))
        views.append(dueBox(c, money.total - money.paid, money.paid));

    noteBox = keep.kept<SetupInput>(u"bk-note"_s, [this, &c] {
        auto *made = new SetupInput({ .hintText = tr2(c, u"Like “arriving by bus around 1 PM”"_s,
                                          u"যেমন “দুপুর ১টা নাগাদ বাসে আসবেন”"_s),
            .lineCount = 2,
            .maxLength = 300,
            .semanticsLabel = tr2(c, u"Note"_s, u"নোট"_s),
            .key = u"bk-note"_s });
        // Needs no guard while filling, as this input has no change callback.
        made->setText(d.note);
        return made;
    });
    views.append(new FieldBox(tr2(c, u"Note"_s, u"নোট"_s), noteBox));
    return views;
}

QList<QWidget *> BookingEditor::footViews(const SetupData &known)
{
    const Ctx &c = ctx();
    const double paid = paidNow();
    // The foot counts the money from the same draft and paid amount as the guest column, so the
    // two show the same total and due.
    const BookingMoney money = d.money(known, paid);
    const bool hasRooms = money.rooms > 0;
    const QString stay = EditorWords::stay(c, d.kind, d.length);
    const QString dash = u"—"_s;
    // Without rooms there is no price yet, and a dash says so where a 0 would look like a free
    // stay.
    const QString total = hasRooms ? L10nX::money(c, money.total) : dash;
    // The save button is kept and placed into each new foot, so its label is set here every time.
    // It must already exist when this runs.
    saveButton->setLabel(edit ? tr2(c, u"Save changes"_s, u"বদল সেভ করুন"_s) : tr2(c, u"Save booking"_s, u"বুকিং সেভ করুন"_s));
    auto *foot = new QWidget;
    foot->setObjectName(u"bk-foot"_s);
    const int side = panelSide(sheet);
    if (sheet) {
        auto *row = new QHBoxLayout(foot);
        row->setContentsMargins(side, 12, side, 12);
        row->setSpacing(12);
        if (stepShown == 1) {
            row->addWidget(footFigures({ { L10nX::rooms(c, int(money.rooms)) + u" · "_s + stay, total, &TolloraColors::ink } }), 1);
            // With rooms chosen the button leads to the second step, and it holds its own copy of
            // the setup for the checks made then. Without rooms it does not move on.
            FootButton *nextButton = hasRooms
                ? new FootButton(tr2(c, u"Continue"_s, u"এগিয়ে যান"_s), u"chevron_right"_s, [this, known] { next(known); })
                : new FootButton(tr2(c, u"Pick rooms"_s, u"রুম বাছুন"_s), u"bed"_s, [this] {
                      // Folding the calendar brings the room types up into view, which is where
                      // the desk has to go next.
                      calFolded = true;
                      requestRebuild();
                  });
            nextButton->setObjectName(u"bk-next"_s);
            row->addWidget(nextButton);
        } else {
            row->addWidget(footFigures({ { tr2(c, u"Due"_s, u"বাকি"_s) + u' ' + (hasRooms ? L10nX::money(c, money.due()) : dash),
                               total, &TolloraColors::ink } }),
                1);
            row->addWidget(saveButton);
        }
        return { foot };
    }
    auto *wrap = new WrapRow(WrapRow::Align::Spread, 12, foot);
    foot->setContentsMargins(side, 14, side, 14);
    // Shown only when the changes alter the price: a booking saved at 6000 that now comes to 5400
    // shows the old 6000 beside the new total. A new booking has nothing to compare with.
    const QString was = edit && edit->money.total != money.total
        ? tr2(c, u"Was "_s, u"আগে ছিল "_s) + L10nX::money(c, edit->money.total)
        : QString();
    auto *figures = footFigures({
        { L10nX::rooms(c, int(money.rooms)) + u" · "_s + stay, total, &TolloraColors::ink, was },
        { edit ? tr2(c, u"Paid"_s, u"জমা"_s) : tr2(c, u"Advance"_s, u"অগ্রিম"_s), L10nX::money(c, paid), &TolloraColors::ink },
        { tr2(c, u"Due"_s, u"বাকি"_s), hasRooms ? L10nX::money(c, money.due()) : dash, &TolloraColors::accentInk },
    });
    wrap->addWidget(figures);
    auto *actions = new QWidget;
    auto *actionRow = new QHBoxLayout(actions);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(10);
    actionRow->addWidget(keyHint(), 0, Qt::AlignVCenter);
    actionRow->addWidget(new OutlinedCloseButton);
    actionRow->addWidget(saveButton);
    wrap->addWidget(actions);
    return { foot };
}

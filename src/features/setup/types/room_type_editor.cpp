/*
 * Shows a panel in which a room type is made, changed or deleted. The draft `d` holds the choices
 * made with chips and steppers, while typed rates stay in their boxes until a save reads them into
 * the draft. The widgets are built once, when the window's context can be found; after that each
 * change asks for a redraw, and render() brings notes, errors, chips and season rows in line with
 * the draft, the boxes and the watched setup. Saving reads, checks and sends in that order, and
 * saving and deleting share one `busy` flag so that they can't overlap.
 */
#include "room_type_editor.h"

#include "core/format/l10n_x.h"
#include "core/format/money_box.h"
#include "core/format/room_numbers.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/setup/room_type_editor.h"
#include "features/setup/rooms/rooms_parts.h"
#include "features/setup/seasons/season_marks.h"
#include "features/setup/seasons/season_rate_table.h"
#include "features/setup/seasons/season_words.h"
#include "room_type_checks.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int nameLength = 60;
constexpr int sectionGap = 16;
constexpr int columnGap = 28;
constexpr int childBoxWidth = 112;
constexpr int noAcBoxWidth = 200;
constexpr qreal noAcRadius = 14;
// The counts offered as chips. Any other count, such as 5, opens the editor with "Other" chosen
// and the number in a typed box.
const QList<qint64> bedChips { 1, 2, 3, 4, 6, 8 };
const TextLook lineLook { .size = 13.5 };
const TextLook noAcTitle { .size = 14, .weight = QFont::DemiBold };
const TextLook noAcText { .size = 12.5, .lineHeight = 1.4 };
const TextLook tableNote { .size = 12, .lineHeight = 1.4 };

// The sky-tinted box of the rates without AC.
class NoAcPanel final : public QWidget {
protected:
    // The half-pixel inset keeps the whole outline inside the widget: at a width of 200 the path
    // runs from 0.5 to 199.5, and its 1-wide pen covers 0 to 200.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = Ctx::of(this).colors;
        painter.setPen(QPen(c.skyLine, 1));
        painter.setBrush(c.skySoft);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), noAcRadius, noAcRadius);
    }
};

// The exact stored rate while the box still shows its rounding, else what was typed.
DraftRate keptRate(const MoneyInput *box, const DraftRate &stored)
{
    // An empty box gives no rate even when one is stored, so clearing a box is how a rate is taken
    // away.
    const std::optional<int> typed = moneyOf(box);
    if (!typed)
        return std::nullopt;
    return stored ? boxAmount(*typed, *stored) : double(*typed);
}

// Looks at the text alone, so a typed "0" counts as filled; only blanks and an empty box do not.
bool filled(const SetupInput *box) { return !box->text().trimmed().isEmpty(); }

QWidget *section(const QString &title, const QList<QWidget *> &blocks)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, sectionGap);
    column->addWidget(new SectionLabel(title, { 0, 0, 0, 0 }));
    for (QWidget *block : blocks)
        column->addWidget(block);
    return box;
}

QWidget *stacked(const QList<QWidget *> &parts, int gap)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, gap);
    for (QWidget *part : parts)
        column->addWidget(part);
    return box;
}

} // namespace

// A given type wins over a preset, which is read only when there is no type. The two boxes without
// AC each clear both of their errors, because the checks tie them together: a 24-hour rate typed
// without a night rate puts its message under the night box.
RoomTypeEditor::RoomTypeEditor(ProviderContainer &container, std::optional<RoomType> given,
    std::optional<RoomTypeDraft> preset, bool sheet, std::function<void(const QString &)> showRooms, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , type(std::move(given))
    , sheet(sheet)
    , showRooms(std::move(showRooms))
    , _name(new SetupInput({ .maxLength = nameLength, .key = u"type-name"_s }))
    , _beds(new SetupInput({ .inputFormatter = new DigitsFormatter(2), .semanticsLabel = u"Beds"_s, .key = u"type-beds"_s }))
    , _night(money(u"type-night"_s, [this] { errorTexts.remove(u"night"_s); }))
    , _h24(money(u"type-h24"_s))
    , _extra(money(u"type-extra"_s))
    , _child(money(u"type-child"_s))
    , _nightOff(money(u"type-night-noac"_s, [this] { errorTexts.remove(u"nightNoAc"_s), errorTexts.remove(u"h24NoAc"_s); }))
    , _h24Off(money(u"type-h24-noac"_s, [this] { errorTexts.remove(u"nightNoAc"_s), errorTexts.remove(u"h24NoAc"_s); }))
{
    setObjectName(u"room-type-editor"_s);
    if (type) {
        d = RoomTypeDraft::of(*type);
    } else {
        d = preset.value_or(RoomTypeDraft {});
        // Followed before the boxes are filled below, so that they open with the values the draft
        // has settled on.
        d.follow();
    }
    _name->setText(d.name);
    _beds->setText(QString::number(d.beds));
    _night->setText(shownRupeesText(d.rateNight));
    _h24->setText(shownRupeesText(d.rate24h));
    _extra->setText(shownRupeesText(d.extraAdultRate));
    // A new type starts with children free. An emptied box ends up as 0 too when the rates are
    // read.
    _child->setText(type ? shownRupeesText(d.childRate) : u"0"_s);
    _nightOff->setText(shownRupeesText(d.rateNightNoAc));
    _h24Off->setText(shownRupeesText(d.rate24hNoAc));
    _otherBeds = !bedChips.contains(d.beds);
    // textEdited fires for the user's typing but not for setText(), so the name that _follow()
    // writes into the box does not count as the user's own and the name stays automatic.
    connect(_name->lineEdit(), &QLineEdit::textEdited, this, [this] {
        d.nameIsAuto = false;
        errorTexts.remove(u"name"_s);
        redraw.ask();
    });
    // An emptied box counts as 1 bed for the draft, while the box itself stays empty: _setBeds()
    // does not write into it while it has the focus.
    connect(_beds->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        _setBeds(text.isEmpty() ? 1 : text.toLongLong());
    });
    // New setup data replaces the held copy and asks for a redraw. Rates already typed are kept,
    // as the redraw does not refill the money boxes.
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        redraw.ask();
    });
}

// Makes a rate box whose edits first run `changed`, if there is one, and then ask for a redraw. In
// that order the redraw finds the field's old error already gone.
MoneyInput *RoomTypeEditor::money(const QString &key, std::function<void()> changed)
{
    return new MoneyInput({ .onChanged = [this, changed](const QString &) {
                               if (changed)
                                   changed();
                               redraw.ask();
                           },
        .key = key });
}

// The context comes from the widgets above, which a new editor may not have yet. Both events are
// moments when it can have become reachable, so each tries render(), which returns at once if it
// is still too early.
bool RoomTypeEditor::event(QEvent *event)
{
    if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange)
        render();
    return QWidget::event(event);
}

// Runs once, from the first render() that finds a context. It keeps pointers to the parts that
// change later and leaves empty holder layouts for the parts that are rebuilt on each redraw.
void RoomTypeEditor::build(const Ctx &ctx)
{
    auto *column = columnOf(this, 22);
    QWidget *room = roomSection(ctx);
    QWidget *rates = ratesSection(ctx);
    QWidget *seasons = seasonSection(ctx);
    // Two columns need a window rather than a sheet, a screen that is no phone, and enough width.
    // Rates and seasons are stacked into one widget so that the room section shares the width with
    // them half and half.
    if (!sheet && !ScreenSizeX::isPhone(ctx) && ctx.width >= twoColumnsFrom) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(columnGap);
        pair->addWidget(room, 1, Qt::AlignTop);
        pair->addWidget(stacked({ rates, seasons }, 22), 1, Qt::AlignTop);
        column->addLayout(pair);
    } else {
        column->addWidget(room);
        column->addWidget(rates);
        column->addWidget(seasons);
    }
    column->addWidget(new InfoNote(tr2(ctx, u"New rates are used for new bookings. Bookings already made keep the rate agreed with the guest."_s,
        u"নতুন ভাড়া শুধু নতুন বুকিংয়ে লাগবে। আগের বুকিং অতিথির সাথে ঠিক হওয়া ভাড়াতেই থাকবে।"_s)));
    // Empty until renderDelete() puts the question or the refusal into it.
    deleteHolder = columnOf(nullptr, 10);
    column->addLayout(deleteHolder);
    // In a sheet the delete button sits in the body. Otherwise the frame shows it beside the other
    // actions, and adding it here as well would pull it out of there.
    if (deleteAsk && sheet)
        column->addWidget(deleteAsk, 0, Qt::AlignLeft);
}

// Must be called before the editor is built, since build() looks at the button only once. Null for
// a new type, which has nothing to delete.
void RoomTypeEditor::setDeleteButton(SmallButton *button)
{
    deleteAsk = button;
    if (deleteAsk)
        deleteAsk->setObjectName(u"type-delete"_s);
}

QWidget *RoomTypeEditor::roomSection(const Ctx &ctx)
{
    _name->lineEdit()->setPlaceholderText(u"AC 4 Bed"_s);
    nameBox = new FieldBox(tr2(ctx, u"Name"_s, u"নাম"_s), _name);
    auto *beds = new QWidget;
    auto *bedsColumn = columnOf(beds, 8);
    // Only the chips go into this holder, which is cleared on each redraw. The typed box is added
    // beside it, so it keeps its text and focus while the chips are replaced.
    bedsHolder = columnOf(nullptr);
    bedsColumn->addLayout(bedsHolder);
    _beds->setFixedWidth(72);
    _beds->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _beds->lineEdit()->setAccessibleName(tr2(ctx, u"Beds"_s, u"বেড"_s));
    bedsColumn->addWidget(_beds, 0, Qt::AlignLeft);
    auto *acBox = new QWidget;
    acHolder = columnOf(acBox);
    guests = new NumberStepper(int(d.guestsIncluded), 1, 30, [this](int v) {
        d.guestsIncluded = v;
        d.guestsSet = true;
        // Raising the guests in the rate pushes the most guests up with them: from 4 and 4, a step
        // to 5 makes both 5. Lowering them leaves the most guests alone.
        d.maxGuests = std::max<qint64>(d.maxGuests, v);
        errorTexts.remove(u"max"_s);
        redraw.ask();
    }, tr2(ctx, u"Guests in the rate"_s, u"ভাড়ার মধ্যে অতিথি"_s));
    guests->setObjectName(u"type-guests"_s);
    // This one may be set below the guests in the rate. Nothing corrects it here; the check at
    // save time reports it under "max".
    most = new NumberStepper(int(d.maxGuests), 1, 40, [this](int v) {
        d.maxGuests = v;
        d.guestsSet = true;
        errorTexts.remove(u"max"_s);
        redraw.ask();
    }, tr2(ctx, u"Most guests"_s, u"সর্বোচ্চ অতিথি"_s));
    most->setObjectName(u"type-most"_s);
    mostBox = new FieldBox(tr2(ctx, u"Most guests"_s, u"সর্বোচ্চ অতিথি"_s), most);
    auto *guestsBox = new FieldBox(tr2(ctx, u"Guests in the rate"_s, u"ভাড়ার মধ্যে অতিথি"_s), guests,
        tr2(ctx, u"Adults the room rate covers"_s, u"রুম ভাড়ায় কতজন বড়"_s));
    return section(tr2(ctx, u"The room"_s, u"রুম"_s),
        { nameBox, new FieldBox(tr2(ctx, u"Beds"_s, u"বেড"_s), beds), new FieldBox(tr2(ctx, u"AC or Non-AC"_s, u"এসি না নন-এসি"_s), acBox),
            guestsBox, mostBox });
}

QWidget *RoomTypeEditor::ratesSection(const Ctx &ctx)
{
    nightBox = new FieldBox(tr2(ctx, u"Per night"_s, u"প্রতি রাত"_s), _night);
    const QString notSet = tr2(ctx, u"Not set"_s, u"দেওয়া নেই"_s);
    _h24->lineEdit()->setPlaceholderText(notSet);
    _extra->lineEdit()->setPlaceholderText(notSet);
    auto *h24Box = new FieldBox(tr2(ctx, u"24-hour stay"_s, u"২৪ ঘণ্টা থাকা"_s), _h24,
        tr2(ctx, u"From check-in to the same time next day. Leave empty if you do not offer it."_s,
            u"চেক-ইনের সময় থেকে পরদিন একই সময় পর্যন্ত। না দিলে খালি রাখুন।"_s));
    extraBox = new FieldBox(tr2(ctx, u"Extra adult, per night"_s, u"বাড়তি বড় অতিথি, প্রতি রাত"_s), _extra);
    auto *children = new QWidget;
    // The row reads as a sentence around its two inputs, "Up to age … years … per child, per
    // night", and breaks between the pieces when the line is too narrow.
    auto *line = new WrapRow(WrapRow::Align::Start, 8, children);
    line->setContentsMargins(0, 0, 0, 0);
    childAge = new NumberStepper(int(d.childMaxAge), 1, 17, [this](int v) {
        d.childMaxAge = v;
        redraw.ask();
    }, tr2(ctx, u"Up to age"_s, u"বয়স"_s));
    childAge->setObjectName(u"type-child-age"_s);
    _child->setFixedWidth(childBoxWidth);
    // Its words stand around it in the line, not over it.
    _child->editor()->setAccessibleName(
        tr2(ctx, u"Children"_s, u"শিশু"_s) + u", "_s + tr2(ctx, u"per child, per night"_s, u"প্রতি শিশু, প্রতি রাত"_s));
    line->addWidget(new TextBlock(tr2(ctx, u"Up to age"_s, u"বয়স"_s), lineLook, &TolloraColors::ink));
    line->addWidget(childAge);
    line->addWidget(new TextBlock(tr2(ctx, u"years"_s, u"বছর পর্যন্ত"_s), lineLook, &TolloraColors::ink));
    line->addWidget(_child);
    line->addWidget(new TextBlock(tr2(ctx, u"per child, per night"_s, u"প্রতি শিশু, প্রতি রাত"_s), lineLook, &TolloraColors::ink));
    auto *childBox = new FieldBox(tr2(ctx, u"Children"_s, u"শিশু"_s), children,
        tr2(ctx, u"₹0 means free. Older children count as adults."_s, u"₹০ মানে লাগবে না। এর চেয়ে বড়রা বড় অতিথি হিসেবে ধরা হবে।"_s));
    return section(tr2(ctx, u"Rates"_s, u"ভাড়া"_s), { nightBox, h24Box, extraBox, childBox, noAcBox(ctx) });
}

QWidget *RoomTypeEditor::noAcBox(const Ctx &ctx)
{
    noAc = new NoAcPanel;
    noAc->setObjectName(u"type-noac-box"_s);
    auto *column = columnOf(noAc, 12, { 14, 14, 14, 14 });
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(new GlyphView(u"mode_fan_off"_s, 20, &TolloraColors::skyInk), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(new TextBlock(tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s), noAcTitle, &TolloraColors::ink));
    texts->addWidget(new TextBlock(tr2(ctx,
        u"For a guest who wants the AC off. Leave both empty if this room type is never given without AC."_s,
        u"যে অতিথি এসি চান না, তাঁর জন্য। এই ধরন কখনো এসি ছাড়া না দিলে দুটোই খালি রাখুন।"_s), noAcText, &TolloraColors::muted));
    head->addLayout(texts, 1);
    column->addLayout(head);
    const QString notSet = tr2(ctx, u"Not set"_s, u"দেওয়া নেই"_s);
    _nightOff->lineEdit()->setPlaceholderText(notSet);
    _h24Off->lineEdit()->setPlaceholderText(notSet);
    nightOffBox = new FieldBox(tr2(ctx, u"1 night without AC"_s, u"১ রাত, এসি ছাড়া"_s), _nightOff);
    h24OffBox = new FieldBox(tr2(ctx, u"24 hours without AC"_s, u"২৪ ঘণ্টা, এসি ছাড়া"_s), _h24Off);
    nightOffBox->setFixedWidth(noAcBoxWidth);
    h24OffBox->setFixedWidth(noAcBoxWidth);
    // Two boxes of 200 with a gap of 12 need 412 across; on a narrower line the second one moves
    // below the first.
    auto *boxes = new WrapRow(WrapRow::Align::Start, 12);
    boxes->addWidget(nightOffBox);
    boxes->addWidget(h24OffBox);
    column->addLayout(boxes);
    return noAc;
}

QWidget *RoomTypeEditor::seasonSection(const Ctx &ctx)
{
    auto *box = new QWidget;
    seasonHolder = columnOf(box, 8);
    noSeasons = new TextBlock(tr2(ctx, u"No seasons yet. Add them on the Seasons card."_s, u"এখনও সিজন নেই। সিজন কার্ড থেকে যোগ করুন।"_s),
        lineLook, &TolloraColors::muted);
    noSeasons->setObjectName(u"type-no-seasons"_s);
    // The new value is not taken from the callback. The boxes belong to the editor, and
    // readRates() reads them at save time, so an edit here only needs a redraw.
    table = new SeasonRateTable(tr2(ctx, u"Season"_s, u"সিজন"_s), [this](const QString &, const QString &, std::optional<int>) {
        redraw.ask();
    });
    seasonNote = new TextBlock(tr2(ctx, u"Empty means the normal rate on those nights. Extra adult and child charges stay the same in every season."_s,
        u"খালি মানে ওই রাতে সাধারণ ভাড়া। বাড়তি বড় অতিথি আর শিশুর চার্জ সব সিজনে একই থাকবে।"_s), tableNote, &TolloraColors::muted);
    seasonHolder->addWidget(noSeasons);
    seasonHolder->addWidget(table);
    seasonHolder->addWidget(seasonNote);
    return section(tr2(ctx, u"Season rates"_s, u"সিজনের ভাড়া"_s), { box });
}

// Brings every part in line with the current state, and is cheap to ask for again: only the chips,
// the AC choice, the season rows and the delete area are made anew, while the other widgets just
// get new values and notes.
void RoomTypeEditor::render()
{
    // Built once it knows its window's words and width.
    if (!bedsHolder && !CtxRoot::find(this))
        return;
    const Ctx &ctx = Ctx::of(this);
    // `bedsHolder` is set while building, so it doubles as the sign that the widgets exist.
    // Everything below relies on them.
    if (!bedsHolder)
        build(ctx);
    // Comes before the widgets are updated, so that name and steppers show the draft after its
    // automatic values have caught up with beds and AC.
    _follow();
    nameBox->setNote(tr2(ctx, u"Shown on bookings and bills. Filled in from beds and AC until you type your own."_s,
                         u"বুকিং আর বিলে এই নাম থাকবে। নিজে না লিখলে বেড আর এসি থেকে ভরে যায়।"_s),
        errorTexts.value(u"name"_s));
    _name->setError(errorTexts.contains(u"name"_s));
    renderBeds(ctx);
    guests->setValue(int(d.guestsIncluded));
    most->setValue(int(d.maxGuests));
    mostBox->setNote(tr2(ctx, u"Bookings stop above this"_s, u"এর বেশি বুকিং হবে না"_s), errorTexts.value(u"max"_s));
    // Until the setup has arrived an empty one stands in, so the form can be shown and typed into
    // meanwhile.
    const SetupData data = setup.hasValue() ? setup.value() : SetupData::empty();
    const HotelDetails &hotel = data.hotel();
    // Hotels without times of their own get 11:00 and 10:00, which makes the note describe a night
    // from 11:00 to 10:00 the next day.
    const QString in = L10nX::clock(ctx, hotel.checkInTime.isEmpty() ? u"11:00"_s : hotel.checkInTime);
    const QString out = L10nX::clock(ctx, hotel.checkOutTime.isEmpty() ? u"10:00"_s : hotel.checkOutTime);
    nightBox->setNote(tr2(ctx, u"1 night = "_s + in + u" to "_s + out + u" next day"_s, u"১ রাত = "_s + in + u" থেকে পরদিন "_s + out),
        errorTexts.value(u"night"_s));
    _night->setError(errorTexts.contains(u"night"_s));
    const QString included = L10nX::n(ctx, double(d.guestsIncluded));
    extraBox->setNote(tr2(ctx, u"For each adult above "_s + included, included + u" জনের বেশি প্রতি জনের জন্য"_s));
    childAge->setValue(int(d.childMaxAge));
    renderNoAc(ctx);
    renderSeasons(ctx, data);
    renderDelete(ctx, data);
}

void RoomTypeEditor::renderBeds(const Ctx &ctx)
{
    clearLayout(bedsHolder);
    auto *chips = new WrapRow(WrapRow::Align::Start, 8);
    for (const qint64 n : bedChips) {
        // No number chip is lit while "Other" is chosen, even if the typed count matches one: 6
        // typed there leaves chip 6 plain until it is pressed.
        auto *chip = new PickChip(L10nX::n(ctx, double(n)), !_otherBeds && d.beds == n ? PickLook::on : PickLook::normal, [this, n] {
            _otherBeds = false;
            _setBeds(n);
        });
        chip->setObjectName(u"type-beds-"_s + QString::number(n));
        chip->setSpokenName(bedsWords(ctx, n));
        chips->addWidget(chip);
    }
    auto *other = new PickChip(tr2(ctx, u"Other"_s, u"অন্য"_s), _otherBeds ? PickLook::on : PickLook::normal, [this] {
        // Only opens the typed box; the bed count stays as it was until something is typed.
        _otherBeds = true;
        redraw.ask();
    });
    other->setObjectName(u"type-beds-other"_s);
    chips->addWidget(other);
    bedsHolder->addLayout(chips);
    _beds->setVisible(_otherBeds);

    clearLayout(acHolder);
    auto *choice = new ChoiceRow({ { true, tr2(ctx, u"AC"_s, u"এসি"_s), u"ac_unit"_s }, { false, tr2(ctx, u"Non-AC"_s, u"নন-এসি"_s), u"air"_s } },
        d.ac, [this](const QVariant &value) {
            d.ac = value.toBool();
            redraw.ask();
        });
    choice->setObjectName(u"type-ac"_s);
    acHolder->addWidget(choice);
}

void RoomTypeEditor::renderNoAc(const Ctx &ctx)
{
    // Hides the rates for a Non-AC type but keeps their text, so switching back to AC brings them
    // back. readRates() leaves them out as long as the type is Non-AC.
    noAc->setVisible(d.ac);
    h24OffBox->setVisible(filled(_h24));
    // Words the note from what is typed now, before any save. With 2000 for a night and 1700
    // without AC it says 300 less than with AC; an empty box gives `none`. A rate that is not
    // lower gives no note, as the check at save time has its own message for that.
    auto hint = [&](const MoneyInput *box, const MoneyInput *withAc, const QString &none) -> QString {
        const std::optional<int> value = moneyOf(box);
        if (!value)
            return none;
        const std::optional<int> ac = moneyOf(withAc);
        if (ac && *value < *ac) {
            const QString less = L10nX::money(ctx, double(*ac - *value));
            return tr2(ctx, less + u" less than with AC"_s, u"এসি সহ থেকে "_s + less + u" কম"_s);
        }
        return QString();
    };
    nightOffBox->setNote(hint(_nightOff, _night, tr2(ctx, u"Not given without AC"_s, u"এসি ছাড়া দেওয়া হয় না"_s)),
        errorTexts.value(u"nightNoAc"_s));
    _nightOff->setError(errorTexts.contains(u"nightNoAc"_s));
    h24OffBox->setNote(hint(_h24Off, _h24, tr2(ctx, u"No 24-hour stay without AC"_s, u"এসি ছাড়া ২৪ ঘণ্টা নেই"_s)),
        errorTexts.value(u"h24NoAc"_s));
    _h24Off->setError(errorTexts.contains(u"h24NoAc"_s));
}

// Makes a season's four boxes the first time the season is seen and hands back the same ones
// afterwards. Redraws rebuild the rows around them, so what was typed survives. The stored rates
// are filled in only at that first time, and a new type starts with empty boxes.
RoomTypeEditor::SeasonBoxes &RoomTypeEditor::_seasonBoxes(const Season &season)
{
    auto found = seasonBoxes.find(season.id);
    if (found != seasonBoxes.end())
        return *found;
    // The order is a contract: 0 is the night, 1 the 24 hours, 2 the night without AC and 3 the 24
    // hours without AC. renderSeasons() and readRates() pick the boxes by these positions.
    static const std::array<std::pair<QString, bool>, 4> kinds { { { u"night"_s, false }, { u"h24"_s, false },
        { u"night"_s, true }, { u"h24"_s, true } } };
    SeasonBoxes boxes {};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        boxes[i] = new MoneyInput({});
        // Hidden and owned by the editor from the start, because a box may have no column to
        // appear in yet.
        boxes[i]->hide();
        boxes[i]->setParent(this);
        if (type)
            boxes[i]->setText(shownRupeesText(season.rateFor(type->id, kinds[i].first, kinds[i].second)));
    }
    // Remembers the order in which seasons were first seen; readRates() goes through this list.
    seasonOrder << season.id;
    return *seasonBoxes.insert(season.id, boxes);
}

void RoomTypeEditor::renderSeasons(const Ctx &ctx, const SetupData &data)
{
    const QList<Season> seasons = data.seasonsFrom(localToday());
    noSeasons->setVisible(seasons.isEmpty());
    table->setVisible(!seasons.isEmpty());
    seasonNote->setVisible(!seasons.isEmpty());
    // A season can have a rate only for a stay the type itself offers. With the night, the 24
    // hours and the night without AC filled but the 24 hours without AC empty, each row gets its
    // first three boxes and nullptr for the fourth. The left-out box keeps its text for when its
    // column returns.
    const bool h24 = filled(_h24);
    const bool nightOff = d.ac && filled(_nightOff);
    const bool h24Off = nightOff && h24 && filled(_h24Off);
    QList<SeasonRateRowData> rows;
    for (const Season &season : seasons) {
        const SeasonBoxes &boxes = _seasonBoxes(season);
        SeasonRateRowData row;
        row.id = season.id;
        row.icon = new SeasonIcon(36);
        row.title = season.name;
        row.subtitle = SeasonWordsX::seasonDates(ctx, season);
        row.night = boxes[0];
        row.h24 = h24 ? boxes[1] : nullptr;
        row.nightNoAc = nightOff ? boxes[2] : nullptr;
        row.h24NoAc = h24Off ? boxes[3] : nullptr;
        if (type) {
            // These are the stored rates, read from the season and not from the boxes, so the
            // table has the old value beside whatever is typed now.
            row.wasNight = season.rateFor(type->id, u"night"_s);
            row.wasH24 = season.rateFor(type->id, u"h24"_s);
            row.wasNightNoAc = season.rateFor(type->id, u"night"_s, true);
            row.wasH24NoAc = season.rateFor(type->id, u"h24"_s, true);
        }
        row.saved = type.has_value();
        rows << row;
    }
    table->setRows(rows);
}

// Shows one of three states: the bare delete button, the question, or the refusal with the rooms
// still in the way. Refusal comes first if both flags are set, and its rooms are looked up afresh
// on each redraw.
void RoomTypeEditor::renderDelete(const Ctx &ctx, const SetupData &data)
{
    clearLayout(deleteHolder);
    // The button steps aside while its question or refusal is on screen.
    if (deleteAsk)
        deleteAsk->setVisible(!asking && !refused);
    if (!type)
        return;
    const QString name = type->name;
    if (refused) {
        const QList<Room> rooms = data.ofType(type->id);
        QStringList numbers;
        for (const Room &room : rooms)
            numbers << room.number;
        const QString count = L10nX::rooms(ctx, int(rooms.size()));
        const QString ranges = roomRanges(numbers);
        auto *show = new SmallButton(tr2(ctx, u"Show these rooms"_s, u"রুমগুলো দেখুন"_s), [this] {
            // Both are copied before the close, since closing may destroy the editor and this
            // button's handler with it. The callback then runs on the copies alone.
            const auto callback = showRooms;
            const QString id = type->id;
            Overlay::close(this);
            if (callback)
                callback(id);
        });
        show->setObjectName(u"type-show-rooms"_s);
        auto *box = new DangerBox(tr2(ctx,
            name + u" has "_s + count + u": "_s + ranges + u". Move them to another type first, then you can delete it."_s,
            name + u"-এ "_s + count + u" আছে: "_s + ranges + u"। আগে সেগুলো অন্য ধরনে সরান, তারপর মুছতে পারবেন।"_s), { show });
        box->setObjectName(u"type-delete-refused"_s);
        deleteHolder->addWidget(box);
    } else if (asking) {
        auto *keep = new SmallButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), [this] {
            asking = false;
            redraw.ask();
        });
        keep->setObjectName(u"type-delete-cancel"_s);
        // `busy` is read when the button is made, so a change of the flag shows only after another
        // redraw.
        auto *yes = new DangerButton(tr2(ctx, u"Delete"_s, u"মুছুন"_s), [this] { _deleteYes(); }, busy);
        yes->setObjectName(u"type-delete-yes"_s);
        auto *box = new DangerBox(tr2(ctx, u"Delete "_s + name + u"? No rooms use it."_s, name + u" মুছবেন? কোনো রুমে এটা নেই।"_s),
            { keep, yes });
        box->setObjectName(u"type-delete-ask"_s);
        deleteHolder->addWidget(box);
    }
}

// Lets the draft work out its automatic values and copies the name into the box while it is still
// automatic. The comparison avoids a needless setText(), which would move the cursor to the end.
void RoomTypeEditor::_follow()
{
    d.follow();
    if (d.nameIsAuto && _name->text() != d.name)
        _name->setText(d.name);
}

void RoomTypeEditor::_setBeds(qint64 beds)
{
    // Holds the count between 1 and 99, so a typed "0" becomes 1 bed.
    d.beds = std::clamp<qint64>(beds, 1, 99);
    if (!_otherBeds || _beds->text().isEmpty() || _beds->text().toLongLong() != d.beds)
        if (!_beds->lineEdit()->hasFocus())
            _beds->setText(QString::number(d.beds));
    _follow();
    // Drops every message and not just one, as a new bed count can change the automatic name too.
    // The next save checks everything again.
    errorTexts.clear();
    redraw.ask();
}

// Moves what was typed into the draft, just before a save. Until then the draft's rates can lag
// behind the boxes, which is why the redraws look at the boxes for rates and not at the draft.
void RoomTypeEditor::readRates()
{
    const QString typed = _name->text().simplified();
    // A name left empty becomes automatic again, and the _follow() after this call fills it in.
    // Otherwise stray spaces go: "  AC   4 Bed " is kept as "AC 4 Bed".
    if (typed.isEmpty())
        d.nameIsAuto = true;
    else
        d.name = typed;
    const std::optional<RoomType> stored = type;
    // Each box is paired with its stored rate, so saving without touching a rate sends the exact
    // amount and not the rounded one on show.
    d.rateNight = keptRate(_night, stored ? DraftRate(stored->rateNight) : std::nullopt);
    d.rate24h = keptRate(_h24, stored ? stored->rate24h : std::nullopt);
    d.extraAdultRate = keptRate(_extra, stored ? stored->extraAdultRate : std::nullopt);
    d.childRate = keptRate(_child, stored ? DraftRate(stored->childRate) : std::nullopt).value_or(0);
    // Text may still sit in the hidden boxes of a Non-AC type, so `d.ac` decides here whether it
    // counts.
    d.rateNightNoAc = d.ac ? keptRate(_nightOff, stored ? stored->rateNightNoAc : std::nullopt) : std::nullopt;
    d.rate24hNoAc = d.ac ? keptRate(_h24Off, stored ? stored->rate24hNoAc : std::nullopt) : std::nullopt;
    // When no season has been seen there are no boxes to read, and the season rates are left unset
    // instead of being sent as an empty list.
    if (seasonOrder.isEmpty()) {
        d.seasonRates.reset();
        return;
    }
    const SetupData data = setup.hasValue() ? setup.value() : SetupData::empty();
    SeasonRateList rates;
    for (const QString &seasonId : std::as_const(seasonOrder)) {
        const SeasonBoxes &boxes = seasonBoxes[seasonId];
        // The season is looked up again because the setup may have changed since its boxes were
        // made. If it is gone, or the type is new, there is no stored rate to keep and the typed
        // amount is taken as it is.
        std::optional<Season> season;
        for (const Season &s : data.seasons())
            if (s.id == seasonId)
                season = s;
        auto was = [&](const QString &kind, bool noAc) -> DraftRate {
            return season && stored ? season->rateFor(stored->id, kind, noAc) : std::nullopt;
        };
        SeasonRateDraft rate;
        rate.night = keptRate(boxes[0], was(u"night"_s, false));
        // The same conditions as for the columns, so that text left in a box without a column is
        // not sent. Clearing the type's 24-hour rate drops a season's 3000 for 24 hours and its
        // 2600 without AC alike.
        if (d.rate24h)
            rate.h24 = keptRate(boxes[1], was(u"h24"_s, false));
        if (d.rateNightNoAc)
            rate.nightNoAc = keptRate(boxes[2], was(u"night"_s, true));
        if (d.rateNightNoAc && d.rate24hNoAc && d.rate24h)
            rate.h24NoAc = keptRate(boxes[3], was(u"h24"_s, true));
        rates.append({ seasonId, rate });
    }
    d.seasonRates = rates;
}

// Reads the boxes, checks the draft and sends it, and closes the panel only on success. A second
// call during a save or a delete returns at once.
QCoro::Task<> RoomTypeEditor::_save()
{
    if (busy)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    readRates();
    // Needed between reading and checking: a name just emptied has turned automatic, and its new
    // text must be in place before it is compared with the other types.
    _follow();
    const SetupData data = setup.hasValue() ? setup.value() : SetupData::empty();
    errorTexts = roomTypeErrors(ctx, d, data, type ? std::optional(type->id) : std::nullopt);
    redraw.ask();
    if (!errorTexts.isEmpty())
        co_return;
    busy = true;
    // What is sent is a copy, so edits made while waiting change neither the request nor the name
    // and rate in the closing message.
    const RoomTypeDraft sent = d;
    const std::optional<QString> typeId = type ? std::optional(type->id) : std::nullopt;
    auto saving = runSetupChange(this, container, [sent, typeId](SetupApi &api) {
        return typeId ? api.updateType(*typeId, sent) : api.createType(sent);
    });
    const std::optional<QString> failed = co_await saving;
    // Three outcomes: no value ends here without touching the editor, a text is the failure to
    // show, and an empty text is success. After a failure the panel stays open with everything
    // typed, and `busy` is released for another try.
    if (!failed)
        co_return;
    busy = false;
    if (!failed->isEmpty()) {
        Toast::show(this, *failed, true);
        co_return;
    }
    const QString name = sent.name;
    // Only a changed night rate of an existing type gets the message about new bookings, say from
    // 2000 to 2200. A rate whose rounding was left as shown is kept exact and so does not count as
    // changed.
    if (type && sent.rateNight != DraftRate(type->rateNight)) {
        const QString rate = L10nX::money(ctx, sent.rateNight.value_or(0));
        done(tr2(ctx, u"New bookings of "_s + name + u" use "_s + rate, name + u"-এর নতুন বুকিংয়ে "_s + rate + u" লাগবে"_s));
    } else {
        done(tr2(ctx, u"Saved "_s + name, name + u" সেভ হয়েছে"_s));
    }
}

void RoomTypeEditor::done(const QString &toast)
{
    // The message goes first, while the editor is still there to show it from. The `true` is
    // handed over as the panel's result.
    Toast::show(this, toast);
    Overlay::close(this, QVariant(true));
}

// Deletes nothing yet: it only chooses between the question, when no room has this type, and the
// refusal. Needs a stored type, which holds because the button is made only for one.
void RoomTypeEditor::_delete()
{
    const SetupData data = setup.hasValue() ? setup.value() : SetupData::empty();
    if (data.ofType(type->id).isEmpty())
        asking = true;
    else
        refused = true;
    redraw.ask();
}

QCoro::Task<> RoomTypeEditor::_deleteYes()
{
    if (busy)
        co_return;
    busy = true;
    // Redraws so that the button is made again with `busy` set. After a failure the same is done
    // to free it, and the question stays open.
    redraw.ask();
    const QString typeId = type->id;
    const QString name = type->name;
    auto deleting = runSetupChange(this, container, [typeId](SetupApi &api) { return api.deleteType(typeId); });
    const std::optional<QString> failed = co_await deleting;
    if (!failed)
        co_return;
    busy = false;
    if (!failed->isEmpty()) {
        Toast::show(this, *failed, true);
        redraw.ask();
        co_return;
    }
    const Ctx &ctx = Ctx::of(this);
    done(tr2(ctx, u"Deleted "_s + name, name + u" মুছে ফেলা হয়েছে"_s));
}

namespace {

// Takes a guarded pointer by value, so a submit that arrives after the editor is gone ends
// quietly.
QCoro::Task<> saveType(QPointer<RoomTypeEditor> editor)
{
    if (!editor)
        co_return;
    auto saving = editor->_save();
    co_await saving;
}

} // namespace

QCoro::Task<> openRoomTypeEditor(ProviderContainer &container, QWidget *context, std::optional<RoomType> type,
    std::optional<RoomTypeDraft> preset, std::function<void(const QString &)> showRooms)
{
    // Builds the panel's content for a window or a sheet. The type, preset and callback are copied
    // into it, but the container is held by reference and must outlive the panel.
    auto build = [&container, type, preset, showRooms](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        const Ctx &ctx = Ctx::of(at);
        auto *editor = new RoomTypeEditor(container, type, preset, sheet, showRooms);
        auto *cancel = new SmallButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), [editor] { askToClose(editor); });
        cancel->setObjectName(u"type-cancel"_s);
        auto *save = new BusyCreateButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), {}, BusyCreateButton::Options { .plain = true, .wide = sheet });
        save->setObjectName(u"type-save"_s);
        // The delete button can sit in the frame, outside the editor, so its handler and the
        // submit go through a pointer that turns null when the editor is destroyed.
        const QPointer<RoomTypeEditor> held(editor);
        SmallButton *remove = type ? new SmallButton(tr2(ctx, u"Delete room type"_s, u"এই ধরন মুছুন"_s), [held] {
            if (held)
                held->_delete();
        }, u"delete_outline"_s, {}, true) : nullptr;
        // Handed over before the editor goes into the frame, because gaining a parent can already
        // trigger the build that places the button.
        editor->setDeleteButton(remove);
        auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
            .help = u"rooms-and-prices"_s,
            .container = &container,
            .sheet = sheet,
            .title = type ? type->name : tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s),
            .body = editor,
            .actions = { cancel, save },
            .leading = sheet ? nullptr : remove,
            .onSubmit = [held] { return saveType(held); },
        });
        frame->setObjectName(u"room-type-panel"_s);
        return frame;
    };
    auto shown = showSetupPanel(context, build, { .width = RoomTypeEditor::windowWidth });
    co_await shown;
}

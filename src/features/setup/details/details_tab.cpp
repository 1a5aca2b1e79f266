/*
 * Builds the hotel details form once from six cards, then keeps it in step with its state through
 * render(). Edits in the fields, dropdowns, tiles and buttons change member state and ask redraw,
 * which runs render() to copy that state to the widgets, place the cards and publish the save bar.
 * The last known document sits in stored; values() reads the form, and comparing the two tells
 * whether there is anything to save. _save() checks the form, sends it and loads the answer back,
 * while the logo has its own operation and its own watch. The time dropdowns, the GST note and the
 * translated words are rebuilt only when a remembered marker differs.
 */
#include "details_tab.h"

#include "core/async/alive.h"
#include "core/auth/auth_controller.h"
#include "core/auth/session_providers.h"
#include "core/format/indian_states.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay_host.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "details_parts.h"
#include "features/setup/rooms/rooms_parts.h"
#include "logo_pick.h"
#include "phone_formatter.h"
#include "core/widgets/form/save_bar.h"
#include "core/widgets/form/details_card.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int nameMax = 160;
constexpr int addressMax = 200;
constexpr int townMax = 120;
constexpr int emailMax = 320;
// Also the length at which renderGst() begins to report a mismatch while the user is still typing.
constexpr int gstinMax = 15;
constexpr int pinDigits = 6;
constexpr int columnGap = 18;
// Stretch factors, not pixels: 1000 of width less the gap of 18 leaves 982, split into about 525
// on the left and 457 on the right.
constexpr int leftShare = 115;
constexpr int rightShare = 100;
constexpr int stackedGap = 14;
// Measured on PlaceRow itself, not on the window, so a narrow card stacks its fields even on a
// wide screen.
constexpr int placeRowWideFrom = 480;
constexpr int fieldGap = 12;
const TextLook mutedLine { .size = 12.5 };
const TextLook logoTitle { .size = 14, .weight = QFont::DemiBold };
const TextLook logoNote { .size = 12.5 };
// Each card's place in the page's entrance, in the order of the one-column list.
constexpr int riseSteps[] = { 2, 3, 2, 3, 4, 4 };

// Takes the first KitLabel that is a direct child of the box, so labels deeper inside the field
// are not touched. A box without one is left as it is.
void setLabel(FieldBox *box, const QString &text)
{
    if (auto *label = box->findChild<KitLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setText(text);
}

// An error wins over the help text. render() comes here after each edit, so the box is touched
// only when the text it should show differs.
void showNote(FieldBox *box, const QString &help, const QString &error)
{
    if (box->noteShown() != (error.isEmpty() ? help : error))
        box->setNote(help, error);
}

// Town, PIN code and state: one row 13 : 10 : 12 from 480 wide, else the town above the others.
class PlaceRow final : public QWidget {
public:
    PlaceRow(FieldBox *town, FieldBox *pin, FieldBox *state)
        : town(town)
        , pin(pin)
        , state(state)
        , grid(new QGridLayout(this))
    {
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(fieldGap);
        grid->setVerticalSpacing(14);
        // Starts stacked, so the row has a valid layout and size hint before the first resize
        // tells its real width.
        place(false);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        place(width() >= placeRowWideFrom);
    }

private:
    void place(bool wide)
    {
        // placed lets the first call through, when wide is still false and would match
        // place(false). After that the grid is rebuilt only when the width crosses the limit.
        if (placed && wide == this->wide)
            return;
        placed = true;
        this->wide = wide;
        // removeWidget() takes a box out of the grid without deleting it, so the same three boxes
        // can be added again in other cells.
        for (QWidget *box : { static_cast<QWidget *>(town), static_cast<QWidget *>(pin), static_cast<QWidget *>(state) })
            grid->removeWidget(box);
        // Stretches outlive the widgets. Without the reset, going from wide to stacked would leave
        // 1, 1 and 12, giving most of the width to an empty third column.
        for (int column = 0; column < 3; ++column)
            grid->setColumnStretch(column, 0);
        if (wide) {
            grid->addWidget(town, 0, 0, Qt::AlignTop);
            grid->addWidget(pin, 0, 1, Qt::AlignTop);
            grid->addWidget(state, 0, 2, Qt::AlignTop);
            // At a width of 584 the two gaps of 12 leave 560, which is 35 parts of 16: 208 for the
            // town, 160 for the PIN code and 192 for the state.
            grid->setColumnStretch(0, 13);
            grid->setColumnStretch(1, 10);
            grid->setColumnStretch(2, 12);
        } else {
            grid->addWidget(town, 0, 0, 1, 2);
            grid->addWidget(pin, 1, 0, Qt::AlignTop);
            grid->addWidget(state, 1, 1, Qt::AlignTop);
            grid->setColumnStretch(0, 1);
            grid->setColumnStretch(1, 1);
        }
    }

    FieldBox *town;
    FieldBox *pin;
    FieldBox *state;
    QGridLayout *grid;
    bool wide = false;
    bool placed = false;
};

// A holder whose one child is made again when what it shows changes.
QWidget *holder()
{
    // Made without a parent; the layout it is added to gives it one. The column set here is what
    // replaceIn() finds through box->layout().
    auto *box = new QWidget;
    columnOf(box);
    return box;
}

// The box must already have a layout, as those from holder() do. The old child is cleared first,
// so the box never lists two.
void replaceIn(QWidget *box, QWidget *child)
{
    clearLayout(box->layout());
    box->layout()->addWidget(child);
}

// The signed-in user again (the hotel list carries the name and town); a failure changes nothing.
QCoro::Task<> reloadMeQuietly(ProviderContainer &container)
{
    // Works on the container alone and never on the tab, so it may finish after the tab is gone.
    // Errors stop here because the save before it has already succeeded.
    try {
        auto reloading = container.notifier(authProvider).reloadMe();
        co_await reloading;
    } catch (...) {
    }
}

} // namespace

DetailsTab::DetailsTab(ProviderContainer &container, DetailsTabInputs inputs, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , stored(inputs.setup.hotel())
    , canEdit(inputs.canEdit)
    , bar(inputs.bar)
    , _name(textInput(u"details-name"_s, nameMax))
    , _address(textInput(u"details-address"_s, addressMax, 2))
    , _town(textInput(u"details-town"_s, townMax))
    , _pin(textInput(u"details-pin"_s, pinDigits, 1, new DigitsFormatter(pinDigits)))
    , _email(textInput(u"details-email"_s, emailMax))
    , _gstin(textInput(u"details-gstin"_s, gstinMax, 1, new UpperCaseFormatter))
    , _rules(textInput(u"details-rules"_s, DetailsForm::houseRulesMax, 4))
    , columns(new QBoxLayout(QBoxLayout::LeftToRight))
    , left(new QVBoxLayout)
    , right(new QVBoxLayout)
    , room(new QWidget)
{
    setObjectName(u"DetailsTab"_s);
    _pin->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    _email->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _gstin->lineEdit()->setPlaceholderText(DetailsForm::sampleGstin);
    // The order is a contract: riseSteps, the titles in renderWords() and the card numbers in
    // arrange() all index into it. A card added or moved here must be moved there too.
    const QList<DetailsCard *> made { hotelCard(), phoneCard(), timesCard(), payCard(), gstCard(), rulesCard() };
    for (qsizetype i = 0; i < made.size(); ++i) {
        titled << made[i];
        // titled keeps the card itself for its title, cards keeps the animated wrapper, which is
        // what the layouts hold.
        cards << new RiseIn(made[i], riseSteps[i]);
    }
    auto *column = columnOf(this);
    left->setSpacing(columnGap);
    right->setSpacing(columnGap);
    columns->setSpacing(columnGap);
    columns->addLayout(left, leftShare);
    columns->addLayout(right, rightShare);
    column->addLayout(columns);
    // An empty strip below the cards, shown while there are unsaved changes, so the page can
    // scroll its last card clear of the floating bar.
    room->setFixedHeight(barRoom);
    column->addWidget(room);
    // Comes after the cards, because loading fills phonesHolder, which phoneCard() makes.
    _load(stored);
    followLogo();
    // Installed on the application so the save key is seen whichever widget has the focus. Qt
    // drops the filter by itself when the tab is destroyed.
    qApp->installEventFilter(this);
}

// bar is a QPointer, so if the holder was destroyed first it reads as null here and nothing is
// published.
DetailsTab::~DetailsTab()
{
    // After the frame, so the bar goes once the page has drawn without the tab.
    if (bar)
        bar->publish(std::nullopt);
}

// The new text is ignored: any edit leads to changed(), and values() reads the fields afresh when
// they are needed.
SetupInput *DetailsTab::textInput(const QString &key, int maxLength, int lines, QValidator *formatter)
{
    return new SetupInput({ .onChanged = [this](const QString &) { changed(); },
        .inputFormatter = formatter,
        .lineCount = lines,
        .maxLength = maxLength,
        .key = key });
}

// Labels are left empty, and the state list and logo words are only holders here, because their
// text depends on the language; renderWords() fills them.
DetailsCard *DetailsTab::hotelCard()
{
    auto *card = new DetailsCard(u"apartment"_s, u"details-card-hotel"_s);
    auto *logoRow = new QWidget;
    auto *row = rowOf(logoRow, 14);
    logoTile = new LogoTile;
    row->addWidget(logoTile, 0, Qt::AlignTop);
    // The buttons go under the words when both do not fit beside the square.
    auto *beside = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Spread, 10, beside);
    logoWords = holder();
    wrap->addWidget(logoWords);
    auto *actions = new QWidget;
    logoActions = rowOf(actions, 8);
    wrap->addWidget(actions);
    row->addWidget(beside, 1);
    card->body()->addWidget(logoRow);
    boxes[u"name"_s] = new FieldBox({}, _name);
    boxes[u"address"_s] = new FieldBox({}, _address);
    boxes[u"town"_s] = new FieldBox({}, _town);
    boxes[u"pin"_s] = new FieldBox({}, _pin);
    stateHolder = holder();
    boxes[u"state"_s] = new FieldBox({}, stateHolder);
    card->body()->addWidget(boxes[u"name"_s]);
    card->body()->addWidget(boxes[u"address"_s]);
    card->body()->addWidget(new PlaceRow(boxes[u"town"_s], boxes[u"pin"_s], boxes[u"state"_s]));
    return card;
}

// phonesHolder stays empty until setPhones() runs, since the number of fields comes from the
// document.
DetailsCard *DetailsTab::phoneCard()
{
    auto *card = new DetailsCard(u"call"_s, u"details-card-phone"_s);
    phonesHolder = new QVBoxLayout;
    phonesHolder->setSpacing(14);
    card->body()->addLayout(phonesHolder);
    boxes[u"email"_s] = new FieldBox({}, _email);
    card->body()->addWidget(boxes[u"email"_s]);
    return card;
}

DetailsCard *DetailsTab::timesCard()
{
    auto *card = new DetailsCard(u"schedule"_s, u"details-card-times"_s);
    auto *pair = new QWidget;
    auto *row = rowOf(pair, fieldGap);
    checkInHolder = holder();
    checkOutHolder = holder();
    boxes[u"checkIn"_s] = new FieldBox({}, checkInHolder);
    boxes[u"checkOut"_s] = new FieldBox({}, checkOutHolder);
    row->addWidget(boxes[u"checkIn"_s], 1, Qt::AlignTop);
    row->addWidget(boxes[u"checkOut"_s], 1, Qt::AlignTop);
    card->body()->addWidget(pair);
    // One message under the pair, as the "times" error belongs to both times together and not to a
    // single field.
    timesError = new KitLabel({}, 12.5, QFont::Medium, &TolloraColors::danger);
    timesError->setObjectName(u"details-times-error"_s);
    card->body()->addWidget(timesError);
    timeline = new StayTimeline;
    card->body()->addWidget(timeline);
    return card;
}

DetailsCard *DetailsTab::payCard()
{
    auto *card = new DetailsCard(u"payments"_s, u"details-card-pay"_s);
    auto *tiles = new QWidget;
    auto *grid = new AutoGrid(120, 8, 2, tiles);
    for (const QString &mode : DetailsForm::paymentModes()) {
        // The tile is made once and outlives changes of permission, so canEdit is read at the
        // click. The set of modes is the truth; render() turns the tiles on or off from it.
        auto *tile = new PayTile(mode, [this, mode] {
            if (!canEdit)
                return;
            if (_modes.contains(mode))
                _modes.remove(mode);
            else
                _modes.insert(mode);
            // Drops only the payment error, unlike changed(), so problems shown on other fields
            // stay until those are edited.
            _errors.removeAll(u"pay"_s);
            redraw.ask();
        });
        payTiles << tile;
        grid->addWidget(tile);
    }
    card->body()->addWidget(tiles);
    payLine = new KitLabel({}, 12.5, QFont::Normal, &TolloraColors::muted);
    payLine->setObjectName(u"details-pay-line"_s);
    card->body()->addWidget(payLine);
    return card;
}

// GSTIN reads the same in both languages, so its label is set here for good and renderWords() does
// not list it.
DetailsCard *DetailsTab::gstCard()
{
    auto *card = new DetailsCard(u"percent"_s, u"details-card-gst"_s);
    boxes[u"gstin"_s] = new FieldBox(u"GSTIN"_s, _gstin);
    card->body()->addWidget(boxes[u"gstin"_s]);
    gstNoteHolder = new QVBoxLayout;
    card->body()->addLayout(gstNoteHolder);
    return card;
}

DetailsCard *DetailsTab::rulesCard()
{
    auto *card = new DetailsCard(u"description"_s, u"details-card-rules"_s);
    boxes[u"rules"_s] = new FieldBox({}, _rules);
    card->body()->addWidget(boxes[u"rules"_s]);
    rulesCount = new TextBlock({}, mutedLine, &TolloraColors::muted, Qt::AlignRight);
    rulesCount->setObjectName(u"details-rules-count"_s);
    card->body()->addWidget(rulesCount);
    return card;
}

void DetailsTab::setInputs(DetailsTabInputs inputs)
{
    canEdit = inputs.canEdit;
    bar = inputs.bar;
    const HotelDetails &next = inputs.setup.hotel();
    if (next != stored) {
        // An untouched form follows the new details; typed values stay.
        const bool touched = isDirty();
        // The dirty check has to come before this line, since it compares with stored. With "A"
        // stored and "A" in the form, a new "B" would otherwise make the untouched form look
        // edited and keep "A".
        stored = next;
        if (!touched)
            _load(stored);
        followLogo();
    }
    // Asked even when the details are equal, because canEdit or the bar may have changed.
    redraw.ask();
}

DetailsValues DetailsTab::values() const
{
    DetailsValues values;
    values.name = _name->text();
    values.address = _address->text();
    values.town = _town->text();
    values.pinCode = _pin->text();
    values.email = _email->text();
    values.gstin = _gstin->text();
    values.houseRules = _rules->text();
    // Emptied first so the list holds exactly the fields on screen, in their order, whatever a
    // fresh DetailsValues starts with.
    values.phones.clear();
    for (const SetupInput *phone : _phones)
        values.phones << phone->text();
    values.state = _state;
    values.checkInTime = _checkIn;
    values.checkOutTime = _checkOut;
    values.paymentModes = _modes;
    return values;
}

// Worked out from the form each time instead of kept in a flag, so there is nothing to reset after
// a load or a save.
bool DetailsTab::isDirty() const { return DetailsForm::dirty(values(), stored); }

// Overwrites the whole form but not stored, which callers set themselves. The errors are cleared
// after the fields, as they spoke of the values just replaced.
void DetailsTab::_load(const HotelDetails &details)
{
    const DetailsValues loaded = DetailsValues::of(details);
    _name->setText(loaded.name);
    _address->setText(loaded.address);
    _town->setText(loaded.town);
    _pin->setText(loaded.pinCode);
    _email->setText(loaded.email);
    _gstin->setText(loaded.gstin);
    _rules->setText(loaded.houseRules);
    setPhones(loaded.phones);
    _state = loaded.state;
    _checkIn = loaded.checkInTime;
    _checkOut = loaded.checkOutTime;
    _modes = loaded.paymentModes;
    _errors.clear();
    redraw.ask();
}

// Every field is made again; a removed one goes at once.
void DetailsTab::setPhones(const QStringList &phones)
{
    qDeleteAll(_phones);
    _phones.clear();
    for (const QString &phone : phones) {
        // The size is read before the input is appended, so the keys count from 1:
        // details-phone-1, details-phone-2 and so on.
        SetupInput *input = textInput(u"details-phone-%1"_s.arg(_phones.size() + 1), PhoneFormatter::maxLength, 1,
            new PhoneFormatter);
        input->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        input->setText(phone);
        _phones << input;
    }
    // The constructor reaches this line through _load(), when the tab may not be in a window yet,
    // hence the measuring context. The first render() builds the boxes again with the real one.
    renderPhones(Ctx::forMeasuring(this));
}

// An edit takes down all errors of the last save attempt at once; the next attempt works them out
// again.
void DetailsTab::changed()
{
    _errors.clear();
    redraw.ask();
}

// Polish comes before the tab is first shown and brings the first render. Language and screen size
// changes alter words and columns, and the event still goes on to QWidget.
bool DetailsTab::event(QEvent *event)
{
    if (event->type() == QEvent::Polish
        || (event->type() == CtxChangeEvent::type()
            && (static_cast<CtxChangeEvent *>(event)->what() & (CtxChange::Language | CtxChange::ScreenSize))))
        redraw.ask();
    return QWidget::event(event);
}

// The number of columns depends on the width. arrange() returns early while its choice stands, so
// asking on each resize is cheap there.
void DetailsTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw.ask();
}

// Copies the state to the widgets and may run at any time, so its steps must give the same result
// when nothing has changed. The words come first, since a new language clears the markers that
// renderTimes() and renderGst() check further down.
void DetailsTab::render()
{
    const Ctx &ctx = Ctx::of(this);
    const bool dirty = canEdit && isDirty();
    // The short code serves as a marker for the language on screen. It starts empty, so the first
    // render always takes this branch.
    if (languageShown != tr2(ctx, u"en"_s, u"bn"_s)) {
        languageShown = tr2(ctx, u"en"_s, u"bn"_s);
        renderWords(ctx);
        renderPhones(ctx);
        // Neither the GST note nor the time dropdowns notice a language change by themselves;
        // emptying their markers forces both to be rebuilt.
        gstNoteShown.reset();
        timesShown.clear();
    }
    for (SetupInput *input : { _name, _address, _town, _pin, _email, _gstin, _rules })
        input->setEnabled(canEdit);
    for (SetupInput *phone : _phones)
        phone->setEnabled(canEdit);
    if (addPhone)
        addPhone->setVisible(canEdit && _phones.size() < DetailsForm::mostPhones);
    renderErrors(ctx);
    renderTimes(ctx);
    renderGst(ctx);
    renderLogo(ctx);
    for (PayTile *tile : std::as_const(payTiles)) {
        tile->setOn(_modes.contains(tile->mode()));
        tile->setEnabled(canEdit);
    }
    // size() counts UTF-16 units, so a character such as an emoji adds two or more to the count.
    rulesCount->setText(L10nX::n(ctx, double(_rules->text().size())) + u"/"_s + L10nX::n(ctx, DetailsForm::houseRulesMax));
    // dirty already includes canEdit, so a user who may not edit gets neither the strip nor a bar
    // that reports changes.
    room->setVisible(dirty);
    arrange(ctx);
    _publishBar(dirty);
}

void DetailsTab::renderWords(const Ctx &ctx)
{
    // Same order as the cards made in the constructor; the loop below pairs them by position.
    const QStringList titles { tr2(ctx, u"Hotel"_s, u"হোটেল"_s), tr2(ctx, u"Phone and email"_s, u"ফোন ও ইমেইল"_s),
        tr2(ctx, u"Check-in and check-out"_s, u"চেক-ইন ও চেক-আউট"_s), tr2(ctx, u"Payment you take"_s, u"কীভাবে টাকা নেন"_s),
        u"GST"_s, tr2(ctx, u"House rules"_s, u"হোটেলের নিয়ম"_s) };
    for (qsizetype i = 0; i < titled.size(); ++i)
        titled[i]->setTitle(titles[i]);
    const QList<std::pair<QString, QString>> labels { { u"name"_s, tr2(ctx, u"Hotel name"_s, u"হোটেলের নাম"_s) },
        { u"address"_s, tr2(ctx, u"Address"_s, u"ঠিকানা"_s) }, { u"town"_s, tr2(ctx, u"Town"_s, u"এলাকা"_s) },
        { u"pin"_s, tr2(ctx, u"PIN code"_s, u"পিন কোড"_s) }, { u"state"_s, tr2(ctx, u"State"_s, u"রাজ্য"_s) },
        { u"email"_s, tr2(ctx, u"Email"_s, u"ইমেইল"_s) }, { u"checkIn"_s, tr2(ctx, u"Check-in"_s, u"চেক-ইন"_s) },
        { u"checkOut"_s, tr2(ctx, u"Check-out, next day"_s, u"চেক-আউট, পরদিন"_s) },
        { u"rules"_s, tr2(ctx, u"House rules"_s, u"হোটেলের নিয়ম"_s) } };
    // Only plain text inputs are listed. For "state", "checkIn" and "checkOut" value() gives null,
    // and those dropdowns get their spoken label when they are made.
    const QMap<QString, SetupInput *> inputs { { u"name"_s, _name }, { u"address"_s, _address }, { u"town"_s, _town },
        { u"pin"_s, _pin }, { u"email"_s, _email }, { u"rules"_s, _rules } };
    for (const auto &[key, text] : labels) {
        setLabel(boxes[key], text);
        if (SetupInput *input = inputs.value(key))
            input->editor()->setAccessibleName(text);
    }
    _gstin->editor()->setAccessibleName(u"GSTIN"_s);
    // indexOf() gives -1 for a state that is not on the list, so no item is marked as chosen.
    const int states = indianStates().indexOf(_state);
    auto *state = new Dropdown({ .items = indianStates(),
        .chosen = states,
        .hintText = tr2(ctx, u"Pick the state"_s, u"রাজ্য বাছুন"_s),
        .onChanged = [this](int i) {
            if (i >= 0 && i < indianStates().size())
                _state = indianStates().at(i);
            redraw.ask();
        },
        .semanticsLabel = tr2(ctx, u"State"_s, u"রাজ্য"_s),
        .key = u"details-state"_s });
    state->setEnabled(canEdit);
    replaceIn(stateHolder, state);
    auto *words = new QWidget;
    auto *lines = columnOf(words, 2);
    lines->addWidget(new TextBlock(tr2(ctx, u"Logo"_s, u"লোগো"_s), logoTitle, &TolloraColors::ink));
    lines->addWidget(new TextBlock(tr2(ctx, u"Printed on bills. PNG or JPG, up to 1 MB."_s, u"বিলে ছাপা হবে। PNG বা JPG, ১ MB পর্যন্ত।"_s),
        logoNote, &TolloraColors::muted));
    replaceIn(logoWords, words);
}

// Keys in _errors double as the names in boxes and as the argument of problemText(), so a new
// check needs the same key in all three. "gstin" is missing here because renderGst() handles it.
void DetailsTab::renderErrors(const Ctx &ctx)
{
    const QMap<QString, SetupInput *> inputs { { u"name"_s, _name }, { u"town"_s, _town }, { u"pin"_s, _pin },
        { u"email"_s, _email } };
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        // A key that is no longer in _errors gives an empty text, which is how an old error is
        // taken off the field.
        const QString error = _errors.contains(it.key()) ? DetailsForm::problemText(ctx, it.key()) : QString();
        showNote(boxes[it.key()], {}, error);
        it.value()->setError(!error.isEmpty());
    }
    showNote(boxes[u"rules"_s], tr2(ctx, u"Keep it short. Printed on the booking slip."_s, u"ছোট করে লিখুন। বুকিং স্লিপে ছাপা হবে।"_s), {});
    const bool payError = _errors.contains(u"pay"_s);
    payLine->setText(payError ? DetailsForm::problemText(ctx, u"pay"_s)
                              : tr2(ctx, u"Staff pick one of these when they take money."_s,
                                    u"টাকা নেওয়ার সময় স্টাফ এর মধ্যে একটা বাছবেন।"_s));
    // The same line serves as help and as error, so its colour must be set back as well as its
    // text.
    payLine->setRole(payError ? &TolloraColors::danger : &TolloraColors::muted);
    const bool timesWrong = _errors.contains(u"times"_s);
    timesError->setText(timesWrong ? DetailsForm::problemText(ctx, u"times"_s) : QString());
    // A hidden label takes no room in the card, so no gap is left while the times are fine.
    timesError->setVisible(timesWrong);
}

// Moving the inputs to the tab before the layout is cleared keeps them, with their text, while the
// old rows around them go. The boxes, labels and buttons are then made anew in the order of
// _phones.
void DetailsTab::renderPhones(const Ctx &ctx)
{
    // The fields stay; only their boxes are made again.
    for (SetupInput *phone : std::as_const(_phones))
        phone->setParent(this), phone->hide();
    // The old button goes with the layout, so the pointer is dropped before that and set again at
    // the end.
    addPhone = nullptr;
    clearLayout(phonesHolder);
    for (qsizetype i = 0; i < _phones.size(); ++i) {
        SetupInput *phone = _phones[i];
        const QString label = tr2(ctx, u"Phone "_s, u"ফোন "_s) + L10nX::n(ctx, double(i + 1));
        phone->editor()->setAccessibleName(label);
        // Names follow the position, not the input: when the second of three phones is removed,
        // the third becomes details-phone-2.
        phone->editor()->setObjectName(u"details-phone-%1"_s.arg(i + 1));
        auto *line = new QWidget;
        auto *row = rowOf(line, 8);
        row->addWidget(phone, 1);
        // Undoes the hide() above. A widget hidden explicitly does not come back when its new
        // parent is shown.
        phone->show();
        // The first phone gets no remove button, so the user cannot take away the number that is
        // printed on bills.
        if (i > 0 && canEdit) {
            auto *remove = new SmallButton({}, [this, phone] {
                // Out of the list before it is deleted, because renderPhones() walks the list and
                // would touch a dead input.
                _phones.removeAll(phone);
                delete phone;
                renderPhones(Ctx::of(this));
                changed();
            }, u"close"_s);
            remove->setObjectName(u"details-remove-phone-%1"_s.arg(i + 1));
            remove->setToolTip(tr2(ctx, u"Remove this phone"_s, u"এই ফোন সরান"_s));
            remove->setAccessibleName(remove->toolTip());
            row->addWidget(remove);
        }
        phonesHolder->addWidget(new FieldBox(label, line,
            i == 0 ? tr2(ctx, u"The first number is printed on bills."_s, u"প্রথম নম্বরটি বিলে ছাপা হবে।"_s) : QString()));
    }
    auto *add = new SmallButton(tr2(ctx, u"Add another phone"_s, u"আরেকটি ফোন"_s), [this] {
        // Checked again at the click, since the button is hidden by a redraw that may come later
        // than a second click.
        if (_phones.size() >= DetailsForm::mostPhones)
            return;
        SetupInput *input = textInput(u"details-phone-%1"_s.arg(_phones.size() + 1), PhoneFormatter::maxLength, 1,
            new PhoneFormatter);
        _phones << input;
        renderPhones(Ctx::of(this));
        // Only after renderPhones() is the new input in a row and shown, so it can take the focus.
        input->editor()->setFocus();
        changed();
    }, u"add"_s);
    add->setObjectName(u"details-add-phone"_s);
    add->setVisible(canEdit && _phones.size() < DetailsForm::mostPhones);
    // Kept so render() can show or hide the button when the count or the permission changes,
    // without making the rows again.
    addPhone = add;
    auto *addRow = new QWidget;
    rowOf(addRow)->addWidget(add, 0, Qt::AlignLeft);
    phonesHolder->addWidget(addRow);
}

// Rebuilding replaces both dropdowns, which would disturb one in use, so it happens only when
// something they show has changed.
void DetailsTab::renderTimes(const Ctx &ctx)
{
    const QStringList offered = DetailsForm::offeredTimes(_checkIn, _checkOut);
    const bool wrong = _errors.contains(u"times"_s);
    // A marker of all that the dropdowns show. With a and b offered, a for check-in, b for
    // check-out, an error and editing allowed, it reads "a,bab!e".
    const QString shown = offered.join(u',') + _checkIn + _checkOut + (wrong ? u"!"_s : u""_s) + (canEdit ? u"e"_s : u""_s);
    // Stands before the early return, so the timeline is given the current times on each render.
    timeline->setTimes(DetailsForm::minutes(_checkIn), DetailsForm::minutes(_checkOut), L10nX::clock(ctx, _checkIn),
        L10nX::clock(ctx, _checkOut));
    if (shown == timesShown)
        return;
    timesShown = shown;
    QStringList labels;
    for (const QString &time : offered)
        labels << L10nX::clock(ctx, time);
    // chosen points at _checkIn or _checkOut, members that live as long as the tab. offered is
    // copied into the callback because the local list is gone by then, and it shares its indexes
    // with labels.
    auto dropdown = [&](QString *chosen, const QString &key, const QString &label, bool error) {
        auto *box = new Dropdown({ .items = labels,
            .chosen = int(offered.indexOf(*chosen)),
            .onChanged = [this, chosen, offered](int i) {
                if (i < 0 || i >= offered.size())
                    return;
                *chosen = offered.at(i);
                _errors.removeAll(u"times"_s);
                redraw.ask();
            },
            .error = error,
            .semanticsLabel = label,
            .key = key });
        box->setEnabled(canEdit);
        return box;
    };
    // Check-in is never marked: the error colour goes to check-out, and the message below the pair
    // covers both.
    replaceIn(checkInHolder, dropdown(&_checkIn, u"details-check-in"_s, tr2(ctx, u"Check-in"_s, u"চেক-ইন"_s), false));
    replaceIn(checkOutHolder,
        dropdown(&_checkOut, u"details-check-out"_s, tr2(ctx, u"Check-out, next day"_s, u"চেক-আউট, পরদিন"_s), wrong));
}

void DetailsTab::renderGst(const Ctx &ctx)
{
    const QString gstin = DetailsForm::gstinText(_gstin->text());
    const bool matches = DetailsForm::gstinMatch(gstin);
    const bool saved = _errors.contains(u"gstin"_s);
    // Speaks up before any save once the text is complete: 14 characters show only the help, a
    // 15th that does not match brings the problem text. The field itself is marked only for an
    // error found by _save().
    const bool early = gstin.size() == gstinMax && !matches;
    showNote(boxes[u"gstin"_s],
        tr2(ctx, u"Optional. Leave empty if your hotel does not charge GST."_s, u"ঐচ্ছিক। হোটেল GST না নিলে খালি রাখুন।"_s),
        saved || early ? DetailsForm::problemText(ctx, u"gstin"_s) : QString());
    _gstin->setError(saved);
    // The empty optional equals neither true nor false, so the note is made on the first render
    // and after a language change, and otherwise only when the match flips.
    if (gstNoteShown == matches)
        return;
    gstNoteShown = matches;
    clearLayout(gstNoteHolder);
    auto *note = new InfoNote(matches
            ? tr2(ctx, u"With a GSTIN every bill is a GST bill (TAX INVOICE)."_s, u"GSTIN থাকলে প্রতিটি বিল জিএসটি বিল (ট্যাক্স ইনভয়েস)।"_s)
            : tr2(ctx, u"Without a GSTIN bills are plain bills, with no GST."_s, u"GSTIN না থাকলে বিলে জিএসটি থাকে না, সাধারণ বিল হয়।"_s));
    note->setObjectName(u"details-gst-note"_s);
    gstNoteHolder->addWidget(note);
}

void DetailsTab::renderLogo(const Ctx &ctx)
{
    const bool hasLogo = bool(stored.logoUpdatedAt);
    // The tile follows the name as it is typed and falls back to the stored one while the field is
    // blank.
    logoTile->setLogo(_name->text().trimmed().isEmpty() ? stored.name : _name->text(), logoBytes,
        hasLogo && !logoFailed);
    // Cleared before the permission check, so losing the right to edit also takes the buttons
    // away.
    clearLayout(logoActions);
    if (!canEdit)
        return;
    if (_logoBusy)
        logoActions->addWidget(new MiniLoader(16));
    // While an operation runs the button stays visible but is disabled and has no action, so a
    // second one cannot be started from it.
    auto *pick = new SmallButton(hasLogo ? tr2(ctx, u"Change"_s, u"বদলান"_s) : tr2(ctx, u"Add logo"_s, u"লোগো দিন"_s),
        _logoBusy ? std::function<void()>() : [this] { _pickLogo(); }, u"image"_s);
    pick->setObjectName(u"details-logo-pick"_s);
    pick->setEnabled(!_logoBusy);
    logoActions->addWidget(pick, 0, Qt::AlignVCenter);
    if (hasLogo) {
        auto *remove = new SmallButton(tr2(ctx, u"Remove"_s, u"সরান"_s),
            _logoBusy ? std::function<void()>() : [this] { _removeLogo(); }, u"close"_s, {}, true);
        remove->setObjectName(u"details-logo-remove"_s);
        remove->setEnabled(!_logoBusy);
        logoActions->addWidget(remove, 0, Qt::AlignVCenter);
    }
}

void DetailsTab::arrange(const Ctx &ctx)
{
    const bool two = !ScreenSizeX::isPhone(ctx) && ctx.width >= twoColumnsFrom;
    // arranged lets the first call through, when sideBySide is still false and may equal the
    // choice. At 899 the cards form one column; at 900 they form two, unless the screen is a
    // phone.
    if (arranged && two == sideBySide)
        return;
    arranged = true;
    sideBySide = two;
    // Taking an item out leaves its card; the stretches of the last arrangement go.
    for (QVBoxLayout *column : { left, right })
        while (QLayoutItem *item = column->takeAt(0))
            delete item;
    // Hotel, Phone and email, Check-in and check-out, Payment you take, GST, House rules.
    if (two) {
        // Numbers are positions in cards; left and right together must name each card once, or a
        // card would be left out of the layout.
        for (int i : { 0, 1, 5 })
            left->addWidget(cards[i]);
        for (int i : { 2, 3, 4 })
            right->addWidget(cards[i]);
        // The free space goes below the last card, so the shorter column keeps its cards at the
        // top instead of spreading them.
        right->addStretch(1);
    } else {
        for (RiseIn *card : std::as_const(cards))
            left->addWidget(card);
    }
    left->addStretch(1);
    left->setSpacing(two ? columnGap : stackedGap);
    columns->setStretch(0, two ? leftShare : 1);
    // With one column the right layout is empty, and a stretch of 0 leaves the width to the left
    // one.
    columns->setStretch(1, two ? rightShare : 0);
}

void DetailsTab::_publishBar(bool dirty)
{
    if (!bar)
        return;
    // The callbacks drop the task that _save() returns. That does not stop it: a QCoro coroutine
    // starts at once and runs on to its end by itself.
    bar->publishFor(this, dirty, _saveBusy, [this] { _save(); }, [this] { _discard(); });
}

// The time of the last logo change is the key, to the millisecond. The same key keeps the watch
// and the bytes, so a new document with the old logo does not load it again.
void DetailsTab::followLogo()
{
    const QString key = stored.logoUpdatedAt ? stored.logoUpdatedAt->toString(Qt::ISODateWithMs) : QString();
    if (key == logoKey)
        return;
    logoKey = key;
    // Closed before the bytes are cleared, so the watch on the previous logo does not go on
    // feeding this tile.
    logoWatch.close();
    logoBytes.clear();
    logoFailed = false;
    if (key.isEmpty())
        return;
    logoWatch = container.watch(hotelLogoProvider(key), this, [this](const AsyncValue<std::optional<QByteArray>> &value) {
        // An error counts only when there is no value at all; if a refresh fails after the logo
        // was loaded, the picture stays.
        logoFailed = value.hasError() && !value.valueOrNull();
        const std::optional<QByteArray> *bytes = value.valueOrNull();
        // Two levels of nothing: a null pointer means no value yet, an empty optional means a
        // value without bytes. Both give an empty array.
        logoBytes = bytes && *bytes ? **bytes : QByteArray();
        redraw.ask();
    });
}

QCoro::Task<> DetailsTab::_save()
{
    if (_saveBusy || !canEdit)
        co_return;
    const HotelDetails built = DetailsForm::current(values(), stored);
    // Replaces the earlier list, and the redraw shows it. Nothing is sent while a single problem
    // remains.
    _errors = DetailsForm::problems(built);
    redraw.ask();
    if (!_errors.isEmpty())
        co_return;
    // Copied before the wait, since stored is replaced afterwards and the name and town must still
    // be compared with the old ones.
    const HotelDetails before = stored;
    _saveBusy = true;
    const WriteKey key = detailsSave.keyFor(built.toJson());
    // The details and the key are captured by value, so the operation has its own copies while
    // this coroutine is suspended.
    auto saving = runSetupChange(
        this, container, [built, key](SetupApi &api) { return api.saveDetails(built, key); }, &detailsSave);
    const std::optional<QString> failed = co_await saving;
    // Three outcomes: no value means leave without touching a member, an empty string means saved,
    // and any other text is the message to show. _logo() reads its result the same way.
    if (!failed)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    _saveBusy = false;
    redraw.ask();
    if (!failed->isEmpty()) {
        Toast::show(this, *failed, true);
        co_return;
    }
    // Takes the document from the provider rather than from what was sent, so the form shows the
    // details as they now stand there. Without a value, stored stays as it was.
    if (const SetupData *answer = container.read(setupProvider).valueOrNull()) {
        stored = answer->hotel();
        followLogo();
    }
    _load(stored);
    Toast::show(this, tr2(ctx, u"Hotel details saved"_s, u"হোটেলের তথ্য সেভ হয়েছে"_s));
    // Not awaited, so the save is finished for the user while the reload goes on.
    if (before.name != stored.name || before.town != stored.town)
        reloadMeQuietly(container);
}

void DetailsTab::_discard() { _load(stored); }

QCoro::Task<> DetailsTab::_pickLogo()
{
    if (_logoBusy || !canEdit)
        co_return;
    // The user may close the tab while the file picker is open, so this is checked after the wait
    // and before any member is used.
    const Alive alive(this);
    auto picking = pickLogoFile(container, tr2(Ctx::of(this), u"Pictures"_s, u"ছবি"_s));
    const LogoPickResult picked = co_await picking;
    if (!alive)
        co_return;
    // The picker ends in one of three ways: a problem to report, no logo and no problem, which
    // ends quietly, or a logo to upload.
    if (picked.problem) {
        Toast::show(this, logoProblemText(Ctx::of(this), *picked.problem), true);
        co_return;
    }
    if (!picked.logo)
        co_return;
    auto running = _logo([logo = *picked.logo](SetupApi &api) { return api.uploadLogo(logo.bytes, logo.contentType); },
        tr2(Ctx::of(this), u"Logo saved"_s, u"লোগো সেভ হয়েছে"_s));
    co_await running;
}

void DetailsTab::_removeLogo()
{
    if (_logoBusy || !canEdit)
        return;
    _logo([](SetupApi &api) { return api.removeLogo(); }, tr2(Ctx::of(this), u"Logo removed"_s, u"লোগো সরানো হয়েছে"_s));
}

// Both parameters are taken by value because the coroutine keeps them across its wait;
// _removeLogo() does not wait for it, so references to its temporaries would be dead by then.
// stored is not changed here: the tile follows when setInputs() brings another logoUpdatedAt.
QCoro::Task<> DetailsTab::_logo(SetupController::Operation change, QString done)
{
    _logoBusy = true;
    redraw.ask();
    auto running = runSetupChange(this, container, std::move(change));
    const std::optional<QString> failed = co_await running;
    if (!failed)
        co_return;
    _logoBusy = false;
    redraw.ask();
    Toast::show(this, failed->isEmpty() ? done : *failed, !failed->isEmpty());
}

bool DetailsTab::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of the whole application, so the type is tested before the cast.
    // Returning true keeps the key from the widget it was meant for.
    if (event->type() == QEvent::KeyPress && _onKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Ctrl+S (Cmd+S) saves what changed while the tab is shown with nothing above it; a held key
// saves once.
bool DetailsTab::_onKey(QKeyEvent *event)
{
    // Without the right to edit, the key is left to others. isDirty() is asked inside the
    // callback, so whether the key is taken does not depend on there being changes.
    return canEdit && takeSaveKey(this, event, [this] {
        if (isDirty())
            _save();
    });
}

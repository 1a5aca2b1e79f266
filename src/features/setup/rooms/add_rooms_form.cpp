/*
 * Lets the user choose a floor, a room type and one number or a range, previews which rooms would
 * be added, and adds them. The first loaded document fills in the choices once through preset;
 * from then on each change asks redraw, and render rebuilds the chips, the mode row and the
 * preview while the text inputs stay. The frame around the form owns the add button and passes it
 * in with setAddButton; its action is expected to lead to save, which checks everything again and
 * hands the added numbers back. The error lines for missing choices appear only after a first try
 * at saving.
 */
#include "add_rooms_form.h"

#include "core/motion/animation.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "rooms_parts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int loadingHeight = 120;
constexpr int sectionGap = 16;
constexpr int chipGap = 8;
// Limits only the chips for numbers to be added; the rest are summed up in one last chip.
constexpr qsizetype chipsShown = 40;
constexpr int floorNameLength = 40;
constexpr qreal previewRadius = 14;
const TextLook chipLook { .size = 13, .weight = QFont::DemiBold };
const TextLook headLook { .size = 13.5, .weight = QFont::DemiBold };
const TextLook noteLook { .size = 12.5 };
const TextLook errorLook { .size = 13, .weight = QFont::Medium, .lineHeight = 1.4 };

// One number of the preview: on the fill when it will be added, struck through on no fill when
// it is already there. A new number pops in: after its turn in the row it grows from 0.6 of its
// size with a slight overshoot while it fades in.
class NumberChip final : public QWidget {
public:
    // Without a popTurn the animation value starts at 1, so the chip is drawn whole from its first
    // paint.
    NumberChip(QString number, bool struck, std::optional<int> popTurn = std::nullopt)
        : number(std::move(number))
        , struck(struck)
        , popTurn(popTurn)
        , pop(this, popTurn ? 0 : 1)
    {
        setAccessibleName(this->number);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        pop.onFrame([this] { update(); });
    }
    // The text width is rounded up so the number is never squeezed, with 10 on each side.
    QSize sizeHint() const override { return { int(std::ceil(chipLook.width(number))) + 20, 28 }; }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // A chip pops only once; being hidden and shown again does not replay it.
        if (!popTurn || popped)
            return;
        popped = true;
        const std::chrono::milliseconds wait = popStep * *popTurn;
        // Waiting and popping are one linear run, and this is the point where the pop begins. Turn
        // 10 waits 160 ms of 440 ms in all, which gives about 0.36; turn 0 gives 0 and pops at
        // once.
        popWait = double(wait.count()) / double((wait + popTime).count());
        pop.start(0, 1, wait + popTime, Easing::linear, Ctx::of(this).reduceMotion ? Motion::Instant : Motion::Animated);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stretches what is left of the run after the wait to 0..1. With a popWait of 0.36, a
        // value of 0.68 gives 0.5, and anything below 0.36 gives 0, which keeps the chip
        // invisible. The first test keeps the division away from zero.
        const double t = popWait >= 1 ? 1 : std::clamp((pop.value() - popWait) / (1 - popWait), 0.0, 1.0);
        if (t < 1) {
            const qreal scale = popFrom + (1 - popFrom) * Easing::overshoot(t);
            painter.setOpacity(t);
            // Moving the origin to the middle and back makes the chip grow from its centre instead
            // of its top left corner.
            painter.translate(QRectF(rect()).center());
            painter.scale(scale, scale);
            painter.translate(-QRectF(rect()).center());
        }
        const TolloraColors &c = Ctx::of(this).colors;
        // Half a pixel in on each side, so the one pixel border lies wholly inside the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(struck ? QBrush(Qt::NoBrush) : QBrush(c.surface));
        painter.drawRoundedRect(box, 8, 8);
        QFont font = chipLook.wholeFont();
        font.setStrikeOut(struck);
        painter.setPen(struck ? c.muted : c.ink);
        Paint::drawTextInBox(painter, rect(), Qt::AlignCenter, number, Paint::ScaledFont(font, chipLook.size));
    }

private:
    static constexpr std::chrono::milliseconds popStep { 16 };
    static constexpr std::chrono::milliseconds popTime { 280 };
    static constexpr qreal popFrom = 0.6;

    QString number;
    bool struck;
    std::optional<int> popTurn;
    bool popped = false;
    // The share of the run spent waiting for this chip's turn.
    double popWait = 0;
    ValueAnimation pop;
};

TextBlock *errorLine(const QString &text, const QString &key)
{
    auto *line = new TextBlock(text, errorLook, &TolloraColors::danger);
    line->setObjectName(key);
    return line;
}

// An empty place in the column that render can clear and fill again without moving the fields
// around it.
QVBoxLayout *holderIn(QVBoxLayout *column)
{
    auto *holder = new QVBoxLayout;
    holder->setContentsMargins(0, 0, 0, 0);
    holder->setSpacing(8);
    column->addLayout(holder);
    return holder;
}

// Neither handler receives the text: render and save read it from the input itself, so there is no
// second copy to keep in step.
SetupInput *numberInput(const QString &key, std::function<void()> changed, std::function<void()> submitted, bool focus = false)
{
    return new SetupInput({ .autofocus = focus,
        .onChanged = [changed](const QString &) { changed(); },
        .onSubmitted = [submitted](const QString &) { submitted(); },
        .inputFormatter = new RoomNumberFormatter,
        .key = key });
}

} // namespace

// The inputs are built before there is any submit action, so their handlers look it up when Enter
// is pressed and do nothing until setAddButton has run. Everything in fields stays hidden behind
// loadingSpace until a document is there.
AddRoomsForm::AddRoomsForm(ProviderContainer &container, std::optional<QString> roomTypeId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , askedType(std::move(roomTypeId))
    , from(numberInput(u"add-from"_s, [this] { redraw.ask(); }, [this] { if (submit) submit(); }))
    , to(numberInput(u"add-to"_s, [this] { redraw.ask(); }, [this] { if (submit) submit(); }))
    , one(numberInput(u"add-one"_s, [this] { redraw.ask(); }, [this] { if (submit) submit(); }, true))
    , floorName(new SetupInput({ .autofocus = true,
          .onChanged = [this](const QString &) { redraw.ask(); },
          .onSubmitted = [this](const QString &) { if (submit) submit(); },
          .maxLength = floorNameLength,
          .key = u"add-floor-name"_s }))
    , floorNameBox(new FieldBox(QString(), floorName))
    , manyBox(new QWidget)
    , oneBox(new FieldBox(QString(), one))
    , loadingSpace(new QWidget)
    , fields(new QWidget)
{
    setObjectName(u"add-rooms"_s);
    auto *outer = columnOf(this);
    loadingSpace->setFixedHeight(loadingHeight);
    outer->addWidget(loadingSpace);
    outer->addWidget(fields);
    auto *column = columnOf(fields, sectionGap);
    floorHolder = holderIn(column);
    column->addWidget(floorNameBox);
    typeHolder = holderIn(column);
    modeHolder = holderIn(column);
    auto *manyColumn = columnOf(manyBox, 8);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(12);
    fromBox = new FieldBox(QString(), from);
    toBox = new FieldBox(QString(), to);
    rangeHint = new KitLabel(QString(), 12, QFont::Normal, &TolloraColors::muted);
    pair->addWidget(fromBox, 1);
    pair->addWidget(toBox, 1);
    manyColumn->addLayout(pair);
    manyColumn->addWidget(rangeHint);
    column->addWidget(manyBox);
    column->addWidget(oneBox);
    previewHolder = holderIn(column);
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        // Only the first document presets the form. Later ones, such as the one after a save, must
        // not overwrite what the user has typed or chosen.
        if (!presetDone && setup.hasValue())
            preset(setup.value());
        redraw.ask();
    });
}

// The type asked for wins if the document still has it, then the first type; with no types at all
// typeId stays unset and save refuses. The floor and the range come from suggestRooms, which also
// gets the last batch added.
void AddRoomsForm::preset(const SetupData &data)
{
    presetDone = true;
    if (askedType && data.typeOf(*askedType))
        typeId = askedType;
    else if (!data.roomTypes().isEmpty())
        typeId = data.roomTypes().first().id;
    suggestions = suggestedFloorNames(data);
    const RoomsSuggestion s = suggestRooms(data, container.read(lastBatchProvider));
    pick = s.pick;
    from->setText(s.from);
    to->setText(s.to);
}

// The same action serves the button and the Enter key. Enter can run it while the button has no
// action, which is why save repeats all the checks.
void AddRoomsForm::setAddButton(BusyCreateButton *button, std::function<void()> action)
{
    addButton = button;
    submit = std::move(action);
    redraw.ask();
}

bool AddRoomsForm::event(QEvent *event)
{
    // A polish outside a context root is skipped, because render needs the context's language and
    // colours.
    if ((event->type() == QEvent::Polish && CtxRoot::find(this)) || (event->type() == CtxChangeEvent::type()
            && (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)))
        render();
    return QWidget::event(event);
}

RoomsPreview AddRoomsForm::preview() const
{
    if (!setup.hasValue())
        return {};
    // One room is a range without a last number, so both modes share the same rules for cleaning,
    // duplicates and errors.
    return many ? previewRooms(setup.value(), from->text(), to->text()) : previewRooms(setup.value(), one->text(), {});
}

// Safe to run at any time, also before loading, when it only swaps the placeholder space for the
// fields. The chips and the preview are thrown away and built anew, but the inputs are merely
// updated, so the caret and the focus survive each keystroke.
void AddRoomsForm::render()
{
    const Ctx &ctx = Ctx::of(this);
    const bool loaded = setup.hasValue();
    loadingSpace->setVisible(!loaded);
    fields->setVisible(loaded);
    if (!loaded)
        return;
    const SetupData &data = setup.value();
    clearLayout(floorHolder);
    floorHolder->addWidget(floorChips(ctx, data));
    const bool custom = pick && pick->kind == FloorPick::Kind::Custom;
    floorNameBox->setVisible(custom);
    floorNameBox->setLabel(tr2(ctx, u"New floor"_s, u"নতুন ফ্লোর"_s));
    const QString nameHint = tr2(ctx, u"Floor name, like Second floor"_s, u"ফ্লোরের নাম, যেমন Second floor"_s);
    floorName->lineEdit()->setPlaceholderText(nameHint);
    // Blanks alone do not count as a name, the same test that save makes.
    const bool nameMissing = tried && custom && floorName->text().trimmed().isEmpty();
    floorName->setError(nameMissing);
    floorNameBox->setNote({}, nameMissing ? tr2(ctx, u"Pick a floor"_s, u"ফ্লোর বাছুন"_s) : QString());
    clearLayout(typeHolder);
    typeHolder->addWidget(typeChips(ctx, data));
    clearLayout(modeHolder);
    modeHolder->addWidget(modeRow(ctx));
    manyBox->setVisible(many);
    oneBox->setVisible(!many);
    fromBox->setLabel(tr2(ctx, u"From"_s, u"থেকে"_s));
    toBox->setLabel(tr2(ctx, u"To"_s, u"পর্যন্ত"_s));
    from->lineEdit()->setPlaceholderText(u"101"_s);
    to->lineEdit()->setPlaceholderText(u"110"_s);
    rangeHint->setText(tr2(ctx,
        u"Letters work too: G1 to G10. Up to 100 at a time."_s, u"অক্ষরও চলবে: G1 থেকে G10। একবারে ১০০টি পর্যন্ত।"_s));
    oneBox->setLabel(tr2(ctx, u"Room number"_s, u"রুম নম্বর"_s));
    one->lineEdit()->setPlaceholderText(u"111"_s);

    const RoomsPreview now = preview();
    clearLayout(previewHolder);
    if (now.shows())
        previewHolder->addWidget(previewBox(ctx, now));
    // A range error already has its own line in the preview box, so this one covers only a valid
    // entry that adds nothing.
    if (tried && !now.error && now.toAdd.isEmpty())
        previewHolder->addWidget(errorLine(missingNumbers(ctx, now), u"add-numbers-error"_s));
    if (addButton) {
        addButton->setLabel(addRoomsLabel(ctx, now.toAdd));
        // The button gets its action only while at least one room would be added. A missing floor
        // or type does not take it away: pressing it then brings up the error lines.
        const bool can = !now.error && !now.toAdd.isEmpty();
        addButton->setOnPressed(can ? submit : std::function<void()>());
    }
}

QString AddRoomsForm::missingNumbers(const Ctx &ctx, const RoomsPreview &now) const
{
    // Tells an entry whose rooms all exist from one with no numbers yet.
    if (!now.already.isEmpty())
        return tr2(ctx, u"All these rooms are already there"_s, u"এই সব রুম আগেই আছে"_s);
    return tr2(ctx, u"Enter the room numbers"_s, u"রুম নম্বর লিখুন"_s);
}

QWidget *AddRoomsForm::floorChips(const Ctx &ctx, const SetupData &data)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, 8);
    column->addWidget(new KitLabel(tr2(ctx, u"Floor"_s, u"ফ্লোর"_s), 12.5, QFont::DemiBold, &TolloraColors::muted));
    auto *chips = new WrapRow(WrapRow::Align::Start, chipGap);
    // Each handler keeps its own copy of the pick, since the loop variables are gone by the time a
    // chip is tapped.
    auto choose = [this](FloorPick chosen) {
        return [this, chosen] {
            pick = chosen;
            redraw.ask();
        };
    };
    for (const Floor &floor : data.floors()) {
        const FloorPick p = FloorPick::existing(floor.id);
        auto *chip = new PickChip(floor.name, pick == p ? PickLook::on : PickLook::normal, choose(p));
        chip->setObjectName(u"add-floor-"_s + floor.id);
        chips->addWidget(chip);
    }
    // A suggested floor is only a name and is drawn dashed. It does not exist until save sends the
    // name along with the rooms.
    for (const QString &name : suggestions) {
        const FloorPick p = FloorPick::suggested(name);
        auto *chip = new PickChip(name, pick == p ? PickLook::on : PickLook::dashed, choose(p), {}, u"add"_s);
        chip->setObjectName(u"add-floor-suggested-"_s + name);
        chips->addWidget(chip);
    }
    const FloorPick custom = FloorPick::custom();
    auto *newFloor = new PickChip(tr2(ctx, u"New floor"_s, u"নতুন ফ্লোর"_s), pick == custom ? PickLook::on : PickLook::dashed,
        choose(custom), {}, u"add"_s);
    newFloor->setObjectName(u"add-floor-new"_s);
    chips->addWidget(newFloor);
    column->addLayout(chips);
    if (tried && !pick)
        column->addWidget(errorLine(tr2(ctx, u"Pick a floor"_s, u"ফ্লোর বাছুন"_s), u"add-floor-error"_s));
    return box;
}

QWidget *AddRoomsForm::typeChips(const Ctx &ctx, const SetupData &data)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, 8);
    column->addWidget(new KitLabel(tr2(ctx, u"Room type"_s, u"রুমের ধরন"_s), 12.5, QFont::DemiBold, &TolloraColors::muted));
    auto *chips = new WrapRow(WrapRow::Align::Start, chipGap);
    const NumberPattern pattern = L10nX::isBn(ctx) ? NumberPattern::Bn : NumberPattern::EnIn;
    for (const RoomType &type : data.roomTypes()) {
        auto *chip = new PickChip(type.name, typeId == type.id ? PickLook::on : PickLook::normal,
            [this, id = type.id] {
                typeId = id;
                redraw.ask();
            },
            u"₹"_s + formatNumber(type.rateNight, pattern));
        chip->setObjectName(u"add-type-"_s + type.id);
        chips->addWidget(chip);
    }
    column->addLayout(chips);
    // Looks the type up instead of only testing for an id, so a type that has gone from a newer
    // document counts as not picked.
    if (tried && !(typeId && data.typeOf(*typeId)))
        column->addWidget(errorLine(tr2(ctx, u"Pick a room type"_s, u"রুমের ধরন বাছুন"_s), u"add-type-error"_s));
    return box;
}

QWidget *AddRoomsForm::modeRow(const Ctx &ctx)
{
    auto *box = new QWidget;
    auto *column = columnOf(box, 8);
    column->addWidget(new KitLabel(tr2(ctx, u"Room numbers"_s, u"রুম নম্বর"_s), 12.5, QFont::DemiBold, &TolloraColors::muted));
    auto *choice = new ChoiceRow({ { true, tr2(ctx, u"Many at once"_s, u"একসাথে অনেক"_s), {} },
                                     { false, tr2(ctx, u"One room"_s, u"একটি রুম"_s), {} } },
        many, [this](const QVariant &value) {
            many = value.toBool();
            redraw.ask();
            if (!many)
                QMetaObject::invokeMethod(this, [this] { one->editor()->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        });
    choice->setObjectName(u"add-mode"_s);
    column->addWidget(choice);
    return box;
}

QWidget *AddRoomsForm::previewBox(const Ctx &ctx, const RoomsPreview &now)
{
    auto *box = new TintedBox(previewRadius);
    box->setObjectName(u"add-preview"_s);
    auto *column = columnOf(box, 10, { 14, 12, 14, 12 });
    // With an error there are no numbers worth listing, so the box holds just the reason. This
    // also leaves poppedNumbers alone, and chips shown before the error do not pop again after it.
    if (now.error) {
        column->addWidget(errorLine(rangeErrorText(ctx, *now.error), u"add-range-error"_s));
        return box;
    }
    auto *head = new QHBoxLayout;
    head->addWidget(new TextBlock(tr2(ctx, u"These will be added"_s, u"এগুলো যোগ হবে"_s), headLook, &TolloraColors::ink), 1);
    head->addWidget(new TextBlock(L10nX::rooms(ctx, int(now.toAdd.size())), headLook, &TolloraColors::muted));
    column->addLayout(head);
    auto *chips = new WrapRow(WrapRow::Align::Start, 6);
    // Switching between many at once and one room pops every chip in again.
    if (poppedMany != many)
        poppedNumbers.clear();
    poppedMany = many;
    // Remembers what is on screen this time, so that on the next render only newcomers pop. With
    // 101 to 103 shown, typing 104 as the end pops just 104, at turn 3 and so after 48 ms. Without
    // this every keystroke would set off the whole row, as the chips are new widgets each time.
    QSet<QString> shown;
    for (qsizetype i = 0; i < std::min(chipsShown, now.toAdd.size()); ++i) {
        const QString &number = now.toAdd[i];
        shown.insert(number);
        chips->addWidget(new NumberChip(number, false, poppedNumbers.contains(number) ? std::nullopt : std::optional(int(i))));
    }
    // Replaced, not added to: a number that leaves the row and comes back pops again.
    poppedNumbers = shown;
    // With 55 numbers there are 40 chips and one that reads "+15 more".
    if (now.toAdd.size() > chipsShown) {
        const QString rest = L10nX::n(ctx, double(now.toAdd.size() - chipsShown));
        auto *more = new NumberChip(tr2(ctx, u"+"_s + rest + u" more"_s, u"আরও "_s + rest + u"টি"_s), false);
        more->setObjectName(u"add-more"_s);
        chips->addWidget(more);
    }
    for (const QString &number : now.already)
        chips->addWidget(new NumberChip(number, true));
    column->addLayout(chips);
    if (!now.already.isEmpty()) {
        const QString rooms = L10nX::rooms(ctx, int(now.already.size()));
        auto *skipped = new TextBlock(tr2(ctx, rooms + u" already there, will be skipped"_s, rooms + u" আগেই আছে, বাদ যাবে"_s),
            noteLook, &TolloraColors::muted);
        skipped->setObjectName(u"add-skipped"_s);
        column->addWidget(skipped);
    }
    return box;
}

// Checks, adds and reports. It returns the added numbers, or nothing when a run is under way, the
// document is not loaded, a choice is missing or the form was destroyed meanwhile. A failure of
// addRooms is thrown on to the caller.
QCoro::Task<std::optional<QStringList>> AddRoomsForm::save()
{
    if (busy || !setup.hasValue())
        co_return std::nullopt;
    // Set before the checks, so that a refused attempt makes the next render show what is missing.
    tried = true;
    redraw.ask();
    const SetupData data = setup.value();
    const RoomsPreview now = preview();
    if (!pick || (pick->kind == FloorPick::Kind::Custom && floorName->text().trimmed().isEmpty()))
        co_return std::nullopt;
    if (!typeId || !data.typeOf(*typeId) || now.error || now.toAdd.isEmpty())
        co_return std::nullopt;
    // Just one of the two is filled: the id of a floor that exists, or the name for a new one.
    RoomsTarget target;
    if (pick->kind == FloorPick::Kind::Existing)
        target.floorId = pick->value;
    else
        target.newFloorName = pick->kind == FloorPick::Kind::Suggested ? pick->value : floorName->text().trimmed();
    // What was typed is passed on, not the previewed numbers; the last number is left out entirely
    // in one room mode.
    const QString first = many ? from->text() : one->text();
    const std::optional<QString> last = many ? std::optional(to->text()) : std::nullopt;
    // Nothing is awaited between the busy test at the top and this line, so a second press cannot
    // slip in between and add the rooms twice.
    busy = true;
    const QPointer<AddRoomsForm> self(this);
    auto adding = container.notifier(setupProvider).addRooms(target, *typeId, first, last);
    std::optional<AddRoomsResult> result;
    try {
        result = co_await adding;
    } catch (...) {
        // Everything chosen and typed stays; the frame shows the service's words.
        if (self)
            busy = false;
        throw;
    }
    // After the wait the form may be gone, and then neither its members nor its context may be
    // used for the toast.
    if (!self)
        co_return std::nullopt;
    busy = false;
    // Looked up in the document that came with the result, since a floor made by this very call
    // need not be in the one copied before it.
    const std::optional<Floor> floor = result->setup.floorOf(result->floorId);
    const QString name = floor ? floor->name : QString();
    const Ctx &ctx = Ctx::of(this);
    const QString rooms = L10nX::rooms(ctx, int(result->added.size()));
    Toast::show(this, tr2(ctx, u"Added "_s + rooms + u" on "_s + name, name + u"-এ "_s + rooms + u" যোগ হয়েছে"_s));
    co_return result->added;
}

/*
 * Shows one room and lets a user with the setup right edit or remove it. The setup document and
 * the current hotel are watched, and a change in either asks for a redraw, which runs render().
 * The form copies the room once; after that the edits live in the number input and the underscore
 * fields until save() compares them with the document and sends the differences. Both save() and
 * remove() go through run(), which keeps the busy flag and the failure box. openRoomSheet puts the
 * same pane in a sheet, which closes after a successful change.
 */
#include "room_pane.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "core/help/window_help.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/pill.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "growing_box.h"
#include "rooms_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int emptyHeight = 80;
constexpr int badgeSide = 64;
constexpr qreal badgeRadius = 16;
// The pane width from which the two pickers stand side by side: at 300 they do, at 299 they are
// stacked.
constexpr int sideBySideFrom = 300;
constexpr int pickerGap = 12;
constexpr int stackedGap = 14;
constexpr int formGap = 14;
constexpr int sheetPadding = 20;
constexpr auto removeGrowth = std::chrono::milliseconds(260);
const TextLook badgeLook { .size = 24, .weight = QFont::Bold };
const TextLook titleLook { .size = 18, .weight = QFont::Bold };
const TextLook subLook { .size = 13 };
const TextLook typeLineLook { .size = 12.5 };
const TextLook readLabel { .size = 13.5 };
const TextLook readValue { .size = 13.5, .weight = QFont::DemiBold };
// Without this right in the current hotel the pane is read only.
const QString setupRight = u"setup.rooms_rates"_s;

// The square with the room's number.
class NumberBadge final : public QWidget {
public:
    explicit NumberBadge(QString number)
        : number(std::move(number))
    {
        setMinimumSize(badgeSide, badgeSide);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // The text width is rounded up and given 20 pixels of room: a number 70.2 wide makes a
        // badge of 91, a short one keeps the 64.
        return { std::max(badgeSide, int(std::ceil(badgeLook.width(number))) + 20), badgeSide };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The colours are read at paint time, so a repaint after a theme change picks up the new
        // ones.
        const TolloraColors &c = Ctx::of(this).colors;
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.blueSoft);
        painter.drawRoundedRect(rect(), badgeRadius, badgeRadius);
        drawTextLine(painter, QRectF(rect()), badgeLook, number, c.blueInk, Qt::AlignCenter, TextOverflow::ScaleDown);
    }

private:
    QString number;
};

// A label on the left in muted, the value right-aligned and semibold, a thin rule under it.
class ReadLine final : public QWidget {
public:
    ReadLine(QString label, QString value)
        : label(std::move(label))
        , value(std::move(value))
    {
        setFixedHeight(36);
        // The text is painted by hand, so this name is what gives it to screen readers. The
        // members are read through this-> because the parameters of the same name have been moved
        // from.
        setAccessibleName(this->label + u": "_s + this->value);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TolloraColors &c = Ctx::of(this).colors;
        // The box stops one pixel short of the bottom, which is left to the rule.
        const QRectF box(0, 0, width(), height() - 1);
        drawTextLine(painter, box, readLabel, label, c.muted);
        drawTextLine(painter, box, readValue, value, c.ink, Qt::AlignRight);
        painter.fillRect(QRectF(0, height() - 1, width(), 1), c.line);
    }

private:
    QString label;
    QString value;
};

Pill *repairChip(const QString &text)
{
    return new Pill([text](const Ctx &) { return text; },
        { .text = { .size = 12, .weight = QFont::DemiBold }, .icon = u"build"_s, .iconSize = 14, .padding = { 10, 5, 10, 5 } },
        [](const Ctx &ctx) { return PillColors { .fill = ctx.colors.dangerSoft, .ink = ctx.colors.danger }; });
}

// "2 beds · AC · ₹2,800 a night".
QString typeLine(const Ctx &ctx, const RoomType &type)
{
    return bedsWords(ctx, type.beds) + u" · "_s + acWord(ctx, type.ac) + u" · "_s + L10nX::money(ctx, type.rateNight)
        + u" "_s + tr2(ctx, u"a night"_s, u"প্রতি রাত"_s);
}

// Gives -1 both for no id and for an id that is not in the list.
int indexOf(const QStringList &ids, const std::optional<QString> &id) { return id ? int(ids.indexOf(*id)) : -1; }

} // namespace

RoomPane::RoomPane(ProviderContainer &container, QString roomId, bool inSheet, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , id(std::move(roomId))
    , inSheet(inSheet)
    , _number(new SetupInput({ .onChanged = [this](const QString &) {
                                  // Typing clears the number's error at once, and the redraw lets
                                  // the Save button follow isDirty().
                                  setNumberError({});
                                  redraw.ask();
                              },
          .onSubmitted = [this](const QString &) {
              // Enter does nothing on an unchanged form, in line with the Save button, which then
              // gets no action.
              if (isDirty())
                  save();
          },
          .inputFormatter = new RoomNumberFormatter,
          .key = u"room-pane-number"_s }))
    , column(columnOf(this, formGap))
    , form(new QWidget)
    , numberBox(new FieldBox(QString(), _number))
    , pickersHolder(new QVBoxLayout)
    , failure(new DangerBox({}))
    , saveHolder(new QVBoxLayout)
    , removeBox(new GrowingBox(removeGrowth))
{
    setObjectName(u"room-pane"_s);
    failure->setObjectName(u"room-pane-error"_s);
    failure->hide();
    // This frame is built once. render() refills the holders and the remove box inside it, so the
    // number input outlives redraws with its text and cursor.
    auto *formColumn = columnOf(form, formGap);
    formColumn->addWidget(numberBox);
    pickersHolder->setContentsMargins(0, 0, 0, 0);
    saveHolder->setContentsMargins(0, 0, 0, 0);
    formColumn->addLayout(pickersHolder);
    formColumn->addWidget(failure);
    formColumn->addLayout(saveHolder);
    formColumn->addWidget(removeBox);
    // reset() comes before the redraw is asked for, so a render that has a room finds the form
    // already filled.
    container.watch(setupProvider, this, [this](const AsyncValue<SetupData> &value) {
        setup = value;
        reset();
        redraw.ask();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        redraw.ask();
    });
}

// The form takes the room once, the first time the document knows it.
void RoomPane::reset()
{
    // Later documents stop here, so a change that arrives from elsewhere does not overwrite what
    // is being typed.
    if (filled || !setup.hasValue())
        return;
    const std::optional<Room> room = setup.value().room(id);
    if (!room)
        return;
    // Set after the room was found: a document that lacks the room leaves the form open to be
    // filled by a later one.
    filled = true;
    _number->setText(room->number);
    _floorId = room->floorId;
    _typeId = room->roomTypeId;
    _repair = room->underRepair;
    _numberError.clear();
}

// Compares with the document as it stands now, not with the values the form opened with. After a
// save the form becomes clean when the updated document arrives. A room the document does not hold
// counts as unchanged.
bool RoomPane::isDirty() const
{
    const std::optional<Room> room = setup.hasValue() ? setup.value().room(id) : std::nullopt;
    if (!room)
        return false;
    // The number is compared in its cleaned form, the same one save() sends.
    return cleanRoomNumber(_number->text()) != room->number || _floorId != room->floorId
        || _typeId != room->roomTypeId || _repair != room->underRepair;
}

bool RoomPane::event(QEvent *event)
{
    // Polish comes before the widget is first shown and brings the first render. A language change
    // needs another one because the words are fixed as plain strings while rendering.
    if (event->type() == QEvent::Polish || (event->type() == CtxChangeEvent::type()
            && (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)))
        redraw.ask();
    return QWidget::event(event);
}

void RoomPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangePickers();
}

void RoomPane::arrangePickers()
{
    // Resizes can arrive before the first render, when there is no row yet.
    if (!pickersRow)
        return;
    const bool beside = width() >= sideBySideFrom;
    pickersRow->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    pickersRow->setSpacing(beside ? pickerGap : stackedGap);
}

// Rebuilds the pane around the form that is kept. There are three outcomes: no room gives empty
// space, a room without the right gives read-only lines, and otherwise the form is shown with
// fresh pickers, remove area and Save button.
void RoomPane::render()
{
    const Ctx &ctx = Ctx::of(this);
    const std::optional<Room> room = setup.hasValue() ? setup.value().room(id) : std::nullopt;
    while (column->count() > 0) {
        QLayoutItem *item = column->takeAt(0);
        // Taking an item out of a layout does not delete its widget, so the old ones are deleted
        // by hand. The form is spared because it holds the number input and the typed text.
        if (item->widget() && item->widget() != form)
            delete item->widget();
        delete item;
    }
    if (!room) {
        // Out of the layout the form is still a child of the pane, so it has to be hidden or it
        // would stay on screen.
        form->hide();
        column->addSpacing(emptyHeight);
        return;
    }
    column->addWidget(headRow(*room));
    // A hotel that is not known yet counts as lacking the right, so the pane starts read only
    // until it arrives.
    if (!hotel || !hotel->can(setupRight)) {
        form->hide();
        column->addWidget(readOnlyLines(*room));
        column->addStretch(1);
        return;
    }
    numberBox->setLabel(tr2(ctx, u"Room number"_s, u"রুম নম্বর"_s));
    _number->editor()->setAccessibleName(tr2(ctx, u"Room number"_s, u"রুম নম্বর"_s));
    _number->setError(!_numberError.isEmpty());
    // The row belongs to the pickers about to be cleared. With the pointer emptied first,
    // arrangePickers() cannot reach a deleted layout; pickers() sets it again.
    pickersRow = nullptr;
    clearLayout(pickersHolder);
    pickersHolder->addWidget(pickers(*room));
    // The remove area grows into its confirmation and shrinks back.
    const bool toggled = removeBox->content() && shownConfirm != _confirmRemove;
    // Remembers which state is on screen, so the next render can tell opening or closing the
    // question, which moves, from an ordinary redraw, which does not.
    shownConfirm = _confirmRemove;
    removeBox->setContent(removeArea(*room), toggled ? Motion::Animated : Motion::Instant);
    clearLayout(saveHolder);
    // One busy flag serves both operations. While the remove question is open, its Remove button
    // shows the flag instead of this one.
    auto *saveButton = new BusyCreateButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s),
        isDirty() ? std::function<void()>([this] { save(); }) : std::function<void()>(),
        BusyCreateButton::Options { .busy = _busy && !_confirmRemove, .plain = true, .wide = true });
    saveButton->setObjectName(u"room-pane-save"_s);
    saveHolder->addWidget(saveButton);
    column->addWidget(form);
    form->show();
    column->addStretch(1);
}

// Shows the room as the document has it, not the unsaved choices, so the heading changes when a
// save comes back. It reads setup.value() unchecked; render() calls it after finding the room
// there.
QWidget *RoomPane::headRow(const Room &room) const
{
    const Ctx &ctx = Ctx::of(this);
    const SetupData &data = setup.value();
    auto *box = new QWidget;
    auto *lines = columnOf(box, 10);
    lines->addWidget(new WindowHelp(container, u"rooms-and-prices"_s), 0, Qt::AlignLeft);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(new NumberBadge(room.number));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addStretch(1);
    texts->addWidget(new TextBlock(tr2(ctx, u"Room "_s, u"রুম "_s) + room.number, titleLook, &TolloraColors::ink));
    texts->addWidget(new TextBlock(floorName(data, room.floorId) + u" · "_s + typeName(data, room.roomTypeId), subLook,
        &TolloraColors::muted));
    texts->addStretch(1);
    row->addLayout(texts, 1);
    lines->addLayout(row);
    return box;
}

// Built from the unsaved choices in the fields rather than from the room, which is why the
// parameter has no name. This is how a choice survives the pickers being rebuilt on a redraw.
QWidget *RoomPane::pickers(const Room &)
{
    const Ctx &ctx = Ctx::of(this);
    const SetupData &data = setup.value();
    auto *box = new QWidget;
    auto *lines = columnOf(box, formGap);
    // Ids and names are filled in step, so a position in a dropdown's names is also the position
    // of its id.
    QStringList floorIds, floorNames, typeIds, typeNames;
    for (const Floor &floor : data.floors()) {
        floorIds << floor.id;
        floorNames << floor.name;
    }
    for (const RoomType &type : data.roomTypes()) {
        typeIds << type.id;
        typeNames << type.name;
    }
    const QString floorLabel = tr2(ctx, u"Floor"_s, u"ফ্লোর"_s);
    const QString typeLabel = tr2(ctx, u"Room type"_s, u"রুমের ধরন"_s);
    auto *floors = new Dropdown({ .items = floorNames,
        .chosen = indexOf(floorIds, _floorId),
        .onChanged = [this, floorIds](int i) {
            // The ids are captured by copy, so the position refers to the list this dropdown was
            // built from even if the document has changed since. value() gives an empty id for a
            // position out of range, where indexing would be invalid.
            _floorId = floorIds.value(i);
            redraw.ask();
        },
        .semanticsLabel = floorLabel,
        .key = u"room-pane-floor"_s });
    auto *types = new Dropdown({ .items = typeNames,
        .chosen = indexOf(typeIds, _typeId),
        .onChanged = [this, typeIds](int i) {
            _typeId = typeIds.value(i);
            redraw.ask();
        },
        .semanticsLabel = typeLabel,
        .key = u"room-pane-type"_s });
    pickersRow = new QBoxLayout(QBoxLayout::LeftToRight);
    pickersRow->addWidget(new FieldBox(floorLabel, floors), 1);
    pickersRow->addWidget(new FieldBox(typeLabel, types), 1);
    lines->addLayout(pickersRow);
    // A fresh row lies left to right with default spacing, and no resize need follow, so it is
    // fitted to the current width here.
    arrangePickers();
    // Follows the type picked just now, so beds and price can be seen before saving.
    if (const std::optional<RoomType> type = _typeId ? data.typeOf(*_typeId) : std::nullopt)
        lines->addWidget(new TextBlock(typeLine(ctx, *type), typeLineLook, &TolloraColors::muted));
    auto *repair = new ChoiceRow(
        { { false, tr2(ctx, u"In service"_s, u"চালু"_s), u"check"_s },
            { true, tr2(ctx, u"Under repair"_s, u"মেরামত চলছে"_s), u"build"_s } },
        _repair.value_or(false),
        [this](const QVariant &value) {
            _repair = value.toBool();
            redraw.ask();
        },
        true);
    repair->setObjectName(u"room-pane-repair"_s);
    lines->addWidget(new FieldBox(tr2(ctx, u"Can it be booked?"_s, u"বুক করা যাবে?"_s), repair,
        tr2(ctx, u"A room under repair is not offered for booking."_s, u"মেরামতের রুম বুকিংয়ে দেখাবে না।"_s)));
    return box;
}

// Removal takes two steps: the first button just turns on the question, and the confirm button in
// the box calls remove(). Either way the redraw makes the switch, and this function builds
// whichever state the flag names.
QWidget *RoomPane::removeArea(const Room &room)
{
    const Ctx &ctx = Ctx::of(this);
    if (!_confirmRemove) {
        auto *ask = new SmallButton(tr2(ctx, u"Remove room"_s, u"রুম সরান"_s),
            [this] {
                _confirmRemove = true;
                redraw.ask();
            },
            u"delete_outline"_s, {}, true);
        ask->setObjectName(u"room-pane-remove"_s);
        auto *holder = new QWidget;
        rowOf(holder)->addWidget(ask, 0, Qt::AlignLeft);
        return holder;
    }
    auto *cancel = new SmallButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), [this] {
        _confirmRemove = false;
        redraw.ask();
    });
    auto *confirm = new DangerButton(tr2(ctx, u"Remove"_s, u"সরান"_s), [this] { remove(); }, _busy);
    confirm->setObjectName(u"room-pane-remove-confirm"_s);
    return new DangerBox(tr2(ctx, u"Remove room "_s + room.number + u"? It leaves the list. History keeps a note."_s,
                             u"রুম "_s + room.number + u" সরাবেন? তালিকা থেকে চলে যাবে, ইতিহাসে লেখা থাকবে।"_s),
        { cancel, confirm });
}

QWidget *RoomPane::readOnlyLines(const Room &room) const
{
    const Ctx &ctx = Ctx::of(this);
    auto *box = new QWidget;
    auto *lines = columnOf(box, 4);
    if (room.underRepair)
        lines->addWidget(repairChip(tr2(ctx, u"Under repair"_s, u"মেরামত চলছে"_s)), 0, Qt::AlignLeft);
    // A type the document does not know leaves out all three lines; the repair chip above does not
    // depend on it.
    if (const std::optional<RoomType> type = setup.value().typeOf(room.roomTypeId)) {
        lines->addWidget(new ReadLine(tr2(ctx, u"Room type"_s, u"রুমের ধরন"_s), type->name));
        lines->addWidget(new ReadLine(tr2(ctx, u"Beds"_s, u"বেড"_s), bedsWords(ctx, type->beds) + u" · "_s + acWord(ctx, type->ac)));
        lines->addWidget(new ReadLine(tr2(ctx, u"Per night"_s, u"প্রতি রাত"_s), L10nX::money(ctx, type->rateNight)));
    }
    return box;
}

// Updates the note and the input directly, so an error shows without waiting for a redraw. An
// empty text clears it.
void RoomPane::setNumberError(const QString &error)
{
    // Typing calls this on each change, mostly with nothing to clear, so an unchanged error
    // returns early.
    if (error == _numberError)
        return;
    _numberError = error;
    numberBox->setNote({}, error);
    _number->setError(!error.isEmpty());
}

void RoomPane::showFailure(const QString &text)
{
    // An empty text hides the box, which is how run() clears an old failure.
    failure->setText(text);
    failure->setVisible(!text.isEmpty());
}

// Checks the number, collects the differences and sends them. The button and the Enter key drop
// the returned task, which is enough because a QCoro task starts at once and runs on without being
// awaited.
QCoro::Task<> RoomPane::save()
{
    // The flag is shared with remove(), so neither starts while the other is under way.
    if (_busy || !setup.hasValue())
        co_return;
    const SetupData data = setup.value();
    const std::optional<Room> room = data.room(id);
    if (!room)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    const QString number = cleanRoomNumber(_number->text());
    if (number.isEmpty()) {
        setNumberError(tr2(ctx, u"Enter the room numbers"_s, u"রুম নম্বর লিখুন"_s));
        co_return;
    }
    // The room itself is skipped, so changing just the letter case, "g1" to "G1", is allowed,
    // while taking another room's number in any case is refused.
    for (const Room &other : data.rooms())
        if (other.id != room->id && other.number.compare(number, Qt::CaseInsensitive) == 0) {
            setNumberError(tr2(ctx, u"Room "_s + number + u" is already there"_s, u"রুম "_s + number + u" আগে থেকেই আছে"_s));
            co_return;
        }
    // A field is set when it differs from the document; renaming 101 to 102 sends the number
    // alone.
    RoomChange change;
    if (number != room->number)
        change.number = number;
    if (_floorId != room->floorId)
        change.floorId = _floorId;
    if (_typeId != room->roomTypeId)
        change.roomTypeId = _typeId;
    if (_repair && *_repair != room->underRepair)
        change.underRepair = _repair;
    // The id and the change are copied into the operation, so it does not depend on the pane
    // staying alive.
    auto saving = run([roomId = id, change](SetupApi &api) { return api.updateRoom(roomId, change); });
    // None means the pane is gone and nothing of it may be touched; false means the change failed
    // and run() has already shown the reason.
    const std::optional<bool> saved = co_await saving;
    // On a failure what the user typed stays; the service's words stand in the pane.
    if (!saved || !*saved)
        co_return;
    // Puts the cleaned number back, so the input shows what was sent.
    _number->setText(number);
    Toast::show(this, tr2(ctx, u"Saved room "_s + number, u"রুম "_s + number + u" সেভ হয়েছে"_s));
    // Closing comes last because the toast above still uses the pane. Outside a sheet the pane
    // stays open.
    if (inSheet)
        Overlay::close(this);
}

QCoro::Task<> RoomPane::remove()
{
    if (_busy || !setup.hasValue())
        co_return;
    // Copied before the wait, because the toast needs the number and the document may no longer
    // hold the room by then.
    const std::optional<Room> room = setup.value().room(id);
    if (!room)
        co_return;
    auto removing = run([roomId = id](SetupApi &api) { return api.removeRoom(roomId); });
    const std::optional<bool> removed = co_await removing;
    if (!removed || !*removed)
        co_return;
    const Ctx &ctx = Ctx::of(this);
    Toast::show(this, tr2(ctx, u"Removed room "_s + room->number, u"রুম "_s + room->number + u" সরানো হয়েছে"_s));
    if (inSheet)
        Overlay::close(this);
}

// True when the change went through; none when the pane is gone by its answer.
QCoro::Task<std::optional<bool>> RoomPane::run(SetupController::Operation operation)
{
    // Set before the first wait, so a second click already finds the pane busy.
    _busy = true;
    showFailure({});
    redraw.ask();
    auto changing = runSetupChange(this, container, std::move(operation));
    const std::optional<QString> failed = co_await changing;
    // This test has to come before the lines below, which write to members of the pane.
    if (!failed)
        co_return std::nullopt;
    _busy = false;
    redraw.ask();
    showFailure(*failed);
    // An empty text means success: showFailure has then hidden the box and the result is true. Any
    // other text stays in the box and gives false.
    co_return failed->isEmpty();
}

// Shows the pane in a sheet and completes when the sheet closes. The closing value is dropped, as
// the pane does its own saving and removing.
QCoro::Task<> openRoomSheet(ProviderContainer &container, QWidget *context, QString roomId)
{
    auto holder = std::make_unique<QWidget>();
    // The true marks the pane as standing in a sheet, which makes a finished save or removal close
    // it.
    auto *pane = new RoomPane(container, std::move(roomId), true);
    columnOf(holder.get(), 0, { 0, 0, 0, sheetPadding })->addWidget(new FitScroll(pane, sheetPadding));
    holder->setObjectName(u"room-sheet"_s);
    auto shown = Overlay::open(context, std::move(holder),
        setupPanelOverlay(context, OverlayPlacement::Sheet, { .placement = OverlayPlacement::Sheet }));
    co_await shown;
}

/*
 * Shows how many rooms are selected and applies one change to them: a new type, a new floor, or
 * repair on or off. The setters and the picker toggle alter state and ask for a redraw, and
 * render() then rebuilds the content from the inputs, the open picker, the busy flag and the last
 * failure. A button or chip hands a RoomChange to apply(), which sends it, waits, and then either
 * keeps everything open with the error or closes the picker and calls onCleared. The selection
 * itself belongs to the owner and comes in through the inputs.
 */
#include "select_bar.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "rooms_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int barGap = 10;
constexpr int barChipGap = 8;
constexpr qreal sheetRadius = 18;
constexpr qreal boxRadius = 14;
constexpr qreal boxBorder = 1.5;
const TextLook barCountLook { .size = 14.5, .weight = QFont::DemiBold };
const TextLook barFailureLook { .size = 13, .lineHeight = 1.4 };

// Left, top, right, bottom: the floating sheet gets more room on every side than the inline box.
QMargins paddingOf(bool floating) { return floating ? QMargins(18, 16, 18, 18) : QMargins(14, 12, 14, 12); }

} // namespace

// Padding is read from the member, since the argument has already been moved from.
SelectBar::SelectBar(ProviderContainer &container, SelectBarInputs given, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , inputs(std::move(given))
    , column(columnOf(this, barGap, paddingOf(inputs.floating)))
{
    setObjectName(u"select-bar"_s);
    if (inputs.floating)
        raiseAboveThePage();
}

// The floating sheet stands above the page: the cards' shadow, cast upwards from the bottom edge.
void SelectBar::raiseAboveThePage()
{
    shadow = new PaintBeyond(this, {}, [this](QPainter &painter, const QRectF &box) {
        // Each shadow is taken by value, so flipping its offset leaves the theme's list as it was:
        // an offset of 4 down is painted as 4 up. The box runs sheetRadius past the bottom edge,
        // matching the sheet that paintEvent() draws.
        for (Paint::BoxShadow each : Ctx::of(this).colors.cardShadow) {
            each.offset.setY(-each.offset.y());
            Paint::paintBoxShadow(painter, box.adjusted(0, 0, 0, sheetRadius), sheetRadius, each);
        }
    });
}

void SelectBar::setInputs(SelectBarInputs given)
{
    inputs = std::move(given);
    column->setContentsMargins(paddingOf(inputs.floating));
    redraw.ask();
}

bool SelectBar::event(QEvent *event)
{
    if (shadow && (event->type() == QEvent::Polish || event->type() == CtxChangeEvent::type())) {
        const QMargins below = TolloraCard::shadowReach(Ctx::of(this).colors);
        // The upward cast swaps the vertical reach: what the card shadow needs below becomes the
        // room on top, and nothing is needed at the bottom. A theme change can alter the shadows,
        // so the reach is worked out again on each context change.
        shadow->setReach({ below.left(), below.bottom(), below.right(), 0 });
    }
    // Polish asks for the first content, as the constructor builds none. Later only a language
    // change needs a rebuild, because the texts are fixed when the widgets are made.
    if (event->type() == QEvent::Polish || (event->type() == CtxChangeEvent::type()
            && (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)))
        redraw.ask();
    return QWidget::event(event);
}

void SelectBar::toggle(Picker which)
{
    // Pressing the open picker's button closes it, and pressing the other one switches over: Type,
    // then Floor, shows floors, and Floor again shows none.
    _picker = _picker == which ? Picker::None : which;
    redraw.ask();
}

void SelectBar::render()
{
    const Ctx &ctx = Ctx::of(this);
    clearLayout(column);
    const qsizetype count = inputs.selection.size();
    auto *top = new QHBoxLayout;
    top->setSpacing(barGap);
    const QString countText = count == 0
        ? tr2(ctx, u"Tap rooms to select them"_s, u"রুমে চাপ দিয়ে বাছুন"_s)
        : L10nX::n(ctx, double(count)) + tr2(ctx, u" selected"_s, u"টি বাছা হয়েছে"_s);
    auto *countLine = new TextBlock(countText, barCountLook, &TolloraColors::ink);
    countLine->setObjectName(u"select-count"_s);
    top->addWidget(countLine, 1);
    // Made outside add() below, so it stays enabled with nothing selected or while a change runs.
    // The callback is looked up at the click, so one replaced by setInputs() is used.
    auto *done = new SmallButton(tr2(ctx, u"Done"_s, u"হয়ে গেছে"_s), [this] {
        if (inputs.onDone)
            inputs.onDone();
    });
    done->setObjectName(u"select-done"_s);
    top->addWidget(done, 0, Qt::AlignVCenter);
    column->addLayout(top);

    const bool usable = count > 0 && !_busy;
    auto *buttonsBox = new QWidget;
    auto *buttons = new WrapRow(WrapRow::Align::Start, barChipGap, buttonsBox);
    auto add = [&](const QString &key, QWidget *button) {
        button->setObjectName(key);
        button->setEnabled(usable);
        buttons->addWidget(button);
    };
    add(u"select-type"_s, new SmallButton(tr2(ctx, u"Change type"_s, u"ধরন বদলান"_s), [this] { toggle(Picker::Type); }, {},
        u"arrow_drop_down"_s));
    add(u"select-floor"_s, new SmallButton(tr2(ctx, u"Change floor"_s, u"ফ্লোর বদলান"_s), [this] { toggle(Picker::Floor); },
        {}, u"arrow_drop_down"_s));
    add(u"select-repair"_s,
        new SmallButton(tr2(ctx, u"Under repair"_s, u"মেরামতে দিন"_s), [this] { apply({ .underRepair = true }); }, u"build"_s));
    add(u"select-service"_s,
        new SmallButton(tr2(ctx, u"In service"_s, u"চালু করুন"_s), [this] { apply({ .underRepair = false }); }));
    column->addWidget(buttonsBox);

    if (_picker != Picker::None) {
        // The chips stay usable while a change runs.
        auto *chipsBox = new QWidget;
        auto *chips = new WrapRow(WrapRow::Align::Start, barChipGap, chipsBox);
        if (_picker == Picker::Type) {
            // The id is captured by value because the chip is pressed long after the loop's
            // reference is gone.
            for (const RoomType &type : inputs.data.roomTypes())
                chips->addWidget(new PickChip(type.name, PickLook::normal, [this, id = type.id] { apply({ .roomTypeId = id }); }));
        } else {
            for (const Floor &floor : inputs.data.floors())
                chips->addWidget(new PickChip(floor.name, PickLook::normal, [this, id = floor.id] { apply({ .floorId = id }); }));
        }
        column->addWidget(chipsBox);
    }
    if (!failure.isEmpty()) {
        auto *line = new TextBlock(failure, barFailureLook, &TolloraColors::danger);
        line->setObjectName(u"select-error"_s);
        column->addWidget(line);
    }
    updateGeometry();
    update();
}

// Builds the success message from the first field set, in the order repair, type, floor. An empty
// result means no room would change, and apply() then shows no toast.
QString SelectBar::doneText(const RoomChange &change, int changed) const
{
    if (changed == 0)
        return {};
    const Ctx &ctx = Ctx::of(this);
    const QString rooms = L10nX::rooms(ctx, changed);
    if (change.underRepair)
        return *change.underRepair ? rooms + tr2(ctx, u": under repair"_s, u": মেরামতে"_s)
                                   : rooms + tr2(ctx, u": back in service"_s, u": আবার চালু"_s);
    QString name;
    if (change.roomTypeId) {
        const std::optional<RoomType> type = inputs.data.typeOf(*change.roomTypeId);
        name = type ? type->name : QString();
    } else if (change.floorId) {
        const std::optional<Floor> floor = inputs.data.floorOf(*change.floorId);
        name = floor ? floor->name : QString();
    }
    return tr2(ctx, u"Moved "_s + rooms + u" to "_s + name, rooms + u" "_s + name + u"-এ সরানো হয়েছে"_s);
}

QCoro::Task<> SelectBar::apply(RoomChange change)
{
    if (_busy && !change.roomTypeId && !change.floorId)
        co_return;
    // A copy, since setInputs() can replace the selection during the wait.
    const QStringList ids = inputs.selection;
    int changed = 0;
    for (const QString &id : ids) {
        const std::optional<Room> room = inputs.data.room(id);
        if (!room)
            continue;
        // Counts only rooms that will really differ: with three selected and one already on the
        // chosen floor, the message speaks of two. The request still carries all the ids.
        if ((change.roomTypeId && room->roomTypeId != *change.roomTypeId) || (change.floorId && room->floorId != *change.floorId)
            || (change.underRepair && room->underRepair != *change.underRepair))
            ++changed;
    }
    // Worded before the wait: fresh data arriving meanwhile could already hold the change, and the
    // count would then drop to zero.
    const QString text = doneText(change, changed);
    _busy = true;
    failure.clear();
    redraw.ask();
    auto changing = runSetupChange(this, container, [ids, change](SetupApi &api) { return api.changeRooms(ids, change); });
    const std::optional<QString> failed = co_await changing;
    // Three outcomes: none ends here without touching a member, an empty string is success, and
    // any other text is the failure to show.
    if (!failed)
        co_return;
    _busy = false;
    redraw.ask();
    if (!failed->isEmpty()) {
        // The chooser and the selection stay, for another try.
        failure = *failed;
        Toast::show(this, *failed, true);
        co_return;
    }
    if (!text.isEmpty())
        Toast::show(this, text);
    _picker = Picker::None;
    // Keep this last: the owner's callback can end the selection and with it the bar.
    if (inputs.onCleared)
        inputs.onCleared();
}

void SelectBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = Ctx::of(this).colors;
    if (inputs.floating) {
        // The half pixel centres the 1 px line on whole pixels. The bottom lies sheetRadius below
        // the widget, so the lower corners and border are cut off and the sheet seems to rise from
        // the edge.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, sheetRadius);
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(c.surface);
        painter.drawRoundedRect(box, sheetRadius, sheetRadius);
        return;
    }
    // A stroke straddles its path, so half its width, 0.75, is taken off each side to keep the
    // border from being clipped.
    const qreal inset = boxBorder / 2;
    painter.setPen(QPen(c.primary, boxBorder));
    painter.setBrush(c.blueSoft);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), boxRadius, boxRadius);
}

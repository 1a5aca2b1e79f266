/*
 * Edits the trip of one booking and saves it as a whole. The fields and `purpose` are filled once
 * from the trip given to the constructor, and from then on the widgets hold the truth. Each edit
 * goes through touched(), which marks the card changed, and showState() then turns `editable`,
 * `changed`, `busy` and `purpose` into what is enabled, lit or visible. save() sends what typed()
 * reads and clears the mark after a successful call, which takes the Save button away.
 */
#include "trip_card.h"

#include "card_call.h"
#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/guests/guests_state.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// `code` is the value kept in the trip and sent to the service; the other two are the words on the
// chip in each language.
struct Purpose {
    QString code;
    QString en;
    QString bn;
};

// Made on the first call and shared after that. The order here is the order of the chips.
const QList<Purpose> &purposes()
{
    static const QList<Purpose> all { { u"tourism"_s, u"Tourism"_s, u"বেড়ানো"_s }, { u"work"_s, u"Work"_s, u"কাজ"_s },
        { u"family"_s, u"Family"_s, u"পরিবার"_s }, { u"other"_s, u"Other"_s, u"অন্য"_s } };
    return all;
}

QWidget *labelled(const QString &label, SetupInput *input)
{
    auto *box = new FieldBox(label, input);
    box->setFixedWidth(TripCard::fieldWidth);
    return box;
}

} // namespace

// Builds the fields before the chips and the button, while the other pointers are still null.
// showState() can already be reached through touched() during this time, which is why it checks
// the pointers it uses.
TripCard::TripCard(
    ProviderContainer &container, const Ctx &ctx, Booking shownBooking, const Trip &trip, bool mayEdit, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shownBooking))
    , editable(mayEdit)
    , purpose(trip.purpose)
{
    setObjectName(u"gd-trip"_s);
    const auto field = [this](const QString &text, const QString &key, QValidator *formatter) {
        auto *input = new SetupInput(
            { .onChanged = [this](const QString &) { touched(); }, .inputFormatter = formatter, .key = key });
        // Filling a field may count as an edit through onChanged; the mark is taken back once all
        // three are filled.
        input->setText(text);
        return input;
    };
    from = field(trip.from, u"gd-trip-from"_s, nullptr);
    to = field(trip.to, u"gd-trip-to"_s, nullptr);
    vehicle = field(trip.vehicle, u"gd-trip-vehicle"_s, new UpperFormatter);
    vehicle->lineEdit()->setInputMethodHints(Qt::ImhUppercaseOnly);
    // Starting values are not edits. Without this the Save button could show on a card nobody has
    // touched.
    changed = false;

    auto *inside = new QWidget;
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(
        new StepHead(u"route"_s, tr2(ctx, u"The trip, once for the booking"_s, u"যাত্রা, পুরো বুকিংয়ের জন্য একবার"_s)));
    auto *fields = new QWidget;
    auto *fieldRow = new WrapRow(WrapRow::Align::Start, 12, fields);
    fieldRow->setContentsMargins(0, 0, 0, 0);
    fieldRow->addWidget(labelled(tr2(ctx, u"Coming from"_s, u"কোথা থেকে আসছেন"_s), from));
    fieldRow->addWidget(labelled(tr2(ctx, u"Going to"_s, u"কোথায় যাচ্ছেন"_s), to));
    fieldRow->addWidget(labelled(tr2(ctx, u"Vehicle no."_s, u"গাড়ির নম্বর"_s), vehicle));
    column->addWidget(fields);
    auto *chipBox = new QWidget;
    auto *chipRow = new WrapRow(WrapRow::Align::Start, 8, chipBox);
    chipRow->setContentsMargins(0, 0, 0, 0);
    for (const Purpose &each : purposes()) {
        // Each chip's action carries its own copy of the code, so it does not depend on the loop
        // variable.
        auto *chip = new PickChip(
            tr2(ctx, each.en, each.bn), PickLook::normal, [this, code = each.code] { tapPurpose(code); });
        chip->setObjectName(u"gd-purpose-"_s + each.code);
        chips.insert(each.code, chip);
        chipRow->addWidget(chip);
    }
    column->addWidget(new FieldBox(tr2(ctx, u"Purpose"_s, u"উদ্দেশ্য"_s), chipBox));
    const QPointer<TripCard> self(this);
    auto *button = new GoButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s),
        [self] {
            // The press holds the card weakly and does nothing once the card is destroyed.
            if (self)
                self->save();
        },
        { .icon = u"check"_s, .tone = GoTone::primary });
    button->setObjectName(u"gd-trip-save"_s);
    saveButton = button;
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(button);
    saveRow->addStretch(1);
    column->addLayout(saveRow);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new TolloraCard(inside, { .padding = { 16, 14, 16, 14 } }));
    // Comes last, when fields, chips and button all exist: it lights the chip of the stored
    // purpose and hides Save, as nothing has changed yet.
    showState();
}

// Changes what may be done, not what was typed. If the right to edit is taken away and given back,
// the unsaved text is still there and Save shows again.
void TripCard::setEditable(bool mayEdit)
{
    editable = mayEdit;
    showState();
}

// Filled by position: from, to, purpose, vehicle. A stored purpose that matches no chip lights
// none, yet it is kept and sent back as it was until a chip is tapped.
Trip TripCard::typed() const { return { from->text(), to->text(), purpose, vehicle->text() }; }

// Marks any edit without comparing it to the saved trip, so typing a letter and deleting it still
// leaves Save visible.
void TripCard::touched()
{
    changed = true;
    showState();
}

// Picks one purpose or none. With "work" chosen, a tap on "family" moves the choice there, and a
// second tap on "work" itself clears it to an empty string. Taps are ignored when the card may not
// be edited or a save is running.
void TripCard::tapPurpose(const QString &code)
{
    if (!editable || busy)
        return;
    purpose = purpose == code ? QString() : code;
    touched();
}

void TripCard::showState()
{
    // The pointers are null until the constructor has made each field.
    for (SetupInput *input : { from, to, vehicle })
        if (input)
            input->setEnabled(editable);
    // Compares every chip with the one `purpose`, so at most one is lit, and none when it is
    // empty.
    for (auto each = chips.begin(); each != chips.end(); ++each)
        each.value()->setLook(each.key() == purpose ? PickLook::on : PickLook::normal);
    if (saveButton) {
        saveButton->setVisible(editable && changed);
        saveButton->setBusy(busy);
    }
}

// Sends the trip as it stands when the call is made. If the request throws, the lines after the
// await are skipped, so `changed` stays set and the edits can be saved again.
QCoro::Task<> TripCard::save()
{
    return runCardCall({ this, container, words, busy, [this] { showState(); } }, [this](GuestsApi &api) -> QCoro::Task<bool> {
        const Alive alive(this);
        auto saving = api.trip(booking.id, typed());
        co_await saving;
        // The card can be destroyed during the request; everything below uses its members.
        if (!alive)
            co_return false;
        // Has the booking's guests read again. The fields here are not refilled by that read.
        container.invalidate(guestsProvider(booking.id));
        changed = false;
        Toast::show(this, tr2(words, u"Trip saved"_s, u"যাত্রার তথ্য সেভ হলো"_s));
        co_return true;
    });
}

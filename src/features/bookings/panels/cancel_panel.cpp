/*
 * Builds the body of the cancel window and carries the cancellation through. The chosen chip lands
 * in `reason` through chose(), which also shows or hides the note, and save() checks both before
 * it sends anything. The request goes through writeBooking, so its error toast and its refresh
 * happen there and not here. A booking that comes back closes the window with that booking as its
 * result; on a failed check or write the window is left open for another try.
 */
#include "cancel_panel.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/reason_note.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_api.h"
#include "money_checks.h"
#include "panel_parts.h"
#include "core/widgets/desk/summary_box.h"
#include "core/widgets/form/chip_choices.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int cancelFieldGap = 16;
constexpr int noteMaxLength = 200;
constexpr TextLook guestLook { .size = 15, .weight = QFont::DemiBold };
constexpr TextLook stayLook { .size = 13 };
// Shared by the chip list and chose(), so the chip and the note cannot drift apart. cancelProblem
// compares with its own literal of the same text, so a change here has to be made there too.
const QString otherReason = u"other"_s;

QList<ChipChoice> reasonChoices(const Ctx &ctx)
{
    return {
        { u"guest"_s, tr2(ctx, u"Guest cancelled"_s, u"অতিথি বাতিল করেছেন"_s), {} },
        { u"later"_s, tr2(ctx, u"Trip postponed"_s, u"বেড়ানো পিছিয়েছে"_s), {} },
        { u"mistake"_s, tr2(ctx, u"Booked by mistake"_s, u"ভুল করে বুক হয়েছিল"_s), {} },
        { otherReason, tr2(ctx, u"Other"_s, u"অন্য কারণ"_s), {} },
    };
}

// Joins the dates, length, room count and total with middle dots, all worded by the shared
// formatters so that the line follows the window's language.
QString stayLine(const Ctx &ctx, const Booking &booking)
{
    return BookingWordsX::dayRange(ctx, booking.checkIn.date(), booking.checkOut.date()) + u" · "_s
           + BookingWordsX::stayLength(ctx, booking.kind, booking.length) + u" · "_s
           + L10nX::rooms(ctx, int(booking.roomCount())) + u" · "_s + tr2(ctx, u"Total"_s, u"মোট"_s) + u' '
           + L10nX::money(ctx, booking.money.total);
}

QString freedNote(const Ctx &ctx, const Booking &booking)
{
    const QString rooms = L10nX::rooms(ctx, int(booking.roomCount()));
    QString text = tr2(ctx, rooms + u" become free for these dates at once."_s,
        u"এই তারিখে "_s + rooms + u" সঙ্গে সঙ্গে খালি হয়ে যাবে।"_s);
    // The sentence about the advance is added only when something was paid; with 0 paid the note
    // speaks of the rooms alone.
    if (booking.money.paid > 0) {
        const QString paid = L10nX::money(ctx, booking.money.paid);
        text += u' '
                + tr2(ctx, u"The "_s + paid + u" advance stays recorded as received. Refunds and adjustments come with bills."_s,
                    paid + u" অগ্রিম জমা হিসেবেই থাকবে। ফেরত বা কাটাকাটি আসবে বিলের সাথে।"_s);
    }
    return text;
}

} // namespace

// `shown` has been moved into `booking` by the time the body runs, so everything below reads the
// member and not the parameter.
CancelPanel::CancelPanel(ProviderContainer &container, const Ctx &ctx, Booking shown, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(shown))
{
    setObjectName(u"cancel-booking"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(cancelFieldGap);

    auto *summary = new SummaryBox;
    summary->column()->addWidget(
        new TextBlock(booking.name + u" · "_s + showMobile(booking.mobile), guestLook, &TolloraColors::ink));
    summary->column()->addWidget(new TextBlock(stayLine(ctx, booking), stayLook, &TolloraColors::muted));
    column->addWidget(summary);

    // `reason` is still empty here, so no chip starts out chosen and save() refuses until one is
    // tapped.
    auto *chips = new ChipChoices(reasonChoices(ctx), reason, [this](const QString &key) { chose(key); });
    chips->setObjectName(u"cancel-reasons"_s);
    reasonField = new FieldBox(tr2(ctx, u"Why?"_s, u"কেন?"_s), chips);
    reasonField->setObjectName(u"cancel-why"_s);
    column->addWidget(reasonField);

    note = reasonNote(ctx, reasonField, noteMaxLength, u"cancel-note"_s);
    column->addWidget(note);
    column->addWidget(new InfoNote(freedNote(ctx, booking)));
}

void CancelPanel::chose(const QString &key)
{
    reason = key;
    // A new choice answers the last complaint, so the old error goes at once instead of waiting
    // for the next save.
    showFieldError(reasonField, {});
    const bool other = key == otherReason;
    // Stops when the note is already as it should be: moving from "guest" to "later" changes
    // nothing, and tapping "other" again does not take the focus a second time.
    if (other == note->isVisible())
        return;
    note->setVisible(other);
    if (other)
        note->editor()->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> CancelPanel::save()
{
    const Ctx &ctx = words;
    const QString problem = cancelProblem(ctx, reason, note->text());
    if (!problem.isEmpty()) {
        showFieldError(reasonField, problem);
        co_return;
    }
    // The id, reason and trimmed note are copied out and captured by value, because the request
    // runs across a suspension during which the window may go away.
    const QString id = booking.id;
    const QString why = *reason;
    const QString typed = note->text().trimmed();
    // The draft holds the trimmed note, so adding a space at its end and sending again still
    // counts as the same inputs for the action key.
    const QJsonObject draft{{u"reason"_s, why}, {u"note"_s, typed}};
    auto writing = writeBooking(container, this, cancelling, {id, draft, [id, why, typed](BookingApi &api, WriteKey key) {
        return api.cancel(id, why, typed, std::move(key));
    }});
    const std::optional<Booking> cancelled = co_await writing;
    // None can mean that this panel no longer exists, so no member may be touched on this path.
    // Any error toast has already been shown by writeBooking.
    if (!cancelled)
        co_return;
    const QString number = L10nX::n(ctx, double(booking.number));
    const QString rooms = L10nX::rooms(ctx, int(booking.roomCount()));
    // The toast takes this panel as its context, so it goes up before the window is closed.
    Toast::show(this, tr2(ctx, u"Booking "_s + number + u" cancelled. "_s + rooms + u" free again."_s,
                          u"বুকিং "_s + number + u" বাতিল হলো। "_s + rooms + u" আবার খালি।"_s));
    Overlay::close(this, QVariant::fromValue(*cancelled));
}

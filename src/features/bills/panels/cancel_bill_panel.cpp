/*
 * Asks why a bill is cancelled and then cancels it. The constructor lays out the bill, the reason
 * chips, the note and the notices about the number and any money paid. A tap goes to choose, which
 * stores the code, marks its chip and shows the note for "other" alone. The window's submit runs
 * save, which checks the reason, sends it through writeOnce and either shows the failure at the
 * reason field or refreshes the bills, shows a toast and closes.
 */
#include "cancel_bill_panel.h"

#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/reason_note.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_words.h"
#include "money_rules.h"
#include "core/widgets/form/write_once.h"
#include "features/bills/bill_writes_found.h"
#include "panel_box.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int cancelGap = 16;
constexpr int chipGap = 8;
// These codes are sent as the reason, and their order is the order of the chips, which choose
// relies on. "other" is the one that opens the note.
const QStringList cancelReasons { u"wrong"_s, u"guest"_s, u"twice"_s, u"other"_s };

// The text starts with its own separator so it can be added straight after the total; a bill
// without a time gives an empty string and leaves no stray dot.
QString madeWhen(const Ctx &c, const Bill &bill)
{
    if (!bill.madeAt)
        return {};
    const QDateTime at = bill.madeAt->toLocalTime();
    return u" · "_s + BookingWordsX::day(c, at.date()) + u", "_s + BookingWordsX::time(c, at);
}

// The accent box that says the number is never given again.
QWidget *numberKept(const Ctx &c, const QString &number)
{
    auto *text = new KitLabel(tr2(c, u"The number "_s + number + u" stays used and shows as Cancelled. It is never given again."_s,
                                  u"নম্বর "_s + number + u" ব্যবহৃত থাকবে, “বাতিল” দেখাবে। এই নম্বর আর কাউকে দেওয়া হবে না।"_s),
        13, QFont::Medium, &TolloraColors::accentInk);
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 10);
    row->addWidget(new GlyphView(u"info_outline"_s, 18, &TolloraColors::accentInk), 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return new PanelBox({ line }, &TolloraColors::accentSoft);
}

} // namespace

CancelBillPanel::CancelBillPanel(ProviderContainer &container, const Ctx &ctx, Bill shown, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , bill(std::move(shown))
{
    setObjectName(u"cancel-bill"_s);
    QVBoxLayout *column = columnOf(this, cancelGap);
    column->addWidget(new PanelBox(boxLines(bill.number + u" · "_s + bill.guestName,
        tr2(ctx, u"Bill total"_s, u"বিলের মোট"_s) + u' ' + L10nX::money(ctx, bill.total) + madeWhen(ctx, bill))));

    // The chips sit in a host widget of their own so that the whole wrapping row can be the
    // content of one field, which is also where errors about the reason appear.
    auto *chipsHost = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, chipGap, chipsHost);
    for (const QString &code : cancelReasons) {
        // The code is copied into the handler, since the loop variable ends with each turn.
        auto *chip = new PickChip(billCancelReason(ctx, code, {}), PickLook::normal, [this, code] { choose(code); });
        chip->setObjectName(u"cx-"_s + code);
        wrap->addWidget(chip);
        chips.append(chip);
    }
    reasonField = new FieldBox(tr2(ctx, u"Why"_s, u"কারণ"_s), chipsHost);
    column->addWidget(reasonField);

    note = reasonNote(ctx, reasonField, noteMaxLength, u"cx-note"_s);
    column->addWidget(note);
    column->addWidget(numberKept(ctx, bill.number));
    // With nothing paid there is no money to account for, so the notice is left out.
    if (bill.paid > 0) {
        const QString paid = L10nX::money(ctx, bill.paid);
        const QString booking = L10nX::n(ctx, double(bill.bookingNumber));
        column->addWidget(new InfoNote(tr2(ctx, paid + u" already paid stays with booking "_s + booking + u" and goes on the new bill."_s,
            u"জমা "_s + paid + u" বুকিং "_s + booking + u"-এ থাকবে, নতুন বিলে যাবে।"_s)));
    }
    column->addWidget(new KitLabel(tr2(ctx, u"Then make the bill again: it opens filled in, with the next number."_s,
                                       u"তারপর আবার বিল তৈরি করুন: সব ভরা থাকবে, পরের নম্বরে।"_s),
        12.5, QFont::Normal, &TolloraColors::muted));
}

void CancelBillPanel::choose(const QString &code)
{
    chosen = code;
    // Chips and codes are matched by position, so both lists must be filled in the same order.
    // Every chip is set again, which clears the earlier pick without remembering it.
    for (int at = 0; at < chips.size(); ++at)
        chips[at]->setLook(cancelReasons[at] == code ? PickLook::on : PickLook::normal);
    // A new choice answers the earlier complaint, so the field's error goes away at once.
    showFieldError(reasonField, {});
    // Another reason hides the note and keeps what it holds.
    note->setVisible(code == u"other"_s);
}

QCoro::Task<> CancelBillPanel::save()
{
    // This check must report an unset reason, because `*chosen` is read further down without
    // another test.
    const QString problem = cancelBillProblem(words, chosen, note->text());
    if (!problem.isEmpty()) {
        showFieldError(reasonField, problem);
        co_return;
    }
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api)
        co_return;
    // Set up before the wait so that the code after it can tell whether the panel still exists.
    // The id, reason and note are copied for the same stretch, as the user may change them
    // meanwhile.
    const Alive alive(this);
    const QString id = bill.id.value_or(QString());
    const QString why = *chosen;
    const QString typed = note->text().trimmed();
    QString failure;
    auto writing = writeOnce<Bill>(this, cancelling, QJsonObject { { u"reason"_s, why }, { u"note"_s, typed } },
        [api, id, why, typed](WriteKey key) { return api->cancel(id, why, typed, std::move(key)); },
        [this]() -> const Ctx & { return words; }, failure, [api, id] { return cancelFound(api, id); });
    const std::optional<Bill> cancelled = co_await writing;
    // Nothing of the panel may be touched before this test, not even to show an error.
    if (!alive)
        co_return;
    if (!cancelled) {
        // The cancelling may have gone through without an answer, so the bill and its booking are
        // loaded again while the panel stays open for another try.
        if (cancelling.isUnconfirmed())
            refreshBills(container, bill.id, bill.bookingId);
        showFieldError(reasonField, failure);
        co_return;
    }
    // On success the ids come from the returned bill; the failure path above has no answer and
    // uses the panel's own copy.
    refreshBills(container, cancelled->id, cancelled->bookingId);
    // The toast is shown from this widget, so it has to come before the window is closed.
    Toast::show(this, tr2(words, u"Bill "_s + cancelled->number + u" cancelled. Make it again from the booking."_s,
                              u"বিল "_s + cancelled->number + u" বাতিল হলো। বুকিং থেকে আবার তৈরি করুন।"_s));
    Overlay::close(this, {});
}

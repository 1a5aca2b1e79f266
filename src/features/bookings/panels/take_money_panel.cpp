/*
 * Builds a form for taking a payment on a booking and sends it. Each edit of the amount clears the
 * shown error and runs relabel(), which keeps the button's words in step. save() reads the field
 * again, checks it, and only then writes under the `payment` key. A failed check or a write
 * without a result leaves the window open; success shows a toast and closes the overlay with the
 * booking that came back.
 */
#include "take_money_panel.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/money_box.h"
#include "core/overlay/overlay.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_api.h"
#include "money_checks.h"
#include "panel_parts.h"
#include "core/widgets/desk/summary_box.h"
#include "core/widgets/form/chip_choices.h"

#include <QJsonObject>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int takeFieldGap = 16;
constexpr TextLook payerLook { .size = 15, .weight = QFont::DemiBold };
constexpr TextLook dueLook { .size = 13 };

} // namespace

TakeMoneyPanel::TakeMoneyPanel(
    ProviderContainer &container, const Ctx &ctx, Booking booking, const QStringList &modes, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , booking(std::move(booking))
    , modes(modes)
    , mode(modes.isEmpty() ? std::nullopt : std::optional(modes.first()))
    , take(new BusyCreateButton({}, {}))
{
    setObjectName(u"take-money"_s);
    // The button has no parent and joins no layout here; it is reached through takeButton() to be
    // placed, while relabel() keeps writing its label.
    take->setObjectName(u"take-money-go"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(takeFieldGap);

    auto *summary = new SummaryBox;
    summary->column()->addWidget(new TextBlock(this->booking.name, payerLook, &TolloraColors::ink));
    summary->column()->addWidget(new TextBlock(
        tr2(ctx, u"Due now "_s, u"এখন বাকি "_s) + L10nX::money(ctx, heldDue(this->booking.money.due())), dueLook,
        &TolloraColors::muted));
    column->addWidget(summary);

    const QString label = tr2(ctx, u"Amount"_s, u"টাকার অঙ্ক"_s);
    amount = new MoneyInput({ .semanticsLabel = label,
        .onChanged = [this](const QString &) {
            showError({});
            relabel();
        },
        .key = u"take-amount"_s });
    amountField = new FieldBox(label, amount);
    amountField->setObjectName(u"take-amount-field"_s);
    // Set once `amount` and `amountField` both exist, so a change reported by this call finds
    // everything its handler uses.
    amount->setText(QString::number(boxRupees(heldDue(this->booking.money.due()))));
    column->addWidget(amountField);

    QList<ChipChoice> choices;
    for (const QString &key : modes)
        choices.append({ key, paymentLabel(ctx, key), paymentIcon(key) });
    auto *chips = new ChipChoices(choices, mode, [this](const QString &key) { mode = key; });
    chips->setObjectName(u"take-modes"_s);
    column->addWidget(new FieldBox(tr2(ctx, u"How they paid"_s, u"কীভাবে দিলেন"_s), chips));
    // Gives the button its first label from the prefilled amount, whether or not setText()
    // reported a change.
    relabel();
}

void TakeMoneyPanel::relabel()
{
    const Ctx &ctx = words;
    const int typed = amount ? moneyOf(amount).value_or(0) : 0;
    // The Bengali label puts the verb last, so the amount leads there and follows in English.
    // Amounts below 1, and a field without a readable amount, get the plain label.
    take->setLabel(typed >= 1 ? tr2(ctx, u"Take "_s + L10nX::money(ctx, typed), L10nX::money(ctx, typed) + u" নিন"_s)
                              : tr2(ctx, u"Take money"_s, u"টাকা নিন"_s));
}

void TakeMoneyPanel::showError(const QString &text)
{
    if (!amountField || amountField->noteShown() == text)
        return;
    amount->setError(!text.isEmpty());
    amountField->setNote({}, text);
}

QCoro::Task<> TakeMoneyPanel::save()
{
    const Ctx &ctx = words;
    const qint64 typed = moneyOf(amount).value_or(0);
    const double due = booking.money.due();
    // `mode` is empty when the window was given no modes; `*mode` below is reached only when this
    // check returns no text.
    const QString problem = takeMoneyProblem(ctx, typed, due, mode);
    if (!problem.isEmpty()) {
        showError(problem);
        co_return;
    }
    // The amount sent is worked out from the typed figure and the exact due, so it can differ from
    // the typed one, which the toast reports.
    const double sent = takeMoneyAmount(typed, due);
    const QString id = booking.id;
    const QString how = *mode;
    const QJsonObject draft{{u"amount"_s, sent}, {u"mode"_s, how}};
    auto writing = writeBooking(container, this, payment, {id, draft, [id, sent, how](BookingApi &api, WriteKey key) {
        return api.pay(id, sent, how, std::move(key));
    }});
    const std::optional<Booking> paid = co_await writing;
    if (!paid)
        co_return;
    const QString number = L10nX::n(ctx, double(booking.number));
    const QString money = L10nX::money(ctx, double(typed));
    // Asked for before the close, while this panel is still in its window.
    Toast::show(this, tr2(ctx, u"Took "_s + money + u" for booking "_s + number,
                          u"বুকিং "_s + number + u"-এর "_s + money + u" নেওয়া হলো"_s));
    Overlay::close(this, QVariant::fromValue(*paid));
}

/*
 * Builds one column of time and money widgets once, then brings it up to date from the booking and
 * the panel's state on each showRead(). The clock box and the money box stay in place and only get
 * new text, errors and mode, while the keyed slots around them are filled by small builder
 * methods. What the user types leaves through the action callbacks and comes back as state on a
 * later showRead().
 */
#include "check_in_time_money.h"

#include "check_in_parts.h"
#include "check_in_words.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/widgets/desk/clock_box.h"
#include "core/widgets/desk/clock_words.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/money_take.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int moneyColumnGap = 16;
constexpr int checkOutWidth = 200;

IconNoteBox::Tint earlyTint(const TolloraColors &c) { return { c.accentSoft, c.accentSoft, c.accentInk }; }

// Two payments give one line joined by a dot, and no payments give a dash, so the row beside the
// paid sum is not left blank.
QString paymentsWords(const Ctx &ctx, const Booking &booking)
{
    QStringList each;
    for (const PaymentEntry &payment : booking.payments)
        each << L10nX::money(ctx, payment.amount) + u" "_s + paymentLabel(ctx, payment.mode);
    return each.isEmpty() ? u"—"_s : each.join(u" · "_s);
}

} // namespace

// With a check-in time of 14:00, a typed 12:30 is 5400 seconds before it and gives 90. A typed
// 15:00 gives -60, which is held at 0.
qint64 earlyMinutes(const Booking &booking, const QString &timeText, const QDateTime &now)
{
    if (booking.kind != u"night"_s)
        return 0;
    // Text that does not read as a time counts as not early. Saying what is wrong with it is left
    // to state.timeError.
    const std::optional<QDateTime> typed = clockToday(timeText, now.date());
    if (!typed)
        return 0;
    // Only the time of day comes from the booking; the date is today's. A booking made for another
    // day is still measured against today's check-in hour.
    const QDateTime due(now.date(), QTime(booking.checkIn.time().hour(), booking.checkIn.time().minute()));
    return std::max<qint64>(0, typed->secsTo(due) / 60);
}

// The parameter is called a so that the body's actions means the member. By then a has been moved
// from, and the callbacks below must read the copy that lives as long as the widget.
CheckInTimeMoney::CheckInTimeMoney(const Ctx &ctx, const QStringList &modes, TimeMoneyActions a, QWidget *parent)
    : QWidget(parent)
    , ctx(ctx)
    , actions(std::move(a))
{
    QVBoxLayout *column = columnOf(this, moneyColumnGap);
    column->addWidget(new StepHead(u"schedule"_s, tr2(ctx, u"Time and money"_s, u"সময় ও টাকা"_s)));
    auto *timeRow = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 14, timeRow);
    row->setItemAlignment(Qt::AlignTop);
    clockBox = new ClockBox({ .label = tr2(ctx, u"Checked in at"_s, u"চেক-ইনের সময়"_s),
        .hint = tr2(ctx, u"Now, or when they really came"_s, u"এখন, বা যখন সত্যি এসেছিলেন"_s),
        .key = u"ci-time"_s,
        .now = actions.now,
        .onEdited = [this] { actions.timeEdited(clockBox->text()); } });
    row->addWidget(clockBox);
    checkOutPart = new KeyedSlot;
    row->addWidget(checkOutPart);
    column->addWidget(timeRow);
    // The order of this list is the order on screen: the early note stands above the money so far.
    for (KeyedSlot **part : { &earlyPart, &soFarPart }) {
        *part = new KeyedSlot;
        column->addWidget(*part);
    }
    moneyTake = new MoneyTake(ctx, { .amountKey = u"ci-amount"_s,
        .modes = modes,
        .onAmountChanged = [this] { actions.amountEdited(moneyTake->amountText()); },
        .onMode = actions.mode });
    column->addWidget(moneyTake);
    duePart = new KeyedSlot;
    column->addWidget(duePart);
    auto *ids = new InfoNote(tr2(ctx,
                                 u"Every guest’s ID: after the check-in a window opens to take each guest’s ID, children "
                                 u"too. The check-in never waits for it."_s,
                                 u"প্রত্যেক অতিথির আইডি: চেক-ইনের পরে একটা জানলা খুলবে, সেখানে প্রত্যেকের আইডি নিন, "
                                 u"বাচ্চাদেরও। চেক-ইন এর জন্য আটকায় না।"_s),
        nullptr, u"badge"_s);
    ids->setObjectName(u"ci-ids-line"_s);
    column->addWidget(ids);
    // The stretch takes up spare height, so the parts stay together at the top.
    column->addStretch(1);
}

void CheckInTimeMoney::showRead(const CheckInData &data, const CheckInState &state)
{
    // Written only when box and state differ, so a redraw that brings back the same text leaves
    // the box alone while the user types.
    if (clockBox->text() != state.timeText)
        clockBox->setText(state.timeText);
    clockBox->setError(state.timeError);
    const Booking &b = data.booking;
    checkOutPart->fill(b.checkOut.toString(Qt::ISODate) + QString::number(b.length) + QString::number(b.adults)
            + u"/"_s + QString::number(b.children),
        [&] { return checkOutBox(data); });
    const qint64 early = earlyMinutes(b, state.timeText, data.now);
    // The minutes and the check-in time are what the note tells, so they make its key. At 0
    // minutes the builder gives no widget.
    earlyPart->fill(QString::number(early) + b.checkIn.toString(Qt::ISODate), [&] { return earlyNote(data, state); });
    QStringList paid;
    for (const PaymentEntry &payment : b.payments)
        paid << QString::number(payment.amount) + payment.mode;
    soFarPart->fill(QString::number(b.money.total) + QString::number(b.money.paid) + paid.join(u','),
        [&] { return moneySoFar(data); });
    // The box is hidden rather than removed, so its contents are still there if the right to
    // collect comes back.
    moneyTake->setVisible(data.canCollect);
    moneyTake->setError(state.moneyError);
    moneyTake->showMode(state.mode);
    // The due is held at zero but this difference is not: 1500 due with 500 typed leaves 1000,
    // with 2000 typed it is -500.
    const double dueAfter = data.due() - data.amount(state);
    duePart->fill(QString::number(dueAfter), [&] {
        auto *bar = new DueBar(dueAfter, tr2(ctx, u"Due after this"_s, u"এরপর বাকি"_s));
        bar->setObjectName(u"ci-due"_s);
        return bar;
    });
}

QWidget *CheckInTimeMoney::checkOutBox(const CheckInData &data) const
{
    const Booking &b = data.booking;
    auto *box = new QWidget;
    box->setMinimumWidth(checkOutWidth);
    QVBoxLayout *column = columnOf(box, 4);
    column->addWidget(new KitLabel(tr2(ctx, u"Check-out"_s, u"চেক-আউট"_s), 12.5, QFont::Normal, &TolloraColors::muted));
    column->addWidget(new KitLabel(BookingWordsX::dayDate(ctx, b.checkOut) + u" · "_s + BookingWordsX::time(ctx, b.checkOut),
        15, QFont::DemiBold, &TolloraColors::ink));
    column->addWidget(new KitLabel(stayPeopleWords(ctx, b), 12.5, QFont::Normal, &TolloraColors::muted));
    return box;
}

// Asks earlyMinutes() again with the inputs showRead() used, so the words agree with the slot's
// key.
QWidget *CheckInTimeMoney::earlyNote(const CheckInData &data, const CheckInState &state) const
{
    const qint64 minutes = earlyMinutes(data.booking, state.timeText, data.now);
    if (minutes <= 0)
        return nullptr;
    // Built only to print its time of day; today's date matches the one earlyMinutes() measures
    // against.
    const QDateTime due(data.now.date(), data.booking.checkIn.time());
    auto *box = new IconNoteBox(earlyTint, u"schedule"_s);
    box->setObjectName(u"ci-early"_s);
    box->inside()->addWidget(new KitLabel(
        earlyWords(ctx, minutes, BookingWordsX::time(ctx, due)), 13, QFont::Normal, &TolloraColors::ink));
    return box;
}

// The paid figure is the booking's own sum, not one added up here from the payments listed beside
// it.
QWidget *CheckInTimeMoney::moneySoFar(const CheckInData &data) const
{
    const Booking &b = data.booking;
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 0);
    column->addWidget(new MoneyLine(tr2(ctx, u"Total"_s, u"মোট"_s),
        L10nX::rooms(ctx, int(b.roomCount())) + u" · "_s + BookingWordsX::stayLength(ctx, b.kind, b.length),
        L10nX::money(ctx, b.money.total)));
    column->addWidget(new MoneyLine(tr2(ctx, u"Paid so far"_s, u"এ পর্যন্ত দেওয়া"_s), paymentsWords(ctx, b),
        L10nX::money(ctx, b.money.paid), true));
    return box;
}

/*
 * Draws one payment as an icon beside two lines of text. The icon and the wording both look at the
 * kind before the mode, so a refund by UPI gets the undo arrow and reads as given back, with the
 * mode after it. paymentWords() builds the upper line without needing a widget.
 */
#include "payment_row.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/pane_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TextLook paymentAmountLook { .size = 14, .weight = 600 };
const TextLook paymentByLook { .size = 12 };

QString paymentIcon(const PaymentLine &line)
{
    if (line.kind == u"refund"_s)
        return u"undo"_s;
    if (line.kind == u"moved_out"_s || line.kind == u"moved_in"_s)
        return u"swap_horiz"_s;
    if (line.mode == u"cash"_s)
        return u"payments"_s;
    if (line.mode == u"upi"_s)
        return u"qr_code_2"_s;
    if (line.mode == u"card"_s)
        return u"credit_card"_s;
    if (line.mode == u"bank"_s)
        return u"account_balance"_s;
    // A mode not listed above still gets an icon, the general wallet.
    return u"account_balance_wallet"_s;
}

QString howWords(const Ctx &ctx, const PaymentLine &line)
{
    // Both kinds of move build their sentence around this number, so a moved line needs
    // `otherBooking` set; other kinds don't use it.
    const QString other = line.otherBooking ? BookingWordsX::bookingNo(ctx, *line.otherBooking) : QString();
    if (line.kind == u"refund"_s)
        return tr2(ctx, u"Given back"_s, u"ফেরত দেওয়া"_s) + u" · "_s + paymentLabel(ctx, line.mode);
    // The booking number ends the English phrase but leads the Bengali one, so each language joins
    // its own.
    if (line.kind == u"moved_out"_s)
        return tr2(ctx, u"Moved to "_s + other, other + u"-এ সরানো"_s);
    if (line.kind == u"moved_in"_s)
        return tr2(ctx, u"Moved from "_s + other, other + u" থেকে এসেছে"_s);
    return paymentLabel(ctx, line.mode);
}

} // namespace

QString paymentWords(const Ctx &ctx, const PaymentLine &line)
{
    // The sign is taken off before formatting so that it stands before the currency mark: −1500
    // becomes "− ₹1,500".
    const QString amount = line.amount < 0 ? u"− "_s + L10nX::money(ctx, -line.amount) : L10nX::money(ctx, line.amount);
    QString words = amount + u" · "_s + howWords(ctx, line);
    // Only money taken is marked as an advance; a refund or move with the flag set is not.
    if (line.advance && line.kind == u"taken"_s)
        words += u" · "_s + tr2(ctx, u"Advance"_s, u"অগ্রিম"_s);
    if (line.billNumber && !line.billNumber->isEmpty())
        words += u" · "_s + *line.billNumber;
    return words;
}

PaymentRow::PaymentRow(const Ctx &ctx, const PaymentLine &line, QWidget *trailing, QWidget *parent)
    : QWidget(parent)
{
    QHBoxLayout *row = rowOf(this, 10, { 0, 8, 0, 8 });
    // Aligned to the top, the icon stays beside the amount when the words wrap.
    row->addWidget(new GlyphView(paymentIcon(line), iconSize, &TolloraColors::muted), 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(2);
    words->addWidget(new TextBlock(paymentWords(ctx, line), paymentAmountLook, &TolloraColors::ink));
    words->addWidget(new TextBlock(
        line.takenBy + u" · "_s + relativeTime(ctx, line.takenAt), paymentByLook, &TolloraColors::muted));
    row->addLayout(words, 1);
    // Adding the control to the layout makes it the row's child, so it is deleted with the row.
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
}

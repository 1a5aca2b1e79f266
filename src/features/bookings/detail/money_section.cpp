/*
 * Builds the Money section of a booking's detail as a column of widgets. The prices are first
 * turned into MoneyLine values, by billLines when there is a bill and by bookedLines otherwise,
 * and linesBox then makes a MoneyRow from each. The payments follow, then the advance, balance and
 * account parts as the plan asks for them. No state is kept here: which payment is being asked
 * about comes in through PaymentAsk, and the buttons answer through its callbacks or open other
 * panels.
 */
#include "money_section.h"

#include "bill_sections.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/room_tags.h"
#include "features/accounts/accounts_screens.h"
#include "features/bills/bill_screens.h"
#include "features/bills/payment_row.h"
#include "features/bookings/panels/booking_panels.h"
#include "kept_notes.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The first block sits closer to the heading than the blocks do to each other; moneySection makes
// up the difference with a spacer.
constexpr int moneyHeadGap = 8;
constexpr int moneyBlockGap = 10;
// Shared by the box and the fill of its last row, so that the two curves stay in step.
constexpr qreal linesRadius = 12;
const TextLook moneyLabelLook { .size = 14, .weight = 600 };
const TextLook moneyTotalLabelLook { .size = 16, .weight = 700 };
const TextLook moneySubLook { .size = 12 };
const TextLook moneyNoteLook { .size = 12, .lineHeight = 1.35 };
const TextLook moneyAmountLook { .size = 14, .weight = 700 };
const TextLook moneyTotalAmountLook { .size = 18, .weight = 700 };
const TextLook balanceLabelLook { .size = 14, .weight = 600 };
const TextLook balanceAmountLook { .size = 20, .weight = 700 };
const TextLook noPaymentLook { .size = 12.5 };

enum class RowKind { plain, season, total };

// One row's content, worked out before any widget exists. A set season adds a tag and the tint,
// and total switches to the larger looks; if both are set, the row is painted as a total.
struct MoneyLine {
    QString label;
    QString sub;
    double amount = 0;
    std::optional<QString> season;
    QStringList notes;
    bool total = false;
};

// One row of the lines box; a season row fades from the season tint, a total row is filled.
class MoneyRow final : public QWidget {
public:
    MoneyRow(const Ctx &ctx, const MoneyLine &line, bool lastInBox)
        : kind(line.total ? RowKind::total : line.season ? RowKind::season : RowKind::plain)
        , lastInBox(lastInBox)
    {
        QHBoxLayout *row = rowOf(this, 12, { 14, 10, 14, 10 });
        auto *left = new QVBoxLayout;
        left->setSpacing(3);
        left->addWidget(new TextBlock(line.label, line.total ? moneyTotalLabelLook : moneyLabelLook, &TolloraColors::ink));
        if (line.season)
            left->addWidget(new SeasonTag(*line.season), 0, Qt::AlignLeft);
        if (!line.sub.isEmpty())
            left->addWidget(new TextBlock(line.sub, moneySubLook, &TolloraColors::muted));
        for (const QString &note : line.notes) {
            auto *noteRow = new QHBoxLayout;
            noteRow->setSpacing(5);
            // Aligned to the top, so the lock stays beside the first line if the note runs over
            // several.
            noteRow->addWidget(new GlyphView(u"lock"_s, 12, &TolloraColors::muted), 0, Qt::AlignTop);
            noteRow->addWidget(new TextBlock(note, moneyNoteLook, &TolloraColors::muted), 1);
            left->addLayout(noteRow);
        }
        row->addLayout(left, 1);
        row->addWidget(new TextBlock(L10nX::money(ctx, line.amount), line.total ? moneyTotalAmountLook : moneyAmountLook,
                           &TolloraColors::ink, Qt::AlignRight),
            0, Qt::AlignTop);
    }

protected:
    // A plain row paints nothing and lets the box's surface show through. The colours are looked
    // up at each paint and not stored in the row.
    void paintEvent(QPaintEvent *) override
    {
        if (kind == RowKind::plain)
            return;
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The last row keeps the box's lower corners.
        const QRectF area = QRectF(rect());
        QPainterPath shape;
        if (lastInBox) {
            // The rows stand one pixel inside the box's border, so the inner curve is 12 - 1 = 11.
            const qreal r = linesRadius - 1;
            QPainterPath top;
            top.addRect(area.adjusted(0, 0, 0, -area.height() / 2));
            shape.addRoundedRect(area, r, r);
            // Joining the upper half as a plain rectangle squares off the top corners and leaves
            // the lower two rounded. In a row 40 high the rectangle covers 0 to 20.
            shape = shape.united(top);
        } else {
            shape.addRect(area);
        }
        if (kind == RowKind::total) {
            painter.fillPath(shape, c.fill);
            return;
        }
        // The tint runs out at three quarters of the width: in a row 400 wide it is full at 0 and
        // gone at 300. Past the last stop the gradient holds its end colour, the same yellow with
        // alpha 0, so the right-hand quarter stays clear.
        QLinearGradient fade(area.left(), 0, area.left() + area.width() * 0.75, 0);
        fade.setColorAt(0, c.yellowSoft);
        QColor clear = c.yellowSoft;
        clear.setAlpha(0);
        fade.setColorAt(1, clear);
        painter.fillPath(shape, fade);
    }

private:
    RowKind kind;
    bool lastInBox;
};

// A one-pixel line across, in the line colour.
class Rule final : public QWidget {
public:
    Rule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

// The surface block around the rows; the rows stand inside its border.
QWidget *linesBox(const Ctx &ctx, const QList<MoneyLine> &lines)
{
    auto *rows = new QWidget;
    QVBoxLayout *column = columnOf(rows, 0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Drawn before each row but the first, so that no rule is left hanging under the last one.
        if (i > 0)
            column->addWidget(new Rule);
        column->addWidget(new MoneyRow(ctx, lines[i], i == lines.size() - 1));
    }
    auto *box = new DetailBox(rows, { .fill = &TolloraColors::surface, .radius = linesRadius, .padding = { 1, 1, 1, 1 } });
    box->setObjectName(u"detail-lines"_s);
    return box;
}

// Starts with its own separator, so callers append it straight to the text before it.
QString eachRate(const Ctx &ctx, double rate)
{
    const QString money = L10nX::money(ctx, rate);
    return tr2(ctx, u" · "_s + money + u" each"_s, u" · প্রতিটি "_s + money);
}

QString childWords(const Ctx &ctx, qint64 children)
{
    const QString count = L10nX::n(ctx, double(children));
    // The Bangla wording is the same for every count; only the English noun changes for a single
    // child.
    if (L10nX::isBn(ctx))
        return count + u" জন শিশু"_s;
    return children == 1 ? u"1 child"_s : count + u" children"_s;
}

// Describes one rate part of a line. alone tells it that the line has no other part, which decides
// how the nights are worded.
MoneyLine partLine(const DetailParts &p, const BookingLine &line, const RatePart &part, bool alone)
{
    const Ctx &ctx = p.ctx;
    const Booking &booking = p.booking;
    MoneyLine row;
    row.label = line.roomTypeName;
    if (part.noAc)
        row.label += tr2(ctx, u" without AC"_s, u" এসি ছাড়া"_s);
    if (line.roomId)
        row.label += u" · "_s + booking.numberOf(*line.roomId).value_or(QString());
    const QString rooms = L10nX::rooms(ctx, int(line.rooms));
    // When one base rate covers the line, the length of the stay says enough. Otherwise the nights
    // are listed, because the line's rows differ by night; a lone season part lists its nights
    // too.
    if (alone && !part.seasonId)
        row.sub = rooms + u" · "_s + BookingWordsX::stayLength(ctx, booking.kind, booking.length) + eachRate(ctx, part.rate);
    else
        row.sub = rooms + u" · "_s + BookingWordsX::nightList(ctx, part.nights) + u" · "_s
            + BookingWordsX::stayLength(ctx, booking.kind, part.nights.size()) + eachRate(ctx, part.rate);
    // Rooms times nights times rate: 2 rooms for 3 nights at 1500 come to 9000.
    row.amount = double(line.rooms) * double(part.nights.size()) * part.rate;
    if (part.seasonId)
        row.season = part.seasonName;
    return row;
}

QList<MoneyLine> bookedLines(const DetailParts &p)
{
    const Ctx &ctx = p.ctx;
    const Booking &booking = p.booking;
    const BookingMoney &money = booking.money;
    const QString stay = BookingWordsX::stayLength(ctx, booking.kind, booking.length);
    QList<MoneyLine> lines;
    for (const BookingLine &line : booking.lines) {
        const QList<RatePart> parts = booking.partsOf(line);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            MoneyLine row = partLine(p, line, parts[i], parts.size() == 1);
            // The notes concern the whole line, so they hang once under its last part and not
            // under each. They need the setup, which holds the seasons to compare with.
            if (i == parts.size() - 1 && p.setup && !booking.cancelled())
                row.notes = keptNotes(ctx, booking, line, *p.setup);
            lines << row;
        }
    }
    if (money.extraAdults > 0) {
        const QString extra = L10nX::n(ctx, double(money.extraAdults));
        const QString included = L10nX::n(ctx, double(money.guestsIncluded));
        const QString rate = L10nX::money(ctx, booking.extraAdultRate);
        lines << MoneyLine { .label = tr2(ctx, u"Extra adults"_s, u"বাড়তি বড় অতিথি"_s),
            .sub = tr2(ctx, extra + u" above the "_s + included + u" in the rate · "_s + stay + u" · "_s + rate,
                u"ভাড়ার "_s + included + u" জনের বেশি "_s + extra + u" জন · "_s + stay + u" · "_s + rate),
            .amount = money.extraAmount };
    }
    // Tested by amount and not by the number of children, so children who add nothing to the price
    // get no row.
    if (money.childAmount > 0)
        lines << MoneyLine { .label = tr2(ctx, u"Children"_s, u"শিশু"_s),
            .sub = childWords(ctx, booking.children) + u" · "_s + stay + u" · "_s + L10nX::money(ctx, booking.childRate),
            .amount = money.childAmount };
    const bool gst = p.setup && !p.setup->hotel().gstin.isEmpty() && !booking.cancelled();
    // Taken from booking.money and not added up from the rows above, so a change to how a row gets
    // its amount does not reach the total. It has to be the last row, as it closes the box.
    lines << MoneyLine { .label = tr2(ctx, u"Total"_s, u"মোট"_s),
        .sub = gst ? tr2(ctx, u"+ GST on the bill"_s, u"+ বিলে জিএসটি"_s) : QString(),
        .amount = money.total,
        .total = true };
    return lines;
}

// Once there is a bill, its total stands in place of the booked rows. isCharge() picks the wording
// for a cancellation.
QList<MoneyLine> billLines(const Ctx &ctx, const BookingBill &bill)
{
    return { MoneyLine { .label = bill.isCharge() ? tr2(ctx, u"Cancellation charge"_s, u"বাতিলের চার্জ"_s)
                                                  : tr2(ctx, u"Bill total"_s, u"বিলের মোট"_s),
        .sub = bill.number,
        .amount = bill.total,
        .total = true } };
}

// A payment, with a line above it from the second on.
class PaymentBlock final : public QWidget {
public:
    explicit PaymentBlock(bool ruled)
        : ruled(ruled)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (ruled)
            QPainter(this).fillRect(QRect(0, 0, width(), 1), Ctx::of(this).colors.line);
    }

private:
    bool ruled;
};

QWidget *paymentBlock(const DetailParts &p, const PaymentAsk &ask, const PaymentEntry &payment, bool ruled)
{
    const Ctx &ctx = p.ctx;
    auto *block = new PaymentBlock(ruled);
    block->setObjectName(u"payment-"_s + payment.id);
    // The top margin of 1 keeps the content clear of the line that PaymentBlock paints in its
    // first pixel row.
    QVBoxLayout *column = columnOf(block, 6, { 0, 1, 0, 4 });
    const bool asked = ask.asking == payment.id;
    QWidget *remove = nullptr;
    if (removable(p.plan, payment) && !asked) {
        // The callback runs long after this call has returned, so ask and the id are captured by
        // value.
        remove = new SmallButton(tr2(ctx, u"Remove"_s, u"সরান"_s), [ask, id = payment.id] { ask.ask(id); }, {}, {}, true);
        remove->setObjectName(u"payment-remove-"_s + payment.id);
    }
    column->addWidget(new PaymentRow(ctx,
        { payment.amount, payment.mode, payment.kind, payment.advance, payment.takenBy, payment.takenAt,
            payment.billNumber, payment.otherBooking },
        remove));
    if (asked) {
        const QString amount = L10nX::money(ctx, payment.amount);
        // An empty optional closes the question and leaves the payment alone.
        auto *keep = new SmallButton(tr2(ctx, u"Keep"_s, u"থাকুক"_s), [ask] { ask.ask(std::nullopt); });
        keep->setObjectName(u"payment-keep"_s);
        // The removal is requested only from here, with the button's own copy of the payment.
        auto *confirm = new DangerButton(tr2(ctx, u"Remove"_s, u"সরান"_s), [ask, payment] { ask.remove(payment); }, ask.busy);
        confirm->setObjectName(u"payment-remove-confirm"_s);
        auto *box = new DangerBox(tr2(ctx, u"Remove this "_s + amount + u" entry? History keeps a note."_s,
                                      amount + u"-এর এই জমা সরাবেন? ইতিহাসে লেখা থাকবে।"_s),
            { keep, confirm });
        box->setObjectName(u"payment-ask"_s);
        column->addWidget(box);
    }
    return block;
}

// Returns null when the plan does not offer it, when there is no setup, or when no action results.
// moneySection passes the result on to titledSection as it is.
QWidget *takeMoneyButton(const DetailParts &p)
{
    if (!p.plan.takeMoney || !p.setup)
        return nullptr;
    std::function<void()> open;
    // With a bill, the money is taken against the bill's id; before that, against the booking,
    // with the hotel's own payment modes.
    if (const std::optional<BookingBill> bill = p.booking.bill()) {
        open = duesPayAction(p.container, p.anchor, bill->id);
    } else {
        ProviderContainer &container = p.container;
        QWidget *anchor = p.anchor;
        // Capturing the reference binds to the container itself and not to p, so the container
        // must outlive the button. The booking and the modes are copies, since p may be gone by
        // the time of the tap.
        open = [&container, anchor, booking = p.booking, modes = p.setup->hotel().paymentModes] {
            openTakeMoney(container, anchor, booking, modes);
        };
    }
    // An empty action gives no button, because calling an empty std::function throws.
    if (!open)
        return nullptr;
    return new DetailButton(tr2(p.ctx, u"Take money"_s, u"টাকা নিন"_s), u"account_balance_wallet"_s, open,
        DetailButtonLook::accent, u"detail-take-money"_s);
}

QWidget *balanceStrip(const Ctx &ctx, const Booking &booking)
{
    const BookingMoney &money = booking.money;
    const double balance = money.balance();
    QString label;
    double amount = 0;
    bool paid = false;
    // Money above the total is shown as owed back only when there is a bill: 5000 paid against a
    // bill of 4000 gives 1000 to give back. Without a bill the same figures fall to the next
    // branch and read as paid in full, with 5000.
    if (booking.bill() && balance < 0) {
        label = tr2(ctx, u"To give back"_s, u"ফেরত দিতে হবে"_s);
        amount = money.paid - money.total;
    } else if (balance <= 0) {
        label = tr2(ctx, u"Paid in full"_s, u"পুরো টাকা জমা"_s);
        amount = money.paid;
        paid = true;
    } else {
        label = tr2(ctx, u"Due"_s, u"বাকি"_s);
        amount = balance;
    }
    auto *content = new QWidget;
    QHBoxLayout *row = rowOf(content, 12);
    row->addWidget(new TextBlock(label, balanceLabelLook, paid ? &TolloraColors::greenInk : &TolloraColors::orangeInk), 1,
        Qt::AlignVCenter);
    row->addWidget(new TextBlock(L10nX::money(ctx, amount), balanceAmountLook, paid ? &TolloraColors::ok : &TolloraColors::accentInk,
                       Qt::AlignRight),
        0, Qt::AlignVCenter);
    auto *strip = new DetailBox(content, { .fill = paid ? &TolloraColors::greenSoft : &TolloraColors::orangeSoft, .border = std::nullopt });
    strip->setObjectName(u"detail-balance"_s);
    return strip;
}

} // namespace

QWidget *moneySection(const DetailParts &p, const PaymentAsk &ask)
{
    const Ctx &ctx = p.ctx;
    const Booking &booking = p.booking;
    const auto [section, column] = titledSection(u"detail-money"_s, tr2(ctx, u"Money"_s, u"টাকা"_s), moneyBlockGap, takeMoneyButton(p));
    // 8 - 10 = -2: the spacer is negative, to bring the first block nearer to the heading than the
    // column's usual gap.
    column->addSpacing(moneyHeadGap - moneyBlockGap);
    const std::optional<BookingBill> bill = booking.bill();
    // A cancelled booking without a bill gets no box of lines at all; with one, it shows the
    // bill's total.
    if (bill)
        column->addWidget(linesBox(ctx, billLines(ctx, *bill)));
    else if (!booking.cancelled())
        column->addWidget(linesBox(ctx, bookedLines(p)));
    if (booking.payments.isEmpty()) {
        auto *none = new TextBlock(tr2(ctx, u"No money taken yet"_s, u"এখনও টাকা নেওয়া হয়নি"_s), noPaymentLook, &TolloraColors::muted);
        none->setObjectName(u"detail-no-payments"_s);
        column->addWidget(none);
    } else {
        auto *payments = new QWidget;
        QVBoxLayout *list = columnOf(payments, 0);
        for (qsizetype i = 0; i < booking.payments.size(); ++i)
            list->addWidget(paymentBlock(p, ask, booking.payments[i], i > 0));
        column->addWidget(payments);
    }
    // The plan says whether the part is wanted, but advanceBox may still return null, so the
    // pointer is checked before it is added. The account line below works the same way.
    if (p.plan.advanceBox)
        if (QWidget *advance = advanceBox(p))
            column->addWidget(advance);
    if (p.plan.balanceStrip)
        column->addWidget(balanceStrip(ctx, booking));
    if (p.plan.accountLine)
        if (QWidget *account = bookingAccountLine(p.container, booking.id, booking.number, booking.name))
            column->addWidget(account);
    return section;
}

/*
 * Builds the small widgets the bill screens share: chips, headings, notes, bill lines, the totals
 * box and labelled figures. Texts and amounts are formed once, when a widget is made, so a changed
 * bill needs a new BillTotals. Colours are mostly passed as pointers to members of TolloraColors,
 * naming a place in the theme and not a fixed colour. BillTotals stacks BillLine rows; the rows
 * paint their own backgrounds and rules, and the box paints the frame and cuts the corners.
 */
#include "bill_views.h"

#include "bill.h"
#include "bill_money.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int headTile = 30;
constexpr qreal boxRadius = 14;
constexpr QMargins lineMargins { 14, 10, 14, 10 };

// The tile behind the heading's icon.
class IconTile final : public QWidget {
public:
    explicit IconTile(const QString &icon)
    {
        setFixedSize(headTile, headTile);
        auto *row = rowOf(this);
        row->addWidget(new GlyphView(icon, 18, &TolloraColors::blueInk), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ctx::of(this).colors.blueSoft);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

// The rate's half in the UI's decimal pattern: 2.5, ২.৫.
QString halfRate(const Ctx &ctx, double rate) { return L10nX::n(ctx, rate / 2); }

QString paymentsText(const Ctx &ctx, const QList<BillPayment> &payments)
{
    QStringList parts;
    // The minus sign is written by hand and the money formatted from the absolute amount. Payments
    // of 500 and −200 thus read as 500 with its mode, " + ", then "−" and 200 with its mode.
    for (const BillPayment &payment : payments)
        parts << (payment.amount < 0 ? u"−"_s : QString()) + L10nX::money(ctx, std::abs(payment.amount)) + u' '
                + paymentLabel(ctx, payment.mode);
    return parts.join(u" + "_s);
}

} // namespace

Tag *kindChip(const Ctx &ctx, bool gst)
{
    return gst ? new Tag(tr2(ctx, u"GST bill"_s, u"জিএসটি বিল"_s), Tone::Blue)
               : new Tag(tr2(ctx, u"Bill without GST"_s, u"জিএসটি ছাড়া বিল"_s), Tone::Muted);
}

BillChipWords billChipWords(const Ctx &ctx, bool cancelled, double due, double giveBack)
{
    // The order of the tests matters. A cancelled bill says so even when money is still due or to
    // be given back, and money to give back is named before a due. What is left, with neither,
    // counts as paid.
    if (cancelled)
        return { tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), Tone::Orange };
    if (const double back = giveBackOf(due, giveBack); back > 0)
        return { tr2(ctx, u"To give back"_s, u"ফেরত দিতে হবে"_s) + u' ' + L10nX::money(ctx, back), Tone::Orange };
    if (due > 0)
        return { tr2(ctx, u"Due"_s, u"বাকি"_s) + u' ' + L10nX::money(ctx, due), Tone::Orange };
    return { tr2(ctx, u"Paid"_s, u"পুরো জমা"_s), Tone::Green };
}

// The words are worked out apart from the tag, so a place that shows them without a Tag agrees
// with this chip.
Tag *billChip(const Ctx &ctx, bool cancelled, double due, double giveBack)
{
    const BillChipWords words = billChipWords(ctx, cancelled, due, giveBack);
    return new Tag(words.text, words.tone);
}

BillHead::BillHead(const QString &icon, const QString &title, bool loading, QWidget *parent)
    : QWidget(parent)
{
    QHBoxLayout *row = rowOf(this, 10);
    row->addWidget(new IconTile(icon));
    auto *words = new KitLabel(title, 16, QFont::Bold, &TolloraColors::ink);
    // The title takes the spare width, which keeps the loader at the right edge.
    row->addWidget(words, 1);
    if (loading)
        row->addWidget(new MiniLoader(20));
}

LockNote::LockNote(const QString &text, const QString &icon, QWidget *parent)
    : QWidget(parent)
{
    QHBoxLayout *row = rowOf(this, 6);
    row->setAlignment(Qt::AlignTop);
    // Aligned to the top, the icon stays beside the first line when the text wraps.
    row->addWidget(new GlyphView(icon, 14, &TolloraColors::muted), 0, Qt::AlignTop);
    row->addWidget(new KitLabel(text, 12.5, QFont::Normal, &TolloraColors::muted), 1);
}

WarnNote::WarnNote(const QString &text, const QString &icon, QWidget *parent)
    : QWidget(parent)
{
    QHBoxLayout *row = rowOf(this, 10, { 12, 10, 12, 10 });
    row->addWidget(new GlyphView(icon, 18, &TolloraColors::accentInk), 0, Qt::AlignTop);
    row->addWidget(new KitLabel(text, 13.5, QFont::Normal, &TolloraColors::ink), 1);
}

void WarnNote::paintEvent(QPaintEvent *) { fillNoteBox(this, Ctx::of(this).colors.accentSoft); }

BillLine::BillLine(BillLineOptions options, QWidget *parent)
    : QWidget(parent)
    , shown(std::move(options))
{
    // Reads from `shown` from here on: `options` was moved into it and no longer holds the texts.
    QHBoxLayout *row = rowOf(this, 10, lineMargins);
    auto *words = new QWidget;
    QVBoxLayout *column = columnOf(words, 2);
    column->addWidget(new KitLabel(shown.title, shown.strong ? 16 : 14, shown.strong ? QFont::Bold : QFont::DemiBold,
        &TolloraColors::ink));
    if (!shown.sub.isEmpty())
        column->addWidget(new KitLabel(shown.sub, 12.5, QFont::Normal, &TolloraColors::muted));
    if (!shown.note.isEmpty())
        column->addWidget(new KitLabel(shown.note, 12, QFont::Normal, &TolloraColors::muted));
    row->addWidget(words, 1);
    if (shown.locked)
        row->addWidget(new GlyphView(u"lock_outline"_s, 14, &TolloraColors::muted));
    // Adding the control to the layout makes it a child of this line, which then deletes it.
    // Options holding a control can therefore serve one line only.
    if (shown.control)
        row->addWidget(shown.control);
    auto *amount = new KitLabel(shown.amount, shown.strong ? 18 : 14, QFont::Bold, &TolloraColors::ink);
    // The amount never wraps; the words, which have the stretch, give way on a narrow screen.
    amount->setWordWrap(false);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(amount);
}

void BillLine::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    // Painted from back to front: the background, the season wash, then the rule, which would be
    // hidden if it came before the fills.
    if (shown.background)
        painter.fillRect(rect(), c.*shown.background);
    if (shown.season) {
        QLinearGradient wash(0, 0, width() * 0.75, 0);
        wash.setColorAt(0, c.yellowSoft);
        // The end colour is the same yellow with no opacity, not Qt::transparent, which is a clear
        // black and could grey the fade.
        QColor clear = c.yellowSoft;
        clear.setAlpha(0);
        wash.setColorAt(1, clear);
        painter.fillRect(rect(), wash);
    }
    if (shown.ruleAbove)
        painter.fillRect(QRect(0, 0, width(), 1), c.line);
}

BillTotals::BillTotals(const Ctx &ctx, const Bill &bill, QWidget *parent)
    : QWidget(parent)
{
    // The margin of 1 leaves room for the frame that paintEvent draws; without it the lines would
    // cover it.
    QVBoxLayout *column = columnOf(this, 0, { 1, 1, 1, 1 });
    // Becomes true once a line is in. Which lines appear depends on the bill, so the first one
    // gets no rule whatever its caller asked for.
    bool above = false;
    const auto add = [&](BillLineOptions options, bool rule) {
        options.ruleAbove = rule && above;
        column->addWidget(new BillLine(std::move(options)));
        above = true;
    };
    if (bill.discountAmount > 0) {
        add({ .title = tr2(ctx, u"Total before discount"_s, u"ছাড়ের আগে মোট"_s), .amount = L10nX::money(ctx, bill.gross) },
            false);
        // The discount may carry an amount without its details; the reason is then left empty and
        // BillLine shows no second row.
        add({ .title = tr2(ctx, u"Discount"_s, u"ছাড়"_s), .sub = bill.discount ? bill.discount->reason : QString(),
                .amount = u"− "_s + money2(ctx, bill.discountAmount) },
            true);
    }
    // Taxes get their own lines only when they come on top of the prices. With tax included, the
    // total's title names it instead.
    if (bill.gst && !bill.taxIncluded) {
        add({ .title = tr2(ctx, u"Taxable value"_s, u"করযোগ্য মূল্য"_s), .amount = money2(ctx, bill.taxable) }, true);
        // Each rate is split into equal halves in the title, but the amount is one for both: a
        // rate of 5 reads "CGST 2.5% + SGST 2.5%" beside the tax of that entry. The SAC appears
        // only from two entries on, where it tells them apart.
        for (const BillTax &tax : bill.taxes)
            add({ .title = u"CGST "_s + halfRate(ctx, tax.rate) + u"% + SGST "_s + halfRate(ctx, tax.rate) + u'%',
                    .sub = bill.taxes.size() >= 2 ? u"SAC "_s + tax.sac : QString(),
                    .amount = money2(ctx, tax.tax) },
                true);
    }
    // The sign is set apart from the amount: a round off of −0.4 shows "− " and then the money of
    // 0.4. Exactly zero adds no line.
    if (bill.roundOff != 0)
        add({ .title = tr2(ctx, u"Round off"_s, u"রাউন্ড অফ"_s),
                .amount = (bill.roundOff > 0 ? u"+ "_s : u"− "_s) + money2(ctx, std::abs(bill.roundOff)) },
            true);
    const QString totalTitle = bill.gst && bill.taxIncluded
        ? tr2(ctx, u"Bill total · GST included "_s, u"বিলের মোট · জিএসটি ধরা আছে "_s) + money2(ctx, bill.tax)
        : tr2(ctx, u"Bill total"_s, u"বিলের মোট"_s);
    add({ .title = totalTitle, .amount = L10nX::money(ctx, bill.total), .strong = true,
            .background = &TolloraColors::fill },
        true);
    if (!bill.payments.isEmpty()) {
        // A total of 1000 with 400 paid leaves a balance of 600. With 1200 paid the balance is
        // −200, which shows as paid in full with an amount of 0, not as a negative sum.
        const double balance = bill.total - bill.paid;
        add({ .title = tr2(ctx, u"Paid before"_s, u"আগে জমা"_s), .sub = paymentsText(ctx, bill.payments),
                .amount = u"− "_s + L10nX::money(ctx, bill.paid) },
            true);
        add({ .title = balance > 0 ? tr2(ctx, u"Balance to pay"_s, u"দিতে বাকি"_s)
                                   : tr2(ctx, u"Paid in full"_s, u"পুরো টাকা জমা"_s),
                .amount = L10nX::money(ctx, balance > 0 ? balance : 0), .strong = true },
            true);
    }
}

// The rows are found as direct children and not kept in a list; wrapping them in another widget
// would make this come back empty.
QList<BillLine *> BillTotals::lines() const { return findChildren<BillLine *>(Qt::FindDirectChildrenOnly); }

void BillTotals::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward, the pen of width 1 covers whole pixels and stays inside the widget, so
    // the frame is sharp and not cut off.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(box, boxRadius, boxRadius);
}

// The rows are square and paint over the box, so the filled total line would stick out at the
// rounded corners. The mask cuts the children too, and must be made anew for each size.
void BillTotals::resizeEvent(QResizeEvent *)
{
    QPainterPath corners;
    corners.addRoundedRect(QRectF(rect()), boxRadius, boxRadius);
    setMask(QRegion(corners.toFillPolygon().toPolygon()));
}

Figure::Figure(const QString &label, const QString &value, QColor TolloraColors::*color, QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *column = columnOf(this, 2);
    column->addWidget(new KitLabel(label, 12, QFont::Normal, &TolloraColors::muted));
    // A null `color` means the ordinary ink colour. The value stays on one line, however narrow
    // the column.
    auto *shown = new KitLabel(value, 18, QFont::Bold, color ? color : &TolloraColors::ink);
    shown->setWordWrap(false);
    column->addWidget(shown);
}

/*
 * Shows one voucher as a column of child widgets, thrown away and built anew whenever its data or
 * its context arrives. A sale with a bill id first asks a shared queue for its turn, so a limited
 * number of boxes wait on bills together; the bill's callback gives the place back once loading
 * has ended. Provider callbacks build nothing until the context has arrived, since the texts
 * depend on the language. build() then picks the bill, expense or ledger form. Destroying a box
 * gives up its place or its turn, which the queue relies on, as it holds plain pointers.
 */
#include "voucher_box.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/format/labels.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/small_controls.h"
#include "features/accounts/acc_stand_ins.h"
#include "features/accounts/accounts_words.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_screens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QCoreApplication>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal boxRadius = 12;
constexpr qreal bar = 3;
// The constructor adds the bar's width on the left, so the content starts at 14 + 3 = 17.
constexpr QMargins padding { 14, 10, 14, 6 };
constexpr int lineGap = 10;
constexpr int linePad = 3;
constexpr int spinnerSize = 24;
constexpr int rowGap = 8;
const TextLook lineLook { .size = 13, .lineHeight = 1.3 };
const TextLook boxTotalLook { .size = 13, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook mutedLook { .size = 12.5, .lineHeight = 1.35 };
const TextLook stateLook { .size = 12.5, .weight = QFont::Bold, .lineHeight = 1.35 };
const TextLook lastLook { .size = 12, .lineHeight = 1.35 };

// A text taking the free width with, when given, a right text 10 further on in tabular figures.
QWidget *line(const QString &text, const QString &right = {}, const TextLook &look = lineLook,
    ThemedColor color = &TolloraColors::ink)
{
    // The row starts without a parent. Adding it to the column makes the box its owner, and
    // clear() later deletes it together with its texts.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, linePad, 0, linePad);
    layout->setSpacing(lineGap);
    layout->addWidget(new TextBlock(text, look, color), 1);
    if (!right.isEmpty()) {
        // `look` may be one of the shared constants above, so the tabular setting goes on a copy.
        TextLook figures = look;
        figures.tabular = true;
        layout->addWidget(new TextBlock(right, figures, color, Qt::AlignRight), 0, Qt::AlignTop);
    }
    return row;
}

// A divider in the line colour.
class Rule final : public QWidget {
public:
    Rule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

QString madeLine(const Ctx &ctx, const Voucher &voucher)
{
    // An automatic entry names the person whose saving caused it; one entered by hand names the
    // person and the platform.
    if (voucher.isAuto)
        return tr2(ctx, u"Made by Tollora when "_s + voucher.madeBy + u" saved it"_s,
            voucher.madeBy + u" সেভ করার সময় Tollora নিজে করেছে"_s);
    const QString platform = platformLabel(ctx, voucher.madePlatform);
    return tr2(ctx, u"Entered by "_s + voucher.madeBy + u" on the "_s + platform,
        voucher.madeBy + u" "_s + platform + u"-এ লিখেছেন"_s);
}

// The bill reads of the open boxes, a few at a time, so "Detailed" over a busy period does not ask
// the service for every bill at once; a box waits its turn and a closed box gives its turn up.
class BillReads {
public:
    static constexpr int atOnce = VoucherBox::billReadsAtOnce;

    // One queue serves the boxes of the whole process. It has no lock, so it must be used from the
    // GUI thread.
    static BillReads &shared()
    {
        static BillReads reads;
        return reads;
    }

    void ask(QObject *box, std::function<void()> start)
    {
        // With a place free, next() runs `start` before ask() returns, which here means inside the
        // box's constructor. With four boxes reading, a fifth stays in the list until one of them
        // calls done().
        waiting.append({ box, std::move(start) });
        next();
    }
    // A freed place is handed on from the event loop, never from inside a box that is
    // going away: its neighbours and their container may be going with it.
    void done(QObject *box)
    {
        // Stepping back after a removal keeps the entry that slid into this position from being
        // skipped. The index is signed, so removing the first entry takes it to -1 and the loop
        // brings it back to 0.
        for (qsizetype i = 0; i < waiting.size(); ++i)
            if (waiting[i].first == box)
                waiting.removeAt(i--);
        // remove() is false for a box that was still waiting or has already given its place back,
        // so repeated calls do no harm. `handing` lets several boxes closed together share one
        // timer, as a single next() fills all the free places.
        if (reading.remove(box) && !handing) {
            handing = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [this] {
                handing = false;
                next();
            });
        }
    }

private:
    void next()
    {
        while (reading.size() < atOnce && !waiting.isEmpty()) {
            auto [box, start] = waiting.takeFirst();
            // The place is taken before `start` runs, because `start` may end in done() straight
            // away. Inserted afterwards, such a box would hold its place until it was destroyed.
            reading.insert(box);
            start();
        }
    }

    bool handing = false;
    // The pointers serve as keys and are not followed. Still, a waiting `start` uses its box, so
    // the box must call done() before it goes.
    QSet<QObject *> reading;
    QList<std::pair<QObject *, std::function<void()>>> waiting;
};

} // namespace

VoucherBox::VoucherBox(ProviderContainer &container, Router &router, AccBooks books, Voucher voucher, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , voucher(std::move(voucher))
    , column(new QVBoxLayout(this))
{
    // The parameter of the same name has been moved from by now, so the member is reached through
    // `this`, here and below.
    setObjectName(u"dk-box-"_s + this->voucher.id);
    column->setContentsMargins(padding.left() + int(bar), padding.top(), padding.right(), padding.bottom());
    column->setSpacing(0);
    if (this->voucher.type == u"sales"_s && this->voucher.billId) {
        // The value passed in is ignored; buildBill() reads the hotel from the container itself.
        // The watch is needed so that a box waiting for the hotel is built again when it comes.
        container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &) {
            if (placed)
                build();
        });
        // The bill's watch starts only when the queue gives the turn, so a box that is still
        // waiting causes no read.
        BillReads::shared().ask(this, [this] {
            this->container.watch(billProvider(*this->voucher.billId), this, [this](const AsyncValue<Bill> &bill) {
                // Set before build(), which otherwise would still take the bill as loading.
                billWatched = true;
                // A failed read also counts as ended, so an error does not keep the place from the
                // next box.
                if (!bill.isLoading())
                    BillReads::shared().done(this);
                if (placed)
                    build();
            });
        });
    }
}

// Also drops a turn not yet taken, whose stored function would otherwise run on a destroyed box.
// For a voucher that never asked, this does nothing.
VoucherBox::~VoucherBox() { BillReads::shared().done(this); }

bool VoucherBox::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // From here on the provider callbacks may build too. Whatever came earlier is picked up by
        // this build(), which reads the current values.
        placed = true;
        build();
    }
    return handled;
}

// The texts wrap, so the height follows from the width. The column's own margins are already
// counted in the result.
int VoucherBox::heightForWidth(int width) const { return column->totalHeightForWidth(width); }

void VoucherBox::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), boxRadius, boxRadius);
    painter.fillPath(shape, c.fill);
    painter.save();
    // The clip makes the straight bar follow the rounded corners on the left.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, bar, height()), c.primary);
    painter.restore();
}

void VoucherBox::clear()
{
    while (QLayoutItem *item = column->takeAt(0)) {
        // A spacing has no widget, and deleting null does nothing. For a row, this removes its
        // texts and buttons as well.
        delete item->widget();
        delete item->layout();
        delete item;
    }
}

void VoucherBox::build()
{
    clear();
    // The same test as in the constructor, so the bill form is used just for vouchers that asked
    // for a bill, and buildBill() may take the id without checking.
    if (voucher.type == u"sales"_s && voucher.billId)
        buildBill();
    else if (voucher.expense)
        buildExpense();
    else
        buildLedger();
    // The new rows can change the height, so the parent's layout has to ask for it again.
    updateGeometry();
}

QWidget *VoucherBox::openButton()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    auto *button = new SmallButton(tr2(ctx, u"Open"_s, u"খুলুন"_s) + u" ›"_s,
        [this] { openVoucher(container, router, this, voucher.id); });
    button->setObjectName(u"dk-open-"_s + voucher.id);
    return button;
}

QWidget *VoucherBox::billButton(const QString &billId, const QString &key)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    auto *button = new SmallButton(tr2(ctx, u"Open bill"_s, u"বিল খুলুন"_s) + u" ›"_s,
        [this, billId] { showBill(container, router, this, billId); });
    // The caller gives the name because the ledger form can hold several of these buttons and has
    // to tell them apart.
    button->setObjectName(key);
    return button;
}

void VoucherBox::buildBill()
{
    const QString billId = *voucher.billId;
    // Until its turn to read the bill, the box only waits.
    const AsyncValue<Bill> bill = billWatched ? container.read(billProvider(billId)) : AsyncValue<Bill>::loading();
    const std::optional<BillHotel> hotel = container.read(billHotelProvider);
    // An error is shown only when there is no value, so a bill already at hand stays on view.
    if (!bill.hasValue() && bill.hasError()) {
        column->addWidget(new ErrorBox(bill.errorText(), [this, billId] { container.refresh(billProvider(billId)); }));
        return;
    }
    // The bill alone is not enough, as billDoc() needs the hotel too. The watches build the box
    // again when either arrives.
    if (!bill.hasValue() || !hotel) {
        auto *spinner = new BrandLoader(spinnerSize);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        return;
    }
    const Ctx &ctx = Ctx::forMeasuring(this);
    const BillDoc doc = billDoc(bill.value(), *hotel, AccWordsX::lang(ctx), container.read(myNameProvider));
    for (const PaperRow &row : doc.rows) {
        QStringList texts;
        // Empty parts are left out before joining, so a label and a sub-text without a text
        // between them get one dot, not two. An empty amount makes line() leave out the right
        // column.
        for (const QString &part : { row.label, row.text, row.subText })
            if (!part.isEmpty())
                texts << part;
        column->addWidget(line(texts.join(u" · "_s), row.amount));
    }
    column->addWidget(new Rule);
    for (const PaperTotal &total : doc.totals)
        column->addWidget(line(total.label, total.amount, boxTotalLook));
    column->addSpacing(6);
    auto *money = new QWidget;
    auto *moneyRow = new QHBoxLayout(money);
    moneyRow->setContentsMargins(0, 0, 0, 0);
    moneyRow->setSpacing(12);
    for (const VReceived &received : voucher.received) {
        const QString text = tr2(ctx, u"Received "_s, u"জমা "_s) + AccWordsX::rupees(ctx, received.amount) + u" ("_s
            + AccWordsX::vType(ctx, u"receipt"_s) + u" "_s + received.number + u" · "_s
            + AccWordsX::modeWord(ctx, received.mode) + u" · "_s + AccWordsX::tallyDate(ctx, received.day) + u")"_s;
        moneyRow->addWidget(new TextBlock(text, mutedLook, &TolloraColors::muted));
    }
    // A voucher without a due counts as 0 and gets the tick, unless its bill is cancelled. That is
    // tested first, so a cancelled bill shows no due even when the voucher carries one.
    const double due = voucher.due.value_or(0);
    if (bill.value().status == u"cancelled"_s)
        moneyRow->addWidget(new TextBlock(tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), stateLook, &TolloraColors::danger));
    else if (paiseOf(due) > 0)
        moneyRow->addWidget(new TextBlock(u"● "_s + tr2(ctx, u"Due "_s, u"বাকি "_s) + AccWordsX::rupees(ctx, due), stateLook,
            &TolloraColors::accentInk));
    else
        moneyRow->addWidget(new TextBlock(u"✓ "_s + tr2(ctx, u"Due 0"_s, u"বাকি ০"_s), stateLook, &TolloraColors::ok));
    moneyRow->addStretch(1);
    column->addWidget(money);
    QStringList about;
    if (voucher.bookingNumber)
        about << tr2(ctx, u"Booking "_s, u"বুকিং "_s) + L10nX::n(ctx, *voucher.bookingNumber);
    if (!bill.value().guestGstin.isEmpty())
        about << u"GSTIN "_s + bill.value().guestGstin;
    auto *last = new QWidget;
    auto *lastRow = new QHBoxLayout(last);
    lastRow->setContentsMargins(0, rowGap, 0, 0);
    // Added even when the text is empty, since its stretch keeps the buttons at the right edge.
    lastRow->addWidget(new TextBlock(about.join(u" · "_s), lastLook, &TolloraColors::muted), 1);
    lastRow->addWidget(billButton(billId, u"dk-bill-"_s + voucher.id));
    lastRow->addWidget(openButton());
    column->addWidget(last);
}

void VoucherBox::buildExpense()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    column->addWidget(line(tr2(ctx, u"Paid to"_s, u"কাকে দেওয়া"_s), voucher.payee.isEmpty() ? u"—"_s : voucher.payee));
    const QList<VLine> credits = voucher.credits();
    // The money is named after the first credit line alone, while the amount beside it is the
    // whole voucher's. Without credit lines, ledgerName() gets no id.
    const std::optional<QString> from = credits.isEmpty() ? std::nullopt : std::optional(credits.first().ledgerId);
    const QString ledger = AccWordsX::ledgerName(ctx, books, from);
    column->addWidget(line(tr2(ctx, u"From "_s + ledger, ledger + u" থেকে"_s), u"Cr "_s + AccWordsX::amt(ctx, voucher.amount)));
    if (!voucher.narration.isEmpty())
        column->addWidget(line(tr2(ctx, u"Narration"_s, u"নোট"_s) + u": "_s + voucher.narration));
    column->addWidget(line(madeLine(ctx, voucher)));
    auto *last = new QWidget;
    auto *lastRow = new QHBoxLayout(last);
    lastRow->setContentsMargins(0, rowGap, 0, 0);
    if (voucher.photoId) {
        lastRow->addWidget(new GlyphView(u"image"_s, 16, &TolloraColors::muted));
        lastRow->addWidget(new TextBlock(tr2(ctx, u"Photo of the paper bill"_s, u"কাগজের বিলের ছবি"_s), mutedLook,
            &TolloraColors::muted));
    }
    lastRow->addStretch(1);
    lastRow->addWidget(openButton());
    column->addWidget(last);
}

void VoucherBox::buildLedger()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    QStringList bills;
    for (const VLine &entry : voucher.lines) {
        // A debit above zero decides the side: debit 500 gives "Dr", and debit 0 with credit 500
        // gives "Cr".
        const QString side = entry.debit > 0 ? u"Dr "_s + AccWordsX::amt(ctx, entry.debit)
                                             : u"Cr "_s + AccWordsX::amt(ctx, entry.credit);
        column->addWidget(line(AccWordsX::ledgerName(ctx, books, entry.ledgerId), side));
        // Keeps the first three different bills in line order: lines for bills 7, 7, 8, 9 and 10
        // give buttons for 7, 8 and 9.
        if (entry.billId && !bills.contains(*entry.billId) && bills.size() < maxBills)
            bills << *entry.billId;
    }
    if (!voucher.narration.isEmpty())
        column->addWidget(line(tr2(ctx, u"Narration"_s, u"নোট"_s) + u": "_s + voucher.narration, {}, mutedLook,
            &TolloraColors::muted));
    column->addWidget(line(madeLine(ctx, voucher), {}, mutedLook, &TolloraColors::muted));
    auto *last = new QWidget;
    auto *lastRow = new QHBoxLayout(last);
    lastRow->setContentsMargins(0, rowGap, 0, 0);
    for (int i = 0; i < bills.size(); ++i)
        lastRow->addWidget(billButton(bills[i], u"dk-bill-"_s + voucher.id + u"-"_s + QString::number(i)));
    lastRow->addStretch(1);
    lastRow->addWidget(openButton());
    column->addWidget(last);
}

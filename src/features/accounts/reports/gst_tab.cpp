/*
 * Turns one month's GST answer into tiles, a dates note and cards, in one column on phones and two
 * elsewhere. The tab's state is the picked month and the latest answer for it: picking a month
 * replaces the watch, an arriving answer is stored and usually drawn, and fill() chooses between
 * the wait, the no-GSTIN card and the full month. The card builders keep no state; they take the
 * month, return a widget for the caller to place, and reach bills and bookings through callbacks.
 * The report and the CA export are made from the same stored answer as the cards.
 */
#include "gst_tab.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/theme/tollora_colors.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/card_header.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/empty_state.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/acc_stand_ins.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/accounts/acc_widgets/phone_row.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"
#include "features/bills/bill_screens.h"
#include "features/bookings/booking_screens.h"
#include "features/report_engine/report_sheet.h"
#include "gst_words.h"
#include "month_chips.h"
#include "report_wait.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Sums stay in whole paise until this point and are divided by 100 just to be worded: 25010 paise
// reach rupees2 as 250.10.
QString paiseRupees(const Ctx &ctx, qint64 paise) { return AccWordsX::rupees2(ctx, double(paise) / 100); }

TextBlock *gstMuted(const QString &text, qreal size = 12.5)
{
    return new TextBlock(text, { .size = size, .lineHeight = 1.4 }, ThemedColor(&TolloraColors::muted));
}

TextBlock *gstBold(const QString &text, qreal size = 14.5)
{
    return new TextBlock(text, { .size = size, .weight = QFont::Bold, .lineHeight = 1.3 }, ThemedColor(&TolloraColors::ink));
}

// A card of a title (and a trailing text) over its lines.
QWidget *gstCard(const QString &key, const QString &title, QWidget *trailing, const QList<QWidget *> &lines)
{
    auto *content = new QWidget;
    QVBoxLayout *column = columnOf(content, 0);
    // The trailing widget may be null: the SAC, bill number and GSTR-3B cards have nothing beside
    // their title.
    column->addWidget(new CardHeader(title, trailing));
    for (QWidget *line : lines)
        column->addWidget(line);
    return new TolloraCard(content, { .key = key });
}

// A label taking the free width, and its value as a bold figure at the right.
QWidget *kv(const QString &label, const QString &value)
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 10, { 0, 5, 0, 5 });
    row->addWidget(gstMuted(label, 13.5), 1);
    row->addWidget(new NumText({ .text = value, .bold = true }), 0, Qt::AlignVCenter);
    // Label and figure are separate widgets, so the line itself carries both as one text for a
    // screen reader.
    line->setAccessibleName(label + u": "_s + value);
    return line;
}

QList<GstTile::Words> tileWords(const Ctx &ctx, const GstMonth &month)
{
    // GstTiles lays these out and numbers their object names in this order, so moving an entry
    // also renames its tile. The tax figure is added in whole paise: CGST 125.05 and SGST 125.05
    // give 12505 + 12505 = 25010 paise, shown as 250.10, with the two parts on the line below.
    return { { .icon = u"receipt"_s,
                 .label = tr2(ctx, u"Bills"_s, u"বিল"_s),
                 .figure = L10nX::n(ctx, double(GstWords::billsShown(month))),
                 .line = GstWords::cancelledLine(ctx, month) },
        { .icon = u"calculate"_s,
            .label = tr2(ctx, u"Taxable value"_s, u"করযোগ্য মূল্য"_s),
            .figure = AccWordsX::rupees2(ctx, month.totals.taxable),
            .line = GstWords::taxableLine(ctx, month) },
        { .icon = u"percent"_s,
            .label = u"CGST + SGST"_s,
            .figure = paiseRupees(ctx, GstWords::taxPaise(month.totals)),
            .line = AccWordsX::rupees2(ctx, month.totals.cgst) + u" + "_s + AccWordsX::rupees2(ctx, month.totals.sgst) },
        { .icon = u"table_chart"_s,
            .label = tr2(ctx, u"Bill value"_s, u"বিলের মূল্য"_s),
            .figure = AccWordsX::rupees2(ctx, month.totals.value),
            .line = AccWordsX::monthName(ctx, month.month) } };
}

const QList<TCol> &b2bColumns()
{
    // The head and the bill rows share these shares, which keeps the figures under their headings.
    // The order is bill number, GSTIN, place, taxable value, CGST, SGST and bill value; the shares
    // add up to 90, so the bill number gets 20/90 of the free width. A column added here needs a
    // cell in both kinds of row.
    static const QList<TCol> cols { { .flex = 20 }, { .flex = 18 }, { .flex = 12 }, { .flex = 11 }, { .flex = 9 },
        { .flex = 9 }, { .flex = 11 } };
    return cols;
}

// Builds one of two layouts with the same card key: on phones a short tappable row for each bill
// with its total, elsewhere a table that also has the place of supply and the tax split.
QWidget *b2bCard(const Ctx &ctx, const GstMonth &month, bool phone, const GstTaps &taps)
{
    const QString title = tr2(ctx, u"To companies with a GSTIN (B2B)"_s, u"GSTIN-ওয়ালা কোম্পানিকে (B2B)"_s)
        + u" · GSTR-1 4A"_s;
    auto *count = gstMuted(GstWords::billCount(ctx, month.b2b.size()));
    count->setObjectName(u"gst-b2b-count"_s);
    if (phone) {
        QList<QWidget *> lines;
        if (month.b2b.isEmpty())
            lines << gstMuted(u"—"_s, 13.5);
        // The tap copies the callback and the bill's id instead of keeping references: a tap comes
        // long after this function has returned, when the taps passed in by GstTab::fill, a
        // temporary, are gone.
        for (const GstBillRow &bill : month.b2b)
            lines << new PhoneRow({ .name = bill.guestName,
                .sub = bill.number + u" · "_s + bill.guestGstin,
                .amount = AccWordsX::rupees2(ctx, bill.total),
                .onTap = [open = taps.bill, id = bill.id] { open(id); },
                .key = u"gst-b2b-"_s + bill.id });
        return gstCard(u"gst-b2b"_s, title, count, lines);
    }
    QList<TRow> rows;
    // Room for the head and the bills; with no bills, the second extra place is for the line that
    // says so.
    rows.reserve(month.b2b.size() + 2);
    rows.append({ .cols = b2bColumns(),
        .cells = { tr2(ctx, u"Bill No."_s, u"বিল নং"_s), u"GSTIN"_s, tr2(ctx, u"Place of supply"_s, u"সরবরাহের স্থান"_s),
            NumWords { .text = tr2(ctx, u"Taxable value"_s, u"করযোগ্য মূল্য"_s) }, NumWords { .text = u"CGST"_s },
            NumWords { .text = u"SGST"_s }, NumWords { .text = tr2(ctx, u"Bill value"_s, u"বিলের মূল্য"_s) } },
        .kind = TRowKind::head,
        .key = u"gst-b2b-head"_s });
    // A single cell with its own one-column list replaces the seven columns, so the sentence can
    // run across the whole table.
    if (month.b2b.isEmpty())
        rows.append({ .cols = { { .flex = 1 } },
            .cells = { NumWords { .text = tr2(ctx, u"No bill to a company with a GSTIN this month."_s,
                                      u"এই মাসে GSTIN-ওয়ালা কোম্পানিকে কোনো বিল নেই।"_s),
                .color = ThemedColor(&TolloraColors::muted) } },
            .muted = true,
            .key = u"gst-b2b-none"_s });
    // The place of supply is the hotel's own state, the same for each bill, so it is worded once
    // before the loop. The guest's state is a different thing and goes under the guest's GSTIN.
    const QString place = GstWords::placeOfSupply(ctx, month);
    for (const GstBillRow &bill : month.b2b)
        rows.append({ .cols = b2bColumns(),
            .cells = { NameSubWords { .name = bill.number,
                           .sub = AccWordsX::tallyDate(ctx, bill.day) + u" · "_s + bill.guestName,
                           .bold = true },
                NameSubWords { .name = bill.guestGstin, .sub = GstWords::guestState(ctx, bill) }, place,
                NumWords { .text = AccWordsX::amt(ctx, bill.taxable) }, NumWords { .text = AccWordsX::amt(ctx, bill.cgst) },
                NumWords { .text = AccWordsX::amt(ctx, bill.sgst) },
                NumWords { .text = AccWordsX::amt(ctx, bill.total), .bold = true } },
            .onTap = [open = taps.bill, id = bill.id] { open(id); },
            .key = u"gst-b2b-"_s + bill.id });
    return new TableCard({ .rows = rows, .title = title, .trailing = count, .key = u"gst-b2b"_s });
}

QWidget *b2cCard(const Ctx &ctx, const GstMonth &month)
{
    // Bills to guests are shown as totals for the month, not bill by bill, so the count comes from
    // the B2C totals and not from the length of a list.
    auto *count = gstMuted(GstWords::billCount(ctx, month.totalsB2c.bills));
    return gstCard(u"gst-b2c"_s, tr2(ctx, u"To guests (B2C)"_s, u"অতিথিদের (B2C)"_s) + u" · GSTR-1 7"_s, count,
        { kv(tr2(ctx, u"Place of supply"_s, u"সরবরাহের স্থান"_s), GstWords::placeOfSupply(ctx, month)),
            kv(tr2(ctx, u"Rate"_s, u"হার"_s), GstWords::rates(ctx, month.b2cRates)),
            kv(tr2(ctx, u"Taxable value"_s, u"করযোগ্য মূল্য"_s), AccWordsX::rupees2(ctx, month.totalsB2c.taxable)),
            kv(u"CGST"_s, AccWordsX::rupees2(ctx, month.totalsB2c.cgst)),
            kv(u"SGST"_s, AccWordsX::rupees2(ctx, month.totalsB2c.sgst)) });
}

// A line in 3 : 2 : 2.
QWidget *sacRow(QWidget *first, QWidget *second, QWidget *third, int pad)
{
    auto *line = new QWidget;
    // The padding applies above and below: the head passes 0 and the code lines pass 4, while the
    // column shares stay the same so that they line up.
    QHBoxLayout *row = rowOf(line, 10, { 0, pad, 0, pad });
    row->addWidget(first, 3);
    row->addWidget(second, 2);
    row->addWidget(third, 2);
    return line;
}

void sacPart(const Ctx &ctx, const QString &name, const QList<SacLine> &lines, QList<QWidget *> &into)
{
    // The part's name is added even when it has no lines, with a dash under it, so an empty B2B or
    // B2C part is still seen to be empty. Widgets are appended to the caller's list in display
    // order.
    into << gstBold(name, 13.5);
    if (lines.isEmpty())
        into << gstMuted(u"—"_s, 13.5);
    for (const SacLine &line : lines) {
        auto *code = new NameSub({ .name = line.sac,
            .sub = GstWords::sacLabel(ctx, line.sac) + u" · "_s + L10nX::n(ctx, line.rate) + u"%"_s,
            .bold = true });
        // The part's name belongs in the object name because the same SAC can occur under both B2B
        // and B2C.
        code->setObjectName(u"gst-sac-"_s + name + u"-"_s + line.sac);
        // The tax is CGST and SGST added in paise and turned back to rupees: 62.51 + 62.51 is
        // 12502 paise, worded from 125.02.
        into << sacRow(code, new NumText({ .text = AccWordsX::amt(ctx, line.taxable) }),
            new NumText({ .text = AccWordsX::amt(ctx, double(GstWords::taxPaise(line)) / 100) }), 4);
    }
}

QWidget *sacCard(const Ctx &ctx, const GstMonth &month)
{
    const auto headWord = [](const QString &text) {
        return new TextBlock(text, { .size = 12, .lineHeight = 1.3 }, ThemedColor(&TolloraColors::muted), Qt::AlignRight);
    };
    // The head starts with a blank widget that holds the first share of the width, so the two
    // words stand over the figure columns and not over the codes.
    QList<QWidget *> lines { sacRow(new QWidget, headWord(tr2(ctx, u"Taxable value"_s, u"করযোগ্য মূল্য"_s)),
        headWord(tr2(ctx, u"Total tax"_s, u"মোট কর"_s)), 0) };
    sacPart(ctx, u"B2B"_s, month.sacB2b, lines);
    sacPart(ctx, u"B2C"_s, month.sacB2c, lines);
    return gstCard(u"gst-sac"_s, tr2(ctx, u"SAC summary"_s, u"SAC সারাংশ"_s) + u" · GSTR-1 12"_s, nullptr, lines);
}

QWidget *billNumbersCard(const Ctx &ctx, const GstMonth &month)
{
    auto *range = new TextBlock(GstWords::billRange(ctx, month), { .size = 14, .lineHeight = 1.45 },
        ThemedColor(&TolloraColors::ink));
    range->setObjectName(u"gst-range"_s);
    QList<QWidget *> lines { range };
    // A cancelled bill has still used up its number, so it stays inside the range above and is
    // listed here with its reason.
    for (const GstBillRow &bill : month.cancelled) {
        auto *line = gstMuted(bill.number + u" · "_s + tr2(ctx, u"Cancelled"_s, u"বাতিল"_s) + u" · "_s + bill.cancelReason);
        line->setContentsMargins(0, 4, 0, 0);
        line->setObjectName(u"gst-cancelled-"_s + bill.id);
        lines << line;
    }
    return gstCard(
        u"gst-numbers"_s, tr2(ctx, u"Bill numbers used"_s, u"ব্যবহৃত বিল নম্বর"_s) + u" · GSTR-1 13"_s, nullptr, lines);
}

QWidget *gstr3bCard(const Ctx &ctx, const GstMonth &month)
{
    auto *note = gstMuted(tr2(ctx,
        u"Rooms at ₹7,500 or less pay 5% without input tax credit, so expenses are saved with their GST inside and no input GST is claimed."_s,
        u"₹৭,৫০০ বা কম ভাড়ার রুমে ৫% জিএসটি, ইনপুট ট্যাক্স ক্রেডিট ছাড়া; তাই খরচ জিএসটি সহ লেখা হয়, ইনপুট জিএসটি নেওয়া হয় না।"_s));
    note->setContentsMargins(0, 8, 0, 0);
    // The values are the month's totals, B2B and B2C together. IGST is a fixed zero and is not
    // read from the month: it is the tax on supplies between states, and both bill cards give the
    // hotel's own state as the place of supply.
    return gstCard(u"gst-3b"_s, tr2(ctx, u"GSTR-3B, table 3.1(a)"_s, u"GSTR-3B, টেবিল ৩.১(ক)"_s), nullptr,
        { kv(tr2(ctx, u"Taxable value"_s, u"করযোগ্য মূল্য"_s), AccWordsX::rupees2(ctx, month.totals.taxable)),
            kv(u"IGST"_s, AccWordsX::rupees2(ctx, 0)), kv(u"CGST"_s, AccWordsX::rupees2(ctx, month.totals.cgst)),
            kv(u"SGST"_s, AccWordsX::rupees2(ctx, month.totals.sgst)), note });
}

QWidget *advancesCard(const Ctx &ctx, const GstMonth &month, const GstTaps &taps)
{
    // The sum beside the title is added up from the same advances that are listed below, so the
    // two match; with no advances the card still shows its note and a zero sum.
    auto *sum = new NumText({ .text = paiseRupees(ctx, GstWords::advancesPaise(month)), .bold = true });
    sum->setObjectName(u"gst-advances-sum"_s);
    auto *note = gstMuted(tr2(ctx,
        u"GST law can tax an advance for a stay when it is received (GSTR-1 table 11). Your CA decides; the list is ready."_s,
        u"জিএসটি আইনে থাকার অগ্রিম পাওয়ার দিনেই কর হতে পারে (GSTR-1 টেবিল ১১)। সিএ ঠিক করবেন; তালিকা তৈরি।"_s));
    note->setContentsMargins(0, 0, 0, 6);
    QList<QWidget *> lines { note };
    for (const GstAdvance &advance : month.advances) {
        // The row shows the booking's number, but the tap opens it by its id. Callback and id are
        // copied, as in the B2B rows, because they are used after this function has returned.
        lines << new PhoneRow({ .name = advance.name,
            .sub = tr2(ctx, u"Booking "_s, u"বুকিং "_s) + L10nX::n(ctx, double(advance.number)) + u" · "_s
                + BookingWordsX::day(ctx, advance.checkIn),
            .amount = AccWordsX::rupees2(ctx, advance.amount),
            .onTap = [open = taps.booking, id = advance.bookingId] { open(id); },
            .bold = true,
            .key = u"gst-adv-"_s + advance.bookingId });
    }
    return gstCard(u"gst-advances"_s, tr2(ctx, u"Advances with no bill yet"_s, u"যে অগ্রিমের এখনও বিল হয়নি"_s), sum,
        lines);
}

QWidget *columnOfCards(const QList<QWidget *> &cards)
{
    auto *box = new QWidget;
    QVBoxLayout *column = columnOf(box, 14);
    for (QWidget *card : cards)
        column->addWidget(card);
    // The stretch takes up spare height at the bottom, so the cards keep their own heights instead
    // of being spread apart.
    column->addStretch(1);
    return box;
}

QWidget *noGstinCard(const Ctx &ctx, const GstMonth &month)
{
    // Stands in place of the whole month when the hotel has no GSTIN; of the month's figures it
    // uses just the count of plain bills.
    auto *state = new EmptyState(tr2(ctx, u"No GSTIN in Hotel setup"_s, u"হোটেল সেটআপে GSTIN নেই"_s),
        GstWords::plainBills(ctx, month.plainBills), new BrandArt(ArtKind::bed, 132));
    return new TolloraCard(state, { .key = u"gst-no-gstin"_s });
}

} // namespace

// The base is constructed first, so its books are ready when the month is taken from them;
// "this->" is needed because the parameter of the same name hides the member. The month is held as
// its first day, since MonthChips marks a chip by comparing whole dates and the provider's key is
// written from this date.
GstTab::GstTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : AccAnswerTab(container, router, books, perms,
        { .tab = AccTab::gst,
            .hintEn = u"Everything the CA needs for GSTR-1 and GSTR-3B, from the bills of the month."_s,
            .hintBn = u"GSTR-1 আর GSTR-3B-এর জন্য সিএ-র যা লাগে, মাসের বিল থেকে।"_s },
        parent)
    , shown(monthStart(this->books.today))
{
    setObjectName(u"GstTab"_s);
    watchMonth();
}

// Call it after each change of the picked month, and in the constructor once that month is set:
// the provider's key is made from it, such as 2031-04-01 for April 2031.
void GstTab::watchMonth()
{
    // The old watch is closed before the answer is reset, so an answer for the month just left
    // can't be stored as the new month's. Resetting to loading also drops the old figures, which
    // makes the callback below treat the next answer as a first one and draw it.
    answerWatch.close();
    answer = AsyncValue<GstMonth>::loading();
    answerWatch = container.watch(gstMonthProvider(shown.toString(u"yyyy-MM-dd"_s)), this,
        [this](const AsyncValue<GstMonth> &value) {
            // This has to be read before the answer is overwritten. With nothing shown yet, each
            // answer is drawn, even an error, so the wait can give its text; with figures shown, a
            // refresh or an error is stored without drawing, and a fresh result is drawn.
            const bool wasShown = answer.hasValue();
            answer = value;
            // Read again, or a re-read failed: the figures shown stay, as does their print.
            if (wasShown && (value.isRefreshing() || value.hasError()))
                return;
            showAnswer();
        });
}

std::optional<ReportSource> GstTab::report() const
{
    // There is nothing to print while the month has no value or the hotel has no GSTIN, the same
    // two cases in which fill() shows no figures.
    if (!answer.hasValue() || !answer.value().hasGstin)
        return std::nullopt;
    return AccReportSource::gst(answer.value());
}

void GstTab::exportForCa()
{
    // Uses the tab's own report, so with no report the call does nothing.
    if (const std::optional<ReportSource> source = report())
        openReportSheet(container, this, *source, true);
}

void GstTab::fill(QVBoxLayout *body, const Ctx &ctx, bool phone)
{
    // The chips are added before the answer is looked at, so another month can be picked while one
    // is loading, has failed or has no GSTIN. The month must be set before watchMonth(), which
    // builds its key from it.
    body->addWidget(new MonthChips(books, shown, [this](const QDate &month) {
        shown = month;
        watchMonth();
    }));
    // Reading the value is allowed only past this check. The error text is passed on if the read
    // failed; otherwise the wait gets none.
    if (!answer.hasValue()) {
        body->addWidget(reportWait(container, gstMonthProvider,
            answer.hasError() ? std::optional(answer.errorText()) : std::nullopt));
        return;
    }
    const GstMonth &month = answer.value();
    if (!month.hasGstin) {
        body->addWidget(noGstinCard(ctx, month));
        return;
    }
    // Binds the taps to this tab's container and router; fillGstMonth itself knows nothing of the
    // tab and can draw from just a month and callbacks.
    fillGstMonth(body, ctx, month, phone,
        { .bill = [this](const QString &id) { showBill(container, router, this, id); },
            .booking = [this](const QString &id) { showBooking(container, router, this, id); },
            .exportForCa = [this] { exportForCa(); } });
}

void fillGstMonth(QVBoxLayout *body, const Ctx &ctx, const GstMonth &month, bool phone, const GstTaps &taps)
{
    body->addWidget(new GstTiles(tileWords(ctx, month)));
    auto *exportButton = new CreateButton(tr2(ctx, u"Export for the CA"_s, u"সিএ-র জন্য এক্সপোর্ট"_s), taps.exportForCa,
        false, u"grid_on"_s, u"gst-export"_s);
    auto *note = new InfoNote(GstWords::datesNote(ctx, month), exportButton, u"calendar_month"_s);
    note->setObjectName(u"gst-dates"_s);
    body->addWidget(note);
    // The B2B card has the most columns, so it takes the full width in both layouts, above the
    // pair of columns.
    body->addWidget(b2bCard(ctx, month, phone, taps));
    if (phone) {
        // The cards are built inside the branch that uses them, because a widget can sit in one
        // layout only. The phone order is a reading order of its own, not the left column followed
        // by the right one.
        for (QWidget *card : { b2cCard(ctx, month), sacCard(ctx, month), billNumbersCard(ctx, month),
                 gstr3bCard(ctx, month), advancesCard(ctx, month, taps) })
            body->addWidget(card);
        return;
    }
    auto *pair = new QWidget;
    QHBoxLayout *row = rowOf(pair, 16);
    // Both columns have stretch 1 and so share the width equally. Top alignment keeps the shorter
    // one from being stretched to the height of the taller.
    row->addWidget(columnOfCards({ sacCard(ctx, month), advancesCard(ctx, month, taps) }), 1, Qt::AlignTop);
    row->addWidget(columnOfCards({ b2cCard(ctx, month), gstr3bCard(ctx, month), billNumbersCard(ctx, month) }), 1,
        Qt::AlignTop);
    body->addWidget(pair);
}

GstTile::GstTile(Words words, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , shown(std::move(words))
{
    // The height is fixed because GstTiles works out its rows from the same constant; a tile of
    // another height would not fit the places it is given.
    setFixedHeight(height);
}

QString GstTile::spokenName() const { return shown.label + u", "_s + shown.figure + u", "_s + shown.line; }

void GstTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = colors();
    // Moved in by half a pixel so that the 1 px outline is centred on pixel middles and comes out
    // sharp, and is not cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath card;
    card.addRoundedRect(box, TolloraCard::radius, TolloraCard::radius);
    painter.fillPath(card, c.surface);
    painter.setPen(QPen(c.line, 1));
    painter.drawPath(card);
    const QRectF inner = box.adjusted(16, 14, -16, -14);
    const TextLook labelLook { .size = 12.5, .weight = QFont::DemiBold, .lineHeight = 1.3 };
    // The icon's box is 16 wide and as high as the label's line, so the two share a line; the
    // label starts 22 from the left, leaving 6 between them.
    Icon::paint(painter, QRectF(inner.left(), inner.top(), 16, labelLook.lineBox()), shown.icon, c.muted, 16);
    drawTextLine(painter, QRectF(inner.left() + 22, inner.top(), inner.width() - 22, labelLook.lineBox()), labelLook,
        shown.label, c.muted);
    // Each line starts from the line box of the one above, 6 under the label and 2 under the
    // figure, so a change of text size moves what follows. The sum still has to fit the tile's
    // fixed height.
    const qreal figureTop = inner.top() + labelLook.lineBox() + 6;
    const NumWords figure { .text = shown.figure, .bold = true, .left = true, .size = 21 };
    const qreal figureHeight = figure.look().lineBox();
    paintNumText(painter, QRectF(inner.left(), figureTop, inner.width(), figureHeight), figure, c, c.ink);
    const TextLook lineLook { .size = 12, .lineHeight = 1.3 };
    drawTextLine(painter, QRectF(inner.left(), figureTop + figureHeight + 2, inner.width(), lineLook.lineBox()), lineLook,
        shown.line, c.muted);
}

GstTiles::GstTiles(const QList<GstTile::Words> &words, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"gst-tiles"_s);
    for (int i = 0; i < words.size(); ++i) {
        auto *tile = new GstTile(words[i], this);
        // Object names count from 1, so the first tile is "gst-tile-1".
        tile->setObjectName(u"gst-tile-"_s + QString::number(i + 1));
        tiles << tile;
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height depends on the width, as narrower tiles wrap into more rows; the flag lets a
    // layout ask heightForWidth() for it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Goes by the present width, while heightForWidth() goes by the width it is asked about, which a
// layout may try before giving it.
int GstTiles::perRow() const { return GstWords::tilesPerRow(width()); }

int GstTiles::heightForWidth(int width) const
{
    const int per = GstWords::tilesPerRow(width);
    // Rounds up so that a part-filled row counts. Four tiles at 899 px go two a row: (4 + 1) / 2 =
    // 2 rows and 2 * 104 + 12 = 220 px. At 900 px they go four a row: (4 + 3) / 4 = 1 row and 104
    // px.
    const int rows = int((tiles.size() + per - 1) / per);
    return rows * GstTile::height + std::max(0, rows - 1) * gap;
}

// Hints at the narrowest width that holds four tiles in a row.
QSize GstTiles::sizeHint() const { return { 900, heightForWidth(900) }; }

void GstTiles::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Layouts above may not ask the height for the width: the rows' height is held here.
    setMinimumHeight(heightForWidth(width()));
    const int per = perRow();
    // What is left after the gaps, divided evenly and kept as a fraction: 901 px with four a row
    // gives (901 - 36) / 4 = 216.25.
    const qreal each = (width() - (per - 1) * gap) / qreal(per);
    for (int i = 0; i < tiles.size(); ++i) {
        const int column = i % per, row = i / per;
        // Both edges are rounded from the exact position, not a rounded width added up, so no
        // error builds along the row. At 901 px the tiles are 216, 217, 216 and 216 wide, the gaps
        // stay 12 and the last tile ends at 901.
        const int left = int(std::round(column * (each + gap)));
        const int right = int(std::round(column * (each + gap) + each));
        tiles[i]->setGeometry(left, row * (GstTile::height + gap), right - left, GstTile::height);
    }
}

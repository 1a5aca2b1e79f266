/*
 * Builds the bill list, the advance box and the history list of a booking's detail. billSection()
 * and advanceBox() are plain builders: they read a DetailParts, whose plan already says what may
 * be offered, and return a widget tree, or nullptr when there is no advance box to show. They hold
 * no state, so a change is shown by running them again. BookingHistory instead watches a provider
 * and refills or hides itself as the value changes. Actions that come back empty from the bill
 * features get no button.
 */
#include "bill_sections.h"

#include "core/format/l10n_x.h"
#include "core/format/relative_time.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "features/activity/activity_row.h"
#include "features/bills/bill_money.h"
#include "features/bills/bill_screens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal billIconSide = 36;
const TextLook billNumberLook { .size = 14, .weight = 700 };
const TextLook billLineLook { .size = 12.5 };
const TextLook billDueLook { .size = 12.5, .weight = 700 };
const TextLook billNoteLook { .size = 12.5, .lineHeight = 1.4 };
const TextLook advanceHeadLook { .size = 14, .weight = 700 };

// The receipt icon on a square tint: blue, or grey for a cancelled bill.
QWidget *billIcon(bool cancelled)
{
    auto *icon = new DetailBox(new GlyphView(u"receipt_long"_s, 20, cancelled ? &TolloraColors::greyInk : &TolloraColors::blueInk),
        { .fill = cancelled ? &TolloraColors::greySoft : &TolloraColors::blueSoft, .border = std::nullopt, .radius = 10,
            .padding = { 8, 8, 8, 8 } });
    icon->setFixedSize(int(billIconSide), int(billIconSide));
    return icon;
}

// The line across a cancelled bill's number, over the text.
class StrikeLine final : public QWidget {
public:
    explicit StrikeLine(QWidget *parent)
        : QWidget(parent)
    {
        // The line lies on top of the text, so without this it would take the mouse events meant
        // for what is under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.ink); }
};

// A bill number, struck through when the bill is cancelled.
class BillNumber final : public QWidget {
public:
    // Measures the text once, because resizeEvent() needs its width. The strike is created after
    // the TextBlock has joined the column, and a later sibling is drawn on top.
    BillNumber(const QString &number, bool struck)
        : textWidth(billNumberLook.width(number))
    {
        columnOf(this)->addWidget(new TextBlock(number, billNumberLook, &TolloraColors::ink));
        if (struck)
            strike = new StrikeLine(this);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    bool isStruck() const { return strike != nullptr; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // The line is outside the layout and has to be placed again on each resize, as wide as the
        // text or the widget, whichever is less. A text 80.3 wide gives a line of 81 in a widget
        // of 120, and of 60 in a widget of 60.
        if (strike)
            strike->setGeometry(0, height() / 2, int(std::ceil(std::min<qreal>(width(), textWidth))), 1);
    }

private:
    qreal textWidth;
    StrikeLine *strike = nullptr;
};

// Cuts at the first space: "A B C" gives "A". A name without a space comes back whole, and one
// that starts with a space gives an empty string.
QString firstName(const QString &name) { return name.section(u' ', 0, 0); }

QWidget *billRow(const DetailParts &p, const BookingBill &bill)
{
    const Ctx &ctx = p.ctx;
    auto *row = new QWidget;
    row->setObjectName(u"bill-"_s + bill.id);
    QHBoxLayout *line = rowOf(row, 12, { 0, 6, 0, 6 });
    line->addWidget(billIcon(bill.cancelled()), 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(2);
    auto *number = new BillNumber(bill.number, bill.cancelled());
    number->setObjectName(u"bill-number-"_s + bill.id);
    words->addWidget(number, 0, Qt::AlignLeft);
    WrapRow *facts = nullptr;
    // wrapping() sets facts to the row inside the box it returns. The gap is 0 because the dots
    // and spaces between the facts are part of the texts.
    QWidget *factsBox = wrapping(facts, 0);
    QString lead = L10nX::money(ctx, bill.total);
    if (bill.gst)
        lead += u" · GST "_s + money2(ctx, bill.tax);
    facts->addWidget(new TextBlock(lead + u" · "_s, billLineLook, &TolloraColors::muted));
    // Cancelled is tested before the amount due, so a cancelled bill with 300 due still reads as
    // cancelled. Otherwise 300 due shows the amount, and 0 or less reads as paid in full.
    if (bill.cancelled())
        facts->addWidget(new TextBlock(tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), billLineLook, &TolloraColors::danger));
    else if (bill.due > 0)
        facts->addWidget(new TextBlock(tr2(ctx, u"Due"_s, u"বাকি"_s) + u' ' + L10nX::money(ctx, bill.due), billDueLook,
            &TolloraColors::accentInk));
    else
        facts->addWidget(new TextBlock(tr2(ctx, u"Paid in full"_s, u"পুরো টাকা জমা"_s), billLineLook, &TolloraColors::muted));
    facts->addWidget(new TextBlock(u" · "_s + firstName(bill.madeBy) + u", "_s + relativeTime(ctx, bill.madeAt),
        billLineLook, &TolloraColors::muted));
    words->addWidget(factsBox);
    line->addLayout(words, 1);
    if (!bill.cancelled())
        if (BillAction print = printSheetAction(p.container, p.anchor, bill.id)) {
            auto *button = new LinkButton({}, print, u"print"_s);
            button->setToolTip(tr2(ctx, u"Print"_s, u"প্রিন্ট"_s));
            button->setObjectName(u"bill-print-"_s + bill.id);
            line->addWidget(button, 0, Qt::AlignVCenter);
        }
    // The click comes after p is gone, since p lives only as long as the caller's build. The
    // handler therefore captures the container and router that p refers to, the anchor pointer and
    // a copy of the id, but not p.
    ProviderContainer &container = p.container;
    Router &router = p.router;
    QWidget *anchor = p.anchor;
    auto *open = new LinkButton(tr2(ctx, u"Open bill"_s, u"বিল খুলুন"_s),
        [&container, &router, anchor, id = bill.id] { showBill(container, router, anchor, id); });
    open->setObjectName(u"bill-open-"_s + bill.id);
    line->addWidget(open, 0, Qt::AlignVCenter);
    return row;
}

// The first cancelled stay bill: what "Make the bill again" starts from.
std::optional<BookingBill> cancelledStayBill(const Booking &booking)
{
    // Charge bills are passed over: a cancelled charge followed by two cancelled stay bills gives
    // the first of those two, as a copy. No match gives nullopt.
    const auto found = std::find_if(booking.bills.cbegin(), booking.bills.cend(),
        [](const BookingBill &bill) { return bill.cancelled() && !bill.isCharge(); });
    return found != booking.bills.cend() ? std::optional(*found) : std::nullopt;
}

// Returns nullptr when the plan does not allow a bill or billMakerAction() gives an empty action,
// so the caller must test the result. A cancelled stay bill changes both the label and the action,
// which then gets that bill's id.
QWidget *makeBillButton(const DetailParts &p)
{
    if (!p.plan.makeBill)
        return nullptr;
    const std::optional<BookingBill> again = cancelledStayBill(p.booking);
    const BillAction make = billMakerAction(p.container, p.anchor, p.booking.id,
        again ? std::optional(again->id) : std::nullopt);
    if (!make)
        return nullptr;
    return new CreateButton(again ? tr2(p.ctx, u"Make the bill again"_s, u"আবার বিল তৈরি করুন"_s)
                                  : tr2(p.ctx, u"Make bill"_s, u"বিল তৈরি করুন"_s),
        make, false, {}, u"detail-make-bill"_s);
}

} // namespace

QWidget *billSection(const DetailParts &p)
{
    const Ctx &ctx = p.ctx;
    const Booking &booking = p.booking;
    auto *section = new QWidget;
    section->setObjectName(u"detail-bill"_s);
    QVBoxLayout *column = columnOf(section, 8);
    auto *head = new QWidget;
    QHBoxLayout *headRow = rowOf(head, 8);
    headRow->addWidget(new SectionLabel(tr2(ctx, u"Bill"_s, u"বিল"_s), { 0, 6, 0, 2 }), 0, Qt::AlignVCenter);
    if (const std::optional<BookingBill> bill = booking.bill())
        headRow->addWidget(bill->gst ? new Tag(tr2(ctx, u"GST bill"_s, u"জিএসটি বিল"_s), Tone::Blue)
                                     : new Tag(tr2(ctx, u"Bill without GST"_s, u"জিএসটি ছাড়া বিল"_s), Tone::Muted),
            0, Qt::AlignVCenter);
    headRow->addStretch(1);
    column->addWidget(head);
    for (const BookingBill &bill : booking.bills)
        column->addWidget(billRow(p, bill));
    // What counts is an empty list, not the lack of a valid bill: a booking whose single bill is
    // cancelled shows that row and no note.
    if (booking.bills.isEmpty()) {
        auto *note = new TextBlock(booking.anyIn()
                ? tr2(ctx, u"No bill yet. Make it now, or at check-out."_s, u"এখনও বিল হয়নি। এখনই তৈরি করুন, বা চেক-আউটে।"_s)
                : tr2(ctx, u"No bill yet. It is made at check-out, or here any time after check-in."_s,
                    u"এখনও বিল হয়নি। চেক-আউটে তৈরি হয়, বা চেক-ইনের পরে যেকোনো সময় এখান থেকে।"_s),
            billNoteLook, &TolloraColors::muted);
        note->setObjectName(u"detail-no-bill"_s);
        column->addWidget(note);
    }
    if (QWidget *make = makeBillButton(p))
        column->addWidget(make, 0, Qt::AlignLeft);
    return section;
}

QWidget *advanceBox(const DetailParts &p)
{
    if (!p.plan.advanceBox)
        return nullptr;
    const Ctx &ctx = p.ctx;
    const Booking &booking = p.booking;
    double held = 0;
    // The amount in the headline is the plain sum of the entries: 500 and 300 give 800.
    for (const PaymentEntry &payment : booking.payments)
        held += payment.amount;
    auto *content = new QWidget;
    QVBoxLayout *column = columnOf(content, 10);
    const QString amount = L10nX::money(ctx, held);
    column->addWidget(new TextBlock(tr2(ctx, u"Advance "_s + amount + u" · decide what to do with it"_s,
                                        u"অগ্রিম "_s + amount + u" · কী করবেন ঠিক করুন"_s),
        advanceHeadLook, &TolloraColors::accentInk));
    if (p.plan.advanceChoices) {
        struct Choice {
            QString how, label, icon, key;
            DetailButtonLook look;
        };
        const QList<Choice> choices {
            { u"back"_s, tr2(ctx, u"Give it back"_s, u"ফেরত দিন"_s), u"undo"_s, u"adv-open-back"_s, DetailButtonLook::accent },
            { u"keep"_s, tr2(ctx, u"Keep it as a cancellation charge"_s, u"বাতিলের চার্জ হিসেবে রাখুন"_s), u"receipt_long"_s,
                u"adv-open-keep"_s, DetailButtonLook::outlined },
            { u"move"_s, tr2(ctx, u"Move it to another booking"_s, u"অন্য বুকিংয়ে সরান"_s), u"swap_horiz"_s, u"adv-open-move"_s,
                DetailButtonLook::outlined },
        };
        WrapRow *row = nullptr;
        QWidget *buttons = wrapping(row, 8);
        // The how string tells advanceAction() which of the three ways to open. A way with an
        // empty action is left out.
        for (const Choice &choice : choices)
            if (BillAction open = advanceAction(p.container, p.anchor, booking, choice.how))
                row->addWidget(new DetailButton(choice.label, choice.icon, open, choice.look, choice.key));
        // When no choice could be offered, the box has not joined the column and nothing else
        // would free it, so it is deleted here. The headline still shows.
        if (row->count() > 0)
            column->addWidget(buttons);
        else
            delete buttons;
    } else {
        column->addWidget(lockLine(tr2(ctx, u"Giving money back needs Owner, Admin or a role allowed to give money back."_s,
            u"টাকা ফেরত দিতে পারেন মালিক, অ্যাডমিন বা যাঁদের রোলে অনুমতি আছে।"_s)));
    }
    auto *box = new DetailBox(content, { .fill = &TolloraColors::accentSoft, .border = std::nullopt });
    box->setObjectName(u"detail-advance"_s);
    return box;
}

BookingHistory::BookingHistory(ProviderContainer &container, const QString &hotelId, const Booking &booking, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"detail-history"_s);
    QVBoxLayout *column = columnOf(this, 0);
    container.watch(bookingHistoryProvider(HistoryKey { hotelId, booking.number, historyFingerprint(booking) }), this,
        [this, column](const AsyncValue<QList<ActivityItem>> &items) {
            // This can run again for each new value, so the old rows go first or they would pile
            // up.
            clearLayout(column);
            if (!items.hasValue() || items.value().isEmpty()) {
                hide();
                return;
            }
            column->addWidget(new SectionLabel(tr2(Ctx::forMeasuring(this), u"History of this booking"_s, u"এই বুকিংয়ের ইতিহাস"_s),
                { 0, 6, 0, 4 }));
            const QList<ActivityItem> &list = items.value();
            // Nine actions give rows 0 to 5, four actions give all four. The type is spelled out
            // for min because the list's size and shown differ in type.
            for (qsizetype i = 0; i < std::min<qsizetype>(list.size(), shown); ++i)
                column->addWidget(new ActivityRow(list[i], i > 0, {}, false));
            show();
        });
}

// The parts of the bill maker's form: the rows, the guest, the reason for a change and the paper.

#include "bill_maker.h"

#include "core/format/booking_words.h"
#include "core/format/gst_states.h"
#include "core/format/l10n_x.h"
#include "core/motion/easing.h"
#include "core/paper/sheet_size.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/fitted_paper.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_paper_view.h"
#include "features/bills/bill_views.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Fixed widths for the short figures. The text beside them gets the stretch, so a narrow window
// squeezes words before amounts.
constexpr int amountWidth = 110;
constexpr int otherAmountWidth = 120;
constexpr int discountWidth = 130;
// The phone's "Discount" shortcut.
constexpr std::chrono::milliseconds discountGlideTime { 350 };
// Share of the visible height left above the discount box when the glide ends.
constexpr double discountPlace = 0.2;
constexpr int mobileWidth = 180;
constexpr int paperLoaderHeight = 200;

QString rounded(double amount) { return QString::number(std::llround(amount)); }

// A rounded tray of the fill colour the paper lies on.
class PaperTray final : public QWidget {
public:
    // Adding the paper to this layout makes the tray its parent. A kept paper therefore moves out
    // of its former tray at each draw.
    explicit PaperTray(QWidget *paper)
    {
        columnOf(this, 0, { 12, 12, 12, 12 })->addWidget(paper);
    }

protected:
    void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.fill); }
};

// Stacks the views in a new box that becomes their parent. Long-lived inputs placed here must be
// taken out before the box is deleted, or they are deleted with it.
QWidget *column(const QList<QWidget *> &views, int gap = 8)
{
    auto *box = new QWidget;
    QVBoxLayout *layout = columnOf(box, gap);
    for (QWidget *view : views)
        layout->addWidget(view);
    return box;
}

// The side by side twin of column. Its layout is a QHBoxLayout, which is what lets callers cast it
// back to set a stretch on one of the views.
QWidget *row(const QList<QWidget *> &views, int gap = 8)
{
    auto *box = new QWidget;
    QHBoxLayout *layout = rowOf(box, gap);
    for (QWidget *view : views)
        layout->addWidget(view);
    return box;
}

} // namespace

// Looks the input up by key and makes it only when there is none. The map holds guarded pointers,
// so an input deleted elsewhere reads as null and is made again instead of being used after its
// end.
SetupInput *BillMaker::field(const QString &key)
{
    if (SetupInput *known = inputs.value(key))
        return known;
    SetupInput *made = makeField(key);
    // Until a column places it, the input belongs to the maker and stays hidden; without a parent
    // it would be a window of its own. Qt keeps an explicitly hidden widget hidden after it is put
    // in a layout, so it needs a show() once placed.
    made->setParent(this);
    made->hide();
    inputs.insert(key, made);
    return made;
}

// Takes the input out of the map first, so the next field() call for this key makes a new one at
// once. The old widget may still sit in the drawn form, so it is deleted only when control is back
// in the event loop.
void BillMaker::dropField(const QString &key)
{
    if (SetupInput *input = inputs.take(key))
        input->deleteLater();
}

// The key alone decides the kind of input, its length limit and what typing in it sets off. Inputs
// that change the bill ask for a new preview through changed(); the change note and the two money
// amounts of the saved view only touch faults and redraw.
SetupInput *BillMaker::makeField(const QString &key)
{
    const Ctx &c = ctx();
    // When the maker itself writes into an input, `filling` is set and the change isn't taken as
    // typing. Without this test, filling the form from an answer could ask for the next preview
    // and go round again.
    const auto typed = [this](const QString &) {
        if (!filling)
            changed();
    };
    const auto money = [&](const QString &label, std::function<void(const QString &)> onChanged) {
        return new MoneyInput({ .hintText = u"0"_s, .semanticsLabel = label, .onChanged = std::move(onChanged), .key = key });
    };
    const auto text = [&](int most, const QString &hint = {}, QValidator *formatter = nullptr) {
        return new SetupInput({ .hintText = hint, .onChanged = typed, .inputFormatter = formatter, .maxLength = most, .key = key });
    };
    if (key == u"bill-name"_s)
        return text(120);
    // Longer than the ten digits a mobile number needs, so some extra characters can be typed;
    // checkMaker cleans the number before it tests it.
    if (key == u"bill-mobile"_s)
        return text(14);
    if (key == u"bill-address"_s)
        return new SetupInput({ .hintText = tr2(c, u"Town, district, PIN"_s, u"শহর, জেলা, পিন"_s),
            .onChanged = [this](const QString &) {
                // Once the desk types here, the address is no longer the one from the last bill.
                // The flag drops before the redraw is requested, so the helper line under the
                // field goes with it.
                if (filling)
                    return;
                filledFromLastBill = false;
                requestRebuild();
                changed();
            },
            .maxLength = 200, .key = key });
    if (key == u"bill-gstin"_s)
        return text(15, QString::fromUtf16(exampleGstin), new UpperCaseFormatter);
    // The kind of input is fixed by the discount mode at the moment it is made: three characters
    // are enough for 100 percent, while rupees get a money input. A change of mode must therefore
    // drop this field, or the old kind would stay.
    if (key == u"bill-discount"_s)
        return request.discountMode == u"percent"_s ? text(3, u"0"_s, new DigitsFormatter(3))
                                                     : money(tr2(c, u"₹ off"_s, u"₹ ছাড়"_s), typed);
    if (key == u"bill-discount-why"_s)
        return text(200, tr2(c, u"Like “round figure for the group”"_s, u"যেমন “দলের জন্য গোল অঙ্ক”"_s));
    if (key == u"be-note"_s)
        return new SetupInput({ .hintText = tr2(c, u"Like “Kitchen says 25 plates”"_s, u"যেমন “রান্নাঘর বলছে ২৫ প্লেট”"_s),
            .onChanged = [this](const QString &) {
                // The note isn't part of the preview, so none is asked for. remove() gives the
                // number of faults taken away, so the form is redrawn only on the first letter
                // after a fault, not on each one.
                if (faults.remove(u"reason"_s))
                    requestRebuild();
            },
            .maxLength = 200, .semanticsLabel = tr2(c, u"In a few words"_s, u"দু-এক কথায়"_s), .key = key });
    // Both amounts share one handler and differ in the flag and the fault key. The flag records
    // that the desk typed its own figure; a prefill returns early and leaves it unset. The old
    // fault goes as soon as the amount is changed, since it spoke of the earlier figure.
    if (key == u"bill-pay-amount"_s || key == u"bill-back-amount"_s) {
        const bool pay = key == u"bill-pay-amount"_s;
        auto *input = money(tr2(c, u"Amount"_s, u"টাকা"_s), [this, pay](const QString &) {
            if (filling)
                return;
            (pay ? takeTouched : backTouched) = true;
            faults.remove(pay ? u"pay"_s : u"back"_s);
            requestRebuild();
        });
        return input;
    }
    // Any other key gets a money input. Only rates are labelled here; the late and early amounts
    // start without a spoken name and get theirs from the row label in rowsColumn.
    return money(key.startsWith(u"bill-rate-"_s) ? tr2(c, u"Rate"_s, u"ভাড়া"_s) : QString(), typed);
}

// Draws the rows step from a bill, as a rule the last preview. Amounts come from the bill's rows
// and the words from a BillDoc made of the same bill, in the language of the app and not of the
// printed paper. Missing hotel facts become an empty BillHotel, so the rows can be drawn while the
// paper still waits.
QList<QWidget *> BillMaker::rowsColumn(const Bill &bill)
{
    const Ctx &c = ctx();
    const QString language = L10nX::isBn(c) ? u"bn"_s : u"en"_s;
    const BillDoc doc = billDoc(bill, hotelFacts.value_or(BillHotel {}), language, QString());
    QList<QWidget *> views;
    if (edit) {
        // A saved bill without a making time is shown under its check-out date.
        const std::optional<QDateTime> made = edit->madeAt ? edit->madeAt : std::optional(edit->checkOut);
        views << new InfoNote(tr2(c,
                                  u"Same number "_s + edit->number + u" and date "_s + BookingWordsX::day(c, made->date())
                                      + u". The old copy is kept, and History shows what changed and why."_s,
                                  u"নম্বর "_s + edit->number + u" আর তারিখ "_s + BookingWordsX::day(c, made->date())
                                      + u" একই থাকবে। পুরনো কপি রাখা থাকে, আর ইতিহাসে থাকে কী বদলাল আর কেন।"_s),
            nullptr, u"edit"_s);
    }
    views << new BillHead(u"receipt_long"_s, tr2(c, u"What the guest pays for"_s, u"অতিথি কীসের জন্য দেবেন"_s), previewing);
    // Three cases: a new bill takes its rates from the booking, a changed bill lets an allowed
    // role type them, and for other roles the text says why the rates are locked.
    QString rates;
    if (!edit)
        rates = tr2(c, u"Room rates come from the booking, as agreed. To change a rate, change the booking before the bill."_s,
            u"রুমের ভাড়া বুকিং থেকে, যেমন ঠিক হয়েছিল। ভাড়া বদলাতে হলে বিলের আগে বুকিং বদলান।"_s);
    else if (can(u"booking.rate_change"_s))
        rates = tr2(c, u"Rates as on the bill. You may change a rate here; the booking keeps what was agreed."_s,
            u"বিলে যে ভাড়া আছে। এখানে ভাড়া বদলাতে পারেন; বুকিং-এ আগের ঠিক করা ভাড়াই থাকে।"_s);
    else
        rates = tr2(c, u"Rates as on the bill. Changing a rate needs a role allowed to change the room rate."_s,
            u"বিলে যে ভাড়া আছে। ভাড়া বদলাতে পারেন যাঁদের রোলে ভাড়া বদলের অনুমতি আছে।"_s);
    views << new KitLabel(rates, 12.5, QFont::Normal, &TolloraColors::muted);

    // On a phone the free lines and the discount lie below the rows, so these buttons reach them
    // from the top. The discount one is left out for a role that can't give a discount, as there
    // is no box to glide to.
    if (sheet) {
        auto *addLine = new SmallButton(tr2(c, u"Add a line"_s, u"লাইন যোগ করুন"_s), [this] {
            OtherRow *added = addOther();
            requestRebuild();
            // The new line isn't placed yet: the redraw was only requested. Focus is queued too,
            // so it comes after this click has been handled. The guarded pointer covers a line
            // removed in between.
            QMetaObject::invokeMethod(this, [this, text = QPointer<SetupInput>(added->text)] {
                if (text && text->editor())
                    text->editor()->setFocus(Qt::OtherFocusReason);
            }, Qt::QueuedConnection);
        }, u"add"_s);
        addLine->setObjectName(u"bill-top-line"_s);
        QList<QWidget *> shortcuts { addLine };
        if (can(u"money.discount"_s)) {
            // This local button hides the method of the same name, so the handler has to call it
            // through `this`.
            auto *toDiscount = new SmallButton(tr2(c, u"Discount"_s, u"ছাড়"_s), [this] { this->toDiscount(); }, u"sell"_s);
            toDiscount->setObjectName(u"bill-top-discount"_s);
            shortcuts << toDiscount;
        }
        views << row(shortcuts);
    }

    // The rows in the preview's order, the free lines after them.
    auto *lines = new QWidget;
    QVBoxLayout *linesColumn = columnOf(lines, 0);
    bool first = true;
    // Puts a rule between rows but not above the first, unless the row asks for one. A room as the
    // first row has none, the second row has one, and a late or early charge has one wherever it
    // stands.
    const auto addLine = [&](BillLineOptions options) {
        options.ruleAbove = options.ruleAbove || !first;
        linesColumn->addWidget(new BillLine(std::move(options)));
        first = false;
    };
    // Bill rows and paper rows are matched by position. A position past the end of the paper's
    // rows gives empty words instead of reading outside the list.
    const auto docRow = [&doc](qsizetype i) { return i < doc.rows.size() ? doc.rows[i] : PaperRow {}; };
    for (qsizetype i = 0; i < bill.rows.size(); ++i) {
        const BillRow &r = bill.rows[i];
        const PaperRow words = docRow(i);
        // Free lines are skipped but still counted in `i`, because the paper rows, the rate inputs
        // and the "rate" fault keys all go by the position in bill.rows. With room, other, late,
        // the late charge is still row 2. Filtering the list beforehand would pair rows with the
        // wrong words.
        if (r.kind == u"other"_s)
            continue;
        // A time charge can be taken off by anyone who has the form open, but its amount can be
        // typed only with the rate permission. Without that permission the row has just the remove
        // button.
        if (r.kind == u"late"_s || r.kind == u"early"_s) {
            auto *controls = new QWidget;
            QHBoxLayout *controlRow = rowOf(controls, 6);
            if (can(u"booking.rate_change"_s)) {
                // The kind is part of the key, giving "bill-late-amount" or "bill-early-amount",
                // so the two charges keep separate inputs.
                SetupInput *amount = field(u"bill-"_s + r.kind + u"-amount"_s);
                amount->setFixedWidth(amountWidth);
                amount->editor()->setAccessibleName(words.label);
                controlRow->addWidget(amount);
                amount->show();
            }
            const bool late = r.kind == u"late"_s;
            auto *remove = new TopIconButton(u"close"_s, tr2(c, u"Remove the charge"_s, u"চার্জ সরান"_s), [this, late] {
                (late ? request.includeLate : request.includeEarly) = false;
                // A click is a finished choice, so the preview is asked for with `now` set. Typing
                // goes through changed() instead.
                refresh(true);
            });
            remove->setObjectName(u"bill-"_s + r.kind + u"-remove"_s);
            controlRow->addWidget(remove);
            addLine({ .title = words.label, .sub = words.text, .amount = L10nX::money(c, r.amount), .ruleAbove = true,
                .control = controls });
            continue;
        }
        // A children's row that costs nothing shows a dash; other rows at zero still show the
        // money figure.
        BillLineOptions line { .title = words.label, .sub = words.text, .note = words.subText,
            .amount = r.kind == u"kids"_s && r.amount == 0 ? u"—"_s : L10nX::money(c, r.amount),
            .season = !r.seasonName.isEmpty() };
        if (r.kind == u"room"_s) {
            // Only the row marked first carries the heading. Two room types read "Room tariff ·
            // Deluxe" and then "Suite without AC", the second with no heading.
            line.title = (r.first ? tr2(c, u"Room tariff"_s, u"রুম ভাড়া"_s) + u" · "_s : QString())
                + (r.noAc ? tr2(c, r.typeName + u" without AC"_s, r.typeName + u" এসি ছাড়া"_s) : r.typeName);
            // An input must exist for this row and the role must be allowed; if either is missing
            // the rate is shown locked. The error mark uses the same "rate" + row key that
            // checkMaker writes.
            MoneyInput *rate = rateInputs.value(i);
            if (rate && can(u"booking.rate_change"_s)) {
                rate->setFixedWidth(amountWidth);
                rate->setError(faults.contains(u"rate"_s + QString::number(i)));
                line.control = rate;
            } else {
                line.locked = true;
            }
        }
        addLine(line);
    }
    // These amounts are the ones in the given bill, not what is being typed. The inputs for them
    // are drawn further down by otherLines, so the two may differ until the next answer arrives.
    for (const BillRow &r : bill.rows)
        if (r.kind == u"other"_s)
            addLine({ .title = tr2(c, u"Others"_s, u"অন্যান্য"_s), .sub = r.text, .amount = L10nX::money(c, r.amount) });
    views << lines;

    // The box depends on the bill carrying the rule, not on the charge being on the bill. That
    // keeps a way back after the charge was removed: the box then holds the link that adds it
    // again.
    if (bill.lateRule)
        views << timeBox(*bill.lateRule, true);
    if (bill.earlyRule)
        views << timeBox(*bill.earlyRule, false);
    views << otherLines(bill) << serviceLine() << discountBox() << new BillTotals(c, bill);
    // More paid than the new total matters only in change mode. If 5,000 was paid and the new
    // total is 4,200, the note names 800, provided the bill gives that as its giveBack.
    if (edit && bill.giveBack > 0)
        views << new WarnNote(tr2(c,
                                  u"The guest has paid "_s + L10nX::money(c, bill.giveBack)
                                      + u" more than the new total. After saving, give it back here or from the bill."_s,
                                  u"অতিথি নতুন মোটের চেয়ে "_s + L10nX::money(c, bill.giveBack)
                                      + u" বেশি দিয়েছেন। সেভ করার পর এখানে বা বিল থেকে ফেরত দিন।"_s),
            u"undo"_s);
    return views;
}

// Explains one time charge: how late or early the guest was, the hotel's rule, and what this bill
// does about it. The part and the amount come from the bill's rule; nothing is worked out here.
QWidget *BillMaker::timeBox(const TimeCharge &rule, bool late)
{
    const Ctx &c = ctx();
    // Read from the request and not from the bill, so the box follows the desk's choice even while
    // the preview for it is under way.
    const bool included = late ? request.includeLate : request.includeEarly;
    const QString words = BookingWordsX::lateWords(c, rule.minutes);
    const QString title = late ? tr2(c, words + u" late"_s, words + u" দেরি"_s)
                               : tr2(c, u"Came "_s + words + u" early"_s, words + u" আগে এসেছেন"_s);
    QString hotelRule;
    if (late) {
        // Until the settings are loaded, 60 minutes, 15:00 and 06:00 stand in. They only word the
        // rule; the amount charged doesn't depend on them here.
        const QString free = BookingWordsX::lateWords(c, settings ? settings->lateFreeMinutes : 60);
        const QString till = L10nX::clock(c, settings ? settings->lateHalfTill : u"15:00"_s);
        hotelRule = tr2(c, u"Hotel rule: free up to "_s + free + u", then half a night till "_s + till + u", a full night after."_s,
            u"হোটেলের নিয়ম: "_s + free + u" পর্যন্ত ফ্রি, তারপর "_s + till + u" পর্যন্ত অর্ধেক রাত, তার পরে পুরো রাত।"_s);
    } else {
        const QString from = L10nX::clock(c, settings ? settings->earlyHalfFrom : u"06:00"_s);
        hotelRule = tr2(c, u"Hotel rule: half a night from "_s + from + u", a full night before."_s,
            u"হোটেলের নিয়ম: "_s + from + u" থেকে অর্ধেক রাত, তার আগে পুরো রাত।"_s);
    }
    const QString amount = L10nX::money(c, rule.amount);
    QString state;
    // Must be tested first, because the rule can still name a part and an amount when the charge
    // is left out. A removed half night of ₹1,000 has to read as no charge, not as going on the
    // bill.
    if (!included)
        state = tr2(c, u"No charge on this bill."_s, u"এই বিলে কোনো চার্জ নেই।"_s);
    else if (rule.part == u"free"_s)
        state = tr2(c, u"Within the free time: no charge."_s, u"ফ্রি সময়ের মধ্যে: কোনো চার্জ নেই।"_s);
    else if (rule.part == u"half"_s)
        state = tr2(c, u"Half a night: "_s + amount + u" goes on the bill."_s, u"অর্ধেক রাত: "_s + amount + u" বিলে যাবে।"_s);
    else
        state = tr2(c, u"A full night: "_s + amount + u" goes on the bill."_s, u"পুরো রাত: "_s + amount + u" বিলে যাবে।"_s);
    // Late and early share one tone. It is looked up from the colours passed in at drawing, so the
    // note isn't tied to the colours in use when it was built.
    const auto tone = [](const TolloraColors &colors) { return BoardTones::of(colors, u"late"_s); };
    QList<QWidget *> parts { new ToneNote([tone](const TolloraColors &colors) { return tone(colors).bg; },
        [tone](const TolloraColors &colors) { return tone(colors).fg; }, u"alarm"_s, title, hotelRule + u' ' + state) };
    // Said only when there is a charge that the role can't change. Within the free time, or with
    // the charge removed, there is no amount to be locked.
    if (included && rule.part != u"free"_s && !can(u"booking.rate_change"_s))
        parts << new LockNote(tr2(c, u"Changing it needs “Change the room rate while booking”."_s,
            u"বদলাতে “বুকিংয়ের সময় ভাড়া বদলানো” অনুমতি লাগবে।"_s));
    // The counterpart of the remove button in the row: it sets the same include flag back and asks
    // for a preview at once.
    if (!included) {
        auto *add = new LinkButton(late ? tr2(c, u"Add the late check-out charge"_s, u"দেরিতে চেক-আউটের চার্জ যোগ করুন"_s)
                                        : tr2(c, u"Add the early check-in charge"_s, u"আগে চেক-ইনের চার্জ যোগ করুন"_s),
            [this, late] {
                (late ? request.includeLate : request.includeEarly) = true;
                refresh(true);
            },
            u"undo"_s);
        add->setObjectName(late ? u"bill-late-add"_s : u"bill-early-add"_s);
        parts << add;
    }
    return column(parts, 6);
}

// Draws the free lines from `others`, the rows as typed, so a line that isn't in any preview yet
// can still be edited. The text and amount inputs belong to the line and are moved into a new row
// at each draw; the buttons and chips around them are made afresh.
QWidget *BillMaker::otherLines(const Bill &bill)
{
    const Ctx &c = ctx();
    QList<QWidget *> parts { new KitLabel(tr2(c, u"Others"_s, u"অন্যান্য"_s), 13, QFont::DemiBold, &TolloraColors::muted) };
    for (qsizetype i = 0; i < others.size(); ++i) {
        const std::shared_ptr<OtherRow> line = others[i];
        const QString at = QString::number(i);
        line->text->editor()->setObjectName(u"bill-other-text-"_s + at);
        // The same "o" + number key that checkMaker writes, counted over this list from 0.
        line->text->setError(faults.contains(u"o"_s + at));
        line->amount->editor()->setObjectName(u"bill-other-amount-"_s + at);
        line->amount->setFixedWidth(otherAmountWidth);
        auto *remove = new TopIconButton(u"delete_outline"_s, tr2(c, u"Remove"_s, u"সরান"_s), [this, line] {
            // The line leaves the list before the preview is asked for, so it is no longer among
            // the free lines. Its inputs still lie in the drawn row that holds the clicked button,
            // hence deleteLater and not an immediate delete.
            others.removeOne(line);
            line->text->deleteLater();
            line->amount->deleteLater();
            refresh(true);
        });
        QList<QWidget *> lineParts { row({ line->text, line->amount, remove }) };
        line->text->show();
        line->amount->show();
        // The text takes the spare width; the amount and the button keep theirs.
        static_cast<QHBoxLayout *>(lineParts.first()->layout())->setStretch(0, 1);
        // The kind of a free line picks its SAC code, which matters only on a GST bill, so other
        // bills have no chips. The line keeps its `food` value either way, and it is there again
        // if the chips come back.
        if (bill.gst) {
            // Returns a handler for one of the two chips. It both redraws, to move the highlight,
            // and reports a change, because the choice is part of what the preview is asked for.
            const auto pick = [this, line](bool food) {
                return [this, line, food] {
                    line->food = food;
                    requestRebuild();
                    changed();
                };
            };
            auto *chips = new QWidget;
            auto *wrap = new WrapRow(WrapRow::Align::Start, 6, chips);
            wrap->addWidget(new PickChip(tr2(c, u"Food and drinks · SAC 996331"_s, u"খাবার ও পানীয় · SAC 996331"_s),
                line->food ? PickLook::on : PickLook::normal, pick(true), {}, u"restaurant"_s));
            wrap->addWidget(new PickChip(tr2(c, u"Other, with the room · SAC 996311"_s, u"অন্য, রুমের সাথে · SAC 996311"_s),
                line->food ? PickLook::normal : PickLook::on, pick(false), {}, u"hotel"_s));
            lineParts << chips;
        }
        if (faults.contains(u"o"_s + at))
            lineParts << errorLine(u"o"_s + at);
        parts << column(lineParts, 6);
    }
    // A new line is blank, so this handler only redraws; a preview follows once something is typed
    // in it.
    auto *add = new LinkButton(tr2(c, u"Add a line"_s, u"লাইন যোগ করুন"_s), [this] {
        addOther();
        requestRebuild();
    }, u"add"_s);
    add->setObjectName(u"bill-add-other"_s);
    parts << add;
    return column(parts, 8);
}

QWidget *BillMaker::serviceLine()
{
    const Ctx &c = ctx();
    const double percent = settings ? settings->servicePercent : 5;
    // The request holds three states: on, off and not chosen. Not chosen follows the hotel's
    // setting, or off while the settings aren't loaded. With the setting on and the switch turned
    // off, the request holds false and value_or keeps it, so the setting doesn't turn it on again.
    const bool on = request.service.value_or(settings && settings->serviceOn);
    auto *toggle = new ToggleSwitch(on, [this](bool value) {
        request.service = value;
        refresh(true);
    }, tr2(c, u"Service charge"_s, u"সার্ভিস চার্জ"_s));
    toggle->setObjectName(u"bill-service"_s);
    auto *words = column({ new KitLabel(tr2(c, u"Service charge"_s, u"সার্ভিস চার্জ"_s) + u" · "_s + L10nX::n(c, percent) + u'%',
                               14, QFont::DemiBold, &TolloraColors::ink),
                             new KitLabel(tr2(c, u"Added as a % of the room tariff"_s, u"রুম ভাড়ার % হিসেবে যোগ হবে"_s), 12.5,
                                 QFont::Normal, &TolloraColors::muted) },
        2);
    QWidget *line = row({ words, toggle }, 12);
    static_cast<QHBoxLayout *>(line->layout())->setStretch(0, 1);
    return line;
}

// Gives the discount controls, or a note on who may use them. It also renews discountHolder, the
// target of the phone's shortcut, at each draw.
QWidget *BillMaker::discountBox()
{
    const Ctx &c = ctx();
    if (!can(u"money.discount"_s)) {
        // The box of the earlier draw may be gone, so the pointer is cleared; toDiscount then does
        // nothing instead of following it.
        discountHolder = nullptr;
        return new LockNote(tr2(c, u"Discount needs a role allowed to give one (Owner, Admin, Manager)."_s,
            u"ছাড় দিতে পারেন মালিক, অ্যাডমিন, ম্যানেজার বা যাঁদের রোলে অনুমতি আছে।"_s));
    }
    auto *modes = new ChoiceRow({ { u"amount"_s, u"₹"_s, {} }, { u"percent"_s, u"%"_s, {} } }, request.discountMode,
        [this](const QVariant &mode) {
            // Picking the mode already in use would otherwise drop the field and lose the figure
            // typed in it.
            if (mode.toString() == request.discountMode)
                return;
            // The mode has to change before the next draw makes the field again, since makeField
            // reads it. The typed figure goes with the old field, so 10 percent doesn't turn into
            // ₹10.
            request.discountMode = mode.toString();
            dropField(u"bill-discount"_s);
            refresh(true);
        });
    SetupInput *value = field(u"bill-discount"_s);
    value->setFixedWidth(discountWidth);
    // Only the rupee field is marked red; the worded fault below the box is shown in both modes.
    value->setError(request.discountMode == u"amount"_s && faults.contains(u"disc"_s));
    auto *label = new FieldBox(request.discountMode == u"percent"_s ? tr2(c, u"% off"_s, u"% ছাড়"_s) : tr2(c, u"₹ off"_s, u"₹ ছাড়"_s), value);
    QList<QWidget *> parts { row({ row({ new GlyphView(u"sell"_s, 18, &TolloraColors::ink), new KitLabel(tr2(c, u"Discount"_s, u"ছাড়"_s), 14, QFont::DemiBold, &TolloraColors::ink) }, 6), modes, label }, 12) };
    // The same test as in checkMaker, so the reason is shown just when it is required. Clearing
    // the figure takes the reason out of the form but not out of `inputs`, so its text is there
    // again when a new figure is typed.
    if (typedNumber(value->text()).value_or(0) > 0) {
        SetupInput *why = field(u"bill-discount-why"_s);
        parts << new FieldBox(tr2(c, u"Reason"_s, u"কারণ"_s), why, {}, faults.value(u"why"_s));
    }
    if (faults.contains(u"disc"_s))
        parts << errorLine(u"disc"_s);
    discountHolder = column(parts, 8);
    return discountHolder;
}

// The reason is kept as a code, and checkMaker compares it with "other" to decide whether a note
// is required. Changing a code here means changing it there too.
QWidget *BillMaker::reasonBox()
{
    const Ctx &c = ctx();
    const QList<std::pair<QString, QString>> reasons { { u"wrong"_s, tr2(c, u"Wrong amount or rows"_s, u"টাকা বা লাইন ভুল"_s) },
        { u"guest"_s, tr2(c, u"Guest name, address or GSTIN"_s, u"অতিথির নাম, ঠিকানা বা GSTIN"_s) },
        { u"asked"_s, tr2(c, u"The guest asked"_s, u"অতিথি চাইলেন"_s) }, { u"other"_s, tr2(c, u"Other"_s, u"অন্য কারণ"_s) } };
    auto *chips = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 6, chips);
    for (const auto &[code, label] : reasons) {
        // The handler outlives this loop and the list, so it captures its own copy of the code.
        // Before any pick changeReason is empty and equals none of the codes, so no chip is lit.
        auto *chip = new PickChip(label, changeReason == code ? PickLook::on : PickLook::normal, [this, code = code] {
            changeReason = code;
            faults.remove(u"reason"_s);
            requestRebuild();
        });
        chip->setObjectName(u"be-"_s + code);
        wrap->addWidget(chip);
    }
    QList<QWidget *> parts { chips };
    // The note is offered after any pick, though it is required only for "other".
    if (changeReason) {
        SetupInput *note = field(u"be-note"_s);
        note->setError(faults.contains(u"reason"_s));
        parts << note;
    }
    return new FieldBox(tr2(c, u"Why change it?"_s, u"কেন বদলাচ্ছেন?"_s), column(parts, 8), {}, faults.value(u"reason"_s));
}

// Draws the guest step: the reason in change mode, the guest's fields, then what kind of bill this
// is. Whether GST applies is read from the bill passed in, so the GSTIN field and the rate text
// come and go with the preview. Faults are looked up by key, and a missing one gives an empty
// text.
QList<QWidget *> BillMaker::guestColumn(const Bill &bill)
{
    const Ctx &c = ctx();
    QList<QWidget *> views;
    if (edit)
        views << reasonBox();
    views << new BillHead(u"person_outline"_s, tr2(c, u"Guest on the bill"_s, u"বিলে অতিথি"_s));
    SetupInput *name = field(u"bill-name"_s);
    SetupInput *mobile = field(u"bill-mobile"_s);
    auto *nameBox = new FieldBox(tr2(c, u"Name"_s, u"নাম"_s), name, {}, faults.value(u"name"_s));
    auto *mobileBox = new FieldBox(tr2(c, u"Mobile"_s, u"মোবাইল"_s), mobile, {}, faults.value(u"mobile"_s));
    // A phone is too narrow for both, so they are stacked there; on a wide panel the name takes
    // the width left by the mobile.
    if (sheet) {
        views << nameBox << mobileBox;
    } else {
        mobileBox->setFixedWidth(mobileWidth);
        QWidget *both = row({ nameBox, mobileBox }, 12);
        static_cast<QHBoxLayout *>(both->layout())->setStretch(0, 1);
        // Keeps both boxes at the top, so a fault under one of them doesn't shift the other out of
        // line.
        static_cast<QHBoxLayout *>(both->layout())->setAlignment(Qt::AlignTop);
        views << both;
    }
    SetupInput *address = field(u"bill-address"_s);
    // The helper needs both the flag and some text, so an empty address isn't said to be filled
    // in.
    views << new FieldBox(tr2(c, u"Address"_s, u"ঠিকানা"_s), address,
        filledFromLastBill && !address->text().isEmpty() ? tr2(c, u"Filled in from their last bill"_s, u"আগের বিল থেকে ভরা হয়েছে"_s)
                                                         : QString());
    if (bill.gst) {
        SetupInput *gstin = field(u"bill-gstin"_s);
        // Tested on a cleaned copy; the text in the field stays as typed. The first two characters
        // are the state code, so a valid GSTIN starting with 22 looks up state 22. No state is
        // named for a half-typed number.
        const QString clean = cleanGstin(gstin->text());
        const std::optional<QString> state = isGstin(clean) ? gstStateName(c, clean.left(2)) : std::nullopt;
        views << new FieldBox(tr2(c, u"Guest GSTIN (if a company)"_s, u"অতিথির GSTIN (কোম্পানি হলে)"_s), gstin,
            state ? QString() : tr2(c, u"Only for a company: 15 letters and digits"_s, u"শুধু কোম্পানির জন্য: ১৫টি অক্ষর ও সংখ্যা"_s),
            faults.value(u"gstin"_s));
        if (state) {
            views << row({ new GlyphView(u"check_circle"_s, 16, &TolloraColors::ok),
                new KitLabel(*state + u" ("_s + clean.left(2) + u')', 13, QFont::Medium, &TolloraColors::ink) }, 6);
            // Tax follows the place of the stay, not the guest's state. A guest GSTIN starting
            // with 22 and a stay in state 19 bring up this note; equal codes need no explanation.
            if (bill.placeOfSupply && bill.placeOfSupply->code != clean.left(2)) {
                const QString place = L10nX::isBn(c) ? bill.placeOfSupply->nameBn : bill.placeOfSupply->name;
                views << new InfoNote(tr2(c,
                    u"From "_s + *state + u". The stay is in "_s + place + u", so the bill still has CGST + SGST of "_s + place + u"."_s,
                    *state + u"-এর। থাকা "_s + place + u"-এ, তাই বিলে তবুও "_s + place + u"-এর CGST + SGST।"_s));
            }
        }
    }
    QList<QWidget *> gst { row({ new GlyphView(u"verified"_s, 18, &TolloraColors::blueInk),
        new KitLabel(bill.gst ? tr2(c, u"GST bill"_s, u"জিএসটি বিল"_s) : tr2(c, u"Bill without GST"_s, u"জিএসটি ছাড়া বিল"_s), 14,
            QFont::Bold, &TolloraColors::ink) }, 8) };
    gst << new KitLabel(bill.hotelGstin.isEmpty()
            ? tr2(c, u"This hotel has no GSTIN, so bills have no GST."_s, u"এই হোটেলের GSTIN নেই, তাই বিলে জিএসটি নেই।"_s)
            : tr2(c, u"Hotel GSTIN "_s + bill.hotelGstin + u". With a GSTIN every bill is a GST bill."_s,
                u"হোটেলের GSTIN "_s + bill.hotelGstin + u"। GSTIN থাকলে প্রতিটি বিল জিএসটি বিল।"_s),
        12.5, QFont::Normal, &TolloraColors::muted);
    if (bill.gst) {
        // The count comes from the bill and isn't worked out from the rates here. With 0 the text
        // speaks of 5% alone; with 3 it says that 3 room nights pay 18% and the rest 5%.
        const QString count = L10nX::n(c, double(bill.roomNightsAt18));
        gst << new KitLabel(bill.roomNightsAt18 < 1
                ? tr2(c, u"Every room night is ₹7,500 or less, so GST is 5% (2.5% CGST + 2.5% SGST)."_s,
                    u"প্রতি রুমের প্রতি রাত ₹৭,৫০০ বা কম, তাই জিএসটি ৫% (২.৫% CGST + ২.৫% SGST)।"_s)
                : tr2(c, count + u" room nights are over ₹7,500, so they pay 18%; the rest pay 5%."_s,
                    count + u"টি রুম-রাত ₹৭,৫০০-এর বেশি, তাই ১৮%; বাকিগুলো ৫%।"_s),
            12.5, QFont::Normal, &TolloraColors::muted);
    }
    views << new PaperTray(column(gst, 4));
    // These inputs were hidden when first made and don't appear by being placed, so they are shown
    // once the column is put together.
    for (QWidget *input : { static_cast<QWidget *>(name), static_cast<QWidget *>(mobile), static_cast<QWidget *>(address) })
        input->show();
    return views;
}

// Gives the paper for a bill, or null while the hotel facts it prints aren't there. The result is
// kept in `paper` and handed out again, so callers place it but must not delete it.
QWidget *BillMaker::paperOf(const Bill &bill)
{
    if (!hotelFacts)
        return nullptr;
    // An equal bill gets the same widget, which spares laying out the sheet when only a fault or a
    // chip changed. The pointer is tested too: a paper deleted with its parent reads as null and
    // is built again.
    if (paper && paperBill == bill)
        return paper;
    // The old paper may still be on screen in its tray, so it is deleted later, not in the middle
    // of this draw.
    if (paper)
        paper->deleteLater();
    const Paper::SheetSize a5 = Paper::SheetSize::a5();
    // The paper follows the language saved on the bill, not the one the desk reads. Anything but
    // "bn" is printed in English.
    const BillDoc doc = billDoc(bill, *hotelFacts, bill.language == u"bn"_s ? u"bn"_s : u"en"_s, myName);
    paper = new FittedPaper(BillPaperView { doc, a5 }.build(), a5.widthPx());
    paper->setObjectName(u"bill-paper"_s);
    paperBill = bill;
    return paper;
}

// Frames the paper with its caption, its language and a note on how long the bill can be changed.
// Until paperOf has the hotel facts, a loader of fixed height takes its place.
QWidget *BillMaker::paperPreview(const Bill &bill)
{
    const Ctx &c = ctx();
    QWidget *shown = paperOf(bill);
    if (!shown) {
        auto *waiting = new QWidget;
        waiting->setFixedHeight(paperLoaderHeight);
        columnOf(waiting)->addWidget(new BrandLoader(56), 0, Qt::AlignCenter);
        return waiting;
    }
    auto *caption = new KitLabel(tr2(c, u"The bill, as printed"_s, u"বিল, প্রিন্টে যেমন"_s).toUpper(), 11.5, QFont::Bold, &TolloraColors::muted);
    auto *language = new KitLabel(u"A5 · "_s + (bill.language == u"bn"_s ? u"বাংলা"_s : u"English"_s), 11.5, QFont::Bold, &TolloraColors::muted);
    language->setAlignment(Qt::AlignRight);
    // A saved bill being changed names its own last day when it has one. A new bill, or one
    // without that day, gets the general rule.
    QWidget *head = row({ caption, language });
    static_cast<QHBoxLayout *>(head->layout())->setStretch(0, 1);
    QWidget *note = edit && edit->editTill
        ? new LockNote(tr2(c, u"Can be changed till "_s + BookingWordsX::day(c, *edit->editTill) + u" (before the GST return)."_s,
                           BookingWordsX::day(c, *edit->editTill) + u" পর্যন্ত বদলানো যাবে (জিএসটি রিটার্নের আগে)।"_s),
              u"schedule"_s)
        : new LockNote(tr2(c, u"Owner, Admin and Manager can change a saved bill till the 10th of next month (before the GST return). After that, cancel it and make it again."_s,
                           u"সেভ করা বিল পরের মাসের ১০ তারিখ পর্যন্ত (জিএসটি রিটার্নের আগে) মালিক, অ্যাডমিন আর ম্যানেজার বদলাতে পারেন। তারপর বাতিল করে আবার বানাতে হয়।"_s));
    return column({ head, new PaperTray(shown), note }, 10);
}

void BillMaker::toDiscount()
{
    // Does nothing when the role has no discount box, when the box isn't on screen, or when the
    // view has no content to measure against.
    if (!discountHolder || !discountHolder->isVisible() || !leftScroll->widget())
        return;
    QScrollBar *bar = leftScroll->verticalScrollBar();
    // Measured within the scrolled content, so the result doesn't depend on how far the view is
    // scrolled now.
    const int top = discountHolder->mapTo(leftScroll->widget(), QPoint()).y();
    // With the box at 900 and a view 600 high, the target is 900 - 120 = 780. If the bar ends at
    // 700 it stops there, and a box at 50 gives -70, which becomes the bar's minimum.
    const int place = std::clamp(top - int(leftScroll->viewport()->height() * discountPlace), bar->minimum(), bar->maximum());
    // The glide runs on after this call, and the bar may be deleted before its last frame; the
    // guarded pointer then makes the frame do nothing.
    const QPointer<QScrollBar> moved = bar;
    discountGlide.onFrame([this, moved] {
        if (moved)
            moved->setValue(qRound(discountGlide.value()));
    });
    // Starts from where the bar stands, so the view doesn't jump, whether the box lies above or
    // below.
    discountGlide.start(bar->value(), place, discountGlideTime, Easing::outCubic, Motion::Animated);
}

// The everyday entry's form. Every change draws it again from the latest books and the choices
// the state holds; what is typed lives in kept inputs. Enter anywhere saves, except in the ledger
// search while its list is open, where it picks.

#include "plain_entry_form.h"

#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/overlay/overlay.h"
#include "core/routing/router_view.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_submit.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/acc_widgets/chosen_tile.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry/entry_screens.h"
#include "features/accounts/entry_dialog/books_not_started.h"
#include "features/accounts/entry_dialog/entry_draft.h"
#include "features/accounts/entry_dialog/ledger_field.h"
#include "features/accounts/typed_amount.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Turns a few plain questions into a voucher and posts it. Taps and typed amounts are written to
// the state's choices and lead to redraw(), which recomputes the ledger lists, lays out the parts
// for the kind and previews the lines plainPlan() gives; save() posts the lines of the same
// function, so the preview and the voucher come from one rule. New books from accBooksProvider
// arrive through redraw() too. Nothing is drawn or saved until the books have a value, and each
// step that waits checks that the form still stands before it touches the state again.
constexpr int plainPartGap = 14;
const TextLook plainAmountLook { .size = 22, .weight = QFont::Bold, .tabular = true };
const TextLook plainInterestLook { .size = 15, .weight = QFont::DemiBold, .tabular = true };

// Amounts are held as whole paise and turned into rupees only for display: 12345 paise is shown as
// 123.45.
QString plainRupees(const Ctx &ctx, qint64 paise) { return AccWordsX::rupees2(ctx, double(paise) / 100); }

// A choice of the form: a bold title over an optional muted line.
class PlainChip final : public ChosenTile {
public:
    // The height follows from whether there is a second line, 40 without and 54 with. It has to
    // ask this->sub, because the parameter of the same name has already been moved from.
    PlainChip(const QString &key, QString title, QString sub, bool chosen, std::function<void()> onTap)
        : ChosenTile(QAccessible::Button, chosen)
        , title(std::move(title))
        , sub(std::move(sub))
    {
        setObjectName(key);
        setTap(std::move(onTap));
        setFixedHeight(this->sub.isEmpty() ? 40 : 54);
    }

    QSize sizeHint() const override
    {
        // The wider of the two lines sets the width, and 28 is the 14 of padding on each side that
        // paintEvent() leaves. Rounding up keeps a fractional text width from being cut by a
        // pixel.
        return { int(std::ceil(std::max(titleLook.width(title), subLook.width(sub)) + 28)), height() };
    }

protected:
    QString spokenName() const override { return sub.isEmpty() ? title : title + u", "_s + sub; }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        paintTile(painter);
        // A lone title is centred in the 40 of height; with a second line the title starts 8 from
        // the top and the muted line follows 2 below it.
        const qreal top = sub.isEmpty() ? (height() - titleLook.lineBox()) / 2 : 8;
        drawTextLine(painter, QRectF(14, top, width() - 28, titleLook.lineBox()), titleLook, title, chosen() ? c.blueInk : c.ink);
        if (!sub.isEmpty())
            drawTextLine(painter, QRectF(14, top + titleLook.lineBox() + 2, width() - 28, subLook.lineBox()), subLook, sub, c.muted);
    }

private:
    static inline const TextLook titleLook { .size = 13.5, .weight = QFont::Bold };
    static inline const TextLook subLook { .size = 12, .tabular = true };

    QString title;
    QString sub;
};

// Lays the chips side by side with 8 between them, wrapping to further lines. The row has no
// parent yet; it gets one when the field around it is placed.
QWidget *plainChipRow(const QList<QWidget *> &chips)
{
    auto *row = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 8, row);
    for (QWidget *chip : chips)
        wrap->addWidget(chip);
    return row;
}

// Both halves have stretch 1 and so share the width evenly, and they are held to the top so that
// their labels stay level when one field is taller.
QWidget *plainPair(QWidget *left, QWidget *right)
{
    auto *pair = new QWidget;
    QHBoxLayout *row = rowOf(pair, 12);
    row->addWidget(left, 1, Qt::AlignTop);
    row->addWidget(right, 1, Qt::AlignTop);
    return pair;
}

// What the entry will write: its type and day, its lines, and whether the sides meet.
class PlainPreview final : public QWidget {
public:
    // Everything shown is fixed at construction, so a change of choices needs a new preview, which
    // redraw() makes. The openFull button may be null, and then the head line has only the type
    // and day.
    PlainPreview(const Ctx &ctx, const AccBooks &books, const PlainPlan &plan, const QDate &day, qint64 amount,
        QWidget *openFull)
    {
        setObjectName(u"pe-will"_s);
        QVBoxLayout *column = columnOf(this, 8, { 14, 12, 14, 12 });
        column->addWidget(new KitLabel(tr2(ctx, u"The entry it will make"_s, u"যে এন্ট্রি হবে"_s).toUpper(), 11.5,
            QFont::Bold, &TolloraColors::muted));
        auto *head = new QWidget;
        QHBoxLayout *headRow = rowOf(head, 12);
        headRow->addWidget(new KitLabel(AccWordsX::vType(ctx, plan.type) + u" · "_s + AccWordsX::tallyDate(ctx, day), 13.5,
                               QFont::DemiBold, &TolloraColors::ink),
            1);
        if (openFull)
            headRow->addWidget(openFull);
        column->addWidget(head);
        auto *table = new QWidget;
        auto *cells = new QGridLayout(table);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setHorizontalSpacing(12);
        cells->setVerticalSpacing(6);
        cells->setColumnStretch(1, 1);
        // A zero side gives an empty label rather than a written zero. The minimum width of 96
        // keeps the debit and credit columns in place even when a cell is blank.
        const auto money = [&ctx](double value) {
            auto *label = new KitLabel(value != 0 ? AccWordsX::amt(ctx, value) : QString(), 13.5, QFont::DemiBold,
                &TolloraColors::ink);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setMinimumWidth(96);
            return label;
        };
        for (int at = 0; at < plan.lines.size(); ++at) {
            const VLine &line = plan.lines[at];
            // The side is told by position: the last line is marked Cr and those before it Dr, so
            // a plan of three lines reads Dr, Dr, Cr. A plan must therefore keep its one credit
            // line at the end.
            const bool last = at == plan.lines.size() - 1;
            cells->addWidget(new KitLabel(last ? u"Cr"_s : u"Dr"_s, 12.5, QFont::Bold, &TolloraColors::muted), at, 0);
            auto *name = new KitLabel(AccWordsX::ledgerName(ctx, books, line.ledgerId), 13.5, QFont::Normal, &TolloraColors::ink);
            name->setObjectName(u"pe-will-"_s + QString::number(at));
            cells->addWidget(name, at, 1);
            cells->addWidget(money(line.debit), at, 2);
            cells->addWidget(money(line.credit), at, 3);
        }
        column->addWidget(table);
        // The amount alone decides between the two messages; the lines are not added up here. With
        // no amount typed the preview still shows the ledgers and asks for the figure.
        auto *meets = amount > 0
            ? new KitLabel(u"✓ "_s + tr2(ctx, u"Debit and credit are equal"_s, u"ডেবিট আর ক্রেডিট সমান"_s), 12.5, QFont::Medium,
                  &TolloraColors::ok)
            : new KitLabel(tr2(ctx, u"Type the amount"_s, u"টাকা লিখুন"_s), 12.5, QFont::Normal, &TolloraColors::muted);
        meets->setObjectName(u"pe-will-meets"_s);
        column->addWidget(meets);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half pixel inset puts the 1 wide border on whole pixels, so it is drawn crisp and
        // stays inside the widget.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        painter.fillPath(shape, c.surface);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
    }
};

} // namespace

class PlainEntryForm::State final : public QObject {
public:
    State(PlainEntryForm *form, ProviderContainer &container, QWidget *anchor, PlainKind kind, bool sheet,
        std::function<void()> back, std::function<void(const QString &, const EntryPrefill &)> openFull)
        : form(form)
        , container(container)
        , anchor(anchor)
        , router(routerAbove(anchor))
        , sheet(sheet)
        , back(std::move(back))
        , openFull(std::move(openFull))
        , keep(form)
    {
        // The kind must be set before buildFrame(), which takes the title and subtitle from it and
        // draws the first parts.
        choices.kind = kind;
        column = columnOf(form, 0);
        books = container.read(accBooksProvider);
        // A value without books, such as one that is loading or failed, is passed over, so the
        // form stays on the last books it had. The ledger search holds books of its own and is
        // handed the new ones before the redraw.
        container.watch(accBooksProvider, form, [this](const AsyncValue<AccBooks> &value) {
            if (!value.hasValue())
                return;
            books = value;
            if (whatField)
                whatField->setBooks(books.value());
            redraw();
        });
        buildFrame();
        // The filter sits on the application because the key goes to whichever input has the
        // focus, deep inside the form. It sees every event of the program, so eventFilter() must
        // let go of whatever is not its own. Qt drops the filter when this object is destroyed.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // This test comes first as it runs for all events. The frame is also asked for, since keys
        // can arrive when there is nothing to submit.
        if (event->type() != QEvent::KeyPress || !frame)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Only a submit key going to a widget inside this form is taken; keys for other windows
        // and panels pass on untouched.
        if (!widget || !form->isAncestorOf(widget) || !isSubmitKey(static_cast<QKeyEvent *>(event)))
            return false;
        // The ledger search picks its highlighted ledger with Enter.
        if (whatField && (widget == whatField || whatField->isAncestorOf(widget)) && whatField->highlighted() >= 0)
            return false;
        // A held Enter repeats. The repeats are swallowed along with the first press, but only the
        // first one submits, so one long press cannot ask for several entries.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            frame->submit();
        return true;
    }

    // The words and colours come from the widget the form was opened from while it lives, and from
    // the form itself once that widget is gone.
    const Ctx &ctx() const { return Ctx::forMeasuring(anchor ? anchor.data() : static_cast<const QWidget *>(form)); }
    // May be called only when hasBooks() is true; redraw() and save() check this before they reach
    // the helpers that read the books.
    const AccBooks &shownBooks() const { return books.value(); }
    bool hasBooks() const { return books.hasValue(); }

    void buildFrame()
    {
        const Ctx &ctx = this->ctx();
        auto *body = new QWidget;
        bodyColumn = columnOf(body, 0, { 0, 12, 0, 12 });
        saveButton = new GoButton(tr2(ctx, u"Save entry"_s, u"এন্ট্রি সেভ করুন"_s), {}, { .icon = u"check"_s, .tone = GoTone::primary });
        saveButton->setObjectName(u"pe-save"_s);
        // The frame's own Enter handling is turned off because eventFilter() does that work and
        // knows the exception for the ledger search. With both on, one press could submit twice.
        // The button, the filter and the frame all end in save().
        frame = new DeskFrame({ .sheet = sheet,
            .title = PlainWords::title(ctx, choices.kind),
            .subtitle = PlainWords::sub(ctx, choices.kind),
            .help = u"everyday-entries"_s,
            .container = &container,
            .onBack = back,
            .body = body,
            .foot = new DeskFoot({ .sheet = sheet, .main = saveButton, .keyHint = u"Enter · Esc"_s }),
            .onSubmit = [this]() { return save(); },
            .scroll = true,
            .fill = true,
            .enterSubmits = false });
        column->addWidget(frame);
        redraw();
    }

    // The one way to bring the screen up to date, called after each change of choices, books or
    // error. The order matters: the lists come from the books, the choices are settled against the
    // lists, and only then can views() build parts that read both.
    void redraw()
    {
        if (!frame || !hasBooks())
            return;
        lists = plainLists(shownBooks());
        takeFirsts(choices, lists);
        // Refilling takes the focused input out of the layout and puts it back, so the focus is
        // held across the refill. Without this a person would lose the keyboard after each typed
        // digit, as typing an amount redraws.
        KeptFocus held(frame);
        keep.refill(bodyColumn, views());
        bodyColumn->addStretch(1);
        // Kept inputs are created hidden so that they do not flash at the form's corner before
        // they have a place; those that were laid out are shown now.
        keep.showPlaced();
        // The amount takes the keyboard once, when the form first stands on the books.
        if (amount && !std::exchange(amountFocused, true))
            QMetaObject::invokeMethod(amount, [held = amount] {
                if (held)
                    held->setFocus(Qt::OtherFocusReason);
            }, Qt::QueuedConnection);
        // Until the person edits the note it follows the choices, so picking another supplier or
        // month rewords it. After the first edit their text is left alone.
        if (!noteEdited && note)
            note->setText(plainNote(ctx(), shownBooks(), choices));
        const qint64 paise = amountPaise(choices.amount);
        const QString words = tr2(ctx(), u"Save entry"_s, u"এন্ট্রি সেভ করুন"_s);
        // The button names the sum about to be saved, and falls back to the bare words while the
        // amount is empty or zero.
        saveButton->setLabel(paise > 0 ? words + u" · "_s + plainRupees(ctx(), paise) : words);
    }

    // Builds the parts from top to bottom: an error if there is one, the kind's own questions, the
    // date, the note, and the preview when the choices give a plan.
    QList<QWidget *> views()
    {
        const Ctx &ctx = this->ctx();
        QList<QWidget *> shown;
        if (!error.isEmpty()) {
            auto *box = new DangerBox(error);
            box->setObjectName(u"pe-error"_s);
            shown << box;
        }
        for (QWidget *part : kindParts(ctx))
            shown << part;
        auto *date = new SmallButton(BookingWordsX::dayDate(ctx, entryDay()), [this] { pickTheDay(); }, u"calendar_today"_s);
        date->setObjectName(u"pe-date"_s);
        shown << field(tr2(ctx, u"Date"_s, u"তারিখ"_s), date, true);
        shown << field(tr2(ctx, u"Note"_s, u"নোট"_s), noteInput());
        if (const std::optional<PlainPlan> plan = plainPlan(shownBooks(), choices))
            shown << preview(ctx, *plan);
        QList<QWidget *> spaced;
        // Gaps go between parts and not before the first, so three parts become five widgets.
        for (QWidget *one : shown) {
            if (!spaced.isEmpty())
                spaced << gap(plainPartGap);
            spaced << one;
        }
        return spaced;
    }

    static QWidget *gap(int height)
    {
        auto *space = new QWidget;
        space->setFixedHeight(height);
        return space;
    }

    // A left aligned child is wrapped in a row so that it keeps its own width, as the date button
    // does; the others fill the box.
    static QWidget *field(const QString &label, QWidget *child, bool leftAligned = false)
    {
        if (!leftAligned)
            return new FieldBox(label, child);
        auto *holder = new QWidget;
        rowOf(holder)->addWidget(child, 0, Qt::AlignLeft);
        return new FieldBox(label, holder);
    }

    // Until a day is picked the entry takes today from the books, not from the device's clock, and
    // it moves on if newer books bring a new day.
    QDate entryDay() const { return choices.day.value_or(shownBooks().today); }

    // Each kind gives its questions in the order they are asked. The amount input goes under its
    // own label for each kind, but it is the same kept widget and the same choice underneath.
    QList<QWidget *> kindParts(const Ctx &ctx)
    {
        const QString howMuch = tr2(ctx, u"How much"_s, u"কত টাকা"_s);
        switch (choices.kind) {
        case PlainKind::draw:
            return { field(howMuch, amountInput(howMuch)), fromPart(ctx) };
        case PlainKind::loan:
            return loanParts(ctx);
        case PlainKind::credit:
            return creditParts(ctx);
        case PlainKind::paySup:
            return paySupParts(ctx, howMuch);
        case PlainKind::contra:
            return contraParts(ctx, howMuch);
        case PlainKind::charges: {
            const QString took = tr2(ctx, u"How much the bank took"_s, u"ব্যাংক কত কাটল"_s);
            QList<QWidget *> parts { field(took, amountInput(took)) };
            if (QWidget *bank = bankPart(ctx))
                parts << bank;
            return parts;
        }
        case PlainKind::salary:
            return salaryParts(ctx);
        }
        return {};
    }

    QString nameOf(const AccLedger &ledger) const { return ledger.nameIn(AccWordsX::lang(ctx())); }

    // One row of chips for any ledger choice; target says which member of the choices a tap fills.
    // The marked id is compared as an optional, so with nothing chosen no chip is lit. An empty
    // subOf gives chips of one line.
    QWidget *ledgerChips(const QString &prefix, const QList<AccLedger> &ledgers, const std::optional<QString> &marked,
        const std::function<QString(const AccLedger &)> &subOf, std::optional<QString> PlainChoices::*target)
    {
        QList<QWidget *> chips;
        for (const AccLedger &ledger : ledgers) {
            const QString id = ledger.id;
            chips << new PlainChip(prefix + id, nameOf(ledger), subOf ? subOf(ledger) : QString(), marked == id,
                [this, id, target] { choose(target, id); });
        }
        return plainChipRow(chips);
    }

    void choose(std::optional<QString> PlainChoices::*target, const QString &id)
    {
        choices.*target = id;
        redraw();
    }

    // The lit chip is the credit side of the coming entry rather than the raw choice, so it shows
    // the ledger that will be credited even when the person has not picked one.
    QWidget *fromPart(const Ctx &ctx)
    {
        const QString cash = shownBooks().settings ? shownBooks().settings->cashLedgerId : QString();
        // Only the cash ledger carries its balance as a second line. Without settings the cash id
        // is empty.
        const auto inHand = [&ctx, cash](const AccLedger &ledger) {
            if (ledger.id != cash)
                return QString();
            const QString money = plainRupees(ctx, ledger.balancePaise());
            return tr2(ctx, money + u" in hand"_s, u"হাতে "_s + money);
        };
        return field(tr2(ctx, u"From"_s, u"কোথা থেকে"_s),
            ledgerChips(u"pe-from-"_s, lists.money, plainSides(shownBooks(), choices).credit, inHand, &PlainChoices::from));
    }

    // Returns null when there are fewer than two banks, as there is nothing to ask; callers must
    // test for it before adding the part.
    QWidget *bankPart(const Ctx &ctx)
    {
        if (lists.banks.size() < 2)
            return nullptr;
        return field(tr2(ctx, u"Which bank"_s, u"কোন ব্যাংক"_s),
            ledgerChips(u"pe-bank-"_s, lists.banks, plainBank(shownBooks(), choices), {}, &PlainChoices::bank));
    }

    // Opens the dialog for a new ledger and takes nothing back from it. The ledger turns up among
    // the chips when the provider brings books that hold it, through the watch set in the
    // constructor.
    QWidget *addButton(const QString &label, const QString &key, LedgerKindPick kind)
    {
        auto *button = new SmallButton(label, [this, kind] {
            openAddLedger(container, form, accGoFrom(anchor ? anchor.data() : form), kind);
        }, u"add"_s);
        button->setObjectName(key);
        return button;
    }

    QList<QWidget *> loanParts(const Ctx &ctx)
    {
        // With no loan to pay, the form offers only the way to add one. No amount input is made
        // here, so code that uses amount must allow for null.
        if (lists.loans.isEmpty()) {
            auto *note = new InfoNote(tr2(ctx,
                u"No loan is in the books yet. Add it once, with what was left on the morning the books started."_s,
                u"হিসাবে এখনও কোনো লোন নেই। একবার যোগ করুন, বই শুরুর দিন সকালে কত বাকি ছিল লিখে।"_s));
            note->setObjectName(u"pe-no-loan"_s);
            auto *holder = new QWidget;
            rowOf(holder)->addWidget(addButton(tr2(ctx, u"Add the loan"_s, u"লোন যোগ করুন"_s), u"pe-add-loan"_s, LedgerKindPick::loan),
                0, Qt::AlignLeft);
            return { note, holder };
        }
        const auto left = [&ctx](const AccLedger &ledger) {
            // What is owed is a negative balance, so the sign is turned for display: -5000000
            // paise reads as 50,000 rupees left.
            const QString owed = plainRupees(ctx, -ledger.balancePaise());
            return tr2(ctx, owed + u" left"_s, u"বাকি "_s + owed);
        };
        const QString paid = tr2(ctx, u"Instalment paid"_s, u"কিস্তি দিলাম"_s);
        const QString interest = tr2(ctx, u"Of it, interest"_s, u"তার মধ্যে সুদ"_s);
        // Worked out from the amount and interest typed so far, so the note moves with each
        // keystroke.
        const QString after = plainRupees(ctx, loanLeftAfterPaise(shownBooks(), choices));
        auto *note = new InfoNote(tr2(ctx,
            u"The rest comes off the loan. Left after this: "_s + after + u". The bank’s statement shows the interest part."_s,
            u"বাকিটা লোন থেকে কমে। এর পরে বাকি: "_s + after + u"। সুদ কত, ব্যাংকের স্টেটমেন্টে লেখা থাকে।"_s));
        note->setObjectName(u"pe-left-after"_s);
        return { field(tr2(ctx, u"Which loan"_s, u"কোন লোন"_s),
                     ledgerChips(u"pe-loan-"_s, lists.loans, choices.loan, left, &PlainChoices::loan)),
            plainPair(field(paid, amountInput(paid)), field(interest, interestInput(interest))), note, fromPart(ctx) };
    }

    // Gives a list of exactly one field in both cases, with or without suppliers, which is why
    // creditParts() may take first() without a test.
    QList<QWidget *> supplierParts(const Ctx &ctx, const QString &label, const std::function<QString(const AccLedger &)> &subOf,
        bool offerNew)
    {
        auto *part = new QWidget;
        QVBoxLayout *lines = columnOf(part, 8);
        if (lists.suppliers.isEmpty()) {
            auto *none = new KitLabel(tr2(ctx, u"No supplier is in the books yet."_s, u"হিসাবে এখনও কোনো সাপ্লায়ার নেই।"_s), 13,
                QFont::Normal, &TolloraColors::muted);
            none->setObjectName(u"pe-no-supplier"_s);
            lines->addWidget(none);
        } else {
            lines->addWidget(ledgerChips(u"pe-sup-"_s, lists.suppliers, choices.supplier, subOf, &PlainChoices::supplier));
        }
        if (offerNew)
            lines->addWidget(addButton(tr2(ctx, u"New supplier"_s, u"নতুন সাপ্লায়ার"_s), u"pe-new-supplier"_s,
                                 LedgerKindPick::supplier),
                0, Qt::AlignLeft);
        return { field(label, part) };
    }

    QList<QWidget *> creditParts(const Ctx &ctx)
    {
        const QString what = tr2(ctx, u"What did you buy"_s, u"কী কিনলেন"_s);
        const QList<AccLedger> first = lists.bought.mid(0, PlainEntryForm::boughtChips);
        auto *part = new QWidget;
        QVBoxLayout *lines = columnOf(part, 8);
        lines->addWidget(ledgerChips(u"pe-what-"_s, first, choices.bought,
            [this, &ctx](const AccLedger &ledger) { return AccWordsX::groupName(ctx, shownBooks(), ledger.group); },
            &PlainChoices::bought));
        // The search field shows the chosen ledger only when no chip does, so one choice is never
        // marked in two places. A ledger found by search and lying beyond the first chips appears
        // in the field; tapping a chip empties it again.
        const bool amongChips = std::any_of(first.begin(), first.end(), [this](const AccLedger &l) { return l.id == choices.bought; });
        const AccLedger *bought = shownBooks().ledger(choices.bought);
        const std::optional<AccLedger> searched = bought && !amongChips ? std::optional(*bought) : std::nullopt;
        // Made once and kept, because a new field at each redraw would lose the typed search and
        // its open list. Later redraws only tell it what is chosen, and new books reach it from
        // the watch.
        if (!whatField) {
            whatField = new LedgerField(container, shownBooks(), searched,
                [this](const AccLedger &picked) { choose(&PlainChoices::bought, picked.id); },
                { .kind = LedgerKind::journal, .searchService = false, .key = u"pe-what-find"_s, .label = what }, form);
            whatField->setObjectName(u"pe-what-find-field"_s);
            whatField->hide();
            keep.insert(u"pe-what-find"_s, whatField);
        }
        whatField->setChosen(searched);
        lines->addWidget(whatField);
        const QString bill = tr2(ctx, u"Bill amount"_s, u"বিলের টাকা"_s);
        const QString billNo = tr2(ctx, u"Their bill no."_s, u"ওদের বিল নং"_s);
        return { field(what, part),
            supplierParts(ctx, tr2(ctx, u"From which supplier"_s, u"কোন সাপ্লায়ারের থেকে"_s), {}, true).first(),
            plainPair(field(bill, amountInput(bill)), field(billNo, billInput(billNo))) };
    }

    QList<QWidget *> paySupParts(const Ctx &ctx, const QString &howMuch)
    {
        // A supplier's balance is negative while money is owed to them: -250000 paise reads as a
        // debt of 2,500 rupees. Zero or an advance reads as nothing owed.
        const auto owes = [&ctx](const AccLedger &ledger) {
            return -ledger.balancePaise() > 0 ? tr2(ctx, u"We owe "_s, u"আমাদের দেনা "_s) + plainRupees(ctx, -ledger.balancePaise())
                                              : tr2(ctx, u"Nothing owed"_s, u"কিছু দেনা নেই"_s);
        };
        QList<QWidget *> parts = supplierParts(ctx, tr2(ctx, u"Which supplier"_s, u"কোন সাপ্লায়ার"_s), owes, false);
        parts << field(howMuch, amountInput(howMuch));
        const AccLedger *supplier = shownBooks().ledger(choices.supplier);
        // The button is offered only for a real debt. Its action may use amount without a test
        // because amountInput() has just created it above.
        if (const qint64 owed = supplier ? -supplier->balancePaise() : 0; owed > 0) {
            const QString all = plainRupees(ctx, owed);
            auto *button = new SmallButton(tr2(ctx, u"Pay all "_s + all, u"পুরো "_s + all + u" দিন"_s), [this, owed] {
                amount->setText(plainAmount(owed));
            });
            button->setObjectName(u"pe-payall"_s);
            auto *holder = new QWidget;
            rowOf(holder)->addWidget(button, 0, Qt::AlignLeft);
            parts << holder;
        }
        parts << fromPart(ctx);
        return parts;
    }

    QList<QWidget *> contraParts(const Ctx &ctx, const QString &howMuch)
    {
        // Both chips set the same flag, so exactly one is lit: false is cash going into the bank,
        // true is cash coming out.
        const auto way = [this](const QString &key, const QString &words, bool out) {
            return new PlainChip(key, words, {}, choices.cashOut == out, [this, out] {
                choices.cashOut = out;
                redraw();
            });
        };
        QList<QWidget *> parts { field(tr2(ctx, u"Which way"_s, u"কোন দিকে"_s),
                                     plainChipRow({ way(u"pe-dir-in"_s, tr2(ctx, u"Cash into the bank"_s, u"নগদ ব্যাংকে জমা"_s), false),
                                         way(u"pe-dir-out"_s, tr2(ctx, u"Cash out of the bank"_s, u"ব্যাংক থেকে নগদ তোলা"_s), true) })),
            field(howMuch, amountInput(howMuch)) };
        const AccLedger *cash = shownBooks().ledger(shownBooks().settings ? shownBooks().settings->cashLedgerId : QString());
        // The balance is shown only when the settings name a cash ledger that the books hold.
        if (cash) {
            const QString now = plainRupees(ctx, cash->balancePaise());
            auto *note = new InfoNote(tr2(ctx, u"Cash in hand now: "_s + now, u"এখন হাতে নগদ: "_s + now));
            note->setObjectName(u"pe-cash-now"_s);
            parts << note;
        }
        if (QWidget *bank = bankPart(ctx))
            parts << bank;
        return parts;
    }

    QList<QWidget *> salaryParts(const Ctx &ctx)
    {
        QList<QWidget *> chips;
        const QDate chosen = salaryMonth(shownBooks(), choices);
        for (const QDate &month : salaryMonths(shownBooks().today)) {
            // The object name carries only the number of the month, so names stay distinct as long
            // as the list does not hold the same month of two years.
            chips << new PlainChip(u"pe-month-"_s + QString::number(month.month()),
                formatDateSkeleton(ctx.language, month.startOfDay(), u"yMMMM"_s), {}, month == chosen, [this, month] {
                    choices.month = month;
                    redraw();
                });
        }
        const QString paid = tr2(ctx, u"Salary paid"_s, u"বেতন দিলাম"_s);
        return { field(tr2(ctx, u"For the month"_s, u"কোন মাসের"_s), plainChipRow(chips)), field(paid, amountInput(paid)),
            fromPart(ctx) };
    }

    // Makes the input on first use and returns the same one afterwards, so the caret and typed
    // text outlive the redraws. The label and look count only on that first call. The text
    // argument is the member of the choices that the input writes to.
    SetupInput *moneyInput(QPointer<SetupInput> &held, const QString &key, const QString &label, const TextLook &look,
        QString PlainChoices::*text)
    {
        if (!held) {
            held = new SetupInput({ .hintText = u"0"_s,
                .onChanged =
                    [this, text](const QString &typed) {
                        // Text equal to what is held changes nothing, so it is not worth a redraw,
                        // and a set that reports itself cannot start a loop.
                        if (choices.*text == typed)
                            return;
                        choices.*text = typed;
                        redraw();
                    },
                .inputFormatter = amountFilter(nullptr),
                .semanticsLabel = label,
                .key = key,
                .textLook = look });
            held->setParent(form);
            held->hide();
            keep.insert(key, held);
        }
        return held;
    }

    SetupInput *amountInput(const QString &label)
    {
        return moneyInput(amount, u"pe-amount"_s, label, plainAmountLook, &PlainChoices::amount);
    }
    SetupInput *interestInput(const QString &label)
    {
        return moneyInput(interest, u"pe-interest"_s, label, plainInterestLook, &PlainChoices::interest);
    }

    SetupInput *billInput(const QString &label)
    {
        return keep.kept<SetupInput>(u"pe-bill"_s, [this, &label] {
            return new SetupInput({ .onChanged =
                                        [this](const QString &typed) {
                                            if (choices.billNo == typed)
                                                return;
                                            choices.billNo = typed;
                                            redraw();
                                        },
                .maxLength = PlainEntryForm::billLongest,
                .semanticsLabel = label,
                .key = u"pe-bill"_s });
        });
    }

    // Unlike the amounts, the note does not write to the choices or redraw; narration() reads it
    // at the moment it is needed.
    SetupInput *noteInput()
    {
        if (!note) {
            note = new SetupInput({ .maxLength = PlainEntryForm::noteLongest,
                .semanticsLabel = tr2(ctx(), u"Note"_s, u"নোট"_s),
                .key = u"pe-note"_s });
            note->setParent(form);
            note->hide();
            // Qt sends textEdited only for typing by a person, not for setText(). That lets
            // redraw() fill in the suggested note without marking it as edited.
            if (auto *editor = note->findChild<QLineEdit *>())
                QObject::connect(editor, &QLineEdit::textEdited, form, [this] { noteEdited = true; });
            keep.insert(u"pe-note"_s, note);
        }
        return note;
    }

    // An edited note counts even when it was emptied, so clearing it saves an entry without a note
    // rather than bringing the suggestion back.
    QString narration() const
    {
        return noteEdited && note ? note->text().trimmed() : plainNote(ctx(), shownBooks(), choices);
    }

    QWidget *preview(const Ctx &ctx, const PlainPlan &plan)
    {
        const qint64 paise = amountPaise(choices.amount);
        SmallButton *full = nullptr;
        // The way to the full dialog is offered only for a plan of two lines, with an amount above
        // zero and a caller that gave the callback. The plan is copied into the button, while the
        // narration is read at the tap and so includes the latest typing.
        if (plan.lines.size() == 2 && paise > 0 && openFull) {
            const QString word = AccWordsX::vType(ctx, plan.type);
            const QString key = u"F"_s + QString::number(entryKeyNumber(plan.type));
            full = new SmallButton(tr2(ctx, u"Open as a full "_s + word + u" ("_s + key + u")"_s,
                                       u"পুরো "_s + word + u"-এ খুলুন ("_s + key + u")"_s),
                [this, plan] { openFull(plan.type, EntryPrefill { plan.lines, narration() }); }, u"open_in_new"_s);
            full->setObjectName(u"pe-open-full"_s);
        }
        return new PlainPreview(ctx, shownBooks(), plan, entryDay(), paise, full);
    }

    // The day can run from the start of the books to their today. The starting day is raised to
    // the first allowed one if it lies before it.
    QCoro::Task<> pickTheDay()
    {
        const AccBooks &shown = shownBooks();
        const QDate from = shown.settings ? shown.settings->booksFrom : shown.today;
        const Alive alive(form);
        auto picking = pickDay(form, { .initial = std::max(entryDay(), from), .first = from, .last = shown.today });
        const std::optional<QDate> picked = co_await picking;
        // The form can close while the picker is open, so alive is tested before the choices are
        // touched. Leaving the picker without a day keeps the old one.
        if (!alive || !picked)
            co_return;
        choices.day = *picked;
        redraw();
    }

    // An empty text clears the box. The same text again is skipped, which spares a redraw when a
    // person presses save twice on the same problem.
    void showError(const QString &text)
    {
        if (error == text)
            return;
        error = text;
        redraw();
    }

    // Checks, posts, then closes the panel and opens the saved voucher. A problem or failure
    // leaves the form standing with its choices, so the person can mend it and save again.
    QCoro::Task<> save()
    {
        if (!hasBooks())
            co_return;
        // The words are copied, as they are needed after the wait, when the widget they came from
        // may be gone.
        const Ctx words = ctx();
        const AccBooks shown = shownBooks();
        if (const std::optional<PlainProblem> problem = plainProblem(shown, choices)) {
            showError(plainProblemWords(words, *problem));
            co_return;
        }
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        // Read without a test because plainProblem() has just found nothing wrong: choices that
        // pass it must also give a plan. If a new problem is added to one function, the other has
        // to agree.
        const PlainPlan plan = *plainPlan(shown, choices);
        // Closing the form can take this state with it, so what the last steps need is put in
        // locals first. The page and the router are held weakly, since the person may leave them
        // during the wait.
        const QPointer<QWidget> page = anchor;
        const std::weak_ptr<Router> going = router;
        ProviderContainer &held = container;
        // Takes away the error of an earlier try before the new one is sent.
        showError({});
        const Alive alive(form);
        Voucher saved;
        try {
            auto making = api->makeEntry(plan.type, entryDay(), narration(), plan.lines);
            saved = co_await making;
        } catch (const std::exception &failure) {
            // The failure is shown only if the form is still there to show it.
            if (alive)
                showError(errorText(words, failure));
            co_return;
        }
        if (!alive)
            co_return;
        // The books are asked for again before the panel closes, so that the screens behind it
        // take in the new entry.
        refreshAccounts(held);
        Overlay::close(form);
        if (!page)
            co_return;
        Toast::show(page, AccWordsX::vType(words, saved.type) + u' ' + AccWordsX::vNo(words, saved)
                + tr2(words, u" saved: "_s, u" সেভ হলো: "_s) + AccWordsX::rupees2(words, saved.amount));
        // The voucher opens only if both the page and the router outlived the wait.
        if (const std::shared_ptr<Router> to = going.lock())
            openVoucher(held, *to, page, saved.id);
    }

    PlainEntryForm *form;
    ProviderContainer &container;
    QPointer<QWidget> anchor;
    std::weak_ptr<Router> router;
    bool sheet;
    std::function<void()> back;
    std::function<void(const QString &, const EntryPrefill &)> openFull;
    // Holds the inputs that must survive a refill, by key; the chips, notes and preview are made
    // afresh each time.
    KeptControls keep;
    QVBoxLayout *column = nullptr;
    QVBoxLayout *bodyColumn = nullptr;
    // Null until buildFrame() has run, so eventFilter(), redraw() and isBusy() test it first.
    QPointer<DeskFrame> frame;
    GoButton *saveButton = nullptr;
    AsyncValue<AccBooks> books = AsyncValue<AccBooks>::loading();
    PlainLists lists;
    PlainChoices choices;
    bool noteEdited = false;
    // Set once the amount has been given the keyboard, so later redraws do not pull the focus away
    // from another input.
    bool amountFocused = false;
    QString error;
    // These are empty until the kind's parts first ask for them, and a kind that has no use for
    // one never makes it.
    QPointer<SetupInput> amount;
    QPointer<SetupInput> interest;
    QPointer<SetupInput> note;
    QPointer<LedgerField> whatField;
};

PlainEntryForm::PlainEntryForm(ProviderContainer &container, QWidget *anchor, PlainKind kind, bool sheet,
    std::function<void()> back, std::function<void(const QString &, const EntryPrefill &)> openFull, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"plain-entry-"_s + plainName(kind));
    // The state is made in the body, after the widget itself exists, because it lays out its
    // column on the form at once.
    state = std::make_unique<State>(this, container, anchor, kind, sheet, std::move(back), std::move(openFull));
}

// Defined here, where State is a complete type, as the unique pointer needs that to delete it.
PlainEntryForm::~PlainEntryForm() = default;

PlainKind PlainEntryForm::kind() const { return state->choices.kind; }
bool PlainEntryForm::isBusy() const { return state->frame && state->frame->isBusy(); }
const PlainChoices &PlainEntryForm::choices() const { return state->choices; }

// The accountant's entry dialog. The books are read as they stand when it opens and watched
// after: the view follows them (loader, failure, not started, form), while the form's values are
// filled once, when the books are first there. The form is laid out again when its shape
// changes (type, lines, side panel, error); what is typed lives in kept inputs.

#include "entry_dialog.h"

#include "books_not_started.h"
#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "entry_draft.h"
#include "features/accounts/acc_widgets/change_reason.h"
#include "features/accounts/acc_widgets/chosen_tile.h"
#include "features/accounts/accounts_screens.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry/entry_screens.h"
#include "features/accounts/typed_amount.h"
#include "features/bills/bill_state.h"
#include "ledger_field.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Types other than the three tested, the journal among them, get the document icon.
QString entryTypeIcon(const QString &type)
{
    if (type == u"receipt"_s)
        return u"south"_s;
    if (type == u"payment"_s)
        return u"north"_s;
    if (type == u"contra"_s)
        return u"swap_horiz"_s;
    return u"description"_s;
}

namespace {

constexpr int entryWidth = 1000;
// Stretch factors for the form and the side panel in a window. With 950 pixels to share after the
// gap, 950 / 19 is 50, so the form gets 550 and the panel 400, as far as their minimum sizes
// allow.
constexpr int formShare = 11;
constexpr int sideShare = 8;
constexpr int sideGap = 20;
constexpr int noteLongest = 300;
constexpr int lineInputWide = 140;
constexpr int lineInputPhone = 92;
constexpr int partGap = 14;
const TextLook amountLook { .size = 22, .weight = QFont::Bold, .tabular = true };
const TextLook lineAmountLook { .size = 14.5, .weight = QFont::DemiBold, .tabular = true };

// The last text is the contra one and is reached by any type that is neither receipt nor payment.
// sidePanel() returns before calling this for a journal, so a journal never gets the contra words.
QString helpWords(const Ctx &ctx, const QString &type)
{
    if (type == u"receipt"_s)
        return tr2(ctx,
            u"Money that comes in without a bill in Tollora: a tour operator paying old dues into the bank, interest from the bank, scrap sold. Money for a guest's bill is better taken on Bills & dues; it lands here by itself."_s,
            u"Tollora-য় বিল ছাড়া যে টাকা আসে: ট্যুর অপারেটরের পুরনো বাকি ব্যাংকে জমা, ব্যাংকের সুদ, ভাঙাচোরা বিক্রি। অতিথির বিলের টাকা বিল ও বাকি-তে নেওয়াই ভালো; সেটা নিজে থেকেই এখানে আসে।"_s);
    if (type == u"payment"_s)
        return tr2(ctx,
            u"Money paid out that is not a desk expense: salary by bank, the loan EMI, GST by challan, a supplier's bill, the owner taking money."_s,
            u"ডেস্কের খরচ নয় এমন দেওয়া টাকা: ব্যাংকে বেতন, লোনের ইএমআই, চালানে জিএসটি, সাপ্লায়ারের বিল, মালিকের টাকা তোলা।"_s);
    return tr2(ctx,
        u"Cash put in the bank, cash taken out of the bank, or money moved between two banks. No income or cost: only where the money sits."_s,
        u"নগদ ব্যাংকে জমা, ব্যাংক থেকে নগদ তোলা, বা দুই ব্যাংকের মধ্যে টাকা সরানো। আয় বা খরচ নয়: শুধু টাকা কোথায় আছে।"_s);
}

// The switch has no default, so a compiler can warn when a new EntryProblem is added without words
// here.
QString problemWords(const Ctx &ctx, EntryProblem problem)
{
    switch (problem) {
    case EntryProblem::fewLines:
        return tr2(ctx, u"Write at least two lines with amounts"_s, u"অন্তত দুটো লাইনে টাকা লিখুন"_s);
    case EntryProblem::unequal:
        return tr2(ctx, u"Debit and credit are not equal"_s, u"ডেবিট আর ক্রেডিট সমান নয়"_s);
    case EntryProblem::noLedger:
        return tr2(ctx, u"Choose the ledger"_s, u"খাতা বাছুন"_s);
    case EntryProblem::noMoneyLedger:
        return tr2(ctx, u"Choose cash or the bank"_s, u"নগদ বা ব্যাংক বাছুন"_s);
    case EntryProblem::noAmount:
        return tr2(ctx, u"Write the amount"_s, u"টাকার অঙ্ক লিখুন"_s);
    case EntryProblem::noReason:
        return tr2(ctx, u"Why change it?"_s, u"কেন বদলাচ্ছেন?"_s);
    }
    return {};
}

// Sums stay whole paise in qint64 and become rupees only for display: 12345 paise is written from
// 123.45. Comparisons such as debit against credit therefore never meet rounding.
QString rupeesOf(const Ctx &ctx, qint64 paise) { return AccWordsX::rupees2(ctx, double(paise) / 100); }

// The money of a line or the amount as the form writes it: ₹ before large tabular figures.
class EntryAmountInput final : public SetupInput {
public:
    EntryAmountInput(SetupInputOptions options)
        : SetupInput(std::move(options), u"₹"_s, nullptr)
    {
        // This only suggests a keyboard to the input method. What may be typed is limited by the
        // amountFilter that the callers pass in the options.
        lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
};

// One type as a tab: its icon and word, and in a window its key cap.
class EntryTypeTab final : public ChosenTile {
public:
    static constexpr int windowHeight = 44;
    static constexpr int phoneHeight = 56;

    // An empty onTap leaves the tab without a tap action, which is how the tabs are made while an
    // entry is being changed. Inside the body the member is written as this->type, because the
    // parameter of the same name has been moved from.
    EntryTypeTab(QString type, bool chosen, bool phone, std::function<void()> onTap)
        : ChosenTile(QAccessible::PageTab, chosen)
        , type(std::move(type))
        , phone(phone)
    {
        setObjectName(u"entry-type-"_s + this->type);
        if (onTap)
            setTap(std::move(onTap));
        setFixedHeight(phone ? phoneHeight : windowHeight);
        setSizePolicy(phone ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Tabs are kept when the dialog turns from window to sheet, so the size set by the constructor
    // has to be changed here too. updateGeometry() tells the layout that sizeHint() now answers
    // differently; without it a cached width could stay in use.
    void setPhone(bool on)
    {
        if (phone == on)
            return;
        phone = on;
        setFixedHeight(phone ? phoneHeight : windowHeight);
        setSizePolicy(phone ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        if (phone)
            return { 72, phoneHeight };
        const QString cap = keyCap();
        // The sum follows paintEvent() from left to right: 14 margin, 18 icon and 8 gap put the
        // word at 40, then come 10, the key cap and the right margin of 14. Change both places
        // together, or the cap runs into the edge.
        return { int(std::ceil(14 + 18 + 8 + wordLook.width(word()) + 10 + keyCapSize(cap).width() + 14)), windowHeight };
    }

protected:
    QString spokenName() const override { return word() + u", "_s + keyCap(); }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        paintTile(painter);
        const bool on = chosen();
        if (phone) {
            const QColor ink = on ? c.blueInk : c.muted;
            // On a phone the icon takes 8 to 28 from the top and the word starts at 32, both
            // centred; no key cap is painted.
            Icon::paint(painter, QRectF((width() - 20) / 2.0, 8, 20, 20), entryTypeIcon(type), ink, 20);
            drawTextLine(painter, QRectF(4, 32, width() - 8, wordLook.lineBox()), wordLook, word(), on ? c.blueInk : c.ink,
                Qt::AlignHCenter);
            return;
        }
        Icon::paint(painter, QRectF(14, (height() - 18) / 2.0, 18, 18), entryTypeIcon(type), on ? c.blueInk : c.muted, 18);
        const qreal wordWide = wordLook.width(word());
        drawTextLine(painter, QRectF(40, (height() - wordLook.lineBox()) / 2, wordWide + 2, wordLook.lineBox()), wordLook,
            word(), c.ink);
        const QSizeF cap = keyCapSize(keyCap());
        paintKeyCap(painter, QRectF(40 + wordWide + 10, (height() - cap.height()) / 2, cap.width(), cap.height()), keyCap(),
            false, c);
    }

private:
    static inline const TextLook wordLook { .size = 13.5, .weight = QFont::DemiBold };

    QString word() const { return AccWordsX::vType(ctx(), type); }
    QString keyCap() const { return u"F"_s + QString::number(entryKeyNumber(type)); }

    QString type;
    bool phone;
};

// One due bill and what the amount pays of it.
class BillShareRow final : public QWidget {
public:
    BillShareRow(const Ctx &ctx, const BillShare &row)
        : row(row)
        , sub(BookingWordsX::day(ctx, row.bill.madeAt.toLocalTime().date()) + u" · "_s + tr2(ctx, u"Due"_s, u"বাকি"_s)
              + u' ' + rupeesOf(ctx, row.duePaise))
        , share(rupeesOf(ctx, row.sharePaise))
    {
        setObjectName(u"entry-bill-"_s + row.bill.id);
        // The second line on the right appears only for a bill paid in part. A due of 500000 paise
        // with a share of 300000 leaves 200000, written as 2000 rupees still due; a share of zero,
        // or one that covers the due, leaves it empty.
        const qint64 left = row.duePaise - row.sharePaise;
        if (row.sharePaise > 0 && left > 0) {
            const QString rest = rupeesOf(ctx, left);
            still = tr2(ctx, rest + u" still due"_s, u"আরও "_s + rest + u" বাকি"_s);
        }
        setAccessibleName(QStringList { row.bill.number, sub, share, still }.join(u", "_s));
        setFixedHeight(int(std::ceil(2 * 10 + nameLook.lineBox() + subLook.lineBox())));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        const bool paid = row.sharePaise > 0;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.fillPath(shape, paid ? c.blueSoft : c.fill);
        painter.setPen(QPen(paid ? c.primary : c.line, 1));
        painter.drawPath(shape);
        Icon::paint(painter, QRectF(10, (height() - 20) / 2.0, 20, 20), paid ? u"check_box"_s : u"check_box_outline_blank"_s,
            paid ? c.primary : c.muted, 20);
        const qreal right = width() - 12;
        // The right column is as wide as the wider of its two texts, and the left one gets the
        // rest. In a row 400 wide with an 80 pixel share, right is 388, the column 82, and 388 -
        // 82 - 8 - 40 leaves 258 for the bill's number and day.
        const qreal shareWide = std::max(nameLook.width(share), subLook.width(still)) + 2;
        const qreal left = 40;
        const qreal wide = right - shareWide - 8 - left;
        drawTextLine(painter, QRectF(left, 10, wide, nameLook.lineBox()), nameLook, row.bill.number, c.ink);
        drawTextLine(painter, QRectF(left, 10 + nameLook.lineBox(), wide, subLook.lineBox()), subLook, sub, c.muted);
        drawTextLine(painter, QRectF(right - shareWide, 10, shareWide, nameLook.lineBox()), nameLook, share, c.ink,
            Qt::AlignRight);
        if (!still.isEmpty())
            drawTextLine(painter, QRectF(right - shareWide, 10 + nameLook.lineBox(), shareWide, subLook.lineBox()), subLook,
                still, c.muted, Qt::AlignRight);
    }

private:
    static inline const TextLook nameLook { .size = 13.5, .weight = QFont::Bold, .lineHeight = 1.3, .tabular = true };
    static inline const TextLook subLook { .size = 12, .lineHeight = 1.3 };

    BillShare row;
    QString sub;
    QString share;
    QString still;
};

// The guest's due bills beside a receipt from their ledger, with how the amount meets them.
class GuestBillsPanel final : public QWidget {
public:
    explicit GuestBillsPanel(ProviderContainer &container)
        : container(container)
        , column(columnOf(this, 8))
    {
        setObjectName(u"entry-guest-bills"_s);
        container.watch(duesProvider, this, [this](const AsyncValue<QList<DueGroup>> &value) {
            dues = value;
            draw();
        });
    }

    void follow(const QString &mobile, qint64 amountPaise, const QDate &day)
    {
        // The dialog calls this after every keystroke and layout, so an unchanged question must
        // return early or the rows would be rebuilt each time.
        if (mobile == askedMobile && amountPaise == askedAmount && day == askedDay)
            return;
        askedMobile = mobile;
        askedAmount = amountPaise;
        askedDay = day;
        draw();
    }

    const GuestBills &shown() const { return shares; }

private:
    void draw()
    {
        clearLayout(column);
        const Ctx &ctx = Ctx::forMeasuring(this);
        column->addWidget(new SectionLabel(tr2(ctx, u"Against bills, oldest first"_s, u"বিলের বদলে, পুরনোটা আগে"_s), { 0, 0, 0, 4 }));
        // A value is tested for first, so dues that carry one are listed; only without one does
        // the panel choose between the error with its retry button and the loader.
        if (!dues.hasValue()) {
            if (dues.hasError()) {
                auto *failed = new KitLabel(dues.errorText(), 12.5, QFont::Normal, &TolloraColors::muted);
                failed->setObjectName(u"entry-bills-error"_s);
                column->addWidget(failed);
                auto *again = new SmallButton(tr2(ctx, u"Try again"_s, u"আবার চেষ্টা করুন"_s),
                    [this] { this->container.refresh(duesProvider); }, u"refresh"_s);
                again->setObjectName(u"entry-bills-again"_s);
                column->addWidget(again, 0, Qt::AlignLeft);
            } else {
                column->addWidget(new MiniLoader(22), 0, Qt::AlignLeft);
            }
            return;
        }
        // Sharing out the amount is left to guestBills(). Its rows become the list, and a positive
        // restPaise, the money that no row takes, becomes the advance note below them.
        shares = guestBills(dues.value(), askedMobile, askedAmount, askedDay);
        if (shares.rows.isEmpty()) {
            column->addWidget(new KitLabel(tr2(ctx, u"No bill due. The money stays as an advance on their latest booking."_s,
                                               u"কোনো বিল বাকি নেই। টাকাটা তাঁর শেষ বুকিংয়ে অগ্রিম হয়ে থাকবে।"_s),
                13, QFont::Normal, &TolloraColors::muted));
            return;
        }
        for (const BillShare &row : std::as_const(shares.rows))
            column->addWidget(new BillShareRow(ctx, row));
        if (shares.restPaise > 0) {
            const QString rest = rupeesOf(ctx, shares.restPaise);
            auto *note = new InfoNote(tr2(ctx, u"On account (advance): "_s + rest, u"অগ্রিম হিসেবে থাকবে: "_s + rest));
            note->setObjectName(u"entry-advance"_s);
            column->addWidget(note);
        }
    }

    ProviderContainer &container;
    QVBoxLayout *column;
    AsyncValue<QList<DueGroup>> dues = AsyncValue<QList<DueGroup>>::loading();
    QString askedMobile;
    // Starts at -1 so that a first follow() with an amount of 0 still counts as a change.
    qint64 askedAmount = -1;
    QDate askedDay;
    GuestBills shares;
};

// The journal's two totals and what their difference says.
class BalanceLine final : public QWidget {
public:
    BalanceLine(const Ctx &ctx, qint64 debit, qint64 credit)
    {
        setObjectName(u"entry-balance"_s);
        QHBoxLayout *row = rowOf(this, 12, { 12, 10, 12, 10 });
        QColor TolloraColors::*ink = &TolloraColors::muted;
        if (debit == credit && debit > 0) {
            words = tr2(ctx, u"Debit and credit are equal"_s, u"ডেবিট আর ক্রেডিট সমান"_s);
            ink = &TolloraColors::ok;
            fill = &TolloraColors::okSoft;
        } else if (debit > credit) {
            const QString more = rupeesOf(ctx, debit - credit);
            words = tr2(ctx, u"Debit is "_s + more + u" more"_s, u"ডেবিট "_s + more + u" বেশি"_s);
            ink = &TolloraColors::danger;
            fill = &TolloraColors::dangerSoft;
        } else if (credit > debit) {
            const QString more = rupeesOf(ctx, credit - debit);
            words = tr2(ctx, u"Credit is "_s + more + u" more"_s, u"ক্রেডিট "_s + more + u" বেশি"_s);
            ink = &TolloraColors::danger;
            fill = &TolloraColors::dangerSoft;
        } else {
            words = tr2(ctx, u"Debit on one line, credit on another; the two totals must be equal."_s,
                u"এক লাইনে ডেবিট, আরেক লাইনে ক্রেডিট; দুই দিকের মোট সমান হতে হবে।"_s);
        }
        auto *said = new KitLabel(words, 13, QFont::Medium, ink);
        said->setObjectName(u"entry-balance-words"_s);
        row->addWidget(said, 1);
        const QString sums = AccWordsX::amt(ctx, double(debit) / 100) + u"   "_s + AccWordsX::amt(ctx, double(credit) / 100);
        auto *figures = new KitLabel(sums, 13.5, QFont::Bold, &TolloraColors::ink);
        figures->setObjectName(u"entry-balance-sums"_s);
        row->addWidget(figures, 0, Qt::AlignVCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.*fill); }

private:
    QString words;
    // A pointer to the member, not a colour: it is looked up in the context on each paint and so
    // follows the theme in force then.
    QColor TolloraColors::*fill = &TolloraColors::fill;
};

QWidget *spacer(int height)
{
    auto *gap = new QWidget;
    gap->setFixedHeight(height);
    return gap;
}

// One journal line: its ledger and its two money inputs.
struct JournalRow {
    std::optional<AccLedger> ledger;
    QPointer<LedgerField> field;
    QPointer<SetupInput> dr;
    QPointer<SetupInput> cr;
};

// Control runs in one loop. followBooks() chooses the view, buildFrame() makes the frame, and
// relayout() fills its body from views(). Edits land in the members or in kept inputs, and then
// either follow() refreshes the figures or relayout() places everything again. save() takes a
// draft() of it all, checks it and sends it. An empty `frame` means that no form stands, and the
// parts that need one return early on it.
class EntryDialog final : public QWidget {
public:
    EntryDialog(ProviderContainer &container, QWidget *opener, QString type, std::optional<Voucher> change,
        std::optional<EntryPrefill> prefill, bool sheet)
        : container(container)
        , opener(opener)
        , router(routerAbove(opener))
        , change(std::move(change))
        , prefill(std::move(prefill))
        , sheet(sheet)
        , type(this->change ? this->change->type : std::move(type))
        , keep(this)
    {
        setObjectName(u"entry-dialog"_s);
        column = columnOf(this, 0);
        // Set before the books are followed, since fill() puts in today's date only when no day is
        // there.
        if (this->change)
            day = this->change->day;
        books = container.read(accBooksProvider);
        container.watch(accBooksProvider, this, [this](const AsyncValue<AccBooks> &value) {
            books = value;
            followBooks();
        });
        // Keys go to whichever input holds the focus, so the shortcuts are caught at the
        // application and then narrowed to this dialog's own widgets. Qt drops the filter by
        // itself when the dialog is destroyed.
        qApp->installEventFilter(this);
        followBooks();
    }

    bool isBusy() const { return busy; }

protected:
    // A close event is refused while a save is under way, so save() has to clear busy before it
    // closes the dialog.
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!busy); }
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // The first frame stands: the keyboard goes to the first ledger.
        if (!std::exchange(shownOnce, true))
            focusFirstAfterFrame();
    }

    // Returning true swallows the event before the focused input sees it; that happens only for
    // Ctrl+Enter and the four type keys. Presses and Tab are merely counted and pass on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            // Where the user puts the keyboard wins over a focus still waiting for its frame.
            if (auto *pressed = qobject_cast<QWidget *>(watched); pressed && isAncestorOf(pressed))
                ++focusAsked;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !frame)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !(widget == this || isAncestorOf(widget)))
            return false;
        if (const int key = static_cast<QKeyEvent *>(event)->key(); key == Qt::Key_Tab || key == Qt::Key_Backtab)
            ++focusAsked;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the number pad carries KeypadModifier. Masking it out lets Ctrl with that key
        // save as well, while Ctrl+Shift+Enter still does not match.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && held == Qt::ControlModifier) {
            // A held key repeats; the repeats are swallowed without starting another save.
            if (!key->isAutoRepeat())
                save();
            return true;
        }
        // These keys also stand in the frame's subtitle, in the foot's hint and, through
        // entryKeyNumber(), on the tabs. A change here has to be made there too.
        const std::pair<int, const char16_t *> keys[] { { Qt::Key_F4, u"contra" }, { Qt::Key_F5, u"payment" },
            { Qt::Key_F6, u"receipt" }, { Qt::Key_F7, u"journal" } };
        for (const auto &[code, name] : keys) {
            if (key->key() == code && held == Qt::NoModifier) {
                switchTo(QString::fromUtf16(name));
                return true;
            }
        }
        return false;
    }

private:
    bool changing() const { return change.has_value(); }
    // The context comes from the opener while it exists, and from the dialog itself once the
    // opener is gone.
    const Ctx &ctx() const { return Ctx::forMeasuring(opener ? opener.data() : static_cast<const QWidget *>(this)); }
    // Call only when books has a value. All three conditions matter: the form later reads
    // settings->booksFrom without testing it, as the first day the picker offers.
    bool booksStarted() const
    {
        const AccBooks &shown = books.value();
        return shown.started && shown.settings && shown.settings->booksFrom.isValid();
    }

    // What the dialog stands on follows the books.
    void followBooks()
    {
        if (books.hasValue() && booksStarted()) {
            fill();
            for (LedgerField *field : ledgerFields())
                field->setBooks(books.value());
        }
        const Shown now = !books.hasValue() ? (books.hasError() ? Shown::failed : Shown::loading)
            : booksStarted()                 ? Shown::form
                                             : Shown::notStarted;
        if (now == shownNow && now != Shown::failed && now != Shown::form)
            return;
        // A repeated failure only changes the message, so the error box and its retry button stay
        // in place.
        if (now == Shown::failed && shownNow == Shown::failed) {
            failure->setMessage(books.errorText());
            return;
        }
        // A re-read of the books leaves the form as it stands: the fields took the new books.
        if (now == Shown::form && shownNow == Shown::form)
            return;
        shownNow = now;
        showView(now);
    }

    // `none` is only the starting value. It equals no state that followBooks() can work out, so
    // the first call always shows a view.
    enum class Shown { none, loading, failed, notStarted, form };

    void showView(Shown now)
    {
        // What is typed waits on the dialog while the frame is made again.
        if (bodyColumn)
            keep.refill(bodyColumn, {});
        bodyColumn = nullptr;
        balanceHost = nullptr;
        frame = nullptr;
        failure = nullptr;
        clearLayout(column);
        const Ctx &ctx = this->ctx();
        if (now == Shown::loading) {
            auto *box = new QWidget;
            box->setFixedHeight(300);
            columnOf(box)->addWidget(new BrandLoader(60), 0, Qt::AlignCenter);
            column->addWidget(box);
        } else if (now == Shown::failed) {
            failure = new ErrorBox(books.errorText(), [this] { this->container.refresh(accBooksProvider); });
            failure->setMinimumHeight(300);
            column->addWidget(failure);
        } else if (now == Shown::notStarted) {
            column->addWidget(
                new BooksNotStarted(container, sheet, tr2(ctx, u"New entry"_s, u"নতুন এন্ট্রি"_s), accGoFrom(opener), this));
        } else {
            buildFrame();
        }
    }

    // The form's values from the entry, the prefill or the books' cash ledger: once.
    void fill()
    {
        // The guard protects what the user has typed: a later read of the books passes here again
        // and must not put the old values back.
        if (std::exchange(filled, true))
            return;
        const AccBooks &shown = books.value();
        if (!day)
            day = shown.today;
        const auto ledgerOf = [&shown](const QString &id) -> std::optional<AccLedger> {
            const AccLedger *found = shown.ledger(id);
            return found ? std::optional(*found) : std::nullopt;
        };
        // A journal takes over each line with both its sides. The other types keep one ledger per
        // side, from the first line with a positive amount there. In a receipt `first` is the
        // credited ledger and `second` the debited one, otherwise the reverse: bank debited and
        // guest credited gives first = guest, second = bank.
        const auto fromLines = [&](const QList<VLine> &lines, double amount) {
            if (type == u"journal"_s) {
                for (const VLine &line : lines)
                    addLine(ledgerOf(line.ledgerId), line.debitPaise(), line.creditPaise());
                return;
            }
            const VLine *debit = nullptr;
            const VLine *credit = nullptr;
            for (const VLine &line : lines) {
                if (!debit && line.debitPaise() > 0)
                    debit = &line;
                if (!credit && line.creditPaise() > 0)
                    credit = &line;
            }
            const std::optional<AccLedger> debited = debit ? ledgerOf(debit->ledgerId) : std::nullopt;
            const std::optional<AccLedger> credited = credit ? ledgerOf(credit->ledgerId) : std::nullopt;
            const bool receipt = type == u"receipt"_s;
            first = receipt ? credited : debited;
            second = receipt ? debited : credited;
            amountText = plainAmount(paiseOf(amount));
        };
        if (change) {
            noteText = change->narration;
            fromLines(change->lines, change->amount);
        } else if (prefill) {
            noteText = prefill->note;
            // A prefill carries no total, so the first positive debit becomes the amount: debits
            // of 0 and then 750 give 750. A journal ignores this figure and uses the lines.
            double firstDebit = 0;
            for (const VLine &line : prefill->lines) {
                if (line.debitPaise() > 0) {
                    firstDebit = line.debit;
                    break;
                }
            }
            fromLines(prefill->lines, firstDebit);
        } else if (shown.settings && !shown.settings->cashLedgerId.isEmpty()) {
            // A new entry without a prefill starts with the cash ledger as `second`: where a
            // receipt goes in, or where a payment or contra comes from.
            second = ledgerOf(shown.settings->cashLedgerId);
        }
        // Done for every type, so that switching to a journal later finds two lines ready.
        while (lines.size() < 2)
            addLine({}, 0, 0);
        // If the books arrive after the dialog is on screen, showEvent() has already spent its
        // focus request on a form that was not there, so it is asked for again. Before the first
        // show, showEvent() will do it.
        if (shownOnce)
            focusFirstAfterFrame();
    }

    // `lines` and `pendingLineTexts` grow together, and makeLine() matches them by index, so
    // neither may be added to alone. A side of zero becomes an empty text, which lets the input
    // show its hint.
    void addLine(std::optional<AccLedger> ledger, qint64 dr, qint64 cr)
    {
        JournalRow row;
        row.ledger = std::move(ledger);
        const auto text = [](qint64 paise) { return paise > 0 ? plainAmount(paise) : QString(); };
        pendingLineTexts << std::pair(text(dr), text(cr));
        lines << row;
    }

    void focusFirstAfterFrame()
    {
        // Each request takes a new number and acts only if that is still the latest when the queue
        // reaches it. If a request takes 3 and the user then clicks, focusAsked is 4 and the
        // request does nothing. Queueing also lets fill() ask before the form is built.
        QMetaObject::invokeMethod(this, [this, asked = ++focusAsked] {
            if (asked != focusAsked)
                return;
            if (QWidget *target = type == u"journal"_s ? (lines.isEmpty() ? nullptr : lines.first().field.data())
                                                       : firstField.data()) {
                target->setFocus(Qt::OtherFocusReason);
            }
        }, Qt::QueuedConnection);
    }

    // Includes fields kept from another type and out of sight at the moment, so they too have the
    // current books when they are placed again.
    QList<LedgerField *> ledgerFields() const
    {
        QList<LedgerField *> all;
        for (LedgerField *field : { firstField.data(), secondField.data() })
            if (field)
                all << field;
        for (const JournalRow &row : lines)
            if (row.field)
                all << row.field;
        return all;
    }

    void buildFrame()
    {
        const Ctx &ctx = this->ctx();
        body = new QWidget;
        bodyColumn = columnOf(body, 0, { 0, 12, 0, 12 });
        // On the first build no input exists yet, so this label has no total; the follow() at the
        // end of relayout() sets it again once the inputs are there.
        saveButton = new GoButton(saveLabel(), [this] { save(); }, { .icon = u"check"_s, .tone = GoTone::primary });
        saveButton->setObjectName(u"entry-save"_s);
        // Enter is left to the inputs: in the amount it moves to the second ledger, and in the
        // note it saves.
        frame = new DeskFrame({ .sheet = sheet,
            .title = changing() ? tr2(ctx, u"Change entry"_s, u"এন্ট্রি বদলান"_s) : tr2(ctx, u"New entry"_s, u"নতুন এন্ট্রি"_s),
            .subtitle = sheet ? QString() : u"Receipt F6 · Payment F5 · Contra F4 · Journal F7"_s,
            .help = u"everyday-entries"_s,
            .container = &container,
            .body = body,
            .foot = new DeskFoot({ .sheet = sheet, .main = saveButton, .keyHint = u"F4–F7 · Enter · Ctrl+Enter · Esc"_s }),
            .scroll = true,
            .fill = true,
            .enterSubmits = false });
        frame->onReshaped([this](bool nowSheet) {
            if (sheet == nowSheet)
                return;
            sheet = nowSheet;
            // Queued because showView() removes the very frame that is making this call. The early
            // return above keeps a report without a change of shape from building the form again.
            QMetaObject::invokeMethod(this, [this] { showView(Shown::form); }, Qt::QueuedConnection);
        });
        column->addWidget(frame);
        relayout();
    }

    QString saveLabel() const
    {
        const QString words = tr2(ctx(), u"Save entry"_s, u"এন্ট্রি সেভ করুন"_s);
        const qint64 total = draft().totalPaise();
        return total > 0 ? words + u" · "_s + rupeesOf(ctx(), total) : words;
    }

    // A snapshot of the whole form whatever its type: the two single ledgers with the amount, and
    // the journal lines as well. Inputs that do not exist yet are null pointers and read as empty
    // text, so this can be called before the first layout.
    EntryDraft draft() const
    {
        EntryDraft now { .type = type, .first = first, .second = second, .amount = text(amount), .changing = changing(),
            .reason = reason };
        for (const JournalRow &row : lines)
            now.lines << EntryDraft::Line { row.ledger, text(row.dr), text(row.cr) };
        return now;
    }

    static QString text(const SetupInput *input) { return input ? input->text() : QString(); }

    // Figures that follow every keystroke, without laying the form out again.
    void follow()
    {
        // This test also covers saveButton, which belongs to the frame and is not set to null when
        // the frame goes.
        if (!frame)
            return;
        saveButton->setLabel(saveLabel());
        if (balanceHost)
            showBalance();
        // guestPanel is set only while the panel is part of the layout. fill() has given `day` a
        // value before any frame is built, so it can be read here.
        if (guestPanel && first)
            guestPanel->follow(first->mobile, entryPaise(text(amount)), *day);
    }

    void showBalance()
    {
        clearLayout(balanceHost->layout());
        const EntryDraft now = draft();
        balanceHost->layout()->addWidget(new BalanceLine(ctx(), now.debitPaise(), now.creditPaise()));
    }

    // The second ledger, amount, note and journal lines survive a switch; the first ledger goes
    // only if keepsFirstLedger() refuses it for the new type. An entry being changed keeps its
    // type, and nothing switches during a save.
    void switchTo(const QString &wanted)
    {
        if (changing() || wanted == type || busy)
            return;
        type = wanted;
        error.clear();
        if (first && !keepsFirstLedger(type, *first))
            first.reset();
        relayout();
        focusFirstAfterFrame();
    }

    void relayout()
    {
        if (!frame)
            return;
        // The focus is noted before the body is taken apart and belongs to this scope, so it must
        // come before refill(). views() is an argument and therefore runs in full before refill()
        // starts. follow() comes last, as it needs the new balance host and guest panel.
        KeptFocus held(frame);
        keep.refill(bodyColumn, views());
        bodyColumn->addStretch(1);
        keep.showPlaced();
        follow();
    }

    QList<QWidget *> views()
    {
        const Ctx &ctx = this->ctx();
        QList<QWidget *> shown { tabs() };
        if (!error.isEmpty()) {
            auto *box = new DangerBox(error);
            box->setObjectName(u"entry-error"_s);
            shown << spacer(12) << box;
        }
        shown << spacer(16);
        QWidget *side = sidePanel();
        QWidget *form = formPart(ctx);
        if (!side) {
            shown << form;
        } else if (sheet) {
            // A sheet stacks the panel under the form; a window puts both side by side, aligned at
            // the top, so the shorter one is not stretched.
            shown << form << spacer(16) << side;
        } else {
            auto *pair = new QWidget;
            QHBoxLayout *row = rowOf(pair, sideGap);
            row->addWidget(form, formShare, Qt::AlignTop);
            row->addWidget(side, sideShare, Qt::AlignTop);
            shown << pair;
        }
        return shown;
    }

    QWidget *tabs()
    {
        auto *strip = new QWidget;
        QLayout *row = sheet ? static_cast<QLayout *>(rowOf(strip, 8)) : new WrapRow(WrapRow::Align::Start, 8, strip);
        for (const QString &one : entryTypes()) {
            // The factory runs only when no tab is kept under this key, so the chosen state and
            // the shape are set again after it on each layout. The tap action can stay as first
            // made, because whether an entry is being changed is settled at construction.
            auto *tab = keep.kept<EntryTypeTab>(u"entry-type-"_s + one, [&] {
                return new EntryTypeTab(one, one == type, sheet,
                    changing() ? std::function<void()>() : std::function<void()>([this, one] { switchTo(one); }));
            });
            tab->setChosen(one == type);
            tab->setPhone(sheet);
            row->addWidget(tab);
        }
        return strip;
    }

    // Returns null when the form should take the whole width. Each path also sets guestPanel, and
    // clearing it for the other types is what stops follow() from sending amounts to a panel that
    // is not placed.
    QWidget *sidePanel()
    {
        if (type == u"journal"_s) {
            guestPanel = nullptr;
            return nullptr;
        }
        if (type == u"receipt"_s && first && first->guest()) {
            guestPanel = keep.kept<GuestBillsPanel>(u"entry-guest-bills"_s, [this] { return new GuestBillsPanel(container); });
            return guestPanel;
        }
        guestPanel = nullptr;
        return new InfoNote(helpWords(ctx(), type));
    }

    QWidget *formPart(const Ctx &ctx)
    {
        auto *form = new QWidget;
        // This `lines` is the layout and hides the member list of journal lines inside this
        // function; datePart() does the same.
        QVBoxLayout *lines = columnOf(form, 0);
        // Cleared for each layout and set again only by journalParts(), so for the other types
        // follow() skips the balance.
        balanceHost = nullptr;
        lines->addWidget(datePart(ctx));
        lines->addSpacing(partGap);
        for (QWidget *part : type == u"journal"_s ? journalParts(ctx) : singleParts(ctx))
            lines->addWidget(part);
        lines->addSpacing(partGap);
        lines->addWidget(new FieldBox(tr2(ctx, u"Note"_s, u"নোট"_s), noteInput(ctx)));
        if (changing()) {
            lines->addSpacing(partGap);
            lines->addWidget(reasonPart(ctx));
        }
        return form;
    }

    QWidget *datePart(const Ctx &ctx)
    {
        auto *part = new QWidget;
        QVBoxLayout *lines = columnOf(part, 6);
        auto *button = new SmallButton(BookingWordsX::dayDate(ctx, *day), [this] { pickTheDay(); }, u"calendar_today"_s);
        button->setObjectName(u"entry-date"_s);
        lines->addWidget(button, 0, Qt::AlignLeft);
        // The hint matters only for a guest's receipt on a day other than today, as the day then
        // limits which bills the money meets.
        if (type == u"receipt"_s && first && first->guest() && *day != books.value().today) {
            const QString when = BookingWordsX::dayDate(ctx, *day);
            auto *hint = new KitLabel(tr2(ctx, u"Money dated "_s + when + u". It pays the bills made till that day."_s,
                                          u"টাকার তারিখ "_s + when + u"। সেদিন পর্যন্ত হওয়া বিল মিটবে।"_s),
                12.5, QFont::Normal, &TolloraColors::muted);
            hint->setObjectName(u"entry-date-hint"_s);
            lines->addWidget(hint);
        }
        return new FieldBox(tr2(ctx, u"Date"_s, u"তারিখ"_s), part);
    }

    QCoro::Task<> pickTheDay()
    {
        const AccBooks &shown = books.value();
        const QDate from = shown.settings->booksFrom;
        const Alive alive(this);
        // The picker runs from the day the books start to today. A day before that start is raised
        // to it: with books from 1 April, an entry dated 20 March opens the picker on 1 April.
        auto picking = pickDay(this, { .initial = std::max(*day, from), .first = from, .last = shown.today });
        const std::optional<QDate> picked = co_await picking;
        // The dialog may be gone, the picker dismissed or the form replaced by the time it
        // answers. `alive` is tested first, since the last test reads a member.
        if (!alive || !picked || !frame)
            co_return;
        day = *picked;
        // The whole form is laid out again, because the day shows on the button, decides the hint
        // and is part of what the guest panel is asked.
        relayout();
    }

    // Returns the field kept for one side and makes it if needed. A field gets its kind on
    // construction, so a type that needs another kind deletes it. From receipt to payment the
    // first goes from notCashBank to journal and is made anew; the second is cashBank in all
    // single types and stays.
    LedgerField *ledgerField(const QString &key, LedgerKind kind, bool service, const QString &label, bool isFirst)
    {
        QPointer<LedgerField> &held = isFirst ? firstField : secondField;
        LedgerKind &heldKind = isFirst ? firstKind : secondKind;
        if (held && heldKind != kind)
            delete held.data();
        if (!held) {
            held = new LedgerField(container, books.value(), isFirst ? first : second,
                [this, isFirst](const AccLedger &picked) { pickLedger(isFirst, picked); },
                { .kind = kind, .searchService = service, .key = key, .label = label }, this);
            held->setObjectName(key + u"-field"_s);
            // Hidden until it is placed, since as a child of the dialog it would otherwise have a
            // spot outside the layout; showPlaced() comes after the refill.
            held->hide();
            heldKind = kind;
            keep.insert(key, held);
        }
        // Set on every layout, because `first` can change without the field, as when switchTo()
        // drops it.
        held->setChosen(isFirst ? first : second);
        return held;
    }

    void pickLedger(bool isFirst, const AccLedger &picked)
    {
        (isFirst ? first : second) = picked;
        // From the first ledger the keyboard goes to the amount, whose Enter leads to the second
        // ledger; from there it goes to the note, whose Enter saves.
        QWidget *next = isFirst ? static_cast<QWidget *>(amount.data()) : note.data();
        // The first ledger decides the side panel and the date's hint.
        if (isFirst)
            relayout();
        else
            follow();
        if (next)
            QMetaObject::invokeMethod(next, [next] { next->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    }

    QList<QWidget *> singleParts(const Ctx &ctx)
    {
        const bool contra = type == u"contra"_s;
        const bool receipt = type == u"receipt"_s;
        const QString firstLabel = receipt ? tr2(ctx, u"Received from"_s, u"কার থেকে পেলেন"_s)
            : contra                       ? tr2(ctx, u"To"_s, u"কোথায়"_s)
                                           : tr2(ctx, u"Paid to or for"_s, u"কাকে বা কিসের জন্য"_s);
        const QString secondLabel = receipt ? tr2(ctx, u"Into"_s, u"কোথায় জমা"_s) : tr2(ctx, u"From"_s, u"কোথা থেকে"_s);
        // For a payment or contra `first` is the debited side, for a receipt the credited one, as
        // in fill(). Only a contra limits both sides to cash and bank.
        const LedgerKind firstKindNow = receipt ? LedgerKind::notCashBank : contra ? LedgerKind::cashBank : LedgerKind::journal;
        auto *a = new FieldBox(firstLabel, ledgerField(u"entry-a"_s, firstKindNow, receipt, firstLabel, true));
        auto *b = new FieldBox(secondLabel, ledgerField(u"entry-b"_s, LedgerKind::cashBank, false, secondLabel, false));
        auto *money = new FieldBox(tr2(ctx, u"Amount"_s, u"টাকার অঙ্ক"_s), amountInput());
        if (!contra)
            return { a, spacer(partGap), money, spacer(partGap), b };
        auto *arrow = new GlyphView(u"arrow_downward"_s, 20, &TolloraColors::muted);
        // A contra is shown in the direction the money moves, from above to, so the second field
        // comes before the first here.
        return { b, spacer(6), arrow, spacer(6), a, spacer(partGap), money };
    }

    // Made once and kept, so amountText is used for the first text only; later layouts and type
    // changes return the same input with whatever was typed. noteInput() works in the same way
    // with noteText.
    SetupInput *amountInput()
    {
        if (!amount) {
            amount = new EntryAmountInput({ .hintText = u"0"_s,
                .onChanged = [this](const QString &) { follow(); },
                .onSubmitted =
                    [this](const QString &) {
                        if (secondField)
                            secondField->setFocus(Qt::OtherFocusReason);
                    },
                .inputFormatter = amountFilter(nullptr),
                .key = u"entry-amount"_s,
                .textLook = amountLook });
            amount->setParent(this);
            amount->hide();
            amount->setText(amountText);
            keep.insert(u"entry-amount"_s, amount);
        }
        return amount;
    }

    SetupInput *noteInput(const Ctx &ctx)
    {
        if (!note) {
            note = new SetupInput({ .hintText = tr2(ctx, u"What it was for (shows in the day book)"_s, u"কিসের জন্য (দিনের খাতায় দেখাবে)"_s),
                .onSubmitted = [this](const QString &) { save(); },
                .maxLength = noteLongest,
                .key = u"entry-note"_s });
            note->setParent(this);
            note->hide();
            note->setText(noteText);
            keep.insert(u"entry-note"_s, note);
        }
        return note;
    }

    QWidget *reasonPart(const Ctx &ctx)
    {
        // Only the picked code is a member. The written explanation stays in an input in `keep`,
        // where save() finds it under "why-note".
        return changeReasonPart(ctx, keep, { .key = u"why"_s, .chosen = reason, .onPick = [this](const QString &code) {
            reason = code;
            relayout();
        } });
    }

    QList<QWidget *> journalParts(const Ctx &ctx)
    {
        const int inputWide = sheet ? lineInputPhone : lineInputWide;
        auto *grid = new QWidget;
        auto *cells = new QGridLayout(grid);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setHorizontalSpacing(8);
        cells->setVerticalSpacing(8);
        const QString drWord = tr2(ctx, u"Debit (Dr)"_s, u"ডেবিট (Dr)"_s);
        const QString crWord = tr2(ctx, u"Credit (Cr)"_s, u"ক্রেডিট (Cr)"_s);
        const auto head = [&](const QString &words) { return new KitLabel(words, 12.5, QFont::DemiBold, &TolloraColors::muted); };
        cells->addWidget(head(tr2(ctx, u"Ledger"_s, u"খাতা"_s)), 0, 0);
        cells->addWidget(head(drWord), 0, 1);
        cells->addWidget(head(crWord), 0, 2);
        cells->setColumnStretch(0, 1);
        for (int at = 0; at < lines.size(); ++at) {
            JournalRow &row = lines[at];
            // Only lines without inputs are made, so adding a line leaves the typed ones alone.
            // The widths are set every time, as the dialog may have changed shape since.
            if (!row.field)
                makeLine(at, drWord, crWord);
            row.dr->setFixedWidth(inputWide);
            row.cr->setFixedWidth(inputWide);
            cells->addWidget(row.field, at + 1, 0, Qt::AlignTop);
            cells->addWidget(row.dr, at + 1, 1, Qt::AlignTop);
            cells->addWidget(row.cr, at + 1, 2, Qt::AlignTop);
        }
        auto *add = new SmallButton(tr2(ctx, u"Add a line"_s, u"আরেকটা লাইন"_s), [this] {
            addLine({}, 0, 0);
            relayout();
        }, u"add"_s);
        add->setObjectName(u"entry-add-line"_s);
        balanceHost = new QWidget;
        columnOf(balanceHost, 0);
        // Comes after the loop, so that the totals already include the inputs made there.
        showBalance();
        return { grid, spacer(10), add, spacer(12), balanceHost };
    }

    // The callbacks hold the line's index, not a reference, because a reference into `lines` could
    // dangle when the list grows. Indexes stay right because lines are only ever added at the end;
    // removing or reordering them would send edits to the wrong line.
    void makeLine(int at, const QString &drWord, const QString &crWord)
    {
        JournalRow &row = lines[at];
        const QString n = QString::number(at);
        row.field = new LedgerField(container, books.value(), row.ledger,
            [this, at](const AccLedger &picked) {
                lines[at].ledger = picked;
                lines[at].field->setChosen(picked);
                follow();
            },
            { .kind = LedgerKind::journal, .key = u"entry-jl-"_s + n, .label = tr2(ctx(), u"Ledger"_s, u"খাতা"_s) }, this);
        row.field->setObjectName(u"entry-jl-"_s + n + u"-field"_s);
        const auto money = [this, at](const QString &key, const QString &label, bool debit) {
            return new EntryAmountInput({ .hintText = u"0"_s,
                .onChanged =
                    [this, at, debit](const QString &typed) {
                        // Money on one side of a line empties the other.
                        if (entryPaise(typed) > 0) {
                            SetupInput *other = debit ? lines[at].cr : lines[at].dr;
                            if (other && !other->text().isEmpty())
                                other->setText({});
                        }
                        follow();
                    },
                .inputFormatter = amountFilter(nullptr),
                .semanticsLabel = label,
                .key = key,
                .textLook = lineAmountLook });
        };
        row.dr = money(u"entry-dr-"_s + n, drWord, true);
        row.cr = money(u"entry-cr-"_s + n, crWord, false);
        // Both inputs are assigned before either gets its text, since the change handler reaches
        // for the opposite one. value() gives a pair of empty texts if the index is out of range.
        const auto [drText, crText] = pendingLineTexts.value(at);
        row.dr->setText(drText);
        row.cr->setText(crText);
        for (QWidget *part : { static_cast<QWidget *>(row.field.data()), static_cast<QWidget *>(row.dr.data()),
                 static_cast<QWidget *>(row.cr.data()) }) {
            part->setParent(this);
            part->hide();
        }
        keep.insert(u"entry-jl-"_s + n, row.field);
        keep.insert(u"entry-dr-"_s + n, row.dr);
        keep.insert(u"entry-cr-"_s + n, row.cr);
    }

    // An empty text removes the error box. The same text again returns early, which spares a new
    // layout when a second try meets the same problem.
    void showError(const QString &text)
    {
        if (error == text)
            return;
        error = text;
        relayout();
    }

    // The draft is checked first, and a problem is shown without contacting the API. From the call
    // on, the dialog may disappear during the wait, so what is needed afterwards is held in
    // locals. A failure frees the form with its values intact; a success refreshes the accounts,
    // closes the dialog, shows a toast and opens the voucher.
    QCoro::Task<> save()
    {
        if (busy || !frame)
            co_return;
        const EntryDraft now = draft();
        // A copy, because these words are still needed after the dialog has closed, when ctx() can
        // no longer be called.
        const Ctx words = ctx();
        if (const std::optional<EntryProblem> problem = entryProblem(now)) {
            showError(problemWords(words, *problem));
            co_return;
        }
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        const QPointer<QWidget> page = opener;
        const std::weak_ptr<Router> going = router;
        // Set before the wait begins, so a second Ctrl+Enter, a type key or a close event in the
        // meantime is turned away.
        busy = true;
        saveButton->setBusy(true);
        showError({});
        // Built from the draft that passed the check, so what is sent is what was checked.
        const QList<VLine> sent = draftLines(now);
        const QString narration = text(note).trimmed();
        const Alive alive(this);
        Voucher saved;
        try {
            if (change) {
                const auto *written = static_cast<SetupInput *>(keep.find(u"why-note"_s));
                auto changingIt = api->changeEntry(change->id, *day, narration, sent, reason, text(written).trimmed());
                saved = co_await changingIt;
            } else {
                auto making = api->makeEntry(type, *day, narration, sent);
                saved = co_await making;
            }
        } catch (const std::exception &failure) {
            // Without the dialog there is nowhere to show the message, and no member may be
            // touched.
            if (!alive)
                co_return;
            busy = false;
            saveButton->setBusy(false);
            showError(errorText(words, failure));
            co_return;
        }
        if (!alive)
            co_return;
        busy = false;
        // The container is reached through a member reference, which goes with the dialog. This
        // local reference stays usable after the close below.
        ProviderContainer &held = container;
        refreshAccounts(held);
        const bool wasChange = changing();
        // From here on only locals are used, as the close may destroy the dialog; that is why
        // wasChange was read just before.
        Overlay::close(this);
        // If the widget that opened the dialog is gone, there is nothing to place the toast on or
        // to open the voucher from. The entry is saved all the same.
        if (!page)
            co_return;
        const QString what = AccWordsX::vType(words, saved.type) + u' ' + AccWordsX::vNo(words, saved);
        Toast::show(page, wasChange ? what + tr2(words, u" changed"_s, u" বদলানো হলো"_s)
                                    : what + tr2(words, u" saved: "_s, u" সেভ হলো: "_s) + AccWordsX::rupees2(words, saved.amount));
        // Locking keeps the router alive through the call. If it has already gone, the toast is
        // all that follows.
        if (const std::shared_ptr<Router> to = going.lock())
            openVoucher(held, *to, page, saved.id);
    }

    ProviderContainer &container;
    QPointer<QWidget> opener;
    std::weak_ptr<Router> router;
    std::optional<Voucher> change;
    std::optional<EntryPrefill> prefill;
    bool sheet;
    QString type;
    // Holds the inputs by key between layouts and across a change of frame, which is why the parts
    // around them can be thrown away freely.
    KeptControls keep;
    QVBoxLayout *column;
    AsyncValue<AccBooks> books = AsyncValue<AccBooks>::loading();
    Shown shownNow = Shown::none;
    ErrorBox *failure = nullptr;
    QPointer<DeskFrame> frame;
    QWidget *body = nullptr;
    QVBoxLayout *bodyColumn = nullptr;
    GoButton *saveButton = nullptr;
    QWidget *balanceHost = nullptr;
    GuestBillsPanel *guestPanel = nullptr;
    bool filled = false;
    bool shownOnce = false;
    // The number of the latest focus request. Presses and Tab raise it too, which cancels any
    // request still queued.
    int focusAsked = 0;
    std::optional<QDate> day;
    std::optional<AccLedger> first;
    std::optional<AccLedger> second;
    QString amountText;
    QString noteText;
    QString reason;
    QString error;
    bool busy = false;
    QList<JournalRow> lines;
    // First texts of the journal inputs, by line index, waiting for makeLine() to create them.
    // They are not updated as the user types.
    QList<std::pair<QString, QString>> pendingLineTexts;
    QPointer<LedgerField> firstField;
    QPointer<LedgerField> secondField;
    LedgerKind firstKind = LedgerKind::journal;
    LedgerKind secondKind = LedgerKind::cashBank;
    QPointer<SetupInput> amount;
    QPointer<SetupInput> note;
};

} // namespace

// The type, change and prefill are taken by value and copied into the builder, so they do not
// depend on the caller's variables while the panel is open. The container is held by reference and
// must outlive the dialog. The task finishes when the one from showDeskPanel() does.
QCoro::Task<> openEntry(
    ProviderContainer &container, QWidget *context, QString type, std::optional<Voucher> change, std::optional<EntryPrefill> prefill)
{
    auto shown = showDeskPanel(context,
        [&container, type, change, prefill](QWidget *opener, bool sheet) -> std::unique_ptr<QWidget> {
            return std::make_unique<EntryDialog>(container, opener, type, change, prefill, sheet);
        },
        entryWidth, { .tall = true });
    co_await shown;
}

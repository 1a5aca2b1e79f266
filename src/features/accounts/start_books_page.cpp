/*
 * Builds the form that starts the books and sends it once. The page stays empty until its context
 * arrives; event() then calls build(), which fills the body column and makes the form where the
 * setup right allows it. The typed texts, the day, the filing choice and the fault flags live in
 * the page's members, so the widgets can be thrown away and made again in another language. Each
 * change to the day, the money texts or the faults is written to its member first, and follow()
 * then copies the members onto the widgets. pick() and start() are coroutines that may outlive the
 * page, so both test Alive after their wait before touching a member.
 */
#include "start_books_page.h"

#include "acc_page.h"
#include "core/async/alive.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_art.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/write_once.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/filing_choice.h"
#include "features/accounts/typed_amount.h"

#include <QBoxLayout>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int formGap = 16;
constexpr int dayButtonHeight = 46;
constexpr qreal dayIconSize = 20;
constexpr qreal titleSize = 20;
constexpr qreal capitalSize = 12.5;

// The outlined button of the first day: the calendar icon and the day, at the left.
class DayButton final : public PaintedControl {
public:
    DayButton(std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
    {
        setTap(std::move(onTap));
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(dayButtonHeight);
        setObjectName(u"acc-start-day"_s);
    }

    // Both strings are stored before the spoken name is refreshed, because spokenName() joins
    // them; update() then asks for the repaint.
    void setDay(const QString &label, const QString &day)
    {
        field = label;
        shown = day;
        refreshSpokenName();
        update();
    }
    QString day() const { return shown; }

protected:
    QString spokenName() const override { return field + u", "_s + shown; }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // A 1 px pen is centred on its path, so the half-pixel inset keeps the whole outline
        // inside the widget.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
        paintFeedback(painter, shape, c.fill);
        Icon::paint(painter, QRectF(14, 0, dayIconSize, height()), u"event"_s, c.primary, dayIconSize);
        // The words begin at 14 + 20 + 10 = 44 and end 14 before the right edge: at a width of 300
        // the box is 242 wide and ends at 286.
        const QRectF words(14 + dayIconSize + 10, 0, width() - dayIconSize - 38, height());
        drawTextLine(painter, words, { .size = 15, .weight = QFont::DemiBold }, shown, c.ink);
    }

private:
    QString field;
    QString shown;
};

// The money fields: "₹" before the figures, taking digits, the point and the comma only.
class RupeeInput final : public SetupInput {
public:
    // The input hint only suggests a keyboard to the platform. What keeps other characters out is
    // the amountFilter() that form() passes in the options.
    RupeeInput(SetupInputOptions options)
        : SetupInput(std::move(options), u"₹"_s, nullptr)
    {
        lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
};

// Two fields side by side from a width on, else one over the other.
class MoneyPair final : public QWidget {
public:
    MoneyPair(QWidget *first, QWidget *second)
        : line(new QBoxLayout(QBoxLayout::TopToBottom, this))
    {
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(StartBooksPage::moneyGap);
        // Equal stretch shares the width evenly when the fields stand side by side, and the top
        // alignment keeps both labels level when one field has a taller note.
        line->addWidget(first, 1, Qt::AlignTop);
        line->addWidget(second, 1, Qt::AlignTop);
    }

protected:
    // The choice follows the pair's own width, not the window's: at 460 the fields stand side by
    // side, at 459 one over the other.
    void resizeEvent(QResizeEvent *event) override
    {
        const auto direction
            = width() >= StartBooksPage::sideBySideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (line->direction() != direction)
            line->setDirection(direction);
        QWidget::resizeEvent(event);
    }

private:
    QBoxLayout *line;
};

// The date is part of the label, so the label has to be written again whenever the first day
// changes; follow() does that.
QString cashLabel(const Ctx &ctx, const QDate &day)
{
    const QString date = BookingWordsX::dayDate(ctx, day);
    return tr2(ctx, u"Cash in hand on the morning of "_s + date, date + u" সকালে হাতে নগদ"_s);
}

QString cashHint(const Ctx &ctx)
{
    return tr2(ctx, u"Count the cash drawer. Write 0 if there was none."_s,
        u"ক্যাশ ড্রয়ার গুনে দেখুন। না থাকলে ০ লিখুন।"_s);
}

QString bankHint(const Ctx &ctx)
{
    return tr2(ctx, u"From the passbook or the bank’s app. May stay empty."_s,
        u"পাসবই বা ব্যাংকের অ্যাপ থেকে। খালি থাকতে পারে।"_s);
}

// Takes paise and turns them into rupees just for the wording: 150050 is handed to the formatter
// as 1500.5.
QString capitalLine(const Ctx &ctx, qint64 paise)
{
    const QString sum = AccWordsX::rupees2(ctx, double(paise) / 100);
    return tr2(ctx,
        u"Both are put in from the owner’s capital: "_s + sum
            + u". Other balances go in Opening balances after the start."_s,
        u"দুটোই মালিকের পুঁজি থেকে: "_s + sum + u"। বাকি ব্যালেন্স শুরুর পরে শুরুর ব্যালেন্সে লিখবেন।"_s);
}

} // namespace

// Cash "1,500" with an empty bank gives 150000 and 0, which can be sent. Empty cash gives none,
// and so does a bank of "1.2.3"; either one holds the start back.
StartCheck checkStart(const QString &cashText, const QString &bankText)
{
    // Blankness is tested apart because typedPaise() answers none both for an empty text and for
    // an unreadable one, and here only the second is a fault.
    const bool noBank = bankText.trimmed().isEmpty();
    return { typedPaise(cashText), noBank ? std::optional<qint64>(0) : typedPaise(bankText) };
}

// Stays usable while a field is half typed: cash "1,500.50" with a bank of "." gives 150050, so
// the capital line always has a sum to show.
qint64 capitalPaise(const QString &cashText, const QString &bankText)
{
    return typedPaise(cashText).value_or(0) + typedPaise(bankText).value_or(0);
}

DayPickAsk startDayAsk(const AccBooks &books, const QDate &from)
{
    return { .initial = from, .first = books.earliestStart, .last = books.today };
}

// The parameter `books` is moved from in the initialiser list, so the first day is worked out from
// this->books. That relies on `books` being declared before `first` in the class.
StartBooksPage::StartBooksPage(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms,
    QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , first(startBooksFrom(this->books))
    , body(new QWidget)
{
    setObjectName(u"StartBooksPage"_s);
    // This column is the layout that build() later fetches with body->layout(), so it must exist
    // before the first build.
    columnOf(body);
    columnOf(this)->addWidget(new AccPage(container, router, { .tab = AccTab::home, .perms = perms, .body = body, .noEntries = true }));
}

// Only the limits of the next day picker change. The chosen day is not worked out again, and
// nothing on screen reads the books, so no follow() is needed.
void StartBooksPage::setBooks(const AccBooks &next) { books = next; }

bool StartBooksPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Built once under its root, and again only in another language.
    if (contextArrived(this, event) || event->type() == CtxChangeEvent::type()) {
        // A context change that keeps the language leaves the widgets as they are; the texts are
        // fixed when the widgets are made, so another language needs a new build.
        const Language language = Ctx::forMeasuring(this).language;
        if (!builtIn || *builtIn != language)
            build();
    }
    return handled;
}

// Replaces the whole content of the body. Nothing typed is lost, because form() fills the new
// inputs from the page's members.
void StartBooksPage::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    builtIn = ctx.language;
    // Made before the old widgets are deleted and alive until the method ends, so it spans the
    // whole replacement.
    const KeptFocus kept(this);
    QLayout *column = body->layout();
    // takeAt() hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are deleted here.
    while (QLayoutItem *item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The deletion above left the pointers to the form's widgets dangling. follow() tests this one
    // before using the others, so it must be null until a new form stands.
    dayButton = nullptr;
    auto *content = new QWidget;
    QVBoxLayout *lines = columnOf(content, formGap);
    lines->addWidget(new BrandArt(ArtKind::book, artWidth), 0, Qt::AlignHCenter);
    lines->addWidget(new TextBlock(tr2(ctx, u"Start the books"_s, u"খাতা শুরু করুন"_s),
        { .size = titleSize, .weight = QFont::Bold }, &TolloraColors::ink, Qt::AlignHCenter, QAccessible::Heading));
    lines->addWidget(new TextBlock(tr2(ctx,
                                       u"From the day you pick, every bill and every rupee taken or given back goes into "
                                       u"the books by itself, as Tally keeps them. Bills and money before it become the "
                                       u"guests’ opening balances. The day is chosen once."_s,
                                       u"যে দিনটি বাছবেন, সেদিন থেকে প্রতিটি বিল আর নেওয়া বা ফেরত দেওয়া প্রতিটি টাকা নিজে থেকেই "
                                       u"খাতায় ওঠে, যেমন Tally রাখে। তার আগের বিল আর টাকা অতিথিদের শুরুর ব্যালেন্স হয়। দিনটি "
                                       u"একবারই বাছা হয়।"_s),
        { .size = 14, .lineHeight = 1.5 }, &TolloraColors::muted, Qt::AlignHCenter));
    // Without the right no form is made and dayButton stays null, which turns the follow() at the
    // end into a no-op.
    if (perms.setup())
        lines->addWidget(form(ctx));
    else
        lines->addWidget(new InfoNote(tr2(ctx, u"The owner starts the books in Accounts. Ask them."_s,
            u"মালিক হিসাব থেকে খাতা শুরু করেন। তাঁকে বলুন।"_s)));
    auto *card = new TolloraCard(content, { .key = u"acc-start"_s });
    column->addWidget(new RiseIn(centredAtMost(card, maxWidth), 1));
    // Fills what form() leaves blank, such as the day on the button and the capital line, and
    // shows again any fault that stood before a rebuild.
    follow();
}

// Makes the widgets and keeps pointers to those that change later. The caller puts the returned
// box into the page and then calls follow().
QWidget *StartBooksPage::form(const Ctx &ctx)
{
    auto *box = new QWidget;
    QVBoxLayout *lines = columnOf(box, formGap);
    auto *day = new DayButton([this] { pick(); });
    lines->addWidget(new FieldBox(tr2(ctx, u"Books start on"_s, u"খাতা শুরু"_s), day,
        tr2(ctx, u"The 1st of this month, or any day of a month still open for GST."_s,
            u"এই মাসের ১ তারিখ, বা জিএসটি-র জন্য এখনও খোলা কোনো মাসের যেকোনো দিন।"_s)));

    // `typed` must refer to a member of the page, as cashText and bankText do: the change callback
    // keeps the reference long after this call has returned.
    const auto moneyInput = [this](const QString &key, QString &typed, bool isCash) {
        auto *input = new RupeeInput({ .hintText = u"0"_s,
            .error = isCash && cashFault,
            .onChanged =
                [this, &typed, isCash](const QString &text) {
                    // The text is stored before follow() runs, since the capital line is computed
                    // from it. Typing clears the fault of this field alone; the other keeps its
                    // note until it is edited or the form is submitted again.
                    typed = text;
                    if (isCash)
                        cashFault = false;
                    else
                        bankFault = false;
                    follow();
                },
            .onSubmitted = [this](const QString &) { start(); },
            .inputFormatter = amountFilter(nullptr),
            .key = key });
        // Brings back what was typed before a rebuild; on the first build the text is empty.
        input->setText(typed);
        return input;
    };
    cash = moneyInput(u"acc-start-cash"_s, cashText, true);
    bank = moneyInput(u"acc-start-bank"_s, bankText, false);
    cashBox = new FieldBox(cashLabel(ctx, first), cash, cashHint(ctx));
    bankBox = new FieldBox(tr2(ctx, u"Money in the bank that morning"_s, u"সেদিন সকালে ব্যাংকে টাকা"_s), bank, bankHint(ctx));
    lines->addWidget(new MoneyPair(cashBox, bankBox));
    capital = new TextBlock(QString(), { .size = capitalSize }, &TolloraColors::muted);
    capital->setObjectName(u"acc-start-capital"_s);
    lines->addWidget(capital);

    // The callback reads the member filingChoice, not a copy, so after a rebuild it speaks to the
    // widget now standing.
    filingChoice = new FilingChoice(ctx, FilingChoice::Words::start, Qt::Horizontal, filing, [this](const QString &value) {
        filing = value;
        filingChoice->setChosen(value);
    });
    lines->addWidget(new FieldBox(tr2(ctx, u"GST returns"_s, u"জিএসটি রিটার্ন"_s), filingChoice));

    // Passing `busy` makes a form rebuilt during a send come up with its button already busy.
    go = new BusyCreateButton(tr2(ctx, u"Start the books"_s, u"খাতা শুরু করুন"_s), [this] { start(); },
        { .busy = busy, .wide = true });
    go->setObjectName(u"acc-start-go"_s);
    lines->addWidget(go);
    // The form follows the typed values only once it stands whole.
    dayButton = day;
    return box;
}

// What follows the typed values and the first day: the cash label, the notes under the fields and
// the capital line.
void StartBooksPage::follow()
{
    // Null without the setup right and while form() is still at work; the other widget pointers
    // must not be used then.
    if (!dayButton)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    // The header knows only PaintedControl, because DayButton is private to this source file. The
    // cast holds as long as form() assigns nothing but a DayButton here.
    static_cast<DayButton *>(dayButton)
        ->setDay(tr2(ctx, u"Books start on"_s, u"খাতা শুরু"_s), BookingWordsX::longDate(ctx, first));
    cashBox->setLabel(cashLabel(ctx, first));
    cashBox->setNote(cashHint(ctx),
        cashFault ? tr2(ctx, u"Write the cash in hand that morning. Write 0 if there was none."_s,
                        u"সেদিন সকালে হাতে কত নগদ ছিল লিখুন। না থাকলে ০ লিখুন।"_s)
                  : QString());
    cash->setError(cashFault);
    bankBox->setNote(bankHint(ctx),
        bankFault ? tr2(ctx, u"Write the bank balance as a number, or leave it empty."_s,
                        u"ব্যাংকের টাকা সংখ্যায় লিখুন, না হলে খালি রাখুন।"_s)
                  : QString());
    bank->setError(bankFault);
    capital->setText(capitalLine(ctx, capitalPaise(cashText, bankText)));
}

// Sets both flags from the check, so a press also removes faults that no longer apply. Cash ""
// with a bank of "5" marks the cash and clears the bank.
void StartBooksPage::showFaults(const StartCheck &check)
{
    cashFault = !check.cash;
    bankFault = !check.bank;
    follow();
}

// Opens the picker on the day chosen so far. If it ends without a day, the old one stays.
QCoro::Task<> StartBooksPage::pick()
{
    const Alive alive(this);
    auto picking = pickDay(this, startDayAsk(books, first));
    const std::optional<QDate> picked = co_await picking;
    // Alive is tested first, because `first` belongs to a page that may be gone after the wait.
    if (!alive || !picked)
        co_return;
    first = *picked;
    follow();
}

// Reached from the button and from a submit in either money field, so the guard against a second
// send has to stand here and not only on the button.
QCoro::Task<> StartBooksPage::start()
{
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    if (!api || busy)
        co_return;
    const StartCheck check = checkStart(cashText, bankText);
    // Runs before the early return, so that a form held back shows why.
    showFaults(check);
    if (!check.sendable())
        co_return;
    // There is no wait between the test of `busy` and this line, so a second press cannot slip in
    // between.
    busy = true;
    go->setBusy(true);
    const Alive alive(this);
    // The context, the day and the filing are copied before the wait. A day picked during the send
    // then changes neither the request nor the message that follows it.
    const Ctx words = Ctx::of(this);
    const QDate day = first;
    const QString how = filing;
    // sendable() has been checked, so both amounts are present. The api takes rupees: 150050 paise
    // go out as 1500.5.
    const double cashRupees = double(*check.cash) / 100;
    const double bankRupees = double(*check.bank) / 100;
    QString failure;
    // The object carries the same four values as the call to api->start(), so a value added to one
    // belongs in the other. `words` and `failure` are used by reference and live in the
    // coroutine's frame, which lasts across the wait.
    auto writing = writeOnce<AccBooks>(this, starting,
        QJsonObject { { u"from"_s, day.toString(Qt::ISODate) }, { u"filing"_s, how }, { u"cash"_s, cashRupees },
            { u"bank"_s, bankRupees } },
        [api, day, how, cashRupees, bankRupees](
            WriteKey key) { return api->start(day, how, cashRupees, bankRupees, std::move(key)); },
        [&words]() -> const Ctx & { return words; }, failure);
    const std::optional<AccBooks> started = co_await writing;
    if (!alive)
        co_return;
    // Released before the outcome is looked at, so after a failure the button can be pressed again
    // with the typed values still in place. `go` is read anew and so is the button of the latest
    // build.
    busy = false;
    go->setBusy(false);
    if (!started) {
        Toast::show(this, failure, true);
        co_return;
    }
    Toast::show(this, tr2(words, u"The books started on "_s + BookingWordsX::dayDate(words, day),
                          u"খাতা শুরু হলো "_s + BookingWordsX::dayDate(words, day)));
    // The returned books serve here only as the sign of success; the page does not store them but
    // has the accounts refreshed.
    refreshAccounts(container);
}

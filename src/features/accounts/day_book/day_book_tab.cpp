/*
 * Runs the day book tab: the period, voucher type and search make up a key, the pages under that
 * key are watched, and their answers are merged and drawn as a desk table or a phone list. A new
 * choice ends in fresh(), which goes back to the first page and closes the open rows. Handlers
 * change the state and then call redraw(), or redrawSoon() to gather several changes into one
 * pass. buildView() may replace the widgets at another language or screen class, so nothing that
 * must last is kept in them.
 */
#include "day_book_tab.h"

#include "desk_table.h"
#include "phone_day_book.h"
#include "type_cards.h"
#include "voucher_box.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/pickers/day_picker.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_stand_ins.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/bills/bill_print_sheet.h"
#include "features/bills/bill_state.h"
#include "features/report_engine/report_sheet.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int controlsGap = 8;
constexpr int deskGap = 14;
constexpr int searchWidth = 400;
constexpr int fieldHeight = 40;
constexpr int capsGap = 6;
constexpr int loaderSize = 60;
constexpr int noteGap = 8;
const TextLook countLook { .size = 13, .lineHeight = 1.3 };
const TextLook periodLook { .size = 15, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook noteLook { .size = 12.5, .lineHeight = 1.35 };
// Gives the order of the types in both the drop-down and the list that askType() opens.
const QStringList typeOrder { u"sales"_s, u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s };

struct QuickChip {
    DkPeriod period;
    const char *name;
    const char *en;
    const char *bn;
};
// DkPeriod::day has no chip of its own; updateHead() lights the custom chip for it.
const QuickChip quickChips[] {
    { DkPeriod::today, "today", "Today", "আজ" },
    { DkPeriod::yday, "yday", "Yesterday", "গতকাল" },
    { DkPeriod::week, "week", "This Week", "এই সপ্তাহ" },
    { DkPeriod::month, "month", "This Month", "এই মাস" },
    { DkPeriod::fy, "fy", "This FY", "এই আর্থিক বছর" },
    { DkPeriod::custom, "custom", "Alt+F2: Period", "Alt+F2: সময়" },
};

// The Bangla texts are UTF-8 bytes in the source, so both texts are decoded as such.
QString words(const Ctx &ctx, const char *en, const char *bn)
{
    return tr2(ctx, QString::fromUtf8(en), QString::fromUtf8(bn));
}

// A key cap of the key bar: the key's name bold and underlined in the link colour, ": " and its
// label.
class KeyCap final : public PaintedControl {
public:
    static constexpr qreal radius = 12;
    static constexpr QMarginsF padding { 10, 5, 10, 5 };

    KeyCap(DkCap cap, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , cap(cap)
    {
        setObjectName(u"dk-key-"_s + QString::fromLatin1(cap.name).toLower());
        setTap(std::move(onTap));
        // A clicked cap must not take the focus, or the next key press would miss the scope that
        // handles the keys.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        const qreal w = nameLook().width(name()) + look().width(u": "_s + label()) + padding.left() + padding.right();
        // toSize() rounds to the nearest pixel and may round down, so 2 pixels are added to keep
        // the end of the label from being cut.
        return QSizeF(w, look().lineBox() + padding.top() + padding.bottom()).toSize() + QSize(2, 2);
    }

protected:
    static TextLook look() { return { .size = 12.5, .lineHeight = 1.3 }; }
    static TextLook nameLook() { return { .size = 12.5, .weight = QFont::Bold, .lineHeight = 1.3 }; }
    QString name() const { return QString::fromLatin1(cap.name); }
    QString label() const { return words(ctx(), cap.en, cap.bn); }
    QString spokenName() const override { return name() + u": "_s + label(); }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The half-pixel inset keeps the 1-pixel outline wholly inside the widget.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter.setPen(QPen(c.line, 1));
        painter.setBrush(c.fill);
        painter.drawPath(shape);
        paintFeedback(painter, shape, c.line);
        // Set after the shape is drawn, so a disabled cap fades only its text and underline.
        painter.setOpacity(isEnabled() ? 1 : 0.45);
        const QRectF inner = QRectF(rect()).marginsRemoved(padding);
        const qreal nameWidth = nameLook().width(name());
        drawTextLine(painter, QRectF(inner.left(), inner.top(), nameWidth, inner.height()), nameLook(), name(), c.link);
        const qreal under = inner.top() + nameLook().baseline() + 2;
        painter.fillRect(QRectF(inner.left(), under, nameWidth, 1), c.link);
        drawTextLine(painter, QRectF(inner.left() + nameWidth, inner.top(), inner.width() - nameWidth, inner.height()), look(),
            u": "_s + label(), c.ink);
    }

private:
    DkCap cap;
};

// These keys act on the voucher under the cursor, and redraw() disables their caps while the list
// is empty. WhatsApp needs a voucher too, but answers with a toast instead.
bool needsList(DkKey key) { return key == DkKey::alter || key == DkKey::details || key == DkKey::activity; }

} // namespace

// `dates` starts from the member `books`, as the parameter of that name has already been moved
// from; the member must therefore be initialised before `dates`.
DayBookTab::DayBookTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , dates { this->books.today, this->books.today }
{
    setObjectName(u"DayBookTab"_s);
    debounce.setSingleShot(true);
    connect(&debounce, &Timer::timeout, this, [this] { typeSearch(typed, true); });
    drawerTimer.setSingleShot(true);
    connect(&drawerTimer, &Timer::timeout, this, [this] { followCursor(); });
    columnOf(this);

    // The table marks the voucher shown in the drawer, so it is drawn again when the selection
    // changes, also when something other than this tab changed it.
    container.watch(selectedVoucherProvider, this, [this](const std::optional<QString> &) { redrawSoon(); });
    // Reading starts here, before there is a view. redraw() does nothing until buildView() has
    // made the page, and answers that come earlier wait in `answers`.
    setPeriod(DkPeriod::today);
}

// The view is built once the tab stands in its window, in its language, and again when the
// language changes; the day book's state stays.
static QString dayBookHint(const Ctx &ctx)
{
    return tr2(ctx,
        u"Every voucher of the period: bills, money, expenses and entries. Space opens the line, Enter the voucher."_s,
        u"এই সময়ের সব ভাউচার: বিল, টাকা, খরচ আর এন্ট্রি। Space-এ লাইন খোলে, Enter-এ ভাউচার।"_s);
}

// The frame is made once the tab stands in its window, in its language; its body is built again
// when the language or the screen class changes, and the day book's state stays.
void DayBookTab::buildView()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    // Later builds keep the same page and holder and change only the hint and the body.
    if (!page) {
        holder = new QWidget;
        columnOf(holder);
        page = new AccPage(container, router,
            { .tab = AccTab::day, .books = books, .perms = perms, .body = holder, .hint = dayBookHint(ctx) });
        layout()->addWidget(page);
    } else {
        page->setHint(dayBookHint(ctx));
    }
    // takeAt() hands over the layout item without its widget, so both are deleted. On the first
    // build the layout is empty, takeAt() gives null and the delete does nothing.
    delete holder->layout()->takeAt(0);
    delete body;
    // These widgets died with the old body. The null values matter later: redraw() picks the phone
    // path by `phoneList` and checks `note` and `errorCard`, and takeKeys() checks `scope`.
    errorCard = nullptr;
    scope = nullptr;
    note = nullptr;
    desk = nullptr;
    phoneList = nullptr;
    stripRow = nullptr;
    // Both hold bare pointers to deleted buttons, so they are emptied before a build, which on the
    // phone does not fill them again.
    quick.clear();
    caps.clear();
    body = new QWidget;
    QVBoxLayout *column = columnOf(body, noteGap);
    bodyColumn = column;

    auto *loaderBox = new QWidget;
    columnOf(loaderBox, 0, { 0, 40, 0, 40 })->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
    loaderCard = new TolloraCard(loaderBox, { .key = u"dk-loading"_s });
    column->addWidget(loaderCard);

    phone = ScreenSizeX::isPhone(ctx);
    if (phone)
        buildPhone(column, ctx);
    else
        buildDesk(column, ctx);
    holder->layout()->addWidget(body);
    builtIn = ctx.language;
    // The new field gets the text typed so far. Its signals are blocked meanwhile, so putting the
    // text back does not count as typing and starts no search.
    if (!typed.isEmpty()) {
        const QSignalBlocker quiet(search->lineEdit());
        search->lineEdit()->setText(typed);
    }
    // Drawn at once, since pages already read send no new answer after a rebuild.
    redraw();
}

// Everything except the closing note goes into `scope`, the widget that holds the focus and whose
// key presses eventFilter() turns into actions. The controls here call takeKeys() after their
// work, so the keyboard goes on moving the cursor after a click.
void DayBookTab::buildDesk(QVBoxLayout *column, const Ctx &ctx)
{
    scope = new QWidget;
    scope->setObjectName(u"dk-scope"_s);
    scope->setAccessibleName(tr2(ctx, u"day book"_s, u"ডে বুক"_s));
    scope->setFocusPolicy(Qt::StrongFocus);
    scope->installEventFilter(this);
    // This local layout hides the member `desk`, which is why the table below is set through
    // `this->desk`.
    QVBoxLayout *desk = columnOf(scope, deskGap);

    auto *head = new QWidget;
    auto *headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(0, 0, 0, 0);
    headRow->setSpacing(controlsGap);
    countLine = new TextBlock(QString(), countLook, &TolloraColors::muted);
    countLine->setObjectName(u"dk-count"_s);
    headRow->addWidget(countLine);
    filterChip = new PickChip(QString(), PickLook::on, [this] {
        setGroup({});
        takeKeys();
    }, {}, u"close"_s);
    filterChip->setObjectName(u"dk-filter"_s);
    headRow->addWidget(filterChip);
    headRow->addStretch(1);
    periodLine = new TextBlock(QString(), periodLook, &TolloraColors::ink, Qt::AlignRight);
    periodLine->setObjectName(u"dk-period-label"_s);
    headRow->addWidget(periodLine);
    desk->addWidget(head);

    auto *controls = new QWidget;
    auto *controlsRow = new WrapRow(WrapRow::Align::Start, controlsGap, controls);
    for (const QuickChip &one : quickChips) {
        // Copied out so the button's callback holds the period by value.
        const DkPeriod period = one.period;
        auto *chip = new PickChip(words(ctx, one.en, one.bn), PickLook::normal, [this, period] {
            if (period == DkPeriod::custom)
                askDates(true);
            else
                setPeriod(period);
            takeKeys();
        });
        chip->setObjectName(u"dk-quick-"_s + QString::fromLatin1(one.name));
        chip->setFocusPolicy(Qt::NoFocus);
        quick.insert(period, chip);
        controlsRow->addWidget(chip);
    }
    search = new SearchField([this](const QString &text) { typeSearch(text); }, u"dk-search"_s);
    search->setHint(tr2(ctx, u"Search party, voucher no. or amount"_s, u"নাম, ভাউচার নং বা টাকা খুঁজুন"_s));
    search->setFixedSize(searchWidth, fieldHeight);
    search->lineEdit()->installEventFilter(this);
    controlsRow->addWidget(search);
    types = new QComboBox;
    types->setObjectName(u"dk-types"_s);
    types->setFixedHeight(fieldHeight);
    types->setFocusPolicy(Qt::NoFocus);
    // The first entry carries an empty type, which means no filter; updateHead() falls back to it.
    types->addItem(tr2(ctx, u"All Voucher Types"_s, u"সব ধরনের ভাউচার"_s), QString());
    for (const QString &one : typeOrder)
        types->addItem(AccWordsX::vType(ctx, one), one);
    // activated() comes only from a choice by the user. updateHead() can therefore set the current
    // index without starting a new read.
    connect(types, &QComboBox::activated, this, [this](int index) {
        setGroup(types->itemData(index).toString());
        takeKeys();
    });
    controlsRow->addWidget(types);
    desk->addWidget(controls);

    auto *typeCards = new TypeCards(false, [this](const QString &chosen) {
        setGroup(chosen);
        takeKeys();
    });
    cards = typeCards;
    desk->addWidget(cards);

    // The indexes handed back count within last->vouchers. The list may have changed since it was
    // drawn, so tapRow() and toggle() check the range first.
    this->desk = new DeskTable({ .row = [this](int index) { tapRow(index); },
        .arrow = [this](int index) { toggle(index); },
        .more = [this] { more(); },
        .box = [this](const Voucher &voucher) -> QWidget * {
            return new VoucherBox(this->container, this->router, this->books, voucher);
        } });
    desk->addWidget(this->desk);

    auto *bar = new QWidget;
    bar->setObjectName(u"dk-keybar"_s);
    auto *barRow = new WrapRow(WrapRow::Align::Start, capsGap, bar);
    for (const DkCap &cap : dkCaps()) {
        const DkKey key = cap.key;
        auto *button = new KeyCap(cap, [this, key] {
            // The cap goes home even when the drawer is open.
            if (key == DkKey::quit)
                goAcc([this](const QString &to) { this->router.go(Location::parse(to)); }, AccTab::home);
            else
                runKey(key);
            takeKeys();
        });
        // redraw() reads this property to decide which caps to disable.
        button->setProperty("needsList", needsList(key));
        caps.append(button);
        barRow->addWidget(button);
    }
    desk->addWidget(bar);
    // The card takes in the whole scope, so hiding `linesBox` while loading or after a failure
    // hides the controls and the key bar as well.
    linesBox = new TolloraCard(scope, { .key = u"dk-desk"_s });
    column->addWidget(linesBox);
    note = new TextBlock(tr2(ctx, u"✦ after a number: Tollora made it from a bill or money."_s,
                             u"নম্বরের পাশে ✦: বিল বা টাকা থেকে Tollora নিজে করেছে।"_s),
        noteLook, &TolloraColors::muted);
    column->addWidget(note);

}

// Sets `phoneList` and leaves `scope`, `desk` and the caps unset. There is no cursor here: a tap
// on a line opens or closes its details, and the handlers do not call takeKeys().
void DayBookTab::buildPhone(QVBoxLayout *column, const Ctx &ctx)
{
    linesBox = new QWidget;
    QVBoxLayout *lines = columnOf(linesBox, 12);
    periodChip = new PeriodChip(QString(), [this] { askDates(true); });
    lines->addWidget(periodChip, 0, Qt::AlignLeft);
    stripRow = new QWidget;
    auto *strip = new QHBoxLayout(stripRow);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(4);
    lines->addWidget(stripRow);
    search = new SearchField([this](const QString &text) { typeSearch(text); }, u"dk-search"_s);
    search->setHint(tr2(ctx, u"Search party, voucher no. or amount"_s, u"নাম, ভাউচার নং বা টাকা খুঁজুন"_s));
    search->setFixedHeight(fieldHeight + 8);
    search->lineEdit()->installEventFilter(this);
    lines->addWidget(search);
    cards = new TypeCards(true, [this](const QString &chosen) { setGroup(chosen); });
    // The compact cards scroll sideways in one row.
    QScrollArea *cardsScroll = clearScroll();
    // The row keeps its own width instead of being squeezed into the view, and with both scroll
    // bars off the fixed height is exactly that of the cards.
    cardsScroll->setWidget(cards);
    cardsScroll->setWidgetResizable(false);
    cardsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardsScroll->setFixedHeight(TypeCards::compactHeight);
    lines->addWidget(cardsScroll);
    countLine = new TextBlock(QString(), noteLook, &TolloraColors::muted);
    countLine->setObjectName(u"dk-count"_s);
    lines->addWidget(countLine);
    phoneList = new PhoneDayList({ .line = [this](int index) { toggle(index); },
        .more = [this] { more(); },
        .box = [this](const Voucher &voucher) -> QWidget * {
            return new VoucherBox(this->container, this->router, this->books, voucher);
        } });
    lines->addWidget(phoneList);
    column->addWidget(linesBox);
}

void DayBookTab::showPhone(bool moreFailed)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    periodChip->setLabel(periodLabel(ctx));
    QLayout *strip = stripRow->layout();
    // The strip is made anew on each draw because the marked day may have changed. A tap on a day
    // only queues a redraw through setPeriod(), so the tapped button is not deleted while its own
    // callback still runs.
    while (QLayoutItem *item = strip->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Without settings the date is invalid, and then no day of the strip counts as being before
    // the books.
    const QDate start = books.settings ? books.settings->booksFrom : QDate();
    for (const QDate &day : phoneStrip(books.today)) {
        // A day is marked only when the range is exactly that day; a week that contains it marks
        // nothing.
        strip->addWidget(new StripDay(day, dates.from == day && dates.to == day, !start.isValid() || day >= start, [this, day] {
            setPeriod(day == books.today ? DkPeriod::today : DkPeriod::day, day, day);
        }));
    }
    static_cast<TypeCards *>(cards)->show(last->page, type);
    const qint64 total = last->page.total.count;
    const qint64 shownCount = last->vouchers.size();
    QString text = tr2(ctx, u"Tap a line for the details"_s, u"বিস্তারিত দেখতে লাইনে চাপুন"_s);
    if (shownCount < total)
        text += u"  "_s
            + tr2(ctx, L10nX::n(ctx, shownCount) + u" of "_s + L10nX::n(ctx, total) + u" shown"_s,
                L10nX::n(ctx, total) + u"টির মধ্যে "_s + L10nX::n(ctx, shownCount) + u"টি দেখানো হচ্ছে"_s);
    countLine->setText(text);
    phoneList->show({ .books = books,
                         .filtered = !applied.isEmpty() || !type.isEmpty(),
                         .open = open,
                         .detailed = allOpen,
                         .moreFailed = moreFailed },
        *last);
}

QString DayBookTab::periodLabel(const Ctx &ctx) const
{
    return dates.from == dates.to
        ? AccWordsX::tallyDay(ctx, dates.from)
        : AccWordsX::tallyDate(ctx, dates.from) + tr2(ctx, u" to "_s, u" থেকে "_s) + AccWordsX::tallyDate(ctx, dates.to);
}

// Search, type and dates are all part of the key, so each choice has its own pages. `skip` tells
// the pages of one choice apart.
DayBookKey DayBookTab::keyOf(qint64 skip) const
{
    return { dates.from.toString(Qt::ISODate), dates.to.toString(Qt::ISODate), applied, type, skip };
}

bool DayBookTab::drawerShows() const { return container.read(selectedVoucherProvider).has_value(); }

// Dates not given fall back to the present range, but periodRange() looks at them only for `day`
// and `custom`. `kind` is kept beside the dates because updateHead() lights the chips by it: on a
// Monday "Today" and "This Week" cover the same day.
void DayBookTab::setPeriod(DkPeriod period, QDate from, QDate to)
{
    const QDate start = books.settings ? books.settings->booksFrom : QDate();
    kind = period;
    dates = periodRange(period, books.today, start, from.isValid() ? from : dates.from, to.isValid() ? to : dates.to);
    fresh();
}

void DayBookTab::setGroup(const QString &next)
{
    type = next;
    fresh();
}

// Without `now` each letter restarts the pause, so typing "ra" and then "rao" quickly leads to one
// read, for "rao". Enter and the timer itself pass `now` and apply the text at once.
void DayBookTab::typeSearch(const QString &text, bool now)
{
    typed = text;
    debounce.stop();
    if (!now) {
        debounce.start(searchPause);
        return;
    }
    // Compared after trimming, so a space typed at the end does not throw away the pages and open
    // rows.
    if (applied == typed.trimmed())
        return;
    applied = typed.trimmed();
    fresh();
}

// `skips` always holds at least the 0 of the first page, which the calls of first() and last()
// elsewhere rely on. `last` is not cleared, so the earlier lines stay on screen until the new
// first page arrives.
void DayBookTab::fresh()
{
    skips = { 0 };
    at = 0;
    open.clear();
    allOpen = false;
    watchPages();
}

// Only the present choice's pages are watched: an earlier choice's answer never arrives here.
void DayBookTab::watchPages()
{
    // The old watches are closed before `answers` is emptied. Answers are filed by offset alone,
    // so a late page 0 of the previous period would otherwise pass for the new one.
    for (Subscription &one : watching)
        one.close();
    watching.clear();
    answers.clear();
    for (qint64 skip : std::as_const(skips))
        watchPage(skip);
    redrawSoon();
}

void DayBookTab::watchPage(qint64 skip)
{
    // Stored before watch() is called, so an answer delivered during that call is not overwritten
    // by the loading state.
    answers.insert(skip, AsyncValue<DayBookPage>::loading());
    watching.append(container.watch(dayBookProvider(keyOf(skip)), this, [this, skip](const AsyncValue<DayBookPage> &page) {
        answers.insert(skip, page);
        redrawSoon();
    }));
}

void DayBookTab::redrawSoon()
{
    // Several pages or a page and a selection arriving together end in one redraw.
    if (redrawPending)
        return;
    redrawPending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the work, so a request made during redraw() is queued again and not lost.
        redrawPending = false;
        redraw();
    }, Qt::QueuedConnection);
}

void DayBookTab::redraw()
{
    if (!page)
        return;
    const AsyncValue<DayBookPage> &first = answers.value(skips.first(), AsyncValue<DayBookPage>::loading());
    // Only a first page with an error and no value replaces the list. A failed re-read that still
    // has its earlier value goes on showing it.
    if (first.hasError() && !first.hasValue()) {
        waiting = false;
        // The same failure read again keeps its card, so its "Try again" stays where it was.
        if (!errorCard || errorCard->property("failure").toString() != first.errorText()) {
            delete errorCard;
            errorCard = new TolloraCard(new ErrorBox(first.errorText(), [this] { container.invalidate(dayBookProvider); }),
                { .key = u"dk-error"_s });
            errorCard->setProperty("failure", first.errorText());
            bodyColumn->insertWidget(0, errorCard);
        }
        loaderCard->hide();
        linesBox->hide();
        if (note)
            note->hide();
        // With no list shown there is nothing to print, so the page loses its report.
        page->setReport(std::nullopt);
        return;
    }
    if (errorCard) {
        errorCard->deleteLater();
        errorCard = nullptr;
    }
    QList<const DayBookPage *> read;
    for (qint64 skip : std::as_const(skips)) {
        // constFind() is needed here: the pointers must lead to the pages stored in `answers`,
        // while value() would give a temporary copy. mergeShown() copies what it keeps, so the
        // pointers are not needed after it.
        const auto found = answers.constFind(skip);
        read.append(found != answers.cend() && found->hasValue() ? &found->value() : nullptr);
    }
    // While the first page of a new choice is on its way the merge gives none, and `last` keeps
    // the earlier lines with `waiting` set. The loader is thus seen only before the first list
    // ever arrives.
    if (std::optional<DayBookShown> now = mergeShown(read)) {
        last = std::move(now);
        waiting = false;
    } else {
        waiting = true;
    }
    loaderCard->setVisible(!last);
    // Asked before setVisible() below, which would make it false. It is true when the lines come
    // up after the loader or after an error card.
    const bool firstLines = last && linesBox->isHidden();
    linesBox->setVisible(bool(last));
    if (note)
        note->setVisible(bool(last));
    if (!last) {
        page->setReport(std::nullopt);
        return;
    }
    const int count = int(last->vouchers.size());
    // A new choice or a re-read may bring fewer vouchers than the cursor's position. With 5 left,
    // a cursor at 8 goes to 4; with none it goes to 0.
    at = std::clamp(at, 0, std::max(0, count - 1));
    const AsyncValue<DayBookPage> &latest = answers.value(skips.last(), AsyncValue<DayBookPage>::loading());
    // Only a page after the first can fail in this way, as a failed first page has its own card.
    // While `waiting`, the lines on screen belong to the earlier choice, so no failure is reported
    // under them.
    const bool moreFailed = skips.size() > 1 && latest.hasError() && !latest.hasValue() && !waiting;
    if (phoneList) {
        showPhone(moreFailed);
        page->setReport(report());
        return;
    }
    desk->show({ .books = books,
                   .manyDays = dates.from != dates.to,
                   .filtered = !applied.isEmpty() || !type.isEmpty(),
                   .cursor = at,
                   .open = open,
                   .detailed = allOpen,
                   .columnar = allColumns,
                   .drawer = container.read(selectedVoucherProvider),
                   .moreFailed = moreFailed },
        *last);
    updateHead();
    updateCards();
    // Caps that do not need a voucher stay usable on an empty list, so the period or type can
    // still be changed by them.
    for (QWidget *cap : std::as_const(caps))
        cap->setEnabled(!cap->property("needsList").toBool() || count > 0);
    page->setReport(report());
    // The first lines take the keys, unless a control of the page already holds them.
    const QWidget *focus = QApplication::focusWidget();
    if (firstLines && !(focus && isAncestorOf(focus)))
        takeKeys();
}

void DayBookTab::updateHead()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const qint64 total = last->page.total.count;
    const qint64 shownCount = last->vouchers.size();
    QString text = tr2(ctx, total == 1 ? u"1 voucher"_s : L10nX::n(ctx, total) + u" vouchers"_s,
        L10nX::n(ctx, total) + u"টি ভাউচার"_s);
    // With 120 vouchers and 50 loaded the line reads "120 vouchers · 50 of 120 shown"; once all
    // are loaded only the first part remains.
    if (shownCount < total)
        text += tr2(ctx, u" · "_s + L10nX::n(ctx, shownCount) + u" of "_s + L10nX::n(ctx, total) + u" shown"_s,
            u" · "_s + L10nX::n(ctx, total) + u"টির মধ্যে "_s + L10nX::n(ctx, shownCount) + u"টি দেখানো হচ্ছে"_s);
    countLine->setText(text);
    filterChip->setVisible(!type.isEmpty());
    if (!type.isEmpty())
        filterChip->setTexts(tr2(ctx, u"Filter: "_s, u"ফিল্টার: "_s) + AccWordsX::vType(ctx, type), {});
    periodLine->setText(periodLabel(ctx));
    for (auto it = quick.cbegin(); it != quick.cend(); ++it) {
        const bool on = it.key() == kind || (it.key() == DkPeriod::custom && kind == DkPeriod::day);
        it.value()->setLook(on ? PickLook::on : PickLook::normal);
    }
    // findData() gives -1 for a type not in the list, and max() turns that into the first entry,
    // all types.
    types->setCurrentIndex(std::max(0, types->findData(type)));
}

void DayBookTab::updateCards() { static_cast<TypeCards *>(cards)->show(last->page, type); }

void DayBookTab::more()
{
    if (!last || !last->more)
        return;
    const qint64 lastSkip = skips.last();
    const AsyncValue<DayBookPage> &latest = answers.value(lastSkip, AsyncValue<DayBookPage>::loading());
    // A later page that failed is asked for again under the same offset. Adding another offset
    // instead would leave a gap at which mergeShown() stops.
    if (latest.hasError() && !latest.hasValue() && skips.size() > 1) {
        container.refresh(dayBookProvider(keyOf(lastSkip)));
        return;
    }
    // While the last page is still loading its length is unknown, so a second press adds nothing.
    if (last->loadingMore || !latest.hasValue())
        return;
    // The next offset follows from the page itself: one that began at 50 and brought 50 items
    // leads to 100. The number of lines shown would not do, as mergeShown() drops vouchers that
    // came twice.
    skips.append(latest.value().skip + latest.value().items.size());
    watchPage(skips.last());
    redrawSoon();
}

void DayBookTab::toggle(int index)
{
    if (!last || index < 0 || index >= last->vouchers.size())
        return;
    // With all rows open there is no list of single open ones, so a tap on any row ends that state
    // and closes them all.
    if (allOpen) {
        allOpen = false;
        open.clear();
    } else {
        const QString id = last->vouchers[index].id;
        // remove() tells whether the id was there: an open row closes and a closed one opens. Ids
        // are kept, not indexes, so the right rows stay open when more pages arrive.
        if (!open.remove(id))
            open.insert(id);
    }
    redraw();
}

void DayBookTab::tapRow(int index)
{
    if (!last || index < 0 || index >= last->vouchers.size())
        return;
    // Worked out before `at` changes. The first click on a row only moves the cursor and a second
    // one opens the voucher, but with the drawer open one click is enough.
    const bool opens = index == at || drawerShows();
    at = index;
    redraw();
    if (opens)
        enter(last->vouchers[index]);
    takeKeys();
}

void DayBookTab::enter(const std::optional<Voucher> &voucher)
{
    if (voucher)
        openVoucher(container, router, this, voucher->id);
}

std::optional<Voucher> DayBookTab::selected() const
{
    if (!last || last->vouchers.isEmpty())
        return std::nullopt;
    return last->vouchers[std::clamp(at, 0, int(last->vouchers.size()) - 1)];
}

void DayBookTab::move(int delta)
{
    if (!last)
        return;
    at = std::clamp(at + delta, 0, std::max(0, int(last->vouchers.size()) - 1));
    redraw();
    if (last->vouchers.isEmpty() || !drawerShows())
        return;
    // Only the newest line is remembered. If the timer is idle the drawer follows at once;
    // otherwise followCursor() picks the line up when the running step ends.
    drawerWanted = last->vouchers[at].id;
    if (!drawerTimer.isActive())
        followCursor();
}

// While an arrow is held the drawer switches at most once a step, to the latest line.
void DayBookTab::followCursor()
{
    if (!drawerWanted || !drawerShows())
        return;
    const QString id = *std::exchange(drawerWanted, std::nullopt);
    if (container.read(selectedVoucherProvider) != id) {
        container.notifier(selectedVoucherProvider).set(id);
        // The step starts only after a real switch, so the timer stops by itself once the cursor
        // rests.
        drawerTimer.start(drawerStep);
    }
}

void DayBookTab::whatsApp(std::optional<Voucher> voucher)
{
    const std::optional<QString> billId = voucher ? whatsAppBill(*voucher) : std::nullopt;
    if (!billId) {
        Toast::show(this,
            tr2(Ctx::forMeasuring(this), u"WhatsApp goes with a bill or a receipt. Move the cursor to one."_s,
                u"হোয়াটসঅ্যাপ যায় বিল বা রিসিপ্ট থেকে। কার্সার সেখানে নিন।"_s));
        return;
    }
    const std::shared_ptr<BillApi> api = container.read(billApiProvider);
    if (!api)
        return;
    // The coroutine gets what it needs as parameters, which live in its own frame. Captures would
    // belong to this temporary lambda and be gone after the first suspension.
    [](QPointer<DayBookTab> self, std::shared_ptr<BillApi> bills, QString id) -> QCoro::Task<> {
        try {
            Bill bill = co_await bills->get(id);
            // The tab may have been closed while the bill was being read; the QPointer is then
            // null and the bill is dropped.
            if (self)
                co_await openPrintSheet(self->container, self, std::move(bill), true);
        } catch (const std::exception &failure) {
            if (self)
                Toast::show(self, errorText(Ctx::forMeasuring(self), failure), true);
        }
    }(this, api, *billId);
}

std::optional<ReportSource> DayBookTab::report() const
{
    if (!last)
        return std::nullopt;
    // mergeShown() leaves `more` true while a later page is still loading, so a half-read list is
    // never taken for the full period here.
    if (!last->more)
        return AccReportSource::dayBook(books, dates.from, dates.to, last->vouchers);
    // The remaining lines are read only when the report is really built. The lambda holds copies
    // of the dates, search and type, so a later change in the tab does not alter a report already
    // asked for.
    return AccReportSource::later(tr2(Ctx::forMeasuring(this), u"Getting every line of the period for the print"_s,
                                      u"প্রিন্টের জন্য এই সময়ের সব লাইন আনা হচ্ছে"_s),
        [api = container.read(accountsApiProvider), books = books, from = dates.from, to = dates.to, q = applied,
            group = type]() -> QCoro::Task<ReportSource> {
            if (!api)
                throw std::runtime_error("network");
            const DayBookPage all = co_await api->dayBook(from, to, q, group, true);
            co_return AccReportSource::dayBook(books, from, to, all.items);
        });
}

QCoro::Task<> DayBookTab::askDates(bool rangeOnly)
{
    // The user may leave the tab while the picker is open. After each co_await `self` has to be
    // checked before a member is touched.
    QPointer<DayBookTab> self(this);
    const QDate first = books.settings ? books.settings->booksFrom : QDate();
    const QDate today = books.today;
    if (rangeOnly) {
        const std::optional<DayRange> picked = co_await pickDays(this,
            { { dates.from, dates.to }, first, today, tr2(Ctx::forMeasuring(this), u"Change Period"_s, u"সময় বদলান"_s) });
        if (!self)
            co_return;
        if (picked)
            setPeriod(DkPeriod::custom, picked->first, picked->last);
    } else {
        const std::optional<QDate> picked = co_await pickDay(this, { .initial = dates.to, .first = first, .last = today,
            .title = tr2(Ctx::forMeasuring(this), u"Change Date"_s, u"তারিখ বদলান"_s) });
        if (!self)
            co_return;
        // Picking today's date counts as the "Today" period, so that chip lights up and not the
        // custom one.
        if (picked)
            setPeriod(*picked == today ? DkPeriod::today : DkPeriod::day, *picked, *picked);
    }
    // Reached after a cancelled picker too, so the keys return to the list either way.
    takeKeys();
}

QCoro::Task<> DayBookTab::askType()
{
    QPointer<DayBookTab> self(this);
    const Ctx &ctx = Ctx::forMeasuring(this);
    auto panel = std::make_unique<QWidget>();
    QVBoxLayout *list = columnOf(panel.get(), 4, { 18, 18, 18, 18 });
    list->addWidget(new TextBlock(tr2(ctx, u"List of Voucher Types"_s, u"ভাউচারের ধরনের তালিকা"_s),
        { .size = 17, .weight = QFont::Bold, .lineHeight = 1.3 }, &TolloraColors::ink));
    // The plain pointer is taken before the panel is moved into the overlay; the option callbacks
    // use it to close the overlay with their value.
    QWidget *holder = panel.get();
    QStringList values { QString() };
    values << typeOrder;
    for (const QString &value : values) {
        const QString label = value.isEmpty() ? tr2(ctx, u"All Voucher Types"_s, u"সব ধরনের ভাউচার"_s) : AccWordsX::vType(ctx, value);
        auto *option = new PickChip(label, value == type ? PickLook::on : PickLook::normal,
            [holder, value] { Overlay::close(holder, value); });
        option->setObjectName(u"dk-vt-"_s + value);
        list->addWidget(option);
    }
    const std::optional<QString> chosen = co_await Overlay::openAs<QString>(this, std::move(panel), { .maxWidth = 360 });
    if (!self)
        co_return;
    // No value means the list was closed without a choice and the filter stays. An empty string is
    // a choice: all types.
    if (chosen)
        setGroup(*chosen);
    takeKeys();
}

void DayBookTab::takeKeys()
{
    // On the phone `scope` is null, and a tab that is not on screen must not pull the focus to
    // itself.
    if (scope && scope->isVisible() && ScreenSizeX::isDesktop(Ctx::forMeasuring(this)))
        scope->setFocus(Qt::OtherFocusReason);
}

void DayBookTab::runKey(DkKey key)
{
    const std::optional<Voucher> voucher = selected();
    switch (key) {
    case DkKey::quit:
        // The first Esc closes the drawer and the next one leaves for the accounts home.
        if (drawerShows())
            container.notifier(selectedVoucherProvider).set(std::nullopt);
        else
            goAcc([this](const QString &to) { router.go(Location::parse(to)); }, AccTab::home);
        break;
    // Both keys open the voucher under the cursor in the same way.
    case DkKey::alter:
    case DkKey::activity:
        enter(voucher);
        break;
    case DkKey::details:
        if (voucher)
            toggle(at);
        break;
    case DkKey::date:
        // The coroutine is started and not awaited; it goes on by itself and calls takeKeys() when
        // the picker closes.
        askDates(false);
        break;
    case DkKey::period:
        askDates(true);
        break;
    case DkKey::types:
        askType();
        break;
    case DkKey::columnar:
        allColumns = !allColumns;
        redraw();
        break;
    case DkKey::detailed:
        allOpen = !allOpen;
        // Rows opened one by one are forgotten in both directions, so leaving the detailed view
        // closes everything.
        open.clear();
        redraw();
        break;
    case DkKey::print:
    case DkKey::exportFile:
    case DkKey::share:
        // The three keys open the same sheet and differ only in the last argument, false for print
        // alone.
        if (const std::optional<ReportSource> source = report())
            openReportSheet(container, this, *source, key != DkKey::print);
        break;
    case DkKey::whatsApp:
        whatsApp(voucher);
        break;
    case DkKey::search:
        search->lineEdit()->setFocus(Qt::ShortcutFocusReason);
        break;
    case DkKey::down:
    case DkKey::up:
    case DkKey::pageDown:
    case DkKey::pageUp:
        move(dkMove(key));
        break;
    }
}

bool DayBookTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Other changes of the context, such as new colours, do not rebuild the body; the first one to
    // arrive builds it.
    if (contextArrived(this, event)
        && (!page || Ctx::of(this).language != builtIn || ScreenSizeX::isPhone(Ctx::of(this)) != phone))
        buildView();
    // Queued, so the focus is taken after the show event has been dealt with, and through a
    // QPointer in case the tab is gone by then.
    if (event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, [self = QPointer(this)] {
            if (self)
                self->takeKeys();
        }, Qt::QueuedConnection);
    return handled;
}

bool DayBookTab::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride before the key press. Accepting it keeps the key from firing a
    // shortcut, and the press then follows as usual. The action therefore runs only on the press,
    // and returning `press` stops the event only there.
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const bool enterKey = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
    if (watched == search->lineEdit()) {
        // The field keeps its keys, Esc too, so it never leaves the day book; Enter applies the
        // search at once and hands the keys back.
        if (keyEvent->key() == Qt::Key_Escape) {
            event->accept();
            return press;
        }
        if (!enterKey)
            return QWidget::eventFilter(watched, event);
        event->accept();
        if (press) {
            typeSearch(search->lineEdit()->text(), true);
            scope->setFocus(Qt::OtherFocusReason);
        }
        return press;
    }
    // Keys the field let through reach the scope as its parent: they stay the field's.
    if (watched != scope || search->lineEdit()->hasFocus())
        return QWidget::eventFilter(watched, event);
    const std::optional<DkKey> key = dkKeyOf(keyEvent->key(), keyEvent->modifiers().testFlag(Qt::AltModifier));
    // A key without a meaning here goes on to the usual handling, so Tab still moves the focus.
    if (!key)
        return QWidget::eventFilter(watched, event);
    event->accept();
    if (press)
        runKey(*key);
    return press;
}

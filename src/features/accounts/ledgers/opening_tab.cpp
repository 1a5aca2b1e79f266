/*
 * Shows the opening balances and lets them be edited, undone and saved. The watched provider's
 * value is stored in answer, and follow() works out lines from it and brings the widgets in step.
 * Typing goes through typedFor() into edited, then refreshes that row and the totals without
 * asking the service; save() sends the edits and has the accounts data refreshed. edited and
 * addedIds belong to the tab, not to the rows, so they outlast build(), which replaces the
 * widgets. Until build() has run there is no content and follow() does nothing.
 */
#include "opening_tab.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/net/action_key.h"
#include "core/net/api_exception.h"
#include "core/routing/router.h"
#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/acc_widgets/frame_look.h"
#include "features/accounts/acc_widgets/name_sub.h"
#include "features/accounts/acc_widgets/num_text.h"
#include "features/accounts/acc_widgets/phone_rows.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int openingGap = 16;
constexpr qreal loaderSize = 60;
constexpr int menuRowHeight = 48;
constexpr int rowPadX = 14;
constexpr int rowPadY = 6;
// Multiplies the alpha the theme colour already has, so the head's wash is half as strong as
// blueSoft.
constexpr qreal headWashShare = 0.5;

QString debitHead(const Ctx &ctx) { return tr2(ctx, u"Debit (Dr)"_s, u"ডেবিট (Dr)"_s); }
QString creditHead(const Ctx &ctx) { return tr2(ctx, u"Credit (Cr)"_s, u"ক্রেডিট (Cr)"_s); }

// One candidate of "Add a ledger to the list".
class OpeningMenuRow final : public PaintedControl {
public:
    OpeningMenuRow(QString words, std::function<void()> action)
        : PaintedControl(QAccessible::MenuItem, nullptr)
        , words(std::move(words))
    {
        setTap([this, action = std::move(action)] { PopupMenu::choose(this, action); });
        setFixedHeight(menuRowHeight);
        setMinimumWidth(240);
    }

    // The 32 is the 16 pixels paintEvent leaves free on each side of the words; the two must
    // change together or long words no longer fit.
    QSize sizeHint() const override { return { int(look.width(words)) + 32, menuRowHeight }; }

protected:
    QString spokenName() const override { return words; }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 12, 12);
        paintFeedback(painter, shape, c.fill);
        drawTextLine(painter, QRectF(rect()).adjusted(16, 0, -16, 0), look, words, c.ink);
    }

private:
    const TextLook look { .size = 14 };
    QString words;
};

} // namespace

// A head or total row is filled through setWords and a line through setLine; the kind itself
// decides the background and the least height.
enum class OpeningRowKind { head, line, total };

OpeningBox::OpeningBox(
    qint64 paise, const QString &spoken, const QString &key, std::function<void(qint64)> typed, QWidget *parent)
    : SetupInput(
        { .onChanged =
                [this](const QString &text) {
                    // quiet is on while setValue writes, so a figure put in by code does not come
                    // back through typedFor() as an edit.
                    if (!quiet && onTyped)
                        onTyped(openingBoxPaise(text));
                },
            .inputFormatter = openingBoxFilter(nullptr),
            .semanticsLabel = spoken,
            .key = key },
        parent)
    , onTyped(std::move(typed))
{
    lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setValue(paise);
}

void OpeningBox::setValue(qint64 paise)
{
    // Compared by amount, not by text: after "300.5" is typed the row hands back 30050, and
    // rewriting it as "300.50" would disturb the typing. An empty box already counts as 0 and is
    // left empty.
    if (openingBoxPaise(text()) == paise)
        return;
    quiet = true;
    setText(openingBoxText(paise));
    quiet = false;
}

void OpeningBox::setSpoken(const QString &spoken) { lineEdit()->setAccessibleName(spoken); }

// One row of the table: the head, a ledger with its two cells, or the totals. A ledger's row makes
// its boxes once and keeps them while it stays on the list.
class OpeningRowView final : public QWidget {
public:
    OpeningRowView(OpeningTab *tab, OpeningRowKind kind, QString ledgerId = {})
        : tab(tab)
        , kind(kind)
        , ledgerId(std::move(ledgerId))
    {
        if (!this->ledgerId.isEmpty())
            setObjectName(u"op-row-"_s + this->ledgerId);
        row = rowOf(this, 10, { rowPadX, rowPadY, rowPadX, rowPadY });
        // Cell 0 holds the name, 1 the debit and 2 the credit. The name has no box, so the box of
        // cell at is box[at - 1].
        for (int at = 0; at < 3; ++at) {
            cells[at] = new QWidget;
            columnOf(cells[at]);
        }
        const bool phone = ScreenSizeX::isPhone(Ctx::forMeasuring(tab));
        // Stretch shares, equal in each row so that the columns line up: the name gets 10 of 24
        // parts on a phone and 30 of 54 elsewhere.
        row->addWidget(cells[0], phone ? 10 : 30);
        row->addWidget(cells[1], phone ? 7 : 12);
        row->addWidget(cells[2], phone ? 7 : 12);
        setMinimumHeight(kind == OpeningRowKind::line ? 52 : 44);
    }

    void setWords(const QString &first, const QString &second, const QString &third)
    {
        name(NameSubWords { .name = first, .bold = true });
        figure(1, { .text = second, .bold = true });
        figure(2, { .text = third, .bold = true });
    }

    // Brings a ledger's row in step with its amount. Words and figures that have not changed are
    // left alone and existing boxes are reused, so it can run on each keystroke without taking
    // away the box being typed in.
    void setLine(const Ctx &ctx, const AccBooks &books, const OpeningLine &line, qint64 current, bool editable)
    {
        name(NameSubWords { .name = line.shownName(ctx), .sub = openingSub(ctx, books, line), .bold = true });
        // An automatic ledger shows plain figures even while the others can be edited.
        const bool boxes = editable && !line.isAuto;
        for (const OpeningSide side : { OpeningSide::debit, OpeningSide::credit }) {
            const int at = side == OpeningSide::debit ? 1 : 2;
            const qint64 shown = sideFigure(current, side);
            const QString spoken = line.shownName(ctx) + u", "_s + (at == 1 ? debitHead(ctx) : creditHead(ctx));
            if (!boxes) {
                // The box must go before figure() puts text in the same cell. This matters when an
                // editable opening comes back locked while the row is shown.
                dropBox(at);
                figure(at, { .text = shown == 0 ? QString() : AccWordsX::amt(ctx, double(shown) / 100) });
                continue;
            }
            if (!box[at - 1]) {
                clearLayout(cells[at]->layout());
                // The text figure has just been cleared from the cell. If it were still
                // remembered, a later return to plain figures with the same text would make
                // figure() return early and leave the cell empty.
                shownFigure[at].reset();
                // The callback carries the ledger's id and side, not the line, because follow()
                // replaces lines while the box lives on.
                box[at - 1] = new OpeningBox(shown, spoken, u"op-"_s + line.ledgerId + (at == 1 ? u"-dr"_s : u"-cr"_s),
                    [tab = tab, id = line.ledgerId, side](qint64 paise) { tab->typedFor(id, side, paise); });
                ++tab->made;
                cells[at]->layout()->addWidget(box[at - 1]);
            } else {
                box[at - 1]->setValue(shown);
                box[at - 1]->setSpoken(spoken);
            }
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        if (kind == OpeningRowKind::head) {
            QColor wash = c.blueSoft;
            wash.setAlphaF(wash.alphaF() * headWashShare);
            painter.fillRect(rect(), wash);
        } else if (kind == OpeningRowKind::total) {
            painter.fillRect(rect(), c.fill);
        }
        painter.setPen(QPen(c.line, 1));
        // Half a pixel up, so the 1 pixel pen covers the bottom row of pixels: at a height of 52
        // the line is centred on 51.5 and fills 51 to 52.
        painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }

private:
    void name(const NameSubWords &words)
    {
        // NameSub is replaced, not updated, so without this check each keystroke would rebuild the
        // name.
        if (shownName == words)
            return;
        shownName = words;
        clearLayout(cells[0]->layout());
        cells[0]->layout()->addWidget(new NameSub(words));
    }

    // Shows text in cell 1 or 2. shownFigure[at] is set only while the cell holds a NumText, so it
    // tells whether to update that widget or to clear the cell and make one.
    void figure(int at, const NumWords &words)
    {
        if (shownFigure[at] && shownFigure[at]->text == words.text && shownFigure[at]->bold == words.bold)
            return;
        if (auto *shown = shownFigure[at] ? cells[at]->findChild<NumText *>() : nullptr) {
            shown->setFigure(words);
        } else {
            clearLayout(cells[at]->layout());
            cells[at]->layout()->addWidget(new NumText(words));
        }
        shownFigure[at] = words;
    }

    void dropBox(int at)
    {
        if (!box[at - 1])
            return;
        // Deleting the widget also takes it out of its layout; the null lets setLine make a new
        // box if the row becomes editable again.
        delete box[at - 1];
        box[at - 1] = nullptr;
    }

    OpeningTab *tab;
    OpeningRowKind kind;
    QString ledgerId;
    QHBoxLayout *row;
    QWidget *cells[3] {};
    OpeningBox *box[2] {};
    std::optional<NameSubWords> shownName;
    std::optional<NumWords> shownFigure[3];
};

// Subscribes at once but makes no frame: that waits for the first event that frameLookChanged
// accepts.
OpeningTab::OpeningTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , go([&router](const QString &to) { router.go(Location::parse(to)); })
{
    setObjectName(u"OpeningTab"_s);
    columnOf(this);
    watchOpening();
}

bool OpeningTab::event(QEvent *event)
{
    // The base class handles the event before a rebuild, and its result is returned unchanged.
    const bool handled = QWidget::event(event);
    if (frameLookChanged(this, event, built))
        build();
    return handled;
}

void OpeningTab::watchOpening()
{
    watch = container.watch(openingProvider, this, [this](const AsyncValue<AccOpening> &value) {
        answer = value;
        // During a refresh the value is stored but the widgets wait for the next one; typedFor()
        // and figures() read the stored value meanwhile.
        if (answer.isRefreshing())
            return;
        // The start date comes with the answer, so a frame built earlier has no hint until now.
        // Before build() there is no page to tell.
        if (page && answer.hasValue())
            page->setHint(openingHint(Ctx::forMeasuring(this), answer.value().booksFrom));
        follow();
    });
}

// The frame, made again only in another language or screen class: the rows and their boxes go
// with it.
void OpeningTab::build()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    built = frameLookOf(this);
    const KeptFocus kept(this);
    // The content and its rows go with the page, so rowViews would be left with dangling pointers.
    // ready must read as null from here on: that is what makes follow() build everything again,
    // with the typed amounts taken from edited.
    delete page;
    rowViews.clear();
    content = new QWidget;
    columnOf(content);
    page = new AccPage(container, router,
        { .tab = AccTab::open,
            .books = books,
            .perms = perms,
            .body = content,
            .hint = answer.hasValue() ? std::optional(openingHint(ctx, answer.value().booksFrom)) : std::nullopt });
    layout()->addWidget(page);
    follow();
}

// Brings the content in step with answer, books, addedIds and edited. Without a value it shows an
// error or the loader; the first value builds the fixed parts, and later ones reuse them and
// refresh only the rows, the notes and the figures.
void OpeningTab::follow()
{
    if (!content)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    // An error is shown only when there is no value to show. Its retry invalidates the provider,
    // and the next value arrives through the watch. edited is not cleared, so typed amounts return
    // with the rows.
    if (!answer.hasValue()) {
        const KeptFocus kept(content);
        delete ready;
        // The row views were deleted along with ready, so only their pointers are dropped here.
        rowViews.clear();
        clearLayout(content->layout());
        if (answer.hasError())
            content->layout()->addWidget(new TolloraCard(
                new ErrorBox(answer.errorText(), [this] { container.invalidate(openingProvider); }),
                { .key = u"acc-wait-failed"_s }));
        else
            static_cast<QVBoxLayout *>(content->layout())->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
        return;
    }
    const AccOpening &opening = answer.value();
    lines = openingLines(books, opening, addedIds);
    // A phone gets the table only when there are amounts to type; a locked opening is shown there
    // as a list.
    const bool table = !phone || opening.editable;
    // Made once and then reused, so the boxes keep their text and focus when a new answer comes.
    if (!ready) {
        clearLayout(content->layout());
        ready = new QWidget;
        QVBoxLayout *column = columnOf(ready, openingGap);
        if (phone) {
            auto *hint = new HintLine(openingHint(ctx, opening.booksFrom));
            hint->setObjectName(u"op-hint"_s);
            column->addWidget(hint);
        }
        auto *summary = new QWidget;
        summaryBox = columnOf(summary, 10);
        column->addWidget(summary);
        errorLine = new TextBlock({}, { .size = 13, .weight = QFont::DemiBold }, ThemedColor(&TolloraColors::danger));
        errorLine->setObjectName(u"op-error"_s);
        summaryBox->addWidget(errorLine);
        tableCard = new QWidget;
        QVBoxLayout *cardColumn = columnOf(tableCard);
        auto *inside = new QWidget;
        rowsColumn = columnOf(inside);
        auto *head = new OpeningRowView(this, OpeningRowKind::head);
        head->setWords(tr2(ctx, u"Ledger"_s, u"খাতা"_s), debitHead(ctx), creditHead(ctx));
        rowsColumn->addWidget(head);
        totalRow = new OpeningRowView(this, OpeningRowKind::total);
        totalRow->setObjectName(u"op-total"_s);
        // Ledger rows are inserted between the head and this one, so the totals stay last.
        rowsColumn->addWidget(totalRow);
        cardColumn->addWidget(new TolloraCard(inside, { .padding = {}, .key = u"op-table"_s }));
        column->addWidget(tableCard);
        phoneBox = new QWidget;
        columnOf(phoneBox);
        column->addWidget(phoneBox);
        auto *addLine = new QWidget;
        rowOf(addLine);
        // The button does not exist yet when its own callback is made, so the callback holds the
        // widget around it and finds the button by name when pressed.
        auto *add = new SmallButton(tr2(ctx, u"Add a ledger to the list"_s, u"তালিকায় খাতা যোগ করুন"_s),
            [this, line = addLine] { openAdd(line->findChild<QWidget *>(u"op-add"_s)); }, u"add"_s);
        add->setObjectName(u"op-add"_s);
        add->setToolTip(tr2(ctx, u"Add a ledger to the list"_s, u"তালিকায় খাতা যোগ করুন"_s));
        addLine->layout()->addWidget(add);
        static_cast<QHBoxLayout *>(addLine->layout())->addStretch(1);
        addButton = addLine;
        column->addWidget(addLine);
        lockBox = new QWidget;
        columnOf(lockBox);
        column->addWidget(lockBox);
        buttons = new QWidget;
        QHBoxLayout *buttonRow = rowOf(buttons, 10);
        buttonRow->addStretch(1);
        auto *undoButton = new SmallButton(tr2(ctx, u"Undo changes"_s, u"বদল ফেরান"_s), [this] { undo(); });
        undoButton->setObjectName(u"op-undo"_s);
        undoButton->setMinimumSize(64, 44);
        buttonRow->addWidget(undoButton);
        auto *saveGo = new GoButton(tr2(ctx, u"Save opening balances"_s, u"শুরুর ব্যালেন্স সেভ করুন"_s), [this] { save(); },
            { .icon = u"check"_s, .tone = GoTone::create });
        saveGo->setObjectName(u"op-save"_s);
        saveButton = saveGo;
        buttonRow->addWidget(saveGo);
        column->addWidget(buttons);
        column->addStretch(1);
        content->layout()->addWidget(ready);
    }
    tableCard->setVisible(table);
    phoneBox->setVisible(!table);
    // The rows in their order, each row (and its boxes) made once.
    QHash<QString, OpeningRowView *> kept;
    if (table) {
        for (const OpeningLine &line : std::as_const(lines)) {
            // take() removes reused views from rowViews, so those left over belong to ledgers no
            // longer listed. Going from A, B, C to A, C, D keeps A and C, makes D, and leaves B to
            // be deleted below.
            OpeningRowView *view = rowViews.take(line.ledgerId);
            if (!view)
                view = new OpeningRowView(this, OpeningRowKind::line, line.ledgerId);
            view->setLine(ctx, books, line, line.current(edited), opening.editable);
            // The head is at index 0, so the first line goes to 1, the second to 2, and so on; a
            // reused view moves to its new place.
            rowsColumn->insertWidget(int(kept.size()) + 1, view);
            kept.insert(line.ledgerId, view);
        }
    }
    // With the phone list the loop above is skipped, so this deletes every row view.
    qDeleteAll(rowViews);
    rowViews = kept;
    clearLayout(lockBox->layout());
    const QString lockWords = openingLockNote(ctx, opening, perms.setup());
    auto *lock = new InfoNote(lockWords, nullptr, u"lock"_s);
    lock->setObjectName(u"op-lock"_s);
    lock->setAccessibleName(lockWords);
    lockBox->layout()->addWidget(lock);
    addButton->setVisible(opening.editable && !openingCandidates(books, lines).isEmpty());
    if (!table) {
        // The list works on copies of the lines and edits, so it is replaced on each call.
        clearLayout(phoneBox->layout());
        phoneBox->layout()->addWidget(phoneList(ctx));
    }
    // Comes last because it sums the new lines and fills the summary and total row made above.
    figures();
}

// The light part of follow(): refreshes the totals, the summary, the error and the buttons but
// leaves the ledger rows alone. typedFor() runs it after each entry, and save() uses it to show
// that it is busy or has failed.
void OpeningTab::figures()
{
    if (!ready || !answer.hasValue())
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const OpeningTotals totals = openingTotals(lines, edited);
    // Made on the first call, above the error line, and found by name after that.
    if (auto *equal = ready->findChild<EqualBox *>(u"op-summary"_s)) {
        equal->set(totals.equal(), openingTotalsWords(ctx, totals));
    } else {
        equal = new EqualBox(totals.equal(), openingTotalsWords(ctx, totals));
        equal->setObjectName(u"op-summary"_s);
        summaryBox->insertWidget(0, equal);
    }
    if (errorLine->text() != error.value_or(QString()))
        errorLine->setText(error.value_or(QString()));
    errorLine->setVisible(error.has_value());
    totalRow->setWords(tr2(ctx, u"Total"_s, u"মোট"_s), AccWordsX::amt(ctx, double(totals.debit) / 100),
        AccWordsX::amt(ctx, double(totals.credit) / 100));
    // cellEdit gives no edit for an amount equal to the service's, so typing the old figure back
    // into the only edited ledger hides both buttons again.
    buttons->setVisible(answer.value().editable && !edited.isEmpty());
    static_cast<GoButton *>(saveButton.data())->setBusy(saving);
}

// Turns one box's figure into an edit. With 50000 from the service, typing 300 in credit stores
// -30000 and empties the debit box; typing 500 in debit after that matches the service again and
// removes the edit.
void OpeningTab::typedFor(const QString &ledgerId, OpeningSide side, qint64 paise)
{
    const auto line = std::find_if(
        lines.cbegin(), lines.cend(), [&](const OpeningLine &one) { return one.ledgerId == ledgerId; });
    // cellEdit needs the service's amount from the line, so an id that is not listed is ignored.
    if (line == lines.cend())
        return;
    const std::optional<qint64> next = cellEdit(line->current(edited), side, paise, line->amount);
    if (next)
        edited.set(ledgerId, *next);
    else
        edited.remove(ledgerId);
    // The other side's box shows its new figure; the one typed in keeps its text.
    if (OpeningRowView *view = rowViews.value(ledgerId))
        view->setLine(Ctx::forMeasuring(this), books, *line, line->current(edited), answer.value().editable);
    figures();
}

void OpeningTab::undo()
{
    edited = {};
    // follow() and not just figures(), because the boxes must go back to the service's amounts
    // too. addedIds is untouched, so ledgers added by hand stay listed.
    follow();
}

void OpeningTab::openAdd(QWidget *anchor)
{
    addMenu.toggle([this, anchor]() -> PopupMenu * {
        const Ctx &ctx = Ctx::of(this);
        QList<QWidget *> items;
        // Worked out from the lines as the menu is made, so a ledger already on the list is not
        // offered again.
        for (const AccLedger &ledger : openingCandidates(books, lines)) {
            const OpeningLine shown { ledger.id, ledger.name, ledger.nameBn, ledger.group, 0, false };
            auto *item = new OpeningMenuRow(shown.shownName(ctx) + u" · "_s + AccWordsX::groupName(ctx, books, ledger.group),
                [this, id = ledger.id] {
                    // follow() turns the id into a line at 0, with empty boxes. A save sends only
                    // edits, so the ledger is not sent until an amount is typed for it.
                    addedIds.append(id);
                    follow();
                });
            item->setObjectName(u"op-add-"_s + ledger.id);
            items << item;
        }
        return new PopupMenu(anchor, tr2(ctx, u"Add a ledger to the list"_s, u"তালিকায় খাতা যোগ করুন"_s), items, {});
    });
}

// A coroutine, so the tab can still be used during the request; edits may change and the tab may
// be closed before it resumes.
QCoro::Task<> OpeningTab::save()
{
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    // One save at a time: saving is set before the wait and cleared after it, on success and on
    // failure.
    if (saving || edited.isEmpty())
        co_return;
    saving = true;
    error.reset();
    figures();
    const Alive alive(this);
    const Ctx words = Ctx::of(this);
    // A copy of what goes out, since edited can change during the wait and dropSent() needs the
    // amounts as they were sent.
    const QList<std::pair<QString, qint64>> sent = edited.entries();
    const OpeningChanges changes = edited.changes();
    QJsonArray draft;
    // The draft repeats changes, order included, so the key is asked for exactly what is sent.
    for (const auto &[id, amount] : changes)
        draft.append(QJsonObject { { u"ledgerId"_s, id }, { u"amount"_s, amount } });
    QString failure;
    try {
        // Thrown here so that having no service to ask ends in the same handler as a failed
        // request.
        if (!api)
            throw ApiException::noAnswer();
        auto writing = api->saveOpening(changes, saves.keyFor(draft));
        co_await writing;
        saves.settle();
    } catch (const std::exception &failed) {
        if (alive) {
            // std::current_exception() gives the failure only inside the handler, so this cannot
            // move below it.
            saves.settle(std::current_exception());
            failure = errorText(words, failed);
        }
    }
    // The steps below use the tab's members and widgets, so they run only if it outlived the wait.
    if (!alive)
        co_return;
    saving = false;
    if (!failure.isEmpty()) {
        // edited is left as it was, so the same amounts can be saved again.
        error = failure;
        figures();
        co_return;
    }
    refreshAccounts(container);
    // Edits made while the save ran stay, with their ledgers on the list, for the next save.
    edited.dropSent(sent);
    addedIds.removeIf([this](const QString &id) { return !edited.of(id); });
    follow();
    Toast::show(this, tr2(words, u"Opening balances saved"_s, u"শুরুর ব্যালেন্স সেভ হলো"_s));
}

QWidget *OpeningTab::phoneList(const Ctx &ctx)
{
    const OpeningTotals totals = openingTotals(lines, edited);
    // The list's callbacks outlive this call, so they hold copies of the lines, edits and totals;
    // [=] copies the Ctx behind the reference as well.
    const QList<OpeningLine> shown = lines;
    const OpeningEdits edits = edited;
    // One more than the ledgers, for the totals. With 5 ledgers count is 6: rows 0 to 4 open their
    // ledger, and row 5 is the total and can't be tapped.
    const int count = int(shown.size()) + 1;
    auto *list = new PhoneRows({ .count = count,
        .height = [](int) { return phoneRowHeight({ .name = u"A"_s, .sub = u"B"_s, .amount = u"1"_s }); },
        .tappable = [count](int index) { return index < count - 1; },
        .make = [=, this, books = books](int index) -> PhoneRowOptions {
            if (index == count - 1)
                return { .name = tr2(ctx, u"Total"_s, u"মোট"_s),
                    .amount = AccWordsX::amt(ctx, double(totals.debit) / 100) + u" · "_s
                        + AccWordsX::amt(ctx, double(totals.credit) / 100),
                    .bold = true,
                    .key = u"op-total"_s };
            const OpeningLine &line = shown[index];
            return { .name = line.shownName(ctx),
                .sub = openingSub(ctx, books, line),
                .amount = AccWordsX::drcr(ctx, double(line.current(edits)) / 100),
                .onTap = [this, id = line.ledgerId] { goLedger(go, id); },
                .key = u"op-row-"_s + line.ledgerId };
        } });
    list->setObjectName(u"op-list"_s);
    return new TolloraCard(list, { .padding = {}, .key = u"op-phone"_s });
}

/*
 * Lets the user find a ledger by typing, with the matches on a card that floats under the input.
 * Typing runs retype, which lists matches from the books at once and starts a pause; when it ends,
 * askService asks the service and shows both sources together. Both paths go through show, which
 * rebuilds the card, and pick hands the choice to the owner's callback. The keyboard focus stays
 * in the input throughout, and State filters its events to steer the list. An empty shownLedgers
 * means the list is closed, and the key handling relies on that.
 */
#include "ledger_field.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay_host.h"
#include "core/paint/box_shadow.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme_tiles.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/ledgers/ledger_tree.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal listRadius = 12;
constexpr int optionPadding = 12;
constexpr int listGap = 4;
const TextLook optionName { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook optionSub { .size = 12, .lineHeight = 1.3 };
const TextLook ledgerText { .size = 14.5, .weight = QFont::DemiBold };
const Paint::BoxShadow listShadow { .color = QColor(0, 0, 0, 46), .blur = 24, .spread = 0, .offset = { 0, 8 } };
// The room PaintBeyond gets around the card for the shadow: more below (52) than above (40), as
// the shadow is shifted 8 down.
constexpr QMargins listShadowReach { 44, 40, 44, 52 };

QString optionLine(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger)
{
    // The mobile is added only when there is one, so the joined line has no empty part between two
    // dots.
    QStringList parts { AccWordsX::groupName(ctx, books, ledger.group) };
    if (!ledger.mobile.isEmpty())
        parts << ledger.mobile;
    parts << AccWordsX::drcr(ctx, ledger.balance);
    return parts.join(u" · "_s);
}

// One ledger of the list: its name over its group, mobile and balance.
class LedgerOption final : public PaintedControl {
public:
    LedgerOption(QString name, QString line, std::function<void()> onTap)
        : PaintedControl(QAccessible::ListItem, nullptr)
        , name(std::move(name))
        , line(std::move(line))
    {
        setTap(std::move(onTap));
        // The keyboard stays in the field: the arrows move the highlight.
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Eight above and eight below the two text lines, rounded up so a fractional line height
        // is not cut off.
        setFixedHeight(int(std::ceil(2 * 8 + optionName.lineBox() + optionSub.lineBox())));
    }

    // Leaves early when nothing changes, as light calls this on every row for each move of the
    // highlight and a repaint is needed on two at most.
    void setLit(bool on)
    {
        if (lit == on)
            return;
        lit = on;
        setSelected(on);
        update();
    }

protected:
    QString spokenName() const override { return name + u", "_s + line; }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRect(rect());
        if (lit)
            painter.fillPath(shape, c.blueSoft);
        QColor wash = c.link;
        wash.setAlphaF(0.06);
        paintFeedback(painter, shape, wash);
        const qreal wide = width() - 2 * optionPadding;
        drawTextLine(painter, QRectF(optionPadding, 8, wide, optionName.lineBox()), optionName, name, c.ink);
        drawTextLine(painter, QRectF(optionPadding, 8 + optionName.lineBox(), wide, optionSub.lineBox()), optionSub, line,
            c.muted);
    }

private:
    QString name;
    QString line;
    bool lit = false;
};

// The raised card of options under the field, above the panels; it never takes the keyboard.
class OptionsCard final : public QWidget {
public:
    // Its parent is the overlay root, not the field, so the card can reach past the field's edges.
    // The anchor is held by a QPointer because it can be destroyed before the card.
    explicit OptionsCard(QWidget *anchor)
        : QWidget(OverlayHost::rootFor(anchor))
        , anchor(anchor)
    {
        setAccessibleRole(this, QAccessible::List);
        setFocusPolicy(Qt::NoFocus);
        scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        rows = new QWidget;
        rows->setAutoFillBackground(false);
        column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 6, 0, 6);
        column->setSpacing(0);
        scroll->setWidget(rows);
        auto *frame = new QVBoxLayout(this);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(scroll);
        new PaintBeyond(this, listShadowReach,
            [](QPainter &painter, const QRectF &box) { Paint::paintBoxShadow(painter, box, listRadius, listShadow); });
        hide();
    }

    void fill(const QList<LedgerOption *> &options)
    {
        // takeAt only detaches an item from the layout, so both the row widget and its layout item
        // are deleted here.
        while (QLayoutItem *item = column->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        // These pointers are used by light, so they must be replaced together with the rows just
        // deleted. Their places match the order in the layout.
        shown = options;
        for (LedgerOption *option : options)
            column->addWidget(option);
    }

    // A place outside the list, such as -1, leaves every row unlit and scrolls nowhere.
    void light(int at)
    {
        for (int place = 0; place < shown.size(); ++place)
            shown[place]->setLit(place == at);
        if (at >= 0 && at < shown.size())
            scroll->ensureWidgetVisible(shown[at], 0, 0);
    }

    // Works in the root's coordinates, so it must run again when the input moves or changes size.
    // The rows must already be filled, as the height comes from their layout.
    void place()
    {
        QWidget *root = parentWidget();
        if (!root || !anchor)
            return;
        // As wide as the anchor but at least 280, then capped by listWidest and by the root less 8
        // on both sides. The outer max keeps the width positive in a tiny window.
        const int wide = std::max(1, std::min({ LedgerField::listWidest, std::max(anchor->width(), 280), root->width() - 16 }));
        const int tall = std::min(LedgerField::listTallest, column->totalSizeHint().height());
        const QPoint at = anchor->mapTo(root, QPoint(0, anchor->height() + listGap));
        // Shifts the card left when it would run out of the root: in a root 360 wide, a card of
        // 280 under an anchor at 150 lands at 72 and ends at 352. The inner max keeps the upper
        // bound from falling below 8, which std::clamp requires.
        const int left = std::clamp(at.x(), 8, std::max(8, root->width() - 8 - wide));
        setGeometry(left, at.y(), wide, tall);
        raise();
    }

protected:
    void paintEvent(QPaintEvent *) override { paintLinedBox(this, listRadius, &TolloraColors::surface); }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), listRadius, listRadius);
        // The scroll area fills the card and its rows paint square corners, so it is masked to the
        // rounded shape; otherwise a lit first or last row would cover the card's corners.
        scroll->setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }

private:
    QPointer<QWidget> anchor;
    QScrollArea *scroll;
    QWidget *rows;
    QVBoxLayout *column;
    QList<LedgerOption *> shown;
};

} // namespace

// Holds the field's data and the list's behaviour. It is a QObject so that it can filter events
// and end its connections when destroyed; the field owns it through a unique_ptr, so it has no
// QObject parent.
class LedgerField::State : public QObject {
public:
    State(LedgerField *field, ProviderContainer &container, AccBooks books, std::optional<AccLedger> chosen,
        std::function<void(const AccLedger &)> onPick, Options options)
        : field(field)
        , container(container)
        , search(LedgerOptions::of(books))
        , chosen(std::move(chosen))
        , onPick(std::move(onPick))
        , options(std::move(options))
    {
        pause.setSingleShot(true);
        // A QCoro task starts at once and runs on when the returned object is dropped, so nothing
        // needs to keep it here.
        QObject::connect(&pause, &Timer::timeout, this, [this] { askService(); });
    }

    // The card is a child of the overlay root and would outlive the field if not deleted here. If
    // the root has already deleted it, the QPointer is null and the delete does nothing.
    ~State() override { delete card; }

    QString lang() const { return AccWordsX::lang(Ctx::forMeasuring(field)); }
    QString nameOf(const std::optional<AccLedger> &ledger) const { return ledger ? ledger->nameIn(lang()) : QString(); }

    // The options for the text now: the books' at once, the service's after a pause.
    void retype()
    {
        const QString q = ledgerQuery(input->text());
        // Raised before anything is shown, so an answer still on its way for the previous text no
        // longer matches.
        ++asked;
        found.clear();
        local = search->local(input->text(), options.kind);
        show(ledgerChoices(local, {}, options.kind, lang()));
        // Restarting the pause with each edit means the service is asked once typing rests, not
        // for each letter. Queries shorter than serviceFrom stay with the books.
        pause.stop();
        if (options.searchService && q.size() >= serviceFrom)
            pause.start(std::chrono::milliseconds(servicePauseMs));
    }

    QCoro::Task<> askService()
    {
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        const QString q = ledgerQuery(input->text());
        const int ask = asked;
        // The field can be destroyed while the answer is awaited. After the wait this must be
        // tested first, since asked and input are members of the object that may be gone.
        const Alive alive(this);
        QList<AccLedger> answer;
        try {
            auto finding = api->findLedgers(q);
            answer = co_await finding;
        } catch (const std::exception &) {
            // The books' own ledgers stand.
            co_return;
        }
        // An answer for an older text is dropped.
        if (!alive || ask != asked || !input->hasFocus())
            co_return;
        found = answer;
        show(ledgerChoices(local, found, options.kind, lang()));
    }

    void show(QList<AccLedger> now)
    {
        // Without the focus the list is taken as empty and so closed, which keeps a card from
        // standing open under a field the user has left.
        shownLedgers = input->hasFocus() ? std::move(now) : QList<AccLedger>();
        if (shownLedgers.isEmpty()) {
            close();
            return;
        }
        // Made when there is first something to list: the input has the focus by then, so it
        // stands in a window whose root can be found.
        if (!card)
            card = new OptionsCard(input);
        const Ctx &ctx = Ctx::forMeasuring(field);
        QList<LedgerOption *> rows;
        for (int at = 0; at < shownLedgers.size(); ++at) {
            const AccLedger &ledger = shownLedgers[at];
            // The row remembers its place, not its ledger. That holds because rows and
            // shownLedgers are renewed together, and pick checks the range.
            auto *row = new LedgerOption(ledger.nameIn(lang()), optionLine(ctx, search->books(), ledger), [this, at] { pick(at); });
            row->setObjectName(u"led-opt-"_s + QString::number(at));
            rows << row;
        }
        card->fill(rows);
        // The first option starts highlighted, so Enter picks it without an arrow key.
        lit = 0;
        card->light(lit);
        card->place();
        card->show();
    }

    void close()
    {
        shownLedgers.clear();
        lit = -1;
        if (card)
            card->hide();
    }

    void pick(int at)
    {
        if (at < 0 || at >= shownLedgers.size())
            return;
        // A copy is needed: close clears shownLedgers, and a reference into it would dangle before
        // onPick runs.
        const AccLedger ledger = shownLedgers[at];
        pause.stop();
        // Also turns away a service answer still under way, which would otherwise open the list
        // again after the choice.
        ++asked;
        // setText does not emit textEdited, so this does not start a new search. The member chosen
        // is left as it is; the owner changes it through setChosen.
        input->setText(ledger.nameIn(lang()));
        close();
        if (onPick)
            onPick(ledger);
    }

    void move(int by)
    {
        if (shownLedgers.isEmpty())
            return;
        // Stops at both ends instead of wrapping: with three options and the last lit, Down stays
        // at 2. The check above keeps the upper bound from being -1, below the lower one.
        lit = std::clamp(lit + by, 0, int(shownLedgers.size()) - 1);
        card->light(lit);
    }

    void showChosenLine()
    {
        const Ctx &ctx = Ctx::forMeasuring(field);
        const QString words = chosen ? AccWordsX::groupName(ctx, search->books(), chosen->group) + u" · "_s
                + AccWordsX::drcr(ctx, chosen->balance)
                                     : QString();
        under->setText(words);
        // Hidden when there are no words, so an empty line takes no room under the box.
        under->setVisible(!words.isEmpty());
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != input)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            // The chosen ledger's own name asks for no list; what is being typed does.
            if (input->text().isEmpty() || input->text() != nameOf(chosen))
                retype();
            break;
        case QEvent::FocusOut:
            // Stops a search that is still waiting, so leaving the field within the pause asks the
            // service nothing.
            pause.stop();
            close();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool open = !shownLedgers.isEmpty();
            // Enter counts when plain or from the number pad, which Qt marks with KeypadModifier.
            // With Ctrl or Shift it is not taken, and passes on as usual.
            const bool ours = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Escape
                || ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier)
                || ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::KeypadModifier);
            // With the list closed the keys keep their usual meaning: a first Escape closes the
            // list, and a second one goes on to the panel.
            if (!open || !ours)
                break;
            // Taken before any shortcut of the panel: the open list has the keys.
            event->accept();
            // Accepting the override makes Qt deliver the key as a KeyPress instead of firing a
            // shortcut. The action waits for that second event, or one press would move the
            // highlight twice.
            if (event->type() == QEvent::ShortcutOverride)
                return false;
            if (key->key() == Qt::Key_Up)
                move(-1);
            else if (key->key() == Qt::Key_Down)
                move(1);
            else if (key->key() == Qt::Key_Escape)
                close();
            else
                pick(lit);
            // Keeps the key from the line edit, so Enter on an open list does not also count as
            // return pressed in the field.
            return true;
        }
        case QEvent::Move:
        case QEvent::Resize:
            if (card && card->isVisible())
                card->place();
            break;
        default:
            break;
        }
        return false;
    }

    LedgerField *field;
    ProviderContainer &container;
    // What the books offer for a search; setBooks replaces it whole.
    std::shared_ptr<const LedgerOptions> search;
    std::optional<AccLedger> chosen;
    std::function<void(const AccLedger &)> onPick;
    Options options;
    SetupInput *box = nullptr;
    QLineEdit *input = nullptr;
    KitLabel *under = nullptr;
    QPointer<OptionsCard> card;
    QList<AccLedger> local;
    QList<AccLedger> found;
    QList<AccLedger> shownLedgers;
    // The highlighted place in shownLedgers, or -1 while the list is closed.
    int lit = -1;
    // Rises with each new text: an answer asked for an older one is dropped.
    int asked = 0;
    Timer pause;
};

// The options are copied into the state, not moved, because the label and key are still read from
// them below.
LedgerField::LedgerField(ProviderContainer &container, AccBooks books, std::optional<AccLedger> chosen,
    std::function<void(const AccLedger &)> onPick, Options options, QWidget *parent)
    : QWidget(parent)
    , state(std::make_unique<State>(this, container, std::move(books), std::move(chosen), std::move(onPick), options))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    state->box = new SetupInput({ .semanticsLabel = options.label,
        .key = options.key,
        .prefixIcon = u"search"_s,
        .textLook = ledgerText });
    state->input = state->box->lineEdit();
    state->input->setText(state->nameOf(state->chosen));
    state->input->installEventFilter(state.get());
    // textEdited comes from the user's typing alone; textChanged would also fire for the names set
    // by code and open the list unasked.
    QObject::connect(state->input, &QLineEdit::textEdited, state.get(), [this] { state->retype(); });
    state->under = new KitLabel({}, 12, QFont::Normal, &TolloraColors::muted);
    column->addWidget(state->box);
    column->addWidget(state->under);
    state->showChosenLine();
    setFocusProxy(state->box);
    installEventFilter(state.get());
}

// Defined here, where State is complete, as the unique_ptr needs that to delete it. The state goes
// before the child widgets, and Qt drops a destroyed event filter by itself.
LedgerField::~LedgerField() = default;

bool LedgerField::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Made before it stands in its window: its words come with the window's language.
    const bool language = event->type() == CtxChangeEvent::type()
        && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language);
    if (contextArrived(this, event) || language) {
        const Ctx &ctx = Ctx::of(this);
        state->input->setPlaceholderText(tr2(ctx, u"Type a name or mobile number"_s, u"নাম বা মোবাইল নম্বর লিখুন"_s));
        // Text being typed is left alone; otherwise the chosen ledger's name is written again in
        // the new language.
        if (!state->input->hasFocus())
            state->input->setText(state->nameOf(state->chosen));
        state->showChosenLine();
    }
    return handled;
}

void LedgerField::setChosen(const std::optional<AccLedger> &chosen)
{
    // Compared by id, so the same ledger with a new balance refreshes the line below but not the
    // text. The second test tells no ledger from one whose id is empty.
    const bool other = (chosen ? chosen->id : QString()) != (state->chosen ? state->chosen->id : QString())
        || chosen.has_value() != state->chosen.has_value();
    state->chosen = chosen;
    if (other && !state->input->hasFocus())
        state->input->setText(state->nameOf(chosen));
    state->showChosenLine();
}

// A list already open keeps its rows; the new books are searched from the next edit on.
void LedgerField::setBooks(const AccBooks &books)
{
    state->search = LedgerOptions::of(books);
    state->showChosenLine();
}

QLineEdit *LedgerField::editor() const { return state->input; }

QList<AccLedger> LedgerField::shownOptions() const { return state->shownLedgers; }

int LedgerField::highlighted() const { return state->lit; }

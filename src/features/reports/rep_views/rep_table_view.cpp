/*
 * Turns a built RepTable into widgets and keeps them in step with language, screen form and data.
 * RepTableView calls its builder with the current Ctx, compares the result with the table on show,
 * and either passes the new one to the existing rows or deletes the old view and makes a card or a
 * phone form. Both forms draw through RepRows and share the helpers for text, buttons and note.
 * The print buttons lead back to RepTableView, which hands the builder, not the finished table, to
 * the report sheet. The free functions at the end make the chips, the reminder button and the pane
 * for reports kept on other pages.
 */
#include "rep_table_view.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/wrap_row.h"
#include "features/report_engine/report_sheet.h"
#include "features/reports/reports_words/rep_words.h"
#include "rep_rows.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The block is made without a parent; the layout it is added to gives it one. The colour is a
// pointer to a TolloraColors member, so it names a role in the theme rather than a fixed value.
TextBlock *words(const QString &text, const TextLook &look, ThemedColor color)
{
    return new TextBlock(text, look, color);
}

// The two outlined buttons of every table.
QWidget *tableActions(const Ctx &ctx, const std::function<void()> &print, const std::function<void()> &excel)
{
    // No parent yet: the layout of the card or phone form adopts the box, and the box owns both
    // buttons.
    auto *box = new QWidget;
    auto *row = new WrapRow(WrapRow::Align::Start, 8, box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *printButton = new SmallButton(tr2(ctx, u"Print or send"_s, u"প্রিন্ট বা পাঠান"_s), print, u"print"_s);
    printButton->setObjectName(u"rep-print"_s);
    auto *excelButton = new SmallButton(u"Excel"_s, excel, u"grid_on"_s);
    excelButton->setObjectName(u"rep-excel"_s);
    row->addWidget(printButton);
    row->addWidget(excelButton);
    return box;
}

// The note and the extra view under a table, when either is given.
void addNote(QVBoxLayout *column, const RepTable &table, QWidget *owner, int inset)
{
    // Leaving early matters for spacing: an empty widget in the column would still add the
    // layout's gap under the rows.
    if (table.note.isEmpty() && !table.extra)
        return;
    auto *under = new QWidget(owner);
    auto *inside = new QVBoxLayout(under);
    inside->setContentsMargins(inset, 0, inset, 0);
    inside->setSpacing(10);
    if (!table.note.isEmpty()) {
        TextBlock *note = words(table.note, { .size = 13, .lineHeight = 1.45 }, &TolloraColors::muted);
        note->setObjectName(u"rep-note"_s);
        inside->addWidget(note);
    }
    // `extra` is a factory, called anew whenever the view is built, with `under` as the parent to
    // give its widget. Left alignment keeps the widget from being stretched over the full width.
    if (table.extra)
        inside->addWidget(table.extra(under), 0, Qt::AlignLeft);
    column->addWidget(under);
}

// The rows at their width: the card's width, or their least width and a sideways scroll.
class SideScroll final : public QScrollArea {
public:
    // The least width is rounded up, so 500.2 becomes 501; cutting it to 500 would leave the
    // columns a fraction short of what they need.
    explicit SideScroll(RepRows *rows, qreal least)
        : rows(rows)
        , least(int(std::ceil(least)))
    {
        setObjectName(u"rep-scroll"_s);
        setFrameShape(QFrame::NoFrame);
        // The rows take the keyboard; the area only moves them.
        setFocusPolicy(Qt::NoFocus);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The scroll area becomes the owner of the rows here. QScrollArea also turns on the rows'
        // background fill in this call, so the line that turns it off again has to come after it.
        setWidget(rows);
        // resizeEvent sizes the rows itself; with this on, the area would set their size as well.
        setWidgetResizable(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
        rows->setAutoFillBackground(false);
    }

    bool scrolls() const { return viewport()->width() < least; }

protected:
    // Width decides height: the rows take the larger of the area's width and their least, report
    // their height for it, and the area fixes its own height to match. With a least of 640, an
    // area 500 wide gets rows of 640 and extra height for the scroll bar, so the bar does not
    // cover the last row; an area 800 wide gets rows of 800 and no extra. Fixing the height can
    // cause a second resize, which settles because the width is unchanged.
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        const int wide = std::max(width(), least);
        const int tall = rows->heightForWidth(wide);
        rows->resize(wide, tall);
        setFixedHeight(tall + (wide > width() ? horizontalScrollBar()->sizeHint().height() : 0));
    }

private:
    RepRows *rows;
    int least;
};

class RemindButton final : public PaintedButton {
public:
    RemindButton(const QString &label, std::function<void()> action, bool compact)
        : PaintedButton(label, {}, std::move(action), styleFor(compact), nullptr)
    {
        setObjectName(u"rep-remind"_s);
    }

protected:
    // The icon is painted by paintIcon below instead of being named in the constructor, so the
    // button has to say itself that it has one.
    bool hasIcon() const override { return true; }
    // The colour passed in is ignored: the bubble does not follow the label's ink.
    void paintIcon(QPainter &painter, const QRectF &box, const QColor &) const override
    {
        WhatsAppOutlineButton::paintBubble(painter, box, true);
    }

private:
    // Static because it runs in the initializer list, before the base class exists. Compact, for a
    // table row, gives a minimum of 40 by 34; the full size gives 64 by 42.
    static ButtonStyle styleFor(bool compact)
    {
        return { .radius = 10,
            .padding = compact ? QMarginsF(10, 6, 10, 6) : QMarginsF(14, 10, 14, 10),
            .minimum = compact ? QSizeF(40, 34) : QSizeF(64, 42),
            .label = { .size = compact ? 13.0 : 14.0, .weight = QFont::DemiBold },
            .iconSize = compact ? 16.0 : 18.0,
            .colors = [](const TolloraColors &c) {
                // The colours are worked out from the theme passed in, not stored, so light and
                // dark each get their own ink. The outline is the WhatsApp green at 60% opacity.
                QColor outline = QColor::fromRgba(WhatsAppButton::green);
                outline.setAlphaF(0.6);
                const QColor ink = QColor::fromRgba(c.isDark ? 0xFF6EE7A0 : 0xFF128C3E);
                return ButtonColors { Qt::transparent, outline, ink, c.fill };
            } };
    }
};

} // namespace

RepTableView::RepTableView(ProviderContainer &container, RepTableBuilder builder, std::shared_ptr<ReportLog> log,
    RepTableRules::Back back, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , builder(std::move(builder))
    , log(std::move(log))
    , back(std::move(back))
{
    setObjectName(u"RepTableView"_s);
    // The layout must exist before rebuild() runs, since that adds the view to layout().
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// Showing the widget again with the same language and form does not call the builder, so new data
// does not arrive this way; whoever holds the view calls rebuild() for that. The event goes on to
// QWidget in either case.
bool RepTableView::event(QEvent *event)
{
    // Not built yet, or built for another language or screen.
    if (event->type() == QEvent::Show || event->type() == CtxChangeEvent::type()) {
        const Ctx &ctx = Ctx::forMeasuring(this);
        if (!shown || ctx.language != builtLanguage || ScreenSizeX::isPhone(ctx) != builtPhone)
            rebuild();
    }
    return QWidget::event(event);
}

void RepTableView::rebuild()
{
    // Outside its root it waits to be shown: a phone's table is built once, not first as a
    // desk's, and its reminders are worded in the screen's language.
    if (!CtxRoot::find(this))
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    // The builder runs before anything is compared, because the comparison needs the new table.
    // The table is shared and const: the rows and `shownTable` can hold the same one without
    // copying it.
    const auto table = std::make_shared<const RepTable>(builder(ctx));
    const bool phone = ScreenSizeX::isPhone(ctx);
    // The same table in the same language and form: its new actions are taken, nothing is made
    // or laid out again.
    if (shown && ctx.language == builtLanguage && phone == builtPhone && RepTableRules::sameOnScreen(*table, *shownTable)) {
        // The card and the phone form each make one RepRows, which is the one found here.
        shown->findChild<RepRows *>()->take(table);
        shownTable = table;
        return;
    }
    shownTable = table;
    builtLanguage = ctx.language;
    builtPhone = phone;
    // The sideways position has to be read before the old view is deleted. The phone form has no
    // "rep-scroll" area, so coming from it leaves 0.
    int across = 0;
    if (shown) {
        if (auto *scroll = shown->findChild<QScrollArea *>(u"rep-scroll"_s))
            across = scroll->horizontalScrollBar()->value();
        delete shown;
    }
    // The local names hide the method, hence `this->print`. Capturing `this` is enough, as the
    // buttons sit in a child of this widget and go when it goes.
    const auto print = [this] { this->print(false); };
    const auto excel = [this] { this->print(true); };
    // The cast gives both arms of the choice one type, which two unrelated widget classes would
    // not have.
    shown = phone ? static_cast<QWidget *>(new RepTablePhone(ctx, table, RepTableRules::phoneBack(*table, back), print, excel))
                  : new RepTableCard(ctx, table, print, excel);
    layout()->addWidget(shown);
    // The position is set once control returns to the event loop. Before the layout has run, the
    // new bar may have no range yet and would cut the value down to 0. With `scroll` as the
    // context object, the call is dropped if another rebuild deletes it first.
    if (auto *scroll = shown->findChild<QScrollArea *>(u"rep-scroll"_s))
        QMetaObject::invokeMethod(scroll, [scroll, across] { scroll->horizontalScrollBar()->setValue(across); },
            Qt::QueuedConnection);
}

// `send` is false from "Print or send" and true from "Excel". The Ctx is read at the press, so the
// source is made for the language in force then.
void RepTableView::print(bool send)
{
    openReportSheet(container, this, repSource(builder, log, Ctx::of(this)), send);
}

// The body has no side margins, so the rows can run from edge to edge and scroll there; the head,
// crumbs and note each bring their own inset of 18.
RepTableCard::RepTableCard(const Ctx &ctx, std::shared_ptr<const RepTable> table, std::function<void()> print,
    std::function<void()> excel, QWidget *parent)
    : QWidget(parent)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 18, 0, 18);
    column->setSpacing(12);
    auto *head = new QWidget;
    auto *headRow = new WrapRow(WrapRow::Align::Spread, 12, head);
    headRow->setContentsMargins(18, 0, 18, 0);
    auto *titles = new QWidget;
    auto *titleRow = new WrapRow(WrapRow::Align::Start, 8, titles);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(words(table->title, { .size = 18, .weight = QFont::Bold }, &TolloraColors::ink));
    if (!table->subtitle.isEmpty())
        titleRow->addWidget(words(table->subtitle, { .size = 14 }, &TolloraColors::muted));
    headRow->addWidget(titles);
    headRow->addWidget(tableActions(ctx, print, excel));
    column->addWidget(head);
    // RepCrumbs draws the last crumb as plain text, so a lone crumb would offer no way back.
    if (table->crumbs.size() >= 2) {
        auto *crumbs = new RepCrumbs(table->crumbs);
        crumbs->setContentsMargins(18, 0, 18, 0);
        column->addWidget(crumbs);
    }
    column->addWidget(new SideScroll(new RepRows(table, RepRows::Form::card), RepTableRules::minWidth(table->cols)));
    addNote(column, *table, body, 18);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new TolloraCard(body, { .padding = {}, .key = u"rep-card"_s }));
}

// Here the rows sit straight in the card with no scroll area, and a back pill stands in for the
// crumbs. The note and the buttons come below the card rather than inside it.
RepTablePhone::RepTablePhone(const Ctx &ctx, std::shared_ptr<const RepTable> table, RepTableRules::Back back,
    std::function<void()> print, std::function<void()> excel, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *backPill = new PickChip(back.label, PickLook::normal, back.action, {}, u"chevron_left"_s);
    backPill->setObjectName(u"rep-back"_s);
    column->addWidget(backPill, 0, Qt::AlignLeft);
    auto *body = new QWidget;
    auto *inside = new QVBoxLayout(body);
    inside->setContentsMargins(0, 14, 0, 0);
    inside->setSpacing(2);
    auto *titles = new QWidget;
    auto *titleColumn = new QVBoxLayout(titles);
    titleColumn->setContentsMargins(14, 0, 14, 8);
    titleColumn->setSpacing(2);
    titleColumn->addWidget(words(table->title, { .size = 16, .weight = QFont::Bold }, &TolloraColors::ink));
    if (!table->subtitle.isEmpty())
        titleColumn->addWidget(words(table->subtitle, { .size = 13 }, &TolloraColors::muted));
    inside->addWidget(titles);
    auto *blocks = new RepRows(table, RepRows::Form::phone);
    inside->addWidget(blocks);
    column->addWidget(new TolloraCard(body, { .padding = {}, .key = u"rep-card"_s }));
    addNote(column, *table, this, 4);
    column->addWidget(tableActions(ctx, print, excel));
}

RepCrumbs::RepCrumbs(const QList<RepCrumb> &crumbs, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new WrapRow(WrapRow::Align::Start, 6, this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int at = 0; at < crumbs.size(); ++at) {
        // The last crumb is where the user already is: it gets bold text, no separator after it,
        // and any action it carries is ignored. Three crumbs A, B, C come out as A › B › C.
        const bool last = at == crumbs.size() - 1;
        if (last) {
            row->addWidget(words(crumbs[at].label, { .size = 13, .weight = QFont::Bold }, &TolloraColors::ink));
            break;
        }
        if (crumbs[at].action) {
            auto *link = new LinkButton(crumbs[at].label, crumbs[at].action, QString());
            // The number is the place in the trail, not a count of links: with actions on crumbs 0
            // and 2 of four, the names are rep-crumb-0 and rep-crumb-2.
            link->setObjectName(u"rep-crumb-"_s + QString::number(at));
            row->addWidget(link);
        } else {
            row->addWidget(words(crumbs[at].label, { .size = 13, .weight = QFont::DemiBold }, &TolloraColors::link));
        }
        row->addWidget(words(u"›"_s, { .size = 13 }, &TolloraColors::muted));
    }
}

// The button comes back without a parent, so the caller must place it in a layout or own it.
QWidget *repRemind(const Ctx &ctx, std::function<void()> action, bool compact)
{
    const QString label = compact ? tr2(ctx, u"Remind"_s, u"মনে করান"_s)
                                  : tr2(ctx, u"Remind on WhatsApp"_s, u"WhatsApp-এ মনে করান"_s);
    return new RemindButton(label, std::move(action), compact);
}

QWidget *repChips(const QList<RepChip> &chips, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"rep-chips"_s);
    auto *row = new WrapRow(WrapRow::Align::Start, 8, box);
    row->setContentsMargins(0, 0, 0, 0);
    for (const RepChip &chip : chips) {
        // An empty std::function tests false, and that alone marks a chip as the chosen one.
        auto *made = new PickChip(chip.label, chip.action ? PickLook::normal : PickLook::on, chip.action);
        made->setObjectName(chip.key);
        row->addWidget(made);
    }
    return box;
}

QWidget *repElsewhere(const Ctx &ctx, RepKind kind, std::function<void(const Location &)> go)
{
    // Any kind other than `billsreg` gets the Accounts wording and path, so a new kind sent here
    // needs its own branch.
    const bool bills = kind == RepKind::billsreg;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setSpacing(10);
    column->addWidget(words(RepWordsX::repName(ctx, kind), { .size = 17, .weight = QFont::Bold }, &TolloraColors::ink));
    column->addWidget(words(bills ? tr2(ctx,
                                        u"Every bill, GST and Non-GST, by date, with its Excel, stays in Bills & dues, where it is today."_s,
                                        u"প্রতিটা বিল, GST আর নন-GST, তারিখ ধরে, Excel সহ, আজকের মতোই বিল ও বাকি-তে থাকে।"_s)
                                  : tr2(ctx,
                                        u"Profit and loss, Balance sheet, Trial balance and GST for the CA stay in Accounts › Reports."_s,
                                        u"লাভ-ক্ষতি, ব্যালান্স শিট, ট্রায়াল ব্যালান্স আর CA-র GST হিসাব › রিপোর্ট-এ থাকে।"_s),
        { .size = 14, .lineHeight = 1.45 }, &TolloraColors::muted));
    const Location there(bills ? u"/app/bills"_s : u"/app/accounts/profit-loss"_s);
    const QString label = bills ? tr2(ctx, u"Open Bills & dues"_s, u"বিল ও বাকি খুলুন"_s)
                                : tr2(ctx, u"Open Accounts"_s, u"হিসাব খুলুন"_s);
    // `go` and `there` are captured by copy, because the button is pressed long after this
    // function has returned.
    auto *open = new BusyCreateButton(label + u"  ›"_s, [go, there] { go(there); }, { .plain = true });
    open->setObjectName(u"rep-open-"_s + kind.name());
    column->addWidget(open, 0, Qt::AlignLeft);
    return new TolloraCard(body, { .key = u"rep-elsewhere-"_s + kind.name() });
}

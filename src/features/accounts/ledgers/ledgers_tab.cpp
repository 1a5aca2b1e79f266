/*
 * Shows the ledgers tab: a toolbar with a search box over cards of painted rows, one card per
 * nature. Changes to the books, the search, the switch or the open groups end in
 * LedgersTab::rebuild(), which renews the GroupWalk if the books differ, lays the tree out again
 * and hands each LedgerRows its part. Typing filters the books at hand straight away, and after a
 * pause asks the service for more ledgers, which are merged in when they arrive. LedgerRows draws
 * its rows itself and reports a press back to the tab, which opens the ledger or flips the group.
 */
#include "ledgers_tab.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/acc_page.h"
#include "features/accounts/acc_widgets/name_sub.h"
#include "features/accounts/acc_widgets/num_text.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal rowSize = 13.5;
constexpr qreal noteSize = 12.5;
constexpr qreal markWidth = 22;
// The most a figure may take; paintRow() gives it less on narrow rows.
constexpr qreal amountWidth = 170;
constexpr qreal amountGap = 10;
constexpr int columnGap = 16;
constexpr int sectionGap = 14;
constexpr int searchWidest = 420;

qreal indentOf(const LedgerRow &row)
{
    switch (row.kind) {
    case LedgerRow::Kind::group:
        // Each depth moves a row 16 in. At depth 1 a group's mark starts at 24 and its ledgers at
        // 52, which is 6 past the group's name, as the mark takes 22.
        return 8 + 16 * row.depth;
    case LedgerRow::Kind::profitLoss:
        return 36;
    default:
        return 8 + 16 * row.depth + 28;
    }
}

// The toolbar's outlined buttons: at least 64 by 46, on the surface colour.
ButtonStyle toolStyle()
{
    return { .radius = 12,
        .padding = { 14, 8, 14, 8 },
        .minimum = { 64, 46 },
        .label = { .size = 14, .weight = QFont::DemiBold },
        .iconSize = 18,
        .gap = 6,
        .colors = [](const TolloraColors &c) {
            QColor wash = c.link;
            wash.setAlphaF(0.08);
            return ButtonColors { c.surface, c.line, c.link, wash };
        } };
}

class ToolButton final : public PaintedButton {
public:
    ToolButton(const QString &label, const QString &icon, std::function<void()> onTap, const QString &key)
        : PaintedButton(label, icon, std::move(onTap), toolStyle(), nullptr)
    {
        setObjectName(key);
    }
};

// The switch chip: a tap anywhere on it flips the switch.
class SwitchChip final : public PaintedControl {
public:
    SwitchChip(ToggleSwitch *toggle, const QString &label, std::function<void()> onTap)
        : PaintedControl(QAccessible::CheckBox, nullptr)
        , toggle(toggle)
        , label(label)
    {
        setObjectName(u"led-all"_s);
        setTap(std::move(onTap));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 6, 14, 6);
        row->setSpacing(8);
        row->addWidget(toggle);
        row->addStretch(1);
        // The chip around it takes the focus, so that the keyboard stops once here and not twice.
        toggle->setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // The label is painted and not part of the layout, so the width is worked out by hand: a
        // label 120 wide gives 65 + 120 + 14 = 199.
        return { int(std::ceil(textLeft + look.width(label) + textRight)), 46 };
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void setOn(bool on)
    {
        // Sets the drawn switch and the chip's own selected state together, as the chip is what
        // presents itself as the check box.
        toggle->setOn(on);
        setSelected(on);
    }

protected:
    QString spokenName() const override { return label; }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        painter.fillPath(shape, c.surface);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
        QColor wash = c.link;
        wash.setAlphaF(0.08);
        // Drawn between the surface and the label, so that the wash does not tint the words.
        paintFeedback(painter, shape, wash);
        drawTextLine(painter, QRectF(textLeft, 0, width() - textLeft - textRight + 1, height()), look, label, c.ink,
            Qt::AlignVCenter);
    }

private:
    static inline const TextLook look { .size = 14, .weight = QFont::DemiBold };
    // The 10 here and the 14 below repeat the side margins given to the layout in the constructor,
    // so change them together.
    static constexpr qreal textLeft = 10 + 46 + 9;
    static constexpr qreal textRight = 14;
    ToggleSwitch *toggle;
    QString label;
};

} // namespace

const AsyncFamily<QList<AccLedger>, QString> ledgerSearchProvider(
    [](Ref &ref, const QString &text) -> QCoro::Task<QList<AccLedger>> {
        const std::shared_ptr<AccountsApi> api = ref.watch(accountsApiProvider);
        if (!api)
            throw std::runtime_error("no hotel is open");
        auto finding = api->findLedgers(text);
        co_return co_await finding;
    },
    Lifetime::AutoDispose);

LedgerRows::LedgerRows(std::function<void(const LedgerRow &)> onPress, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Tab)
    , onPress(std::move(onPress))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    installPaintedItemsAccessible();
}

void LedgerRows::setRows(std::shared_ptr<const GroupWalk> shownWalk, QList<LedgerRow> shownRows)
{
    walk = std::move(shownWalk);
    rows = std::move(shownRows);
    // The words are cached by row number, which means another row once the list is replaced.
    words.clear();
    tops.clear();
    pressables.clear();
    total = 0;
    // Adds the heights up into each row's top: heights of 40, 30 and 30 give tops of 0, 40 and 70
    // and a total of 100. The tops must stay in rising order, since paintEvent() searches them by
    // halving.
    for (int at = 0; at < rows.size(); ++at) {
        tops << total;
        total += rowHeight(rows[at]);
        if (rows[at].pressable())
            pressables << at;
    }
    // A list with nothing to press is passed over by the keyboard.
    setFocusPolicy(pressables.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    ++stamp;
    updateGeometry();
    update();
}

qreal LedgerRows::rowHeight(const LedgerRow &row) const
{
    const NameSubWords twoLines { .name = u"A"_s, .sub = u"A"_s };
    switch (row.kind) {
    case LedgerRow::Kind::group:
    case LedgerRow::Kind::profitLoss:
        return std::ceil(twoLines.height(rowSize)) + 18;
    case LedgerRow::Kind::ledger:
        return std::ceil(twoLines.height(rowSize)) + 16;
    case LedgerRow::Kind::settled:
    case LedgerRow::Kind::empty:
        return std::ceil(TextLook { .size = noteSize }.lineBox()) + 14;
    }
    return 0;
}

const LedgerRowWords &LedgerRows::wordsOf(int row) const
{
    auto found = words.find(row);
    // Worked out when a row is first drawn or read out, then kept until the rows or the language
    // change.
    if (found == words.end())
        found = words.insert(row, ledgerRowWords(Ctx::of(this), *walk, rows[row]));
    return *found;
}

QRectF LedgerRows::rowRect(int row) const { return { 0, tops[row], qreal(width()), rowHeight(rows[row]) }; }

// The width does not matter, because text is kept to its line and never makes a row taller.
int LedgerRows::heightForWidth(int) const { return int(std::ceil(total)); }

QSize LedgerRows::sizeHint() const { return { 320, heightForWidth(0) }; }

// The index counts the pressable rows alone: with rows 0 and 3 pressable, index 1 is row 3.
// pressPressable() and pressLook() count the same way.
QRect LedgerRows::pressablePlace(int index) const { return rowRect(pressables[index]).toRect(); }

void LedgerRows::pressPressable(int index) { onPress(rows[pressables[index]]); }

QList<PaintedItem> LedgerRows::paintedItems() const
{
    QList<PaintedItem> items;
    items.reserve(rows.size());
    for (int at = 0; at < rows.size(); ++at) {
        const LedgerRowWords &said = wordsOf(at);
        QStringList parts { said.name };
        if (!said.sub.isEmpty())
            parts << said.sub;
        if (!said.amount.isEmpty())
            parts << said.amount;
        const bool pressable = rows[at].pressable();
        items << PaintedItem { .key = rows[at].key(*walk),
            .rect = rowRect(at).toRect(),
            .role = pressable ? QAccessible::Button : QAccessible::StaticText,
            .name = parts.join(u", "_s),
            .pressable = pressable };
    }
    return items;
}

void LedgerRows::pressItem(const QString &key)
{
    for (int index = 0; index < pressables.size(); ++index) {
        if (rows[pressables[index]].key(*walk) == key) {
            // Return straight after the press: it can lead to setRows(), which replaces the lists
            // this loop runs over. A key that belongs to no pressable row does nothing.
            pressPressable(index);
            return;
        }
    }
}

bool LedgerRows::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type() && static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)
        words.clear();
    return PressableItemsView::event(event);
}

void LedgerRows::paintEvent(QPaintEvent *event)
{
    if (rows.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    // The first row in view, found by halving: only what is in view is drawn.
    const auto first = std::upper_bound(tops.cbegin(), tops.cend(), qreal(exposed.top()));
    // upper_bound gives the first row that starts below the exposed top, so the one before it is
    // the row that covers it. With tops of 0, 40 and 70 and an exposed top of 50 it finds index 2,
    // and drawing starts at row 1.
    for (int at = int(std::max<qsizetype>(0, first - tops.cbegin() - 1)); at < rows.size(); ++at) {
        if (tops[at] > exposed.bottom())
            break;
        paintRow(painter, at);
    }
}

void LedgerRows::paintRow(QPainter &painter, int at) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    const LedgerRow &row = rows[at];
    const QRectF box = rowRect(at);
    // A line parts each top group from what is above it; the first row needs none.
    if (at > 0 && row.kind == LedgerRow::Kind::group && row.depth == 0)
        painter.fillRect(QRectF(0, box.top(), box.width(), 1), c.line);
    const auto index = std::find(pressables.cbegin(), pressables.cend(), at);
    // The press feedback goes under the words, so it is painted before them.
    if (index != pressables.cend()) {
        const PressLook look = pressLook(int(index - pressables.cbegin()));
        QPainterPath shape;
        shape.addRoundedRect(box.adjusted(2, 1, -2, -1), 10, 10);
        QColor wash = c.link;
        wash.setAlphaF(0.08);
        paintPressFeedback(painter, shape, wash, c.primary, look);
    }
    const LedgerRowWords &said = wordsOf(at);
    qreal left = indentOf(row);
    if (row.kind == LedgerRow::Kind::settled || row.kind == LedgerRow::Kind::empty) {
        drawTextLine(painter, QRectF(left, box.top() + 4, box.width() - left, box.height() - 14),
            { .size = noteSize }, said.name, c.muted, Qt::AlignVCenter);
        return;
    }
    if (row.kind == LedgerRow::Kind::group) {
        // Nested groups cannot be closed, so the closed mark is kept for top groups.
        const QString mark = row.depth == 0 && !row.open ? u"chevron_right"_s : u"expand_more"_s;
        Icon::paint(painter, QRectF(left, box.top(), markWidth, box.height()), mark, c.muted, 20);
        left += markWidth;
    }
    const qreal right = box.width() - 12;
    // The figure gets at most half of what is left beside the indent, so that the name keeps its
    // share. For a top group's ledger, which starts at 36, a width of 400 gives min(170, 176) =
    // 170 and a width of 320 gives min(170, 136) = 136.
    const qreal figureWidth = std::min(amountWidth, (right - left) / 2);
    const bool bold = row.kind != LedgerRow::Kind::ledger;
    paintNameSub(painter, QRectF(left, box.top(), right - figureWidth - amountGap - left, box.height()),
        { .name = said.name, .sub = said.sub, .bold = bold }, rowSize, c, c.ink);
    // Ledgers with nothing on them get a muted figure; groups keep the full colour even at zero.
    const bool zero = row.kind == LedgerRow::Kind::ledger && walk->books().ledgers[row.at].balancePaise() == 0;
    NumWords figure { .text = said.amount, .bold = bold };
    if (zero)
        figure.color = ThemedColor(&TolloraColors::muted);
    paintNumText(painter, QRectF(right - figureWidth, box.top(), figureWidth, box.height()), figure, c, c.ink);
}

static QString ledgersHint(const Ctx &ctx)
{
    return tr2(ctx,
        u"Every ledger, in its group. Guests and tour operators get theirs by themselves, by mobile number."_s,
        u"প্রতিটি খাতা তার গ্রুপে। অতিথি আর ট্যুর অপারেটরের খাতা মোবাইল নম্বর ধরে নিজে থেকেই হয়।"_s);
}

LedgersTab::LedgersTab(ProviderContainer &container, Router &router, AccBooks books, AccPerms perms, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , router(router)
    , books(std::move(books))
    , perms(perms)
    , pause(this)
{
    setObjectName(u"LedgersTab"_s);
    // Each start() gives one timeout, so ask() runs once per pause in the typing.
    pause.setSingleShot(true);
    connect(&pause, &Timer::timeout, this, &LedgersTab::ask);
    const Ctx &ctx = Ctx::forMeasuring(this);
    auto *body = new QWidget;
    QVBoxLayout *column = columnOf(body, 16);
    column->addWidget(toolbar());
    auto *area = new QWidget;
    area->setObjectName(u"led-sections"_s);
    columns = new QHBoxLayout(area);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(columnGap);
    for (int at = 0; at < 2; ++at) {
        auto *one = new QVBoxLayout;
        one->setSpacing(sectionGap);
        // The stretch keeps the cards at the top. It stays last because arrange() inserts the
        // cards from place 0.
        one->addStretch(1);
        columns->addLayout(one, 1);
        columnLayouts << one;
    }
    column->addWidget(area);
    // The phone shape has a single column that names all four natures, so this makes one card for
    // each. They are made once; later they are only filled, hidden and moved.
    for (const QString &nature : ledgerColumns(true).first()) {
        auto *inside = new QWidget;
        QVBoxLayout *lines = columnOf(inside, 0);
        auto *rows = new LedgerRows([this](const LedgerRow &row) { press(row); });
        rows->setObjectName(u"led-rows-"_s + nature);
        auto *title = new SectionLabel(ledgerSectionTitle(ctx, nature), { 4, 0, 4, 8 });
        lines->addWidget(title);
        lines->addWidget(rows);
        auto *card = new TolloraCard(inside, { .padding = { 10, 14, 10, 10 }, .key = u"ledcard-"_s + nature });
        sections.insert(nature, Section { card, lines, title, rows });
    }
    page = new AccPage(container, router,
        { .tab = AccTab::led,
            .books = this->books,
            .perms = perms,
            .body = body,
            .hint = ledgersHint(ctx) });
    columnOf(this)->addWidget(page);
    // Must come last: it uses the switch chip from toolbar(), the sections and the column layouts.
    rebuild();
}

QWidget *LedgersTab::toolbar()
{
    auto *bar = new QWidget;
    bar->setObjectName(u"led-toolbar"_s);
    toolStack = new QVBoxLayout(bar);
    toolStack->setContentsMargins(0, 0, 0, 0);
    toolStack->setSpacing(10);
    tools = new WrapRow(WrapRow::Align::Start, 10);
    toolStack->addLayout(tools);
    search = new SearchField([this](const QString &text) { typed(text); }, u"led-search"_s);
    fillToolbar();
    return bar;
}

// The search box keeps its text, focus and caret: on phones it takes the whole width above the
// rest, elsewhere it leads their row.
void LedgersTab::fillToolbar()
{
    // The box may sit in either layout, depending on the screen before. It is taken out of the
    // stack here and spared in the loop below, while the other tools are deleted and made anew
    // with fresh words.
    toolStack->removeWidget(search);
    while (QLayoutItem *item = tools->takeAt(0)) {
        if (item->widget() != search)
            delete item->widget();
        delete item;
    }
    const Ctx &ctx = Ctx::forMeasuring(this);
    const bool phone = ScreenSizeX::isPhone(ctx);
    search->setHint(tr2(ctx, u"Find a ledger, guest or tour operator"_s, u"খাতা, অতিথি বা ট্যুর অপারেটর খুঁজুন"_s));
    if (phone) {
        // setFixedWidth() sets both the least and the greatest width, so both are undone when the
        // screen becomes a phone's.
        search->setMinimumWidth(0);
        search->setMaximumWidth(QWIDGETSIZE_MAX);
        toolStack->insertWidget(0, search);
    } else {
        search->setFixedWidth(searchWidest);
        tools->addWidget(search);
    }
    const QString switchWords = tr2(ctx, u"Show all Tally groups"_s, u"Tally-র সব গ্রুপ দেখান"_s);
    // A tap on the switch itself brings its new state, while a tap on the chip around it flips
    // showAll. Both then go through rebuild(), which sets the switch and the chip from showAll.
    auto *toggle = new ToggleSwitch(showAll, [this](bool on) {
        showAll = on;
        rebuild();
    }, switchWords);
    // Each call makes a new chip and replaces the pointer. Its selected state is not set yet, so a
    // rebuild() has to follow, as it does wherever this is called.
    allChip = new SwitchChip(toggle, switchWords, [this] {
        showAll = !showAll;
        rebuild();
    });
    tools->addWidget(allChip);
    const AccGo go = [this](const QString &to) { this->router.go(Location::parse(to)); };
    if (perms.entry())
        tools->addWidget(new ToolButton(tr2(ctx, u"Add ledger"_s, u"খাতা যোগ করুন"_s), u"add"_s,
            [this, go] { openAddLedger(this->container, this, go); }, u"led-add"_s));
    tools->addWidget(new ToolButton(tr2(ctx, u"Opening balances"_s, u"শুরুর ব্যালেন্স"_s), u"checklist"_s,
        [go] { goAcc(go, AccTab::open); }, u"led-opening"_s));
}

void LedgersTab::setBooks(AccBooks next)
{
    // The service's answer is kept, and rebuild() merges it into the new books.
    books = std::move(next);
    rebuild();
}

void LedgersTab::typed(const QString &text)
{
    query = text;
    const QString q = ledgerQuery(text);
    // Compares the text as it is matched: after "ram" was asked, "Ram " changes nothing, and the
    // answer and its watch stay.
    if (q != asked) {
        // A new text: what the service found for the old one no longer counts.
        searchWatch.close();
        asked.clear();
        answer.clear();
        pause.stop();
        // A single letter is not sent to the service; it filters only the ledgers at hand.
        if (q.size() >= 2)
            pause.start(searchPause);
    }
    // Does not wait for the pause, so matches among the ledgers at hand show with each letter.
    rebuild();
}

void LedgersTab::ask()
{
    const QString q = ledgerQuery(query);
    if (q.size() < 2 || q == asked)
        return;
    // Noted so that typed() can tell whether the answer still belongs to the text.
    asked = q;
    searchWatch = container.watch(ledgerSearchProvider(q), this, [this](const AsyncValue<QList<AccLedger>> &value) {
        // While there is no value yet, the rows go on showing what the books at hand have.
        if (value.hasValue())
            found(value.value());
    });
}

void LedgersTab::found(const QList<AccLedger> &ledgers)
{
    // The same answer again would only lay out the same rows.
    if (ledgers == answer)
        return;
    answer = ledgers;
    rebuild();
}

void LedgersTab::press(const LedgerRow &row)
{
    if (row.kind == LedgerRow::Kind::ledger) {
        goLedger([this](const QString &to) { router.go(Location::parse(to)); }, walk->books().ledgers[row.at].id);
        return;
    }
    // The row may live in the list that rebuild() replaces through setRows(), so its code is
    // copied out first and the row is not used afterwards.
    const QString code = walk->books().groups[row.at].code;
    // remove() tells whether the code was there, so one press closes an open group and the next
    // opens it again.
    if (!open.remove(code))
        open.insert(code);
    rebuild();
}

void LedgersTab::rebuild()
{
    const AccBooks shown = answer.isEmpty() ? books : books.withLedgers(answer);
    // The walk is kept while the books are the same, so a letter or an opened group does not sum
    // and sort them again. It is shared with the row lists: a section left hidden keeps its old
    // rows together with the walk their indexes belong to.
    if (!walk || !walk->books().sameAs(shown))
        walk = std::make_shared<const GroupWalk>(shown);
    static_cast<SwitchChip *>(allChip)->setOn(showAll);
    const QList<LedgerSectionRows> tree = ledgerTree(Ctx::forMeasuring(this), *walk, { query, showAll, open });
    // The tree leaves out sections without rows, so each card is hidden first and only those in
    // the tree come back.
    for (const Section &section : std::as_const(sections))
        section.card->setVisible(false);
    for (const LedgerSectionRows &rows : tree) {
        const Section &section = sections[rows.nature];
        section.rows->setRows(walk, rows.rows);
        section.card->setVisible(true);
    }
    arrange();
}

void LedgersTab::arrange()
{
    const bool phone = ScreenSizeX::isPhone(Ctx::forMeasuring(this));
    // The cards move only when the screen changes between phone and wider, not on every rebuild.
    if (arrangedPhone == phone)
        return;
    arrangedPhone = phone;
    const QList<QStringList> shape = ledgerColumns(phone);
    for (int at = 0; at < columnLayouts.size(); ++at) {
        QVBoxLayout *one = columnLayouts[at];
        // On phones there is one column, so value() gives an empty list for the second, and its
        // stretch of 0 leaves the width to the first.
        const QStringList natures = shape.value(at);
        for (int place = 0; place < natures.size(); ++place)
            one->insertWidget(place, sections[natures[place]].card);
        columns->setStretch(at, natures.isEmpty() ? 0 : 1);
    }
}

bool LedgersTab::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == CtxChangeEvent::type()) {
        const auto what = static_cast<CtxChangeEvent *>(event)->what();
        if (what & CtxChange::Language) {
            const Ctx &ctx = Ctx::forMeasuring(this);
            for (auto it = sections.begin(); it != sections.end(); ++it) {
                Section &section = it.value();
                // The title takes its words when it is made, so a new language needs a new label
                // in the same place.
                auto *title = new SectionLabel(ledgerSectionTitle(ctx, it.key()), { 4, 0, 4, 8 });
                section.inside->replaceWidget(section.title, title);
                delete section.title;
                section.title = title;
            }
            page->setHint(ledgersHint(ctx));
        }
        if (what & (CtxChange::Language | CtxChange::ScreenSize)) {
            // The toolbar comes first, because rebuild() sets the state of the chip made there and
            // then arranges the cards for the new screen.
            fillToolbar();
            rebuild();
        }
    } else if (contextArrived(this, event)) {
        fillToolbar();
        rebuild();
    }
    return handled;
}

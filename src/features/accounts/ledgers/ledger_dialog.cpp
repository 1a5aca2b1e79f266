/*
 * Builds the form for a new or existing ledger, checks it and sends it to the accounts API. The
 * chosen group, error, debit side and watched data are members; typed text stays in kept controls,
 * which save reads back by key. Most changes go through requestDraw to drawNow, which has draw
 * rebuild the body from that state, so a handler sets its members first and then asks.
 * LedgerChoice, made anew from the same members for a draw and for a save, decides which parts
 * show and which values count. The frame owns the dialog once takeFrame has handed it out, so code
 * after an await checks that both are still there.
 */
#include "ledger_dialog.h"

#include "core/async/alive.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "core/overlay/overlay.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/input_formatters.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/kept_focus.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "features/accounts/accounts_words.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStringBuilder>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int tileGap = 10;
constexpr int partGap = 14;
constexpr int openingDigits = 12;
constexpr int nameLongest = 120;
const QString sampleMobile = u"98300 12345"_s;

// Returns an empty widget of fixed height, because the body is a flat list of widgets and a gap
// has to be one of them. It has no parent until it is put in a layout.
QWidget *spaced(int height)
{
    auto *gap = new QWidget;
    gap->setFixedHeight(height);
    return gap;
}

// One kind as a tile: its icon box, label, example and the Tally name of its group.
class KindTile final : public PaintedControl {
public:
    static constexpr qreal iconBox = 34;
    static constexpr qreal inner = 10;

    KindTile(LedgerKindPick kind, LedgerKindPickGroups::Words words, QString tally, bool marked,
        std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , kind(kind)
        , words(std::move(words))
        , tally(std::move(tally))
    {
        // From here on `words` and `tally` name the constructor's parameters, which were moved
        // from above; the values live in the members of the same names.
        setObjectName(u"led-kind-"_s + LedgerKindPickGroups::name(kind));
        setTap(std::move(onTap));
        setSelected(marked);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // This is the static height() below, made from the text lines, which hides
        // QWidget::height() inside this class. The fixed result is what TileGrid reads through its
        // QWidget pointers.
        setFixedHeight(int(std::ceil(height())));
    }

    bool marked() const { return isSelected(); }

protected:
    // Joins label, example and Tally name with commas. An empty Tally name, as when the books have
    // no such group, is left out so that the text doesn't end in a stray comma.
    QString spokenName() const override
    {
        QStringList parts { words.label, words.example };
        if (!tally.isEmpty())
            parts << tally;
        return parts.join(u", "_s);
    }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal border = marked() ? 1.6 : 1;
        QPainterPath shape;
        // A pen draws centred on its path, so the shape is pulled in by half the border: 0.8 for a
        // marked tile at 1.6 wide. Without it the outer half of the line would be cut off at the
        // widget's edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 12, 12);
        painter.fillPath(shape, marked() ? c.blueSoft : c.fill);
        painter.setPen(QPen(marked() ? c.primary : c.line, border));
        painter.drawPath(shape);
        QColor wash = c.link;
        wash.setAlphaF(0.08);
        // The feedback wash goes over the fill and outline but under the icon and words, which are
        // painted after it and so keep their full colour.
        paintFeedback(painter, shape, wash);
        const QRectF box(inner, inner, iconBox, iconBox);
        QPainterPath iconShape;
        iconShape.addRoundedRect(box, 10, 10);
        painter.fillPath(iconShape, c.disabled);
        Icon::paint(painter, box, LedgerKindPickGroups::icon(kind), c.link, 18);
        const qreal left = inner + iconBox + 10;
        const qreal width = this->width() - left - inner;
        qreal y = inner;
        drawTextLine(painter, QRectF(left, y, width, labelLook.lineBox()), labelLook, words.label, c.ink);
        y += labelLook.lineBox();
        drawTextLine(painter, QRectF(left, y, width, exampleLook.lineBox()), exampleLook, words.example, c.muted);
        y += exampleLook.lineBox();
        // An empty Tally name draws nothing here, yet height() still counts its line, so tiles
        // with and without one stand equally tall.
        drawTextLine(painter, QRectF(left, y, width, tallyLook.lineBox()), tallyLook, tally, c.muted);
    }

private:
    static inline const TextLook labelLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
    static inline const TextLook exampleLook { .size = 12, .lineHeight = 1.3 };
    static inline const TextLook tallyLook { .size = 11, .lineHeight = 1.3 };

    static qreal height() { return 2 * inner + labelLook.lineBox() + exampleLook.lineBox() + tallyLook.lineBox(); }

    LedgerKindPick kind;
    LedgerKindPickGroups::Words words;
    QString tally;
};

// The tiles two to a row from `twoKindsFrom` of its width, else one.
class TileGrid final : public QWidget {
public:
    explicit TileGrid(const QList<QWidget *> &tiles)
        : tiles(tiles)
    {
        // Taking the tiles as children hands their ownership to the grid, so they go with it when
        // the body is drawn again.
        for (QWidget *tile : tiles)
            tile->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // Rounds the row count up: seven tiles in two columns give (7 + 2 - 1) / 2 = 4 rows with
        // three gaps between them. The first tile's height stands for the rest, which holds
        // because KindTile gives each the same fixed height.
        const int columns = columnsAt(width);
        const int rows = int((tiles.size() + columns - 1) / columns);
        const int tall = tiles.isEmpty() ? 0 : tiles.first()->height();
        return rows * tall + std::max(0, rows - 1) * tileGap;
    }
    // The 48 taken off allows for space at the sides of the window, leaving 552, which is wide
    // enough for two columns.
    QSize sizeHint() const override { return { LedgerDialog::windowWidth - 48, heightForWidth(LedgerDialog::windowWidth - 48) }; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const int columns = columnsAt(width());
        // Shares out the width left after the gaps between columns: at 552 with two columns, (552
        // - 10) / 2 = 271, so the right tile starts at 281. With one column the gap term is 0 and
        // the tile takes the full width.
        const int wide = (width() - (columns * tileGap - tileGap)) / columns;
        for (int at = 0; at < tiles.size(); ++at) {
            const int tall = tiles[at]->height();
            tiles[at]->setGeometry((at % columns) * (wide + tileGap), (at / columns) * (tall + tileGap), wide, tall);
        }
    }

private:
    static int columnsAt(int width) { return width >= LedgerDialog::twoKindsFrom ? 2 : 1; }

    QList<QWidget *> tiles;
};

// Explains why the group can or can't change. A ready ledger is answered first, whatever its use
// says; only then does canMove count, and the last text gives the number of entries.
QString useWords(const Ctx &ctx, const AccLedger &ledger, const LedgerUse &use)
{
    if (ledger.system)
        return tr2(ctx, u"A ready ledger keeps its group."_s, u"তৈরি খাতার গ্রুপ বদলায় না।"_s);
    if (use.canMove)
        return tr2(ctx, u"No entry is in it yet, so its group can change."_s,
            u"এখনও কোনো এন্ট্রি নেই, তাই গ্রুপ বদলানো যায়।"_s);
    const QString n = L10nX::n(ctx, double(use.entries));
    return tr2(ctx,
        (use.entries == 1 ? u"An entry is"_s : n % u" entries are")
            % u" in it, so its group stays: the reports made with it must not change. To move it, add a ledger in "
              u"the right group and move the balance with a Journal.",
        u"এতে "_s % n % u"টি এন্ট্রি আছে"
            % u", তাই গ্রুপ বদলায় না: এর রিপোর্ট যেন না বদলায়। সরাতে হলে ঠিক গ্রুপে নতুন খাতা খুলে Journal দিয়ে ব্যালেন্স সরান।");
}

// The groups by position, each with its place in the books.
QList<int> groupsByPosition(const AccBooks &books)
{
    // Holds indexes into books.groups rather than copies of the groups. The stable sort leaves
    // groups of equal position in the order the books list them.
    QList<int> order;
    for (int at = 0; at < books.groups.size(); ++at)
        order << at;
    std::stable_sort(order.begin(), order.end(),
        [&books](int a, int b) { return books.groups[a].position < books.groups[b].position; });
    return order;
}

} // namespace

// The initialisers depend on the order of the members in the header: `ledger` comes before
// `group`, which reads it, and `group` before `allGroups`. A new ledger with no start group begins
// under sundry_creditors. When no kind covers the group, the full list starts open, since no tile
// could show the choice.
LedgerDialog::LedgerDialog(ProviderContainer &container, QWidget *context, AccGo go,
    std::optional<QString> startGroup, std::optional<AccLedger> opened, bool sheet)
    : container(container)
    , opener(context)
    , go(std::move(go))
    , ledger(std::move(opened))
    , onSheet(sheet)
    , group(ledger ? ledger->group : startGroup.value_or(u"sundry_creditors"_s))
    , allGroups(!LedgerKindPickGroups::of(group))
{
    auto *body = new QWidget;
    bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 16, 0, 8);
    bodyColumn->setSpacing(0);
    const Ctx &ctx = this->ctx();
    saveButton = new GoButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), {}, { .icon = u"check"_s, .tone = GoTone::primary });
    saveButton->setObjectName(u"led-save"_s);
    owned = std::make_unique<DeskFrame>(DeskFrameOptions {
        .sheet = sheet,
        .title = title(),
        .help = u"everyday-entries"_s,
        .container = &container,
        .body = body,
        .foot = new DeskFoot({ .sheet = sheet, .main = saveButton }),
        .onSubmit = [this]() { return this->save(); },
        .scroll = true,
    });
    // A guarded pointer beside the owning one: it still reaches the frame after takeFrame gives
    // `owned` away, and turns null when the frame is destroyed.
    frameView = owned.get();
    // Moving between sheet and window changes how partyPart lays out its pair, so the body is
    // drawn at once with the new shape.
    frameView->onReshaped([this](bool nowSheet) {
        onSheet = nowSheet;
        drawNow();
    });
    // Must exist before the first draw, because drawNow and the functions that build the boxes use
    // it without a check.
    keep = std::make_unique<KeptControls>(frameView);
    frameView->installEventFilter(this);
    // Makes the dialog a child of its own frame, so that it lives on after takeFrame and is
    // deleted together with the frame.
    setParent(owned.get());
    container.watch(accBooksProvider, this, [this](const AsyncValue<AccBooks> &value) {
        books = value;
        requestDraw();
    });
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &hotel) {
        perms = AccPerms(hotel);
        requestDraw();
    });
    if (ledger)
        container.watch(ledgerUseProvider(ledger->id), this, [this](const AsyncValue<LedgerUse> &value) {
            // Loading and failure both count as no answer. A count from before is dropped too, so
            // the note goes back to its loader and choice() no longer leans on old use.
            use = value.hasValue() ? std::optional(value.value()) : std::nullopt;
            requestDraw();
        });
}

LedgerDialog::~LedgerDialog() = default;

bool LedgerDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The words are made while drawing, so a change of language needs a new draw. The event is
    // only watched here and goes on to the frame as usual.
    if (watched == frameView && event->type() == CtxChangeEvent::type()
        && static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)
        requestDraw();
    return QObject::eventFilter(watched, event);
}

const Ctx &LedgerDialog::ctx() const
{
    return deskPanelCtx(frameView, opener);
}

// Draws the body first so that the frame is handed over filled, then gives up ownership. It is
// meant for one call: afterwards `owned` is empty and the dialog belongs to the frame.
std::unique_ptr<QWidget> LedgerDialog::takeFrame()
{
    drawNow();
    return std::move(owned);
}

LedgerChoice LedgerDialog::choice() const
{
    return { .ledger = ledger, .use = use, .entryRight = perms.entry(), .setupRight = perms.setup(), .group = group };
}

// Event handlers use this instead of drawNow, as a draw replaces the body's controls and the one
// whose tap is being handled may be among them.
void LedgerDialog::requestDraw()
{
    drawSoon.ask();
}

void LedgerDialog::drawNow()
{
    // A request can outlast the frame. draw uses the frame and its Save button without checking,
    // so this test has to come first.
    if (!frameView)
        return;
    KeptFocus held(frameView);
    // draw runs before refill gets its list: it fetches the kept boxes by key and makes the other
    // widgets new, and refill then puts the list in the column.
    keep->refill(bodyColumn, draw());
    bodyColumn->addStretch(1);
    keep->showPlaced();
}

QString LedgerDialog::title() const
{
    return ledger ? tr2(ctx(), u"Change ledger"_s, u"খাতা বদলান"_s) : tr2(ctx(), u"Add ledger"_s, u"খাতা যোগ করুন"_s);
}

QList<QWidget *> LedgerDialog::draw()
{
    const Ctx &ctx = this->ctx();
    // The words of the frame follow the language too.
    frameView->setTitle(title());
    saveButton->setLabel(tr2(ctx, u"Save"_s, u"সেভ করুন"_s));
    // Until the books arrive only the loader is drawn; save turns back on the same condition, so
    // nothing is sent from a form that isn't there.
    if (!books.hasValue()) {
        auto *loading = new QWidget;
        loading->setFixedHeight(240);
        auto *centre = new QVBoxLayout(loading);
        centre->addWidget(new BrandLoader(56), 0, Qt::AlignCenter);
        return { loading };
    }
    const AccBooks &shown = books.value();
    const LedgerChoice now = choice();
    QList<QWidget *> views;
    if (!error.isEmpty())
        views << new DangerBox(error) << spaced(12);
    auto *name = keep->kept<SetupInput>(u"led-name"_s, [&] {
        return new SetupInput({ .hintText = tr2(ctx, u"Sharma Furniture House"_s, u"শর্মা ফার্নিচার হাউস"_s),
            .autofocus = !ledger,
            .maxLength = nameLongest,
            .key = u"led-name"_s });
    });
    // The mark on the kept box makes this happen once. Without it each later draw, such as one
    // after picking a group, would put the stored name back over what has been typed.
    if (ledger && name->property("filled").isNull()) {
        name->setText(ledger->name);
        name->setProperty("filled", true);
    }
    views << new FieldBox(tr2(ctx, u"Name"_s, u"নাম"_s), name) << spaced(partGap);
    views << groupPart(shown, now);
    if (now.showOpening(shown))
        views << spaced(partGap) << openingPart(shown);
    if (now.showParty())
        views << spaced(partGap) << partyPart();
    return views;
}

QList<QWidget *> LedgerDialog::groupPart(const AccBooks &shown, const LedgerChoice &now)
{
    const Ctx &ctx = this->ctx();
    auto *part = new QWidget;
    QVBoxLayout *column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The comma joins both calls into one statement, so the note and its spacing are both left out
    // when adding.
    if (ledger)
        column->addWidget(useNote()), column->addSpacing(10);
    // When the group can't change, the list is still shown, switched off, so that the present
    // group can be read.
    if (!now.canGroup()) {
        column->addWidget(groupList(shown, false));
    } else {
        column->addWidget(kindTiles(shown, now));
        const std::optional<LedgerKindPick> kind = LedgerKindPickGroups::of(group);
        // A loan can sit under two groups, so a second choice between them follows the tiles. It
        // is left out while the full list is open, where the group is picked directly.
        if (kind == LedgerKindPick::loan && !allGroups) {
            column->addSpacing(10);
            auto *chips = new QWidget;
            auto *row = new QHBoxLayout(chips);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(8);
            const auto chip = [&](const QString &label, const QString &code, const QString &key) {
                auto *one = new PickChip(label, group == code ? PickLook::on : PickLook::normal, [this, code] { pickGroup(code); });
                one->setObjectName(key);
                row->addWidget(one);
            };
            chip(tr2(ctx, u"From a bank"_s, u"ব্যাংক থেকে"_s), u"secured_loans"_s, u"led-loan-bank"_s);
            chip(tr2(ctx, u"From a person"_s, u"কারও কাছ থেকে"_s), u"unsecured_loans"_s, u"led-loan-person"_s);
            row->addStretch(1);
            column->addWidget(chips);
        }
        column->addSpacing(10);
        const AccGroup *chosen = shown.group(group);
        // If the books don't hold the group, its code is shown in place of a Tally name.
        const QString tally = chosen ? chosen->tally : group;
        auto *goesUnder = new TextBlock(tr2(ctx, u"Goes under "_s % tally % u" in Tally’s words",
                                            u"যাবে "_s % tally % u"-এ (Tally-র নামে)"),
            { .size = 12.5 }, &TolloraColors::muted);
        goesUnder->setObjectName(u"led-goes-under"_s);
        column->addWidget(goesUnder);
        column->addSpacing(6);
        auto *fold = new LinkButton(tr2(ctx, u"All Tally groups (for the accountant)"_s, u"সব Tally গ্রুপ (হিসাবরক্ষকের জন্য)"_s),
            [this] {
                // Only the view changes here; the group stays as picked. Picking from the list
                // doesn't close it either, as pickGroup leaves this flag alone.
                allGroups = !allGroups;
                requestDraw();
            },
            allGroups ? u"unfold_less"_s : u"unfold_more"_s);
        fold->setObjectName(u"led-all-groups"_s);
        column->addWidget(fold, 0, Qt::AlignLeft);
        if (allGroups)
            column->addWidget(groupList(shown, true));
    }
    return { new FieldBox(ledger ? tr2(ctx, u"Group"_s, u"গ্রুপ"_s) : tr2(ctx, u"What is it?"_s, u"এটা কী?"_s), part) };
}

QWidget *LedgerDialog::useNote() const
{
    if (!use) {
        auto *waiting = new MiniLoader(22);
        waiting->setObjectName(u"led-use-loading"_s);
        return waiting;
    }
    auto *note = new InfoNote(useWords(ctx(), *ledger, *use));
    note->setObjectName(u"led-use"_s);
    return note;
}

QWidget *LedgerDialog::kindTiles(const AccBooks &shown, const LedgerChoice &now)
{
    const Ctx &ctx = this->ctx();
    const std::optional<LedgerKindPick> shownKind = LedgerKindPickGroups::of(group);
    QList<QWidget *> tiles;
    for (const LedgerKindPick kind : LedgerKindPickGroups::all()) {
        // With the full list open no tile is marked, so the choice is shown in one place only.
        const bool marked = !allGroups && shownKind == kind;
        // The marked tile names the group really chosen, the others the one their kind starts in.
        // A loan moved to unsecured_loans therefore shows that group's Tally name on its tile.
        const AccGroup *of = shown.group(marked ? group : LedgerKindPickGroups::group(kind));
        tiles << new KindTile(kind, LedgerKindPickGroups::words(ctx, kind), of ? of->tally : QString(), marked,
            [this, kind, canGroup = now.canGroup()] {
                // A tap on the kind already held does nothing. Otherwise it would put a loan back
                // to its kind's first group and lose the choice made with the chips.
                if (!canGroup || LedgerKindPickGroups::of(group) == kind)
                    return;
                pickGroup(LedgerKindPickGroups::group(kind));
            });
    }
    auto *grid = new TileGrid(tiles);
    grid->setObjectName(u"led-kinds"_s);
    return grid;
}

QWidget *LedgerDialog::groupList(const AccBooks &shown, bool enabled)
{
    const Ctx &ctx = this->ctx();
    const QList<int> order = groupsByPosition(shown);
    QStringList items;
    // Stays -1, meaning no row is chosen, when the group isn't in the books.
    int chosen = -1;
    for (int place = 0; place < order.size(); ++place) {
        const AccGroup &one = shown.groups[order[place]];
        // An em space stands for the indent of a sub-group.
        items << (one.parent ? u"\u2003"_s : QString()) + AccWordsX::groupName(ctx, shown, one.code) + u" ("_s
                + one.tally + u')';
        if (one.code == group)
            chosen = place;
    }
    auto *list = new Dropdown({ .items = items,
        .chosen = chosen,
        .onChanged =
            [this, order, shown](int index) {
                // The index is a row of the list as it was drawn, so the order and the books of
                // that draw are captured by value; newer books could have other groups at the same
                // places. It is checked against the range before use.
                if (index >= 0 && index < order.size())
                    pickGroup(shown.groups[order[index]].code);
            },
        .semanticsLabel = tr2(ctx, u"Group"_s, u"গ্রুপ"_s),
        .key = u"led-group"_s });
    list->setEnabled(enabled);
    return list;
}

QWidget *LedgerDialog::openingPart(const AccBooks &shown)
{
    const Ctx &ctx = this->ctx();
    auto *amount = keep->kept<SetupInput>(u"led-opening-amount"_s, [] {
        // Whole rupees only: an opening with paise is set in the opening balances.
        return new SetupInput({ .hintText = u"0"_s,
            .inputFormatter = new DigitsFormatter(openingDigits),
            .key = u"led-opening-amount"_s });
    });
    // The hint only suggests a keypad to on-screen keyboards. The formatter above is what limits
    // the typed text.
    amount->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    auto *side = keep->kept<Segmented>(u"led-opening-side"_s, [this] {
        return new Segmented({ u"Dr"_s, u"Cr"_s }, debit ? 0 : 1, [this](int index) {
            debit = index == 0;
            requestDraw();
        }, 44);
    });
    // A kept control was built in an earlier draw, so its side is set again from `debit`, which is
    // what save sends.
    side->setSelected(debit ? 0 : 1);
    side->setFixedWidth(132);
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    line->addWidget(amount, 1);
    line->addWidget(side);
    const QString day = BookingWordsX::day(ctx, shown.settings->booksFrom);
    return new FieldBox(tr2(ctx, u"Opening balance on "_s % day, day % u"-এ শুরুর ব্যালেন্স"), row);
}

QWidget *LedgerDialog::partyPart()
{
    const Ctx &ctx = this->ctx();
    auto *mobile = keep->kept<SetupInput>(u"led-mobile"_s, [] {
        // Fourteen leaves room for spaces: the sample itself is 11 characters for 10 digits. save
        // strips the text to digits and checks the count.
        return new SetupInput({ .hintText = sampleMobile, .maxLength = 14, .key = u"led-mobile"_s });
    });
    mobile->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    auto *gstin = keep->kept<SetupInput>(u"led-gstin"_s, [] {
        return new SetupInput({ .hintText = u"19ABCDE1234F1Z5"_s, .maxLength = 15, .key = u"led-gstin"_s });
    });
    // The mark on the mobile box stands for both boxes, as they are made together. If they first
    // appear after a change of group, they are filled at that point.
    if (ledger && mobile->property("filled").isNull()) {
        mobile->setText(ledger->mobile);
        gstin->setText(ledger->gstin);
        mobile->setProperty("filled", true);
    }
    return pairRow({ new FieldBox(tr2(ctx, u"Mobile (for statements on WhatsApp)"_s,
                                      u"মোবাইল (হোয়াটসঅ্যাপে স্টেটমেন্টের জন্য)"_s),
                         mobile),
                       new FieldBox(tr2(ctx, u"GSTIN (if any)"_s, u"GSTIN (থাকলে)"_s), gstin) },
        onSheet, onSheet ? 14 : 12);
}

// Tiles, loan chips and the full list all end here. Only the member changes; the ledger's own
// group is kept for saveChanges to compare with.
void LedgerDialog::pickGroup(const QString &code)
{
    group = code;
    requestDraw();
}

// Gives an empty string when no box is kept under the key. The cast is unchecked, so the key must
// be one of a SetupInput.
QString LedgerDialog::boxText(const QString &key) const
{
    auto *box = static_cast<SetupInput *>(keep->find(key));
    return box ? box->text() : QString();
}

// The text shows at the top of the body from the next draw and stays until a later save passes its
// checks or fails with another text.
void LedgerDialog::fail(const QString &text)
{
    error = text;
    requestDraw();
}

// Checks run in order and stop at the first that fails: name, then mobile. An empty mobile passes,
// and the GSTIN is only trimmed and put in capitals. An existing ledger goes on to saveChanges, a
// new one is added here.
QCoro::Task<> LedgerDialog::save()
{
    if (!books.hasValue())
        co_return;
    const Ctx &ctx = this->ctx();
    const LedgerChoice now = choice();
    const QString name = boxText(u"led-name"_s).trimmed();
    if (name.isEmpty()) {
        fail(tr2(ctx, u"Write a name"_s, u"নাম লিখুন"_s));
        co_return;
    }
    // A hidden box does not count: a mobile typed before the group changed is neither checked nor sent.
    const QString mobile = now.showParty() ? typedDigits(boxText(u"led-mobile"_s)) : QString();
    if (!mobile.isEmpty() && mobile.size() != 10) {
        fail(tr2(ctx, u"A mobile number has 10 digits, like "_s % sampleMobile % u'.',
            u"মোবাইল নম্বর ১০ অঙ্কের, যেমন "_s % bnDigits(sampleMobile) % u"।"));
        co_return;
    }
    const QString gstin = now.showParty() ? boxText(u"led-gstin"_s).trimmed().toUpper() : QString();
    error.clear();
    requestDraw();
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    if (!api)
        co_return;
    // Made before the first wait, because the dialog may be closed and deleted while the server
    // answers. After each wait it has to be asked before any member is touched.
    const Alive alive(this);
    if (ledger) {
        auto changing = saveChanges(name, mobile, gstin);
        // saveChanges takes its strings by reference; they stay valid because this coroutine holds
        // them until the wait is over.
        co_await changing;
        co_return;
    }
    // An empty box reads as 0. The formatter's limit of 12 digits keeps the amount at
    // 999,999,999,999 or less, which fits a qint64 and which a double holds exactly.
    const qint64 opening = now.showOpening(books.value()) ? typedDigits(boxText(u"led-opening-amount"_s)).toLongLong() : 0;
    AccLedger made;
    try {
        auto adding = api->addLedger(name, group, double(opening), debit, mobile, gstin);
        made = co_await adding;
    } catch (const std::exception &e) {
        if (alive)
            fail(errorText(this->ctx(), e));
        co_return;
    }
    if (!alive || !frameView)
        co_return;
    refreshAccounts(container);
    Toast::show(frameView, tr2(this->ctx(), u"Ledger added: "_s, u"খাতা যোগ হলো: "_s) + made.name);
    // Closing the frame can delete the dialog with it, so the callback and the id are copied to
    // locals first, and nothing after the close touches a member.
    const AccGo opens = go;
    const QString id = made.id;
    Overlay::close(frameView, QVariant());
    if (opens)
        goLedger(opens, id);
}

// Sends what differs from the ledger as it was opened: the group in one call, name, mobile and
// GSTIN in another. With nothing changed it makes no call but still shows the message and closes.
// The API pointer isn't checked here, since save has just done so.
QCoro::Task<> LedgerDialog::saveChanges(const QString &name, const QString &mobile, const QString &gstin)
{
    const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
    const Alive alive(this);
    const bool booksThere = books.hasValue();
    const bool regroup = group != ledger->group;
    std::optional<AccLedger> last;
    try {
        // Both calls share one try, so if the move is refused the rename isn't sent, and the
        // dialog stays open with the error.
        if (regroup) {
            auto moving = api->setLedgerGroup(ledger->id, group);
            last = co_await moving;
        }
        if (name != ledger->name || mobile != ledger->mobile || gstin != ledger->gstin) {
            // GSTIN comes before mobile here, the other way round from addLedger. Both are
            // strings, so the compiler wouldn't notice a swap.
            auto renaming = api->renameLedger(ledger->id, name, gstin, mobile);
            last = co_await renaming;
        }
    } catch (const std::exception &e) {
        if (alive)
            fail(errorText(ctx(), e));
        co_return;
    }
    if (!alive || !frameView)
        co_return;
    const Ctx &ctx = this->ctx();
    // Takes the ledger from the last answer, or the opened one when no call was needed, so the
    // message carries the name as it now stands.
    const AccLedger &now = last ? *last : *ledger;
    refreshAccounts(container);
    QString words;
    if (regroup && booksThere) {
        const QString named = now.nameIn(AccWordsX::lang(ctx));
        const QString groupName = AccWordsX::groupName(ctx, books.value(), group);
        words = tr2(ctx, named % u" now goes under " % groupName, named % u" এখন " % groupName % u"-এ");
    } else {
        words = tr2(ctx, u"Ledger saved: "_s, u"খাতা সেভ হলো: "_s) + now.name;
    }
    Toast::show(frameView, words);
    Overlay::close(frameView, QVariant());
}

namespace {

void openLedgerDialog(ProviderContainer &container, QWidget *context, AccGo go, std::optional<QString> startGroup,
    std::optional<AccLedger> ledger)
{
    // The builder holds its own copies of the callback, group and ledger, so it doesn't depend on
    // this function's arguments. The container is held by reference and has to outlive it.
    const PanelBuilder build = [&container, go, startGroup, ledger](QWidget *opener, bool sheet) -> std::unique_ptr<QWidget> {
        // The plain `new` has an owner: the constructor made the dialog a child of the frame that
        // takeFrame returns.
        return (new LedgerDialog(container, opener, go, startGroup, ledger, sheet))->takeFrame();
    };
    showDeskPanel(context, build, LedgerDialog::windowWidth);
}

} // namespace

// With no kind given, no start group is passed and the dialog's own default applies.
void openAddLedger(ProviderContainer &container, QWidget *context, AccGo go, std::optional<LedgerKindPick> kind)
{
    openLedgerDialog(container, context, std::move(go),
        kind ? std::optional(LedgerKindPickGroups::group(*kind)) : std::nullopt, std::nullopt);
}

// Passes an empty callback, as only adding a ledger goes on to open it afterwards.
void openLedgerEdit(ProviderContainer &container, QWidget *context, const AccLedger &ledger)
{
    openLedgerDialog(container, context, {}, std::nullopt, ledger);
}

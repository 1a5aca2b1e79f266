/*
 * Paints one card for each group of dues, with its unpaid bills and its buttons, and makes them
 * pressable and readable to screen readers. setGroups and reword build the words of the cards,
 * layOut places their parts for a width and lists the presses, and painting, pressing and
 * paintedItems read those results. Layout is put off until needed: wordsChanged sets laidWidth to
 * -1, and the readers lay out again when it differs from the width at hand. Presses and
 * screen-reader items are tied by position, so layOut and paintedItems must walk a card in the
 * same order.
 */
#include "due_cards.h"

#include "bill_list_words.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/whatsapp_button.h"
#include "core/widgets/rise_in.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal cardGap = 12;
constexpr qreal cardPadding = 16;
constexpr qreal avatarSize = 42;
constexpr qreal avatarGap = 12;
constexpr qreal noteAbove = 4;
constexpr qreal noteEdge = 3;
constexpr qreal noteInset = 8;
constexpr qreal sectionGap = 10;
constexpr qreal actionGap = 8;
// The last number of days a due stays quiet: at 7 the pill is still muted, at 8 the bill counts as
// late and turns to the danger colours.
constexpr qint64 quietDays = 7;
constexpr QRgb takeInk = 0xFF1B1300;
const TextLook nameLook { .size = 15.5, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook mutedLook { .size = 12.5, .lineHeight = 1.35 };
const TextLook dueLabelLook { .size = 12 };
const TextLook groupDueLook { .size = 20, .weight = QFont::Bold };

// A bill's line.
constexpr QMarginsF billPadding { 4, 7, 4, 7 };
constexpr qreal billRadius = 10;
constexpr qreal billLineGap = 6;
constexpr qreal pillGap = 12;
constexpr QMarginsF pillPadding { 8, 2, 8, 2 };
constexpr int billWashAlpha = 14;
const TextLook numberLook { .size = 13.5, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook billDueLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook underLook { .size = 12, .lineHeight = 1.3 };

// layOutCard measures the pill with this look and paintBill draws with it; both must pass the same
// `phone`, or the words would not fit the pill made for them.
TextLook pillLook(bool phone) { return { .size = phone ? 12.5 : 11.5, .weight = QFont::DemiBold }; }

ButtonStyle takeStyle()
{
    return { .radius = 12,
        .padding = { 14, 8, 14, 8 },
        .minimum = { 40, 42 },
        .label = { .size = 14, .weight = QFont::DemiBold },
        .iconSize = 18,
        .gap = 6,
        .colors = [](const TolloraColors &c) {
            return ButtonColors { c.accent, Qt::transparent, QColor::fromRgba(takeInk), QColor(255, 255, 255, 30) };
        } };
}

// Built once and shared. The style holds a function for its colours and not the colours
// themselves, so a changed theme shows at the next paint.
const ButtonStyle &takeLook()
{
    static const ButtonStyle style = takeStyle();
    return style;
}

const ButtonStyle &remindLook()
{
    static const ButtonStyle style = WhatsAppOutlineButton::style([] { return true; });
    return style;
}

// A group with no list of numbers falls back to its single mobile, so the line still has a number
// part.
QString groupNumbers(const DueGroup &group)
{
    const QStringList numbers = group.mobiles.isEmpty() ? QStringList { group.mobile } : group.mobiles;
    QStringList shown;
    for (const QString &number : numbers)
        shown.append(showMobile(number));
    return shown.join(u" · "_s);
}

QString groupLine(const Ctx &ctx, const DueGroup &group)
{
    const QString days = dueDays(ctx, group.days);
    return groupNumbers(group) + u" · "_s + billCount(ctx, group.bills.size()) + u" · "_s
           + tr2(ctx, u"due for "_s + days, days + u" ধরে বাকি"_s);
}

// Names the numbers of the group other than its main mobile. With no other number there is no
// note, and layOutCard then leaves no room for one.
std::optional<QString> joinedNote(const Ctx &ctx, const DueGroup &group)
{
    QStringList others;
    for (const QString &number : group.mobiles)
        if (number != group.mobile)
            others.append(showMobile(number));
    if (others.isEmpty())
        return std::nullopt;
    const QString numbers = others.join(u", "_s);
    return tr2(ctx, numbers + u" joined in Accounts · money taken pays the oldest bill first, on either number"_s,
        numbers + u" হিসাবে জোড়া · টাকা নিলে যে নম্বরেরই হোক, পুরনো বিল আগে শোধ"_s);
}

// The guest leads the line only when given and different from the name on the card, which would
// otherwise be repeated under each bill.
QString billUnder(const Ctx &ctx, const DueGroup &group, const DueBill &bill, const QString &day)
{
    QStringList parts;
    if (!bill.guest.isEmpty() && bill.guest != group.name)
        parts.append(bill.guest);
    parts.append(day);
    parts.append(tr2(ctx, u"Bill total"_s, u"বিলের মোট"_s) + u' ' + L10nX::money(ctx, bill.total));
    return parts.join(u" · "_s);
}

} // namespace

// Takes the ledger id, else the mobile, else the place in the list counted from 1, so a third
// group with neither is "#3". Such a place key passes to another group when the order changes.
QString dueGroupKey(const DueGroup &group, int index)
{
    if (group.ledgerId && !group.ledgerId->isEmpty())
        return *group.ledgerId;
    if (!group.mobile.isEmpty())
        return group.mobile;
    return u"#"_s + QString::number(index + 1);
}

// One unpaid bill's words, and where its parts stand inside the card's padding.
struct DueCards::Bill {
    QString id;
    QString number;
    QString under;
    QString days;
    QString due;
    // Set only when the bill has a mobile and it is not the group's own; it then shows as a tag
    // under the bill.
    std::optional<QString> otherMobile;
    bool late = false;

    QRectF box;
    QRectF numberBox;
    QRectF underBox;
    QRectF tag;
    QRectF pill;
    QRectF dueBox;
};

// One guest's card: its words, and where its parts stand inside its padding.
struct DueCards::Card {
    // Position in `groups`, where the remind press looks the group up again.
    int group = 0;
    QString key;
    QString takeKey;
    QString name;
    QString line;
    std::optional<QString> note;
    QString dueLabel;
    QString due;
    QString takeLabel;
    QString remindLabel;
    // Empty when no money can be taken here; the take button is then left out of layout, presses,
    // items and painting alike.
    std::function<void()> pay;
    QList<Bill> bills;

    // Counted from the top of the widget, unlike the boxes below, which start at the corner inside
    // the card's padding.
    qreal y = 0;
    qreal height = 0;
    QRectF nameBox;
    QRectF lineBox;
    QRectF noteBox;
    QRectF dueLabelBox;
    QRectF dueBox;
    QRectF take;
    QRectF remind;
    // The first of its presses.
    int firstPress = 0;
};

// A bill line or a button of a card, in the view's coordinates.
struct DueCards::Press {
    enum class Kind { bill, take, remind };
    Kind kind;
    int card;
    // Position among the card's bills, or -1 for the two buttons.
    int bill;
    QRect place;
    // Among the items screen readers count.
    int accessible;
};

DueCards::DueCards(DuesListInputs inputs, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
    , inputs(std::move(inputs))
    , rise(this)
{
    setObjectName(u"due-cards"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::StrongFocus);
    installPaintedItemsAccessible();
}

DueCards::~DueCards() = default;

// Takes new groups and reuses the cards that did not change. Cards are kept only while `collect`
// stays the same, since each holds a pay action and a button label made under the former answer.
// The old groups are taken out along with the old cards, as buildCards compares the two by
// position.
void DueCards::setGroups(const QList<DueGroup> &next, bool collect, bool riseAgain)
{
    // A change at another desk touches a card or two: the others keep their words.
    QList<Card> kept = collect == mayCollect ? std::exchange(cards, {}) : QList<Card>();
    const QList<DueGroup> before = std::exchange(groups, next);
    mayCollect = collect;
    buildCards(std::move(kept), before);
    if (riseAgain)
        rise.replay();
}

// Every card's words, for a new language.
void DueCards::reword() { buildCards({}, {}); }

// A card for each group: the kept card where its group is unchanged, else a new one.
void DueCards::buildCards(QList<Card> kept, const QList<DueGroup> &before)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    QHash<QDate, QString> days;
    cards.clear();
    cards.reserve(groups.size());
    // A card is reused only at its old position, because its group index and its "#n" keys depend
    // on it. When A, B, C becomes B, C, position 0 compares A with B and both cards are built
    // anew. The size of `kept` is tested first, so reword, which passes two empty lists, never
    // reads `before`.
    for (int i = 0; i < groups.size(); ++i)
        cards.append(i < kept.size() && before[i] == groups[i] ? std::move(kept[i]) : cardOf(ctx, i, days));
    wordsChanged();
}

// -1 is not a real width, so the next reader lays out again. updateGeometry is needed as well as
// update, because new words can change the height and the parent has to ask for it afresh.
void DueCards::wordsChanged()
{
    laidWidth = -1;
    ++stamp;
    updateGeometry();
    update();
}

// Words the group at position `i`; the boxes stay empty until layOutCard fills them. `days` is
// shared by the cards of one build, so a date worded for one guest serves the next.
DueCards::Card DueCards::cardOf(const Ctx &ctx, int i, QHash<QDate, QString> &days) const
{
    const DueGroup &group = groups[i];
    Card card { .group = i,
        .key = dueGroupKey(group, i),
        .takeKey = u"due-take-"_s + (group.mobile.isEmpty() ? u"#"_s + QString::number(i + 1) : group.mobile),
        .name = group.name,
        .line = groupLine(ctx, group),
        .note = joinedNote(ctx, group),
        .dueLabel = tr2(ctx, u"Due"_s, u"বাকি"_s),
        .due = L10nX::money(ctx, group.due),
        .remindLabel = tr2(ctx, u"Remind on WhatsApp"_s, u"হোয়াটসঅ্যাপে মনে করান"_s) };
    // The button appears only if money may be collected, the caller gave a payAction and that
    // returned an action for this very group.
    card.pay = mayCollect && inputs.payAction ? inputs.payAction(group) : nullptr;
    if (card.pay)
        card.takeLabel = tr2(ctx, u"Take money"_s, u"টাকা নিন"_s) + u" · "_s + card.due;
    card.bills.reserve(group.bills.size());
    for (const DueBill &bill : group.bills) {
        // Many bills share a day: each day is worded once.
        const QDate made = bill.madeAt.toLocalTime().date();
        auto day = days.find(made);
        if (day == days.end())
            day = days.insert(made, BookingWordsX::day(ctx, made));
        card.bills.append({ .id = bill.id,
            .number = bill.number,
            .under = billUnder(ctx, group, bill, *day),
            .days = dueDays(ctx, bill.days),
            .due = L10nX::money(ctx, bill.due),
            .otherMobile = !bill.mobile.isEmpty() && bill.mobile != group.mobile ? std::optional(showMobile(bill.mobile))
                                                                                : std::nullopt,
            .late = bill.days > quietDays });
    }
    return card;
}

// Places the cards for one width and lists their presses anew. It runs from const readers, so what
// it writes is a cache that can be made again from the words at any time. Within a card the
// presses go bills, take, remind; paintCard counts on that order from firstPress.
void DueCards::layOut(int width) const
{
    laidWidth = width;
    ++stamp;
    presses.clear();
    qreal y = 0;
    int accessible = 0;
    for (int i = 0; i < cards.size(); ++i) {
        Card &card = cards[i];
        if (i > 0)
            y += cardGap;
        card.y = y;
        layOutCard(card, width - 2 * cardPadding);
        y += card.height;
        // The card, its note and its total, then each bill with its tag, then the buttons.
        const QPointF inner(cardPadding, card.y + cardPadding);
        // Steps past the items ahead of the bills. For a first card with a note and two bills, the
        // first of them tagged, the bills are items 3 and 5, take is 6 and remind is 7.
        accessible += 1 + (card.note ? 1 : 0) + 1;
        card.firstPress = int(presses.size());
        for (int b = 0; b < card.bills.size(); ++b) {
            presses.append({ Press::Kind::bill, i, b, card.bills[b].box.translated(inner).toAlignedRect(), accessible });
            accessible += card.bills[b].otherMobile ? 2 : 1;
        }
        if (card.pay)
            presses.append({ Press::Kind::take, i, -1, card.take.translated(inner).toAlignedRect(), accessible++ });
        presses.append({ Press::Kind::remind, i, -1, card.remind.translated(inner).toAlignedRect(), accessible++ });
    }
    // Rounded up, so a last card ending on a fraction of a pixel is not cut.
    laidHeight = int(std::ceil(y));
}

// Places one card from the top down: the guest line, the bills, the buttons. `width` is what
// remains inside the padding, and `y` carries the bottom of what has been placed so far.
void DueCards::layOutCard(Card &card, qreal width) const
{
    const bool phone = ScreenSizeX::isPhone(Ctx::forMeasuring(this));
    // The guest line: the avatar, the words, and the total at the end.
    const qreal endWidth = std::max(dueLabelLook.width(card.dueLabel), groupDueLook.width(card.due));
    const qreal wordsLeft = avatarSize + avatarGap;
    // A widget 360 wide leaves 328 inside the padding; with a total 80 wide the words get 328 - 54
    // - 12 - 80 = 182. The floor of 1 keeps the text from being measured at a zero or negative
    // width.
    const qreal wordsWidth = std::max<qreal>(1, width - wordsLeft - avatarGap - endWidth);
    card.nameBox = QRectF(wordsLeft, 0, wordsWidth, nameLook.paragraphHeight(card.name, wordsWidth));
    card.lineBox = QRectF(wordsLeft, card.nameBox.bottom(), wordsWidth, mutedLook.paragraphHeight(card.line, wordsWidth));
    qreal wordsBottom = card.lineBox.bottom();
    if (card.note) {
        // The note wraps in what the bar and its inset leave, 11 less than the words. paintCard
        // shifts the text by the same 11; if the two differed, the lines could wrap otherwise than
        // measured and outgrow the box.
        const qreal noteWidth = std::max<qreal>(1, wordsWidth - noteEdge - noteInset);
        card.noteBox = QRectF(wordsLeft, wordsBottom + noteAbove, wordsWidth, mutedLook.paragraphHeight(*card.note, noteWidth));
        wordsBottom = card.noteBox.bottom();
    }
    card.dueLabelBox = QRectF(width - endWidth, 0, endWidth, dueLabelLook.lineBox());
    card.dueBox = QRectF(width - endWidth, card.dueLabelBox.bottom(), endWidth, groupDueLook.lineBox());
    // The tallest of the avatar, the words and the total decides where the bills begin, so a
    // one-line name still clears the avatar.
    qreal y = std::max({ avatarSize, wordsBottom, card.dueBox.bottom() }) + sectionGap;

    // A line a bill: the number over a muted line and the other number's tag, then the days
    // pill and the due, both centred on the line.
    const TextLook pill = pillLook(phone);
    for (Bill &bill : card.bills) {
        const qreal dueWidth = billDueLook.width(bill.due);
        const qreal pillWidth = pill.width(bill.days) + pillPadding.left() + pillPadding.right();
        const qreal pillHeight = pill.lineBox() + pillPadding.top() + pillPadding.bottom();
        const qreal right = width - billPadding.right();
        // The due and the pill take their own widths at the end and the text gets the rest: at 328
        // wide, with a due of 60 and a pill of 50, that is 324 - 60 - 12 - 50 - 12 - 4 = 186.
        const qreal textWidth = std::max<qreal>(1, right - dueWidth - pillGap - pillWidth - pillGap - billPadding.left());
        const qreal top = y + billPadding.top();
        bill.numberBox = QRectF(billPadding.left(), top, textWidth, numberLook.lineBox());
        bill.underBox = QRectF(billPadding.left(), bill.numberBox.bottom() + billLineGap, textWidth,
            underLook.paragraphHeight(bill.under, textWidth));
        qreal bottom = bill.underBox.bottom();
        if (bill.otherMobile) {
            const QSizeF size = Tag::measure(*bill.otherMobile);
            bill.tag = QRectF(billPadding.left(), bottom + billLineGap, std::min(size.width(), textWidth), size.height());
            bottom = bill.tag.bottom();
        }
        // The height of the line is known only once its words and tag are placed, so the due and
        // the pill, which are centred on it, have to come after.
        bill.box = QRectF(0, y, width, bottom + billPadding.bottom() - y);
        const qreal middle = bill.box.center().y();
        bill.dueBox = QRectF(right - dueWidth, middle - billDueLook.lineBox() / 2, dueWidth, billDueLook.lineBox());
        bill.pill = QRectF(bill.dueBox.left() - pillGap - pillWidth, middle - pillHeight / 2, pillWidth, pillHeight);
        y = bill.box.bottom();
    }
    y += sectionGap;

    // The buttons: one under the other on phones, each the full width; else in wrapping runs.
    QList<std::pair<QRectF *, QSizeF>> actions;
    // The list points at the card's own boxes, which the loop below fills. Without a pay action
    // the take box keeps whatever it held, and nothing reads it.
    if (card.pay)
        actions.append({ &card.take, buttonFaceSize(takeLook(), card.takeLabel, true) });
    actions.append({ &card.remind, buttonFaceSize(remindLook(), card.remindLabel, true) });
    qreal x = 0;
    qreal runHeight = 0;
    qreal runTop = y;
    QList<QRectF *> run;
    // Closes a run of buttons: only now is its tallest button known, so each box is moved to stand
    // centred on that height.
    const auto endRun = [&] {
        for (QRectF *box : run)
            box->moveTop(runTop + (runHeight - box->height()) / 2);
        run.clear();
    };
    for (const auto &[box, size] : actions) {
        const qreal w = phone ? width : std::min(size.width(), width);
        // A button that would pass the edge opens a new run. With buttons 190 and 180 wide the
        // second ends at 378, so it stays beside the first at 600 wide and drops below at 360. The
        // test for an empty run keeps a first button as wide as the card from leaving a blank run
        // above it.
        if (!run.isEmpty() && (phone || x + w > width)) {
            endRun();
            runTop += runHeight + actionGap;
            x = 0;
            runHeight = 0;
        }
        *box = QRectF(x, runTop, w, size.height());
        x += w + actionGap;
        runHeight = std::max(runHeight, size.height());
        run.append(box);
    }
    // The loop closes a run only when another button follows, so the last one is closed here.
    endRun();
    // runTop is counted from inside the padding, so the padding of both top and bottom is added to
    // get the full card.
    card.height = runTop + runHeight + 2 * cardPadding;
}

// Asking about another width lays the cards out at that width and replaces the places in use. That
// is why each reader of places compares laidWidth with the real width first.
int DueCards::heightForWidth(int width) const
{
    if (width != laidWidth)
        layOut(width);
    return laidHeight;
}

// The height comes of heightForWidth; the hint lays nothing out at a width of its own.
QSize DueCards::sizeHint() const { return { 640, laidHeight }; }

QSize DueCards::minimumSizeHint() const { return { 0, 0 }; }

int DueCards::pressableCount() const
{
    if (laidWidth != width())
        layOut(width());
    return int(presses.size());
}

QRect DueCards::pressablePlace(int index) const
{
    if (laidWidth != width())
        layOut(width());
    // An index past the end gives an empty place, as a caller may still hold one from before the
    // cards changed.
    return index < presses.size() ? presses[index].place : QRect();
}

int DueCards::accessibleIndexOf(int index) const
{
    if (laidWidth != width())
        layOut(width());
    return index < presses.size() ? presses[index].accessible : 0;
}

void DueCards::pressPressable(int index)
{
    if (index >= presses.size())
        return;
    // Copied, since the action run below may bring a new layout, which clears `presses`.
    const Press press = presses[index];
    const Card &card = cards[press.card];
    switch (press.kind) {
    case Press::Kind::bill:
        if (inputs.openBill)
            inputs.openBill(card.bills[press.bill].id);
        break;
    case Press::Kind::take:
        if (card.pay)
            std::function<void()>(card.pay)(); // a copy: paying may set new dues
        break;
    case Press::Kind::remind:
        // The group is handed over as a copy, so it outlives a change of `groups` made while the
        // reminder is under way.
        if (inputs.remind)
            inputs.remind(DueGroup(groups[card.group]));
        break;
    }
}

// Lists what a screen reader meets, card by card: the card's words, its note, its total, each bill
// followed by its tag, then the buttons. layOut counts the same sequence, so an item added here
// needs a matching step there, or presses would point at their neighbours.
QList<PaintedItem> DueCards::paintedItems() const
{
    if (laidWidth != width())
        layOut(width());
    QList<PaintedItem> items;
    const auto at = [](const QRectF &box, const Card &card) {
        return box.translated(cardPadding, card.y + cardPadding).toAlignedRect();
    };
    for (int i = 0; i < cards.size(); ++i) {
        const Card &card = cards[i];
        items.append({ u"due-"_s + card.key, QRectF(0, card.y, width(), card.height).toAlignedRect(), QAccessible::StaticText,
            card.name + u", "_s + card.line });
        if (card.note)
            items.append({ u"due-joined-"_s + card.key, at(card.noteBox, card), QAccessible::StaticText, *card.note });
        items.append({ u"due-total-"_s + card.key, at(card.dueBox, card), QAccessible::StaticText,
            card.dueLabel + u' ' + card.due });
        for (const Bill &bill : card.bills) {
            items.append({ u"due-bill-"_s + bill.id, at(bill.box, card), QAccessible::Button,
                bill.number + u", "_s + bill.under + u", "_s + bill.days + u", "_s + bill.due, true });
            if (bill.otherMobile)
                items.append({ u"due-bill-mobile-"_s + bill.id, at(bill.tag, card), QAccessible::StaticText, *bill.otherMobile });
        }
        if (card.pay)
            items.append({ card.takeKey, at(card.take, card), QAccessible::Button, card.takeLabel, true });
        items.append({ u"due-remind-"_s + card.key, at(card.remind, card), QAccessible::Button, card.remindLabel, true });
    }
    return items;
}

// Presses the bill or button that carries this key. The items are fetched first because that also
// lays out when needed and so brings `presses` up to date. The key of a plain text, or an unknown
// one, presses nothing.
void DueCards::pressItem(const QString &key)
{
    const QList<PaintedItem> items = paintedItems();
    for (int i = 0; i < presses.size(); ++i)
        if (presses[i].accessible < items.size() && items[presses[i].accessible].key == key)
            return pressPressable(i);
}

QString DueCards::itemsName() const { return tr2(Ctx::forMeasuring(this), u"Dues"_s, u"বাকি"_s); }

QString DueCards::focusedItem() const
{
    const std::optional<int> index = keyboardItem();
    if (!index)
        return {};
    // Fetched before `presses` is read, for the layout it runs when the width or the words have
    // changed.
    const QList<PaintedItem> items = paintedItems();
    const int accessible = presses[*index].accessible;
    return accessible < items.size() ? items[accessible].key : QString();
}

bool DueCards::event(QEvent *event)
{
    const bool handled = PressableItemsView::event(event);
    // The words were made for the former context, so none of the cards is kept.
    if (contextArrived(this, event))
        reword();
    if (event->type() == QEvent::Show)
        rise.shown();
    return handled;
}

void DueCards::paintEvent(QPaintEvent *event)
{
    if (laidWidth != width())
        layOut(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the cards near the exposed part are painted. They stand in order of height on the page,
    // so a binary search finds the first whose bottom lies below the exposed top less one gap.
    // With cards at 0 to 200 and 212 to 400 and 230 exposed at the top, the search looks for 218
    // and starts at the second card.
    const QRect exposed = event->rect();
    // Cards reach past their box by their shadow; one gap either side takes it in.
    const auto from = std::upper_bound(cards.cbegin(), cards.cend(), qreal(exposed.top()) - cardGap,
        [](qreal y, const Card &card) { return y < card.y + card.height; });
    for (auto it = from; it != cards.cend() && it->y < exposed.bottom() + cardGap; ++it)
        paintCard(painter, *it, int(it - cards.cbegin()));
}

void DueCards::paintCard(QPainter &painter, const Card &card, int index) const
{
    // Cards beyond RiseIn::lastStaggered share its progress, so the end of a long list does not
    // wait its turn card by card.
    const double risen = rise.progress(std::min(index, RiseIn::lastStaggered));
    if (risen <= 0)
        return;
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    // The fade and both shifts below belong to this card alone; without the restore at the end the
    // next card would be drawn on top of them.
    painter.save();
    if (risen < 1) {
        painter.setOpacity(risen);
        // A card starts RiseIn::rise too low and comes up to its place: at 0.5 it is half faded in
        // and half that distance down.
        painter.translate(0, (1 - risen) * RiseIn::rise);
    }
    paintItemCard(painter, c, QRectF(0, card.y, width(), card.height));
    // From here on the boxes can be used as layOutCard left them, counted from inside the padding.
    painter.translate(cardPadding, card.y + cardPadding);
    Avatar::paint(painter, QRectF(0, 0, avatarSize, avatarSize), ctx, card.name, Tone::Blue);
    drawParagraph(painter, card.nameBox, nameLook, card.name, c.ink);
    drawParagraph(painter, card.lineBox, mutedLook, card.line, c.muted);
    if (card.note) {
        painter.fillRect(QRectF(card.noteBox.left(), card.noteBox.top(), noteEdge, card.noteBox.height()), c.accent);
        drawParagraph(painter, card.noteBox.adjusted(noteEdge + noteInset, 0, 0, 0), mutedLook, *card.note, c.muted);
    }
    drawTextLine(painter, card.dueLabelBox, dueLabelLook, card.dueLabel, c.muted, Qt::AlignRight);
    drawTextLine(painter, card.dueBox, groupDueLook, card.due, c.accentInk, Qt::AlignRight);
    // Walks the presses in the order layOut listed them, so each part gets its own look. With
    // firstPress 5 and two bills, the bills are 5 and 6, take is 7 and remind is 8.
    int press = card.firstPress;
    for (const Bill &bill : card.bills)
        paintBill(painter, bill, pressLook(press++));
    const QColor ring = c.primary;
    if (card.pay) {
        const PressLook look = pressLook(press++);
        paintButtonFace(painter, card.take, takeLook(), takeLook().colors(c), card.takeLabel,
            [](QPainter &p, const QRectF &box, const QColor &ink) {
                Icon::paint(p, box, u"account_balance_wallet"_s, ink, takeLook().iconSize);
            },
            look, look.focusRing ? ring : QColor());
    }
    // Without a take button `press` still stands just past the last bill, which is then the remind
    // press.
    const PressLook look = pressLook(press);
    paintButtonFace(painter, card.remind, remindLook(), remindLook().colors(c), card.remindLabel,
        [](QPainter &p, const QRectF &box, const QColor &) { WhatsAppOutlineButton::paintBubble(p, box, true); }, look,
        look.focusRing ? ring : QColor());
    painter.restore();
}

void DueCards::paintBill(QPainter &painter, const Bill &bill, const PressLook &look) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainterPath shape;
    shape.addRoundedRect(bill.box, billRadius, billRadius);
    // Painted before the words, so the wash lies under them.
    paintPressFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), billWashAlpha), c.primary, look);
    drawTextLine(painter, bill.numberBox, numberLook, bill.number, c.ink);
    drawParagraph(painter, bill.underBox, underLook, bill.under, c.muted);
    if (bill.otherMobile)
        Tag::paint(painter, bill.tag, ctx, *bill.otherMobile, Tone::Orange);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bill.late ? c.dangerSoft : c.disabled);
    painter.drawRoundedRect(bill.pill, bill.pill.height() / 2, bill.pill.height() / 2);
    // Takes off the padding layOutCard added around the measured words, which leaves them exactly
    // their own width.
    drawTextLine(painter, bill.pill.marginsRemoved(pillPadding), pillLook(ScreenSizeX::isPhone(ctx)), bill.days, bill.late ? c.danger : c.muted,
        Qt::AlignHCenter);
    drawTextLine(painter, bill.dueBox, billDueLook, bill.due, c.ink, Qt::AlignRight);
}

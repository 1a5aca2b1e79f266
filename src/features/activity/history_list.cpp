/*
 * Groups the records into days and lays them out as one flat run of entries, top to bottom:
 * headings, lines, open panels and the "Show more" place. Painting, the keyboard, presses and
 * screen readers all read that same run. A change to the records, names, times or an opening goes
 * through changed(), which drops the layout, and whoever needs it next has it built again by
 * ensureLaidOut(). Line faces are worded when first asked for and kept until the language or the
 * names change. Where pressable lines may come or go, the keyboard's key is taken before the
 * change and looked up after it.
 */
#include "history_list.h"

#include "activity_history.h"
#include "core/format/l10n_x.h"
#include "core/format/relative_time.h"
#include "core/motion/animation.h"
#include "core/motion/easing.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/rise_in.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A day's card: its padding, its heading and the room between cards.
constexpr qreal cardPadX = 18;
constexpr qreal cardPadTop = 16;
constexpr qreal cardPadBottom = 8;
constexpr qreal headBelow = 4;
constexpr qreal cardGap = 14;
const TextLook headLook { .size = 16, .weight = 600 };

// "Show more": an outlined button as the program's others.
constexpr qreal moreHeight = 48;
constexpr qreal moreMinWidth = 64;
constexpr qreal morePadX = 16;
constexpr qreal moreRadius = 12;
const TextLook moreLook { .size = 15, .weight = 600 };

QString moreWords(const Ctx &ctx) { return tr2(ctx, u"Show more"_s, u"আরও দেখুন"_s); }

// The shape lies one pixel inside the box on each side, so a 100 by 48 box gives one of 98 by 46.
QPainterPath roundedShape(const QRectF &box, qreal corner)
{
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(1, 1, -1, -1), corner, corner);
    return shape;
}

} // namespace

// The state of one line that has been opened at least once. It is held by shared pointer so that
// setItems can carry it into a new table with its animation still running.
struct HistoryList::Opening {
    explicit Opening(QWidget *owner)
        : growth(owner, 0)
    { }

    // From 0, closed, to 1, fully open; layOut multiplies the panel's height by it.
    ValueAnimation growth;
    // Worded when first drawn in a language.
    std::optional<PanelFace> face;
    // The language `face` was worded in; layOut words it again when the context's differs.
    std::optional<Language> wordedIn;
};

HistoryList::HistoryList(std::function<void()> onMore, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Tab)
    , onMore(std::move(onMore))
    , rise(this)
    , loader(new BrandLoader(loaderSize, {}, this))
{
    setObjectName(u"activity-list"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The height follows from the width, so layouts must ask heightForWidth instead of taking the
    // size hint's height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::StrongFocus);
    loader->hide();
    installPaintedItemsAccessible();
}

HistoryList::~HistoryList() = default;

// Keys are made from the record's id, not its position, so they still match after the records are
// read again: id 42 gives "activity-42".
QString HistoryList::keyOf(qint64 id) { return u"activity-"_s + QString::number(id); }

QString HistoryList::panelKeyOf(qint64 id) { return u"activity-open-"_s + QString::number(id); }

// With `from` at 0 the days and faces are built afresh. With a later `from`, the records before it
// must be the ones already shown, in the same order, because their groups and faces are kept as
// they are.
void HistoryList::setItems(const QList<ActivityItem> &items, qsizetype from)
{
    // Taken before anything changes: the key is read through the old layout and the old records.
    const QString held = keyboardKey();
    const Ctx &ctx = Ctx::forMeasuring(this);
    // The cards rise in on the list's first showing and for the days a page adds; a list read
    // again over one shown stands in place.
    const bool readAgain = from == 0 && !records.isEmpty();
    if (from == 0) {
        groups.clear();
        faces.clear();
        // Lines still listed stay open.
        QHash<qint64, std::shared_ptr<Opening>> kept;
        for (const ActivityItem &item : items)
            if (const auto open = openings.constFind(item.id); open != openings.cend())
                kept.insert(item.id, *open);
        openings = std::move(kept);
    }
    records = items;
    // When a page is added, the faces already worded stay and the new places are empty until
    // faceOf fills them.
    faces.resize(size_t(records.size()));
    risingFrom = int(groups.size());
    // A page can end in the middle of a day. If the last card holds 3 lines of a day and the new
    // page starts with 2 more under the same heading, that card grows to 5 and no second card is
    // made.
    for (const DayRun &run : dayRuns(ctx, records, from)) {
        if (!groups.isEmpty() && groups.last().heading == run.heading)
            groups.last().count += run.count;
        else
            groups.append({ run.first, run.count, run.heading });
    }
    // With risingFrom past the last group, riseOf gives 1 for all of them and nothing moves. The
    // animation is replayed just when new groups were added, not when a page merely lengthened the
    // last one.
    if (readAgain)
        risingFrom = int(groups.size());
    else if (risingFrom < groups.size())
        rise.replay();
    // The layout must be dropped first, since keepKeyboard looks for the key in the new one.
    changed();
    keepKeyboard(held);
}

void HistoryList::setNames(const QHash<QString, QString> &value)
{
    names = value;
    // With no language recorded, the next faceOf call empties all the faces and words them with
    // the new names.
    wordedIn.reset();
    changed();
}

void HistoryList::setMore(More value)
{
    if (value == more)
        return;
    // "Show more" stops being pressable while a page loads. With 20 lines it is pressable 20,
    // counted from 0; once it is gone the keyboard lands on 19, the last line.
    const QString held = keyboardKey();
    more = value;
    changed();
    keepKeyboard(held);
}

// Headings are named again from each group's first record. Faces already worded just have their
// time redone; an empty one gets the current wording when it is first asked for.
void HistoryList::retitle()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    for (Group &group : groups)
        group.heading = dayLabel(ctx, records[group.first].createdAt);
    for (qsizetype at = 0; at < qsizetype(faces.size()); ++at)
        if (faces[size_t(at)])
            faces[size_t(at)]->retime(ctx, records[at]);
    changed();
}

QStringList HistoryList::headings() const
{
    QStringList titles;
    for (const Group &group : groups)
        titles << group.heading;
    return titles;
}

// Goes by where the animation is heading, so a line counts as closed from the moment it starts to
// close, though its panel is still in view.
bool HistoryList::isOpen(qint64 id) const
{
    const auto open = openings.constFind(id);
    return open != openings.cend() && (*open)->growth.target() > 0;
}

// The reference points into `faces` and holds until that vector is resized or cleared, or the face
// is emptied for a new language or new names.
const LineFace &HistoryList::faceOf(qsizetype item) const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    if (wordedIn != ctx.language) {
        wordedIn = ctx.language;
        std::fill(faces.begin(), faces.end(), std::nullopt);
    }
    std::optional<LineFace> &face = faces[size_t(item)];
    if (!face)
        face.emplace(ctx, records[item], names);
    return *face;
}

// An opening is created at the line's first press and kept after closing, with its growth at 0,
// which layOut skips.
void HistoryList::flip(qint64 id)
{
    std::shared_ptr<Opening> &open = openings[id];
    if (!open) {
        open = std::make_shared<Opening>(this);
        // The panel's height differs from frame to frame and moves all that lies below it, so each
        // frame needs a new layout, not just a repaint.
        open->growth.onFrame([this] { changed(); });
    }
    // Read from the target, so a press in the middle of closing opens the line again from where it
    // stands.
    const bool opening = open->growth.target() <= 0;
    const Motion how = reduceMotion(Ctx::forMeasuring(this)) ? Motion::Instant : Motion::Animated;
    open->growth.animateTo(opening ? 1 : 0, PanelFace::openDuration, Easing::standard, how);
}

void HistoryList::changed()
{
    // No widget is -1 wide, so the next ensureLaidOut or heightForWidth is bound to lay out. This
    // comes before placeLoader, which would otherwise place the loader by the old entries.
    laidWidth = -1;
    ++stamp;
    updateGeometry();
    placeLoader();
    update();
}

void HistoryList::ensureLaidOut() const
{
    if (laidWidth != width())
        layOut(width());
}

// Fills the mutable layout for any width asked, which need not be the widget's own. laidWidth
// records which one it was, so ensureLaidOut notices when a layout's trial width has replaced the
// real one.
void HistoryList::layOut(int width) const
{
    laidWidth = width;
    entries.clear();
    cards.clear();
    pressables.clear();
    const qreal inner = std::max<qreal>(1, width - cardPadX * 2);
    const Ctx &ctx = Ctx::forMeasuring(this);
    qreal y = 0;
    // Links both ways: `pressables` holds the entry's index and the entry holds its place in
    // `pressables`. A loader takes the "more" entry but is not pressable.
    const auto add = [&](Entry entry) {
        if (entry.kind == Entry::Kind::line || (entry.kind == Entry::Kind::more && more == More::button)) {
            entry.pressable = int(pressables.size());
            pressables.append(int(entries.size()));
        }
        entries.append(entry);
    };
    for (int g = 0; g < groups.size(); ++g) {
        const Group &group = groups[g];
        const qreal top = y;
        // The first entry's index is known now; the card's box is filled in once its lines have
        // been measured.
        cards.append({ int(entries.size()), QRectF() });
        y += cardPadTop;
        add({ Entry::Kind::head, QRectF(cardPadX, y, inner, headLook.lineBox()), g });
        y += headLook.lineBox() + headBelow;
        for (qsizetype at = group.first; at < group.first + group.count; ++at) {
            const qreal line = faceOf(at).heightAt(inner);
            add({ Entry::Kind::line, QRectF(cardPadX, y, inner, line), g, at });
            y += line;
            const auto open = openings.constFind(records[at].id);
            if (open == openings.cend() || (*open)->growth.value() <= 0)
                continue;
            Opening &opening = **open;
            if (opening.wordedIn != ctx.language) {
                opening.wordedIn = ctx.language;
                opening.face.emplace(ctx, records[at]);
            }
            // A panel 61 high at half its growth takes 31: 30.5 rounded up to a whole pixel.
            const qreal panel = std::ceil(opening.face->heightAt(inner) * opening.growth.value());
            add({ Entry::Kind::panel, QRectF(cardPadX, y, inner, panel), g, at });
            y += panel;
        }
        y += cardPadBottom;
        cards.last().second = QRectF(0, top, width, y - top);
        y += cardGap;
    }
    // Without records neither the button nor the loader is shown, whatever `more` says.
    if (more != More::none && !groups.isEmpty()) {
        const qreal wide = more == More::loading
            ? loaderSize
            : std::max(moreMinWidth, std::ceil(moreLook.width(moreWords(ctx))) + morePadX * 2);
        const qreal high = more == More::loading ? loaderSize : moreHeight;
        add({ Entry::Kind::more, QRectF((width - wide) / 2, y, wide, high) });
        y += high;
    } else if (!groups.isEmpty()) {
        // Takes back the gap left after the last card. Cards of 100 and 80 end at 208 in the loop
        // and at 194 here; with a button the gap stays and the button ends at 256.
        y -= cardGap;
    }
    laidHeight = int(std::ceil(y));
}

int HistoryList::heightForWidth(int width) const
{
    if (width != laidWidth)
        layOut(width);
    return laidHeight;
}

QSize HistoryList::sizeHint() const { return { 600, heightForWidth(std::max(width(), 1)) }; }

void HistoryList::placeLoader()
{
    loader->setVisible(more == More::loading && !groups.isEmpty());
    if (!loader->isVisible())
        return;
    ensureLaidOut();
    // The loader's place is the last entry: layOut adds it at the end under the same conditions
    // that make the loader visible here.
    loader->setGeometry(entries.last().box.toAlignedRect());
}

void HistoryList::resizeEvent(QResizeEvent *event)
{
    PressableItemsView::resizeEvent(event);
    placeLoader();
}

bool HistoryList::event(QEvent *event)
{
    const bool handled = PressableItemsView::event(event);
    if (contextArrived(this, event)) {
        // The faces are kept and just their times redone; a change of language is caught later in
        // faceOf.
        for (qsizetype at = 0; at < qsizetype(faces.size()); ++at)
            if (faces[size_t(at)])
                faces[size_t(at)]->retime(Ctx::forMeasuring(this), records[at]);
        changed();
    }
    if (event->type() == QEvent::Show)
        rise.shown();
    return handled;
}

// Empty when the keyboard is on no item, and keepKeyboard then does nothing.
QString HistoryList::keyboardKey() const
{
    const std::optional<int> at = keyboardItem();
    if (!at)
        return {};
    ensureLaidOut();
    const Entry &entry = entries[pressables[*at]];
    return entry.kind == Entry::Kind::more ? moreKey : keyOf(records[entry.item].id);
}

void HistoryList::keepKeyboard(const QString &key)
{
    if (key.isEmpty())
        return;
    ensureLaidOut();
    for (int at = 0; at < pressables.size(); ++at) {
        const Entry &entry = entries[pressables[at]];
        if ((entry.kind == Entry::Kind::more ? moreKey : keyOf(records[entry.item].id)) == key)
            return keepKeyboardOn(at);
    }
    // Its line is gone: the keyboard stays where it stood, on what stands there now.
    if (!pressables.isEmpty())
        keepKeyboardOn(std::min(*keyboardItem(), int(pressables.size()) - 1));
}

int HistoryList::pressableCount() const
{
    ensureLaidOut();
    return int(pressables.size());
}

QRect HistoryList::pressablePlace(int index) const
{
    ensureLaidOut();
    return entries[pressables[index]].box.toAlignedRect();
}

void HistoryList::pressPressable(int index)
{
    ensureLaidOut();
    const Entry &entry = entries[pressables[index]];
    if (entry.kind == Entry::Kind::more)
        return onMore();
    flip(records[entry.item].id);
}

// paintedItems gives one item for each entry in the same order, so an entry's index is also its
// index for screen readers. Adding or leaving out an item there would break this.
int HistoryList::accessibleIndexOf(int index) const
{
    ensureLaidOut();
    return pressables[index];
}

QString HistoryList::itemsName() const
{
    const Ctx &ctx = Ctx::of(this);
    return tr2(ctx, u"History"_s, u"ইতিহাস"_s);
}

QString HistoryList::focusedItem() const { return keyboardKey(); }

QList<PaintedItem> HistoryList::paintedItems() const
{
    ensureLaidOut();
    const Ctx &ctx = Ctx::of(this);
    QList<PaintedItem> items;
    items.reserve(entries.size());
    for (const Entry &entry : std::as_const(entries)) {
        const QRect place = entry.box.toAlignedRect();
        switch (entry.kind) {
        case Entry::Kind::head:
            items.append({ u"activity-day-"_s + QString::number(records[groups[entry.group].first].id), place,
                QAccessible::Heading, groups[entry.group].heading });
            break;
        case Entry::Kind::line: {
            const qint64 id = records[entry.item].id;
            items.append({ .key = keyOf(id),
                .rect = place,
                .role = QAccessible::Button,
                .name = faceOf(entry.item).spoken(),
                .pressable = true,
                .expandable = true,
                .expanded = isOpen(id) });
            break;
        }
        case Entry::Kind::panel:
            // The face is there: layOut words it before it adds a panel entry.
            items.append({ panelKeyOf(records[entry.item].id), place, QAccessible::StaticText,
                openings.value(records[entry.item].id)->face->spoken() });
            break;
        case Entry::Kind::more:
            if (more == More::button)
                items.append({ moreKey, place, QAccessible::Button, moreWords(ctx), true });
            else
                items.append({ u"activity-loading"_s, place, QAccessible::ProgressBar, loader->accessibleName() });
            break;
        }
    }
    return items;
}

// Headings, panels and the loader are not among the pressables, so their keys, like unknown ones,
// do nothing.
void HistoryList::pressItem(const QString &key)
{
    ensureLaidOut();
    for (int at = 0; at < pressables.size(); ++at) {
        const Entry &entry = entries[pressables[at]];
        if ((entry.kind == Entry::Kind::more ? moreKey : keyOf(records[entry.item].id)) == key)
            return pressPressable(at);
    }
}

// The delay is counted from the first rising group: with risingFrom at 3, group 5 takes the
// progress of place 2.
double HistoryList::riseOf(int group) const { return group < risingFrom ? 1 : rise.progress(group - risingFrom); }

void HistoryList::paintEvent(QPaintEvent *event)
{
    ensureLaidOut();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    // The cards are in order from the top, so a binary search finds the first one whose bottom is
    // below the exposed top; the loop stops at the first that starts under it.
    const auto from = std::upper_bound(cards.cbegin(), cards.cend(), qreal(exposed.top()),
        [](qreal y, const std::pair<int, QRectF> &card) { return y < card.second.bottom(); });
    for (auto it = from; it != cards.cend() && it->second.top() <= exposed.bottom(); ++it)
        paintGroup(painter, int(it - cards.cbegin()), exposed);
    // "Show more" lies outside the cards and is drawn here; the loader is a child widget that
    // draws itself.
    if (!entries.isEmpty() && entries.last().kind == Entry::Kind::more && more == More::button)
        paintMore(painter, entries.last());
}

void HistoryList::paintGroup(QPainter &painter, int group, const QRect &exposed) const
{
    const double risen = riseOf(group);
    if (risen <= 0)
        return;
    const QRectF card = cards[group].second;
    painter.save();
    painter.translate(0, card.top());
    // The card is painted in its own coordinates, so the painter moves down to its top and the
    // exposed area moves up by as much.
    paintListCard(
        painter, Ctx::of(this).colors, width(), int(card.height()), exposed.translated(0, -int(card.top())), risen);
    painter.restore();
    painter.save();
    // At a quarter of the way the lines have an opacity of 0.25 and stand three quarters of
    // RiseIn::rise too low.
    if (risen < 1) {
        painter.setOpacity(risen);
        painter.translate(0, (1 - risen) * RiseIn::rise);
    }
    // For the last group this takes in the "more" entry too, which paintEntry passes over.
    const int end = group + 1 < cards.size() ? cards[group + 1].first : int(entries.size());
    const auto first = std::upper_bound(entries.cbegin() + cards[group].first, entries.cbegin() + end,
        qreal(exposed.top()), [](qreal y, const Entry &entry) { return y < entry.box.bottom(); });
    for (auto it = first; it != entries.cbegin() + end && it->box.top() <= exposed.bottom(); ++it)
        paintEntry(painter, *it);
    painter.restore();
}

void HistoryList::paintEntry(QPainter &painter, const Entry &entry) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &colors = ctx.colors;
    painter.save();
    switch (entry.kind) {
    case Entry::Kind::head:
        drawTextLine(painter, entry.box, headLook, groups[entry.group].heading, colors.ink);
        break;
    case Entry::Kind::line: {
        painter.translate(entry.box.topLeft());
        // The divider parts a line from the one above it, so a day's first line has none.
        const bool divider = entry.item != groups[entry.group].first;
        faceOf(entry.item).paint(painter, entry.box.width(), colors, ctx, divider);
        const PressLook look = pressLook(entry.pressable);
        paintPressFeedback(painter, roundedShape(QRectF(QPointF(), entry.box.size()), 10), colors.barHover,
            look.focusRing ? colors.primary : QColor(), look);
        break;
    }
    case Entry::Kind::panel:
        // The face paints at its full height while the box is still growing, so it is cut to the
        // box. The clip is set before the painter moves because the box is in the list's
        // coordinates.
        painter.setClipRect(entry.box);
        painter.translate(entry.box.topLeft());
        openings.value(records[entry.item].id)->face->paint(painter, entry.box.width(), colors);
        break;
    case Entry::Kind::more:
        break;
    }
    painter.restore();
}

void HistoryList::paintMore(QPainter &painter, const Entry &entry) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &colors = ctx.colors;
    // Half a pixel in on each side, a one-pixel outline falls on whole pixels and stays inside the
    // box.
    const QRectF box = entry.box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setPen(QPen(colors.line, 1));
    painter.setBrush(colors.surface);
    painter.drawRoundedRect(box, moreRadius, moreRadius);
    drawTextLine(painter, entry.box, moreLook, moreWords(ctx), colors.ink, Qt::AlignHCenter);
    const PressLook look = pressLook(entry.pressable);
    paintPressFeedback(painter, roundedShape(entry.box, moreRadius), colors.barHover,
        look.focusRing ? colors.primary : QColor(), look);
    painter.restore();
}

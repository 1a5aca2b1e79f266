/*
 * Draws the phone day book: vouchers as painted lines grouped under day heads, plus the day
 * buttons of a strip and a period chip. show() stores the vouchers and their day groups, and
 * layOut() turns both into one flat run of entries, each with a top and a height. Painting, taps,
 * box placement and the accessible items all read those entries, so what is seen, pressed and
 * spoken stays in step. Entries hold indexes into the stored vouchers and days, not copies, so
 * they hold good only until the next show(). An opened line is followed by a real widget, for
 * which the painted list just leaves room.
 */
#include "phone_day_book.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tone.h"
#include "core/widgets/lists/painted_list.h"
#include "features/accounts/accounts_words.h"
#include "day_list_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr QMarginsF headSpace { 4, 10, 4, 8 };
constexpr QMarginsF lineSpace { 12, 10, 14, 10 };
constexpr qreal iconBox = 38;
constexpr qreal iconCorner = 11;
constexpr qreal iconSize = 19;
constexpr qreal gapAfterIcon = 12;
constexpr qreal gapBeforeAmount = 8;
constexpr qreal boxBelow = 12;
// Stands in for a box's height while its widget does not exist or reports no height of its own;
// layOut() replaces it with the real height on a later pass.
constexpr qreal phoneBoxGuess = 140;
constexpr qreal emptyPad = 18;
constexpr qreal moreRoom = 60;
constexpr qreal cardGapBelow = 6;
const TextLook phoneHeadLook { .size = 12, .weight = QFont::Bold, .lineHeight = 1.3, .letterSpacing = 0.6 };
const TextLook phoneHeadFigures { .size = 12, .lineHeight = 1.3, .tabular = true };
const TextLook phoneNameLook { .size = 14.5, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook phoneUnderLook { .size = 12, .lineHeight = 1.3 };
const TextLook phoneAmountLook { .size = 14.5, .weight = QFont::ExtraBold, .lineHeight = 1.3, .tabular = true };
const TextLook phoneEmptyLook { .size = 13.5, .lineHeight = 1.4 };
const TextLook stripNameLook { .size = 11.5, .lineHeight = 1.3 };
const TextLook stripDayLook { .size = 17, .weight = QFont::ExtraBold, .lineHeight = 1.25 };
const TextLook chipLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };

bool isCancelled(const Voucher &voucher) { return voucher.status == u"cancelled"_s; }

// The type picks both tone and icon, and an unknown type keeps the muted document look. The
// expense check comes last and changes the icon alone, so a payment marked as expense stays orange
// but shows the wallet.
std::pair<Tone, QString> toneOf(const Voucher &voucher)
{
    Tone tone = Tone::Muted;
    QString icon = u"description"_s;
    if (voucher.type == u"sales"_s) {
        tone = Tone::Blue;
        icon = u"receipt_long"_s;
    } else if (voucher.type == u"receipt"_s) {
        tone = Tone::Green;
        icon = u"arrow_downward"_s;
    } else if (voucher.type == u"payment"_s) {
        tone = Tone::Orange;
        icon = u"arrow_upward"_s;
    } else if (voucher.type == u"contra"_s) {
        icon = u"swap_horiz"_s;
    }
    if (voucher.expense)
        icon = u"account_balance_wallet"_s;
    return { tone, icon };
}

// layOut() gives each voucher line this height, and paintLine() takes the same margins off again
// and stacks the same two text boxes, so a change to either look or to the margins must suit both.
qreal lineHeight() { return lineSpace.top() + phoneNameLook.lineBox() + phoneUnderLook.lineBox() + lineSpace.bottom(); }

QString headFigures(const Ctx &ctx, const PhoneDay &day)
{
    // The day's totals are kept in paise, and the division is done in double so that no part of a
    // rupee is lost before formatting: 125050 becomes 1250.5.
    return u"Dr "_s + AccWordsX::rupees(ctx, double(day.debitPaise) / 100) + u" · Cr "_s
        + AccWordsX::rupees(ctx, double(day.creditPaise) / 100);
}

} // namespace

QString weekdayShort(const Ctx &ctx, int weekday)
{
    static const char *const en[] { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
    static const char *const bn[] { "সোম", "মঙ্গল", "বুধ", "বৃহঃ", "শুক্র", "শনি", "রবি" };
    // Clamping keeps the index inside both seven-item tables. Monday, 1, gives index 0, and an
    // invalid QDate, whose dayOfWeek() is 0, also lands on Monday instead of reading before the
    // table.
    const int at = std::clamp(weekday, 1, 7) - 1;
    return tr2(ctx, QString::fromUtf8(en[at]), QString::fromUtf8(bn[at]));
}

// The base class is built before the members, so it reads taps.box from the parameter while that
// is still whole; only then is the parameter moved into the member. In the constructor body the
// name would mean the emptied parameter.
PhoneDayList::PhoneDayList(PhoneListTaps taps, QWidget *parent)
    : BoxedRows(taps.box, parent)
    , taps(std::move(taps))
{
    setObjectName(u"dk-phone-list"_s);
    installPaintedItemsAccessible();
}

void PhoneDayList::show(PhoneListView next, DayBookShown nextShown)
{
    view = std::move(next);
    shown = std::move(nextShown);
    // The groups address vouchers by first index and count, so they are worked out from the new
    // list straight after it is stored. Old groups over a shorter list would point past its end.
    days = phoneDays(shown);
    // Only vouchers in the current list are gathered, so an id that is still in view.open but no
    // longer listed asks for no box. In detailed mode each listed voucher asks for one.
    QSet<QString> wanted;
    for (const Voucher &voucher : std::as_const(shown.vouchers))
        if (view.detailed || view.open.contains(voucher.id))
            wanted.insert(voucher.id);
    keepBoxes(wanted);
    relaid();
}

// Builds the entries from top to bottom for one width. It is const because const queries such as
// placeOf() and paintedItems() call it when the width has changed since the last pass; the results
// therefore live in mutable members.
void PhoneDayList::layOut(int width) const
{
    laidWidth = width;
    entries.clear();
    qreal y = 0;
    // The lambda sets the top of each entry from the running y, so the 0 given as y in the calls
    // below is only a placeholder. Entries must be added in the order they appear on screen.
    const auto add = [&](Entry entry) {
        entry.y = y;
        y += entry.h;
        entries.append(entry);
    };
    if (shown.vouchers.isEmpty()) {
        const Ctx &ctx = Ctx::forMeasuring(this);
        // The text is measured at the width left after padding on both sides, the same inset
        // paintEvent() draws it with; a different inset would wrap the text at other places than
        // the height allows for.
        add({ Entry::Kind::empty, 0,
            2 * emptyPad + phoneEmptyLook.paragraphHeight(noVouchersText(ctx, view.filtered), width - 2 * emptyPad) });
    }
    // Both side margins come off the width, so 360 leaves 336. The floor of 0 covers a widget
    // narrower than its margins, as before it is first sized.
    const qreal boxWidth = std::max<qreal>(0, width - 2 * boxSide);
    for (int d = 0; d < days.size(); ++d) {
        add({ Entry::Kind::head, 0, headSpace.top() + phoneHeadLook.lineBox() + headSpace.bottom(), -1, d });
        const PhoneDay &day = days[d];
        for (int i = day.first; i < day.first + day.count; ++i) {
            // The last voucher of the group is flagged so that paintLine() can leave out its
            // divider. With first 3 and count 2, the lines are 3 and 4, and 4 carries the flag.
            add({ Entry::Kind::line, 0, lineHeight(), i, d, i == day.first + day.count - 1 });
            const Voucher &voucher = shown.vouchers[i];
            if (view.detailed || view.open.contains(voucher.id)) {
                // The lookup gives null both for a box not yet made and for one already destroyed,
                // since QPointer clears itself. Either way the guess of 140 holds the room, making
                // the entry 152 high with the space below.
                const QPointer<QWidget> made = boxes.value(voucher.id);
                const qreal h = made ? made->heightForWidth(int(boxWidth)) : phoneBoxGuess;
                add({ Entry::Kind::box, 0, (h > 0 ? h : phoneBoxGuess) + boxBelow, i, d });
            }
        }
        // This gap belongs to no entry, so a tap there finds nothing and the day's card ends above
        // it.
        y += cardGapBelow;
    }
    if (shown.more)
        add({ Entry::Kind::more, 0, moreRoom });
    laidHeight = int(std::ceil(y));
}

QSize PhoneDayList::sizeHint() const { return { 360, heightForWidth(std::max(width(), 1)) }; }

void PhoneDayList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Positions depend on the width alone, so a change of height skips the layout. When the width
    // does change, the entries must be rebuilt before placeBoxes(), which reads its positions from
    // them.
    if (width() != laidWidth) {
        layOut(width());
        fitHeight();
        placeBoxes();
        updateGeometry();
    }
    makeBoxesInView();
}

void PhoneDayList::placeBoxes()
{
    for (const Entry &e : std::as_const(entries))
        if (e.kind == Entry::Kind::box)
            if (QWidget *box = boxes.value(shown.vouchers[e.index].id))
                box->setGeometry(QRectF(boxSide, e.y, std::max<qreal>(0, width() - 2 * boxSide), e.h - boxBelow).toAlignedRect());
}

// The rooms point into the stored voucher list and must not be kept past the next show(). Their
// height still includes the space below the box.
QList<BoxedRows::BoxRoom> PhoneDayList::boxRooms() const
{
    QList<BoxRoom> rooms;
    for (const Entry &e : std::as_const(entries))
        if (e.kind == Entry::Kind::box)
            rooms.append({ &shown.vouchers[e.index], e.y, e.h });
    return rooms;
}

// Gives the line's own rectangle without the box under it, and a null rectangle when the voucher
// is not listed. The width check matters when a caller asks between a change of width and the next
// layout.
QRect PhoneDayList::placeOf(const QString &voucherId) const
{
    if (laidWidth != width())
        layOut(width());
    for (const Entry &e : entries)
        if (e.kind == Entry::Kind::line && shown.vouchers[e.index].id == voucherId)
            return QRectF(0, e.y, width(), e.h).toAlignedRect();
    return {};
}


// The top edge counts and the bottom does not, so a point on the border of two entries belongs to
// the lower one. The pointer goes into the entries list and is invalid after the next layOut().
const PhoneDayList::Entry *PhoneDayList::entryAt(const QPoint &point) const
{
    if (laidWidth != width())
        layOut(width());
    for (const Entry &e : entries)
        if (point.y() >= e.y && point.y() < e.y + e.h)
            return &e;
    return nullptr;
}

// The release point alone decides what was tapped; heads, boxes and the empty card do nothing. The
// index goes to the callback by value and the entry is not touched afterwards, so the callback may
// lead to a new layout.
void PhoneDayList::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const Entry *e = entryAt(event->position().toPoint());
    if (!e)
        return;
    if (e->kind == Entry::Kind::line && taps.line)
        taps.line(e->index);
    else if (e->kind == Entry::Kind::more && taps.more && (!shown.loadingMore || view.moreFailed))
        taps.more();
}

QString PhoneDayList::itemsName() const { return tr2(Ctx::of(this), u"Day book"_s, u"ডে বুক"_s); }

// Builds the words spoken for a line from the same helpers paintLine() draws with, but leaves out
// the time. The amount is Dr when the debit side is above zero and Cr otherwise, and a missing due
// counts as 0 and adds nothing.
QString PhoneDayList::spokenLine(int index) const
{
    const Ctx &ctx = Ctx::of(this);
    const Voucher &voucher = shown.vouchers[index];
    const DayBookSides sides = dayBookSide(voucher);
    QStringList parts { particulars(ctx, view.books, voucher).first,
        AccWordsX::vType(ctx, voucher.type, voucher.reversal) + u" "_s + AccWordsX::vNo(ctx, voucher),
        AccWordsX::rupees(ctx, double(phoneAmountPaise(voucher)) / 100) + (paiseOf(sides.debit) > 0 ? u" Dr"_s : u" Cr"_s) };
    if (paiseOf(voucher.due.value_or(0)) > 0)
        parts << tr2(ctx, u"Due"_s, u"বাকি"_s) + u" "_s + AccWordsX::rupees(ctx, *voucher.due);
    if (isCancelled(voucher))
        parts << tr2(ctx, u"Cancelled"_s, u"বাতিল"_s);
    return parts.join(u", "_s);
}

QString PhoneDayList::moreText() const { return showMoreText(Ctx::of(this), shown, view.moreFailed); }

QList<PaintedItem> PhoneDayList::paintedItems() const
{
    if (laidWidth != width())
        layOut(width());
    const Ctx &ctx = Ctx::of(this);
    QList<PaintedItem> all;
    // Boxes get no item here because they are real widgets. Row keys are built from the voucher id
    // and not the index, so a key still names the same voucher after more rows are loaded.
    for (const Entry &e : std::as_const(entries)) {
        const QRect place = QRectF(0, e.y, width(), e.h).toAlignedRect();
        if (e.kind == Entry::Kind::head) {
            const PhoneDay &day = days[e.day];
            all.append({ u"dk-head-"_s + day.day.toString(Qt::ISODate), place, QAccessible::StaticText,
                AccWordsX::tallyDay(ctx, day.day) + u", "_s + headFigures(ctx, day) });
        } else if (e.kind == Entry::Kind::line) {
            all.append({ u"dk-row-"_s + shown.vouchers[e.index].id, place, QAccessible::Button, spokenLine(e.index), true });
        } else if (e.kind == Entry::Kind::empty) {
            all.append({ u"dk-empty"_s, place, QAccessible::StaticText, noVouchersText(ctx, view.filtered) });
        } else if (e.kind == Entry::Kind::more) {
            all.append({ u"dk-more"_s, place, QAccessible::Button, moreText(), !shown.loadingMore || view.moreFailed });
        }
    }
    return all;
}

void PhoneDayList::pressItem(const QString &key) { pressDayListItem(key, shown, view.moreFailed, taps.more, taps.line); }

// Paints in two passes: first the card behind each day, then the entries on top. In a single pass
// a card would cover lines already drawn.
void PhoneDayList::paintEvent(QPaintEvent *event)
{
    if (laidWidth != width())
        layOut(width());
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    // Each day's card runs from under its head to its last line or box.
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        if (e.kind != Entry::Kind::head)
            continue;
        // Finds the last entry of the day. For head, line, box, line, head the search starts at 1
        // and stops at 3, so the card spans entries 1 to 3. The entry for more rows has day -1 and
        // so never joins a card.
        int last = i + 1;
        while (last + 1 < entries.size() && entries[last + 1].day == e.day && entries[last + 1].kind != Entry::Kind::head)
            ++last;
        // A head with nothing after it has no card, and this keeps the reads below inside the
        // list.
        if (last >= entries.size())
            continue;
        const QRectF card(0, entries[i + 1].y, width(), entries[last].y + entries[last].h - entries[i + 1].y);
        if (card.intersects(exposed))
            paintItemCard(painter, c, card);
    }
    for (const Entry &e : std::as_const(entries)) {
        const QRectF box(0, e.y, width(), e.h);
        if (!box.intersects(exposed))
            continue;
        switch (e.kind) {
        case Entry::Kind::head:
            paintHead(painter, box, days[e.day]);
            break;
        case Entry::Kind::line:
            paintLine(painter, box, e);
            break;
        case Entry::Kind::empty:
            paintItemCard(painter, c, box);
            drawParagraph(painter, box.adjusted(emptyPad, emptyPad, -emptyPad, -emptyPad), phoneEmptyLook,
                noVouchersText(ctx, view.filtered), c.muted);
            break;
        case Entry::Kind::more: {
            const QString text = moreText();
            // The 48 leaves 24 on each side of the text. The button is 40 high and starts 10 down,
            // so it sits in the middle of the 60 given by moreRoom; a tap anywhere in that row
            // counts, not just on the button.
            const qreal w = TextLook { .size = 13.5, .weight = QFont::DemiBold }.width(text) + 48;
            const QRectF button(box.center().x() - w / 2, box.top() + 10, w, 40);
            painter.setPen(QPen(c.primary, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(button, 20, 20);
            drawTextLine(painter, button, TextLook { .size = 13.5, .weight = QFont::DemiBold }, text, c.primary, Qt::AlignHCenter);
            break;
        }
        case Entry::Kind::box:
            break;
        }
    }
}

void PhoneDayList::paintHead(QPainter &painter, const QRectF &box, const PhoneDay &day) const
{
    const Ctx &ctx = Ctx::of(this);
    const QRectF inner = box.marginsRemoved(headSpace);
    const QString figures = headFigures(ctx, day);
    // The figures are measured first and keep their full width; the date gets what is left, less a
    // gap of 8.
    const qreal figuresWidth = phoneHeadFigures.width(figures);
    drawTextLine(painter, QRectF(inner.left(), inner.top(), inner.width() - figuresWidth - 8, inner.height()), phoneHeadLook,
        AccWordsX::tallyDay(ctx, day.day).toUpper(), ctx.colors.muted);
    drawTextLine(painter, inner, phoneHeadFigures, figures, ctx.colors.muted, Qt::AlignRight);
}

void PhoneDayList::paintLine(QPainter &painter, const QRectF &box, const Entry &e) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const Voucher &voucher = shown.vouchers[e.index];
    const QRectF inner = box.marginsRemoved(lineSpace);
    const auto [tone, icon] = toneOf(voucher);
    const ToneColors colors = toneColors(ctx, tone);
    const QRectF square(inner.left(), inner.top() + (inner.height() - iconBox) / 2, iconBox, iconBox);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.background);
    painter.drawRoundedRect(square, iconCorner, iconCorner);
    Icon::paint(painter, square, icon, colors.foreground, iconSize);

    const DayBookSides sides = dayBookSide(voucher);
    const bool cancelled = isCancelled(voucher);
    const QString amount = AccWordsX::rupees(ctx, double(phoneAmountPaise(voucher)) / 100);
    QString side = paiseOf(sides.debit) > 0 ? u"Dr"_s : u"Cr"_s;
    const double due = voucher.due.value_or(0);
    const QString dueText = paiseOf(due) > 0 ? tr2(ctx, u"Due"_s, u"বাকি"_s) + u" "_s + AccWordsX::rupees(ctx, due) : QString();
    const QString cancelText = cancelled ? u" · "_s + tr2(ctx, u"Cancelled"_s, u"বাতিল"_s) : QString();
    // The right column is as wide as the wider of the amount and the line under it, and it is
    // settled before the name is given any room.
    const qreal right = std::max({ phoneAmountLook.width(amount),
        phoneUnderLook.width(side + (dueText.isEmpty() ? QString() : u" · "_s + dueText) + cancelText) });
    const qreal textLeft = square.right() + gapAfterIcon;
    // At a width of 360 the inner box ends at 346 and the text starts at 12 + 38 + 12 = 62. A
    // right column of 90 then leaves 346 - 90 - 8 - 62 = 186 for the name.
    const qreal textWidth = inner.right() - right - gapBeforeAmount - textLeft;
    const QString name = particulars(ctx, view.books, voucher).first;
    const QRectF nameBox(textLeft, inner.top(), textWidth, phoneNameLook.lineBox());
    drawTextLine(painter, nameBox, phoneNameLook, name, cancelled ? c.muted : c.ink);
    if (cancelled)
        strikeWords(painter, nameBox, phoneNameLook, name, c.muted);
    QStringList under { AccWordsX::vType(ctx, voucher.type, voucher.reversal), AccWordsX::vNo(ctx, voucher) };
    if (voucher.at.isValid())
        under << AccWordsX::hm(ctx, voucher.at);
    drawTextLine(painter, QRectF(textLeft, nameBox.bottom(), textWidth, phoneUnderLook.lineBox()), phoneUnderLook,
        under.join(u" · "_s), c.muted);

    const QRectF amountBox(inner.right() - right, inner.top(), right, phoneAmountLook.lineBox());
    drawTextLine(painter, amountBox, phoneAmountLook, amount, cancelled ? c.muted : c.ink, Qt::AlignRight);
    // The side, the due in the accent ink and the cancelled mark, right-aligned as one line.
    const QRectF underBox(amountBox.left(), amountBox.bottom(), right, phoneUnderLook.lineBox());
    // This line is drawn from right to left, with x as the left edge of what is already placed:
    // first the cancelled mark, then the due, then the side.
    qreal x = underBox.right() - phoneUnderLook.width(cancelText);
    drawTextLine(painter, QRectF(x, underBox.top(), phoneUnderLook.width(cancelText), underBox.height()), phoneUnderLook,
        cancelText, c.muted);
    if (!dueText.isEmpty()) {
        const TextLook dueLook { .size = 12, .weight = QFont::Bold, .lineHeight = 1.3 };
        const qreal w = dueLook.width(dueText);
        x -= w;
        drawTextLine(painter, QRectF(x, underBox.top(), w, underBox.height()), dueLook, dueText, c.accentInk);
        // The dot joins the side and not the due, so it is drawn in the muted colour; this must
        // happen before the side is measured below.
        side += u" · "_s;
    }
    const qreal sideWidth = phoneUnderLook.width(side);
    drawTextLine(painter, QRectF(x - sideWidth, underBox.top(), sideWidth, underBox.height()), phoneUnderLook, side, c.muted);
    // The day's last line needs no divider at the card's edge, unless a box follows it. The test
    // for a box is the one layOut() uses.
    if (!e.lastOfDay || view.detailed || view.open.contains(voucher.id))
        painter.fillRect(QRectF(lineIndent, box.bottom() - 1, width() - lineIndent, 1), c.line);
}

StripDay::StripDay(QDate day, bool chosen, bool open, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , day(day)
    , chosen(chosen)
{
    setObjectName(u"dk-day-"_s + day.toString(Qt::ISODate));
    setTap(std::move(onTap));
    setEnabled(open);
    setSelected(chosen);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StripDay::sizeHint() const
{
    // The 14 is the space of 7 above and below the two texts, matching the top of 7 in
    // paintEvent(). The width is just a hint, as the horizontal policy lets the day grow.
    return { 40, int(std::ceil(14 + stripNameLook.lineBox() + stripDayLook.lineBox())) };
}

QString StripDay::spokenName() const { return AccWordsX::tallyDay(ctx(), day); }

void StripDay::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    QPainterPath shape;
    // The inset of half a pixel centres the one-pixel outline on whole pixels and keeps it inside
    // the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(chosen ? c.primary : c.surface);
    painter.drawPath(shape);
    paintFeedback(painter, shape, c.line);
    const QRectF name(2, 7, width() - 4, stripNameLook.lineBox());
    drawTextLine(painter, name, stripNameLook, weekdayShort(ctx, day.dayOfWeek()), chosen ? QColor(Qt::white) : c.muted,
        Qt::AlignHCenter, TextOverflow::ScaleDown);
    drawTextLine(painter, QRectF(2, name.bottom(), width() - 4, stripDayLook.lineBox()), stripDayLook,
        L10nX::n(ctx, day.day()), chosen ? QColor(Qt::white) : c.ink, Qt::AlignHCenter);
}

PeriodChip::PeriodChip(QString label, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , label(std::move(label))
{
    setObjectName(u"dk-period"_s);
    setTap(std::move(onTap));
}

// The label sets both the width and the spoken name, so a new text needs all three calls below; an
// unchanged text returns before any of them.
void PeriodChip::setLabel(const QString &text)
{
    if (text == label)
        return;
    label = text;
    refreshSpokenName();
    updateGeometry();
    update();
}

QSize PeriodChip::sizeHint() const
{
    // These are the steps paintEvent() takes from left to right: edge, calendar, gap, label, gap,
    // arrow, edge. They add 75 to the label, so a label of 90 makes 165, and a change there must
    // be made here too.
    const qreal w = 14 + 17 + 8 + chipLook.width(label) + 4 + 18 + 14;
    const qreal h = std::max<qreal>(ScreenSizeX::tapHeight(ctx(), 0), chipLook.lineBox() + 16);
    return QSizeF(w, h).toSize();
}

void PeriodChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A radius of half the height turns the ends into half circles at whatever height the chip
    // gets.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    painter.setPen(QPen(QColor(255, 255, 255, 0x40), 1));
    painter.setBrush(QColor(255, 255, 255, 0x24));
    painter.drawPath(shape);
    paintFeedback(painter, shape, QColor(255, 255, 255, 0x24));
    qreal x = 14;
    Icon::paint(painter, QRectF(x, 0, 17, height()), u"calendar_today"_s, Qt::white, 17);
    x += 17 + 8;
    drawTextLine(painter, QRectF(x, 0, chipLook.width(label), height()), chipLook, label, Qt::white);
    // With a label of 90, x goes from 14 to 39 and then to 133; the arrow ends at 151, leaving the
    // closing 14.
    x += chipLook.width(label) + 4;
    Icon::paint(painter, QRectF(x, 0, 18, height()), u"expand_more"_s, Qt::white, 18);
}

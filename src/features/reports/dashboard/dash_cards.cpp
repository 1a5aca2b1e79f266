/*
 * Draws the cards of the dashboard: the figures, the chart, the two small tables, money, dues and
 * the coming nights. The DashCard family takes an answer through setDash, which passes it to the
 * card's showDash; that words the head and fills the bodies. Painted bodies work out their height
 * in heightForWidth and walk the same steps again in paintEvent, so the two must be changed
 * together. Taps leave through the DashGo callback, while a tapped bar of the main chart is
 * reported to onPick, and setPicked marks one.
 */
#include "dash_cards.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/tollora_card.h"
#include "dashboard_painters.h"
#include "features/accounts/acc_widgets/num_text.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_kind.h"
#include "rep_bars.h"

#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook labelLook { .size = 13, .weight = QFont::Medium };
const TextLook valueLook { .size = 26, .weight = QFont::ExtraBold, .tabular = true };
const TextLook phoneValueLook { .size = 22, .weight = QFont::ExtraBold, .tabular = true };
const TextLook subLook { .size = 12, .lineHeight = 1.35 };
const TextLook changeLook { .size = 12.5, .weight = QFont::ExtraBold };
const TextLook titleLook { .size = 15, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook smallLook { .size = 12, .lineHeight = 1.35 };
const TextLook lineLook { .size = 12.5, .lineHeight = 1.4 };
const TextLook headCellLook { .size = 12, .weight = QFont::Bold };
const TextLook cellLook { .size = 13, .weight = QFont::DemiBold };
const TextLook rowSubLook { .size = 11.5 };
const TextLook moneyLook { .size = 13, .weight = QFont::DemiBold };
const TextLook totalLook { .size = 13.5, .weight = QFont::ExtraBold };

constexpr qreal iconSize = 16;
constexpr qreal iconGap = 6;
constexpr qreal labelBelow = 8;
constexpr qreal valueBelow = 4;
constexpr qreal subBelow = 8;
constexpr qreal cellGap = 8;
constexpr qreal swatchSize = 12;
constexpr qreal chartHeight = 170;
constexpr qreal phoneChartHeight = 140;
constexpr qreal booksHeight = 64;

QColor faded(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QColor toneColor(const TolloraColors &c, Dash::Tone tone)
{
    switch (tone) {
    case Dash::Tone::up:
        return c.ok;
    case Dash::Tone::down:
        return c.danger;
    case Dash::Tone::warn:
        return c.accentInk;
    case Dash::Tone::same:
        break;
    }
    return c.muted;
}

void rule(QPainter &painter, qreal y, qreal width, const QColor &color)
{
    painter.fillRect(QRectF(0, y, width, 1), color);
}

QWidget *column(QWidget *parent, int spacing)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

// The rounded box in the fill colour the chart's line stands in.
class LineBox final : public QWidget {
public:
    LineBox() { setObjectName(u"rep-chart-line"_s); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ctx::of(this).colors.fill);
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

// Lays its cells in rows of equal height without a QLayout, so it must announce itself that its
// height follows its width, and make the cells its children. columnsAt gives the number of columns
// for a width; the cells are placed in list order.
EqualRows::EqualRows(QList<QWidget *> cells, std::function<int(int)> columnsAt, int gap, QWidget *parent)
    : QWidget(parent)
    , parts(std::move(cells))
    , columnsAt(std::move(columnsAt))
    , gap(gap)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (QWidget *cell : std::as_const(parts))
        cell->setParent(this);
}

// Deletes the old cell, so pointers to it are dead afterwards. The new cell needs show(), since a
// widget given to a parent that is already visible stays hidden. resizeEvent is called by hand
// because setGeometry with an unchanged size sends no event, and the new cell would stay unplaced.
void EqualRows::replace(int index, QWidget *cell)
{
    delete parts[index];
    parts[index] = cell;
    cell->setParent(this);
    cell->show();
    updateGeometry();
    setGeometry(geometry());
    resizeEvent(nullptr);
}

// Edges, not widths, are rounded, so rounding does not pile up along a row: width 100 with 3
// columns and gap 10 gives cells of 26.67, placed at x 0, 37 and 73 with widths 27, 26 and 27, the
// last ending at 100. Fewer than one column is taken as one.
QList<QRect> EqualRows::placesAt(int width) const
{
    const int columns = std::max(1, columnsAt(width));
    const qreal cellWidth = (width - gap * (columns - 1)) / qreal(columns);
    QList<QRect> places;
    int y = 0;
    for (qsizetype first = 0; first < parts.size(); first += columns) {
        const qsizetype end = std::min<qsizetype>(first + columns, parts.size());
        int rowHeight = 0;
        // Measured at the width rounded down, which no placed cell is narrower than, so wrapped
        // text fits the height found for it.
        for (qsizetype i = first; i < end; ++i)
            rowHeight = std::max(rowHeight, parts[i]->hasHeightForWidth() ? parts[i]->heightForWidth(int(cellWidth))
                                                                         : parts[i]->sizeHint().height());
        for (qsizetype i = first; i < end; ++i) {
            const qreal left = (i - first) * (cellWidth + gap);
            const int x = int(std::lround(left));
            places << QRect(x, y, int(std::lround(left + cellWidth)) - x, rowHeight);
        }
        y += rowHeight + gap;
    }
    return places;
}

int EqualRows::heightForWidth(int width) const
{
    const QList<QRect> places = placesAt(width);
    // QRect::bottom() is the last pixel inside, so 1 is added to get the height. The gap that
    // placesAt adds after the last row is left out this way.
    return places.isEmpty() ? 0 : places.last().bottom() + 1;
}

QSize EqualRows::sizeHint() const { return { 400, heightForWidth(400) }; }

// This widget has no QLayout, so Qt sends it the LayoutRequest that a visible child's
// updateGeometry() causes, and the placing a layout would do is done here.
bool EqualRows::event(QEvent *event)
{
    // A cell grew or shrank: the rows are placed again.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        resizeEvent(nullptr);
    }
    return QWidget::event(event);
}

// Reads width() and not the event, which event() and replace() pass as null.
void EqualRows::resizeEvent(QResizeEvent *)
{
    const QList<QRect> places = placesAt(width());
    for (qsizetype i = 0; i < parts.size(); ++i)
        parts[i]->setGeometry(places[i]);
}

// A paragraph of runs that differ in colour and weight. A run keeps a pointer to a member of
// TolloraColors, not a colour, so a repaint under other colours needs no new runs.
RunsText::RunsText(const TextLook &look, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , look(look)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    installPaintedItemsAccessible();
}

void RunsText::setRuns(QList<Run> next)
{
    if (next == runs)
        return;
    runs = std::move(next);
    refreshSpokenName();
    updateGeometry();
    update();
}

QString RunsText::text() const
{
    QString all;
    for (const Run &run : runs)
        all += run.text;
    return all;
}

// heightForWidth and paintEvent both go through here, since bold words are wider and would wrap
// elsewhere if measured plain.
QList<TextRun> RunsText::painted() const
{
    const TolloraColors &c = Ctx::forMeasuring(this).colors;
    QList<TextRun> made;
    for (const Run &run : runs)
        made << TextRun { run.text, c.*run.color, run.bold };
    return made;
}

int RunsText::heightForWidth(int width) const
{
    return runs.isEmpty() ? 0 : int(std::ceil(runsHeight(look, painted(), std::max(1, width))));
}

void RunsText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRuns(painter, rect(), look, painted());
}

// Paints one figure from top to bottom: icon and label, the value, the sub, and the change with
// its vs words. The sub and the change take no space when missing.
KpiFace::KpiFace(Dash::Kpi kpi, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , shown(std::move(kpi))
{
    setObjectName(shown.key);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    installPaintedItemsAccessible();
}

void KpiFace::setKpi(Dash::Kpi kpi)
{
    if (kpi == shown)
        return;
    shown = std::move(kpi);
    refreshSpokenName();
    updateGeometry();
    update();
}

// Read as one phrase: the card's name, the sub with its line breaks turned into commas, then the
// change with its vs words. The direction of the arrow is painted and not spoken.
QString KpiFace::spokenName() const
{
    QStringList words { cardName() };
    if (!shown.sub.isEmpty())
        words << QString(shown.sub).replace(u'\n', u", "_s);
    if (shown.change)
        words << shown.change->text + (shown.vs.isEmpty() ? QString() : u' ' + shown.vs);
    return words.join(u", "_s);
}

// The leading :: is needed: inside the class the plain name means this method, which hides the
// constant. A phone gets size 22, other screens 26.
const TextLook &KpiFace::valueLook() const { return ScreenSizeX::isPhone(ctx()) ? phoneValueLook : ::valueLook; }

// Adds up the steps paintEvent walks down: label row, 8, value, then 4 and the sub, then 8 and the
// change. The value counts as one line, because it is scaled down to fit and not wrapped.
int KpiFace::heightForWidth(int width) const
{
    qreal height = std::max(labelLook.lineBox(), iconSize) + labelBelow + valueLook().lineBox();
    if (!shown.sub.isEmpty())
        height += valueBelow + subLook.paragraphHeight(shown.sub, std::max(1, width));
    if (shown.change) {
        // Measured with an arrow in front even when the change has none, so the line may be
        // counted longer than it is drawn.
        const QString line = u"↑ "_s + shown.change->text + u' ' + shown.vs;
        height += subBelow + changeLook.paragraphHeight(line, std::max(1, width));
    }
    return int(std::ceil(height));
}

void KpiFace::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal top = std::max(labelLook.lineBox(), iconSize);
    Icon::paint(painter, QRectF(0, (top - iconSize) / 2, iconSize, iconSize), shown.icon, c.muted, iconSize);
    drawTextLine(painter, QRectF(iconSize + iconGap, 0, w - iconSize - iconGap, top), labelLook, shown.label, c.muted);
    qreal y = top + labelBelow;
    drawTextLine(painter, QRectF(0, y, w, valueLook().lineBox()), valueLook(), shown.value, shown.alarm ? c.accentInk : c.ink,
        Qt::AlignLeft, TextOverflow::ScaleDown);
    y += valueLook().lineBox();
    if (!shown.sub.isEmpty()) {
        y += valueBelow;
        const qreal height = subLook.paragraphHeight(shown.sub, w);
        drawParagraph(painter, QRectF(0, y, w, height), subLook, shown.sub, c.muted);
        y += height;
    }
    if (!shown.change)
        return;
    y += subBelow;
    const QColor tone = toneColor(c, shown.change->tone);
    qreal x = 0;
    // The arrow follows up and the colour follows tone, two separate answers: a rise can carry the
    // down tone. Without up there is no arrow and the words start at the left edge.
    if (shown.change->up) {
        Icon::paint(painter, QRectF(0, y, changeLook.lineBox(), changeLook.lineBox()),
            *shown.change->up ? u"arrow_upward"_s : u"arrow_downward"_s, tone, changeLook.size + 1);
        x = changeLook.lineBox() + 2;
    }
    QList<TextRun> runs { { shown.change->text, tone, true } };
    if (!shown.vs.isEmpty())
        runs << TextRun { u' ' + shown.vs, c.muted, false };
    drawRuns(painter, QRectF(x, y, w - x, height() - y), changeLook, runs);
}

// Four cards a row from wideFrom on, two below it. The cards are made without a parent; EqualRows
// becomes their parent and owner.
KpiCards::KpiCards(QList<Dash::Kpi> kpis, DashGo go, QWidget *parent)
    : QWidget(parent)
    , go(std::move(go))
{
    QList<QWidget *> cards;
    for (const Dash::Kpi &kpi : kpis)
        cards << card(kpi);
    grid = new EqualRows(cards, [](int width) { return width >= wideFrom ? 4 : 2; }, gap, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
}

// Whether the card takes a tap is fixed when it is built, but the target is read from the face at
// the time of the tap, as setKpis can put a new figure into the same face. A figure without a
// target gets no onTap at all.
QWidget *KpiCards::card(const Dash::Kpi &kpi)
{
    auto *face = new KpiFace(kpi);
    CardOptions options { .padding = { 16, 16, 16, 16 }, .spokenName = face->cardName(), .key = kpi.key + u"-card"_s };
    if (kpi.target)
        options.onTap = [this, face] {
            if (face->kpi().target)
                go(*face->kpi().target);
        };
    return new TolloraCard(face, options);
}

// Fills figures into the cards by position. The number of cards stays as built: figures beyond it
// are ignored, and cards beyond the list keep their old figure.
void KpiCards::setKpis(QList<Dash::Kpi> kpis)
{
    for (qsizetype at = 0; at < kpis.size() && at < grid->cells().size(); ++at) {
        auto *card = static_cast<TolloraCard *>(grid->cells()[at]);
        auto *face = static_cast<KpiFace *>(card->child());
        // Only a card that starts or stops taking a tap is made again.
        if (face->kpi().target.has_value() != kpis[at].target.has_value() || face->kpi().key != kpis[at].key) {
            // card() has put the new figure in already, and replace() deletes the old card with
            // its face, so neither may be touched after this; continue skips them.
            grid->replace(int(at), this->card(kpis[at]));
            continue;
        }
        face->setKpi(kpis[at]);
        card->setSpokenName(face->cardName());
    }
}

// The casts rely on how card() builds a cell: a TolloraCard whose child is the KpiFace. Wrapping
// the face in another widget would break them here and in setKpis.
QList<KpiFace *> KpiCards::faces() const
{
    QList<KpiFace *> all;
    for (QWidget *cell : grid->cells())
        all << static_cast<KpiFace *>(static_cast<TolloraCard *>(cell)->child());
    return all;
}

DashNote::DashNote(QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
{
    setObjectName(u"rep-no-last-year"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    installPaintedItemsAccessible();
}

void DashNote::setText(const QString &text)
{
    if (text == words)
        return;
    words = text;
    refreshSpokenName();
    updateGeometry();
    update();
}

// 24 is the 12 above and below, 28 the 14 on either side, 26 the 18 of the icon with 8 after it.
// In a note 300 wide the words get 246, starting at x 40. One short line still leaves the icon its
// 18.
int DashNote::heightForWidth(int width) const
{
    return int(std::ceil(24 + std::max<qreal>(18, lineLook.paragraphHeight(words, std::max(1, width - 28 - 26)))));
}

void DashNote::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    Icon::paint(painter, QRectF(14, 12, 18, 18), u"info"_s, c.link, 18);
    drawParagraph(painter, QRectF(14 + 26, 12, width() - 28 - 26, height() - 24), lineLook, words, c.muted);
}

CardHead::CardHead(QWidget *parent)
    : QWidget(parent)
    , title(new RunsText(titleLook))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(title, 1, Qt::AlignVCenter);
}

// onTap is stored before the check for unchanged link words, since a link that is kept reads it
// when tapped and so runs the newest action. Different words need a new LinkButton, which is added
// after the title.
void CardHead::setWords(const QString &text, const QString &sub, const QString &linkWords, std::function<void()> tap)
{
    QList<RunsText::Run> runs { { text, &TolloraColors::ink, true } };
    if (!sub.isEmpty())
        runs << RunsText::Run { u"  "_s + sub, &TolloraColors::muted };
    title->setRuns(runs);
    onTap = std::move(tap);
    if (link && linkText == linkWords)
        return;
    delete link;
    linkText = linkWords;
    link = new LinkButton(linkWords, [this] {
        if (onTap)
            onTap();
    });
    static_cast<QHBoxLayout *>(layout())->addWidget(link, 0, Qt::AlignVCenter);
}

// Counts in two ways: rows of the table, and pressable indexes, which are places in tappable. With
// targets on rows 0 and 2, tappable is {0, 2} and index 1 means row 2.
MiniTableView::MiniTableView(DashGo go, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
    , go(std::move(go))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    installPaintedItemsAccessible();
}

namespace {

constexpr qreal headLine = 30;
constexpr qreal rowLine = 36;
constexpr qreal subLine = 15;
constexpr qreal footLine = 36;

} // namespace

// stamp is raised with each table taken, so once it is above 0 an equal table is skipped. While it
// is 0, an empty table equal to the default still passes and sets the focus policy.
void MiniTableView::setTable(Dash::MiniTable table)
{
    if (table == shown && stamp > 0)
        return;
    shown = std::move(table);
    tappable.clear();
    for (qsizetype at = 0; at < shown.rows.size(); ++at) {
        if (shown.rows[at].target)
            tappable << int(at);
    }
    ++stamp;
    // One Tab stop while a row opens a report; the arrows walk the rows.
    setFocusPolicy(tappable.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    updateGeometry();
    update();
}

// A width of 0 marks the column that takes what is left. Widths {0, 60, 80} in 300 leave 300 - 140
// - 16 = 144, so the columns start at 0, 152 and 220 and end at 300. A table should have one such
// column at most, as each would get the whole rest. The rectangles carry no top or height;
// paintEvent gives them.
QList<QRectF> MiniTableView::cellsAt(const QList<qreal> &widths, qreal width)
{
    qreal fixed = 0;
    for (qreal each : widths)
        fixed += each;
    const qreal flexible = std::max<qreal>(0, width - fixed - cellGap * (widths.size() - 1));
    QList<QRectF> cells;
    qreal x = 0;
    for (qreal each : widths) {
        const qreal w = each == 0 ? flexible : each;
        cells << QRectF(x, 0, w, 0);
        x += w + cellGap;
    }
    return cells;
}

qreal MiniTableView::rowHeight(const Dash::MiniRow &row) const { return rowLine + (row.sub.isEmpty() ? 0 : subLine); }

// Walks the rows, since a row with a sub is 51 high and one without is 36. Given the row count it
// returns the top of the foot: one row of each sort gives 30 + 36 + 51 = 117, and a table height
// of 153.
qreal MiniTableView::rowTop(qsizetype row) const
{
    qreal top = headLine;
    for (qsizetype at = 0; at < row; ++at)
        top += rowHeight(shown.rows[at]);
    return top;
}

int MiniTableView::heightForWidth(int) const { return int(std::ceil(rowTop(shown.rows.size()) + footLine)); }

QRect MiniTableView::pressablePlace(int index) const
{
    const int row = tappable[index];
    return QRectF(0, rowTop(row), width(), rowHeight(shown.rows[row])).toRect();
}

// Takes the target without a check: setTable puts rows with a target into tappable and no others.
void MiniTableView::pressPressable(int index)
{
    if (go)
        go(*shown.rows[tappable[index]].target);
}

// Gives each row to assistive tools as one item, named by its cells that are not empty and its
// sub. The key comes from the first cell, and pressItem builds it the same way to find the row
// again, so both must change together.
QList<PaintedItem> MiniTableView::paintedItems() const
{
    QList<PaintedItem> items;
    for (qsizetype at = 0; at < shown.rows.size(); ++at) {
        const Dash::MiniRow &row = shown.rows[at];
        QStringList words = row.cells;
        words.removeAll(QString());
        if (!row.sub.isEmpty())
            words << row.sub;
        items << PaintedItem { .key = u"mini-"_s + row.cells.value(0),
            .rect = QRectF(0, rowTop(at), width(), rowHeight(row)).toRect(),
            .role = row.target ? QAccessible::Button : QAccessible::Row, .name = words.join(u", "_s),
            .pressable = row.target.has_value() };
    }
    return items;
}

void MiniTableView::pressItem(const QString &key)
{
    for (int index = 0; index < tappable.size(); ++index) {
        if (u"mini-"_s + shown.rows[tappable[index]].cells.value(0) == key)
            pressPressable(index);
    }
}

void MiniTableView::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRectF> cells = cellsAt(shown.widths, width());
    // Draws one line of the table, whether head, row or foot. The column of width 0 holds words,
    // the others numbers. In a row with a sub the cells keep to its upper 36; the sub starts at
    // 28, overlapping their box by 8, and ends at 43 of the 51.
    const auto line = [&](const QStringList &texts, qreal top, qreal height, bool head, bool foot, const QString &sub) {
        for (qsizetype at = 0; at < cells.size() && at < texts.size(); ++at) {
            const QRectF box(cells[at].left(), top, cells[at].width(), sub.isEmpty() ? height : rowLine);
            if (shown.widths[at] == 0) {
                drawTextLine(painter, box, head ? headCellLook : cellLook, texts[at], head ? c.muted : c.ink);
            } else if (head) {
                drawTextLine(painter, box, headCellLook, texts[at], c.muted, Qt::AlignRight, TextOverflow::ScaleDown);
            } else {
                paintNumText(painter, box, NumWords { .text = texts[at], .bold = foot }, c, c.ink);
            }
        }
        if (!sub.isEmpty())
            drawTextLine(painter, QRectF(0, top + rowLine - 8, width(), subLine), rowSubLook, sub, c.muted);
    };
    line(shown.head, 0, headLine, true, false, {});
    rule(painter, headLine - 1, width(), c.line);
    for (qsizetype at = 0; at < shown.rows.size(); ++at) {
        const Dash::MiniRow &row = shown.rows[at];
        const qreal top = rowTop(at);
        if (row.target) {
            // pressLook counts pressable rows, so the table row is turned back into its place in
            // tappable. Hover and focus are painted before the words, which stay on top.
            const int index = int(tappable.indexOf(int(at)));
            const PressLook look = pressLook(index);
            if (look.hovered || look.down)
                painter.fillRect(QRectF(0, top, width(), rowHeight(row)), faded(c.fill, look.down ? 0.9 : 0.6));
            if (look.focusRing) {
                QPainterPath shape;
                shape.addRoundedRect(QRectF(0, top, width(), rowHeight(row)).adjusted(1, 1, -1, -1), 6, 6);
                paintPressFeedback(painter, shape, Qt::transparent, c.primary, look);
            }
        }
        line(row.cells, top, rowHeight(row), false, false, row.sub);
    }
    const qreal footTop = rowTop(shown.rows.size());
    rule(painter, footTop, width(), faded(c.ink, 0.3));
    line(shown.foot, footTop, footLine, false, true, {});
}

// A head, the bodies and a stretch in one column inside a TolloraCard. ::column is the helper
// function; without the colons the name would mean the member being initialised.
DashCard::DashCard(const QString &key, DashGo go, QWidget *parent)
    : QWidget(parent)
    , go(std::move(go))
    , head(new CardHead)
    , column(::column(nullptr, 12))
{
    column->layout()->addWidget(head);
    // A card made as tall as its row's tallest keeps its words at the top.
    static_cast<QVBoxLayout *>(column->layout())->addStretch(1);
    frame = new TolloraCard(column, { .key = key });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // As tall as its words in a column; only a row of equal cards makes it taller.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Puts the body before the stretch, which must stay last in the column; bodies therefore stand in
// the order they were set.
void DashCard::setBody(QWidget *body)
{
    auto *layout = static_cast<QVBoxLayout *>(column->layout());
    layout->insertWidget(layout->count() - 1, body);
}

void DashCard::setDash(const RepDashboard &dash) { showDash(dash); }

class ChartCard::Legend final : public PaintedControl {
public:
    Legend()
        : PaintedControl(QAccessible::StaticText, nullptr)
    {
        setObjectName(u"rep-chart-legend"_s);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setEntries(QList<Dash::LegendEntry> next)
    {
        if (next == entries)
            return;
        entries = std::move(next);
        refreshSpokenName();
        updateGeometry();
        update();
    }
    const QList<Dash::LegendEntry> &shown() const { return entries; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return int(std::ceil(placesAt(width).second)); }
    QSize sizeHint() const override { return { 300, heightForWidth(300) }; }
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    QString spokenName() const override
    {
        QStringList words;
        for (const Dash::LegendEntry &entry : entries)
            words << entry.label;
        return words.join(u", "_s);
    }

    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QList<QPointF> places = placesAt(width()).first;
        for (qsizetype at = 0; at < entries.size(); ++at) {
            const Dash::LegendEntry &entry = entries[at];
            const QPointF at0 = places[at];
            const qreal line = smallLook.lineBox();
            painter.save();
            painter.translate(at0.x(), at0.y() + (line - swatchSize) / 2);
            swatch(entry.swatch, c).paint(painter, QSizeF(swatchSize, swatchSize));
            painter.restore();
            drawTextLine(painter, QRectF(at0.x() + swatchSize + 6, at0.y(), smallLook.width(entry.label) + 2, line), smallLook,
                entry.label, c.muted);
        }
    }

private:
    static SwatchPainter swatch(Dash::Swatch kind, const TolloraColors &c)
    {
        switch (kind) {
        case Dash::Swatch::now:
            return { nowAmber, false, false };
        case Dash::Swatch::books:
            return { c.primary, true, false };
        case Dash::Swatch::season:
            return { seasonOrange, false, true };
        case Dash::Swatch::stayed:
            break;
        }
        return { c.primary, false, false };
    }

    // Each entry's top left, wrapping onto more lines, and the height.
    std::pair<QList<QPointF>, qreal> placesAt(int width) const
    {
        QList<QPointF> places;
        const qreal line = smallLook.lineBox();
        qreal x = 0;
        qreal y = 0;
        for (const Dash::LegendEntry &entry : entries) {
            const qreal w = swatchSize + 6 + smallLook.width(entry.label);
            // With labels 60 wide an entry takes 12 + 6 + 60 = 78 and the next starts 14 further:
            // 0, 92, 184. In a width of 200 the third would end at 262, so it opens a new line. x
            // > 0 keeps an entry wider than the legend where it is; it would otherwise wrap from
            // the start of a line and leave that line empty.
            if (x > 0 && x + w > width) {
                x = 0;
                y += line + 6;
            }
            places << QPointF(x, y);
            x += w + 14;
        }
        return { places, entries.isEmpty() ? 0 : y + line };
    }

    QList<Dash::LegendEntry> entries;
};

// The lambda goes through this->onPick because the plain name is the constructor's parameter,
// whose content is moved into the member. lineLink starts null: showLine makes it when a picked
// bar has link words.
ChartCard::ChartCard(DashGo go, std::function<void(const QString &)> onPick, QWidget *parent)
    : DashCard(u"rep-chart"_s, std::move(go), parent)
    , onPick(std::move(onPick))
    , chart(new RepBars({}, {}, [this](const RepBar &bar) {
        if (this->onPick)
            this->onPick(bar.key);
    }))
    , legend(new Legend)
    , lineBox(new LineBox)
    , line(new RunsText(lineLook))
    , lineLink(nullptr)
{
    setBody(chart);
    setBody(legend);
    auto *inner = new QVBoxLayout(lineBox);
    inner->setContentsMargins(12, 10, 12, 10);
    inner->setSpacing(2);
    inner->addWidget(line);
    setBody(lineBox);
}

// May come before the first answer: the key is kept, showChart returns while dash is empty, and
// the first answer then draws with it. setPhone works the same way.
void ChartCard::setPicked(const std::optional<QString> &key)
{
    if (key == picked)
        return;
    picked = key;
    showChart();
}

void ChartCard::setPhone(bool next)
{
    if (next == phone)
        return;
    phone = next;
    showChart();
}

void ChartCard::showDash(const RepDashboard &answer)
{
    dash = answer;
    const Ctx &ctx = Ctx::forMeasuring(this);
    head->setWords(Dash::chartTitle(ctx, answer), Dash::chartUnit(ctx, answer.chart), tr2(ctx, u"Report"_s, u"রিপোর্ট"_s),
        [this] { this->go(repLoc(RepKind::filled)); });
    legend->setEntries(Dash::legend(ctx, answer.chart));
    showChart();
}

void ChartCard::showChart()
{
    if (!dash)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const RepChart &data = dash->chart;
    chart->setBars(data.bars,
        { .picked = picked, .refPct = Dash::refPct(data), .refLabel = Dash::refLabel(ctx, *dash),
            .height = phone ? phoneChartHeight : chartHeight, .every = Dash::labelEvery(phone, data.bars.size()) });
    showLine();
}

// Words the box under the chart: the picked bar with its link, or the fullest line when nothing is
// picked. A key that the answer does not have counts as nothing picked here, though picked keeps
// it, so the bar is found again if a later answer has it. dash must be set, which showChart has
// checked.
void ChartCard::showLine()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const RepChart &data = dash->chart;
    const auto bar = std::find_if(data.bars.cbegin(), data.bars.cend(), [&](const RepBar &each) { return each.key == picked; });
    QString linkWords;
    QString linkKey;
    if (picked && bar != data.bars.cend()) {
        const Dash::Picked words = Dash::picked(ctx, *bar);
        line->setRuns({ { words.title, &TolloraColors::ink, true }, { u' ' + words.figures, &TolloraColors::ink } });
        linkWords = words.link;
        linkKey = words.linkKey;
        lineTarget = words.target;
    } else {
        line->setRuns({ { Dash::fullestLine(ctx, data), &TolloraColors::muted } });
        lineTarget.reset();
    }
    // The link is remade when its words or key differ and otherwise kept, so a redraw leaves its
    // focus alone. A kept link still opens the right place, since it reads lineTarget, set above,
    // at the tap. Empty words remove the link and make no new one.
    if (lineLink && (lineLink->label() != linkWords || lineLink->objectName() != linkKey)) {
        delete lineLink;
        lineLink = nullptr;
    }
    if (!lineLink && !linkWords.isEmpty()) {
        lineLink = new LinkButton(linkWords, [this] {
            if (lineTarget)
                go(*lineTarget);
        }, QString());
        lineLink->setObjectName(linkKey);
        static_cast<QVBoxLayout *>(lineBox->layout())->addWidget(lineLink, 0, Qt::AlignLeft);
    }
}

// go is copied and not moved into DashCard, since the table needs it too; the head's link and the
// table's rows both leave through it.
MiniCard::MiniCard(Kind kind, DashGo go, QWidget *parent)
    : DashCard(kind == Kind::operators ? u"rep-operators-card"_s : u"rep-types-card"_s, go, parent)
    , kind(kind)
    , table(new MiniTableView(go))
{
    setBody(table);
}

// The compact form is built by the Dash functions and not by the view, so a change rebuilds the
// table from the kept answer. Before the first answer the flag is just remembered.
void MiniCard::setCompact(bool next)
{
    if (next == compact)
        return;
    compact = next;
    if (dash)
        showDash(*dash);
}

void MiniCard::showDash(const RepDashboard &answer)
{
    dash = answer;
    const Ctx &ctx = Ctx::forMeasuring(this);
    if (kind == Kind::operators) {
        head->setWords(tr2(ctx, u"Tour operators"_s, u"ট্যুর অপারেটর"_s), tr2(ctx, u"and everyone else"_s, u"আর বাকি সবাই"_s),
            tr2(ctx, u"Report"_s, u"রিপোর্ট"_s), [this] { this->go(repLoc(RepKind::operators)); });
        table->setTable(Dash::operatorsTable(ctx, answer, compact));
    } else {
        head->setWords(tr2(ctx, u"Room types"_s, u"রুমের ধরন"_s), {}, tr2(ctx, u"Room by room"_s, u"রুম ধরে ধরে"_s),
            [this] { this->go(repLoc(RepKind::rooms)); });
        table->setTable(Dash::typesTable(ctx, answer, compact));
    }
}

namespace {

constexpr qreal stackHeight = 8;
constexpr qreal moneyLine = 30;
constexpr qreal moneyTotalLine = 36;

// Colours go by position and repeat after four, so a fifth mode looks like the first.
QColor modeColor(const TolloraColors &c, qsizetype at)
{
    switch (at % 4) {
    case 0:
        return c.ok;
    case 1:
        return c.primary;
    case 2:
        return QColor::fromRgba(0xFF8B5CF6);
    default:
        return seasonOrange;
    }
}

} // namespace

// A card's painted body standing for one value of the answer: as tall as its width asks, and
// drawn again only when a new answer brings a different value.
template <typename Value> class DashAnswerBody : public PaintedControl {
public:
    DashAnswerBody()
        : PaintedControl(QAccessible::StaticText, nullptr)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setValue(const Value &next)
    {
        // shown lets the first value through even when it equals a default one; without it such an
        // answer would not refresh the spoken name and the height.
        if (value == next && shown)
            return;
        value = next;
        shown = true;
        refreshSpokenName();
        updateGeometry();
        update();
    }

    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override { return { 300, heightForWidth(300) }; }

protected:
    Value value;

private:
    bool shown = false;
};

// A bar split by payment mode, a line for each mode, the total and what was given back. With no
// modes the bar is plain and one line of words stands below it.
class MoneyCard::Body final : public DashAnswerBody<RepMoney> {
public:
    int heightForWidth(int) const override
    {
        // Three modes with nothing given back take 8 + 10 + 90 + 8 + 36 = 152. No mode counts as
        // one line, which holds the message.
        const qreal lines = money().byMode.isEmpty() ? moneyLine : moneyLine * money().byMode.size();
        return int(std::ceil(stackHeight + 10 + lines + 8 + moneyTotalLine + (money().back > 0 ? smallLook.lineBox() : 0)));
    }

protected:
    QString spokenName() const override
    {
        const Ctx &c = ctx();
        QStringList words;
        for (const RepMode &mode : money().byMode)
            words << paymentLabel(c, mode.mode) + u' ' + Dash::signedMoney(c, mode.amount);
        words << tr2(c, u"Total"_s, u"মোট"_s) + u' ' + AccWordsX::rupees(c, money().total);
        return words.join(u", "_s);
    }

    void paintEvent(QPaintEvent *) override
    {
        const Ctx &context = Ctx::of(this);
        const TolloraColors &c = context.colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal w = width();
        QPainterPath stack;
        stack.addRoundedRect(QRectF(0, 0, w, stackHeight), stackHeight / 2, stackHeight / 2);
        painter.save();
        // The clip rounds the ends of the whole bar while the parts are plain rectangles.
        // restore() lifts it, or it would hide the lines below.
        painter.setClipPath(stack);
        if (money().byMode.isEmpty()) {
            painter.fillRect(QRectF(0, 0, w, stackHeight), c.fill);
        } else {
            // Parts share the width by weight: 2, 1 and 1 in 300 give 150, 75 and 75. Since
            // colours go by position, the weights must come in the order of byMode for a part to
            // match its square below.
            const QList<int> weights = Dash::moneyWeights(money());
            qreal all = 0;
            for (int weight : weights)
                all += weight;
            qreal x = 0;
            for (qsizetype at = 0; at < weights.size(); ++at) {
                const qreal part = w * weights[at] / all;
                painter.fillRect(QRectF(x, 0, part, stackHeight), modeColor(c, at));
                x += part;
            }
        }
        painter.restore();
        qreal y = stackHeight + 10;
        if (money().byMode.isEmpty()) {
            drawTextLine(painter, QRectF(0, y, w, moneyLine), smallLook,
                tr2(context, u"No money taken in this time."_s, u"এই সময়ে কোনো টাকা আসেনি।"_s), c.muted);
            y += moneyLine;
        }
        for (qsizetype at = 0; at < money().byMode.size(); ++at) {
            const RepMode &mode = money().byMode[at];
            QPainterPath square;
            square.addRoundedRect(QRectF(0, y + (moneyLine - 10) / 2, 10, 10), 2.5, 2.5);
            painter.fillPath(square, modeColor(c, at));
            drawTextLine(painter, QRectF(18, y, w / 2, moneyLine), moneyLook, paymentLabel(context, mode.mode), c.ink);
            paintNumText(painter, QRectF(w / 2, y, w / 2, moneyLine), NumWords { .text = Dash::signedMoney(context, mode.amount) }, c,
                c.ink);
            y += moneyLine;
        }
        y += 8;
        rule(painter, y, w, faded(c.ink, 0.3));
        drawTextLine(painter, QRectF(0, y, w / 2, moneyTotalLine), totalLook, tr2(context, u"Total"_s, u"মোট"_s), c.ink);
        paintNumText(painter, QRectF(w / 2, y, w / 2, moneyTotalLine),
            NumWords { .text = AccWordsX::rupees(context, money().total), .bold = true }, c, c.ink);
        y += moneyTotalLine;
        if (money().back > 0)
            drawTextLine(painter, QRectF(0, y, w, smallLook.lineBox()), smallLook,
                tr2(context, u"Given back: "_s, u"ফেরত দেওয়া: "_s) + AccWordsX::rupees(context, money().back), c.muted);
    }

private:
    const RepMoney &money() const { return value; }
};

MoneyCard::MoneyCard(DashGo go, QWidget *parent)
    : DashCard(u"rep-money-card"_s, std::move(go), parent)
    , body(new Body)
{
    setBody(body);
}

void MoneyCard::showDash(const RepDashboard &dash)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    head->setWords(tr2(ctx, u"Money taken"_s, u"টাকা এল"_s), {}, tr2(ctx, u"By person"_s, u"কে নিলেন"_s),
        [this] { this->go(repLoc(RepKind::money)); });
    body->setValue(dash.period.money);
}

namespace {

constexpr qreal ageWidth = 104;
constexpr qreal dueAmountWidth = 92;
constexpr qreal dueLine = 30;
constexpr qreal dueBar = 8;

} // namespace

class DuesCard::Body final : public DashAnswerBody<RepDues> {
public:
    int heightForWidth(int) const override
    {
        // Four lines at most are counted: with all four, 30 * 4 + 8 + 36 = 164. The cap goes with
        // the four ageColors in paintEvent; another age needs both changed.
        return int(std::ceil(dueLine * std::min<qsizetype>(4, dues().buckets.size()) + 8 + moneyTotalLine));
    }

protected:
    QString spokenName() const override
    {
        QStringList words;
        for (const Dash::DueLine &line : Dash::dueLines(ctx(), dues()))
            words << line.age + u' ' + line.amount;
        words << Dash::duesTotalLabel(ctx(), dues()) + u' ' + AccWordsX::rupees(ctx(), dues().total);
        return words.join(u", "_s);
    }

    void paintEvent(QPaintEvent *) override
    {
        const Ctx &context = Ctx::of(this);
        const TolloraColors &c = context.colors;
        const QList<QColor> ageColors { c.ok, c.primary, c.accent, c.danger };
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal w = width();
        qreal y = 0;
        const QList<Dash::DueLine> lines = Dash::dueLines(context, dues());
        for (qsizetype at = 0; at < lines.size(); ++at) {
            const Dash::DueLine &line = lines[at];
            drawTextLine(painter, QRectF(0, y, ageWidth, dueLine), moneyLook, line.age, c.ink);
            // The track takes what the age and the amount leave. At 400 wide it is 400 - 104 - 92
            // - 16 = 188, from 112 to 300, and the amount starts at 308. On a very narrow card it
            // shrinks to 0.
            const QRectF track(ageWidth + cellGap, y + (dueLine - dueBar) / 2,
                std::max<qreal>(0, w - ageWidth - dueAmountWidth - 2 * cellGap), dueBar);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.fill);
            painter.drawRoundedRect(track, dueBar / 2, dueBar / 2);
            if (line.share > 0) {
                painter.setBrush(ageColors[at]);
                // A small share is still seen: 2% of 188 is 3.76 but is drawn 8 wide, the bar's
                // height, which keeps its ends round. A share of 0 draws nothing.
                painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(std::max(dueBar, track.width() * line.share), dueBar)),
                    dueBar / 2, dueBar / 2);
            }
            paintNumText(painter, QRectF(w - dueAmountWidth, y, dueAmountWidth, dueLine), NumWords { .text = line.amount }, c, c.ink);
            y += dueLine;
        }
        y += 8;
        rule(painter, y, w, faded(c.ink, 0.3));
        drawTextLine(painter, QRectF(0, y, w - dueAmountWidth, moneyTotalLine), totalLook, Dash::duesTotalLabel(context, dues()), c.ink);
        paintNumText(painter, QRectF(w - dueAmountWidth - 40, y, dueAmountWidth + 40, moneyTotalLine),
            NumWords { .text = AccWordsX::rupees(context, dues().total), .bold = true }, c, c.ink);
    }

private:
    const RepDues &dues() const { return value; }
};

DuesCard::DuesCard(DashGo go, QWidget *parent)
    : DashCard(u"rep-dues-card"_s, std::move(go), parent)
    , body(new Body)
{
    setBody(body);
}

void DuesCard::showDash(const RepDashboard &dash)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    head->setWords(tr2(ctx, u"Due on bills by age"_s, u"বিলে বাকি, কতদিনের"_s), {}, tr2(ctx, u"Report"_s, u"রিপোর্ট"_s),
        [this] { this->go(repLoc(RepKind::dues)); });
    body->setValue(dash.dues);
}

// Its small chart does not pick a bar as ChartCard's does; a tap opens the books report at once,
// with the bar's key as d.
BooksCard::BooksCard(DashGo go, QWidget *parent)
    : DashCard(u"rep-books-card"_s, std::move(go), parent)
    , chart(new RepBars({}, { .height = booksHeight, .mini = true },
          [this](const RepBar &bar) { this->go(repLoc(RepKind::books, { { u"d"_s, bar.key } })); }))
    , sentence(new RunsText(smallLook))
{
    setBody(chart);
    setBody(sentence);
}

void BooksCard::showDash(const RepDashboard &dash)
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    head->setWords(tr2(ctx, u"Coming 30 nights"_s, u"সামনের ৩০ রাত"_s), {}, tr2(ctx, u"On the books"_s, u"আগাম বুকিং"_s),
        [this] { this->go(repLoc(RepKind::books)); });
    chart->setBars(dash.books30.bars, { .height = booksHeight, .mini = true });
    sentence->setRuns({ { Dash::booksSentence(ctx, dash.books30), &TolloraColors::muted } });
}

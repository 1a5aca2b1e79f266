/*
 * Lays out, paints and reports a column of room rows, each with an optional button that starts
 * that room's cleaning request. One arrange pass serves both measuring and placing, and the
 * rectangles it stores feed painting, presses, the spinner and the items for screen readers;
 * paintEvent, paintedItems and pressablePlace therefore begin with placeRows. A request's change
 * of state comes back through busyChanged, which repaints that button alone. The stamp moves on
 * with a new placement, a busy change or a context change.
 */
#include "clean_list.h"

#include "core/theme/ctx_root.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/paragraph_item.h"
#include "frontdesk_widgets/cleaned_button.h"
#include "frontdesk_widgets/rooms_cleaning.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const TextLook numberLook { .size = 15, .weight = 700 };
const TextLook lineLook { .size = 12.5 };

} // namespace

struct CleanList::Row {
    Row(const CleanListRow &row)
        : room(row.room)
        , number(row.room.number, numberLook)
        , line(row.line, lineLook)
    { }

    bool busy() const { return cleaning && cleaning->isBusy(); }

    BoardRoom room;
    ParagraphMeasure number;
    ParagraphMeasure line;
    // For whoever may clean.
    RoomsCleaning *cleaning = nullptr;
    // Made on the first busy turn: a list of a hundred idle buttons stays light.
    MiniLoader *spinner = nullptr;
    // The four rectangles are in the view's coordinates and stay null until arrange places the
    // rows.
    QRect place;
    QRect numberBox;
    QRect lineBox;
    QRect button;
};

CleanList::CleanList(
    ProviderContainer &container, QString name, const QList<CleanListRow> &list, bool withButtons, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
    , name(std::move(name))
    , withButtons(withButtons)
{
    setObjectName(u"clean-list"_s);
    installPaintedItemsAccessible();
    rows.reserve(size_t(list.size()));
    for (const CleanListRow &row : list) {
        rows.push_back(std::make_unique<Row>(row));
        if (!withButtons)
            continue;
        // Made with the list, so the board waits on a running one from the start.
        Row &made = *rows.back();
        made.cleaning = new RoomsCleaning(container, { made.room }, this);
        // The index stays right for the life of the view, since rows are added only in this
        // constructor.
        const int index = int(rows.size()) - 1;
        connect(made.cleaning, &RoomsCleaning::busyChanged, this, [this, index] { busyChanged(index); });
    }
    // Has to follow the loop: pressableCount counts the rows, and a list with no buttons must not
    // become an empty Tab stop.
    setFocusPolicy(pressableCount() > 0 ? Qt::TabFocus : Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Defined here because the header only declares Row, and destroying the unique pointers needs the
// whole type.
CleanList::~CleanList() = default;

bool CleanList::isCleaning(const QString &number) const
{
    return std::any_of(rows.cbegin(), rows.cend(), [&](const auto &row) { return row->room.number == number && row->busy(); });
}

QList<PaintedItem> CleanList::paintedItems() const
{
    placeRows();
    QList<PaintedItem> items;
    const QString label = CleanedButton::face(Ctx::forMeasuring(this), {}, false).label;
    // A row's entry goes directly before its button's, so row i stands at 2i and its button at 2i
    // + 1; accessibleIndexOf counts on this order.
    for (const auto &row : rows) {
        items << PaintedItem { .key = u"clean-row-"_s + row->room.number,
            .rect = row->place,
            .name = row->room.number + u", "_s + row->line.text() };
        if (withButtons)
            items << PaintedItem { .key = u"cleaned-"_s + row->room.number,
                .rect = row->button,
                .role = QAccessible::Button,
                .name = label,
                .pressable = true };
    }
    return items;
}

void CleanList::pressItem(const QString &key)
{
    // Keys are built from the room number just as paintedItems builds them. A row's own key, or
    // one that matches nothing, does nothing.
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i)
        if (key == u"cleaned-"_s + rows[i]->room.number && withButtons)
            pressPressable(int(i));
}

QString CleanList::itemsName() const { return name; }

QString CleanList::focusedItem() const
{
    const std::optional<int> index = keyboardItem();
    return index ? u"cleaned-"_s + rows[*index]->room.number : QString();
}

QSize CleanList::buttonSize() const
{
    if (!withButtons)
        return {};
    // As wide busy as idle, so the spinner moves nothing.
    const Ctx &ctx = Ctx::forMeasuring(this);
    return CleanedButton::face(ctx, {}, false).size().expandedTo(CleanedButton::face(ctx, {}, true).size()).toSize();
}

int CleanList::arrange(int width, bool place) const
{
    // With place false this only adds up heights and leaves the stored rectangles alone, so a
    // trial width cannot disturb what is on screen. Being const does not stop the writes, as the
    // rows are reached through pointers.
    const QSize button = buttonSize();
    // At width 300 with a button 80 wide, the words get 300 - (80 + 10) = 210; a view narrower
    // than its button gives them 0, never less.
    const int words = std::max(0, width - (withButtons ? button.width() + buttonGap : 0));
    int top = 0;
    for (const auto &row : rows) {
        const int numberHeight = row->number.heightAt(words);
        const int lineHeight = row->line.heightAt(words);
        // The taller of words and button sets the row: a number of 18 over a line of 16 makes 36,
        // which beats a button of 30, so the row takes 36 + 16 = 52 and the button starts 11 below
        // its top.
        const int height = std::max(numberHeight + lineGap + lineHeight, button.height()) + 2 * rowPad;
        if (place) {
            row->place = QRect(0, top, width, height);
            row->numberBox = QRect(0, top + rowPad, words, numberHeight);
            row->lineBox = QRect(0, top + rowPad + numberHeight + lineGap, words, lineHeight);
            row->button = withButtons ? QRect(QPoint(width - button.width(), top + (height - button.height()) / 2), button)
                                      : QRect();
        }
        top += height;
    }
    return top;
}

// On demand: the first measure, paint or press after a new width places the rows.
void CleanList::placeRows() const
{
    if (!arrangement.placeAt(width()))
        return;
    ++stamp;
    // Spinners are child widgets, not painted, so they have to be moved along with their rows.
    for (const auto &row : rows)
        placeSpinner(*row);
}

void CleanList::placeSpinner(const Row &row) const
{
    if (row.spinner)
        row.spinner->move(CleanedButton::face(Ctx::forMeasuring(this), {}, true).spinnerPlace(row.button).topLeft().toPoint());
}

void CleanList::relayOut()
{
    // The old arrangement must go first, or the layout that asks for a height after updateGeometry
    // could be answered from stale measures.
    arrangement.forget();
    updateGeometry();
    update();
}

int CleanList::heightForWidth(int width) const { return arrangement.heightAt(width); }

QSize CleanList::sizeHint() const
{
    const int width = wordsHint + (withButtons ? buttonSize().width() + buttonGap : 0);
    return { width, heightForWidth(width) };
}

// No row is shorter than its button and padding: a floor that needs no words laid out.
QSize CleanList::minimumSizeHint() const
{
    const QSize button = buttonSize();
    return { withButtons ? button.width() + buttonGap : 0, int(rows.size()) * (button.height() + 2 * rowPad) };
}

QRect CleanList::pressablePlace(int index) const
{
    placeRows();
    return rows[index]->button;
}

void CleanList::pressPressable(int index) { rows[index]->cleaning->start(); }

Qt::CursorShape CleanList::cursorOver(int index) const
{
    return rows[index]->busy() ? Qt::BusyCursor : Qt::PointingHandCursor;
}

void CleanList::busyChanged(int index)
{
    Row &row = *rows[index];
    if (row.busy() && !row.spinner)
        row.spinner = new MiniLoader(BusyButtonFace::spinnerSize, this);
    if (row.spinner) {
        // The first busy turn may come before the rows were ever placed, and the spinner takes its
        // position from the button's rectangle.
        placeRows();
        placeSpinner(row);
        // Once made, the spinner is hidden between runs and used again.
        row.spinner->setVisible(row.busy());
    }
    ++stamp;
    update(row.button);
}

bool CleanList::event(QEvent *event)
{
    // Fonts, colours and the button's label come from the context, so its arrival outdates the
    // button's size and every row's place.
    if (contextArrived(this, event)) {
        ++stamp;
        relayOut();
    }
    return PressableItemsView::event(event);
}

void CleanList::resizeEvent(QResizeEvent *event)
{
    placeRows();
    PressableItemsView::resizeEvent(event);
}

void CleanList::paintRow(QPainter &painter, const Row &row, bool divider, const PressLook &look) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    if (divider)
        painter.fillRect(QRect(0, row.place.top(), width(), 1), c.line);
    painter.save();
    // Keeps the text within its own boxes; the restore lifts the clip before the button is painted
    // outside them.
    painter.setClipRect(row.numberBox | row.lineBox);
    drawParagraph(painter, row.numberBox, numberLook, row.number.text(), c.ink);
    drawParagraph(painter, row.lineBox, lineLook, row.line.text(), c.muted);
    painter.restore();
    if (!withButtons)
        return;
    const BusyButtonFace face = CleanedButton::face(ctx, {}, row.busy());
    painter.save();
    const QPainterPath shape = face.paintGround(painter, row.button);
    // A running button shows no press feedback. The wash is laid over the ground but under the
    // label.
    if (!row.busy())
        paintPressFeedback(painter, shape, QColor::fromRgba(BusyButtonFace::pressWash), c.primary, look);
    face.paintLabel(painter, row.button);
    painter.restore();
}

void CleanList::paintEvent(QPaintEvent *event)
{
    placeRows();
    QPainter painter(this);
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        const Row &row = *rows[i];
        // A repaint asked for one button touches only its own row, so a long list does not paint
        // in full.
        if (event->rect().intersects(row.place))
            paintRow(painter, row, i > 0, withButtons ? pressLook(int(i)) : PressLook {});
    }
}

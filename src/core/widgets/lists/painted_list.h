#pragma once
// What the painted lists (bookings, bills) share: their blocks rising in one after another on a
// list's first showing (the twelfth and later with the twelfth), the card of a table drawn around
// what is shown, a line struck through cancelled words, and the day-grouped list itself.

#include "core/layout/focus_order.h"
#include "core/motion/animation.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tone.h"
#include "core/widgets/painted_items.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <utility>

class QColor;
class QPainter;
class QString;
struct Ctx;
struct TolloraColors;

class ListRise {
public:
    // Repaints `view` each frame.
    explicit ListRise(QWidget *view);

    // A new list: rises now when the view is shown, else when it is next shown; at once with
    // reduced motion.
    void replay();
    // From the view's show event.
    void shown();
    // 0 before the block starts to rise, 1 in place.
    double progress(int block) const;

private:
    QWidget *view;
    ValueAnimation entry;
    bool pending = false;
};

// The table's card, `height` high and as wide as `width`, with its shadow drawn for a slice
// around `exposed` so one blurred picture serves every scroll position; risen by `rise` (0 to 1).
void paintListCard(QPainter &painter, const TolloraColors &colors, int width, int height, const QRect &exposed, double rise);

// One card of a painted list in `card`: its shadow, surface and edge.
void paintItemCard(QPainter &painter, const TolloraColors &colors, const QRectF &card);

// A line through the words of one line drawn in `line` with `look`.
void strikeWords(QPainter &painter, const QRectF &line, const TextLook &look, const QString &text, const QColor &ink);

// One day of a day-grouped list: its date and the run of items it holds.
struct ListDay {
    QDate day;
    int first = 0;
    int count = 0;
};

// A table column: a fixed width, or a share of what the fixed ones leave; its words to the right
// when `right`.
struct ListColumn {
    qreal fixed = 0;
    qreal share = 0;
    bool right = false;
};

// How one day-grouped list differs from another in its layout.
struct DayListShape {
    QList<ListColumn> columns;
    qreal cellGap = 12;
    // The rise-in block of the table, or of the first day's cards.
    int firstBlock = 2;
    // Room below the table's last row.
    qreal tableFoot = 0;
    // Between a day's last card and the next day's head, and below the last card.
    qreal dayGap = 10;
    qreal cardsFoot = 0;
};

// Items grouped by day, painted: a table with a header from `tableFrom` wide, cards below. Only
// what is in view is drawn, so thousands of items lay out and scroll as fast as a few. A tap on a
// row or card opens its item. The list is one Tab stop: the arrows move the keyboard from item to
// item, holding it in view, and Enter or Space opens it. Each block rises in on the list's first
// showing. Screen readers reach every day head and item by name, hear the item the keyboard is
// on, and press an item. A list supplies its items' words, its cells and card bodies.
class DayList : public QWidget, public PaintedItems, public ItemFocus {
public:
    static constexpr int tableFrom = 860;
    static inline const TextLook cellLook { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3 };
    static inline const TextLook numberLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
    static inline const TextLook underLook { .size = 12, .lineHeight = 1.3 };
    static inline const TextLook cardNameLook { .size = 15.5, .weight = QFont::DemiBold, .lineHeight = 1.3 };

    void setSelected(const std::optional<QString> &itemId);

    bool isTable() const { return table; }
    // Where the item's row or card is drawn; empty when it is not in the list.
    QRect placeOf(const QString &itemId) const;
    // The item drawn at a point, for taps.
    std::optional<int> itemAt(const QPoint &point) const;
    // 0 before its block starts to rise, 1 in place.
    double entryProgress(int block) const;

    int itemsStamp() const override { return layouts; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString focusedItem() const override;

    bool tabWalksItems() const override { return false; }
    bool stepFocus(bool) override { return false; }
    QRect focusedRect() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    // A table row's cells: where its two lines stand and each column's left edge and width.
    struct RowCells {
        QList<std::pair<qreal, qreal>> columns;
        qreal top;
        qreal under;

        QRectF at(int column, qreal y, const TextLook &look) const;
    };
    // Where a card's body starts, and the name's place for a strike.
    struct CardTop {
        QRectF name;
        qreal below;
    };

    DayList(DayListShape shape, QWidget *parent);
    ~DayList() override;

    // A new list of days; replays the entry when `rise` says so.
    void setDays(QList<ListDay> days, bool rise);
    // The items' words are worked out again, for a new day or language.
    void rewordItems();

    RowCells rowCells(const QRectF &box) const;
    // The card's name with its tag at the end, and the line under it.
    CardTop paintCardTop(QPainter &painter, const QRectF &inner, const QString &name, const QString &sub,
        const QString &tag, Tone tone) const;
    const QList<ListDay> &listDays() const { return dayRuns; }

    virtual QString idOf(int item) const = 0;
    virtual QString keyOf(int item) const = 0;
    virtual QString spokenOf(int item) const = 0;
    virtual QString dayKey(const ListDay &day) const = 0;
    virtual QString dayLine(const ListDay &day) const = 0;
    virtual QStringList headerLabels() const = 0;
    // Below the card's name and sub line.
    virtual qreal cardBodyHeight() const = 0;
    virtual void forgetWords() = 0;
    virtual void open(int item) = 0;
    virtual void paintRow(QPainter &painter, const QRectF &box, int item) const = 0;
    // Inside the card's padding.
    virtual void paintCard(QPainter &painter, const QRectF &inner, int item) const = 0;
    // The words after a day's date, one line in `box`: dayLine in the muted ink unless a list
    // colours its parts.
    virtual void paintDayLine(QPainter &painter, const QRectF &box, const TextLook &look, const ListDay &day) const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Entry;

    // The entries that are items, in reading order.
    QList<int> itemEntries() const;
    // Where the keyboard's item stands among itemEntries(); none in an empty list.
    std::optional<int> keyboardPosition(const QList<int> &items) const;
    void moveKeyboardTo(int entry);
    void tellFocusedItem() const;

    void layOut(int width) const;
    void layOutTable(qreal width) const;
    void layOutCards(qreal width) const;
    void laidAgain();
    void paintEntry(QPainter &painter, const Entry &entry) const;
    void paintHeader(QPainter &painter, const QRectF &box) const;
    void paintHead(QPainter &painter, const QRectF &box, const ListDay &day) const;
    void paintRowFrame(QPainter &painter, const QRectF &box, int item, bool firstOfDay) const;
    void paintCardFrame(QPainter &painter, const QRectF &box, int item) const;
    qreal headHeight(const ListDay &day, qreal width) const;
    QList<std::pair<qreal, qreal>> tableColumns(qreal width) const;

    DayListShape shape;
    QList<ListDay> dayRuns;
    std::optional<QString> selected;
    mutable QList<Entry> entries;
    mutable int laidWidth = -1;
    mutable bool table = true;
    mutable int laidHeight = 0;
    mutable int layouts = 0;
    ListRise rise;
    std::optional<int> pressed;
    // The item the keyboard is on, by its id, so a new list keeps it where it can.
    std::optional<QString> keyboardId;
    bool keyboardRing = false;
};

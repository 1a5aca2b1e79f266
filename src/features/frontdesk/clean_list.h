#pragma once
// The rooms to clean beside the board, painted by one view: a row a room, its number in bold
// over a muted line, a rule above every row but the first and, for whoever may clean, the room's
// cleaned button at the row's end. A press marks that room cleaned, the spinner standing in the
// button while the request runs. The list is one Tab stop whose buttons the arrows walk; screen
// readers hear each row ("clean-row-" and the number) and each button ("cleaned-" and the
// number), and press a button as a tap would.

#include "core/layout/width_arrangement.h"
#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/frontdesk/frontdesk_data/board_data.h"

#include <memory>
#include <vector>

class ProviderContainer;

struct CleanListRow {
    BoardRoom room;
    // Under the number: when the room was left, and who comes next.
    QString line;
};

class CleanList final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    static constexpr int rowPad = 8;
    static constexpr int lineGap = 2;
    static constexpr int buttonGap = 10;
    // The room a row asks for its words; the list takes the width its column gives it.
    static constexpr int wordsHint = 240;

    // Screen readers hear the group by `name`.
    CleanList(ProviderContainer &container, QString name, const QList<CleanListRow> &rows, bool withButtons,
        QWidget *parent = nullptr);
    ~CleanList() override;

    // Whether the request of that room's button runs.
    bool isCleaning(const QString &number) const;

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;
    QString focusedItem() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    int pressableCount() const override { return withButtons ? int(rows.size()) : 0; }
    QRect pressablePlace(int index) const override;
    void pressPressable(int index) override;
    // Rows and buttons take turns among the items screen readers count.
    int accessibleIndexOf(int index) const override { return 2 * index + 1; }
    Qt::CursorShape cursorOver(int index) const override;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Row;

    // Places the rows at `width` (or only measures); returns the height they take.
    int arrange(int width, bool place) const;
    void placeRows() const;
    void placeSpinner(const Row &row) const;
    void relayOut();
    void busyChanged(int index);
    QSize buttonSize() const;
    void paintRow(QPainter &painter, const Row &row, bool divider, const PressLook &look) const;

    QString name;
    std::vector<std::unique_ptr<Row>> rows;
    bool withButtons;
    mutable int stamp = 0;
    WidthArrangement arrangement { [this](int width, bool place) { return arrange(width, place); } };
};

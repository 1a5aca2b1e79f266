#pragma once
// The rooms tape, painted whole: a column per day, a row per room, the bookings as bars. It lays
// itself out again only when its answer, its window or its width changes; scrolling and hovering
// repaint what they touch. Screen readers and tests reach every day head, day box and bar as a
// child of its own, by name and key.

#include "core/motion/animation.h"
#include "core/widgets/painted_items.h"
#include "features/calendar/cal_parts.h"
#include "tape_layout.h"

#include <QAccessible>
#include <QWidget>

#include <functional>

class Tape final : public QWidget, public PaintedItems {
    Q_OBJECT
public:
    struct Actions {
        // A tap on an empty box of a room from today on.
        std::function<void(const QDate &)> newBooking;
        // A tap on a booking's bar.
        std::function<void(const CalBooking &)> openBooking;
    };

    // One thing the tape draws, as screen readers and tests see it.
    using Item = PaintedItem;

    explicit Tape(Actions actions, QWidget *parent = nullptr);

    // `inputs.width` is ignored: the tape takes the width it is given.
    void setInputs(const TapeInputs &inputs, const CalendarData &data, const SetupData &setup, bool canCreate);

    const TapeLayout &layout() const { return laid; }
    // How often the layout was worked out.
    int layouts() const { return layoutCount; }
    QList<Item> items() const;
    // Runs what a tap on the item would; nothing when it takes none.
    void press(const QString &key);

    int itemsStamp() const override { return layouts(); }
    QList<PaintedItem> paintedItems() const override { return items(); }
    void pressItem(const QString &key) override { press(key); }
    QString itemsName() const override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Spot {
        qsizetype row = -1;
        int day = -1;
        qsizetype bar = -1;

        bool operator==(const Spot &) const = default;
    };

    void layOut();
    Spot spotAt(const QPointF &point) const;
    bool takesTap(const Spot &spot) const;
    void tapAt(const Spot &spot);
    void setHover(const Spot &spot);
    QRectF spotRect(const Spot &spot) const;

    Actions actions;
    TapeInputs given;
    std::optional<CalendarData> data;
    std::optional<SetupData> setup;
    bool canCreate = false;
    TapeLayout laid;
    int layoutCount = 0;
    Spot hover;
    // The hovered day box's wash coming in.
    ValueAnimation wash;
};

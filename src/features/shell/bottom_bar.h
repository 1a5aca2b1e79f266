#pragma once
// The phone's bottom bar, 72 high: Home, Rooms, the round new-booking button, Bookings and More.
// The tab of the current destination is highlighted; every destination but those three counts
// as "More".

#include "nav.h"
#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <QWidget>

#include <functional>

class BottomTab final : public PaintedControl {
    Q_OBJECT
public:
    using Words = std::function<QString(const Ctx &)>;

    static constexpr qreal pillHeight = 30;
    static constexpr qreal pillWidth = 54;
    static constexpr qreal idlePillWidth = 40;
    static constexpr qreal iconSize = 22;
    static constexpr std::chrono::milliseconds duration { 350 };

    BottomTab(Dest dest, Words label, std::function<void()> onTap, QWidget *parent = nullptr);

    Dest dest() const { return destination; }
    void setHighlighted(bool highlighted, Motion how);
    bool isHighlighted() const { return isSelected(); }
    qreal shownPillWidth() const { return pill.value(); }

protected:
    QString spokenName() const override { return words(ctx()); }
    void paintEvent(QPaintEvent *event) override;

private:
    Dest destination;
    Words words;
    ValueAnimation pill;
};

// The round amber-crossed button in the middle of the bar.
class NewBookingButton final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal diameter = 54;
    static constexpr qreal crestSize = 26;
    static constexpr qreal pressedScale = 0.9;

    explicit NewBookingButton(std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    QString spokenName() const override;
    void pressChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    ValueAnimation scale;
};

class BottomBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 72;

    BottomBar(std::function<void(Dest)> go, std::function<void()> newBooking, QWidget *parent = nullptr);

    void setCurrent(Dest current, Motion how);
    QList<BottomTab *> tabs() const { return tabList; }
    // Home, board and bookings have their own tabs; every other destination is "More".
    static Dest tabFor(Dest current);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<BottomTab *> tabList;
};

#pragma once
// One booking of today's lists, on the board's today panel and the home page's today card: the
// guest's name over a line of parts (rooms, lateness or time, what is due), and at the right the
// check-in or check-out button when the user may use it. A tap on the words opens the booking.

#include "features/bookings/booking.h"

#include <QWidget>

#include <functional>

struct Ctx;

enum class TodayInk { Muted, LateBold, AccentSemiBold, AccentBold };

struct TodayPart {
    QString text;
    TodayInk ink = TodayInk::Muted;

    bool operator==(const TodayPart &) const = default;
};

// The parts of the line under the name, in order, separators included.
QList<TodayPart> todayRowParts(const Ctx &ctx, const Booking &booking, bool leaving, const QDateTime &at);

class TodayRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonGap = 10;

    // `action`: the check-in (arriving) or check-out (leaving) action; none offers no button.
    TodayRow(const Booking &booking, bool leaving, const QDateTime &at, bool divider, std::function<void()> onTap,
        std::function<void()> action = {}, QWidget *parent = nullptr);

    // The line as shown, its parts joined.
    QString lineText() const;
    QWidget *button() const { return go; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void makeButton();
    // The width the line's parts may take beside the button, and where they start.
    qreal partsRoom(int width) const;
    static qreal partsTop();

    Booking booking;
    bool leaving;
    QDateTime at;
    bool divider;
    std::function<void()> onTap;
    std::function<void()> action;
    QWidget *go = nullptr;
};

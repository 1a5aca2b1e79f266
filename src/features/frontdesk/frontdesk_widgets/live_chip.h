#pragma once
// The chip in the board's header that tells the state of the live connection: a dot (green and
// pulsing while live, amber and still otherwise), the main words and, for some states, a second
// line. Screen readers hear it as a live region.

#include "core/live/live_state.h"
#include "core/motion/animation.h"
#include "core/paint/backdrop.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"

// The dot with its spreading ring; the ring's loop repaints only the dot's square.
class LivePulse final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal side = 9;
    static constexpr qreal spread = 7;
    static constexpr std::chrono::milliseconds period { 2000 };
    static constexpr double stillPhase = 0.5;

    explicit LivePulse(QWidget *parent = nullptr);
    void setLive(bool live, const QColor &color);
    bool isPulsing() const;
    const Backdrop &backdrop() const { return beneath; }
    // How far out the halo stands now, 0 to 1: 0 without one. Under reduced motion it stands
    // still, halfway out.
    double phase() const;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    bool live = false;
    QColor color;
    Backdrop beneath;
    LoopAnimation ring;
};

class LiveChip final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr QRgb green = 0xFF4FD7A0;
    static constexpr QRgb amber = 0xFFFDC330;

    explicit LiveChip(ProviderContainer &container, QWidget *parent = nullptr);

    // The main words and the second words (empty when none) of a status.
    static std::pair<QString, QString> words(const Ctx &ctx, LiveStatus status);
    LiveStatus status() const { return shown; }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(const std::optional<QString> &hotelId);
    void show(LiveStatus status);

    ProviderContainer &container;
    LivePulse *pulse;
    LiveStatus shown = LiveStatus::Connecting;
    std::optional<QString> hotel;
    Subscription live;
};

#pragma once
// The area in which one page lies on the page band. After a layout of the area or of its header
// (BandHeader) it measures where the header ends and asks the band background above for the
// height that ends the band below it; at most one measurement is pending, run after the
// events of the current turn. A reach that goes (destroyed or hidden) withdraws its request after
// that turn, so the band follows the other pages or falls back to its least height.

#include <QPointer>
#include <QWidget>

class BandBackground;
class BandHeader;

class BandReach final : public QWidget {
    Q_OBJECT
public:
    explicit BandReach(QWidget *child, QWidget *parent = nullptr);
    ~BandReach() override;

protected:
    bool event(QEvent *event) override;

private:
    friend class BandHeader;
    // The page's header is this one from now on.
    void attach(BandHeader *header);
    // Schedules one measurement after the events of this turn.
    void queue();
    void measure();
    // Tells the background, after this turn, that this page asks for nothing.
    void withdraw();
    // The band asked, while it is one: a band being destroyed takes this reach with it, and by
    // then it is a plain widget.
    BandBackground *background() const;

    const quint64 id;
    QPointer<QWidget> band;
    QPointer<BandHeader> header;
    bool queued = false;
};

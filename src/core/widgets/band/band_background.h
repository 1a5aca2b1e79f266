#pragma once
// The page band: the page colour over the whole area and, behind the child, a gradient band across
// the top whose bottom edge is one wide arc. The band is at least `minHeight` tall and grows to end
// below the header of every page on it (BandReach reports what each page needs).

#include <QHash>
#include <QPainterPath>
#include <QWidget>

#include <optional>

class BandReach;

class BandBackground final : public QWidget {
    Q_OBJECT
public:
    // Heights that differ by no more than this are the same band: layout jitter does not repaint.
    static constexpr qreal jitter = 0.5;

    // `child` covers the whole area in front of the band. `curve`: how much higher the bottom
    // edge is at the sides than in the middle.
    BandBackground(QWidget *child, qreal minHeight, qreal curve, QWidget *parent = nullptr);

    // The shell changes the shape when the screen turns from phone to tablet or back.
    void setShape(qreal minHeight, qreal curve);
    qreal minHeight() const { return leastHeight; }
    qreal curve() const { return curveDepth; }
    // The largest height the pages ask for; 0 while none does.
    qreal askedHeight() const { return asked; }
    // The height painted: the larger of `minHeight` and what the pages ask for.
    qreal bandHeight() const;

Q_SIGNALS:
    // `askedHeight` changed.
    void askedHeightChanged(qreal height);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class BandReach;
    // Records one page's request, or removes it with none.
    void set(quint64 reach, std::optional<qreal> height);
    // Builds the painted shape for the current size, height and curve.
    void reshape();
    // Reshapes and repaints the band from the top down to the lower of two heights.
    void updateBand(qreal before, qreal after);

    qreal leastHeight;
    qreal curveDepth;
    QHash<quint64, qreal> heights;
    qreal asked = 0;
    QPainterPath shape;
};

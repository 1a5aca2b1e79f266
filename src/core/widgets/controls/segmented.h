#pragma once
// A switch between two or more labelled choices: equal segments, the chosen one raised on a thumb
// that slides to it. It keeps no choice of its own: a tap tells the owner, who sets the new choice.

#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"

#include <QStringList>

#include <memory>
#include <vector>

class Segmented final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal padding = 3;
    static constexpr qreal radius = 14;
    static constexpr qreal thumbRadius = 11;
    static constexpr qreal labelPadding = 8;
    static constexpr qreal labelSize = 14;
    static constexpr std::chrono::milliseconds slideDuration { 420 };
    static constexpr std::chrono::milliseconds labelDuration { 250 };

    // `height`: the height asked for, raised to the tap height on phones.
    Segmented(const QStringList &labels, int selected, std::function<void(int)> onChanged, qreal height,
        QWidget *parent = nullptr);
    ~Segmented() override;

    void setSelected(int index, Motion how = Motion::Animated);
    void setLabels(const QStringList &labels);
    int selected() const { return chosen; }
    QStringList labels() const { return texts; }

    // Where the thumb of segment `position` (fractional while it slides) starts inside the padding.
    static qreal thumbLeft(qreal innerWidth, int count, qreal position);
    // The thumb as it is drawn now.
    QRectF thumbRect() const;
    QWidget *segment(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return texts.join(QStringLiteral(" / ")); }
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Segment;
    void build();
    QRectF inner() const;
    Motion motionNow(Motion how) const;

    QStringList texts;
    int chosen;
    std::function<void(int)> onChanged;
    qreal askedHeight;
    ValueAnimation slide;
    std::vector<std::unique_ptr<ValueAnimation>> emphasis;
    std::vector<Segment *> segments;
};

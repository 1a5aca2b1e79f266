#pragma once
// The kit's 18-pixel add mark: the crest's upright cross of two rounded bars.

#include <QColor>
#include <QWidget>

class CrestMarkIcon final : public QWidget {
public:
    static constexpr int side = 18;

    explicit CrestMarkIcon(const QColor &color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QSize sizeHint() const override { return { side, side }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color;
};

#pragma once
// The legend of the room states: for each a small box, its icon and its word, wrapping onto more
// rows when narrow. "To clean" is left out where the hotel does not track cleaning.

#include "core/widgets/controls/painted_control.h"

class StateLegend final : public PaintedControl {
    Q_OBJECT
public:
    static constexpr qreal swatchSide = 12;
    static constexpr qreal swatchRadius = 4;
    static constexpr qreal iconSize = 14;
    static constexpr qreal textSize = 12;

    explicit StateLegend(bool withClean, QWidget *parent = nullptr);

    void setWithClean(bool withClean);
    // The states shown, in order.
    QStringList states() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Each entry's box at `width`; returns the height taken.
    qreal arrange(qreal width, QList<QRectF> *boxes) const;
    qreal entryWidth(const QString &state) const;

    bool withClean;
};

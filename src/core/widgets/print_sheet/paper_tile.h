#pragma once
// A paper to choose on a print sheet: a tile with the paper drawn to scale as an outline, its
// name and a second line; the chosen one on the soft blue with a primary border.

#include "core/widgets/controls/painted_control.h"

#include <QSizeF>

class PaperTile final : public PaintedControl {
public:
    static constexpr int tileWidth = 104;
    static constexpr qreal pixelsPerCm = 1.6;
    static constexpr qreal outlineHeight = 36;

    // `paper` in centimetres; drawn at most outlineHeight high.
    PaperTile(const QString &name, const QString &line, QSizeF paper, bool chosen, std::function<void()> onTap,
        QWidget *parent = nullptr);

    bool chosen() const { return isSelected(); }
    // The outline as drawn, in the tile.
    QRectF outlineRect() const;
    QSize sizeHint() const override;

protected:
    QString spokenName() const override { return name + QStringLiteral(", ") + line; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString name;
    QString line;
    QSizeF paper;
};

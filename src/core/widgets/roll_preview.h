#pragma once
// What a thermal roll will print, drawn on a strip of white paper: the roll's preview lines in a
// grid of fixed cells, bold lines bold, double-size lines twice as wide and high, and the cut
// mark below. It draws the preview text of a roll print, never its bytes, so it shows exactly
// the text those bytes carry. The paper scales down to the width it is given, never up.

#include "core/print/thermal.h"

#include <QHash>
#include <QRectF>
#include <QStaticText>
#include <QWidget>

#include <memory>

class PaintBeyond;

class RollPreview final : public QWidget {
public:
    static constexpr qreal cellWidth = 7.4;
    static constexpr qreal cellHeight = 16;

    explicit RollPreview(QWidget *parent = nullptr);
    ~RollPreview() override;

    // The lines of one finished roll print, `letters` to a line. The same lines given again
    // change nothing; new lines (even equal ones) are laid out and painted afresh.
    void setRoll(std::shared_ptr<const RollLines> roll, int letters);

    // The paper's size before scaling: `letters` × 7.4 + 20 wide.
    static qreal naturalWidth(int letters);
    QSizeF naturalSize() const;
    // The paper as drawn now: scaled down to fit, centred.
    QRectF paperRect() const;

    // One character as the paper's text area draws it, before scaling.
    struct Glyph {
        int line = 0;
        QChar character;
        bool bold = false;
        QRectF cell;
        QRectF box; // the glyph itself, squeezed where it is wider than 96 % of its cell
    };
    QList<Glyph> glyphs() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class RollPainter;
    void paintPaper(QPainter &painter);
    void paintCutMark(QPainter &painter, const QRectF &row);
    qreal scale() const;

    std::shared_ptr<const RollLines> roll;
    int letters = 32;
    std::unique_ptr<RollPainter> lines;
    PaintBeyond *shadow;
};

#pragma once
// A paper document on a screen: laid out once at the paper's full width and shown scaled down,
// never up, to the width it is given, centred at its top, with slightly rounded corners and the
// paper's soft shadow. It is painted afresh at the screen's pixels for every size, so it stays
// sharp whatever it is scaled to.

#include "core/doc/doc_box.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

namespace Doc {
class Offscreen;
}
class PaintBeyond;

class FittedPaper final : public QWidget {
public:
    // `paper` laid out `paperWidth` wide (the sheet's millimetres × 3.78) and as high as it is, or
    // `paperHeight` high: a page.
    FittedPaper(Doc::BoxPtr paper, qreal paperWidth, std::optional<qreal> paperHeight = {}, QWidget *parent = nullptr);
    ~FittedPaper() override;

    qreal paperWidth() const { return fullWidth; }
    // The available width over the paper's, at most 1.
    qreal scale() const;
    // The paper as drawn now.
    QRectF paperRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, 0 }; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage drawn(QSize pixels, qreal ratio) const;

    std::unique_ptr<Doc::Offscreen> laidOut;
    qreal fullWidth;
    PaintBeyond *shadow;
    mutable QImage kept;
};

/*
 * Lays a document out once and paints it from a cached image scaled to the widget. paintEvent
 * takes the paper's place from paperRect, turns its size into device pixels and asks drawn for an
 * image of exactly that many. A changed size or pixel ratio makes drawn paint again; otherwise the
 * kept image is reused.
 */
#include "fitted_paper.h"

#include "core/doc/offscreen.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/paper_shadow.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal cornerRadius = 3;

} // namespace

FittedPaper::FittedPaper(Doc::BoxPtr paper, qreal paperWidth, std::optional<qreal> paperHeight, QWidget *parent)
    : QWidget(parent)
    , laidOut(std::make_unique<Doc::Offscreen>(Doc::Offscreen::layout(std::move(paper), paperWidth, paperHeight)))
    , fullWidth(paperWidth)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    shadow = new PaintBeyond(this, paperShadowReach(), [this](QPainter &painter, const QRectF &box) {
        Paint::paintBoxShadow(painter, paperRect().translated(box.topLeft()), cornerRadius, paperShadow(Ctx::of(this).colors.isDark));
    });
}

// Defined here because the unique_ptr needs the complete Offscreen type, which the header only
// declares.
FittedPaper::~FittedPaper() = default;

// A paper 800 wide gives 0.5 in a widget 400 wide and 1 in one 1000 wide. A width of zero or less
// gives 1, avoiding the division.
qreal FittedPaper::scale() const { return fullWidth > 0 ? std::min(1.0, width() / fullWidth) : 1; }

QRectF FittedPaper::paperRect() const
{
    const QSizeF size = laidOut->size() * scale();
    return { (width() - size.width()) / 2, 0, size.width(), size.height() };
}

QSize FittedPaper::sizeHint() const
{
    return { int(std::ceil(fullWidth)), int(std::ceil(laidOut->size().height())) };
}

// The rule of scale() for a width being asked about, not the current one: a paper 800 by 1000
// asked at 400 needs a height of 500.
int FittedPaper::heightForWidth(int width) const
{
    const qreal fit = fullWidth > 0 ? std::min(1.0, width / fullWidth) : 1;
    return int(std::ceil(laidOut->size().height() * fit));
}

QImage FittedPaper::drawn(QSize pixels, qreal ratio) const
{
    // The ratio is compared too, because the image carries it along with its pixels.
    if (kept.size() == pixels && qFuzzyCompare(kept.devicePixelRatio(), ratio))
        return kept;
    kept = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::transparent);
    QPainter painter(&kept);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The axes scale separately because the pixel counts were rounded separately; this way the
    // layout fills the image to its edges.
    painter.scale(pixels.width() / laidOut->size().width(), pixels.height() / laidOut->size().height());
    laidOut->paint(painter);
    painter.end();
    // Set after painting: a painter opened on an image that already has a ratio would apply it on
    // top of the scale above.
    kept.setDevicePixelRatio(ratio);
    return kept;
}

void FittedPaper::paintEvent(QPaintEvent *)
{
    const QRectF paper = paperRect();
    if (paper.isEmpty())
        return;
    QPainter painter(this);
    // The device painted on: a window, or a picture of the screen at its own pixel ratio.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // A sliver of paper could round to 0 pixels, which makes a null image that cannot be painted
    // on.
    const QSize pixels(std::max(1, qRound(paper.width() * ratio)), std::max(1, qRound(paper.height() * ratio)));
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corners;
    corners.addRoundedRect(paper, cornerRadius, cornerRadius);
    painter.setClipPath(corners);
    painter.drawImage(paper, drawn(pixels, ratio));
}

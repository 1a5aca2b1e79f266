#include "offscreen.h"

#include "doc_error.h"

#include <QPainter>

#include <cmath>

namespace Doc {

namespace {

// Pixels of a side at a ratio, rounded up past float noise (600 × 2.5 stays 1500).
int pixelsOf(qreal logical, qreal ratio) { return std::max(1, int(std::ceil(logical * ratio - 1e-6))); }

constexpr qreal edgeOvershoot = 1.0 / 16;

} // namespace

Offscreen::Offscreen(BoxPtr root, QSizeF size, bool cut)
    : m_root(std::move(root))
    , m_size(size)
    , m_cut(cut)
{
}

Offscreen::Offscreen(Offscreen &&other) noexcept = default;
Offscreen &Offscreen::operator=(Offscreen &&other) noexcept = default;
Offscreen::~Offscreen() = default;

Offscreen Offscreen::layout(BoxPtr view, qreal width, std::optional<qreal> height)
{
    if (!view)
        throw DocError("there is no view to lay out");
    const qreal natural = view->layout(width, height);
    const qreal shown = height ? *height : std::min(natural, heightCap);
    return Offscreen(std::move(view), QSizeF(width, shown), !height && natural > heightCap);
}

std::optional<Span> Offscreen::span(const BoxRef &box) const { return span(box.lock().get()); }

std::optional<Span> Offscreen::span(const Box *box) const
{
    if (!box || !m_root || !box->laidOut())
        return std::nullopt;
    const std::optional<QPointF> offset = box->offsetIn(m_root.get());
    if (!offset)
        return std::nullopt;
    return Span { offset->y(), offset->y() + box->size().height() };
}

QImage Offscreen::image(qreal pixelRatio) const
{
    QImage image(pixelsOf(m_size.width(), pixelRatio), pixelsOf(m_size.height(), pixelRatio),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(pixelRatio);
    if (!m_root || m_size.isEmpty())
        return image;
    QPainter painter(&image);
    // Whole pixels are a hair more than the size times the ratio; the document is stretched by that
    // hair and a sixteenth of a pixel (more than the rasteriser rounds an edge by), so its paper
    // covers every pixel and a page picture stays opaque to its last row.
    const auto stretch = [&](int pixels, qreal logical) { return (pixels + edgeOvershoot) / (logical * pixelRatio); };
    painter.scale(stretch(image.width(), m_size.width()), stretch(image.height(), m_size.height()));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
    return image;
}

void Offscreen::paint(QPainter &painter) const
{
    if (m_root)
        m_root->paint(painter);
}

void Offscreen::dispose() { m_root.reset(); }

} // namespace Doc

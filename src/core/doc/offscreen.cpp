#include "offscreen.h"

#include "doc_error.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

namespace Doc {

namespace {

// Pixels of a side at a ratio, rounded up past float noise (600 × 2.5 stays 1500).
int pixelsOf(qreal logical, qreal ratio) { return std::max(1, int(std::ceil(logical * ratio - 1e-6))); }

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
    if (!m_root)
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(QRectF(QPointF(0, 0), m_size));
    m_root->paint(painter);
    return image;
}

void Offscreen::dispose() { m_root.reset(); }

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw DocError("the picture could not be encoded as PNG");
    return bytes;
}

} // namespace Doc

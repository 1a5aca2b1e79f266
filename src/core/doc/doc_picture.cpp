/*
 * Leaves of the layout tree that need no measuring: a picture reports the height it was given at
 * construction whatever the width, and a space paints nothing and only takes up height.
 */
#include "doc_picture.h"

#include <QPainter>

namespace Doc {

Picture::Picture(QImage image, QSizeF size, Qt::Alignment align)
    : m_image(std::move(image))
    , m_shown(size)
    , m_align(align)
{
}

qreal Picture::layoutContent(qreal, std::optional<qreal>) { return m_shown.height(); }

void Picture::paintContent(QPainter &painter) const
{
    // A null image still keeps its place in the layout.
    if (m_image.isNull())
        return;
    // Negative when the picture is wider than the box: 120 in 100, centred, starts at -10.
    const qreal room = size().width() - m_shown.width();
    const qreal x = m_align & Qt::AlignRight ? room : m_align & Qt::AlignHCenter ? room / 2 : 0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(x, 0), m_shown), m_image);
}

Space::Space(qreal height, qreal share)
    : m_height(height)
    , m_share(share)
{
}

// A height passed in, such as a column's share, wins over the space's own.
qreal Space::layoutContent(qreal, std::optional<qreal> height) { return height.value_or(m_height); }

BoxPtr picture(QImage image, QSizeF size, Qt::Alignment align)
{
    return std::make_shared<Picture>(std::move(image), size, align);
}

BoxPtr space(qreal height) { return std::make_shared<Space>(height); }

BoxPtr flexibleSpace(qreal share) { return std::make_shared<Space>(0, share); }

} // namespace Doc

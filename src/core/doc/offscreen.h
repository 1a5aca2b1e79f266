#pragma once
// A document laid out away from the screen: at a width in logical pixels and either a height or its
// own height (at most heightCap), its parts' places read back, and painted into images at any pixel
// ratio. The layout is done once, before the images, so every ratio shows the same breaks.

#include "doc_box.h"

#include <QImage>

class QPainter;

#include <optional>

namespace Doc {

// Where a box lies from the top of the laid-out document, in logical pixels.
struct Span {
    qreal top = 0;
    qreal bottom = 0;
    qreal height() const { return bottom - top; }
    bool operator==(const Span &) const = default;
};

class Offscreen {
public:
    static constexpr qreal heightCap = 30000;

    // `view` laid out `width` wide and `height` high, or as high as it is, cut at heightCap.
    // DocError without a view.
    static Offscreen layout(BoxPtr view, qreal width, std::optional<qreal> height = {});

    Offscreen(Offscreen &&other) noexcept;
    Offscreen &operator=(Offscreen &&other) noexcept;
    ~Offscreen();

    // The measured size: `width` by the given height, or by the view's own height up to the cap.
    QSizeF size() const { return m_size; }
    // The view was taller than the cap and is cut there.
    bool cut() const { return m_cut; }
    // None for a box that is gone, not in this document, not laid out, or once disposed.
    std::optional<Span> span(const BoxRef &box) const;
    std::optional<Span> span(const Box *box) const;
    // The document painted at `pixelRatio`: its size times the ratio, rounded up, in pixels, and
    // transparent where the document paints nothing.
    QImage image(qreal pixelRatio) const;
    // The document painted with its top left at the painter's origin, at the painter's scale.
    void paint(QPainter &painter) const;
    // Lets go of the view; spans answer none after it. The destructor does it too.
    void dispose();

private:
    Offscreen(BoxPtr root, QSizeF size, bool cut);

    BoxPtr m_root;
    QSizeF m_size;
    bool m_cut = false;
};

} // namespace Doc

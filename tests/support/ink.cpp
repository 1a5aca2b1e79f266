/*
 * Measures painted text by turning each pixel into a coverage from 0 to 255 and gathering the
 * peaks per column and row. The peaks give the soft width and height, and `spanOf` finds the hard
 * edges from the same lists.
 */
#include "ink.h"

#include <QList>

#include <algorithm>

namespace {

// Where the first and one past the last non-zero entry stand.
std::pair<int, int> spanOf(const QList<int> &coverage)
{
    // For { 0, 5, 9, 0 } the first hit is index 1; the search from the back skips one entry, so
    // the end is 4 - 1 = 3. A list without ink gives { 0, 0 }.
    const auto first = std::find_if(coverage.cbegin(), coverage.cend(), [](int c) { return c > 0; });
    if (first == coverage.cend())
        return { 0, 0 };
    const auto last = std::find_if(coverage.crbegin(), coverage.crend(), [](int c) { return c > 0; });
    return { int(first - coverage.cbegin()), int(coverage.size() - (last - coverage.crbegin())) };
}

} // namespace

Ink inkOf(const QImage &image)
{
    const QImage picture = image.convertToFormat(QImage::Format_ARGB32);
    // An opaque ground is read at the top left corner; ink is what is darker than it.
    const QRgb ground = picture.pixel(0, 0);
    const bool opaque = qAlpha(ground) == 255;
    // At least 1, since a black ground would otherwise divide by zero below.
    const int groundGray = std::max(1, qGray(ground));
    Ink ink;
    QList<int> columns(picture.width()), rows(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // On a ground of grey 200, a pixel of grey 50 covers 150 * 255 / 200 = 191. Pixels
            // lighter than the ground count as 0.
            const int covered = opaque ? std::max(0, groundGray - qGray(pixel)) * 255 / groundGray : qAlpha(pixel);
            columns[x] = std::max(columns[x], covered);
            rows[y] = std::max(rows[y], covered);
            ink.area += covered / 255.0;
        }
    for (int covered : columns)
        ink.width += covered / 255.0;
    for (int covered : rows)
        ink.height += covered / 255.0;
    std::tie(ink.left, ink.right) = spanOf(columns);
    std::tie(ink.top, ink.bottom) = spanOf(rows);
    return ink;
}

bool isTransparent(const QImage &image)
{
    // An image without pixels counts as transparent.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

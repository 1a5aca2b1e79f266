#pragma once
// How much ink a picture of text holds, read from the picture itself: what was painted, not
// what was asked for.

#include <QImage>

struct Ink {
    // Across and down: the coverage of the most covered pixel of each column (row), summed, so a
    // part-covered edge counts by its share.
    qreal width = 0;
    qreal height = 0;
    // Every pixel's coverage, summed.
    qreal area = 0;
    // The first inked column and row, and one past the last.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The ink of `image`: its alpha, or on an opaque ground (its top left pixel) how much darker
// than the ground each pixel is.
Ink inkOf(const QImage &image);

// No pixel of `image` holds any ink or ground: every one is fully transparent.
bool isTransparent(const QImage &image);

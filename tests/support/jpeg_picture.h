#pragma once
// A small JPEG picture made in the test, for documents that carry photos.

#include <QByteArray>
#include <QColor>

// The JPEG bytes of a 33 × 21 picture of one colour.
QByteArray jpegPicture(const QColor &colour);

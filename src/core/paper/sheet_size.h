#pragma once
// A paper size in millimetres, and the two measures documents are made in: logical pixels for
// layout (96 a inch) and points for PDF (72 a inch).

namespace Paper {

inline constexpr double pixelsPerMm = 3.7795275590551185;
inline constexpr double pointsPerMm = 2.834645669291339;

struct SheetSize {
    double width = 148;
    double height = 210;
    // Large paper: bigger type and margins.
    bool wide = false;
    // Small paper: smaller type, blocks stacked.
    bool narrow = false;

    static SheetSize a4() { return { 210, 297, true, false }; }
    static SheetSize letter() { return { 215.9, 279.4, true, false }; }
    static SheetSize a5() { return { 148, 210, false, false }; }
    static SheetSize custom(double width, double height) { return { width, height, width >= 190, width < 120 }; }

    // The same paper turned; turned paper is always laid out as large paper.
    SheetSize landscape() const { return { height, width, true, false }; }

    // A virtual paper `scale` times as large with the same type and margins: what is laid out on
    // it and painted back at the paper's size comes out `scale` times smaller.
    SheetSize scaledBy(double scale) const { return { width * scale, height * scale, wide, narrow }; }

    double widthPx() const { return width * pixelsPerMm; }
    double heightPx() const { return height * pixelsPerMm; }

    bool operator==(const SheetSize &) const = default;
};

} // namespace Paper

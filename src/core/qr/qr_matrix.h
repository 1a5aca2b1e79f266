#pragma once
// The modules of a QR code: error correction M, the smallest version that holds the bytes.

#include <QByteArray>

#include <optional>
#include <vector>

class QrMatrix {
public:
    // Encodes the bytes as they are (byte mode); none when they do not fit the largest version.
    static std::optional<QrMatrix> encode(const QByteArray &bytes);

    // Modules along each side.
    int width() const { return side; }
    int version() const { return symbolVersion; }
    bool isDark(int column, int row) const { return dark[std::size_t(row) * std::size_t(side) + std::size_t(column)]; }

private:
    QrMatrix(int side, int version, std::vector<bool> dark)
        : side(side)
        , symbolVersion(version)
        , dark(std::move(dark))
    { }

    int side;
    int symbolVersion;
    std::vector<bool> dark;
};

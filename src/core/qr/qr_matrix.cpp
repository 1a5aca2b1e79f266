#include "qr_matrix.h"

#include <qrencode.h>

#include <memory>

namespace {

struct FreeQrCode {
    void operator()(QRcode *code) const { QRcode_free(code); }
};

// Version 0 asks the encoder for the smallest version that fits.
constexpr int smallestVersion = 0;
// The lowest bit of each module byte marks a dark module.
constexpr unsigned char darkBit = 0x01;

} // namespace

std::optional<QrMatrix> QrMatrix::encode(const QByteArray &bytes)
{
    const std::unique_ptr<QRcode, FreeQrCode> code(QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), smallestVersion, QR_ECLEVEL_M));
    if (!code)
        return std::nullopt;
    const std::size_t count = std::size_t(code->width) * std::size_t(code->width);
    std::vector<bool> dark(count);
    for (std::size_t i = 0; i < count; ++i)
        dark[i] = (code->data[i] & darkBit) != 0;
    return QrMatrix(code->width, code->version, std::move(dark));
}

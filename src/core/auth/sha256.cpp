/*
 * Computes SHA-256 in one pass over a message held in memory. sha256() pads a copy of the input to
 * whole 64-byte blocks, feeds them in order to processBlock(), which updates the eight-word hash,
 * and writes the words out as bytes. Each block builds on the hash left by the one before, so
 * their order matters.
 */
#include "sha256.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<std::uint32_t, 64> roundConstants = {
    0x428a2f98,
    0x71374491,
    0xb5c0fbcf,
    0xe9b5dba5,
    0x3956c25b,
    0x59f111f1,
    0x923f82a4,
    0xab1c5ed5,
    0xd807aa98,
    0x12835b01,
    0x243185be,
    0x550c7dc3,
    0x72be5d74,
    0x80deb1fe,
    0x9bdc06a7,
    0xc19bf174,
    0xe49b69c1,
    0xefbe4786,
    0x0fc19dc6,
    0x240ca1cc,
    0x2de92c6f,
    0x4a7484aa,
    0x5cb0a9dc,
    0x76f988da,
    0x983e5152,
    0xa831c66d,
    0xb00327c8,
    0xbf597fc7,
    0xc6e00bf3,
    0xd5a79147,
    0x06ca6351,
    0x14292967,
    0x27b70a85,
    0x2e1b2138,
    0x4d2c6dfc,
    0x53380d13,
    0x650a7354,
    0x766a0abb,
    0x81c2c92e,
    0x92722c85,
    0xa2bfe8a1,
    0xa81a664b,
    0xc24b8b70,
    0xc76c51a3,
    0xd192e819,
    0xd6990624,
    0xf40e3585,
    0x106aa070,
    0x19a4c116,
    0x1e376c08,
    0x2748774c,
    0x34b0bcb5,
    0x391c0cb3,
    0x4ed8aa4a,
    0x5b9cca4f,
    0x682e6ff3,
    0x748f82ee,
    0x78a5636f,
    0x84c87814,
    0x8cc70208,
    0x90befffa,
    0xa4506ceb,
    0xbef9a3f7,
    0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> initialHash = {
    0x6a09e667,
    0xbb67ae85,
    0x3c6ef372,
    0xa54ff53a,
    0x510e527f,
    0x9b05688c,
    0x1f83d9ab,
    0x5be0cd19,
};

// `n` must stay between 1 and 31, because shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Each byte is widened before its shift; otherwise it would become a signed int, which a byte of
// 0x80 or more shifted by 24 does not fit. Bytes 01 02 03 04 give 0x01020304 on any processor.
std::uint32_t bigEndianWord(const unsigned char *bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8
        | std::uint32_t(bytes[3]);
}

// `block` must point to 64 readable bytes. All additions wrap modulo 2^32, as the algorithm
// requires, so the words must stay unsigned and 32 bits wide.
void processBlock(std::array<std::uint32_t, 8> &hash, const unsigned char *block)
{
    std::array<std::uint32_t, 64> schedule {};
    for (int t = 0; t < 16; ++t)
        schedule[t] = bigEndianWord(block + 4 * t);
    // The 16 message words are stretched to 64, each from words 16, 15, 7 and 2 places back, so
    // the loop must run upwards.
    for (int t = 16; t < 64; ++t) {
        const std::uint32_t s0 = rotr(schedule[t - 15], 7) ^ rotr(schedule[t - 15], 18) ^ (schedule[t - 15] >> 3);
        const std::uint32_t s1 = rotr(schedule[t - 2], 17) ^ rotr(schedule[t - 2], 19) ^ (schedule[t - 2] >> 10);
        schedule[t] = schedule[t - 16] + s0 + schedule[t - 7] + s1;
    }

    // This copies the hash, which must keep its old value until the working words are added to it
    // after the rounds.
    auto [a, b, c, d, e, f, g, h] = hash;
    for (int t = 0; t < 64; ++t) {
        const std::uint32_t sum1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + sum1 + choice + roundConstants[t] + schedule[t];
        const std::uint32_t sum0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = sum0 + majority;
        // The words move down one place, starting from the last so that none is overwritten before
        // it is read; `e` must take the old `d` before `d` changes.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> working = { a, b, c, d, e, f, g, h };
    for (int i = 0; i < 8; ++i)
        hash[i] += working[i];
}

// The message, 0x80, zeros up to 56 modulo 64, then the length in bits as 64 bits big-endian.
QByteArray padded(const QByteArray &bytes)
{
    // The length is that of the input alone, taken before padding is added.
    const quint64 bitLength = quint64(bytes.size()) * 8;
    QByteArray message = bytes;
    message.append(char(0x80));
    // Three bytes plus the marker need 52 zeros to reach 56, giving one block with the length. A
    // 56-byte input is already past that point, so it runs on to 120 and fills two blocks.
    while (message.size() % 64 != 56)
        message.append('\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        message.append(char((bitLength >> shift) & 0xff));
    return message;
}

} // namespace

QByteArray sha256(const QByteArray &bytes)
{
    const QByteArray message = padded(bytes);
    const auto *data = reinterpret_cast<const unsigned char *>(message.constData());
    std::array<std::uint32_t, 8> hash = initialHash;
    // Padding makes the size a multiple of 64 and never zero, so even an empty input processes one
    // block.
    for (qsizetype offset = 0; offset < message.size(); offset += 64)
        processBlock(hash, data + offset);

    QByteArray digest;
    digest.reserve(32);
    // High byte first, matching how the words were read.
    for (const std::uint32_t word : hash) {
        for (int shift = 24; shift >= 0; shift -= 8)
            digest.append(char((word >> shift) & 0xff));
    }
    return digest;
}

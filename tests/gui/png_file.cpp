/*
 * Turns raw RGB pixels into a complete PNG held in memory. EncodePng builds filtered scanlines,
 * wraps them in a zlib stream of stored blocks, then passes each chunk body to PutChunk, which
 * frames it with length and CRC. Everything is appended in file order to byte vectors, with no
 * shared state.
 */
#include "tests/gui/png_file.h"

#include <cstring>

namespace {

const std::uint32_t kCrcPolynomial = 0xEDB88320u;  // CRC-32 of PNG chunks (reflected)
const std::uint32_t kAdlerModulus = 65521;           // zlib's Adler-32
const std::size_t kMaxStoredBlock = 65535;            // bytes of one stored deflate block

std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (kCrcPolynomial & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBig32(std::vector<unsigned char>* out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<unsigned char>(value >> shift));
}

void PutChunk(std::vector<unsigned char>* out, const char type[4], const std::vector<unsigned char>& data)
{
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so its start is marked after the length is
    // written.
    std::size_t start = out->size();
    out->insert(out->end(), type, type + 4);
    out->insert(out->end(), data.begin(), data.end());
    PutBig32(out, Crc32(out->data() + start, out->size() - start));
}

}  // namespace

std::vector<unsigned char> EncodePng(int width, int height, const unsigned char* rgb)
{
    // Scanlines, each led by filter type 0 (none).
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * width));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb + 3 * width * y, rgb + 3 * width * (y + 1));
    }

    std::vector<unsigned char> zlib = {0x78, 0x01};
    std::size_t done = 0;
    // Runs at least once, so even empty input gets a final block. For 100000 raw bytes it writes
    // blocks of 65535 and 34465, only the second marked last.
    do {
        std::size_t size = raw.size() - done < kMaxStoredBlock ? raw.size() - done : kMaxStoredBlock;
        bool last = done + size == raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<unsigned char>(size));
        zlib.push_back(static_cast<unsigned char>(size >> 8));
        // The length is repeated as its one's complement, low byte first like the length itself.
        zlib.push_back(static_cast<unsigned char>(~size));
        zlib.push_back(static_cast<unsigned char>(~size >> 8));
        zlib.insert(zlib.end(), raw.begin() + done, raw.begin() + done + size);
        done += size;
    } while (done < raw.size());
    // The checksum covers the raw scanlines, not the block headers. Reducing at every byte keeps
    // both sums below 65521, so they pack into 32 bits.
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    PutBig32(&zlib, (b << 16) | a);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBig32(&header, static_cast<std::uint32_t>(width));
    PutBig32(&header, static_cast<std::uint32_t>(height));
    const unsigned char rest[] = {8, 2, 0, 0, 0};  // 8 bits, RGB, deflate, no filter set, no interlace
    header.insert(header.end(), rest, rest + sizeof rest);
    PutChunk(&png, "IHDR", header);
    PutChunk(&png, "IDAT", zlib);
    PutChunk(&png, "IEND", {});
    return png;
}

#include "tools/artgen/png_writer.h"

#include <cstdint>
#include <cstring>

namespace {

const size_t kStoredBlockLimit = 65535;   // bytes of one stored deflate block
const uint32_t kAdlerModulus = 65521;

uint32_t Crc32(const unsigned char* data, size_t size)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const ByteBuffer& data)
{
    uint32_t a = 1, b = 0;
    for (unsigned char byte : data) {
        a = (a + byte) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    return (b << 16) | a;
}

void PutBigEndian(ByteBuffer& out, uint32_t value)
{
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void PutChunk(ByteBuffer& out, const char* type, const ByteBuffer& body)
{
    PutBigEndian(out, static_cast<uint32_t>(body.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, Crc32(&out[start], out.size() - start));
}

}  // namespace

ByteBuffer PalettePngBytes(int width, int height, const std::vector<unsigned char>& pixels, const ArtPalette& palette)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ByteBuffer out(kSignature, kSignature + 8);

    ByteBuffer header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    const unsigned char rest[5] = {8, 3, 0, 0, 0};   // 8 bits, palette colour, deflate, no filter, no interlace
    header.insert(header.end(), rest, rest + 5);
    PutChunk(out, "IHDR", header);

    ByteBuffer colours;
    for (int k = 0; k < kArtPaletteSize; ++k) {
        colours.push_back(palette.red[k]);
        colours.push_back(palette.green[k]);
        colours.push_back(palette.blue[k]);
    }
    PutChunk(out, "PLTE", colours);

    ByteBuffer raw;   // each row behind filter type 0
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + size_t(y) * width, pixels.begin() + size_t(y + 1) * width);
    }
    ByteBuffer zlib = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0; at += kStoredBlockLimit) {
        size_t length = raw.size() - at < kStoredBlockLimit ? raw.size() - at : kStoredBlockLimit;
        bool last = at + length >= raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<unsigned char>(length));
        zlib.push_back(static_cast<unsigned char>(length >> 8));
        zlib.push_back(static_cast<unsigned char>(~length));
        zlib.push_back(static_cast<unsigned char>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + at, raw.begin() + at + length);
        if (raw.empty()) break;
    }
    PutBigEndian(zlib, Adler32(raw));
    PutChunk(out, "IDAT", zlib);
    PutChunk(out, "IEND", ByteBuffer());
    return out;
}

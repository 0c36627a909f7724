#include "tools/artgen/art_files.h"

#include <cstdio>

namespace {

void PutLittleEndian(ByteBuffer& out, unsigned long value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

ByteBuffer FrameFileBytes(const std::vector<IndexImage>& frames)
{
    ByteBuffer out;
    for (const IndexImage& frame : frames) {
        PutLittleEndian(out, static_cast<unsigned long>(frame.width), 4);
        PutLittleEndian(out, static_cast<unsigned long>(frame.height), 4);
        int stride = (frame.width + 3) / 4 * 4;
        for (int row = frame.height - 1; row >= 0; --row) {   // bottom row first
            const unsigned char* line = &frame.pixels[size_t(row) * frame.width];
            out.insert(out.end(), line, line + frame.width);
            for (int pad = frame.width; pad < stride; ++pad) out.push_back(0);
        }
    }
    return out;
}

ByteBuffer PaletteResourceBytes(const ArtPalette& palette)
{
    ByteBuffer out;
    for (int k = 0; k < kArtPaletteSize; ++k) {
        PutLittleEndian(out, palette.red[k], 2);
        PutLittleEndian(out, palette.green[k], 2);
        PutLittleEndian(out, palette.blue[k], 2);
    }
    return out;
}

bool WriteBytes(const std::string& path, const ByteBuffer& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

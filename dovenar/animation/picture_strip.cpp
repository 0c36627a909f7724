#include "dovenar/animation/picture_strip.h"

#include <cstring>

StripImage StripPixels = {nullptr, kStripWidth, kStripHeight, kStripRowStride};

void FillStripBackground(const StripImage& image)
{
    if (!image.pixels || image.height <= 0 || image.rowStride <= 0) return;
    std::memset(image.pixels, kStripBackgroundIndex, size_t(image.height) * size_t(image.rowStride));
}

void CopyFrameToImage(const StripImage& image, int x, const AnimationFrame& frame)
{
    if (!image.pixels || !frame.pixels || frame.height <= 0 || frame.width <= 0) return;
    // Columns of the frame that land inside the image.
    int firstColumn = x < 0 ? -x : 0;
    int endColumn = frame.width;
    if (x + endColumn > image.width) endColumn = image.width - x;
    if (firstColumn >= endColumn) return;
    // Picture row i from the top goes to image row height - 1 - i (bottom-up) and comes
    // from stored row frame.height - 1 - i; rows past the image's top edge are dropped.
    int rows = frame.height < image.height ? frame.height : image.height;
    for (int i = 0; i < rows; ++i) {
        unsigned char* target = image.pixels + size_t(image.height - 1 - i) * size_t(image.rowStride);
        const unsigned char* source = frame.pixels + size_t(frame.height - 1 - i) * size_t(frame.stride);
        std::memcpy(target + x + firstColumn, source + firstColumn, size_t(endColumn - firstColumn));
    }
}

void CopyFrameToStrip(int x, int frameIndex)
{
    if (frameIndex < 0 || frameIndex >= kAnimationFrameCount) return;
    CopyFrameToImage(StripPixels, x, FrameStore[frameIndex]);
}

void ComposeStrip(int leftFrame, int manFrame, int womanFrame)
{
    CopyFrameToStrip(kLeftPictureX, leftFrame);
    CopyFrameToStrip(kManPictureX, manFrame);
    CopyFrameToStrip(kWomanPictureX, womanFrame);
}

namespace {

const uint16_t kBitmapPlanes = 1;
const uint16_t kBitsPerPixel = 8;
const uint32_t kUncompressed = 0;   // BI_RGB

void PutWord(unsigned char* at, uint16_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void PutLong(unsigned char* at, uint32_t value)
{
    PutWord(at, static_cast<uint16_t>(value));
    PutWord(at + 2, static_cast<uint16_t>(value >> 16));
}

}  // namespace

void FillStripHeader(unsigned char* block)
{
    std::memset(block, 0, kStripInfoHeaderSize);
    PutLong(block + 0, uint32_t(kStripInfoHeaderSize));
    PutLong(block + 4, uint32_t(kStripWidth));
    PutLong(block + 8, uint32_t(kStripHeight));   // positive height: rows bottom-up
    PutWord(block + 12, kBitmapPlanes);
    PutWord(block + 14, kBitsPerPixel);
    PutLong(block + 16, kUncompressed);
    PutLong(block + 20, uint32_t(kStripImageSize));
    // 24, 28: resolutions 0.
    PutLong(block + 32, uint32_t(kPaletteEntryCount));   // colours used
    // 36: important colours 0.
}

bool DecodePaletteResource(const unsigned char* data, size_t size, PaletteColour* colours)
{
    if (!data || size < kPaletteResourceSize) return false;
    for (int k = 0; k < kPaletteEntryCount; ++k) {
        const unsigned char* entry = data + 6 * k;
        colours[k].red = entry[0];
        colours[k].green = entry[2];
        colours[k].blue = entry[4];
    }
    return true;
}

void FillColourTable(const PaletteColour* colours, unsigned char* table)
{
    for (int k = 0; k < kPaletteEntryCount; ++k) {
        table[4 * k + 0] = colours[k].blue;
        table[4 * k + 1] = colours[k].green;
        table[4 * k + 2] = colours[k].red;
        table[4 * k + 3] = 0;
    }
}

// The picture strip: three animation frames side by side in one 600 x 120 image of
// palette indices (the figure at x 10, the man's picture at 260, the woman's at 410),
// and the header of the device-independent bitmap that shows it.
//
// Portable: the Win32 side makes the bitmap section and points StripPixels at its pixel
// memory; composition only writes bytes, so it is the same in the tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dovenar/animation/frame_store.h"

static const int32_t kStripWidth = 600;      // pixels
static const int32_t kStripHeight = 120;     // rows
static const int32_t kStripRowStride = 600;  // bytes: 600 is already a multiple of 4
static const int32_t kStripImageSize = kStripRowStride * kStripHeight;   // 72,000 bytes
static const int kLeftPictureX = 10;     // the praying figure
static const int kManPictureX = 260;     // the man's posture picture
static const int kWomanPictureX = 410;   // the woman's posture picture

// An image of palette indices with rows stored bottom-up (row 0 is the bottom row).
struct StripImage {
    unsigned char* pixels;   // rowStride * height bytes, or null when there is no strip
    int32_t width;
    int32_t height;
    int32_t rowStride;
};

// The strip in use; pixels stays null until a strip exists.
extern StripImage StripPixels;

// Palette index of the strip's empty areas, shown in the page's own background colour.
// No frame uses it: a frame byte 13 would be read as a carriage return and dropped.
static const unsigned char kStripBackgroundIndex = 13;

// Sets every pixel of `image` to kStripBackgroundIndex. Nothing without memory.
void FillStripBackground(const StripImage& image);

// Copies `frame` into `image` with its top-left pixel at column x of the image's top row.
// The frame is clipped to the image on every side; its padding bytes are never copied.
// Image pixels the frame does not cover keep their values. Does nothing for a frame
// without pixels or an image without memory.
void CopyFrameToImage(const StripImage& image, int x, const AnimationFrame& frame);

// Copies frame `frameIndex` (0..43) of FrameStore into StripPixels at column x.
// Indices outside 0..43 draw nothing.
void CopyFrameToStrip(int x, int frameIndex);

// The three pictures of one animation step, in the order left, man, woman.
void ComposeStrip(int leftFrame, int manFrame, int womanFrame);

// The bitmap header block: a 40-byte BITMAPINFOHEADER and a 256-entry colour table.
static const size_t kStripInfoHeaderSize = 40;
static const int kPaletteEntryCount = 256;
static const size_t kStripHeaderBlockSize = kStripInfoHeaderSize + 4 * kPaletteEntryCount;   // 1,064

// Writes the header fields (600 x 120 bottom-up, 8 bits, BI_RGB, 72,000 bytes, 256
// colours used) little-endian into the first 40 bytes of `block`; the colour table after
// it is left as it is.
void FillStripHeader(unsigned char* block);

// The palette resource: 256 entries of red, green, blue as 16-bit little-endian words, of
// which only the low bytes count.
static const size_t kPaletteResourceSize = 6 * kPaletteEntryCount;   // 1,536 bytes

struct PaletteColour {
    unsigned char red, green, blue;
};

// Decodes a palette resource of `size` bytes. False (colours untouched) when it is
// shorter than 1,536 bytes.
bool DecodePaletteResource(const unsigned char* data, size_t size, PaletteColour* colours);

// A bitmap colour table from the palette: entry k = blue, green, red, 0.
void FillColourTable(const PaletteColour* colours, unsigned char* table);

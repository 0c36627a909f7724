// links: dovenar_animation
#include "dovenar/animation/picture_strip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const unsigned char kBefore = 0x55;    // what the strip held before a copy
const unsigned char kPadding = 0xEE;   // padding bytes of test frames

// A frame whose picture pixel (row from the top, column) is unique enough to tell rows
// and columns apart, with padding bytes kPadding.
struct TestFrame {
    std::vector<unsigned char> bytes;
    AnimationFrame frame;
};

unsigned char PictureValue(int rowFromTop, int column)
{
    return static_cast<unsigned char>(1 + (rowFromTop * 7 + column * 3) % 200);
}

TestFrame MakeFrame(int32_t width, int32_t height)
{
    TestFrame t;
    int32_t stride = FrameStride(width);
    t.bytes.assign(size_t(stride) * size_t(height), kPadding);
    for (int stored = 0; stored < height; ++stored)
        for (int column = 0; column < width; ++column)
            t.bytes[size_t(stored) * stride + column] = PictureValue(height - 1 - stored, column);
    t.frame = {width, height, stride, t.bytes.data()};
    return t;
}

struct TestStrip {
    std::vector<unsigned char> pixels = std::vector<unsigned char>(kStripImageSize, kBefore);
    StripImage image = {pixels.data(), kStripWidth, kStripHeight, kStripRowStride};
    // Pixel at column x of strip row y counted from the top.
    unsigned char At(int x, int y) const { return pixels[size_t(kStripHeight - 1 - y) * kStripRowStride + x]; }
};

}  // namespace

TEST(CopyFrameToImage, FrameFillsItsPlaceTopRowFirst)
{
    TestFrame t = MakeFrame(120, 120);
    TestStrip strip;
    CopyFrameToImage(strip.image, 10, t.frame);
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < kStripWidth; ++x) {
            unsigned char expected = (x >= 10 && x < 130) ? PictureValue(y, x - 10) : kBefore;
            ASSERT_EQ(strip.At(x, y), expected) << x << "," << y;
        }
}

TEST(CopyFrameToImage, LargeFrameIsClippedRightAndBelow)
{
    TestFrame t = MakeFrame(200, 200);
    TestStrip strip;
    CopyFrameToImage(strip.image, 410, t.frame);
    for (int y = 0; y < kStripHeight; ++y) {
        for (int x = 0; x < 410; ++x) ASSERT_EQ(strip.At(x, y), kBefore) << x << "," << y;
        for (int j = 0; j < 190; ++j) ASSERT_EQ(strip.At(410 + j, y), PictureValue(y, j)) << j << "," << y;
    }
}

TEST(CopyFrameToImage, ShortFrameCoversOnlyTheTopRows)
{
    TestFrame t = MakeFrame(100, 100);
    TestStrip strip;
    CopyFrameToImage(strip.image, 260, t.frame);
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 250; x < 370; ++x) {
            bool covered = y < 100 && x >= 260 && x < 360;
            ASSERT_EQ(strip.At(x, y), covered ? PictureValue(y, x - 260) : kBefore) << x << "," << y;
        }
}

TEST(CopyFrameToImage, PaddingNeverReachesTheStrip)
{
    TestFrame t = MakeFrame(101, 120);
    ASSERT_EQ(t.frame.stride, 104);
    TestStrip strip;
    CopyFrameToImage(strip.image, 10, t.frame);
    CopyFrameToImage(strip.image, 520, t.frame);   // clipped: padding would land inside
    for (unsigned char value : strip.pixels) ASSERT_NE(value, kPadding);
    EXPECT_EQ(strip.At(111, 0), kBefore);
    EXPECT_EQ(strip.At(599, 0), PictureValue(0, 79));
}

TEST(CopyFrameToImage, NothingWithoutPixelsOrWithNegativePlace)
{
    TestStrip strip;
    AnimationFrame none = {120, 120, 120, nullptr};
    CopyFrameToImage(strip.image, 10, none);
    AnimationFrame flat = MakeFrame(120, 0).frame;
    CopyFrameToImage(strip.image, 10, flat);
    for (unsigned char value : strip.pixels) ASSERT_EQ(value, kBefore);

    TestFrame t = MakeFrame(50, 10);
    CopyFrameToImage(strip.image, -20, t.frame);   // left edge clipped as well
    EXPECT_EQ(strip.At(0, 0), PictureValue(0, 20));
    EXPECT_EQ(strip.At(29, 9), PictureValue(9, 49));
    EXPECT_EQ(strip.At(30, 0), kBefore);
}

// ComposeStrip draws left, man, woman at 10, 260, 410, in that order, into StripPixels.
TEST(ComposeStrip, ThreePicturesInOrderAtTheirPlaces)
{
    std::vector<unsigned char> pixels(kStripImageSize, 0);
    StripPixels = {pixels.data(), kStripWidth, kStripHeight, kStripRowStride};
    std::vector<unsigned char> blocks[3];
    const unsigned char fills[3] = {40, 41, 42};
    const int32_t widths[3] = {300, 120, 120};   // the wide left frame runs under the man's
    for (int k = 0; k < 3; ++k) {
        blocks[k].assign(size_t(widths[k]) * 120, fills[k]);
        FrameStore[5 + k] = {widths[k], 120, widths[k], blocks[k].data()};
    }
    ComposeStrip(5, 6, 7);
    ComposeStrip(-1, 44, 1000);   // outside the store: nothing
    for (int x = 0; x < kStripWidth; ++x) {
        unsigned char expected = 0;
        if (x >= 10 && x < 310) expected = 40;
        if (x >= 260 && x < 380) expected = 41;
        if (x >= 410 && x < 530) expected = 42;
        for (int row = 0; row < kStripHeight; ++row)
            ASSERT_EQ(pixels[size_t(row) * kStripRowStride + x], expected) << x << "," << row;
    }
    for (int k = 0; k < 3; ++k) FrameStore[5 + k] = AnimationFrame();
    StripPixels.pixels = nullptr;
    ComposeStrip(5, 6, 7);   // no strip: nothing to write into
}

// The empty strip is all background; the pictures then cover their places and the gaps
// between them stay background.
TEST(FillStripBackground, GapsBetweenThePicturesKeepIt)
{
    TestStrip strip;
    FillStripBackground(strip.image);
    for (unsigned char pixel : strip.pixels) ASSERT_EQ(pixel, kStripBackgroundIndex);
    TestFrame frame = MakeFrame(120, 120);
    std::fill(frame.bytes.begin(), frame.bytes.end(), 40);   // a frame never holds the index
    for (int place : {10, 260, 410}) CopyFrameToImage(strip.image, place, frame.frame);
    for (int y = 0; y < kStripHeight; ++y)
        for (int x = 0; x < kStripWidth; ++x) {
            bool covered = (x >= 10 && x < 130) || (x >= 260 && x < 380) || (x >= 410 && x < 530);
            if (!covered) ASSERT_EQ(strip.At(x, y), kStripBackgroundIndex) << x << "," << y;
            else ASSERT_NE(strip.At(x, y), kStripBackgroundIndex) << x << "," << y;
        }
    StripImage none = {nullptr, kStripWidth, kStripHeight, kStripRowStride};
    FillStripBackground(none);   // no memory: nothing to fill
}

TEST(FillStripHeader, BitmapInfoHeaderFields)
{
    unsigned char block[kStripHeaderBlockSize];
    std::memset(block, 0xAB, sizeof block);
    FillStripHeader(block);
    const unsigned char expected[40] = {
        40, 0, 0, 0,  0x58, 0x02, 0, 0,  120, 0, 0, 0,  1, 0,  8, 0,  0, 0, 0, 0,
        0x40, 0x19, 0x01, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 1, 0, 0,  0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(block, expected, 40), 0);
    EXPECT_EQ(block[40], 0xAB);   // the colour table is the palette's business
}

TEST(DecodePaletteResource, LowBytesOfWordsIntoTheColourTable)
{
    std::vector<unsigned char> resource(kPaletteResourceSize);
    for (int k = 0; k < kPaletteEntryCount; ++k) {
        const unsigned char words[6] = {static_cast<unsigned char>(k), 0xFF,
                                        static_cast<unsigned char>(255 - k), 0x01,
                                        static_cast<unsigned char>(k ^ 0x5A), 0x80};
        std::memcpy(&resource[6 * k], words, 6);
    }
    PaletteColour colours[kPaletteEntryCount];
    ASSERT_TRUE(DecodePaletteResource(resource.data(), resource.size(), colours));
    unsigned char table[4 * kPaletteEntryCount];
    FillColourTable(colours, table);
    for (int k = 0; k < kPaletteEntryCount; ++k) {
        EXPECT_EQ(colours[k].red, k);
        EXPECT_EQ(colours[k].green, 255 - k);
        EXPECT_EQ(colours[k].blue, k ^ 0x5A);
        const unsigned char expected[4] = {static_cast<unsigned char>(k ^ 0x5A),
                                           static_cast<unsigned char>(255 - k),
                                           static_cast<unsigned char>(k), 0};
        EXPECT_EQ(std::memcmp(table + 4 * k, expected, 4), 0) << k;
    }
    EXPECT_FALSE(DecodePaletteResource(resource.data(), resource.size() - 1, colours));
    EXPECT_FALSE(DecodePaletteResource(nullptr, 0, colours));
}

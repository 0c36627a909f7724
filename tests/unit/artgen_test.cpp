// links: artgen_core
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dovenar/animation/figure_frames.h"
#include "tools/artgen/art_files.h"
#include "tools/artgen/contact_sheet.h"
#include "tools/artgen/png_writer.h"
#include "tools/artgen/scenes.h"

namespace {

ByteBuffer ReadWholeFile(const std::string& path)
{
    ByteBuffer bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    unsigned char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    return bytes;
}

std::string Resource(const char* name)
{
    return std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/" + name;
}

uint32_t BigEndian(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

}  // namespace

// The committed art is exactly what the generator draws: regenerate with
//   cmake --build build/native --target animation-art
// after changing the drawing. The review pictures land in the build folder.
TEST(Artgen, CommittedFilesMatchTheGenerator)
{
    std::vector<IndexImage> frames = DrawArtFrames();
    ArtPalette palette;
    BuildArtPalette(&palette);
    ByteBuffer frameFile = FrameFileBytes(frames);
    ByteBuffer paletteFile = PaletteResourceBytes(palette);
    ASSERT_EQ(frameFile.size(), 633952u);
    ASSERT_EQ(paletteFile.size(), 1536u);
    EXPECT_TRUE(frameFile == ReadWholeFile(Resource("panim.dat"))) << "panim.dat differs from the generator's";
    EXPECT_TRUE(paletteFile == ReadWholeFile(Resource("palette.bin"))) << "palette.bin differs from the generator's";
    EXPECT_TRUE(WriteBytes(std::string(DOVENAR_BINARY_DIR) + "/animation-frames.png", ContactSheetPng(frames, palette)));
    EXPECT_TRUE(WriteBytes(std::string(DOVENAR_BINARY_DIR) + "/animation-strip.png", StripPreviewPng(frames, palette)));
}

namespace {

int PixelsApart(const IndexImage& a, const IndexImage& b)
{
    int apart = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) apart += a.pixels[i] != b.pixels[i];
    return apart;
}

}  // namespace

// Each posture picture of the woman is her own, not the man's: in the garment to the
// feet and the head covered, and in her form where it differs. A fifth of the card at
// least differs (the two standing cards, whose forms differ least, differ in 1,900).
TEST(Artgen, EveryWomansCardDiffersFromTheMansOfThePosture)
{
    struct Pair { const char* posture; int man, woman; } pairs[] = {
        {"hands raised", 25, 31}, {"standing, hands folded", 26, 32}, {"bow", 5, 11},
        {"prostration", 28, 29}, {"testimony", 27, 33}, {"greeting", 34, 36}, {"supplication", 30, 38},
    };
    std::vector<IndexImage> frames = DrawArtFrames();
    const int kAtLeast = 120 * 120 / 10;
    for (const Pair& p : pairs) {
        EXPECT_GT(PixelsApart(frames[p.man], frames[p.woman]), kAtLeast) << p.posture;
        EXPECT_TRUE(IsCardRecord(p.man) && IsCardRecord(p.woman)) << p.posture;
    }
    // The testimony's raised finger shows on neither greeting card: the sitting cards
    // of each differ where the hand is.
    EXPECT_GT(PixelsApart(frames[27], frames[34]), 40);
    EXPECT_GT(PixelsApart(frames[33], frames[36]), 40);
}

// The figure keeps every posture: the record the page draws for posture k is the room
// picture of k, except the head half turned in the greetings, shown as sitting.
TEST(Artgen, FigurePosturesStayOnTheirRecords)
{
    std::vector<IndexImage> frames = DrawArtFrames();
    for (int k = 0; k < kArtFrameCount; ++k) {
        if (k >= 25 && k <= 33) continue;
        int record = FigureFrameRecord(k);
        SCOPED_TRACE("posture " + std::to_string(k) + " from record " + std::to_string(record));
        EXPECT_FALSE(IsCardRecord(record));
        IndexImage expected = DrawFigurePicture(k == 34 || k == 36 ? 10 : k);
        EXPECT_EQ(PixelsApart(frames[record], expected), 0);
    }
    // The half-turned head is the one posture given up, and only by a few pixels.
    EXPECT_LT(PixelsApart(DrawFigurePicture(34), DrawFigurePicture(10)), 120);
    EXPECT_LT(PixelsApart(DrawFigurePicture(36), DrawFigurePicture(10)), 120);
}

// A text-stream reader drops 0x0D and stops at 0x1A, so neither may occur anywhere.
TEST(Artgen, FrameFileHoldsNoCarriageReturnOrEndMark)
{
    ByteBuffer frameFile = ReadWholeFile(Resource("panim.dat"));
    ASSERT_EQ(frameFile.size(), 633952u);
    for (size_t i = 0; i < frameFile.size(); ++i) {
        ASSERT_NE(frameFile[i], 0x0D) << "at " << i;
        ASSERT_NE(frameFile[i], 0x1A) << "at " << i;
    }
}

TEST(Artgen, PaletteKeepsTheSystemColoursAndTheNamedEntries)
{
    ByteBuffer bytes = ReadWholeFile(Resource("palette.bin"));
    ASSERT_EQ(bytes.size(), 1536u);
    struct Entry { int k, r, g, b; } fixed[] = {
        {0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},       {3, 128, 128, 0},     {4, 0, 0, 128},
        {5, 128, 0, 128},     {6, 0, 128, 128},     {7, 192, 192, 192},   {8, 192, 220, 192},   {9, 166, 202, 240},
        {246, 255, 251, 240}, {247, 160, 160, 164}, {248, 128, 128, 128}, {249, 255, 0, 0},     {250, 0, 255, 0},
        {251, 255, 255, 0},   {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255},   {255, 255, 255, 255},
        {13, 17, 17, 17},     {26, 239, 214, 198},  {10, 4, 4, 4},        {21, 85, 85, 85},     {144, 64, 64, 64},
        {155, 240, 240, 240}, {234, 95, 95, 95},    {245, 248, 248, 248}};
    for (const Entry& e : fixed) {
        const unsigned char* at = &bytes[6 * e.k];
        EXPECT_EQ(at[0], e.r) << e.k;
        EXPECT_EQ(at[2], e.g) << e.k;
        EXPECT_EQ(at[4], e.b) << e.k;
    }
    for (int k = 0; k < 256; ++k)
        for (int w = 0; w < 3; ++w) ASSERT_EQ(bytes[6 * k + 2 * w + 1], 0) << "high byte of entry " << k;
}

// The review picture is a valid PNG: every chunk's CRC holds and the stored deflate
// blocks give back the image rows.
TEST(PalettePng, ChunksAndStoredBlocks)
{
    ArtPalette palette;
    BuildArtPalette(&palette);
    const int width = 300, height = 250;   // more than one 65,535-byte stored block
    std::vector<unsigned char> pixels(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    ByteBuffer png = PalettePngBytes(width, height, pixels, palette);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);

    ByteBuffer zlib;
    std::vector<std::string> types;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        uint32_t length = BigEndian(&png[at]);
        ASSERT_LE(at + 12 + length, png.size());
        std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        types.push_back(type);
        // CRC-32 over type and data, as the format defines it.
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = at + 4; i < at + 8 + length; ++i) {
            crc ^= png[i];
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        EXPECT_EQ(crc ^ 0xFFFFFFFFu, BigEndian(&png[at + 8 + length])) << type;
        if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}));

    ByteBuffer raw;
    size_t z = 2;
    bool last = false;
    while (!last && z + 5 <= zlib.size()) {
        last = zlib[z] & 1;
        size_t length = zlib[z + 1] | zlib[z + 2] << 8;
        ASSERT_EQ(length ^ 0xFFFF, size_t(zlib[z + 3] | zlib[z + 4] << 8));
        raw.insert(raw.end(), zlib.begin() + z + 5, zlib.begin() + z + 5 + length);
        z += 5 + length;
    }
    ASSERT_TRUE(last);
    ASSERT_EQ(raw.size(), size_t(height) * (width + 1));
    for (int y = 0; y < height; ++y) {
        ASSERT_EQ(raw[size_t(y) * (width + 1)], 0) << "filter of row " << y;
        ASSERT_EQ(std::memcmp(&raw[size_t(y) * (width + 1) + 1], &pixels[size_t(y) * width], width), 0) << y;
    }
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(BigEndian(&zlib[z]), (b << 16) | a);
}

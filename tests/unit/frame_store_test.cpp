// links: dovenar_animation
#include "dovenar/animation/frame_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

void PutField(Bytes& out, int32_t value)
{
    uint32_t word;
    std::memcpy(&word, &value, 4);
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<unsigned char>(word >> (8 * b)));
}

// The stored byte of row `row` (bottom-up), column `column` of test frame `frame`: never
// 13 or 26, and different from its neighbours.
unsigned char PixelOf(int frame, int row, int column)
{
    unsigned char value = static_cast<unsigned char>(30 + (frame * 7 + row * 3 + column) % 200);
    return value;
}

// One record: width, height, then height rows of stride bytes (padding 0xEE).
void PutRecord(Bytes& out, int frame, int32_t width, int32_t height)
{
    PutField(out, width);
    PutField(out, height);
    int32_t stride = FrameStride(width);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < stride; ++column)
            out.push_back(column < width ? PixelOf(frame, row, column) : 0xEE);
}

Bytes GoodFile()
{
    Bytes out;
    for (int k = 0; k < kAnimationFrameCount; ++k) PutRecord(out, k, 120, 120);
    return out;
}

// A directory of the running test's own: ctest runs the tests of this file in parallel,
// and several write files of the same name.
std::string TestDirectory()
{
    std::string dir = std::string(DOVENAR_BINARY_DIR) + "/frame_store_test";
    mkdir(dir.c_str(), 0755);
    dir += std::string("/") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    mkdir(dir.c_str(), 0755);
    return dir;
}

std::string WriteFile(const char* name, const Bytes& bytes)
{
    std::string path = TestDirectory() + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

// Loads with hooks that record every report and own the pixel blocks; one frame's block
// can be refused.
struct Loader {
    std::vector<int> reports;
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
    int refusedFrame = -1;
    int requests = 0;
    AnimationFrame frames[kAnimationFrameCount] = {};

    static void Report(int frameIndex, void* context)
    {
        static_cast<Loader*>(context)->reports.push_back(frameIndex);
    }
    static void* Obtain(size_t bytes, void* context)
    {
        Loader* self = static_cast<Loader*>(context);
        if (self->requests++ == self->refusedFrame) return nullptr;
        self->blocks.emplace_back(new unsigned char[bytes]());
        return self->blocks.back().get();
    }
    bool Load(const std::string& path)
    {
        FrameLoadHooks hooks = {Report, Obtain, this};
        return ReadFrameFile(path.c_str(), frames, hooks);
    }
};

void ExpectFrameHolds(const AnimationFrame& frame, int testFrame, int width, int height)
{
    ASSERT_EQ(frame.width, width);
    ASSERT_EQ(frame.height, height);
    ASSERT_EQ(frame.stride, FrameStride(width));
    ASSERT_NE(frame.pixels, nullptr);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            ASSERT_EQ(frame.pixels[row * frame.stride + column], PixelOf(testFrame, row, column))
                << "frame " << testFrame << " row " << row << " column " << column;
}

void ExpectEmpty(const AnimationFrame& frame, int k)
{
    EXPECT_EQ(frame.width, 0) << k;
    EXPECT_EQ(frame.height, 0) << k;
    EXPECT_EQ(frame.pixels, nullptr) << k;
}

}  // namespace

TEST(FrameStride, RoundsUpToFourBytes)
{
    struct Case { int32_t width, stride; } cases[] = {{0, 0}, {1, 4}, {4, 4}, {101, 104}, {120, 120},
                                                      {200, 200}, {4095, 4096}};
    for (const Case& c : cases) EXPECT_EQ(FrameStride(c.width), c.stride) << c.width;
}

TEST(ReadFrameFile, GoodFileLoadsEveryFrameWithoutReport)
{
    Bytes bytes = GoodFile();
    ASSERT_EQ(bytes.size(), 633952u);
    Loader loader;
    ASSERT_TRUE(loader.Load(WriteFile("good.dat", bytes)));
    EXPECT_TRUE(loader.reports.empty());
    for (int k = 0; k < kAnimationFrameCount; ++k) ExpectFrameHolds(loader.frames[k], k, 120, 120);
}

TEST(ReadFrameFile, ShippedFileLoadsWithoutReport)
{
    Loader loader;
    ASSERT_TRUE(loader.Load(std::string(DOVENAR_SOURCE_DIR) + "/dovenar/resources/panim.dat"));
    EXPECT_TRUE(loader.reports.empty());
    for (int k = 0; k < kAnimationFrameCount; ++k) {
        EXPECT_EQ(loader.frames[k].width, 120) << k;
        EXPECT_EQ(loader.frames[k].height, 120) << k;
        EXPECT_NE(loader.frames[k].pixels, nullptr) << k;
    }
}

TEST(ReadFrameFile, MissingFileIsSilent)
{
    Loader loader;
    EXPECT_FALSE(loader.Load(std::string(DOVENAR_BINARY_DIR) + "/frame_store_test/no-such-file.dat"));
    EXPECT_TRUE(loader.reports.empty());
    ExpectEmpty(loader.frames[0], 0);
}

TEST(ReadFrameFile, EmptyFileReportsEveryFrame)
{
    Loader loader;
    ASSERT_TRUE(loader.Load(WriteFile("empty.dat", Bytes())));
    ASSERT_EQ(loader.reports.size(), size_t(kAnimationFrameCount));
    for (int k = 0; k < kAnimationFrameCount; ++k) {
        EXPECT_EQ(loader.reports[k], k);
        ExpectEmpty(loader.frames[k], k);
    }
}

// Carriage returns vanish wherever they stand, inside fields and pixel rows alike.
TEST(ReadFrameFile, CarriageReturnsAreDropped)
{
    Bytes good = GoodFile();
    size_t at[] = {0, 1, 7, 8, 5000, 14408 + 2, 14408 * 10 + 9, good.size()};
    Bytes bytes;
    size_t next = 0;
    for (size_t position : at) {
        bytes.insert(bytes.end(), good.begin() + next, good.begin() + position);
        bytes.push_back(0x0D);
        bytes.push_back(0x0D);
        next = position;
    }
    Loader loader;
    ASSERT_TRUE(loader.Load(WriteFile("carriage-returns.dat", bytes)));
    EXPECT_TRUE(loader.reports.empty());
    for (int k = 0; k < kAnimationFrameCount; ++k) ExpectFrameHolds(loader.frames[k], k, 120, 120);
}

// A pixel value 13 written into a frame is lost: the rest of that frame moves up by one
// byte, its last byte comes from the next record, and that record no longer lines up.
TEST(ReadFrameFile, CarriageReturnInPixelsShiftsTheFollowingFields)
{
    Bytes bytes = GoodFile();
    const size_t pixelAt = 8 + 1000;
    bytes[pixelAt] = 0x0D;
    Loader loader;
    ASSERT_TRUE(loader.Load(WriteFile("shifted.dat", bytes)));
    const AnimationFrame& first = loader.frames[0];
    ASSERT_EQ(first.width, 120);
    EXPECT_EQ(first.pixels[999], bytes[pixelAt - 1]);
    EXPECT_EQ(first.pixels[1000], bytes[pixelAt + 1]);
    EXPECT_EQ(first.pixels[14399], bytes[14408]);   // low byte of frame 1's width
    ASSERT_FALSE(loader.reports.empty());
    EXPECT_EQ(loader.reports[0], 1);
    EXPECT_NE(loader.frames[1].width, 120);
}

TEST(ReadFrameFile, EndOfDataMarkInFirstFrameEndsTheFile)
{
    Bytes bytes = GoodFile();
    const size_t markAt = 8 + 500;
    bytes[markAt] = 0x1A;
    Loader loader;
    ASSERT_TRUE(loader.Load(WriteFile("end-mark.dat", bytes)));
    const AnimationFrame& first = loader.frames[0];
    ASSERT_EQ(first.width, 120);
    ASSERT_NE(first.pixels, nullptr);
    EXPECT_EQ(first.pixels[499], PixelOf(0, 4, 19));
    for (int i = 500; i < 14400; ++i) ASSERT_EQ(first.pixels[i], 0) << i;
    ASSERT_EQ(loader.reports.size(), size_t(kAnimationFrameCount - 1));
    for (int k = 1; k < kAnimationFrameCount; ++k) {
        EXPECT_EQ(loader.reports[k - 1], k);
        ExpectEmpty(loader.frames[k], k);
    }
}

// Other sizes are reported but loaded as read, padding included, so the records after
// them still line up.
TEST(ReadFrameFile, OtherSizesAreReportedAndLoaded)
{
    Bytes bytes;
    PutRecord(bytes, 0, 200, 200);
    PutRecord(bytes, 1, 101, 3);
    PutRecord(bytes, 2, 0, 7);
    for (int k = 3; k < kAnimationFrameCount; ++k) PutRecord(bytes, k, 120, 120);
    Loader loader;
    ASSERT_TRUE(loader.Load(WriteFile("other-sizes.dat", bytes)));
    EXPECT_EQ(loader.reports, (std::vector<int>{0, 1, 2}));
    ExpectFrameHolds(loader.frames[0], 0, 200, 200);
    ExpectFrameHolds(loader.frames[1], 1, 101, 3);
    EXPECT_EQ(loader.frames[1].pixels[101], 0xEE);   // padding kept in the row, never shown
    EXPECT_EQ(loader.frames[2].pixels, nullptr);     // 0 pixels wide: no block
    for (int k = 3; k < kAnimationFrameCount; ++k) ExpectFrameHolds(loader.frames[k], k, 120, 120);
}

TEST(ReadFrameFile, AbsurdSizeStopsTheLoad)
{
    struct Case { int32_t width, height; } cases[] = {
        {-1, 120}, {120, -120}, {4097, 120}, {120, 4097}, {0x7fffffff, 0x7fffffff},
        {int32_t(0x80000000u), 1}, {65536, 65536}};
    for (const Case& c : cases) {
        Bytes bytes;
        PutRecord(bytes, 0, 120, 120);
        PutField(bytes, c.width);
        PutField(bytes, c.height);
        for (int k = 2; k < kAnimationFrameCount; ++k) PutRecord(bytes, k, 120, 120);
        Loader loader;
        ASSERT_TRUE(loader.Load(WriteFile("absurd.dat", bytes)));
        EXPECT_EQ(loader.reports, std::vector<int>{1}) << c.width << " x " << c.height;
        ExpectFrameHolds(loader.frames[0], 0, 120, 120);
        for (int k = 1; k < kAnimationFrameCount; ++k) ExpectEmpty(loader.frames[k], k);
        EXPECT_EQ(loader.blocks.size(), 1u);
    }
}

TEST(ReadFrameFile, LargestAllowedSideStillLoads)
{
    Bytes bytes;
    PutRecord(bytes, 0, 4096, 2);
    PutRecord(bytes, 1, 1, 4096);
    Loader loader;
    ASSERT_TRUE(loader.Load(WriteFile("largest.dat", bytes)));
    ExpectFrameHolds(loader.frames[0], 0, 4096, 2);
    ExpectFrameHolds(loader.frames[1], 1, 1, 4096);
    EXPECT_EQ(loader.reports.size(), size_t(kAnimationFrameCount));
}

TEST(ReadFrameFile, FrameWithoutBlockIsPassedOver)
{
    Loader loader;
    loader.refusedFrame = 2;
    ASSERT_TRUE(loader.Load(WriteFile("good.dat", GoodFile())));
    EXPECT_TRUE(loader.reports.empty());
    ExpectEmpty(loader.frames[2], 2);
    for (int k = 0; k < kAnimationFrameCount; ++k)
        if (k != 2) ExpectFrameHolds(loader.frames[k], k, 120, 120);
}

// The only test here that touches FrameStore: a load is attempted once per run, even
// when the file was missing the first time.
TEST(LoadFrameStoreFrom, AttemptsOncePerRun)
{
    std::string path = TestDirectory() + "/appears-later.dat";
    std::remove(path.c_str());
    int reports = 0;
    FrameLoadHooks hooks = {[](int, void* context) { ++*static_cast<int*>(context); }, nullptr, &reports};
    LoadFrameStoreFrom(path.c_str(), hooks);
    WriteFile("appears-later.dat", GoodFile());
    LoadFrameStoreFrom(path.c_str(), hooks);
    EXPECT_EQ(reports, 0);
    for (int k = 0; k < kAnimationFrameCount; ++k) ExpectEmpty(FrameStore[k], k);
}

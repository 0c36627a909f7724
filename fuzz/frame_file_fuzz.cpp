// links: dovenar_animation
// The frame loader over any file: it ends, asks for no absurd memory, reports at most
// one bad frame each of the 44, leaves every frame either empty or with a block that
// holds its rows, and every loaded frame composes into the strip clipped to it.
// fuzz-options: -max_len=70000
#include "dovenar/animation/frame_store.h"
#include "dovenar/animation/picture_strip.h"
#include "fuzz/fuzz_input.h"

namespace {

struct LoadRecord {
    int reports[kAnimationFrameCount];
    int outOfRange;
    size_t largestBlock;
};

void CountReport(int frameIndex, void* context)
{
    LoadRecord* record = static_cast<LoadRecord*>(context);
    if (frameIndex < 0 || frameIndex >= kAnimationFrameCount) {
        record->outOfRange += 1;
        return;
    }
    record->reports[frameIndex] += 1;
}

void* ObtainBlock(size_t bytes, void* context)
{
    LoadRecord* record = static_cast<LoadRecord*>(context);
    if (bytes > record->largestBlock) record->largestBlock = bytes;
    return std::calloc(bytes, 1);
}

unsigned char stripMemory[kStripImageSize];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = ScratchPath("panim.dat");
    WriteWholeFile(path, data, size);

    LoadRecord record = {};
    FrameLoadHooks hooks = {CountReport, ObtainBlock, &record};
    AnimationFrame frames[kAnimationFrameCount] = {};
    FUZZ_CHECK(ReadFrameFile(path.c_str(), frames, hooks));
    FUZZ_CHECK(record.outOfRange == 0);
    const size_t largest = size_t(FrameStride(kLargestFrameSide)) * kLargestFrameSide;
    FUZZ_CHECK(record.largestBlock <= largest);

    StripImage strip = {stripMemory, kStripWidth, kStripHeight, kStripRowStride};
    bool reportedBefore = false;
    for (int k = 0; k < kAnimationFrameCount; ++k) {
        const AnimationFrame& frame = frames[k];
        FUZZ_CHECK(record.reports[k] <= 1);
        bool good = frame.width == kAnimationFrameSide && frame.height == kAnimationFrameSide;
        // An unreported frame is good, or empty after an absurd one stopped the load.
        if (record.reports[k] == 0 && !good) {
            FUZZ_CHECK(reportedBefore && frame.width == 0 && frame.height == 0 && !frame.pixels);
        }
        reportedBefore = reportedBefore || record.reports[k] != 0;
        FUZZ_CHECK(frame.width >= 0 && frame.width <= kLargestFrameSide);
        FUZZ_CHECK(frame.height >= 0 && frame.height <= kLargestFrameSide);
        if (frame.pixels == nullptr) continue;
        FUZZ_CHECK(frame.width > 0 && frame.height > 0 && frame.stride == FrameStride(frame.width));
        CopyFrameToImage(strip, kLeftPictureX, frame);
        CopyFrameToImage(strip, kWomanPictureX, frame);
        std::free(frame.pixels);
    }
    return 0;
}

// links: dovenar_animation
// One animation step's composition: three frame copies of the shipped frames into the
// 600 x 120 strip.
#include <benchmark/benchmark.h>

#include <vector>

#include "dovenar/animation/picture_strip.h"

namespace {

bool LoadShippedFrames()
{
    static bool loaded = false;
    if (!loaded) {
        FrameLoadHooks hooks = {nullptr, nullptr, nullptr};
        LoadFrameStoreFrom(DOVENAR_SOURCE_DIR "/dovenar/resources/panim.dat", hooks);
        loaded = FrameStore[0].pixels != nullptr;
    }
    return loaded;
}

void BM_ComposeStrip(benchmark::State& state)
{
    if (!LoadShippedFrames()) {
        state.SkipWithError("panim.dat not found");
        return;
    }
    std::vector<unsigned char> pixels(kStripImageSize);
    StripPixels = {pixels.data(), kStripWidth, kStripHeight, kStripRowStride};
    static const int kSteps[][3] = {{24, 25, 31}, {18, 26, 32}, {9, 26, 32}, {17, 28, 28}, {10, 27, 33}, {43, 30, 30}};
    size_t step = 0;
    for (auto _ : state) {
        const int* frames = kSteps[step++ % 6];
        ComposeStrip(frames[0], frames[1], frames[2]);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 3 * 120 * 120);
    StripPixels.pixels = nullptr;
}
BENCHMARK(BM_ComposeStrip);

}  // namespace

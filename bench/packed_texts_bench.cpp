// links: common dovenar_animation
// What unpacking costs on first use: the lesson's texts (when the lesson page first
// shows the article) and the zone data (at the first time computed).
#include "common/packed_texts.h"

#include <benchmark/benchmark.h>

extern const unsigned char kLessonTexts[];
extern const std::size_t kLessonTextsSize;
extern const unsigned char kZoneDataPacked[];
extern const std::size_t kZoneDataPackedSize;

static void Unpack(benchmark::State& state, const unsigned char* packed, std::size_t size)
{
    for (auto _ : state) {
        TextSet set;
        bool read = UnpackTextSet(packed, size, &set);
        benchmark::DoNotOptimize(read);
        FreeTextSet(&set);
    }
}

static void BM_UnpackLessonTexts(benchmark::State& state) { Unpack(state, kLessonTexts, kLessonTextsSize); }
static void BM_UnpackZoneData(benchmark::State& state) { Unpack(state, kZoneDataPacked, kZoneDataPackedSize); }
BENCHMARK(BM_UnpackLessonTexts);
BENCHMARK(BM_UnpackZoneData);

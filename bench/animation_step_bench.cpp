// links: dovenar_animation
// One animation tick's portable work: a step of the prayer machine, and the panel text
// the page builds when the first text changes.
#include "dovenar/animation/panel_text.h"
#include "dovenar/animation/prayer_steps.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

// A whole four-rakat prayer, step by step; the time per step is the figure that counts.
static void BM_AdvanceAnimationWholePrayer(benchmark::State& state)
{
    int64_t steps = 0;
    for (auto _ : state) {
        AnimationState animation = {};
        BeginPrayer(&animation, 2);
        while (animation.phase != kPhaseFinished) {
            AdvanceAnimation(&animation);
            ++steps;
        }
        benchmark::DoNotOptimize(animation);
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_AdvanceAnimationWholePrayer);

static int LookupFixed(int id, char* buffer, int size, void*)
{
    // About the size of the longest texts (the short chapters): 2,000 characters.
    static const std::string kText(id == 1011 || id == 2011 ? 2000 : 80, 'a');
    int length = static_cast<int>(kText.size()) < size - 1 ? static_cast<int>(kText.size()) : size - 1;
    std::memcpy(buffer, kText.data(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

// The largest refill: the first rakat's recitation, 1008 x 4.
static void BM_BuildPanelTextRecitation(benchmark::State& state)
{
    char panel[kPanelTextLimit + 1];
    for (auto _ : state) {
        int length = BuildPanelText(1008, 4, 0, LookupFixed, nullptr, panel);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(panel);
    }
}
BENCHMARK(BM_BuildPanelTextRecitation);

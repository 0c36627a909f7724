// links: dovenar_animation
// The lesson's pace: words, the plan after each step in both modes, and going back
// text by text over a whole prayer.
#include "dovenar/animation/lesson_pace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CountWords, RunsOfNonSpace)
{
    struct Case { const char* text; int words; } cases[] = {
        {"", 0}, {"   ", 0}, {"Allahu Akbar", 2}, {"  Allahu   Akbar  ", 2},
        {"a\r\nb\r\n", 2}, {"Subhanallah (33 times)\r\nAlhamdu", 4}, {"a\tb", 2},
        {"Sami' Allahu liman hamidah", 4}, {"x", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CountWords(c.text), c.words) << "\"" << c.text << "\"";
}

TEST(LessonSpeed, NamedSpeedsAndDelaysOfOnesOwn)
{
    EXPECT_EQ(LessonSpeedOfDelay(200), 0);
    EXPECT_EQ(LessonSpeedOfDelay(100), kNormalSpeed);
    EXPECT_EQ(LessonSpeedOfDelay(50), 2);
    EXPECT_EQ(LessonSpeedOfDelay(120), -1);
    EXPECT_EQ(LessonSpeedOfDelay(10), -1);
}

// A new text holds the lesson for its reading time (never less than one step); in step-by-
// step mode it stops it until Next; a step without a new text goes on at the step delay.
TEST(PlanAfterStep, HoldsToReadOrWaitsForNext)
{
    struct Case {
        bool newText;
        int words;
        bool stepByStep;
        unsigned delay;
        LessonPause pause;
        unsigned nextMs;
    } cases[] = {
        {false, 400, false, 100, kLessonGoesOn, 100},
        {false, 400, true, 100, kLessonGoesOn, 100},     // the figure moves on to the next text
        {true, 2, false, 100, kLessonHoldsToRead, 800},
        {true, 486, false, 100, kLessonHoldsToRead, 194400},
        {true, 486, false, 200, kLessonHoldsToRead, 388800},
        {true, 486, false, 10, kLessonHoldsToRead, 19440},
        {true, 0, false, 100, kLessonGoesOn, 100},       // nothing to read
        {true, 1, false, 5000, kLessonHoldsToRead, 20000},
        {true, 2, true, 100, kLessonWaitsForNext, 0},
        {true, 0, true, 100, kLessonWaitsForNext, 0},
    };
    for (const Case& c : cases) {
        LessonPlan plan = PlanAfterStep(c.newText, c.words, c.stepByStep, c.delay);
        EXPECT_EQ(plan.pause, c.pause) << c.words << " words at " << c.delay;
        EXPECT_EQ(plan.nextStepInMs, c.nextMs) << c.words << " words at " << c.delay;
    }
    // Never shorter than a step, even for one word at a long delay of one's own.
    EXPECT_EQ(ReadingTimeMs(1, 100), 400u);
    EXPECT_EQ(PlanAfterStep(true, 0, false, 300).nextStepInMs, 300u);
}

namespace {

// The page's step-by-step course: step until a new text (firstText changed), note it.
void StepToNextText(AnimationState* state, TextHistory* history)
{
    int shown = state->firstText;
    while (state->phase != kPhaseFinished) {
        AdvanceAnimation(state);
        if (state->firstText != shown) {
            NoteTextStart(history, *state);
            return;
        }
    }
}

bool Same(const AnimationState& a, const AnimationState& b)
{
    return a.phase == b.phase && a.leftFrame == b.leftFrame && a.wait == b.wait && a.rakatsLeft == b.rakatsLeft &&
           a.firstText == b.firstText && a.textCount == b.textCount && a.manFrame == b.manFrame &&
           a.womanFrame == b.womanFrame && a.secondProstration == b.secondProstration;
}

}  // namespace

// Next, Next, ... through the witr, then Back all the way: each Back lands on the first
// step of the text before, and Next from there brings the same texts again.
TEST(TextHistory, BackReturnsToTheFirstStepOfEachEarlierText)
{
    static TextHistory history;
    ClearTextHistory(&history);
    AnimationState state = {};
    BeginPrayer(&state, 11);
    AdvanceAnimation(&state);
    NoteTextStart(&history, state);
    std::vector<AnimationState> starts = {state};
    while (state.phase != kPhaseFinished) {
        StepToNextText(&state, &history);
        if (state.phase != kPhaseFinished || state.firstText != starts.back().firstText) starts.push_back(state);
    }
    ASSERT_EQ(history.count, static_cast<int>(starts.size()));
    ASSERT_GT(history.count, 40);   // the witr shows 42 texts one after another
    for (int k = static_cast<int>(starts.size()) - 2; k >= 0; --k) {
        ASSERT_TRUE(BackOneText(&history, &state));
        EXPECT_TRUE(Same(state, starts[k])) << "text " << k;
        EXPECT_EQ(history.count, k + 1);
    }
    EXPECT_FALSE(BackOneText(&history, &state));   // nothing before the first text
    EXPECT_TRUE(Same(state, starts[0]));
    // From the first text again: the same second text.
    StepToNextText(&state, &history);
    EXPECT_TRUE(Same(state, starts[1]));
    EXPECT_EQ(history.count, 2);
}

// Beyond the limit the oldest starts are let go; Back still goes as far as is kept.
TEST(TextHistory, KeepsTheLatestTextsAtItsLimit)
{
    static TextHistory history;
    ClearTextHistory(&history);
    AnimationState s = {};
    for (int k = 0; k < kTextHistoryLimit + 10; ++k) {
        s.wait = k;
        NoteTextStart(&history, s);
    }
    EXPECT_EQ(history.count, kTextHistoryLimit);
    EXPECT_EQ(history.starts[0].wait, 10);
    EXPECT_EQ(history.starts[kTextHistoryLimit - 1].wait, kTextHistoryLimit + 9);
    int backs = 0;
    while (BackOneText(&history, &s)) ++backs;
    EXPECT_EQ(backs, kTextHistoryLimit - 1);
    EXPECT_EQ(s.wait, 10);
}

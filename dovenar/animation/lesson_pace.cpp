#include "dovenar/animation/lesson_pace.h"

#include "common/messages.h"

const LessonSpeed LessonSpeeds[kLessonSpeedCount] = {
    {N_("Slow"), 200},
    {N_("Normal"), 100},
    {N_("Fast"), 50},
};

namespace {

// At the Normal step delay a learner reads 2.5 words a second: 400 ms a word.
const unsigned kNormalStepDelayMs = 100;
const unsigned kReadingMsPerWordAtNormal = 400;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int LessonSpeedOfDelay(unsigned stepDelayMs)
{
    for (int k = 0; k < kLessonSpeedCount; ++k) {
        if (LessonSpeeds[k].stepDelayMs == stepDelayMs) return k;
    }
    return -1;
}

int CountWords(const char* text)
{
    int words = 0;
    bool inWord = false;
    for (const char* p = text; *p != '\0'; ++p) {
        bool space = IsSpace(*p);
        if (!space && !inWord) ++words;
        inWord = !space;
    }
    return words;
}

int WordsToRead(int firstText, int textCount, StringLookup lookup, void* context)
{
    static char panel[kPanelTextLimit + 1];
    BuildPanelText(firstText, textCount, 0, lookup, context, panel);
    int above = CountWords(panel);
    BuildPanelText(firstText, textCount, kMeaningOffset, lookup, context, panel);
    int below = CountWords(panel);
    return above > below ? above : below;
}

unsigned ReadingTimeMs(int words, unsigned stepDelayMs)
{
    if (words <= 0) return 0;
    // 64-bit: a long text at the longest delay stays well inside the range.
    unsigned long long ms = static_cast<unsigned long long>(words) * kReadingMsPerWordAtNormal * stepDelayMs /
                            kNormalStepDelayMs;
    return static_cast<unsigned>(ms);
}

LessonPlan PlanAfterStep(bool newText, int words, bool stepByStep, unsigned stepDelayMs)
{
    LessonPlan plan = {kLessonGoesOn, stepDelayMs};
    if (!newText) return plan;
    if (stepByStep) {
        plan.pause = kLessonWaitsForNext;
        plan.nextStepInMs = 0;
        return plan;
    }
    unsigned reading = ReadingTimeMs(words, stepDelayMs);
    if (reading > stepDelayMs) {
        plan.pause = kLessonHoldsToRead;
        plan.nextStepInMs = reading;
    }
    return plan;
}

void ClearTextHistory(TextHistory* history) { history->count = 0; }

void NoteTextStart(TextHistory* history, const AnimationState& state)
{
    if (history->count == kTextHistoryLimit) {
        for (int k = 1; k < kTextHistoryLimit; ++k) history->starts[k - 1] = history->starts[k];
        --history->count;
    }
    history->starts[history->count++] = state;
}

bool BackOneText(TextHistory* history, AnimationState* state)
{
    if (history->count < 2) return false;
    --history->count;
    *state = history->starts[history->count - 1];
    return true;
}

// The pace of the lesson: how fast the figure moves, how long a new text stays so that
// it can be read, and the step-by-step mode in which the lesson stops at each new text
// until the learner asks for the next one (or goes back to the one before).
// Nothing here knows of windows or timers: the page asks what to do after each step.
#pragma once

#include "dovenar/animation/panel_text.h"
#include "dovenar/animation/prayer_steps.h"

// The speeds offered by name (the box beside them shows their milliseconds per step);
// each is a step delay. Reading times follow the delay in proportion, so that a learner
// at "Slow" has twice the time of one at "Normal".
struct LessonSpeed {
    const char* label;      // as the speed list shows it
    unsigned stepDelayMs;   // milliseconds between two steps of the figure
};
static const int kLessonSpeedCount = 3;
static const int kNormalSpeed = 1;
extern const LessonSpeed LessonSpeeds[kLessonSpeedCount];   // Slow, Normal, Fast

// The speed whose step delay is `stepDelayMs`, or -1 when none is (a delay of one's own).
int LessonSpeedOfDelay(unsigned stepDelayMs);

// Words of a text: runs of characters other than spaces, tabs, CR and LF.
int CountWords(const char* text);

// The words a learner reads when texts firstText x textCount come up: those of the
// longer of the two panels (the transliteration above, the meaning below), as built
// for the page.
int WordsToRead(int firstText, int textCount, StringLookup lookup, void* context);

// How long a text of `words` words must stay to be read at the step delay in force:
// 2.5 words a second at the Normal delay (100 ms), longer or shorter in proportion to
// the delay. Milliseconds.
unsigned ReadingTimeMs(int words, unsigned stepDelayMs);

// What the page does after a step.
enum LessonPause {
    kLessonGoesOn,        // the next step after the step delay
    kLessonHoldsToRead,   // the next step only after the reading time
    kLessonWaitsForNext,  // no step until the learner presses Next
};
struct LessonPlan {
    LessonPause pause;
    unsigned nextStepInMs;   // for kLessonGoesOn and kLessonHoldsToRead
};

// After a step: `newText` when it put a new text in the panels, `words` that text's
// words (the longer panel's), `stepByStep` the mode. A new text stops the lesson in
// step-by-step mode; otherwise it holds it for the reading time when that is longer
// than one step.
LessonPlan PlanAfterStep(bool newText, int words, bool stepByStep, unsigned stepDelayMs);

// The starts of the texts shown so far in the prayer under way, oldest first: what
// "Back" returns to. A prayer shows about 60 texts; the oldest are let go beyond the
// limit.
static const int kTextHistoryLimit = 200;
struct TextHistory {
    AnimationState starts[kTextHistoryLimit];   // the state at the first step of each text
    int count;
};

// Forgets every text (a prayer starts afresh).
void ClearTextHistory(TextHistory* history);

// Notes `state`, the first step of a new text, as the text now shown.
void NoteTextStart(TextHistory* history, const AnimationState& state);

// Back to the text before the one shown: `state` becomes the first step of that text,
// and it is the text shown. False (and nothing changes) when no text lies before it.
bool BackOneText(TextHistory* history, AnimationState* state);

// The prayers the animation offers and the step machine that moves the praying figure
// through one of them, one posture change (or one waiting step) per call.
//
// Frame numbers are those of the animation data file (0..43); text identifiers are the
// string resources of the recitations (1000..1018 transliterated, +1000 their meaning).
// Nothing here draws or knows of windows: the page reads an AnimationState after each
// step and draws frames and texts from it.
#pragma once

static const int kPrayerRowCount = 12;
static const int kPrayerListTextSize = 260;   // bytes of a list-text slot, NUL included

// One prayer of the page's list.
struct PrayerRow {
    char listText[kPrayerListTextSize];
    int rakats;            // 2, 3 or 4
    bool obligatory;       // one of the five obligatory prayers
    bool repeatsOpening;   // four-rakat voluntary prayer restarting at its third rakat
    bool witr;             // its last rakat ends with the qunut before the bow
};

// The twelve prayers in list order.
extern const PrayerRow PrayerTable[kPrayerRowCount];

static const int kPhaseFinished = 100;
static const int kPhaseBeforeQunut = 12;   // the witr's last recitation and the qunut's takbir

// Where the animation stands.
struct AnimationState {
    int row;                  // row of PrayerTable
    int phase;                // 0..12, or kPhaseFinished
    int leftFrame;            // frame of the praying figure
    int manFrame;             // frame of the man's posture picture
    int womanFrame;           // frame of the woman's posture picture
    int wait;                 // steps still to wait in the current posture
    int rakatsLeft;           // rakats not yet finished, the current one included
    bool secondProstration;   // set while a rakat's second prostration is made
    int firstText;            // identifier of the first text to show
    int textCount;            // consecutive identifiers shown from firstText
};

// The state before any prayer was started in a run: row 0 and no rakats, the figure on
// its first frame and the standing man and woman beside it. Stepped without BeginPrayer
// it goes through the opening and the first rakat and then prostrates without end.
AnimationState RestingAnimationState();

// Prepares a fresh run of the prayer in `row` (0..11): its rakats, the opening posture
// and pictures, 20 steps of waiting. firstText and textCount are kept. A row outside
// 0..11 leaves the state unchanged.
void BeginPrayer(AnimationState* state, int row);

// Makes one step. A finished prayer (phase kPhaseFinished) or any phase outside 0..12
// stays as it is. A row outside the table steps as a prayer of no rakats and no flags.
void AdvanceAnimation(AnimationState* state);

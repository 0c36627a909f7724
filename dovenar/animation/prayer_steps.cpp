#include "dovenar/animation/prayer_steps.h"

#include "common/messages.h"

// The list texts hold their columns apart with tabs: the prayer, its rakats, what it is
// and when it is prayed; the page lays them out at its column stops. The witr is neither
// one of the five obligatory prayers nor an ordinary voluntary one: the list says what
// the article says of it. Each line is translated whole, its tabs kept.
const PrayerRow PrayerTable[kPrayerRowCount] = {
    {N_("1) Fajr\t2 rakats\tobligatory\tmorning"), 2, true, false, false},  // 0
    {N_("1) Fajr\t2 rakats\tnon-obligatory\tmorning"), 2, false, false, false},  // 1
    {N_("2) Dhuhr\t4 rakats\tobligatory\tafternoon"), 4, true, false, false},  // 2
    {N_("2) Dhuhr\t4 rakats\tnon-obligatory\tafternoon"), 4, false, false, false},  // 3
    {N_("2) Dhuhr\t2 rakats\tnon-obligatory\tafternoon"), 2, false, false, false},  // 4
    {N_("3) Asr\t4 rakats\tobligatory\tbetween afternoon and evening"), 4, true, false, false},  // 5
    {N_("3) Asr\t4 rakats\tnon-obligatory\tbetween afternoon and evening"), 4, false, true, false},  // 6
    {N_("4) Maghrib\t3 rakats\tobligatory\tevening"), 3, true, false, false},  // 7
    {N_("4) Maghrib\t2 rakats\tnon-obligatory\tevening"), 2, false, false, false},  // 8
    {N_("5) Isha\t4 rakats\tobligatory\tnight"), 4, true, false, false},  // 9
    {N_("5) Isha\t4 rakats\tnon-obligatory\tnight"), 4, false, true, false},  // 10
    {N_("5) Isha-Witr\t3 rakats\twajib (necessary)\tnight"), 3, false, false, true},  // 11
};

namespace {

// Frames of the praying figure.
const int kFrameUprightFirst = 0;        // 0..4: from standing down to kneeling upright
const int kFrameUprightLast = 4;
const int kFrameStart = kFrameUprightFirst;
const int kFrameBowFirst = 5;            // 5..9: from standing into the full bow
const int kFrameBowLast = 9;
const int kFrameSitting = 10;            // on the heels; 10..17 sitting down to the prostration
const int kFrameKneeling = 11;           // the way down to the first prostration starts here
const int kFrameProstration = 17;
const int kFrameHandsFolded = 18;        // 18..24: the hands rise from the chest to the ears
const int kFrameHandsRaised = 24;
const int kFrameGreetLeft = 34;          // 34..35: greeting to the left
const int kFrameGreetLeftDone = 35;
const int kFrameGreetRight = 36;         // 36..37: greeting to the right
const int kFrameGreetRightDone = 37;
const int kFrameSupplicationFirst = 38;  // 38..43: hands raised in the supplication
const int kFramePicturesChange = 39;
const int kFrameSupplicationBack = 40;
const int kFrameSupplicationLast = 43;

// Posture pictures beside the figure, the man's and the woman's. Their records are
// those of the data file; 5, 11, 34, 36 and 38 are records the figure does not need.
const int kManStanding = 25, kWomanStanding = 31;            // hands raised with the takbir
const int kManReciting = 26, kWomanReciting = 32;            // standing, hands folded
const int kManBow = 5, kWomanBow = 11;
const int kManProstration = 28, kWomanProstration = 29;      // hers with the arms close to the body
const int kManTestimony = 27, kWomanTestimony = 33;          // sitting, the index finger raised
const int kManGreeting = 34, kWomanGreeting = 36;            // sitting, turning to greet
const int kManSupplication = 30, kWomanSupplication = 38;

// Texts by their role.
const int kTextProstration = 1000;
const int kTextRisingFromBow = 1001;
const int kTextBow = 1002;
const int kTextForgiveness = 1003;
const int kTextGreeting = 1004;
const int kTextSupplication = 1005;      // shown with the glorifications that follow it
const int kTextTakbir = 1007;
const int kTextOpeningSupplication = 1008;
const int kTextRefuge = 1009;
const int kTextTestimony = 1012;
const int kTextCallToPrayer = 1015;
const int kTextIntention = 1017;
const int kTextQunut = 1018;

// How many texts each recitation shows from its first one.
const int kFirstRecitationCount = 4;   // opening supplication, refuge, opening chapter, short chapters
const int kFullRecitationCount = 3;    // refuge, opening chapter, short chapters
const int kShortRecitationCount = 2;   // refuge and the opening chapter alone
const int kMiddleSittingCount = 1;     // the testimony
const int kMiddleWithBlessingsCount = 2;   // the testimony and the blessings
const int kFinalSittingCount = 3;      // testimony, blessings, closing supplication
const int kOpeningWithCallCount = 3;   // call to prayer, call to stand, intention

// Waiting steps in each posture.
const int kWaitOpening = 20;
const int kWaitAfterTakbir = 10;
const int kWaitRecitation = 30;
const int kWaitBow = 14;
const int kWaitAfterBow = 10;
const int kWaitProstration = 10;
const int kWaitSitting = 30;
const int kWaitGreeting = 14;

const PrayerRow kNoPrayer = {"", 0, false, false, false};

const PrayerRow& RowOf(const AnimationState& s)
{
    return s.row >= 0 && s.row < kPrayerRowCount ? PrayerTable[s.row] : kNoPrayer;
}

void SetTexts(AnimationState& s, int first, int count)
{
    s.firstText = first;
    s.textCount = count;
}

void SetPictures(AnimationState& s, int man, int woman)
{
    s.manFrame = man;
    s.womanFrame = woman;
}

bool Outside(int frame, int low, int high) { return frame < low || frame > high; }

bool IsWitrLastRakat(const AnimationState& s) { return RowOf(s).witr && s.rakatsLeft == 1; }

bool IsThreeRakat(const AnimationState& s) { return RowOf(s).rakats == 3; }

// The texts that open a prayer: the calls and the intention before an obligatory prayer,
// the intention alone before any other.
void SetOpeningTexts(AnimationState& s)
{
    if (RowOf(s).obligatory) SetTexts(s, kTextCallToPrayer, kOpeningWithCallCount);
    else SetTexts(s, kTextIntention, 1);
}

// The hands rise to the ears with the takbir, one frame a step; raised, they stay
// for a while (phase 1 then brings them down).
void RaiseHandsWithTakbir(AnimationState& s)
{
    if (Outside(s.leftFrame, kFrameHandsFolded, kFrameHandsRaised)) {
        s.leftFrame = kFrameHandsFolded;
        SetTexts(s, kTextTakbir, 1);
    } else if (s.leftFrame < kFrameHandsRaised) {
        ++s.leftFrame;
    } else {
        SetPictures(s, kManStanding, kWomanStanding);
        s.wait = kWaitAfterTakbir;
        SetTexts(s, kTextTakbir, 1);
        s.phase = 1;
    }
}

// Phase 0: the opening; then the hands rise with the takbir.
void StepOpening(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
        SetOpeningTexts(s);
    } else {
        RaiseHandsWithTakbir(s);
    }
}

// Phase 1: the hands come down; then the standing recitation begins, or in the witr's
// last rakat, whose recitation came before the takbir, the qunut with the hands folded.
void StepHandsDown(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
    } else if (Outside(s.leftFrame, kFrameHandsFolded, kFrameHandsRaised)) {
        s.leftFrame = kFrameHandsRaised;
    } else if (s.leftFrame > kFrameHandsFolded) {
        --s.leftFrame;
    } else {
        SetPictures(s, kManReciting, kWomanReciting);
        s.wait = kWaitRecitation;
        s.phase = 6;
        if (IsWitrLastRakat(s)) SetTexts(s, kTextQunut, 1);
        else SetTexts(s, kTextOpeningSupplication, kFirstRecitationCount);
    }
}

// Phase 6: after the recitation, down into the bow with the takbir; the bow's
// glorification once the figure is in it.
void StepIntoBow(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
    } else if (Outside(s.leftFrame, kFrameBowFirst, kFrameBowLast)) {
        s.leftFrame = kFrameBowFirst;
        SetTexts(s, kTextTakbir, 1);
    } else if (s.leftFrame == kFrameBowLast) {
        s.wait = kWaitBow;
        SetTexts(s, kTextBow, 1);
        SetPictures(s, kManBow, kWomanBow);
        s.phase = 7;
    } else {
        ++s.leftFrame;
        if (s.leftFrame == kFrameBowLast) {
            SetTexts(s, kTextBow, 1);
            SetPictures(s, kManBow, kWomanBow);
        }
    }
}

// Phase 7: rising from the bow with the words said on rising, which stay while the
// figure stands after it.
void StepOutOfBow(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
    } else if (Outside(s.leftFrame, kFrameBowFirst, kFrameBowLast)) {
        s.leftFrame = kFrameBowLast;
    } else if (s.leftFrame == kFrameBowFirst) {
        s.wait = kWaitAfterBow;
        s.leftFrame = kFrameUprightFirst;
        SetPictures(s, kManReciting, kWomanReciting);   // upright again
        s.phase = 2;
    } else {
        if (s.leftFrame == kFrameBowLast) SetTexts(s, kTextRisingFromBow, 1);
        --s.leftFrame;
    }
}

// Phase 2: from standing down towards the floor.
void StepKneelDown(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
    } else if (Outside(s.leftFrame, kFrameUprightFirst, kFrameUprightLast)) {
        s.leftFrame = kFrameUprightFirst;
    } else if (s.leftFrame == kFrameUprightLast) {
        s.phase = 4;
    } else {
        if (s.leftFrame == kFrameUprightFirst) SetTexts(s, kTextTakbir, 1);
        ++s.leftFrame;
    }
}

// Phase 4: going down to a prostration (the second one starts from the sitting).
void StepDownToProstration(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
    } else if (Outside(s.leftFrame, kFrameSitting, kFrameProstration)) {
        s.leftFrame = s.secondProstration ? kFrameSitting : kFrameKneeling;
        SetTexts(s, kTextTakbir, 1);
    } else if (s.leftFrame < kFrameProstration) {
        // The second prostration starts from the sitting between the two.
        if (s.leftFrame == kFrameSitting) SetTexts(s, kTextTakbir, 1);
        ++s.leftFrame;
    } else {
        SetPictures(s, kManProstration, kWomanProstration);
        s.wait = kWaitProstration;
        SetTexts(s, kTextProstration, 1);
        s.phase = 5;
    }
}

// After the second prostration: rise into the next rakat?
bool RisesAfterProstration(const AnimationState& s)
{
    if (!s.secondProstration || s.leftFrame > kFrameKneeling) return false;
    if (IsThreeRakat(s)) return s.rakatsLeft == 3;
    return s.rakatsLeft == 4 || s.rakatsLeft == 2;
}

// After the second prostration: sit for the testimony?
bool SitsAfterProstration(const AnimationState& s)
{
    if (!s.secondProstration || s.leftFrame > kFrameSitting) return false;
    if (IsThreeRakat(s)) return s.rakatsLeft < 3;
    return s.rakatsLeft == 3 || s.rakatsLeft == 1;
}

// How many texts the sitting shows from the testimony: the final sitting adds the
// blessings and the closing supplication, the middle sitting of a prayer that repeats
// its opening the blessings alone.
int SittingTextCount(const AnimationState& s)
{
    if (s.rakatsLeft == 1) return kFinalSittingCount;
    return RowOf(s).repeatsOpening ? kMiddleWithBlessingsCount : kMiddleSittingCount;
}

// Phase 5: in the prostration and back up; then the second prostration, the rise or
// the sitting.
void StepProstration(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
        if (s.wait == 0) SetTexts(s, kTextTakbir, 1);
    } else if (Outside(s.leftFrame, kFrameSitting, kFrameProstration)) {
        s.leftFrame = kFrameProstration;
    } else if (RisesAfterProstration(s)) {
        s.secondProstration = false;
        s.phase = 3;
    } else if (SitsAfterProstration(s)) {
        s.secondProstration = false;
        s.wait = kWaitSitting;
        SetPictures(s, kManTestimony, kWomanTestimony);
        s.phase = s.rakatsLeft == 1 ? 8 : 3;
        SetTexts(s, kTextTestimony, SittingTextCount(s));
    } else if (s.leftFrame > kFrameSitting) {
        --s.leftFrame;
    } else {
        // The sitting between the two prostrations.
        s.secondProstration = true;
        s.wait = kWaitProstration;
        SetTexts(s, kTextForgiveness, 1);
        s.phase = 4;
    }
}

// Phase 3: rising to the next rakat with the takbir (also after a middle sitting), or
// the end of the prayer when no rakat is left.
void StepRise(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
    } else if (Outside(s.leftFrame, kFrameUprightFirst, kFrameUprightLast)) {
        s.leftFrame = kFrameUprightLast;
        SetTexts(s, kTextTakbir, 1);
    } else if (s.leftFrame > kFrameUprightFirst) {
        SetTexts(s, kTextTakbir, 1);
        --s.leftFrame;
    } else {
        const PrayerRow& row = RowOf(s);
        if (s.rakatsLeft <= 1) {
            s.rakatsLeft = 0;
            s.wait = 0;
            s.phase = kPhaseFinished;
        } else {
            s.wait = kWaitRecitation;
            --s.rakatsLeft;
            s.phase = IsWitrLastRakat(s) ? kPhaseBeforeQunut : 6;
        }
        SetPictures(s, kManReciting, kWomanReciting);
        if (s.rakatsLeft == 2 && row.repeatsOpening) {
            SetTexts(s, kTextOpeningSupplication, kFirstRecitationCount);
        } else {
            // The third and fourth rakats of an obligatory prayer recite only the
            // opening chapter.
            int comingRakat = row.rakats - s.rakatsLeft + 1;
            bool full = !row.obligatory || comingRakat <= 2;
            SetTexts(s, kTextRefuge, full ? kFullRecitationCount : kShortRecitationCount);
        }
    }
}

// Phase 12, the witr's last rakat (Hanafi): the recitation, then the hands rise to the
// ears with the takbir while standing; phase 1 brings them down for the qunut, and the
// bow follows it.
void StepBeforeQunut(AnimationState& s)
{
    if (s.wait > 0) --s.wait;
    else RaiseHandsWithTakbir(s);
}

// Phase 8: the final sitting, then the greeting to the right.
void StepFinalSitting(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
        if (s.leftFrame == kFrameGreetRightDone && s.wait == 0) {
            s.leftFrame = kFrameGreetRight;
            s.phase = 9;
        }
    } else if (s.leftFrame != kFrameGreetRight && s.leftFrame != kFrameGreetRightDone) {
        s.leftFrame = kFrameGreetRight;
    } else if (s.leftFrame == kFrameGreetRight) {
        s.leftFrame = kFrameGreetRightDone;
        s.wait = kWaitGreeting;
        SetTexts(s, kTextGreeting, 1);
        SetPictures(s, kManGreeting, kWomanGreeting);
    }
}

// Phase 9: the greeting to the left; it does not wait.
void StepGreetLeft(AnimationState& s)
{
    if (s.leftFrame != kFrameGreetLeft && s.leftFrame != kFrameGreetLeftDone) {
        s.leftFrame = kFrameGreetLeft;
    } else if (s.leftFrame == kFrameGreetLeft) {
        s.leftFrame = kFrameGreetLeftDone;
        s.wait = kWaitGreeting;
        s.phase = 10;
    }
}

// Phase 10: the hands rise for the supplication.
void StepSupplication(AnimationState& s)
{
    if (s.wait > 0) {
        --s.wait;
    } else if (s.leftFrame == kFrameGreetRightDone) {
        s.leftFrame = kFrameGreetRight;
    } else if (s.leftFrame == kFrameGreetRight) {
        s.leftFrame = kFrameSupplicationFirst;
    } else if (s.leftFrame >= kFrameSupplicationLast) {
        s.phase = 11;
    } else {
        ++s.leftFrame;
        if (s.leftFrame == kFramePicturesChange) {
            SetPictures(s, kManSupplication, kWomanSupplication);
            SetTexts(s, kTextSupplication, 2);
        }
    }
}

// Phase 11: the hands come down and the figure ends sitting; it does not wait.
void StepEnd(AnimationState& s)
{
    if (s.leftFrame >= kFrameSupplicationLast) {
        s.leftFrame = kFrameSupplicationBack;
    } else if (s.leftFrame != kFrameSupplicationFirst) {
        --s.leftFrame;
    } else {
        s.leftFrame = kFrameSitting;
        s.phase = kPhaseFinished;
    }
}

// Indexed by phase 0..12.
void (*const kPhaseSteps[])(AnimationState&) = {
    StepOpening, StepHandsDown, StepKneelDown, StepRise, StepDownToProstration,
    StepProstration, StepIntoBow, StepOutOfBow, StepFinalSitting, StepGreetLeft,
    StepSupplication, StepEnd, StepBeforeQunut,
};

}  // namespace

AnimationState RestingAnimationState()
{
    AnimationState state = {};
    state.leftFrame = kFrameStart;
    SetPictures(state, kManStanding, kWomanStanding);
    return state;
}

void BeginPrayer(AnimationState* state, int row)
{
    if (row < 0 || row >= kPrayerRowCount) return;
    state->row = row;
    state->rakatsLeft = PrayerTable[row].rakats;
    state->leftFrame = kFrameStart;
    state->secondProstration = false;
    state->phase = 0;
    state->wait = kWaitOpening;
    state->manFrame = kManStanding;
    state->womanFrame = kWomanStanding;
}

void AdvanceAnimation(AnimationState* state)
{
    const int phaseCount = static_cast<int>(sizeof kPhaseSteps / sizeof kPhaseSteps[0]);
    if (state->phase < 0 || state->phase >= phaseCount) return;
    kPhaseSteps[state->phase](*state);
}

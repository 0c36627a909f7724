// links: dovenar_animation
#include "dovenar/animation/prayer_list.h"
#include "dovenar/animation/prayer_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The state after each step of a whole prayer, as the page plays it: BeginPrayer, then
// steps until the prayer is finished. Entry 0 is the state after step 1.
std::vector<AnimationState> Play(int row)
{
    AnimationState state = {};
    BeginPrayer(&state, row);
    std::vector<AnimationState> course;
    const size_t kGiveUp = 5000;
    do {
        AdvanceAnimation(&state);
        course.push_back(state);
    } while (state.phase != kPhaseFinished && course.size() < kGiveUp);
    return course;
}

struct Texts {
    int first, count;
    bool operator==(const Texts& o) const { return first == o.first && count == o.count; }
};

std::ostream& operator<<(std::ostream& out, const Texts& t)
{
    return out << t.first << "x" << t.count;
}

// The texts set on entering phase `phase` from `from` (any phase when from < 0).
std::vector<Texts> TextsOnEntering(const std::vector<AnimationState>& course, int phase, int from = -1)
{
    std::vector<Texts> texts;
    for (size_t i = 1; i < course.size(); ++i) {
        if (course[i].phase == phase && course[i - 1].phase != phase &&
            (from < 0 || course[i - 1].phase == from)) {
            texts.push_back({course[i].firstText, course[i].textCount});
        }
    }
    return texts;
}

bool SameState(const AnimationState& a, const AnimationState& b)
{
    return a.row == b.row && a.phase == b.phase && a.leftFrame == b.leftFrame &&
           a.manFrame == b.manFrame && a.womanFrame == b.womanFrame && a.wait == b.wait &&
           a.rakatsLeft == b.rakatsLeft && a.secondProstration == b.secondProstration &&
           a.firstText == b.firstText && a.textCount == b.textCount;
}

}  // namespace

// The list says what each prayer is, spelled right; the witr as the article has it.
TEST(PrayerTable, ListSaysWhatEachPrayerIs)
{
    for (const PrayerRow& r : PrayerTable) {
        std::string text = r.listText;
        EXPECT_EQ(text.find("obligatori"), std::string::npos) << text;
        EXPECT_EQ(text.find("beetwen"), std::string::npos) << text;
        bool voluntary = text.find("non-obligatory") != std::string::npos;
        bool obligatory = !voluntary && text.find("obligatory") != std::string::npos;
        EXPECT_EQ(obligatory, r.obligatory) << text;
        EXPECT_EQ(voluntary, !r.obligatory && !r.witr) << text;
        EXPECT_EQ(text.find("wajib (necessary)") != std::string::npos, r.witr) << text;
    }
}

// The list names the noon prayer as every other page does, and keeps its four columns
// apart with tabs, never with runs of spaces; a terminal gets them padded.
TEST(PrayerTable, ColumnsAndTheNoonPrayersName)
{
    for (int row = 0; row < kPrayerRowCount; ++row) {
        std::string text = PrayerTable[row].listText;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), kPrayerListColumnCount - 1) << text;
        EXPECT_EQ(text.find("  "), std::string::npos) << text;
        EXPECT_EQ(text.find("Zuhr"), std::string::npos) << text;
        EXPECT_EQ(text.find("Dhuhr") != std::string::npos, row >= 2 && row <= 4) << text;
    }
    EXPECT_STREQ(PrayerTable[2].listText, "2) Dhuhr\t4 rakats\tobligatory\tafternoon");
    struct Case { int row; const char* line; } cases[] = {
        {0, "1) Fajr       2 rakats  obligatory         morning"},
        {3, "2) Dhuhr      4 rakats  non-obligatory     afternoon"},
        {6, "3) Asr        4 rakats  non-obligatory     between afternoon and evening"},
        {11, "5) Isha-Witr  3 rakats  wajib (necessary)  night"},
        {12, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        char line[300];
        FormatPrayerListLine(c.row, line, sizeof line);
        EXPECT_STREQ(line, c.line) << "row " << c.row;
    }
    char small[8];
    FormatPrayerListLine(0, small, sizeof small);   // cut, still ended
    EXPECT_STREQ(small, "1) Fajr");
    // The column stops leave room for the longest text of each column (dialog units at
    // about 4 a character of the list's font, with a gap).
    EXPECT_EQ(PrayerListColumnStarts[0], 0);
    for (int k = 1; k < kPrayerListColumnCount; ++k) EXPECT_GT(PrayerListColumnStarts[k], PrayerListColumnStarts[k - 1]);
    EXPECT_GE(PrayerListColumnStarts[1], 4 * 12 + 8);   // "5) Isha-Witr"
    EXPECT_GE(PrayerListColumnStarts[2] - PrayerListColumnStarts[1], 4 * 8 + 8);   // "4 rakats"
    EXPECT_GE(PrayerListColumnStarts[3] - PrayerListColumnStarts[2], 4 * 17 + 8);  // "wajib (necessary)"
}

// Row 0 step by step: every step at which the phase changes, and step 1.
TEST(AdvanceAnimation, ReferenceCourseOfTheMorningPrayer)
{
    // The pictures beside the figure: standing 25/31, reciting 26/32, the bow 5/11, the
    // prostration 28/29, the testimony with the raised finger 27/33, the greeting 34/36,
    // the supplication 30/38 (the man's first, then the woman's).
    struct Step { int step, phase, left, wait, first, count, man, woman, rakats; } expected[] = {
        {1, 0, 0, 19, 1015, 3, 25, 31, 2},     {28, 1, 24, 10, 1007, 1, 25, 31, 2},
        {45, 6, 18, 30, 1008, 4, 26, 32, 2},   {81, 7, 9, 14, 1002, 1, 5, 11, 2},
        {100, 2, 0, 10, 1001, 1, 26, 32, 2},   {115, 4, 4, 0, 1007, 1, 26, 32, 2},
        {123, 5, 17, 10, 1000, 1, 28, 29, 2},  {141, 4, 10, 10, 1003, 1, 28, 29, 2},
        {159, 5, 17, 10, 1000, 1, 28, 29, 2},  {176, 3, 11, 0, 1007, 1, 28, 29, 2},
        {182, 6, 0, 30, 1009, 3, 26, 32, 1},   {218, 7, 9, 14, 1002, 1, 5, 11, 1},
        {237, 2, 0, 10, 1001, 1, 26, 32, 1},   {252, 4, 4, 0, 1007, 1, 26, 32, 1},
        {260, 5, 17, 10, 1000, 1, 28, 29, 1},  {278, 4, 10, 10, 1003, 1, 28, 29, 1},
        {296, 5, 17, 10, 1000, 1, 28, 29, 1},  {314, 8, 10, 30, 1012, 3, 27, 33, 1},
        {360, 9, 36, 0, 1004, 1, 34, 36, 1},   {362, 10, 35, 14, 1004, 1, 34, 36, 1},
        {384, 11, 43, 0, 1005, 2, 30, 38, 1},  {388, 100, 10, 0, 1005, 2, 30, 38, 1},
    };
    std::vector<AnimationState> course = Play(0);
    ASSERT_EQ(course.size(), 388u);
    std::vector<Step> actual;
    for (size_t i = 0; i < course.size(); ++i) {
        const AnimationState& s = course[i];
        if (i == 0 || s.phase != course[i - 1].phase) {
            actual.push_back({static_cast<int>(i + 1), s.phase, s.leftFrame, s.wait, s.firstText,
                              s.textCount, s.manFrame, s.womanFrame, s.rakatsLeft});
        }
    }
    ASSERT_EQ(actual.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < actual.size(); ++i) {
        const Step& e = expected[i];
        const Step& a = actual[i];
        EXPECT_TRUE(a.step == e.step && a.phase == e.phase && a.left == e.left && a.wait == e.wait &&
                    a.first == e.first && a.count == e.count && a.man == e.man && a.woman == e.woman &&
                    a.rakats == e.rakats)
            << "expected step " << e.step << " phase " << e.phase << " left " << e.left << " wait "
            << e.wait << " texts " << e.first << "x" << e.count << " pictures " << e.man << ","
            << e.woman << " rakats " << e.rakats << "\n     got step " << a.step << " phase "
            << a.phase << " left " << a.left << " wait " << a.wait << " texts " << a.first << "x"
            << a.count << " pictures " << a.man << "," << a.woman << " rakats " << a.rakats;
    }
    EXPECT_FALSE(course.back().secondProstration);
}

// Every row: its length, what each standing recitation begins with (on entering the
// recitation) and what each sitting shows.
TEST(AdvanceAnimation, EveryPrayerLengthRecitationsAndSittings)
{
    const Texts kOpening = {1008, 4}, kFull = {1009, 3}, kShort = {1009, 2};
    const Texts kMiddle = {1012, 1}, kWithBlessings = {1012, 2}, kFinal = {1012, 3};
    struct Case {
        int row;
        size_t steps;
        std::vector<Texts> recitations;
        std::vector<Texts> sittings;
    } cases[] = {
        {0, 388, {kOpening, kFull}, {kFinal}},
        {1, 388, {kOpening, kFull}, {kFinal}},
        {2, 693, {kOpening, kFull, kShort, kShort}, {kMiddle, kFinal}},
        {3, 693, {kOpening, kFull, kFull, kFull}, {kMiddle, kFinal}},
        {4, 388, {kOpening, kFull}, {kFinal}},
        {5, 693, {kOpening, kFull, kShort, kShort}, {kMiddle, kFinal}},
        {6, 693, {kOpening, kFull, kOpening, kFull}, {kWithBlessings, kFinal}},
        {7, 556, {kOpening, kFull, kShort}, {kMiddle, kFinal}},
        {8, 388, {kOpening, kFull}, {kFinal}},
        {9, 693, {kOpening, kFull, kShort, kShort}, {kMiddle, kFinal}},
        {10, 693, {kOpening, kFull, kOpening, kFull}, {kWithBlessings, kFinal}},
        {11, 611, {kOpening, kFull, {1018, 1}}, {kMiddle, kFinal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        std::vector<AnimationState> course = Play(c.row);
        EXPECT_EQ(course.size(), c.steps);
        EXPECT_EQ(course.back().phase, kPhaseFinished);
        EXPECT_EQ(TextsOnEntering(course, 6), c.recitations);
        std::vector<Texts> sittings;
        for (size_t i = 1; i < course.size(); ++i) {
            if (course[i].manFrame == 27 && course[i - 1].manFrame != 27)
                sittings.push_back({course[i].firstText, course[i].textCount});
        }
        EXPECT_EQ(sittings, c.sittings);
        // A middle sitting leads into the next rakat, the last one into the greetings.
        EXPECT_EQ(TextsOnEntering(course, 8).size(), 1u);
        const AnimationState& end = course.back();
        EXPECT_TRUE(end.leftFrame == 10 && end.manFrame == 30 && end.womanFrame == 38 &&
                    end.firstText == 1005 && end.textCount == 2);
    }
}

// Two-rakat and three-rakat prayers rise after their first rakat without sitting; the
// four-rakat prayers sit after their second.
TEST(AdvanceAnimation, RiseOrSitByRakatsLeft)
{
    struct Case { int row; std::vector<int> rakatsAtSitting; } cases[] = {
        {0, {1}}, {2, {3, 1}}, {7, {2, 1}}, {11, {2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<AnimationState> course = Play(c.row);
        std::vector<int> rakats;
        for (size_t i = 1; i < course.size(); ++i) {
            if (course[i].manFrame == 27 && course[i - 1].manFrame != 27) rakats.push_back(course[i].rakatsLeft);
        }
        EXPECT_EQ(rakats, c.rakatsAtSitting) << "row " << c.row;
    }
}

// The witr as one prayer in the Hanafi form: after the middle sitting the figure rises
// with the takbir into its third rakat, recites, raises the hands with the takbir,
// recites the qunut with the hands folded and then bows; it is never opened again.
TEST(AdvanceAnimation, WitrRisesToItsThirdRakatAndRecitesTheQunut)
{
    const int kQunut = 1018;
    std::vector<AnimationState> course = Play(11);
    size_t sitting = 0;
    for (size_t i = 1; i < course.size() && sitting == 0; ++i) {
        if (course[i].firstText == 1012 && course[i].textCount == 1) sitting = i;
    }
    ASSERT_GT(sitting, 0u);
    EXPECT_EQ(course[sitting].rakatsLeft, 2);
    // What follows the middle sitting, one entry per change of text, with the frame the
    // figure stands on when the text changes and when it changes again.
    struct Change { int first, count, frameFrom, frameTo; };
    std::vector<Change> after;
    for (size_t i = sitting + 1; i < course.size() && after.size() < 6; ++i) {
        const AnimationState& s = course[i];
        if (s.firstText != course[i - 1].firstText || s.textCount != course[i - 1].textCount) {
            if (!after.empty()) after.back().frameTo = course[i - 1].leftFrame;
            after.push_back({s.firstText, s.textCount, s.leftFrame, -1});
        }
    }
    ASSERT_EQ(after.size(), 6u);
    const Change kExpected[] = {
        {1007, 1, 4, 0},        // rising from the sitting with the takbir
        {1009, 3, 0, 0},        // refuge, the opening chapter, a short chapter, standing
        {1007, 1, 18, 18},      // the hands rise to the ears with the takbir and come down
        {kQunut, 1, 18, 18},    // the qunut with the hands folded
        {1007, 1, 5, 8},        // down into the bow with the takbir
        {1002, 1, 9, -1},       // the bow's glorification
    };
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE("change " + std::to_string(k));
        EXPECT_EQ(after[k].first, kExpected[k].first);
        EXPECT_EQ(after[k].count, kExpected[k].count);
        EXPECT_EQ(after[k].frameFrom, kExpected[k].frameFrom);
        EXPECT_EQ(after[k].frameTo, kExpected[k].frameTo);
    }
    EXPECT_EQ(after[5].first, 1002);
    EXPECT_EQ(after[5].frameFrom, 9);
    // The hands are raised (frame 24) between the recitation and the qunut, and the
    // qunut is shown in the third rakat only, once.
    size_t recitation = 0, qunut = 0;
    for (size_t i = sitting; i < course.size(); ++i) {
        if (recitation == 0 && course[i].firstText == 1009) recitation = i;
        if (qunut == 0 && course[i].firstText == kQunut) qunut = i;
    }
    ASSERT_TRUE(recitation > 0 && qunut > recitation);
    bool raised = false;
    for (size_t i = recitation; i < qunut; ++i) raised = raised || course[i].leftFrame == 24;
    EXPECT_TRUE(raised);
    for (size_t i = 0; i < course.size(); ++i) {
        EXPECT_EQ(course[i].firstText == kQunut, i >= qunut && i < qunut + 31) << "step " << i + 1;
        EXPECT_EQ(course[i].rakatsLeft == 1, i >= sitting + 36) << "step " << i + 1;
    }
    // No intention, no call after the opening; the opening itself shows the intention.
    EXPECT_EQ(course[0].firstText, 1017);
    EXPECT_EQ(course[0].textCount, 1);
    for (size_t i = 20; i < course.size(); ++i) {
        ASSERT_TRUE(course[i].firstText != 1017 && course[i].firstText != 1015 && course[i].firstText != 1016)
            << "step " << i + 1;
        ASSERT_FALSE(course[i].phase == 0 && course[i - 1].phase != 0) << "opened again at step " << i + 1;
    }
    // Then it finishes as the other prayers do.
    EXPECT_EQ(course.size(), 611u);
    EXPECT_EQ(course.back().firstText, 1005);
}

// The pictures beside the figure follow it in every prayer: the bow cards (5, 11) while
// it bows, the testimony cards with the raised finger (27, 33) whenever the testimony is
// shown, the greeting cards (34, 36) at the greeting, never the finger there.
TEST(AdvanceAnimation, PicturesFollowTheBowTheTestimonyAndTheGreeting)
{
    for (int row = 0; row < kPrayerRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        std::vector<AnimationState> course = Play(row);
        int bows = 0, testimonies = 0, greetings = 0;
        for (size_t i = 0; i < course.size(); ++i) {
            const AnimationState& s = course[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            bool bowing = s.leftFrame == 9;
            if (bowing) {
                ++bows;
                EXPECT_TRUE(s.manFrame == 5 && s.womanFrame == 11);
            }
            if (s.firstText == 1012) {
                ++testimonies;
                EXPECT_TRUE(s.manFrame == 27 && s.womanFrame == 33);
            }
            if (s.firstText == 1004) {
                ++greetings;
                EXPECT_FALSE(s.manFrame == 27 || s.womanFrame == 33);
                if (s.leftFrame != 10 && s.leftFrame != 36) {
                    EXPECT_TRUE(s.manFrame == 34 && s.womanFrame == 36);
                }
            }
            // The bow cards only in the bow and on the way out of it.
            if (s.manFrame == 5 || s.womanFrame == 11) {
                EXPECT_TRUE(s.leftFrame >= 5 && s.leftFrame <= 9 && s.manFrame == 5 && s.womanFrame == 11);
            }
            if (s.leftFrame == 17 && s.phase == 5) {
                EXPECT_TRUE(s.manFrame == 28 && s.womanFrame == 29);
            }
        }
        EXPECT_GT(bows, 0);
        EXPECT_GT(testimonies, 0);
        EXPECT_GT(greetings, 0);
    }
}

TEST(AdvanceAnimation, OpeningTextsByKind)
{
    struct Case { int row, first, count; } cases[] = {{0, 1015, 3}, {1, 1017, 1}, {7, 1015, 3}, {10, 1017, 1}};
    for (const Case& c : cases) {
        std::vector<AnimationState> course = Play(c.row);
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(course[i].phase, 0);
            ASSERT_EQ(course[i].leftFrame, 0);
            EXPECT_EQ(course[i].firstText, c.first) << "row " << c.row << " step " << i + 1;
            EXPECT_EQ(course[i].textCount, c.count);
        }
    }
}

// Frames always lie in 0..43 and every text shown in 1000..1018.
TEST(AdvanceAnimation, FramesAndTextsStayInRangeForEveryRow)
{
    for (int row = 0; row < kPrayerRowCount; ++row) {
        std::vector<AnimationState> course = Play(row);
        for (size_t i = 0; i < course.size(); ++i) {
            const AnimationState& s = course[i];
            SCOPED_TRACE("row " + std::to_string(row) + " step " + std::to_string(i + 1));
            ASSERT_TRUE(s.leftFrame >= 0 && s.leftFrame <= 43);
            ASSERT_TRUE(s.manFrame >= 0 && s.manFrame <= 43);
            ASSERT_TRUE(s.womanFrame >= 0 && s.womanFrame <= 43);
            ASSERT_TRUE(s.firstText >= 1000 && s.firstText <= 1018);
            ASSERT_TRUE(s.textCount >= 1 && s.textCount <= 4);
            ASSERT_LE(s.firstText + s.textCount - 1, 1018);
            ASSERT_TRUE(s.rakatsLeft >= 1 && s.rakatsLeft <= PrayerTable[row].rakats);
        }
    }
}

TEST(AdvanceAnimation, FinishedPrayerNeverChanges)
{
    std::vector<AnimationState> course = Play(9);
    AnimationState state = course.back();
    ASSERT_EQ(state.phase, kPhaseFinished);
    for (int i = 0; i < 1000; ++i) AdvanceAnimation(&state);
    EXPECT_TRUE(SameState(state, course.back()));

    // A phase outside 0..12 is left alone as well.
    AnimationState odd = {};
    odd.phase = 13;
    odd.wait = 5;
    AdvanceAnimation(&odd);
    EXPECT_EQ(odd.wait, 5);
    odd.phase = -1;
    AdvanceAnimation(&odd);
    EXPECT_EQ(odd.wait, 5);
}

// BeginPrayer starts afresh from any state (mid-prayer or finished) and keeps the texts
// on show; a row outside the table changes nothing.
TEST(BeginPrayer, RestartsFromAnyStateAndKeepsTheTexts)
{
    AnimationState state = {};
    BeginPrayer(&state, 2);
    for (int i = 0; i < 300; ++i) AdvanceAnimation(&state);
    ASSERT_NE(state.phase, 0);
    state.secondProstration = true;
    AnimationState before = state;
    BeginPrayer(&state, 7);
    EXPECT_TRUE(state.row == 7 && state.rakatsLeft == 3 && state.phase == 0 && state.wait == 20 &&
                state.leftFrame == 0 && !state.secondProstration && state.manFrame == 25 &&
                state.womanFrame == 31);
    EXPECT_EQ(state.firstText, before.firstText);
    EXPECT_EQ(state.textCount, before.textCount);

    size_t steps = 0;
    do {
        AdvanceAnimation(&state);
        ++steps;
    } while (state.phase != kPhaseFinished && steps < 5000);
    EXPECT_EQ(steps, 556u);

    AnimationState finished = state;
    BeginPrayer(&state, 12);
    EXPECT_TRUE(SameState(state, finished));
    BeginPrayer(&state, -1);
    EXPECT_TRUE(SameState(state, finished));
}

TEST(RestingAnimationState, StandingManAndWomanBesideTheFigure)
{
    AnimationState s = RestingAnimationState();
    EXPECT_TRUE(s.row == 0 && s.phase == 0 && s.leftFrame == 0 && s.wait == 0 && s.rakatsLeft == 0 &&
                !s.secondProstration && s.firstText == 0 && s.textCount == 0);
    EXPECT_EQ(s.manFrame, 25);
    EXPECT_EQ(s.womanFrame, 31);
}

// Without BeginPrayer (no rakats) the figure goes through the opening and the first
// rakat and then repeats the pair of prostrations for ever.
TEST(AdvanceAnimation, WithoutBeginPrayerProstratesForEver)
{
    AnimationState state = RestingAnimationState();
    int prostrationsLate = 0;
    int previousPhase = state.phase;
    bool reachedProstration = false;
    for (int i = 0; i < 100000; ++i) {
        AdvanceAnimation(&state);
        ASSERT_TRUE(state.leftFrame >= 0 && state.leftFrame <= 43);
        ASSERT_NE(state.phase, kPhaseFinished);
        if (state.phase == 5) reachedProstration = true;
        if (reachedProstration) {
            ASSERT_TRUE(state.phase == 4 || state.phase == 5) << "step " << i + 1;
        }
        if (i > 90000 && state.phase == 5 && previousPhase == 4) ++prostrationsLate;
        previousPhase = state.phase;
    }
    EXPECT_TRUE(reachedProstration);
    EXPECT_GT(prostrationsLate, 100);
    EXPECT_EQ(state.rakatsLeft, 0);
    EXPECT_EQ(state.row, 0);
}

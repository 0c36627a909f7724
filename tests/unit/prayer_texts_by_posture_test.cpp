// links: dovenar_animation
// What each posture of the praying figure shows: the course of every prayer as a table
// of (step, texts) at each change of text, read against the figure's frames. The
// posture is told from the frames alone (which frame, where the figure came from and
// where it goes next), never from the step machine's phases.
#include "dovenar/animation/prayer_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts by their role.
const int kProstration = 1000, kRisingFromBow = 1001, kBow = 1002, kForgiveness = 1003;
const int kGreeting = 1004, kSupplication = 1005, kTakbir = 1007, kOpeningSupplication = 1008;
const int kRefuge = 1009, kTestimony = 1012, kClosingSupplication = 1014, kCallToPrayer = 1015;
const int kCallToStand = 1016, kIntention = 1017, kQunut = 1018;

struct Step {
    int frame;
    int first, count;
};

std::vector<Step> Play(int row)
{
    AnimationState state = {};
    BeginPrayer(&state, row);
    std::vector<Step> course;
    do {
        AdvanceAnimation(&state);
        course.push_back({state.leftFrame, state.firstText, state.textCount});
    } while (state.phase != kPhaseFinished && course.size() < 5000);
    return course;
}

bool Shows(const Step& s, int id) { return id >= s.first && id < s.first + s.count; }
bool Is(const Step& s, int first, int count) { return s.first == first && s.count == count; }

std::string Describe(const Step& s)
{
    return "frame " + std::to_string(s.frame) + " texts " + std::to_string(s.first) + "x" +
           std::to_string(s.count);
}

// A run of steps on one frame, with the frames before and after it (-1 at the ends).
struct FrameRun {
    size_t begin, end;   // steps [begin, end) of the course, 0-based
    int frame, before, after;
};

std::vector<FrameRun> Runs(const std::vector<Step>& course)
{
    std::vector<FrameRun> runs;
    for (size_t i = 0; i < course.size();) {
        size_t j = i;
        while (j < course.size() && course[j].frame == course[i].frame) ++j;
        runs.push_back({i, j, course[i].frame, i > 0 ? course[i - 1].frame : -1,
                        j < course.size() ? course[j].frame : -1});
        i = j;
    }
    return runs;
}

bool IsRecitation(const Step& s)
{
    return Is(s, kOpeningSupplication, 4) || Is(s, kRefuge, 3) || Is(s, kRefuge, 2);
}

// The posture rules. A figure arriving on a frame still shows, for that one step, the
// texts of the movement that brought it there; the texts of a posture start on its
// second step.
void CheckRun(const std::vector<Step>& course, const FrameRun& r, bool firstOpening)
{
    for (size_t i = r.begin; i < r.end; ++i) {
        const Step& s = course[i];
        bool arriving = i == r.begin;
        bool leaving = i + 1 == r.end;
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + Describe(s));
        if (r.frame == 9) {
            EXPECT_TRUE(Is(s, kBow, 1)) << "in the bow";
        } else if (r.frame >= 5 && r.frame <= 8) {
            bool goingDown = r.after > r.frame && r.after <= 9;
            if (goingDown) EXPECT_TRUE(Is(s, kTakbir, 1)) << "going down into the bow";
            else EXPECT_TRUE(Is(s, kRisingFromBow, 1)) << "rising from the bow";
        } else if (r.frame >= 1 && r.frame <= 4) {
            EXPECT_TRUE(Is(s, kTakbir, 1)) << "going down to kneeling or rising to the next rakat";
        } else if (r.frame >= 11 && r.frame <= 16) {
            EXPECT_TRUE(Is(s, kTakbir, 1)) << "going down to or rising from a prostration";
        } else if (r.frame == 17) {
            if (arriving || leaving) EXPECT_TRUE(Is(s, kTakbir, 1)) << "into or out of the prostration";
            else EXPECT_TRUE(Is(s, kProstration, 1)) << "in the prostration";
        } else if (r.frame >= 19 && r.frame <= 24) {
            EXPECT_TRUE(Is(s, kTakbir, 1)) << "raising or lowering the hands";
        } else if (r.frame == 18) {
            if (r.after == 19) EXPECT_TRUE(Is(s, kTakbir, 1)) << "the hands start to rise";
            else if (arriving) EXPECT_TRUE(Is(s, kTakbir, 1)) << "the hands come down";
            else EXPECT_TRUE(IsRecitation(s) || Is(s, kQunut, 1)) << "standing recitation of a first rakat, or the qunut";
        } else if (r.frame == 0 && r.before == -1) {
            if (firstOpening) {
                EXPECT_TRUE(Is(s, kCallToPrayer, 3) || Is(s, kIntention, 1)) << "opening";
            }
        } else if (r.frame == 0 && r.before == 5) {
            EXPECT_TRUE(Is(s, kRisingFromBow, 1)) << "standing after the bow";
        } else if (r.frame == 0 && r.before == 1) {
            if (arriving) EXPECT_TRUE(Is(s, kTakbir, 1)) << "risen to the next rakat";
            else EXPECT_TRUE(IsRecitation(s)) << "standing recitation";
        } else if (r.frame == 10 && r.before == 38) {
            EXPECT_TRUE(Is(s, kSupplication, 2)) << "at rest after the prayer";
        } else if (r.frame == 10) {
            if (arriving) EXPECT_TRUE(Is(s, kTakbir, 1)) << "sitting down";
            else if (r.after == 11) EXPECT_TRUE(Is(s, kForgiveness, 1)) << "between the prostrations";
            else if (r.after == 36) EXPECT_TRUE(Is(s, kTestimony, 3)) << "final sitting";
            else EXPECT_TRUE(Is(s, kTestimony, 1) || Is(s, kTestimony, 2)) << "middle sitting";
        } else if (r.frame == 36 && r.before == 10 && arriving) {
            EXPECT_TRUE(Is(s, kTestimony, 3)) << "turning from the final sitting to greet";
        } else if (r.frame >= 34 && r.frame <= 43) {
            EXPECT_TRUE(Is(s, kGreeting, 1) || Is(s, kSupplication, 2)) << "after the prayer";
        } else {
            ADD_FAILURE() << "a frame no posture has";
        }
    }
}

}  // namespace

TEST(TextsByPosture, EveryStepOfEveryPrayerShowsWhatIsSaidInItsPosture)
{
    for (int row = 0; row < kPrayerRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        std::vector<Step> course = Play(row);
        std::vector<FrameRun> runs = Runs(course);
        for (size_t k = 0; k < runs.size(); ++k) CheckRun(course, runs[k], k == 0);

        // The rules as the learner reads them, over every step.
        const int kStandingFrames[] = {0, 5, 18, 19, 20, 21, 22, 23, 24};
        for (size_t i = 0; i < course.size(); ++i) {
            const Step& s = course[i];
            SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + Describe(s));
            bool goingDown = i + 1 < course.size() && course[i + 1].frame > s.frame &&
                             ((s.frame >= 5 && s.frame < 9) || (s.frame >= 1 && s.frame < 4) ||
                              (s.frame >= 10 && s.frame < 17));
            if (goingDown) {
                EXPECT_FALSE(Shows(s, kRisingFromBow)) << "the words of rising while going down";
            }
            for (int standing : kStandingFrames) {
                if (s.frame == standing) {
                    EXPECT_FALSE(Shows(s, kTestimony)) << "the testimony while standing";
                }
            }
            if (i >= 20) {
                EXPECT_FALSE(Shows(s, kCallToStand)) << "a call to stand after the opening";
                EXPECT_FALSE(Shows(s, kIntention) || Shows(s, kCallToPrayer)) << "an opening inside the prayer";
            }
            if (Shows(s, kQunut)) {
                EXPECT_TRUE(row == 11 && s.frame == 18) << "the qunut in the witr alone, hands folded";
            }
        }
        // Every final sitting ends with the closing supplication.
        bool closing = false;
        for (const Step& s : course) closing = closing || (s.frame == 10 && Shows(s, kClosingSupplication));
        EXPECT_TRUE(closing);
    }
}

// The morning prayer and the witr as tables of (step, texts) at each change of text.
TEST(TextsByPosture, TextChangesOfTheMorningPrayerAndTheWitr)
{
    struct Change {
        int step, first, count;
        bool operator==(const Change& o) const { return step == o.step && first == o.first && count == o.count; }
    };
    // One rakat after the opening: the takbir, recitation, bow, rising, two prostrations
    // with the sitting between them. `start` is the step of the recitation.
    auto rakat = [](int start, int first, int count) {
        return std::vector<Change>{
            {start, first, count},
            {start + 31, kTakbir, 1},        {start + 35, kBow, 1},      {start + 51, kRisingFromBow, 1},
            {start + 66, kTakbir, 1},        {start + 78, kProstration, 1}, {start + 88, kTakbir, 1},
            {start + 96, kForgiveness, 1},   {start + 107, kTakbir, 1},  {start + 114, kProstration, 1},
            {start + 124, kTakbir, 1},
        };
    };
    auto join = [](std::vector<Change> a, const std::vector<Change>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Change> kEnd = {{314, kTestimony, 3}, {346, kGreeting, 1}, {379, kSupplication, 2}};
    std::vector<Change> morning = {{1, kCallToPrayer, 3}, {21, kTakbir, 1}};
    morning = join(join(join(morning, rakat(45, kOpeningSupplication, 4)), rakat(182, kRefuge, 3)), kEnd);
    // The witr: a middle sitting after its second rakat; its third rakat rises with the
    // takbir, recites with a short chapter, raises the hands with the takbir and says the
    // qunut before its bow, 137 steps after the morning prayer's second.
    std::vector<Change> witr = {{1, kIntention, 1}, {21, kTakbir, 1}};
    witr = join(join(witr, rakat(45, kOpeningSupplication, 4)), rakat(182, kRefuge, 3));
    witr = join(witr, {{314, kTestimony, 1}, {345, kTakbir, 1}, {350, kRefuge, 3}, {381, kTakbir, 1}});
    witr = join(witr, rakat(405, kQunut, 1));
    for (Change c : kEnd) witr.push_back({c.step + 223, c.first, c.count});

    struct Case { int row; std::vector<Change> expected; } cases[] = {{0, morning}, {11, witr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        std::vector<Step> course = Play(c.row);
        std::vector<Change> changes;
        for (size_t i = 0; i < course.size(); ++i) {
            if (i == 0 || course[i].first != course[i - 1].first || course[i].count != course[i - 1].count)
                changes.push_back({static_cast<int>(i + 1), course[i].first, course[i].count});
        }
        ASSERT_EQ(changes.size(), c.expected.size());
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_TRUE(changes[i] == c.expected[i])
                << "change " << i << ": got step " << changes[i].step << " " << changes[i].first << "x"
                << changes[i].count << ", expected step " << c.expected[i].step << " " << c.expected[i].first
                << "x" << c.expected[i].count;
        }
    }
}

// links: dovenar_animation
// dovenar-cli steps: the printed course is the step machine's, line for line, and bad
// rows are refused with status 2.
#include "dovenar/animation/prayer_steps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const std::string kTool = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";

// Runs the tool with `arguments`; returns its exit status and fills its standard output.
int RunTool(const std::string& arguments, std::string* output)
{
    std::string command = kTool + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[4096];
    size_t got;
    output->clear();
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output->append(buffer, got);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ExpectedCourse(int row)
{
    std::string text;
    AnimationState s = {};
    BeginPrayer(&s, row);
    for (int step = 1; step < 5000; ++step) {
        AdvanceAnimation(&s);
        char line[160];
        std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d\n", step, s.phase, s.leftFrame,
                      s.manFrame, s.womanFrame, s.wait, s.rakatsLeft, s.firstText, s.textCount);
        text += line;
        if (s.phase == kPhaseFinished) break;
    }
    return text;
}

}  // namespace

TEST(StepsCommand, PrintsTheCourseOfEveryRow)
{
    for (int row = 0; row < kPrayerRowCount; ++row) {
        std::string output;
        ASSERT_EQ(RunTool("steps " + std::to_string(row), &output), 0) << "row " << row;
        EXPECT_EQ(output, ExpectedCourse(row)) << "row " << row;
    }
    // Row 0 by the figures people check it against.
    std::string output;
    RunTool("steps 0", &output);
    EXPECT_EQ(output.substr(0, output.find('\n')), "1 0 0 25 31 19 2 1015 3");
    EXPECT_NE(output.find("\n314 8 10 27 33 30 1 1012 3\n"), std::string::npos);
    EXPECT_EQ(output.substr(output.rfind('\n', output.size() - 2) + 1), "388 100 10 30 38 0 1 1005 2\n");
}

TEST(StepsCommand, TextCourseNamesPosturesAndRecitations)
{
    std::string output;
    ASSERT_EQ(RunTool("steps 11 --text", &output), 0);
    EXPECT_EQ(output.find("5) Isha-Witr  3 rakats  wajib (necessary)  night\n"), 0u);
    // The witr's third rakat follows the middle sitting without an opening: the takbir
    // of rising, the recitation, the hands raised with the takbir, the qunut, the bow.
    EXPECT_EQ(output.find("call to stand"), std::string::npos);
    EXPECT_EQ(output.find("intention", output.find("\n  21 ")), std::string::npos);
    EXPECT_NE(output.find(" 314  rising               sitting (10)                     rakats 2  testimony\n"),
              std::string::npos);
    EXPECT_NE(output.find(" 345  rising               kneeling (4)                     rakats 2  Allahu Akbar\n"),
              std::string::npos);
    EXPECT_NE(output.find(" 350  before the qunut     standing (0)                     rakats 1  "
                          "refuge, opening chapter, short chapters\n"),
              std::string::npos);
    EXPECT_NE(output.find(" 387  before the qunut     hands raised (24)                rakats 1  Allahu Akbar\n"),
              std::string::npos);
    EXPECT_NE(output.find(" 405  recitation and bow   hands folded (18)                rakats 1  qunut\n"),
              std::string::npos);
    EXPECT_NE(output.find(" 436  recitation and bow   standing (5)                     rakats 1  Allahu Akbar\n"),
              std::string::npos);
    EXPECT_NE(output.find("rakats 1  refuge, opening chapter, short chapters\n"), std::string::npos);
    EXPECT_NE(output.find("rakats 1  testimony, blessings, closing supplication\n"), std::string::npos);
    EXPECT_EQ(output.find("Allah u Akbar"), std::string::npos);
    EXPECT_NE(output.find(" 611  finished"), std::string::npos);

    // The morning prayer's first rakat: the recitation without the testimony, the bow's
    // texts in their postures.
    ASSERT_EQ(RunTool("steps 0 --text", &output), 0);
    EXPECT_NE(output.find("  45  recitation and bow   hands folded (18)                rakats 2  "
                          "opening supplication, refuge, opening chapter, short chapters\n"),
              std::string::npos);
    EXPECT_NE(output.find("  76  recitation and bow   standing (5)                     rakats 2  Allahu Akbar\n"),
              std::string::npos);
    EXPECT_NE(output.find("  96  out of the bow       bowing (8)                       rakats 2  rising from the bow\n"),
              std::string::npos);
    EXPECT_NE(output.find(" 141  down to prostration  sitting (10)                     rakats 2  plea for forgiveness\n"),
              std::string::npos);
}

TEST(StepsCommand, RefusesBadRowsAndArguments)
{
    const char* const kBad[] = {"steps", "steps 12", "steps -1", "steps x", "steps 1.5", "steps 0 --loud",
                                "steps 0 --text --text"};
    for (const char* arguments : kBad) {
        std::string output;
        EXPECT_EQ(RunTool(arguments, &output), 2) << arguments;
        EXPECT_EQ(output, "") << arguments;
    }
}

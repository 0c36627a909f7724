// links:
// varkel-cli table and qiblah: their output contracts and their refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the built varkel-cli through a shell and compares its exit status, standard output and
// standard error with literal expectations. Each test hands RunTool an argument string and gets
// back a ToolRun with what the process wrote and how it ended; ReadAll drains both streams for it.
// A status of -1 stands for a run that could not start or did not exit normally, so it matches
// neither the 0 nor the 2 expected below.
struct ToolRun {
    int status;
    std::string out, err;
};

std::string ReadAll(FILE* file)
{
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    return text;
}

ToolRun RunTool(const std::string& arguments)
{
    // ctest runs the cases of this file as processes of their own, side by side.
    const std::string errPath =
        DOVENAR_BINARY_DIR "/varkel_cli_table_qiblah_test." + std::to_string(getpid()) + ".stderr";
    std::string command = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli " + arguments + " 2>" + errPath;
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "", "popen failed"};
    // Drain the pipe before pclose, which waits for the tool to exit: a tool blocked on a full
    // pipe would never get there. Once pclose returns, the error file is complete and can be read.
    run.out = ReadAll(pipe);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    FILE* err = std::fopen(errPath.c_str(), "rb");
    if (err != nullptr) {
        run.err = ReadAll(err);
        std::fclose(err);
    }
    std::remove(errPath.c_str());
    return run;
}

int CountLines(const std::string& text)
{
    int lines = 0;
    // Only newlines count, so a one-line message that lacks its newline gives 0 and fails the
    // refusal test.
    for (char c : text) lines += c == '\n';
    return lines;
}

const char* const kZagreb = "--lat 45.49 --lon 15.59 --tz 1 --year 2013";

}  // namespace

TEST(VarkelCliTable, JuneLinesHoldTheSixTimes)
{
    ToolRun run = RunTool(std::string("table ") + kZagreb + " --first 151 --end 181");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // --end is exclusive: 151 up to but not including 181 gives 30 lines, the last one for day
    // 180.
    EXPECT_EQ(CountLines(run.out), 30);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1),
              "151 2.75210571 5.20665359 12.9248257 17.0657253 20.6505604 23.1201668\n");
    EXPECT_NE(run.out.find("\n180 "), std::string::npos);
}

TEST(VarkelCliTable, NoDstAndMarkers)
{
    ToolRun run = RunTool("table --lat 66 --lon 20 --tz 1 --year 2013 --first 171 --end 172 --no-dst");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string line = run.out;
    // rfind from position 0 can match only at the start, so this is a prefix test. Longitude 20
    // lies 5 degrees east of the 15-degree meridian of --tz 1, which puts noon about 5 / 15 = 0.33
    // h before 12; a summer hour would move the third time to about 12.7.
    EXPECT_EQ(line.rfind("171 10000000 10000000 11.6967802 16.673", 0), 0u) << line;
    EXPECT_NE(line.find(" 10000000 10000000\n"), std::string::npos) << line;
}

TEST(VarkelCliQiblah, BearingWithSeventeenDigits)
{
    // The text is compared exactly, and 17 significant digits tell any two doubles apart, so even
    // a last-bit change in the result fails. The second case pins the sign: the bearing is not
    // wrapped into 0 to 360.
    struct Case { const char* arguments; const char* out; } cases[] = {
        {"qiblah --lat 45.49 --lon 15.59", "132.43280326773709\n"},
        {"qiblah --lat -10 --lon 100", "-61.412528127203032\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }
}

TEST(VarkelCli, RefusesBadArgumentsWithOneLine)
{
    const std::string table = std::string("table ") + kZagreb;
    // Entries built on `table` start from a valid place and year, so the appended part causes the
    // refusal; the table lines written out in full spoil one place, offset or year value instead.
    const std::string refused[] = {
        table + " --first 10",                        // --end missing
        table + " --first 10 --end 10",               // empty run
        table + " --first 20 --end 10",
        table + " --first -1 --end 10",
        table + " --first 0 --end 367",
        table + " --first 1.5 --end 10",
        "table --lat 91 --lon 0 --tz 0 --year 2013 --first 0 --end 1",
        "table --lat 0 --lon 180.5 --tz 0 --year 2013 --first 0 --end 1",
        "table --lat 0 --lon 0 --tz 15 --year 2013 --first 0 --end 1",
        "table --lat 0 --lon 0 --tz 0 --year 0 --first 0 --end 1",
        "table --lat north --lon 0 --tz 0 --year 2013 --first 0 --end 1",
        table + " --first 0 --end 1 --dst",
        table + " --first 0 --end 1 --first 2",
        "qiblah --lat 45",
        "qiblah --lat 45 --lon",
        "qiblah --lat 45 --lon 15 extra",
        "qiblah --lat -90.1 --lon 15",
    };
    for (const std::string& arguments : refused) {
        ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(CountLines(run.err), 1) << arguments << ": " << run.err;
    }
}

TEST(VarkelCli, HelpAndVersion)
{
    // `table --help` gives none of the required options and still ends with 0, so help has to be
    // handled before they are checked.
    for (const char* arguments : {"--help", "table --help", "qiblah --help", "--version"}) {
        ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_NE(run.out, "") << arguments;
    }
}

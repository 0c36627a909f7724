// links:
// varkel-cli report: the bytes of "ptimes.dat" on stdout or in a file, and the refusals
// of input the dialog refuses too. The reports expected are saved files of tests/unit/data.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ToolRun {
    int status;
    std::string out, err;
};

std::string ReadFile(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return "<missing>";
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

// Each case runs as a process of its own, side by side with the others.
std::string Scratch(const char* name)
{
    return DOVENAR_BINARY_DIR "/varkel_cli_report_test." + std::to_string(getpid()) + "." + name;
}

// `limits` are shell commands run first (such as a file size limit).
ToolRun RunTool(const std::string& arguments, const std::string& limits = "")
{
    std::string errPath = Scratch("stderr");
    std::string command = limits + DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli report " + arguments + " 2>" + errPath;
    ToolRun run = {-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = ReadFile(errPath);
    std::remove(errPath.c_str());
    return run;
}

// Sampletown (45 49' N, 15 59' E, zone 1, daylight saving) on 5 March 2026, and Cape Town
// (33 55' S, 18 25' E, zone 2, no daylight saving) on 30 June 2024.
const std::string kSampletown = DOVENAR_SOURCE_DIR "/tests/unit/data/companion_report_2026_03_sampletown.txt";
const std::string kCapeTown = DOVENAR_SOURCE_DIR "/tests/unit/data/companion_report_2024_06_cape_town.txt";

}  // namespace

TEST(VarkelCliReport, PrintsOrWritesTheSavedReport)
{
    ToolRun run = RunTool("--town Sampletown --lat 45:49N --lon 15:59E --tz 1 --date 2026-03-05");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(kSampletown));

    // A hemisphere letter in either case.
    run = RunTool("--town 'Cape Town' --lat 33:55s --lon 18:25E --tz 2 --date 2024-06-30 --no-dst");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, ReadFile(kCapeTown));

    std::string out = Scratch("ptimes.dat");
    run = RunTool("--town 'Cape Town' --lat 33:55S --lon 18:25E --tz 2 --date 2024-06-30 --no-dst --out " + out);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(out), ReadFile(kCapeTown));
    std::remove(out.c_str());
}

TEST(VarkelCliReport, LongitudesToOneHundredEighty)
{
    ToolRun run = RunTool("--town X --lat 10:00S --lon 120:00E --tz 8 --date 2024-01-01");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Longitude = 120 00' E\r\n"), std::string::npos);
    EXPECT_EQ(RunTool("--town X --lat 0:0N --lon 180:00W --tz -12 --date 2024-01-01").status, 0);
}

TEST(VarkelCliReport, RefusesWhatTheDialogRefuses)
{
    const char* base = "--town X --date 2024-01-01 ";
    struct Case { const char* arguments; const char* message; } cases[] = {
        {"--lat 300:00N --lon 15:00E --tz 1", "latitude"},
        {"--lat -1:00N --lon 15:00E --tz 1", "latitude"},
        {"--lat 45:60N --lon 15:00E --tz 1", "latitude"},
        {"--lat 90:30N --lon 15:00E --tz 1", "latitude"},
        {"--lat 45:00N --lon 181:00E --tz 1", "longitude"},
        {"--lat 45:00N --lon 15:00E --tz 14.5", "time zone"},
        {"--lat 45:00N --lon 15:00E --tz abc", "time zone"},
        {"--lat 45:00X --lon 15:00E --tz 1", "--lat"},
        {"--lat 45N --lon 15:00E --tz 1", "--lat"},
        {"--lat 45:00N --lon 15:00N --tz 1", "--lon"},
        {"--lat 45:00N --tz 1", "--lon is required"},
        {"--lat 45:00N --lon 15:00E --tz 1 --bogus", "unknown"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(std::string(base) + c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
    for (const char* date : {"1582-10-14", "2023-02-29", "10000-01-01", "2024-1-1"}) {
        ToolRun run = RunTool(std::string("--town X --lat 1:00N --lon 1:00E --tz 0 --date ") + date);
        EXPECT_EQ(run.status, 2) << date;
    }
}

TEST(VarkelCliReport, UnwritableOutputKeepsTheOldFile)
{
    std::string directory = Scratch("dir");
    ASSERT_EQ(mkdir(directory.c_str(), 0755), 0);
    std::string out = directory + "/ptimes.dat";
    FILE* old = std::fopen(out.c_str(), "wb");
    ASSERT_NE(old, nullptr);
    std::fputs("old report", old);
    std::fclose(old);
    // No room for the new report (a file size limit of 1 KB stands in for a full disk;
    // the report is 2 KB): the message says so, and the old report stays.
    ToolRun run = RunTool("--town X --lat 1:00N --lon 1:00E --tz 0 --date 2024-01-01 --out " + out,
                          "trap '' XFSZ; ulimit -f 2; ");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(out), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the disk is full"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(out), "old report");
    run = RunTool("--town X --lat 1:00N --lon 1:00E --tz 0 --date 2024-01-01 --out " + directory + "/none/p.dat");
    EXPECT_EQ(run.status, 1);

    EXPECT_NE(run.err.find("its folder does not exist"), std::string::npos) << run.err;
    std::remove(out.c_str());
    rmdir(directory.c_str());
}

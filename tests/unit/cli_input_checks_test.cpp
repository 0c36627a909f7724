// links: dovenar_shell
// What both command-line tools do with hostile input: numbers in decimal only, every
// refusal one line on stderr with the argument quoted, usage on stderr without a
// command, no control characters in a town, a long town cut where a character ends,
// and a settings file whose place the options page would refuse.
#include "common/location.h"
#include "dovenar/shell/settings_file.h"

#include "tool_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sys/stat.h>

namespace {

const std::string kDovenar = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";
const std::string kVarkel = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli";
const std::string kVarkelPlace = " --lat 45:49N --lon 15:59E --date 2024-01-01";

std::string TempDirectory()
{
    char pattern[] = "/tmp/dovenar-cli-checks-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    return made != nullptr ? made : "/tmp";
}

}  // namespace

// Output that cannot be written (stdout on /dev/full) fails every command that prints,
// with one line that says so, never status 0; a report past the file size limit
// (ulimit -f, without the shell ignoring SIGXFSZ) says the disk is full and leaves no
// temporary file.
TEST(CliInputChecks, OutputThatCannotBeWrittenFails)
{
    const std::string commands[] = {
        kDovenar + " day --lat 45 --lon 15 --tz 1 --date 2024-01-01",
        kDovenar + " zones",
        kDovenar + " hijri",
        kDovenar + " --help",
        kDovenar + " steps 0",
        kDovenar + " report --lat 45 --lon 15 --tz 1 --year 2024 --month 1",
        kVarkel + " qiblah --lat 45.49 --lon 15.59",
        kVarkel + " table --lat 45.49 --lon 15.59 --tz 1 --year 2024 --first 1 --end 10",
    };
    for (const std::string& command : commands) {
        ToolRun run = RunTool(command + " >/dev/full");
        EXPECT_EQ(run.status, 1) << command << "\n" << run.err;
        EXPECT_NE(run.err.find("the output could not be written to standard output: No space left on device\n"),
                  std::string::npos)
            << command << "\n" << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }

    std::string dir = TempDirectory();
    ToolRun run = RunTool("bash -c 'ulimit -f 1; " + kDovenar +
                          " report --lat 45 --lon 15 --tz 1 --year 2024 --month 1 --out " + dir + "/r.txt'");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("the disk is full"), std::string::npos) << run.err;
    ToolRun left = RunTool("ls -A " + dir);
    EXPECT_EQ(left.out, "") << "no temporary file, no cut report";
}

// --tz takes what the options page takes: -12:00 to +14:00 in whole minutes, in any of
// the decimal forms; the rest is refused with the one line that says so.
TEST(CliInputChecks, OffsetsAsTheOptionsPageTakesThem)
{
    struct Case {
        const char* offset;
        int status;
    };
    const Case cases[] = {
        {"-13.99", 2}, {"-12.5", 2}, {"-14", 2}, {"5.3333", 2}, {"14.01", 2}, {"14:01", 2}, {"-12:01", 2},
        {"-12", 0},    {"14", 0},    {"5.75", 0}, {"5:45", 0},  {"1e0", 0},   {"-3.5", 0},  {"+14:00", 0},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(kDovenar + " day --lat 45 --lon 15 --tz " + c.offset + " --date 2024-01-01");
        EXPECT_EQ(run.status, c.status) << c.offset << "\n" << run.err;
        if (c.status == 2) {
            EXPECT_NE(run.err.find("is not an offset from -12:00 to +14:00"), std::string::npos) << run.err;
        }
    }
}

// Hexadecimal, "inf" and "nan" are numbers to strtod, not to the tools or the dialog.
TEST(CliInputChecks, NumbersAreDecimalOnly)
{
    struct Case {
        std::string arguments;
        int status;
    };
    const Case cases[] = {
        {kDovenar + " day --lat 0x1p6 --lon 15 --tz 1 --date 2024-01-01", 2},
        {kDovenar + " day --lat 45 --lon 0x10 --tz 1 --date 2024-01-01", 2},
        {kDovenar + " day --lat 45 --lon 15 --tz 0x1 --date 2024-01-01", 2},
        {kDovenar + " day --lat inf --lon 15 --tz 1 --date 2024-01-01", 2},
        {kDovenar + " report --lat 45 --lon 15 --tz 1 --year 0x7E8 --month 1", 2},
        {kDovenar + " day --lat 45.5e0 --lon -15 --tz +1 --date 2024-01-01", 0},
        {kVarkel + " report --town X --tz 0x1" + kVarkelPlace, 2},
        {kVarkel + " report --town X --tz 1e0" + kVarkelPlace, 0},
        {kVarkel + " table --lat 0x2D:49N --lon 15:59E --tz 1 --year 2024 --month 1", 2},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.err;
        if (c.status != 0) {
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
}

// An argument with a line break, CR or ESC in it is repeated quoted, on one line.
TEST(CliInputChecks, RefusedArgumentsAreQuotedOnOneLine)
{
    struct Case {
        std::string arguments;
        std::string expected;
    };
    const Case cases[] = {
        {kDovenar + " $'bad\\nline'", "dovenar-cli: unknown command 'bad\\x0aline' (see --help)\n"},
        {kVarkel + " $'x\\ry'", "varkel-cli: unknown command 'x\\x0dy' (see --help)\n"},
        {kDovenar + " day --lat $'4\\n5' --lon 1 --tz 1 --date 2024-01-01",
         "dovenar-cli day: --lat '4\\x0a5' is not a number\n"},
        {kDovenar + " report --bogus $'\\e[31m'", "dovenar-cli report: unknown argument '--bogus' (see --help)\n"},
        {kDovenar + " report --lat 1 --lon 1 --tz 1 --year 2024 --month 1 --out $'a\\nb/r.txt'",
         "dovenar-cli report: Can not write file 'a\\x0ab/r.txt': its folder does not exist\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool("bash -c \"" + c.arguments + "\"");
        EXPECT_EQ(run.err, c.expected) << c.arguments;
    }
}

// Without a command: usage on stderr, nothing on stdout, status 2; --help stays on stdout.
TEST(CliInputChecks, NoArgumentsPrintUsageOnStderr)
{
    for (const std::string& tool : {kDovenar, kVarkel}) {
        ToolRun run = RunTool(tool);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Usage: "), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        ToolRun help = RunTool(tool + " --help");
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("Usage: "), std::string::npos);
    }
}

// The town becomes the report's first line: control characters are refused, and a name
// longer than its 99 bytes is cut where a UTF-8 character ends.
TEST(CliInputChecks, TownIsOneLineCutAtACharacter)
{
    for (const char* town : {"$'a\\rb'", "$'a\\e[2Jb'", "$'a\\nb'", "$'a\\tb'"}) {
        ToolRun run = RunTool("bash -c \"" + kVarkel + " report --town " + town + " --tz 1" + kVarkelPlace + "\"");
        EXPECT_EQ(run.status, 2) << town;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "varkel-cli report: --town must not hold control characters (line breaks, tabs, ESC)\n");
    }
    std::string e60;
    for (int i = 0; i < 60; ++i) e60 += "\xC3\xA9";   // 60 times é, 120 bytes
    ToolRun run = RunTool(kVarkel + " report --town '" + e60 + "' --tz 1" + kVarkelPlace);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string first = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(first, "For: " + e60.substr(0, 98) + " at January  1, 2024\r");
}

// The report without a place takes varkel.cfg, held to the options page's ranges: a
// place it would refuse ends with status 1 and a message naming the file and field.
TEST(CliInputChecks, SettingsFilePlaceIsChecked)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double latitude, longitude;
        int zone;
        const char* message;   // empty: the report is made
    };
    const Case cases[] = {
        {nan, 15.0, 1, "varkel.cfg: the latitude nan is outside -90..90 degrees"},
        {45.0, 1e308, 1, "varkel.cfg: the longitude 1e+308 is outside -180..180 degrees"},
        {45.0, -INFINITY, 1, "varkel.cfg: the longitude -inf is outside -180..180 degrees"},
        {90.5, 15.0, 1, "varkel.cfg: the latitude 90.5 is outside -90..90 degrees"},
        {45.0, 15.0, 99, "varkel.cfg: the time zone 99 is outside -12..14 hours"},
        {45.0, 15.0, -13, "varkel.cfg: the time zone -13 is outside -12..14 hours"},
        {-90.0, 180.0, 14, ""},
        {45.49, 15.59, -12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string dir = TempDirectory();
        Location location;
        SetDefaultLocation(&location);
        location.latitude = c.latitude;
        location.longitude = c.longitude;
        location.timeZone = c.zone;
        ASSERT_TRUE(WriteSettingsFile((dir + "/varkel.cfg").c_str(), location));
        ToolRun run = RunTool(kDovenar + " report", dir);
        if (c.message[0] == '\0') {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out.compare(0, 15, std::string(15, ' ')), 0);
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind(std::string("dovenar-cli report: ") + c.message, 0), 0u) << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
        std::string command = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
}

// A pipe (or a folder) where varkel.cfg is: report, today and next refuse it at once,
// naming it, never waiting for a writer; a name with control characters is printed quoted.
TEST(CliInputChecks, SettingsFileThatIsNoFileAndANameWithControlCharacters)
{
    std::string dir = TempDirectory();
    ASSERT_EQ(mkfifo((dir + "/varkel.cfg").c_str(), 0644), 0);
    for (const char* command : {" report", " today", " next"}) {
        ToolRun run = RunTool("timeout 10 " + kDovenar + command, dir);
        EXPECT_NE(run.status, 0) << command;
        EXPECT_NE(run.status, 124) << command << ": waited for the pipe";
        EXPECT_NE(run.err.find("varkel.cfg is not a plain file (a folder, device or pipe), so it is not read"),
                  std::string::npos)
            << command << "\n" << run.err;
        EXPECT_EQ(run.out, "") << command;
    }
    ASSERT_EQ(remove((dir + "/varkel.cfg").c_str()), 0);

    Location location;
    SetDefaultLocation(&location);
    std::strcpy(location.townName, "Evil\x1b[2J\x07town");
    ASSERT_TRUE(WriteSettingsFile((dir + "/varkel.cfg").c_str(), location));
    ToolRun run = RunTool(kDovenar + " today --at 2024-03-20T12:00", dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.out.rfind("'Evil\\x1b[2J\\x07town'\n", 0), 0u) << run.out;
}

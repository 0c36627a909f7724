// links:
// The command-line tools as a person uses them from a shell: --town in place of the
// coordinates (from the town list built into the tools), dovenar-cli day on today's date
// of the place, help on stdout and usage errors on stderr.
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

static const std::string kDovenar = DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli";
static const std::string kVarkel = DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli";

// A folder without any town list, so that a found town can only come from the tool.
static std::string EmptyFolder()
{
    static std::string folder;
    if (folder.empty()) {
        char name[] = "/tmp/dovenar-cli-people-XXXXXX";
        folder = mkdtemp(name);
    }
    return folder;
}

// --town gives what the town list's coordinates give (the list's own numbers here), and
// the title of the timetable; the name is looked up whatever the case, by any beginning
// that only one town has.
TEST(CliForPeople, TownGivesTheListedPlace)
{
    struct Case { std::string byTown, byCoordinates; } cases[] = {
        {kDovenar + " day --town london --tz 0 --date 2024-06-21",
         kDovenar + " day --lat 51.50 --lon -0.12 --tz 0 --date 2024-06-21"},
        {kDovenar + " day --tz 3 --date 2024-03-11 --town 'MECCA, saudi arabia'",
         kDovenar + " day --lat 21.43 --lon 39.83 --tz 3 --date 2024-03-11"},
        {kDovenar + " report --town Jakar --tz 7 --year 2024 --month 2",
         kDovenar + " report --lat -6.17 --lon 106.83 --tz 7 --year 2024 --month 2"},
        {kDovenar + " timetable --town 'new y' --tz -5 --year 2024 --month 1 --format csv",
         kDovenar + " timetable --lat 40.71 --lon -74.01 --tz -5 --year 2024 --month 1 --format csv"},
        {kDovenar + " timetable --town paris --tz 1 --year 2024 --month 6 --format json",
         kDovenar + " timetable --lat 48.87 --lon 2.33 --tz 1 --year 2024 --month 6 --format json"},
        {kDovenar + " chart --town Paris --tz 1 --year 2024 --title Paris",
         kDovenar + " chart --lat 48.87 --lon 2.33 --tz 1 --year 2024 --title Paris"},
        {kDovenar + " today --town 'Mecca' --tz 3 --at 2024-03-11T12:00",
         "printf 'Mecca, Saudi Arabia\\n'; " + kDovenar + " today --lat 21.43 --lon 39.83 --tz 3 --at 2024-03-11T12:00"},
        {kDovenar + " next --town mecca --tz 3 --at 2024-03-11T12:00",
         kDovenar + " next --lat 21.43 --lon 39.83 --tz 3 --at 2024-03-11T12:00"},
        // Without --tz or --zone, the town's own zone from the list is the clock.
        {kDovenar + " day --town 'new delhi' --date 2024-06-21",
         kDovenar + " day --lat 28.60 --lon 77.20 --zone Asia/Kolkata --date 2024-06-21"},
        {kDovenar + " report --town London --year 2024 --month 3",
         kDovenar + " report --lat 51.50 --lon -0.12 --zone Europe/London --year 2024 --month 3"},
        {kVarkel + " table --town Reykjavik --tz 0 --year 2024 --first 170 --end 175 --no-dst",
         kVarkel + " table --lat 64.15 --lon -21.95 --tz 0 --year 2024 --first 170 --end 175 --no-dst"},
        {kVarkel + " qiblah --town jakarta", kVarkel + " qiblah --lat -6.17 --lon 106.83"},
        // The companion's report takes the listed name and the coordinates to the minute.
        {kVarkel + " report --town London --tz 0 --date 2024-01-01",
         kVarkel + " report --town 'London, United Kingdom' --lat 51:30N --lon 0:07W --tz 0 --date 2024-01-01"},
        {kVarkel + " report --town 'cape town' --tz 2 --date 2024-06-30 --no-dst",
         kVarkel + " report --town 'Cape Town, South Africa' --lat 33:55S --lon 18:25E --tz 2 --date 2024-06-30 --no-dst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byTown);
        ToolRun byTown = RunTool(c.byTown, EmptyFolder());
        ToolRun byCoordinates = RunTool(c.byCoordinates);
        EXPECT_EQ(byTown.status, 0);
        EXPECT_EQ(byTown.err, "");
        EXPECT_NE(byTown.out, "");
        EXPECT_EQ(byTown.out, byCoordinates.out);
    }
}

TEST(CliForPeople, TownIsTheTimetablesTitleUnlessTitleIsGiven)
{
    const std::string month = " --tz 1 --year 2024 --month 6";
    struct Case { std::string arguments, title; } cases[] = {
        {"timetable --town paris" + month, "<title>Prayer times: Paris, France \xE2\x80\x94 June 2024</title>"},
        {"timetable --town paris --title 'Grande Mosqu\xC3\xA9" "e'" + month,
         "<title>Prayer times: Grande Mosqu\xC3\xA9" "e \xE2\x80\x94 June 2024</title>"},
        {"timetable --lat 48.87 --lon 2.33 --title 'Paris 5e'" + month, "<title>Prayer times: Paris 5e \xE2\x80\x94"},
        {"chart --town paris --tz 1 --year 2024", "<title>Prayer times 2024, Paris, France</title>"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(kDovenar + " " + c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_NE(run.out.find(c.title), std::string::npos) << c.arguments;
    }
}

// Names that are not one town, and --town with coordinates: status 2, nothing on stdout,
// the reason and the candidates on stderr.
TEST(CliForPeople, RefusesANameThatIsNotOneTown)
{
    struct Case { std::string arguments, err; } cases[] = {
        {kDovenar + " day --town Cordoba --tz 1",
         "dovenar-cli day: --town 'Cordoba' could name 2 towns:\n  Cordoba, Argentina\n  Cordoba, Spain\n"},
        {kDovenar + " report --town Londn --tz 0 --year 2024 --month 1",
         "dovenar-cli report: --town 'Londn' is not in the town list; towns like it:\n  London, United Kingdom\n"},
        {kVarkel + " qiblah --town 'new'",
         "varkel-cli qiblah: --town 'new' could name 2 towns:\n  New Delhi, India\n  New York, United States\n"},
        {kVarkel + " report --town 123 --tz 0 --date 2024-01-01", "varkel-cli report: --town '123' is not in the town list\n"},
        {kDovenar + " chart --town '' --tz 0 --year 2024", "dovenar-cli chart: --town needs a town's name\n"},
        {kDovenar + " day --town london --lat 51.5 --tz 0", "dovenar-cli day: --town and --lat/--lon exclude each other\n"},
        {kDovenar + " timetable --lon 0 --town london --tz 0 --year 2024",
         "dovenar-cli timetable: --town and --lat/--lon exclude each other\n"},
        {kVarkel + " table --town london --lat 51.5 --lon 0 --tz 0 --year 2024 --first 0 --end 1",
         "varkel-cli table: --town and --lat/--lon exclude each other\n"},
        // Without the town the coordinates stay required, as before.
        {kDovenar + " day --tz 0 --date 2024-01-01", "dovenar-cli day: --lat is required\n"},
        {kVarkel + " report --town London --lat 51:30N --tz 0 --date 2024-01-01", "varkel-cli report: --lon is required\n"},
        {kDovenar + " day --town", "dovenar-cli day: --town needs a value\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
    }
    // Ten candidates at most, then how many more.
    ToolRun many = RunTool(kDovenar + " day --town a --tz 0");
    EXPECT_EQ(many.status, 2);
    EXPECT_EQ(many.err.compare(0, 38, "dovenar-cli day: --town 'a' could name"), 0) << many.err;
    int lines = 0;
    for (char c : many.err) lines += c == '\n';
    EXPECT_EQ(lines, 12) << many.err;
    EXPECT_EQ(many.err.compare(many.err.rfind("  and "), 6, "  and "), 0) << many.err;
}

// Without --date the day is today at the place: UTC now plus the --tz offset, whatever
// the computer's own zone says. At 2024-03-10 20:00 UTC it is already the 11th at +14
// and still the 10th at -11.
TEST(CliForPeople, DayWithoutDateIsTodayAtThePlace)
{
    const std::string place = " day --lat 45 --lon 15";
    struct Case { const char* localTime; const char* zone; const char* offset; const char* date; } cases[] = {
        {"2024-03-10 20:00:00", "UTC", "14", "2024-03-11"},
        {"2024-03-10 20:00:00", "UTC", "-11", "2024-03-10"},
        {"2024-03-11 10:00:00", "Pacific/Kiritimati", "-11", "2024-03-10"},
        {"2024-03-10 09:00:00", "Pacific/Pago_Pago", "14", "2024-03-11"},
        {"2024-06-30 12:00:00", "Europe/Zagreb", "5.5", "2024-06-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.localTime) + " " + c.zone + " --tz " + c.offset);
        ToolRun today = RunTool(FixedClock(c.localTime, c.zone) + kDovenar + place + " --tz " + c.offset);
        ToolRun dated = RunTool(kDovenar + place + " --tz " + c.offset + " --date " + c.date);
        EXPECT_EQ(today.status, 0) << today.err;
        EXPECT_EQ(today.out, dated.out);
    }
    // The fixed clock is in force: another day gives other times.
    ToolRun other = RunTool(kDovenar + place + " --tz 14 --date 2024-03-10");
    ToolRun today = RunTool(FixedClock("2024-03-10 20:00:00", "UTC") + kDovenar + place + " --tz 14");
    EXPECT_NE(today.out, other.out);
}

// --help on stdout with status 0, for the tool and for each command; the tool without
// a command prints a line of usage on stderr with status 2.
TEST(CliForPeople, HelpOnStdoutUsageErrorsOnStderr)
{
    struct Tool { std::string path, name; std::vector<std::string> commands; } tools[] = {
        {kDovenar, "dovenar-cli", {"day", "hijri", "gregorian", "report", "steps", "timetable", "today", "next", "chart"}},
        {kVarkel, "varkel-cli", {"table", "qiblah", "hijri", "report"}},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        ToolRun help = RunTool(tool.path + " --help");
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        std::string first = "Usage: " + tool.name + " COMMAND [ARGUMENTS]\n";
        EXPECT_EQ(help.out.compare(0, first.size(), first), 0) << help.out;
        EXPECT_NE(help.out.find("--town NAME"), std::string::npos);
        EXPECT_EQ(RunTool(tool.path + " -h").out, help.out);

        ToolRun bare = RunTool(tool.path);
        EXPECT_EQ(bare.status, 2);
        EXPECT_EQ(bare.out, "");
        EXPECT_EQ(bare.err, "Usage: " + tool.name + " COMMAND [ARGUMENTS]; " + tool.name + " --help lists the commands\n");

        for (const std::string& command : tool.commands) {
            SCOPED_TRACE(command);
            ToolRun commandHelp = RunTool(tool.path + " " + command + " --help");
            EXPECT_EQ(commandHelp.status, 0);
            EXPECT_EQ(commandHelp.err, "");
            std::string usage = "Usage: " + tool.name + " " + command + " ";
            EXPECT_EQ(commandHelp.out.compare(0, usage.size(), usage), 0) << commandHelp.out;
            // The usage line as the tool's help has it, then what the command does.
            std::string line = commandHelp.out.substr(7, commandHelp.out.find('\n') - 7);
            EXPECT_NE(help.out.find("  " + line + "\n"), std::string::npos) << line;
            EXPECT_NE(commandHelp.out.find("\n\n"), std::string::npos);
            EXPECT_GT(commandHelp.out.size(), usage.size() + 80);
        }

        ToolRun unknown = RunTool(tool.path + " dance");
        EXPECT_EQ(unknown.status, 2);
        EXPECT_EQ(unknown.out, "");
        EXPECT_EQ(unknown.err, tool.name + ": unknown command 'dance' (see --help)\n");
    }
}

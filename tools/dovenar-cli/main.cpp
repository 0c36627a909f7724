// dovenar-cli: the main program's engine, report and prayer steps on the command line.
#include "tools/common/cli_args.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>
#include <cstring>

const char* const kDovenarCliName = "dovenar-cli";
static const char* const kVersion = "1.10";

struct CliCommand {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* usage;
};

static const CliCommand kCommands[] = {
    {"day", RunDayCommand, "day --lat DEG --lon DEG --tz H --date YYYY-MM-DD"},
    {"hijri", RunHijriCommand, "hijri [YYYY-MM-DD]"},
    {"gregorian", RunGregorianCommand, "gregorian HY HM HD"},
    {"report", RunReportCommand,
     "report [--lat DEG --lon DEG --tz H --year Y --month M] [--out FILE]"},
    {"steps", RunStepsCommand, "steps ROW [--text]"},
    {"timetable", RunTimetableCommand,
     "timetable --lat DEG --lon DEG --tz H --year Y [--month M] [--town NAME] [--format html|csv|json|ics]\n"
     "            [--hijri-adjust N] [--out FILE]"},
    {"today", RunTodayCommand, "today [--lat DEG --lon DEG --tz H] [--at YYYY-MM-DDTHH:MM]"},
    {"next", RunNextCommand, "next [--lat DEG --lon DEG --tz H] [--at YYYY-MM-DDTHH:MM]"},
    {"chart", RunChartCommand, "chart --lat DEG --lon DEG --tz H --year Y [--town NAME] [--out FILE.svg]"},
};

static void PrintHelp()
{
    std::printf("Usage: %s COMMAND [ARGUMENTS]\n\nCommands:\n", kDovenarCliName);
    for (const CliCommand& command : kCommands) std::printf("  %s %s\n", kDovenarCliName, command.usage);
    std::printf("\nLatitude north positive, longitude east positive, time zone in hours east of Greenwich.\n");
    std::printf("  %s --help | --version\n", kDovenarCliName);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintHelp();
        return kUsageError;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp();
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", kDovenarCliName, kVersion);
        return 0;
    }
    for (const CliCommand& command : kCommands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            if (argc >= 3 && std::strcmp(argv[2], "--help") == 0) {
                std::printf("Usage: %s %s\n", kDovenarCliName, command.usage);
                return 0;
            }
            return command.run(argc - 1, argv + 1);
        }
    }
    char message[160];
    std::snprintf(message, sizeof message, "unknown command '%.100s' (see --help)", argv[1]);
    return UsageError(kDovenarCliName, nullptr, message);
}

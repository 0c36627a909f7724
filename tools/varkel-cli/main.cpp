// varkel-cli: the companion tool's engine, Hijri calendar and report on the command line.
#include "tools/common/cli_args.h"
#include "tools/varkel-cli/commands.h"

#include <cstdio>
#include <cstring>

const char* const kVarkelCliName = "varkel-cli";
static const char* const kVersion = "1.10";

struct CliCommand {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* usage;
};

static const CliCommand kCommands[] = {
    {"table", RunTableCommand,
     "table --lat DEG --lon DEG --tz H --year Y --first N --end N [--no-dst]"},
    {"qiblah", RunQiblahCommand, "qiblah --lat DEG --lon DEG"},
    {"hijri", RunCompanionHijriCommand, "hijri [YYYY-MM-DD]"},
    {"report", RunCompanionReportCommand,
     "report --town NAME --lat D:MM{N|S} --lon D:MM{E|W} --tz H --date YYYY-MM-DD [--no-dst] [--out FILE]"},
};

static void PrintHelp()
{
    std::printf("Usage: %s COMMAND [ARGUMENTS]\n\nCommands:\n", kVarkelCliName);
    for (const CliCommand& command : kCommands) std::printf("  %s %s\n", kVarkelCliName, command.usage);
    std::printf("\nLatitude north positive, longitude east positive, time zone in hours east of Greenwich.\n");
    std::printf("  %s --help | --version\n", kVarkelCliName);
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
        std::printf("%s %s\n", kVarkelCliName, kVersion);
        return 0;
    }
    for (const CliCommand& command : kCommands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            if (argc >= 3 && std::strcmp(argv[2], "--help") == 0) {
                std::printf("Usage: %s %s\n", kVarkelCliName, command.usage);
                return 0;
            }
            return command.run(argc - 1, argv + 1);
        }
    }
    char message[160];
    std::snprintf(message, sizeof message, "unknown command '%.100s' (see --help)", argv[1]);
    return UsageError(kVarkelCliName, nullptr, message);
}

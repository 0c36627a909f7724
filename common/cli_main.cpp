#include "common/cli_main.h"

#include "common/cli_args.h"
#include "common/messages.h"

#include <cstdio>
#include <cstring>

static void PrintHelp(const CliTool& tool)
{
    std::printf("%s %s COMMAND [ARGUMENTS]\n\n%s\n", Tr("Usage:"), tool.name, Tr("Commands:"));
    for (std::size_t i = 0; i < tool.commandCount; ++i)
        std::printf("  %s %s\n", tool.name, tool.commands[i].usage);
    std::printf("\n%s\n", Tr(tool.conventions));
    std::printf("  %s --help | --version\n", tool.name);
    std::printf("\n%s\n", Tr("--lang CODE (en ar ur fa tr id ms bn bs fr de), anywhere: help, today, next and the\n"
                             "HTML timetable in that language, its own digits unless --western-digits is given."));
    std::fputs(Tr(tool.notes), stdout);
}

// "--help" or "-h" anywhere after the command's name, as people add it to a line they
// are typing.
static bool AsksForHelp(int argc, char** argv)
{
    for (int a = 2; a < argc; ++a)
        if (std::strcmp(argv[a], "--help") == 0 || std::strcmp(argv[a], "-h") == 0) return true;
    return false;
}

int RunCliTool(const CliTool& tool, int argc, char** argv)
{
    if (argc < 2) return MissingCommandError(tool.name);   // usage on stderr, not the help
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp(tool);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", tool.name, tool.version);
        return 0;
    }
    for (std::size_t i = 0; i < tool.commandCount; ++i) {
        const CliCommand& command = tool.commands[i];
        if (std::strcmp(argv[1], command.name) == 0) {
            if (AsksForHelp(argc, argv)) {
                std::printf("Usage: %s %s\n\n%s", tool.name, command.usage, tool.commandHelp(command.name));
                return 0;
            }
            return command.run(argc - 1, argv + 1);
        }
    }
    char message[kQuotedArgSize + 160];
    char quoted[kQuotedArgSize];
    std::snprintf(message, sizeof message, "unknown command %s (see --help)", QuoteArg(argv[1], quoted, sizeof quoted));
    return UsageError(tool.name, nullptr, message);
}

#include "common/cli_main.h"

#include "common/cli_args.h"
#include "common/messages.h"
#include "common/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// The help in one write: a failure in the middle of a text longer than stdout's buffer
// is told with its reason, which a later flush no longer knows.
static int PrintHelp(const CliTool& tool)
{
    std::string text = std::string(Tr("Usage:")) + " " + tool.name + " COMMAND [ARGUMENTS]\n\n" + Tr("Commands:") + "\n";
    for (std::size_t i = 0; i < tool.commandCount; ++i)
        text += std::string("  ") + tool.name + " " + tool.commands[i].usage + "\n";
    text += std::string("\n") + Tr(tool.conventions) + "\n";
    text += std::string("  ") + tool.name + " --batch FILE|-   one request a line, as COMMAND [ARGUMENTS] (- reads stdin)\n";
    text += std::string("  ") + tool.name + " --help | --version\n";
    text += std::string("\n") + Tr("--lang CODE (en ar ur fa tr id ms bn bs fr de), anywhere: help, today, next and the\n"
                                    "HTML timetable in that language, its own digits unless --western-digits is given.") + "\n";
    text += Tr(tool.notes);
    return WriteCommandOutput(tool.name, nullptr, text.data(), text.size(), nullptr);
}

// "--help" or "-h" anywhere after the command's name, as people add it to a line they
// are typing.
static bool AsksForHelp(int argc, char** argv)
{
    // Starts at 2 because argv[1] is the command's name, already matched by the caller.
    for (int a = 2; a < argc; ++a)
        if (std::strcmp(argv[a], "--help") == 0 || std::strcmp(argv[a], "-h") == 0) return true;
    return false;
}

static int RunCommandLine(const CliTool& tool, int argc, char** argv)
{
    if (argc < 2) return MissingCommandError(tool.name);   // usage on stderr, not the help
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        return PrintHelp(tool);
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

int RunCliTool(const CliTool& tool, int argc, char** argv)
{
    TreatFileSizeLimitAsFullDisk();
    int status = RunCommandLine(tool, argc, argv);
    return CheckStandardOutput(tool.name, status);
}

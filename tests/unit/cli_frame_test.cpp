// links:
// The frame both command-line tools share: the help (saved in tests/unit/data), the
// version, a command's own usage line and the refusal of an unknown command.
#include "tool_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Tool {
    const char* name;
    std::string path;
    std::string help;   // the saved help text
    std::vector<const char*> commands;
};

std::vector<Tool> Tools()
{
    return {
        {"dovenar-cli", DOVENAR_BINARY_DIR "/tools/dovenar-cli/dovenar-cli",
         ReadWholeFile(DOVENAR_SOURCE_DIR "/tests/unit/data/dovenar_cli_help.txt"),
         {"day", "hijri", "gregorian", "report", "steps", "qiblah"}},
        {"varkel-cli", DOVENAR_BINARY_DIR "/tools/varkel-cli/varkel-cli",
         ReadWholeFile(DOVENAR_SOURCE_DIR "/tests/unit/data/varkel_cli_help.txt"),
         {"table", "qiblah", "hijri", "report"}},
    };
}

}  // namespace

TEST(CliFrame, HelpVersionAndUnknownCommands)
{
    for (const Tool& tool : Tools()) {
        SCOPED_TRACE(tool.name);
        ASSERT_FALSE(tool.help.empty());
        struct Case { const char* arguments; int status; std::string out, err; } cases[] = {
            {"--help", 0, tool.help, ""},
            {"-h", 0, tool.help, ""},
            // No command: a line of usage on stderr (stdout stays for output), a usage status.
            {"", 2, "", std::string("Usage: ") + tool.name + " COMMAND [ARGUMENTS]; " + tool.name +
                            " --help lists the commands\n"},
            {"--version", 0, std::string(tool.name) + " 1.10\n", ""},
            {"bogus", 2, "", std::string(tool.name) + ": unknown command 'bogus' (see --help)\n"},
            {"--Help", 2, "", std::string(tool.name) + ": unknown command '--Help' (see --help)\n"},
        };
        for (const Case& c : cases) {
            ToolRun run = RunTool(tool.path + " " + c.arguments);
            EXPECT_EQ(run.status, c.status) << c.arguments;
            EXPECT_EQ(run.out, c.out) << c.arguments;
            EXPECT_EQ(run.err, c.err) << c.arguments;
        }
    }
}

// "COMMAND --help" prints that command's line of the help as "Usage: TOOL ...", then
// what the command does.
TEST(CliFrame, EveryCommandPrintsItsUsage)
{
    for (const Tool& tool : Tools()) {
        for (const char* command : tool.commands) {
            ToolRun run = RunTool(tool.path + " " + command + " --help");
            const std::string prefix = std::string("Usage: ") + tool.name + " " + command;
            EXPECT_EQ(run.status, 0) << tool.name << " " << command;
            ASSERT_EQ(run.out.compare(0, prefix.size(), prefix), 0) << run.out;
            std::string line = "  " + run.out.substr(7, run.out.find("\n\n") - 6);
            EXPECT_NE(tool.help.find(line), std::string::npos) << line;
        }
    }
}

// The frame of both command-line tools: help, version, and the choice of a command by
// its name from the tool's table. Each command gets the words after the tool's name
// (argv[0] is the command itself) and returns the exit status.
#pragma once

#include <cstddef>

struct CliCommand {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* usage;   // the arguments, after "TOOL "
};

struct CliTool {
    const char* name;              // "dovenar-cli"
    const char* version;           // printed by --version after the name
    const CliCommand* commands;
    std::size_t commandCount;
    const char* conventions;       // one line under the commands in the help
};

template <std::size_t N>
constexpr CliTool MakeCliTool(const char* name, const char* version,
                              const CliCommand (&commands)[N], const char* conventions)
{
    return CliTool{name, version, commands, N, conventions};
}

// Runs the tool on its command line: "--help" or "-h" prints the help (status 0), no
// words print a line of usage on stderr (status kUsageError), "--version" prints "TOOL
// VERSION", "COMMAND --help" prints that command's usage; any other word that names no
// command is refused on stderr, quoted, with kUsageError.
int RunCliTool(const CliTool& tool, int argc, char** argv);

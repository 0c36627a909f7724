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
    const char* notes;             // paragraphs after it, each line ended by '\n'
    const char* (*commandHelp)(const char* command);   // a command's paragraphs
};

template <std::size_t N>
constexpr CliTool MakeCliTool(const char* name, const char* version,
                              const CliCommand (&commands)[N], const char* conventions,
                              const char* notes, const char* (*commandHelp)(const char* command))
{
    return CliTool{name, version, commands, N, conventions, notes, commandHelp};
}

// Runs the tool on its command line: "--help" or "-h" prints the help (status 0); no
// words print a line of usage on stderr (status kUsageError); "--version" prints "TOOL
// VERSION"; "COMMAND --help" (or -h anywhere after the command) prints that command's
// usage line and what it does; any other word that names no command is refused on
// stderr, quoted, with kUsageError.
int RunCliTool(const CliTool& tool, int argc, char** argv);

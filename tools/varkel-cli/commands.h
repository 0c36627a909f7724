// The commands of varkel-cli. Each takes the words after the tool's name
// (argv[0] is the command itself) and returns the exit status.
#pragma once

extern const char* const kVarkelCliName;

int RunTableCommand(int argc, char** argv);
int RunQiblahCommand(int argc, char** argv);
int RunCompanionHijriCommand(int argc, char** argv);
int RunCompanionReportCommand(int argc, char** argv);

struct CliOption;
// The choice of --high-lat NAME among the options (kCompanionHighLatitudeChoiceNames; 0,
// the default, when it is not given) into *choice; false after the usage error is printed.
bool RequireHighLatitudeOption(const CliOption* options, int count, const char* command, int* choice);

// The notes "--help" prints under the commands.
extern const char kHelpNotes[];

// The paragraphs that "COMMAND --help" prints under the usage line ("" for none).
const char* CommandHelp(const char* command);

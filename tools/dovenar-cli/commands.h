// The commands of dovenar-cli. Each takes the words after the tool's name
// (argv[0] is the command itself) and returns the exit status.
#pragma once

extern const char* const kDovenarCliName;

int RunDayCommand(int argc, char** argv);
int RunHijriCommand(int argc, char** argv);
int RunGregorianCommand(int argc, char** argv);
int RunReportCommand(int argc, char** argv);
int RunStepsCommand(int argc, char** argv);
int RunTimetableCommand(int argc, char** argv);
int RunChartCommand(int argc, char** argv);
int RunTodayCommand(int argc, char** argv);
int RunNextCommand(int argc, char** argv);
int RunZoneCommand(int argc, char** argv);
int RunZonesCommand(int argc, char** argv);
int RunFitCommand(int argc, char** argv);
int RunQiblahCommand(int argc, char** argv);

// The notes "--help" prints under the commands.
extern const char kHelpNotes[];

// The paragraphs that "COMMAND --help" prints under the usage line ("" for none).
const char* CommandHelp(const char* command);

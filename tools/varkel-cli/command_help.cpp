// What "varkel-cli COMMAND --help" says under the usage line. The manual page is made
// from this text too (scripts/make-man), so it is plain prose in paragraphs.
#include "tools/varkel-cli/commands.h"

#include <cstring>

// The notes under the commands in "--help".
const char kHelpNotes[] =
    "\n--town NAME, in place of --lat and --lon: a town of the town list built into the tool.\n"
    "Case does not matter and a beginning of the name that only one town has is enough; a\n"
    "name that is not one town lists the towns it might mean.\n"
    "\n"
    "Exit status: 0 done; 1 the answer lies outside the tables or a file could not be\n"
    "written; 2 the arguments were refused, with the reason on stderr.\n"
    "\n"
    "varkel-cli COMMAND --help says what a command does.\n";

// The lookup goes by the command word, so the order of the rows does not matter, but each word
// must be spelled as in kCommands of main.cpp. Nothing checks the two tables against each other: a
// command without a row here still runs, and its help has no paragraph.
static const struct {
    const char* command;
    // Wrapped by hand, with a newline after the last line too.
    const char* text;
} kCommandHelp[] = {
    {"table",
     "Prints the companion's times for the days --first up to (not including) --end of the\n"
     "year (day 0 is 1 January), one line \"INDEX dawn sunrise noon afternoon sunset night\",\n"
     "in hours, as the companion's \"Create Times\" computes them. --no-dst leaves out the\n"
     "summer-time hour.\n"},
    {"qiblah",
     "Prints the direction of the Kaaba from the place, in degrees east of north (negative\n"
     "toward the west).\n"},
    {"hijri",
     "Prints the companion's Hijri date of a Gregorian day, found from the moon's phases, as\n"
     "\"YEAR MONTH DAY WEEKDAY\" (weekday 0 is Sunday). Without a date: today in UTC.\n"},
    {"report",
     "Prints the companion's monthly report for the month of --date (the bytes of ptimes.dat\n"
     "as \"Create Times\" writes them), or writes it into FILE. --town names the place in the\n"
     "report; given without --lat and --lon, the town is looked up in the town list and its\n"
     "coordinates are taken to the nearest minute.\n"},
};

// Compares exactly and with case, so "hijri" finds its row and "Hijri" gets "". The command must
// not be null, since strcmp reads it. The result points at static text: it stays valid and is not
// the caller's to free.
const char* CommandHelp(const char* command)
{
    for (const auto& help : kCommandHelp)
        if (std::strcmp(help.command, command) == 0) return help.text;
    // An empty string, not null, so the caller can print the result without a test.
    return "";
}

// Argument handling shared by the command-line tools: strict number and date parsing
// and a small option table. Every refusal prints one line on stderr; the tools then
// exit with status 2 (kUsageError).
#pragma once

#include <cstddef>

static const int kUsageError = 2;

// The whole text is a finite decimal number (leading blanks and a sign allowed); no
// hexadecimal ("0x10", "0x1p6"), "inf" or "nan".
bool ParseNumberArg(const char* text, double* value);

// The whole text is a decimal integer in [low, high].
bool ParseIntegerArg(const char* text, long low, long high, long* value);

// YYYY-MM-DD naming a date that exists (proleptic Gregorian), year 1..9999.
bool ParseDateArg(const char* text, int* year, int* month, int* day);

// One option of a command: "--lat" with a value, or a flag such as "--no-dst".
struct CliOption {
    const char* name;
    bool isFlag;
    const char* value;   // filled by CollectOptions: the text, "1" for a set flag, or null
};

// Fills the table from argv[first..argc). Unknown options, a missing value, a repeated
// option or a stray word print "TOOL COMMAND: ..." on stderr and return false.
bool CollectOptions(int argc, char** argv, int first, CliOption* options, int count,
                    const char* tool, const char* command);

// The value of option `name`, or null when it was not given.
const char* OptionValue(const CliOption* options, int count, const char* name);

// Prints "TOOL COMMAND: MESSAGE" on stderr and returns kUsageError.
int UsageError(const char* tool, const char* command, const char* message);

// Reads a required number option with |value| <= limit; prints the error itself.
bool RequireNumberOption(const CliOption* options, int count, const char* name, double limit,
                         const char* tool, const char* command, double* value);

// Reads a required whole-number option in [low, high]; prints the error itself.
bool RequireIntegerOption(const CliOption* options, int count, const char* name, long low, long high,
                          const char* tool, const char* command, long* value);

// The clock that gives "today" to a command run without a date.
enum TodayClock { kLocalClock, kUniversalClock };

// The one optional date word of a command (argv[1]; argv[0] is the command itself): its
// date, or without it today's date on `clock`. A second word or a date that is not an
// existing YYYY-MM-DD prints "TOOL COMMAND: ..." on stderr and returns false.
bool DateArgumentOrToday(int argc, char** argv, TodayClock clock, const char* tool, const char* command,
                         int* year, int* month, int* day);
// Room for an argument as QuoteArg writes it: 100 bytes, each of which may take 4.
static const int kQuotedArgSize = 4 * 100 + 8;

// The argument in single quotes for a message of one line: control characters as \xHH,
// a quote or backslash with a backslash before it, cut after at most 100 bytes at a
// character boundary (UTF-8) with "..." after the closing quote. Returns out.
const char* QuoteArg(const char* text, char* out, std::size_t size);

// The length of the longest start of text of at most limit bytes that ends at a UTF-8
// character boundary.
std::size_t Utf8PrefixLength(const char* text, std::size_t limit);

// Whether the text holds a control character (line breaks, CR, ESC, ...).
bool HasControlCharacter(const char* text);

// "Usage: TOOL COMMAND [ARGUMENTS]" and a pointer to --help, on stderr, for a call with
// no arguments at all; returns kUsageError.
int MissingCommandError(const char* tool);
// Reads a required time-zone offset option: the typed forms ("5", "5.5", "5:30", "+05:30",
// "-3:30") or, as before them, another decimal form ("1e0"); only -12:00 to +14:00 in
// whole minutes, as the options page takes it. Gives hours east of Greenwich; prints the
// error itself.
bool RequireOffsetOption(const CliOption* options, int count, const char* name, const char* tool,
                         const char* command, double* hours);

// Reads a required zone option naming a zone of the tz database (an old name gives its
// zone); prints the error itself.
bool RequireZoneOption(const CliOption* options, int count, const char* name, const char* tool,
                       const char* command, int* zone);

// A command's output: on stdout, or (out not null) into that file replaced as a whole.
// A file that cannot be written prints "TOOL COMMAND: Can not write file 'PATH': REASON"
// on stderr. Returns the exit status: 0, or 1 when the bytes did not reach their place.
int WriteCommandOutput(const char* tool, const char* command, const void* bytes, std::size_t size, const char* out);

// After a command: when anything it printed on stdout could not be written (a full disk,
// /dev/full, a file size limit), says so in one line on stderr and returns 1 (a failed
// command keeps its own status); else `status`. The error is cleared for what follows.
int CheckStandardOutput(const char* tool, int status);

// A command-line tool's batch mode: "TOOL --batch FILE" (or "-" for standard input) runs
// one request a line, each line the words of a command line after the tool's name
// ("report --lat 51.5 --lon -0.12 --zone Europe/London --year 2026 --month 3"), in one
// process. Words are split as a shell splits them: blanks between words, '...' taken as
// it stands, "..." with \" and \\ inside, a backslash before any other character outside
// quotes. Blank lines are skipped. Outputs follow one another on stdout in the order of
// the lines (or go to each request's own --out file). What a request writes on stderr
// (its one-line error) is written there after "TOOL: line N: ", and the next line goes on.
// The exit status is the worst (highest) of the lines' statuses, 0 when all succeeded.
#pragma once

#include "common/cli_main.h"

// "TOOL --batch FILE|-" runs the batch; any other command line goes to RunCliTool.
int RunCliToolOrBatch(const CliTool& tool, int argc, char** argv);

// Splits one batch line into words (see above). Returns false, with *error set to what
// is wrong, for an unclosed quote. words[i] point into storage, which must hold
// strlen(line) + 1 bytes; at most maxWords words (false, "too many words", beyond).
bool SplitBatchLine(const char* line, char* storage, char** words, int maxWords, int* wordCount,
                    const char** error);

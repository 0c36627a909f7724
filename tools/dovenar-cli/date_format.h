// How the date commands print their answer: the numbers as always, an ISO date, or words.
#pragma once

enum DateOutput { kDateNumbers, kDateIso, kDateLabel };

// Takes "--format iso|label|numbers" and "--hijri-adjust N" out of argv (they may stand
// anywhere after the command), leaving the other words in order in *rest (at most 8).
// Prints the error and returns false for a bad value.
bool ReadDateOptions(int argc, char** argv, const char* command, DateOutput* output, int* hijriAdjust,
                     char** rest, int* restCount);

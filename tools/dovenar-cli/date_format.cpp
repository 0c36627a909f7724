/*
 * Sorts a command's words in one pass: the two date options are read and taken out, and the rest
 * are handed back in order. The outputs get their defaults first, so they hold usable values when
 * neither option is present. A repeated option replaces the earlier one.
 */
#include "tools/dovenar-cli/date_format.h"

#include "engine/hijri_adjustment.h"
#include "common/cli_args.h"
#include "tools/dovenar-cli/commands.h"

#include <cstring>

// The caller's rest array needs room for this many pointers.
static const int kMaxRest = 8;

bool ReadDateOptions(int argc, char** argv, const char* command, DateOutput* output, int* hijriAdjust,
                     char** rest, int* restCount)
{
    *output = kDateNumbers;
    *hijriAdjust = 0;
    *restCount = 0;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--format") == 0 || std::strcmp(argv[a], "--hijri-adjust") == 0) {
            if (a + 1 >= argc) {
                UsageError(kDovenarCliName, command, "an option wants a value (see --help)");
                return false;
            }
            // Steps over the value, so a negative one such as "-1" never lands in rest.
            const char* value = argv[++a];
            // a now stands on the value, so a - 1 is the option; its third character tells
            // "--format" from "--hijri-adjust".
            if (argv[a - 1][2] == 'f') {
                if (std::strcmp(value, "iso") == 0) *output = kDateIso;
                else if (std::strcmp(value, "label") == 0) *output = kDateLabel;
                else if (std::strcmp(value, "numbers") == 0) *output = kDateNumbers;
                else {
                    UsageError(kDovenarCliName, command, "--format must be numbers, iso or label");
                    return false;
                }
            } else {
                long days;
                if (!ParseIntegerArg(value, kMinHijriAdjustment, kMaxHijriAdjustment, &days)) {
                    UsageError(kDovenarCliName, command, "--hijri-adjust must be a whole number in -2..2");
                    return false;
                }
                *hijriAdjust = (int)days;
            }
            continue;
        }
        if (*restCount == kMaxRest) {
            UsageError(kDovenarCliName, command, "too many arguments (see --help)");
            return false;
        }
        // Stores argv's own pointer, unchecked: other words beginning with "--" also pass through
        // to the caller.
        rest[(*restCount)++] = argv[a];
    }
    return true;
}

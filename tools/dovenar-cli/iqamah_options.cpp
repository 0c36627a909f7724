#include "tools/dovenar-cli/iqamah_options.h"

#include "tools/dovenar-cli/commands.h"

#include <cmath>
#include <cstdio>

bool ReadIqamahOptions(const CliOption* options, int count, const char* command, IqamahRules* rules, bool* given)
{
    SetNoIqamahRules(rules);
    const char* iqamah = OptionValue(options, count, "--iqamah");
    const char* round = OptionValue(options, count, "--round-iqamah");
    const char* jumuah = OptionValue(options, count, "--jumuah");
    *given = iqamah != nullptr || round != nullptr || jumuah != nullptr;
    char reason[128], message[kQuotedArgSize + 200];
    if (iqamah != nullptr && !ParseIqamahRules(iqamah, rules, reason, sizeof reason)) {
        std::snprintf(message, sizeof message, "--iqamah: %s", reason);
        UsageError(kDovenarCliName, command, message);
        return false;
    }
    if (round != nullptr) {
        long minutes;
        if (!ParseIntegerArg(round, 1, 60, &minutes) || !IsIqamahRounding(minutes)) {
            UsageError(kDovenarCliName, command, "--round-iqamah must be 1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30 or 60");
            return false;
        }
        if (iqamah == nullptr) {
            UsageError(kDovenarCliName, command, "--round-iqamah needs --iqamah");
            return false;
        }
        rules->roundMinutes = (int)minutes;
    }
    if (jumuah != nullptr && !ParseJumuahTimes(jumuah, rules, reason, sizeof reason)) {
        std::snprintf(message, sizeof message, "--jumuah: %s", reason);
        UsageError(kDovenarCliName, command, message);
        return false;
    }
    return true;
}

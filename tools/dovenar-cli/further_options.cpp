#include "tools/dovenar-cli/further_options.h"

#include "tools/dovenar-cli/commands.h"

#include "engine/gregorian_calendar.h"

#include <cmath>
#include <cstdio>

static const double kMostMinutes = 120.0;   // Imsak before Fajr, the zawal before Dhuhr
static const double kMostDegrees = 30.0;    // the sun's height at Ishraq and at the yellowing

// One number option in [0, limit], kept as it was when not given.
static bool ReadRule(const CliOption* options, int count, const char* name, double limit, const char* command,
                     double* value)
{
    const char* text = OptionValue(options, count, name);
    if (text == nullptr) return true;
    double read;
    if (!ParseNumberArg(text, &read) || read < 0.0 || read > limit) {
        char message[kQuotedArgSize + 100];
        char quoted[kQuotedArgSize];
        std::snprintf(message, sizeof message, "%s %s is not a number from 0 to %g", name,
                      QuoteArg(text, quoted, sizeof quoted), limit);
        UsageError(kDovenarCliName, command, message);
        return false;
    }
    *value = read;
    return true;
}

bool ReadFurtherOptions(const CliOption* options, int count, const char* command, const ConventionChoice* choice,
                        bool* extra, FurtherTimesRules* rules)
{
    SetDefaultFurtherTimesRules(choice != nullptr ? choice->convention : nullptr, rules);
    *extra = OptionValue(options, count, "--extra") != nullptr;
    const char* const ruleNames[] = {"--imsak", "--ishraq", "--zawal", "--yellowing"};
    if (!*extra) {
        for (const char* name : ruleNames) {
            if (OptionValue(options, count, name) == nullptr) continue;
            char message[100];
            std::snprintf(message, sizeof message, "%s needs --extra", name);
            UsageError(kDovenarCliName, command, message);
            return false;
        }
        return true;
    }
    return ReadRule(options, count, "--imsak", kMostMinutes, command, &rules->imsakMinutes) &&
           ReadRule(options, count, "--ishraq", kMostDegrees, command, &rules->ishraqDegrees) &&
           ReadRule(options, count, "--zawal", kMostMinutes, command, &rules->zawalMinutes) &&
           ReadRule(options, count, "--yellowing", kMostDegrees, command, &rules->yellowingDegrees);
}

void ComputeCommandFurtherTimes(double latitude, double longitude, const TimesClock& clock,
                                const ConventionChoice* convention, const FurtherTimesRules* rules,
                                const DayTimes& today, FurtherDayTimes* out)
{
    int nextYear = today.year, nextMonth = today.month, nextDay = today.day + 1;
    NormalizeGregorianDate(&nextYear, &nextMonth, &nextDay);
    DayTimes tomorrow;
    ComputeDayTimes(latitude, longitude, clock, convention, nextYear, nextMonth, nextDay, 0, &tomorrow);
    ComputeFurtherDayTimes(latitude, longitude, clock, rules, today, tomorrow, out);
}

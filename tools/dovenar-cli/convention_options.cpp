#include "tools/dovenar-cli/convention_options.h"

#include "dovenar/report/month_times.h"
#include "tools/dovenar-cli/commands.h"

#include <cstdio>
#include <cstring>
#include <string>

static const char* const* const kAdjustNames = kTimeKeys;   // "fajr", "sunrise", ...

static bool Refuse(const char* command, const char* message)
{
    UsageError(kDovenarCliName, command, message);
    return false;
}

// "fajr=2,isha=-3": each named time at most once, whole minutes within the limit.
static bool ReadAdjustments(const char* text, const char* command, double* minutes)
{
    char message[kQuotedArgSize + 200];
    bool seen[kAdjustedTimes] = {};
    std::string all(text);
    size_t start = 0;
    while (true) {
        size_t comma = all.find(',', start);
        std::string item = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t equals = item.find('=');
        int which = -1;
        if (equals != std::string::npos) {
            std::string name = item.substr(0, equals);
            for (int i = 0; i < kAdjustedTimes; ++i) {
                if (name == kAdjustNames[i]) which = i;
            }
        }
        long value = 0;
        if (which < 0 || !ParseIntegerArg(item.c_str() + equals + 1, -kMostAdjustMinutes, kMostAdjustMinutes, &value)) {
            char quoted[kQuotedArgSize];
            std::snprintf(message, sizeof message,
                          "--adjust %s is not NAME=MINUTES (fajr, sunrise, dhuhr, asr, maghrib, isha; "
                          "whole minutes in -%ld..%ld)",
                          QuoteArg(item.c_str(), quoted, sizeof quoted), kMostAdjustMinutes, kMostAdjustMinutes);
            return Refuse(command, message);
        }
        if (seen[which]) {
            std::snprintf(message, sizeof message, "--adjust names %s twice", kAdjustNames[which]);
            return Refuse(command, message);
        }
        seen[which] = true;
        minutes[which] = (double)value;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

// A number within (low, high] (exclusive low) or [low, high].
static bool ReadNumber(const char* option, const char* text, double low, double high, bool lowExcluded,
                       const char* unit, const char* command, double* value)
{
    double number = 0.0;
    bool inRange = ParseNumberArg(text, &number) && (lowExcluded ? number > low : number >= low) && number <= high;
    if (inRange) {
        *value = number;
        return true;
    }
    char message[kQuotedArgSize + 200];
    char quoted[kQuotedArgSize];
    std::snprintf(message, sizeof message, "%s %s is not a number of %s in %g..%g%s", option,
                  QuoteArg(text, quoted, sizeof quoted), unit, low, high, lowExcluded ? ", above 0" : "");
    return Refuse(command, message);
}

// One name of a list, or a refusal naming the list.
static bool ReadName(const char* option, const char* text, int found, const char* names, const char* command,
                     int* value)
{
    if (found >= 0) {
        *value = found;
        return true;
    }
    char message[kQuotedArgSize + 200];
    char quoted[kQuotedArgSize];
    std::snprintf(message, sizeof message, "%s %s is not %s", option, QuoteArg(text, quoted, sizeof quoted), names);
    return Refuse(command, message);
}

static bool ReadCustomOptions(const CliOption* options, int count, const char* command, ConventionChoice* choice,
                              bool* given)
{
    const char* fajr = OptionValue(options, count, "--fajr-angle");
    const char* isha = OptionValue(options, count, "--isha-angle");
    const char* interval = OptionValue(options, count, "--isha-interval");
    const char* rounding = OptionValue(options, count, "--rounding");
    const char* shafaq = OptionValue(options, count, "--shafaq");
    const char* nearest = OptionValue(options, count, "--high-lat-latitude");
    *given = fajr || isha || interval || rounding || shafaq || nearest;
    if (isha != nullptr && interval != nullptr) {
        return Refuse(command, "--isha-angle and --isha-interval exclude each other");
    }
    if (fajr != nullptr && !ReadNumber("--fajr-angle", fajr, kLeastTwilightDegrees, kMostTwilightDegrees, true,
                                       "degrees", command, &choice->fajrDegrees))
        return false;
    if (isha != nullptr && !ReadNumber("--isha-angle", isha, kLeastTwilightDegrees, kMostTwilightDegrees, true,
                                       "degrees", command, &choice->ishaDegrees))
        return false;
    if (interval != nullptr && !ReadNumber("--isha-interval", interval, 0.0, kMostIshaIntervalMinutes, false,
                                           "minutes", command, &choice->ishaMinutes))
        return false;
    if (rounding != nullptr &&
        !ReadName("--rounding", rounding, FindRounding(rounding), "nearest, up or down", command, &choice->rounding))
        return false;
    if (shafaq != nullptr &&
        !ReadName("--shafaq", shafaq, FindShafaq(shafaq), "general, ahmer or abyad", command, &choice->shafaq))
        return false;
    if (nearest != nullptr && !ReadNumber("--high-lat-latitude", nearest, 0.0, kMostNearestLatitudeDegrees, false,
                                          "degrees", command, &choice->nearestLatitudeDegrees))
        return false;
    return true;
}

bool ReadConventionOptions(const CliOption* options, int count, const char* command, ConventionChoice* choice,
                           bool* given)
{
    char message[kQuotedArgSize + 200];
    char quoted[kQuotedArgSize];
    SetDefaultConventionChoice(choice);
    const char* method = OptionValue(options, count, "--method");
    const char* asr = OptionValue(options, count, "--asr");
    const char* rule = OptionValue(options, count, "--high-lat");
    const char* adjust = OptionValue(options, count, "--adjust");
    const char* elevation = OptionValue(options, count, "--elevation");
    *given = method || asr || rule || adjust || elevation;
    bool customGiven = false;
    if (!ReadCustomOptions(options, count, command, choice, &customGiven)) return false;
    *given = *given || customGiven;

    if (method != nullptr) {
        choice->convention = FindConvention(method);
        if (choice->convention == nullptr) {
            std::string names;
            for (int i = 0; i < kConventionCount; ++i) names += std::string(i ? ", " : "") + kConventions[i].name;
            std::snprintf(message, sizeof message, "--method %s is not one of %s",
                          QuoteArg(method, quoted, sizeof quoted), names.c_str());
            return Refuse(command, message);
        }
    }
    if (asr != nullptr) {
        choice->asrSchool = FindAsrSchool(asr);
        if (choice->asrSchool < 0) {
            std::snprintf(message, sizeof message, "--asr %s is not standard or hanafi",
                          QuoteArg(asr, quoted, sizeof quoted));
            return Refuse(command, message);
        }
    }
    if (rule != nullptr) {
        choice->highLatitudeRule = FindHighLatitudeRule(rule);
        if (choice->highLatitudeRule < 0) {
            std::string names;
            for (int i = 0; i < kHighLatitudeRuleCount; ++i)
                names += std::string(i ? ", " : "") + kHighLatitudeRuleNames[i];
            std::snprintf(message, sizeof message, "--high-lat %s is not one of %s",
                          QuoteArg(rule, quoted, sizeof quoted), names.c_str());
            return Refuse(command, message);
        }
    }
    if (adjust != nullptr && !ReadAdjustments(adjust, command, choice->adjustMinutes)) return false;
    if (elevation != nullptr) {
        double metres = 0.0;
        if (!ParseNumberArg(elevation, &metres) || metres < 0.0 || metres > kHighestElevationMetres) {
            std::snprintf(message, sizeof message, "--elevation %s is not a number of metres in 0..%g",
                          QuoteArg(elevation, quoted, sizeof quoted), kHighestElevationMetres);
            return Refuse(command, message);
        }
        choice->hasElevation = true;
        choice->elevationMetres = metres;
    }
    return true;
}

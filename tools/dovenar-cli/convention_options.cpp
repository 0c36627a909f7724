#include "tools/dovenar-cli/convention_options.h"

#include "tools/dovenar-cli/commands.h"

#include <cstdio>
#include <cstring>
#include <string>

static const double kHighestElevation = 9000.0;   // metres
static const long kMostAdjustMinutes = 120;       // either way
static const char* const kAdjustNames[kAdjustedTimes] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};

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
            std::snprintf(message, sizeof message, "--high-lat %s is not reference, middle, seventh or angle",
                          QuoteArg(rule, quoted, sizeof quoted));
            return Refuse(command, message);
        }
    }
    if (adjust != nullptr && !ReadAdjustments(adjust, command, choice->adjustMinutes)) return false;
    if (elevation != nullptr) {
        double metres = 0.0;
        if (!ParseNumberArg(elevation, &metres) || metres < 0.0 || metres > kHighestElevation) {
            std::snprintf(message, sizeof message, "--elevation %s is not a number of metres in 0..%g",
                          QuoteArg(elevation, quoted, sizeof quoted), kHighestElevation);
            return Refuse(command, message);
        }
        choice->hasElevation = true;
        choice->elevationMetres = metres;
    }
    return true;
}

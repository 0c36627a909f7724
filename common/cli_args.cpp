#include "common/cli_args.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

bool ParseNumberArg(const char* text, double* value)
{
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

bool ParseIntegerArg(const char* text, long low, long high, long* value)
{
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || parsed < low || parsed > high) return false;
    *value = parsed;
    return true;
}

static bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool ParseDateArg(const char* text, int* year, int* month, int* day)
{
    static const int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (text == nullptr || std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) continue;
        if (text[i] < '0' || text[i] > '9') return false;
    }
    int y = std::atoi(text);
    int m = std::atoi(text + 5);
    int d = std::atoi(text + 8);
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    int length = kMonthDays[m] + (m == 2 && IsLeap(y) ? 1 : 0);
    if (d > length) return false;
    *year = y;
    *month = m;
    *day = d;
    return true;
}

int UsageError(const char* tool, const char* command, const char* message)
{
    if (command != nullptr && *command != '\0')
        std::fprintf(stderr, "%s %s: %s\n", tool, command, message);
    else
        std::fprintf(stderr, "%s: %s\n", tool, message);
    return kUsageError;
}

bool CollectOptions(int argc, char** argv, int first, CliOption* options, int count,
                    const char* tool, const char* command)
{
    char message[256];
    for (int i = 0; i < count; ++i) options[i].value = nullptr;
    for (int a = first; a < argc; ++a) {
        CliOption* option = nullptr;
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(argv[a], options[i].name) == 0) option = &options[i];
        }
        if (option == nullptr) {
            std::snprintf(message, sizeof message, "unknown argument '%.200s' (see --help)", argv[a]);
            UsageError(tool, command, message);
            return false;
        }
        if (option->value != nullptr) {
            std::snprintf(message, sizeof message, "%s given twice", option->name);
            UsageError(tool, command, message);
            return false;
        }
        if (option->isFlag) {
            option->value = "1";
            continue;
        }
        if (a + 1 >= argc) {
            std::snprintf(message, sizeof message, "%s needs a value", option->name);
            UsageError(tool, command, message);
            return false;
        }
        option->value = argv[++a];
    }
    return true;
}

const char* OptionValue(const CliOption* options, int count, const char* name)
{
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(options[i].name, name) == 0) return options[i].value;
    }
    return nullptr;
}

// Prints "TOOL COMMAND: " and the formatted message on stderr; returns false.
static bool RefuseOption(const char* tool, const char* command, const char* format, ...)
{
    char message[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    UsageError(tool, command, message);
    return false;
}

bool RequireNumberOption(const CliOption* options, int count, const char* name, double limit,
                         const char* tool, const char* command, double* value)
{
    const char* text = OptionValue(options, count, name);
    if (text == nullptr) return RefuseOption(tool, command, "%s is required", name);
    if (!ParseNumberArg(text, value)) return RefuseOption(tool, command, "%s '%.100s' is not a number", name, text);
    if (std::fabs(*value) > limit)
        return RefuseOption(tool, command, "%s %.100s is outside -%g..%g", name, text, limit, limit);
    return true;
}

bool RequireIntegerOption(const CliOption* options, int count, const char* name, long low, long high,
                          const char* tool, const char* command, long* value)
{
    const char* text = OptionValue(options, count, name);
    if (text == nullptr) return RefuseOption(tool, command, "%s is required", name);
    if (!ParseIntegerArg(text, low, high, value))
        return RefuseOption(tool, command, "%s '%.100s' is not a whole number in %ld..%ld", name, text, low, high);
    return true;
}

bool DateArgumentOrToday(int argc, char** argv, TodayClock clock, const char* tool, const char* command,
                         int* year, int* month, int* day)
{
    if (argc > 2) {
        UsageError(tool, command, "expected at most one date (see --help)");
        return false;
    }
    if (argc == 2) {
        if (ParseDateArg(argv[1], year, month, day)) return true;
        UsageError(tool, command, "the date must be an existing YYYY-MM-DD");
        return false;
    }
    std::time_t now = std::time(nullptr);
    std::tm today = clock == kLocalClock ? *std::localtime(&now) : *std::gmtime(&now);
    *year = today.tm_year + 1900;
    *month = today.tm_mon + 1;
    *day = today.tm_mday;
    return true;
}

#include "common/cli_args.h"

#include "common/safe_file.h"
#include "common/time_zone.h"
#include "engine/gregorian_calendar.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// strtod also takes hexadecimal numbers ("0x1p6"), "inf" and "nan": only the characters
// of a decimal number are let through to it.
static bool HasOnlyDecimalCharacters(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (!std::strchr(" \t+-.0123456789eE", *text)) return false;
    }
    return true;
}

bool ParseNumberArg(const char* text, double* value)
{
    if (text == nullptr || *text == '\0' || !HasOnlyDecimalCharacters(text)) return false;
    char* end = nullptr;
    errno = 0;
    double parsed = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

bool ParseIntegerArg(const char* text, long low, long high, long* value)
{
    if (text == nullptr || *text == '\0' || !HasOnlyDecimalCharacters(text)) return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || parsed < low || parsed > high) return false;
    *value = parsed;
    return true;
}

bool ParseDateArg(const char* text, int* year, int* month, int* day)
{
    if (text == nullptr || std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 7) continue;
        if (text[i] < '0' || text[i] > '9') return false;
    }
    int y = std::atoi(text);
    int m = std::atoi(text + 5);
    int d = std::atoi(text + 8);
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    if (d > GregorianMonthLength(y, m)) return false;
    *year = y;
    *month = m;
    *day = d;
    return true;
}

// Longest part of an argument repeated in a message, bytes.
static const std::size_t kQuotedArgBytes = 100;

// The start of a UTF-8 character (any byte that is not a continuation byte).
static bool StartsCharacter(unsigned char c) { return (c & 0xC0) != 0x80; }

std::size_t Utf8PrefixLength(const char* text, std::size_t limit)
{
    std::size_t length = std::strlen(text);
    if (length <= limit) return length;
    while (limit > 0 && !StartsCharacter((unsigned char)text[limit])) --limit;
    return limit;
}

const char* QuoteArg(const char* text, char* out, std::size_t size)
{
    static const char kHex[] = "0123456789abcdef";
    std::size_t n = 0;
    auto put = [&](char c) {
        if (n + 1 < size) out[n++] = c;
    };
    if (size == 0) return out;
    put('\'');
    std::size_t length = Utf8PrefixLength(text != nullptr ? text : "", kQuotedArgBytes);
    for (std::size_t i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c == '\'' || c == '\\') {
            put('\\');
            put((char)c);
        } else if (c < 0x20 || c == 0x7F) {
            put('\\');
            put('x');
            put(kHex[c >> 4]);
            put(kHex[c & 15]);
        } else {
            put((char)c);
        }
    }
    put('\'');
    if (text != nullptr && length < std::strlen(text)) {
        put('.');
        put('.');
        put('.');
    }
    out[n] = '\0';
    return out;
}

bool HasControlCharacter(const char* text)
{
    for (; *text != '\0'; ++text) {
        unsigned char c = (unsigned char)*text;
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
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
    char message[kQuotedArgSize + 64];
    for (int i = 0; i < count; ++i) options[i].value = nullptr;
    for (int a = first; a < argc; ++a) {
        CliOption* option = nullptr;
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(argv[a], options[i].name) == 0) option = &options[i];
        }
        if (option == nullptr) {
            char quoted[kQuotedArgSize];
            std::snprintf(message, sizeof message, "unknown argument %s (see --help)",
                          QuoteArg(argv[a], quoted, sizeof quoted));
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
    char message[kQuotedArgSize + 160];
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
    char quoted[kQuotedArgSize];
    QuoteArg(text, quoted, sizeof quoted);
    if (!ParseNumberArg(text, value)) return RefuseOption(tool, command, "%s %s is not a number", name, quoted);
    if (std::fabs(*value) > limit)
        return RefuseOption(tool, command, "%s %s is outside -%g..%g", name, quoted, limit, limit);
    return true;
}

bool RequireIntegerOption(const CliOption* options, int count, const char* name, long low, long high,
                          const char* tool, const char* command, long* value)
{
    const char* text = OptionValue(options, count, name);
    if (text == nullptr) return RefuseOption(tool, command, "%s is required", name);
    char quoted[kQuotedArgSize];
    if (!ParseIntegerArg(text, low, high, value))
        return RefuseOption(tool, command, "%s %s is not a whole number in %ld..%ld", name,
                            QuoteArg(text, quoted, sizeof quoted), low, high);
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

int MissingCommandError(const char* tool)
{
    std::fprintf(stderr, "Usage: %s COMMAND [ARGUMENTS]; %s --help lists the commands\n", tool, tool);
    return kUsageError;
}

bool RequireOffsetOption(const CliOption* options, int count, const char* name, const char* tool,
                         const char* command, double* hours)
{
    // The offsets the options page takes: -12:00 to +14:00, in whole minutes.
    static const double kWestmostHours = -12.0, kEastmostHours = 14.0;
    static const double kMinutesPerHour = 60.0;
    static const double kWholeMinuteTolerance = 1e-9;   // of a minute, for "1e0" and the like
    const char* text = OptionValue(options, count, name);
    if (text == nullptr) return RefuseOption(tool, command, "%s is required", name);
    std::int32_t minutes = 0;
    if (ParseOffsetText(text, &minutes)) {
        *hours = minutes / 60.0;
        return true;
    }
    // Other decimal forms of such an offset ("1e0"), as the tools took them before.
    double value = 0.0;
    if (ParseNumberArg(text, &value) && value >= kWestmostHours && value <= kEastmostHours &&
        std::fabs(value * kMinutesPerHour - std::round(value * kMinutesPerHour)) < kWholeMinuteTolerance) {
        *hours = std::round(value * kMinutesPerHour) / kMinutesPerHour;
        return true;
    }
    char quoted[kQuotedArgSize];
    return RefuseOption(tool, command, "%s %s is not an offset from -12:00 to +14:00 such as 5, 5.5, 5:30 or -3:30",
                        name, QuoteArg(text, quoted, sizeof quoted));
}

bool RequireZoneOption(const CliOption* options, int count, const char* name, const char* tool,
                       const char* command, int* zone)
{
    const char* text = OptionValue(options, count, name);
    if (text == nullptr) return RefuseOption(tool, command, "%s is required", name);
    int found = FindZone(text);
    char quoted[kQuotedArgSize];
    if (found < 0)
        return RefuseOption(tool, command, "%s %s is not a zone of the tz database (tzdata %s)", name,
                            QuoteArg(text, quoted, sizeof quoted), ZoneDataVersion());
    *zone = found;
    return true;
}

// One line on stderr for output that did not reach stdout; its error cleared, so that it
// is told once.
static int ReportStandardOutputFailure(const char* tool, int error, int status)
{
    static const int kWriteFailed = 1;
    std::clearerr(stdout);
    std::fprintf(stderr, "%s: the output could not be written to standard output: %s\n", tool,
                 error != 0 ? std::strerror(error) : "write error");
    return status != 0 ? status : kWriteFailed;
}

int WriteCommandOutput(const char* tool, const char* command, const void* bytes, std::size_t size, const char* out)
{
    static const int kWriteFailed = 1;
    if (out == nullptr) {
        errno = 0;
        bool written = std::fwrite(bytes, 1, size, stdout) == size && std::fflush(stdout) == 0;
        return written ? 0 : ReportStandardOutputFailure(tool, errno, 0);
    }
    SafeFileStatus status = ReplaceFileSafely(out, bytes, size);
    if (status == kSafeFileWritten) return 0;
    char quoted[kQuotedArgSize];
    std::fprintf(stderr, "%s %s: Can not write file %s: %s\n", tool, command, QuoteArg(out, quoted, sizeof quoted),
                 SafeFileStatusText(status));
    return kWriteFailed;
}

int CheckStandardOutput(const char* tool, int status)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    return ReportStandardOutputFailure(tool, errno, status);
}

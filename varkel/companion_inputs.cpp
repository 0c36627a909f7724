#include "varkel/companion_inputs.h"

#include "common/calendar_names.h"
#include "common/messages.h"
#include "common/time_zone.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char kLatitudeWarning[] = N_("Illegal data for geographical latitude!\nMust be between 0 and 90 degrees and 0 and 59 minutes");
const char kLongitudeWarning[] = N_("Illegal data for geographical longitude!\nMust be between 0 and 180 degrees and 0 and 59 minutes");
const char kTimeZoneWarning[] = N_("Illegal data for time zone!\nMust be a number between -12 and 14");
const char kTownNameWarning[] = N_("Please type the town name first.");

TypedInteger ReadWholeNumberText(const char* text)
{
    TypedInteger typed = {0, 0};
    while (*text == ' ' || *text == '\t') ++text;
    const char* start = text;
    if (*text == '+' || *text == '-') ++text;
    const char* digits = text;
    while (*text >= '0' && *text <= '9') ++text;
    const char* end = text;
    while (*text == ' ' || *text == '\t') ++text;
    static const int kMostDigits = 9;   // fits a long
    if (end == digits || *text != '\0' || end - digits > kMostDigits) return typed;
    typed.value = std::strtol(start, nullptr, 10);
    typed.isNumber = 1;
    return typed;
}

static const double kMinutesPerDegree = 60.0;

bool FormatDecimalDegreesWarning(const char* text, char* warning, std::size_t size)
{
    char* end = nullptr;
    double degrees = std::strtod(text, &end);
    while (end != nullptr && (*end == ' ' || *end == '\t')) ++end;
    if (end == text || end == nullptr || *end != '\0' || !(degrees >= 0.0 && degrees <= 180.0)) return false;
    long whole = (long)degrees;
    long minutes = std::lround((degrees - whole) * kMinutesPerDegree);
    if (minutes == 60) {
        ++whole;
        minutes = 0;
    }
    std::snprintf(warning, size, Tr("%g is not a whole number: type %d degrees and %d minutes."), degrees, (int)whole,
                  (int)minutes);
    return true;
}
const char kHijriDateBoxCaption[] = N_("Varkel - Hijri date");

static bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool ParseTimeZoneText(const char* text, double* hours)
{
    char head[kTimeZoneTextRead + 1];
    std::strncpy(head, text, kTimeZoneTextRead);
    head[kTimeZoneTextRead] = '\0';
    // strtod would also take hexadecimal ("0x10"), "inf" and "nan": decimal only.
    bool decimal = true;
    for (const char* c = head; *c != '\0'; ++c) {
        if (!std::strchr(" \t+-.0123456789eE", *c)) decimal = false;
    }
    if (decimal) {
        char* end = nullptr;
        double value = std::strtod(head, &end);
        if (end == head) return false;
        while (IsBlank(*end)) ++end;
        if (*end != '\0') return false;
        *hours = value;
        return true;
    }
    // Hours and minutes as the main program takes them ("5:30", "+05:30", "-3:30").
    static const double kMinutesPerHour = 60.0;
    std::int32_t minutes = 0;
    if (!ParseOffsetText(head, &minutes)) return false;
    *hours = minutes / kMinutesPerHour;
    return true;
}

// Degrees in 0..maxDegrees, minutes in 0..59, and no minutes beyond the largest degree.
static bool IsGoodAngle(const TypedInteger& degrees, const TypedInteger& minutes, long maxDegrees)
{
    if (!degrees.isNumber || !minutes.isNumber) return false;
    if (degrees.value < 0 || degrees.value > maxDegrees) return false;
    if (minutes.value < 0 || minutes.value > kMaxMinutes) return false;
    return degrees.value < maxDegrees || minutes.value == 0;
}

int CheckCompanionInputs(const CompanionTypedInputs& typed, CompanionLocationRecord* location)
{
    int problems = 0;
    if (!IsGoodAngle(typed.latitudeDegrees, typed.latitudeMinutes, kMaxLatitudeDegrees))
        problems |= kLatitudeProblem;
    if (!IsGoodAngle(typed.longitudeDegrees, typed.longitudeMinutes, kMaxLongitudeDegrees))
        problems |= kLongitudeProblem;
    double timeZone = typed.timeZone;
    if (!typed.timeZoneIsNumber || !(timeZone >= kMinTimeZoneHours && timeZone <= kMaxTimeZoneHours))
        problems |= kTimeZoneProblem;   // NaN fails the range test too
    const char* name = typed.townName;
    while (*name == ' ' || *name == '\t') ++name;
    if (*name == '\0') problems |= kTownNameProblem;
    if (problems != 0) return problems;

    CompanionLocationRecord accepted = {};
    std::snprintf(accepted.townName, sizeof accepted.townName, "%s", typed.townName);
    accepted.north = typed.north ? 1 : 0;
    accepted.south = 1 - accepted.north;
    accepted.east = typed.east ? 1 : 0;
    accepted.west = 1 - accepted.east;
    accepted.daylight = typed.daylight ? 1 : 0;
    accepted.latitudeDegrees = (uint8_t)typed.latitudeDegrees.value;
    accepted.latitudeMinutes = (uint8_t)typed.latitudeMinutes.value;
    accepted.longitudeDegrees = (uint8_t)typed.longitudeDegrees.value;
    accepted.longitudeMinutes = (uint8_t)typed.longitudeMinutes.value;
    accepted.timeZone = timeZone;
    int choice = typed.highLatitudeChoice;
    accepted.highLatitudeChoice = choice >= 0 && choice < kCompanionHighLatitudeChoiceCount ? choice : 0;
    *location = accepted;
    return 0;
}

static const int kTimeZoneEditCut = 4;

void FormatTimeZoneEdit(double hours, char* text, std::size_t capacity)
{
    char full[64];
    std::snprintf(full, sizeof full, "%f", hours);
    double shown = std::strtod(full, nullptr);
    std::size_t length = std::strlen(full);
    std::size_t cut = (std::size_t)kTimeZoneEditCut;
    while (cut < length) {
        char prefix[64];
        std::memcpy(prefix, full, cut);
        prefix[cut] = '\0';
        if (std::strtod(prefix, nullptr) == shown) break;
        ++cut;
    }
    if (cut > length) cut = length;
    std::snprintf(text, capacity, "%.*s", (int)cut, full);
}

// In English the box keeps the names it has always shown; a translation takes CLDR's
// names of the language and writes the numbers in its digits.
static void FormatTranslatedHijriDateBox(const HijriDateRecord& date, char* text, std::size_t capacity)
{
    const CldrNames* names = LanguageNames();
    const char* weekday = CldrWeekday(names, date.weekday);
    const char* month = CldrHijriMonth(names, date.month);
    char formatted[256];
    if (date.year > 0)
        std::snprintf(formatted, sizeof formatted, Tr("HIJRI / GREGORIAN DATE:\n%s %d, %s, %d A.H."), weekday, date.day,
                      month, date.year);
    else
        std::snprintf(formatted, sizeof formatted, Tr("HIJRI / GREGORIAN DATE:\n%s %d, %s, %d B.H."), weekday, date.day,
                      month, -date.year);
    std::snprintf(text, capacity, "%s", InLocalDigits(formatted).c_str());
}

void FormatHijriDateBox(const HijriDateRecord& date, char* text, std::size_t capacity)
{
    if (!UsingEnglish()) {
        FormatTranslatedHijriDateBox(date, text, capacity);
        return;
    }

    const char* weekday = date.weekday >= 0 && date.weekday < 7 ? WeekdayNames[date.weekday] : "";
    const char* month = date.month >= 1 && date.month <= 12 ? HijriMonthNames[date.month] : "";
    if (date.year > 0)
        std::snprintf(text, capacity, "HIJRI / GREGORIAN DATE:\n%s %d, %s, %d A.H.", weekday, date.day, month, date.year);
    else
        std::snprintf(text, capacity, "HIJRI / GREGORIAN DATE:\n%s %d, %s, %d B.H.", weekday, date.day, month, -date.year);
}

#include "dovenar/shell/place_input.h"

#include "common/messages.h"

#include "common/time_zone.h"

#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the digits at p; returns how many there were.
static int SkipDigits(const char** p)
{
    int count = 0;
    while (IsDigit(**p)) {
        ++*p;
        ++count;
    }
    return count;
}

// The text holds exactly one decimal number in the plain form, with blanks around it.
// strtod alone would also take "nan", "inf", hexadecimal and a number followed by junk.
static bool IsPlainDecimal(const char* text)
{
    const char* p = text;
    while (IsBlank(*p)) ++p;
    if (*p == '+' || *p == '-') ++p;
    int digits = SkipDigits(&p);
    if (*p == '.') {
        ++p;
        // Digits on both sides of the point add up, so "5." and ".5" pass while a lone "." is
        // refused.
        digits += SkipDigits(&p);
    }
    if (digits == 0) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (SkipDigits(&p) == 0) return false;
    }
    while (IsBlank(*p)) ++p;
    return *p == '\0';
}

bool ParseDecimalText(const char* text, double* value)
{
    if (text == nullptr || !IsPlainDecimal(text)) return false;
    double parsed = strtod(text, nullptr);
    // The form check lets "1e999" through; strtod makes it infinity, which is refused here before
    // *value is touched.
    if (!isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

bool ParseWholeNumberText(const char* text, long* value)
{
    if (text == nullptr) return false;
    const char* p = text;
    while (IsBlank(*p)) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    if (SkipDigits(&p) == 0) return false;
    while (IsBlank(*p)) ++p;
    if (*p != '\0') return false;
    // strtol does not clear errno on success, so a stale ERANGE would refuse a good number. The
    // return value alone cannot tell overflow from a real LONG_MAX.
    errno = 0;
    long parsed = strtol(start, nullptr, 10);
    if (errno == ERANGE) return false;
    *value = parsed;
    return true;
}

static const int kMinutesPerHour = 60;

void FormatOffsetBoxText(int offsetMinutes, char* text, size_t size)
{
    if (offsetMinutes % kMinutesPerHour == 0) {
        snprintf(text, size, "%d", offsetMinutes / kMinutesPerHour);
        return;
    }
    // The sign is written apart from the hours, because -30 / 60 is 0 and would lose it: -30 gives
    // "-0:30".
    int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    snprintf(text, size, "%s%d:%02d", offsetMinutes < 0 ? "-" : "", magnitude / kMinutesPerHour,
             magnitude % kMinutesPerHour);
}

PlaceField CheckPlaceInput(const char* latitudeText, const char* longitudeText,
                           const char* timeZoneText, PlaceInput* input)
{
    double latitude = 0.0;
    // ParseDecimalText has already refused NaN, which would slip past a > comparison. The limits
    // themselves are accepted.
    if (!ParseDecimalText(latitudeText, &latitude) || fabs(latitude) > kLatitudeLimitDegrees)
        return kPlaceFieldLatitude;
    double longitude = 0.0;
    if (!ParseDecimalText(longitudeText, &longitude) || fabs(longitude) > kLongitudeLimitDegrees)
        return kPlaceFieldLongitude;
    std::int32_t offsetMinutes = 0;
    if (timeZoneText != nullptr && !ParseOffsetText(timeZoneText, &offsetMinutes))
        return kPlaceFieldTimeZone;

    // Results wait in locals until here, so a refused field leaves *input as it was.
    input->latitude = latitude;
    input->longitude = longitude;
    if (timeZoneText != nullptr) {
        input->offsetMinutes = (int)offsetMinutes;
        // "5:30" gives 330 and 5; "-3:30" gives -210 and -3, not -4.
        input->timeZone = (int)(offsetMinutes / kMinutesPerHour);   // C++ cuts toward zero
    }
    return kPlaceFieldNone;
}

const char* PlaceFieldMessage(PlaceField field)
{
    switch (field) {
    case kPlaceFieldLatitude:
        return Tr("The latitude must be a number of degrees from -90 to 90 (north positive), "
                  "for example 42.45.");
    case kPlaceFieldLongitude:
        return Tr("The longitude must be a number of degrees from -180 to 180 (east positive), "
                  "for example 151.21.");
    case kPlaceFieldTimeZone:
        return Tr("The time zone must be an offset of -12 to 14 hours (east of Greenwich "
                  "positive): whole hours (5), decimals (5.5) or hours and minutes (5:30, -3:30).");
    case kPlaceFieldNone:
        break;
    }
    return nullptr;
}

// The first forbidden character decides, ahead of the blank and length checks, so an overlong name
// containing ';' reports the semicolon. Length is counted in bytes.
TownNameCheck CheckTownName(const char* name)
{
    bool onlyBlanks = true;
    size_t length = 0;
    for (const char* p = name; *p != '\0'; ++p, ++length) {
        // As a signed char, a byte from 0x80 up would be negative and count as a control
        // character.
        unsigned char c = (unsigned char)*p;
        if (c == ';') return kTownNameHasSemicolon;
        if ((c < 0x20 && c != '\t') || c == 0x7F) return kTownNameHasControl;
        if (!IsBlank((char)c)) onlyBlanks = false;
    }
    if (onlyBlanks) return kTownNameEmpty;
    if (length > (size_t)kTypedTownNameLength) return kTownNameTooLong;
    return kTownNameGood;
}

const char* TownNameMessage(TownNameCheck check)
{
    switch (check) {
    case kTownNameEmpty:
        return Tr("Please type the town name first.");
    case kTownNameHasSemicolon:
        return Tr("The town name may not contain the character ';'.");
    case kTownNameHasControl:
        return Tr("The town name may not contain line breaks or other control characters.");
    case kTownNameTooLong:
        return Tr("The town name may have at most 99 characters.");
    case kTownNameGood:
        break;
    }
    return nullptr;
}

// Decimals shown for a coordinate: a millionth of a degree is about 0.1 m on the ground.
static const int kCoordinateDecimals = 6;
// Beyond this magnitude (degrees) a value is no coordinate; it is shown short with %g.
static const double kLargestPlainCoordinate = 1e9;

void FormatCoordinate(double value, char* text, size_t size)
{
    if (size == 0) return;
    if (!isfinite(value) || fabs(value) >= kLargestPlainCoordinate) {
        snprintf(text, size, "%g", value);
        return;
    }
    snprintf(text, size, "%.*f", kCoordinateDecimals, value);
    char* point = strchr(text, '.');
    if (point != nullptr) {
        // 45.49 arrives as "45.490000" and loses four zeros; 15 arrives as "15.000000", and the
        // loop stops just after the point.
        char* end = text + strlen(text);
        while (end > point + 1 && end[-1] == '0') --end;
        if (end == point + 1) --end;   // no decimals left: drop the point too
        *end = '\0';
    }
    // -0.0000001 is printed as "-0.000000" and trimmed to "-0".
    if (strcmp(text, "-0") == 0) snprintf(text, size, "0");
}

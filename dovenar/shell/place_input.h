// The place as the user types it on the options page: strict reading and range checks
// of the latitude, longitude and time-zone texts, the town-name rules of the town list,
// and the text a coordinate is shown with. Portable; no window code.
#pragma once

#include <stddef.h>

// Allowed ranges of the typed place (degrees, north and east positive; hours east of
// Greenwich, whole or with minutes).
static const double kLatitudeLimitDegrees = 90.0;
static const double kLongitudeLimitDegrees = 180.0;
static const int kLowestTimeZoneHours = -12;
static const int kHighestTimeZoneHours = 14;

// Longest town name the options page accepts (characters, without the NUL).
static const int kTypedTownNameLength = 99;

// The whole text is one finite decimal number: blanks around it, a sign, digits with an
// optional decimal point and an optional exponent ("45.49", " -33.87", "+5", "1e1").
// Returns false for anything else (empty, "12abc", "nan", "0x10", "1,5").
bool ParseDecimalText(const char* text, double* value);

// The whole text is one whole number: blanks around it, a sign, decimal digits.
bool ParseWholeNumberText(const char* text, long* value);

// The text the time-zone box shows for an offset in minutes east: whole hours as they
// were always shown ("5", "-3", "0"), others as hours and minutes ("5:30", "-3:30",
// "5:45"); what is shown reads back through ParseOffsetText to the same offset.
void FormatOffsetBoxText(int offsetMinutes, char* text, size_t size);

// The field of the options page that a check refused.
enum PlaceField {
    kPlaceFieldNone = 0,    // all fields good
    kPlaceFieldLatitude,
    kPlaceFieldLongitude,
    kPlaceFieldTimeZone,
};

struct PlaceInput {
    double latitude;    // degrees, north positive, -90..90
    double longitude;   // degrees, east positive, -180..180
    int timeZone;       // whole hours east of Greenwich, -12..14: offsetMinutes / 60
                        // truncated toward zero, as the settings file keeps it
    int offsetMinutes;  // the offset typed, minutes east of Greenwich, -720..840
};

// Checks the three texts in the order latitude, longitude, time zone and returns the
// first field that is not a number in its range, or kPlaceFieldNone. The time zone is
// read by ParseOffsetText of common/time_zone.h ("5", "5.5", "5:30", "-3:30"). A null
// timeZoneText is not checked (input->timeZone and offsetMinutes are then left as
// they are). `input` is
// written only when every checked field is good.
PlaceField CheckPlaceInput(const char* latitudeText, const char* longitudeText,
                           const char* timeZoneText, PlaceInput* input);

// The message shown for a refused field, naming the field and its allowed range.
const char* PlaceFieldMessage(PlaceField field);

// Whether a typed name may be stored as one line of the town list.
enum TownNameCheck {
    kTownNameGood = 0,
    kTownNameEmpty,           // nothing but blanks
    kTownNameHasSemicolon,    // ';' ends a field of the town list
    kTownNameHasControl,      // line breaks and other control characters
    kTownNameTooLong,         // more than kTypedTownNameLength characters
};

TownNameCheck CheckTownName(const char* name);

// The message shown for a refused town name (null for kTownNameGood).
const char* TownNameMessage(TownNameCheck check);

// Writes a coordinate in degrees as the options page shows it: up to six decimals,
// without trailing zeros or a bare point, so 45.49 -> "45.49", 5.5 -> "5.5",
// -33.87 -> "-33.87", 15 -> "15", -0.0000001 -> "0". What is shown reads back
// through ParseDecimalText to the value rounded to six decimals. Values that are not
// finite, or too large for a coordinate, are written with "%g" so they fit `size`.
void FormatCoordinate(double value, char* text, size_t size);

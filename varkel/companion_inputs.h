// The companion input dialog's rules, apart from the window system: checking what was
// typed before anything is stored, the time-zone edit's text, the zone taken from the
// system, and the text of the Hijri date box.
#pragma once

#include "varkel/companion_location.h"
#include "varkel/moon_hijri_calendar.h"

#include <cstddef>

// A whole number as typed in an edit box: isNumber is 0 when the text was not one.
struct TypedInteger {
    long value;
    int isNumber;
};

// What the dialog holds when "Create Times" is pressed.
struct CompanionTypedInputs {
    int north;   // radio "North" checked (else south)
    int east;    // radio "East" checked (else west)
    int daylight;
    TypedInteger latitudeDegrees, latitudeMinutes;
    TypedInteger longitudeDegrees, longitudeMinutes;
    double timeZone;   // hours; see ParseTimeZoneText
    int timeZoneIsNumber;
    char townName[kTownNameCapacity];
    int highLatitudeChoice;   // the drop-down's line (CompanionLocationRecord's field)
};

// Problems found in the inputs, one bit each.
enum CompanionInputProblem {
    kLatitudeProblem = 1,
    kLongitudeProblem = 2,
    kTimeZoneProblem = 4,
    kTownNameProblem = 8,    // nothing but blanks
};

// The warnings the dialog shows for them.
extern const char kLatitudeWarning[];
extern const char kLongitudeWarning[];
extern const char kTimeZoneWarning[];
extern const char kTownNameWarning[];

// A degrees or minutes box's text as a whole number: blanks around it, a sign, decimal
// digits and nothing else ("48.85", "12abc" and "" are no whole numbers).
TypedInteger ReadWholeNumberText(const char* text);

// The warning for a decimal typed in a whole-degrees box, with the degrees and minutes
// it stands for: "48.85 is not a whole number: type 48 degrees and 51 minutes." False
// when the text is no decimal number of degrees at all.
bool FormatDecimalDegreesWarning(const char* text, char* warning, std::size_t size);

// Allowed ranges: latitude 0..90 degrees, longitude 0..180 degrees, minutes 0..59, and
// the whole angle not beyond 90 or 180 degrees; time zone -12..14 hours.
static const long kMaxLatitudeDegrees = 90;
static const long kMaxLongitudeDegrees = 180;
static const long kMaxMinutes = 59;
static const double kMinTimeZoneHours = -12.0;
static const double kMaxTimeZoneHours = 14.0;

// Characters of the time-zone edit that are read, as the edit has always been read.
static const int kTimeZoneTextRead = 9;

// The time zone in the first kTimeZoneTextRead characters of text: true when they hold a
// decimal number and nothing else but blanks around it (its range is checked apart), or
// hours and minutes as ParseOffsetText of common/time_zone.h takes them ("5:30",
// "+05:30", "-3:30", "5:45"; within -12:00..+14:00).
bool ParseTimeZoneText(const char* text, double* hours);

// Checks the typed inputs; 0 when they are good, else CompanionInputProblem bits. On 0,
// *location receives them (latitude and longitude fit their 8-bit fields).
int CheckCompanionInputs(const CompanionTypedInputs& typed, CompanionLocationRecord* location);

// The text the time-zone edit shows for `hours`: "%f" cut to its first four characters
// ("1.00", "-5.5", "-10."), or longer where four would read back as another value
// ("12.75", "-10.5").
void FormatTimeZoneEdit(double hours, char* text, std::size_t capacity);

// The time zone the "Get" button fills in from the system's bias is TimeZoneFromBias of
// common/system_zone.h, shared with the main program: hours with the minutes kept.

// The Hijri date box: "HIJRI / GREGORIAN DATE:\n<weekday> <day>, <month>, <year> A.H."
// (" B.H." with the year made positive before the Hijra).
void FormatHijriDateBox(const HijriDateRecord& date, char* text, std::size_t capacity);
extern const char kHijriDateBoxCaption[];

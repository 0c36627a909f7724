// The names both programs show and print: Gregorian and Hijri months, weekdays. Three
// Hijri names hold a grave accent (character 0x60) as part of the text.
#pragma once

// Entry m is month m (1..12); entry 0 is an empty text.
extern const char* const GregorianMonthNames[13];
extern const char* const HijriMonthNames[13];

// Entry w is weekday w, 0 = Sunday .. 6 = Saturday.
extern const char* const WeekdayNames[7];
extern const char* const WeekdayAbbreviations[7];

// The names of months and weekdays, the digits, the date patterns and the own name of each language we
// speak, as the Unicode CLDR data gives them (UTF-8). English is the first row and the
// answer for a language we do not have.
#pragma once

#include <string>

struct CldrNames {
    const char* code;                     // "en", "ar", "tr", ...
    const char* gregorianMonths[12];      // January .. December
    const char* hijriMonths[12];          // Muharram .. Dhu al-Hijjah
    const char* weekdays[7];              // Sunday .. Saturday
    const char* weekdayAbbreviations[7];
    const char* weekdayLetters[7];        // stand-alone narrow: a calendar's column heads
    const char* digits[10];               // the language's own digits 0..9
    const char* datePatterns[3];          // CLDR patterns: full, long, medium
    bool rightToLeft;
    const char* ownName;                  // the language's name for itself ("Türkçe")
};

enum CldrDatePattern { kCldrFullDate, kCldrLongDate, kCldrMediumDate };

// The row of a language code ("tr", "ar", also "tr_TR.UTF-8" or "pt-BR": the part
// before '_', '-' or '.'); English for an unknown code or null.
const CldrNames* FindCldrNames(const char* code);

// Whether the code names a language of the table (English included).
bool HasCldrNames(const char* code);

// The number of rows and row i, for lists of the languages.
int CldrLanguageCount();
const CldrNames* CldrLanguage(int i);

// Appends the text with its ASCII digits 0..9 written in the language's own digits (left
// as they are when western is set).
void AppendLocalDigits(const CldrNames* names, bool western, const char* text, std::string* out);

// The month (1..12) and weekday (0 = Sunday) names, guarded: "" outside the range.
const char* CldrGregorianMonth(const CldrNames* names, int month);
const char* CldrHijriMonth(const CldrNames* names, int month);
const char* CldrWeekday(const CldrNames* names, int weekday);
const char* CldrWeekdayAbbreviation(const CldrNames* names, int weekday);
const char* CldrWeekdayLetter(const CldrNames* names, int weekday);

#include "common/cldr_names.h"

#include <cstring>

#include "common/cldr_names_table.inc"

static const int kLanguageCount = (int)(sizeof kCldrNames / sizeof kCldrNames[0]);
static const size_t kMaxCodeLength = 3;   // ISO 639 codes: two letters, a few three

// The language part of the code in lower case, or false when there is none.
static bool LanguagePart(const char* code, char* out)
{
    if (code == nullptr) return false;
    size_t n = 0;
    for (; code[n] != '\0' && code[n] != '_' && code[n] != '-' && code[n] != '.' && code[n] != '@'; ++n) {
        if (n == kMaxCodeLength) return false;
        char c = code[n];
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return false;
        out[n] = c;
    }
    out[n] = '\0';
    return n >= 2;
}

static const CldrNames* LookUp(const char* code)
{
    char language[kMaxCodeLength + 1];
    if (!LanguagePart(code, language)) return nullptr;
    for (const CldrNames& row : kCldrNames)
        if (std::strcmp(row.code, language) == 0) return &row;
    return nullptr;
}

const CldrNames* FindCldrNames(const char* code)
{
    const CldrNames* row = LookUp(code);
    return row != nullptr ? row : &kCldrNames[0];
}

bool HasCldrNames(const char* code) { return LookUp(code) != nullptr; }

int CldrLanguageCount() { return kLanguageCount; }

const CldrNames* CldrLanguage(int i) { return i >= 0 && i < kLanguageCount ? &kCldrNames[i] : nullptr; }

void AppendLocalDigits(const CldrNames* names, bool western, const char* text, std::string* out)
{
    for (; *text != '\0'; ++text) {
        if (!western && *text >= '0' && *text <= '9')
            out->append(names->digits[*text - '0']);
        else
            out->push_back(*text);
    }
}

const char* CldrGregorianMonth(const CldrNames* names, int month)
{
    return month >= 1 && month <= 12 ? names->gregorianMonths[month - 1] : "";
}

const char* CldrHijriMonth(const CldrNames* names, int month)
{
    return month >= 1 && month <= 12 ? names->hijriMonths[month - 1] : "";
}

const char* CldrWeekday(const CldrNames* names, int weekday)
{
    return weekday >= 0 && weekday <= 6 ? names->weekdays[weekday] : "";
}

const char* CldrWeekdayAbbreviation(const CldrNames* names, int weekday)
{
    return weekday >= 0 && weekday <= 6 ? names->weekdayAbbreviations[weekday] : "";
}

const char* CldrWeekdayLetter(const CldrNames* names, int weekday)
{
    return weekday >= 0 && weekday <= 6 ? names->weekdayLetters[weekday] : "";
}

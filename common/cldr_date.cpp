#include "common/cldr_date.h"

#include <cstdio>

static const int kYearsPerCentury = 100;

static void AppendNumber(const CldrNames* names, bool western, int value, int minimumDigits, std::string* out)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*d", minimumDigits, value);
    AppendLocalDigits(names, western, digits, out);
}

// Removes a blank or comma the text ends with (what stood before a left-out field).
static void DropTrailingSeparator(std::string* out)
{
    while (!out->empty() && (out->back() == ' ' || out->back() == ',')) out->pop_back();
}

void AppendCldrDate(const char* pattern, const CldrNames* names, bool western, const CldrDate& date,
                    std::string* out)
{
    for (const char* p = pattern; *p != '\0';) {
        char letter = *p;
        if (letter == '\'') {
            ++p;
            if (*p == '\'') {   // '' is one quote
                out->push_back('\'');
                ++p;
                continue;
            }
            while (*p != '\0') {
                if (p[0] == '\'' && p[1] == '\'') {
                    out->push_back('\'');
                    p += 2;
                } else if (*p == '\'') {
                    ++p;
                    break;
                } else {
                    out->push_back(*p++);
                }
            }
            continue;
        }
        int count = 0;
        while (p[count] == letter) ++count;
        bool isLetter = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
        if (!isLetter) count = 1;
        switch (isLetter ? letter : 0) {
        case 'y':
            if (count == 2)
                AppendNumber(names, western, date.year % kYearsPerCentury, 2, out);
            else
                AppendNumber(names, western, date.year, count, out);
            break;
        case 'M':
        case 'L':
            if (count >= 3)
                out->append(date.hijri ? CldrHijriMonth(names, date.month) : CldrGregorianMonth(names, date.month));
            else
                AppendNumber(names, western, date.month, count, out);
            break;
        case 'd':
            AppendNumber(names, western, date.day, count, out);
            break;
        case 'E':
        case 'c':
            out->append(count >= 4 ? CldrWeekday(names, date.weekday) : CldrWeekdayAbbreviation(names, date.weekday));
            break;
        case 'G':
            DropTrailingSeparator(out);
            break;
        default:
            out->append(p, (size_t)count);
        }
        p += count;
    }
}

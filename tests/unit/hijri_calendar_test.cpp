// links: engine
#include "engine/gregorian_calendar.h"
#include "engine/hijri_calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// One row of tests/data/hijri-month-table.tsv: the published Umm al-Qura year.
struct TableRow {
    int year, word, correction;
    char months[13];   // '1' = 30 days, '0' = 29 days, month 1 first
    int days;
    int startYear, startMonth, startDay;   // 1 Muharram, Gregorian
};

std::vector<TableRow> ReadTableFile()
{
    std::vector<TableRow> rows;
    FILE* file = std::fopen(DOVENAR_SOURCE_DIR "/tests/data/hijri-month-table.tsv", "r");
    if (file == nullptr) return rows;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        if (line[0] == '#') continue;
        TableRow row;
        unsigned hex;
        if (std::sscanf(line, "%d %d %x %d %12s %d %d-%d-%d", &row.year, &row.word, &hex,
                        &row.correction, row.months, &row.days, &row.startYear, &row.startMonth,
                        &row.startDay) == 9)
            rows.push_back(row);
    }
    std::fclose(file);
    return rows;
}

struct HijriDate { int year, month, day; };

bool operator==(const HijriDate& a, const HijriDate& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::ostream& operator<<(std::ostream& out, const HijriDate& date)
{
    return out << date.year << "/" << date.month << "/" << date.day;
}

HijriDate ToHijri(int y, int m, int d, int* weekday = nullptr, int* result = nullptr)
{
    HijriDate date;
    int w, r = GregorianToHijri(y, m, d, &date.year, &date.month, &date.day, &w);
    if (weekday) *weekday = w;
    if (result) *result = r;
    return date;
}

long GregorianKey(int y, int m, int d) { return y * 10000L + m * 100 + d; }

}  // namespace

TEST(HijriTable, AgreesWithTheUmmAlQuraFile)
{
    std::vector<TableRow> rows = ReadTableFile();
    ASSERT_EQ(rows.size(), (size_t)kHijriTableYears);
    for (int i = 0; i < kHijriTableYears; ++i) {
        const TableRow& row = rows[i];
        ASSERT_EQ(row.year, kHijriTableFirstYear + i);
        EXPECT_EQ(HijriMonthTable[i], row.word) << row.year;
        int sum = 0;
        for (int m = 1; m <= 12; ++m) {
            int expected = row.months[m - 1] == '1' ? 30 : 29;
            EXPECT_EQ(HijriMonthLength(row.year, m), expected) << row.year << "/" << m;
            sum += expected;
        }
        EXPECT_EQ(sum, row.days) << row.year;
        EXPECT_EQ(HijriYearLength(row.year), row.days) << row.year;
        int gy, gm, gd, w;
        HijriMonthStartToGregorian(row.year, 1, &gy, &gm, &gd, &w);
        EXPECT_EQ(GregorianKey(gy, gm, gd), GregorianKey(row.startYear, row.startMonth, row.startDay))
            << row.year;
    }
}

TEST(HijriTable, LengthsAndValidity)
{
    EXPECT_EQ(HijriMonthLength(1445, 8), 29);
    EXPECT_EQ(HijriMonthLength(1445, 9), 30);
    EXPECT_EQ(HijriMonthLength(1451, 1), 30);   // past the old 1450 end, now in the table
    EXPECT_EQ(HijriYearLength(1420), 355);
    struct Case { int year, month, day, valid, monthLength; } cases[] = {
        {1300, 1, 1, 1, 30},   {1600, 12, 30, 1, 30}, {1299, 12, 1, 0, 0}, {1601, 1, 1, 0, 0},
        {1445, 8, 30, 0, 29},  {1445, 9, 30, 1, 30},  {1445, 1, 0, 0, 29}, {1445, 13, 1, 0, 0},
        {1445, 0, 1, 0, 0},    {1445, 9, 31, 0, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidHijriDate(c.year, c.month, c.day), c.valid) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(HijriMonthLength(c.year, c.month), c.monthLength) << c.year << "/" << c.month;
    }
    EXPECT_EQ(HijriYearLength(1299), 0);
    EXPECT_EQ(HijriYearLength(1601), 0);
}

TEST(HijriToJulianDay, StartOfYearAndOutsideTheTable)
{
    EXPECT_NEAR(MeanHijriJulianDay(1420, 1, 1), 2451285.869492, 1e-6);
    EXPECT_EQ(HijriToJulianDay(1420, 1, 1), 2451286.0);   // 17 April 1999
    EXPECT_EQ(HijriToJulianDay(1420, 1, 0), 2451285.0);
    EXPECT_TRUE(std::isnan(HijriToJulianDay(1299, 12, 1)));
    EXPECT_TRUE(std::isnan(HijriToJulianDay(1601, 1, 1)));
    EXPECT_TRUE(std::isnan(HijriToJulianDay(1445, 0, 1)));
    EXPECT_TRUE(std::isnan(HijriToJulianDay(1445, 13, 1)));
}

TEST(GregorianToHijri, KnownDates)
{
    struct Case { int gy, gm, gd; HijriDate hijri; int weekday; } cases[] = {
        {1999, 4, 17, {1420, 1, 1}, 6},   {2000, 1, 1, {1420, 9, 24}, 6},
        {2023, 7, 19, {1445, 1, 1}, 3},   {2024, 3, 11, {1445, 9, 1}, 1},
        {2024, 7, 7, {1446, 1, 1}, 0},    {2029, 5, 13, {1450, 12, 29}, 0},
        {2029, 5, 14, {1451, 1, 1}, 1},   {1882, 11, 12, {1300, 1, 1}, 0},
        {2174, 11, 25, {1600, 12, 30}, 5},
        // The estimate lands a month ahead (day 0 of 1 Muharram 1322).
        {1904, 3, 18, {1321, 12, 30}, 5}, {1904, 3, 19, {1322, 1, 1}, 6},
    };
    for (const Case& c : cases) {
        int weekday, result;
        EXPECT_EQ(ToHijri(c.gy, c.gm, c.gd, &weekday, &result), c.hijri) << c.gy << "-" << c.gm << "-" << c.gd;
        EXPECT_EQ(weekday, c.weekday) << c.gy << "-" << c.gm << "-" << c.gd;
        EXPECT_EQ(result, 0);
    }
}

// Outside the table there is no Hijri date, but the weekday is still right, also far
// off; below day number 0 it is at least a weekday.
TEST(GregorianToHijri, OutsideTheTable)
{
    struct Case { int gy, gm, gd, weekday; } cases[] = {
        {1882, 11, 11, 6}, {2174, 11, 26, 6}, {1, 1, 1, 1}, {9999, 12, 31, 5},
        {2000000, 1, 1, 6},
    };
    for (const Case& c : cases) {
        int weekday = -1, result = 0;
        HijriDate date = ToHijri(c.gy, c.gm, c.gd, &weekday, &result);
        EXPECT_NE(result, 0) << c.gy;
        EXPECT_EQ(date, (HijriDate{0, 0, 0})) << c.gy;
        EXPECT_EQ(weekday, c.weekday) << c.gy;
    }
    int weekday = -1;
    ToHijri(-5000, 1, 1, &weekday);
    EXPECT_TRUE(weekday >= 0 && weekday <= 6) << weekday;
}

// Every day of the table, counted through the month lengths of the data file from
// 1 Muharram 1300 (12 November 1882), is the Hijri date GregorianToHijri gives; each
// next Gregorian day is the next day of the table and the next weekday.
TEST(GregorianToHijri, EveryDayOfTheTable)
{
    std::vector<TableRow> rows = ReadTableFile();
    ASSERT_EQ(rows.size(), (size_t)kHijriTableYears);
    int gy = 1882, gm = 11, gd = 12, weekday = 0;
    int failures = 0;
    long days = 0;
    for (const TableRow& row : rows) {
        EXPECT_EQ(GregorianKey(gy, gm, gd), GregorianKey(row.startYear, row.startMonth, row.startDay))
            << "1 Muharram " << row.year;
        for (int m = 1; m <= 12; ++m) {
            int length = row.months[m - 1] == '1' ? 30 : 29;
            for (int d = 1; d <= length; ++d, ++days) {
                int w;
                HijriDate got = ToHijri(gy, gm, gd, &w);
                HijriDate expected{row.year, m, d};
                if (!(got == expected) || w != weekday) {
                    if (++failures <= 10)
                        ADD_FAILURE() << gy << "-" << gm << "-" << gd << ": " << got << " weekday " << w
                                      << ", expected " << expected << " weekday " << weekday;
                }
                gd += 1;
                NormalizeGregorianDate(&gy, &gm, &gd);
                weekday = (weekday + 1) % 7;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(GregorianKey(gy, gm, gd), GregorianKey(2174, 11, 26));   // the day after the table
    EXPECT_EQ(days, 106665L);
}

// HijriToGregorian then GregorianToHijri gives back every date of the table with its
// weekday, and consecutive Hijri dates fall on consecutive Gregorian days.
TEST(HijriToGregorian, RoundTripOfEveryTableDate)
{
    int failures = 0;
    double previous = 0;
    for (int y = kHijriTableFirstYear; y <= kHijriTableLastYear; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= HijriMonthLength(y, m); ++d) {
                HijriDate asked{y, m, d};
                HijriDate repaired = asked;
                int gy, gm, gd, w, back;
                EXPECT_EQ(HijriToGregorian(&repaired.year, &repaired.month, &repaired.day, &gy, &gm, &gd, &w), 1);
                HijriDate again = ToHijri(gy, gm, gd, &back);
                double n = GregorianToJulianDay(gy, gm, gd + 0.5);
                bool ok = repaired == asked && again == asked && back == w && w == DayOfWeek((int)n) &&
                          (previous == 0 || n == previous + 1);
                if (!ok && ++failures <= 10)
                    ADD_FAILURE() << asked << " -> " << repaired << " " << gy << "-" << gm << "-" << gd
                                  << " weekday " << w << " -> " << again << " weekday " << back;
                previous = n;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(HijriToGregorian, RepairsTheDate)
{
    struct Case { HijriDate asked, repaired; int gy, gm, gd, weekday; } cases[] = {
        {{1445, 8, 30}, {1445, 9, 1}, 2024, 3, 11, 1},   // month 8 has 29 days
        {{1445, 9, 30}, {1445, 9, 30}, 2024, 4, 9, 2},
        {{1445, 1, 0}, {1444, 12, 1}, 2023, 6, 19, 1},
        {{1445, 1, 31}, {1445, 2, 1}, 2023, 8, 17, 4},
        {{1445, 13, 5}, {1446, 1, 5}, 2024, 7, 11, 4},
        {{1445, 0, 5}, {1444, 12, 5}, 2023, 6, 23, 5},
        {{1600, 12, 30}, {1600, 12, 30}, 2174, 11, 25, 5},   // the table's last day
        {{1321, 12, 30}, {1321, 12, 30}, 1904, 3, 18, 5},
    };
    for (const Case& c : cases) {
        HijriDate date = c.asked;
        int gy, gm, gd, w;
        HijriToGregorian(&date.year, &date.month, &date.day, &gy, &gm, &gd, &w);
        EXPECT_EQ(date, c.repaired) << c.asked;
        EXPECT_EQ(GregorianKey(gy, gm, gd), GregorianKey(c.gy, c.gm, c.gd)) << c.asked;
        EXPECT_EQ(w, c.weekday) << c.asked;
    }
}

TEST(HijriMonthStartToGregorian, ClampsIntoTheTable)
{
    struct Case { int year, month, gy, gm, gd, weekday; } cases[] = {
        {1419, 5, 1998, 8, 24, 1},    // inside the table: the asked year itself
        {1299, 5, 1883, 3, 10, 6},    // before it: 1300
        {1601, 5, 2174, 4, 3, 0},     // after it: 1600
        {1430, 0, 2009, 11, 18, 3},   // month 0 is taken as 12
        {1430, 13, 2008, 12, 29, 1},  // month 13 as 1
    };
    for (const Case& c : cases) {
        int gy, gm, gd, w;
        EXPECT_EQ(HijriMonthStartToGregorian(c.year, c.month, &gy, &gm, &gd, &w), 1);
        EXPECT_EQ(GregorianKey(gy, gm, gd), GregorianKey(c.gy, c.gm, c.gd)) << c.year << "/" << c.month;
        EXPECT_EQ(w, c.weekday) << c.year << "/" << c.month;
    }
}

// The table against dates published apart from it: the civil dates Saudi Arabia kept
// by the Umm al-Qura calendar for the start of Ramadan, the two Eids and the Hijri new
// year (official announcements of 2023 to 2025, as R. H. van Gent lists the Umm al-Qura
// calendar: https://webspace.science.uu.nl/~gent0113/islam/ummalqura.htm), and the
// table's first day, 1 Muharram 1420 = 17 April 1999. A table row copied wrongly in
// the source file, or read wrongly, moves one of them.
TEST(HijriTable, AgreesWithPublishedUmmAlQuraDates)
{
    struct Case { int hy, hm, hd, gy, gm, gd; const char* what; } cases[] = {
        {1420, 1, 1, 1999, 4, 17, "first day of the table"},
        {1444, 9, 1, 2023, 3, 23, "1 Ramadan 1444"},
        {1445, 1, 1, 2023, 7, 19, "1 Muharram 1445"},
        {1445, 9, 1, 2024, 3, 11, "1 Ramadan 1445"},
        {1445, 10, 1, 2024, 4, 10, "Eid al-Fitr 1445"},
        {1445, 12, 10, 2024, 6, 16, "Eid al-Adha 1445"},
        {1446, 1, 1, 2024, 7, 7, "1 Muharram 1446"},
        {1446, 9, 1, 2025, 3, 1, "1 Ramadan 1446"},
        {1446, 10, 1, 2025, 3, 30, "Eid al-Fitr 1446"},
    };
    for (const Case& c : cases) {
        HijriDate date = ToHijri(c.gy, c.gm, c.gd);
        EXPECT_EQ(date.year * 10000L + date.month * 100 + date.day, c.hy * 10000L + c.hm * 100 + c.hd) << c.what;
    }
}

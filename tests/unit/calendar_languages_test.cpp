// links: dovenar_calendar common engine
// The calendar page's grids in the user's language: the column heads are CLDR's weekday
// letters and the day numbers the language's digits, as CLDR's XML says (read by the
// checker of tests/unit/data/check_cldr_names.py, on its own), Western on request.
#include "dovenar/calendar/calendar_layout.h"

#include "common/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The grid controls' size in pixels (86 x 56 dialog units with the 8-point font).
const int kWidth = 129;
const int kHeight = 91;
const int kDays = 30;

}  // namespace

// Published letters, to show what the table holds: Turkish P P S Ç P C C, German
// S M D M D F S, Arabic ح ن ث ر خ ج س; Arabic-Indic ١ for day 1 in Arabic.
TEST(CalendarLanguages, HeadsUsersRead)
{
    MonthGridLayout layout;
    ASSERT_TRUE(UseLanguage("tr", nullptr, 0));
    LayoutMonthGrid(kWidth, kHeight, kDays, 0, 0, &layout);
    EXPECT_STREQ(layout.texts[3].text, "\xC3\x87");   // Ç, Wednesday
    ASSERT_TRUE(UseLanguage("de", nullptr, 0));
    LayoutMonthGrid(kWidth, kHeight, kDays, 0, 0, &layout);
    EXPECT_STREQ(layout.texts[2].text, "D");          // Dienstag
    ASSERT_TRUE(UseLanguage("ar", nullptr, 0));
    LayoutMonthGrid(kWidth, kHeight, kDays, 0, 0, &layout);
    EXPECT_STREQ(layout.texts[0].text, "\xD8\xAD");   // ح, Sunday
    EXPECT_STREQ(layout.texts[7].text, "\xD9\xA1");   // ١
    SetWesternDigits(true);
    LayoutMonthGrid(kWidth, kHeight, kDays, 0, 0, &layout);
    EXPECT_STREQ(layout.texts[7].text, "1");
    SetWesternDigits(false);
    UseEnglish();
    LayoutMonthGrid(kWidth, kHeight, kDays, 0, 0, &layout);
    EXPECT_STREQ(layout.texts[0].text, "S");
}

// For a few languages (and Arabic with Western digits), the heads and day numbers the
// layout gives, compared with CLDR's XML by the checker.
TEST(CalendarLanguages, HeadsAndDigitsEqualCldrXml)
{
    if (access("/usr/share/unicode/cldr/common/main/root.xml", R_OK) != 0)
        GTEST_SKIP() << "unicode-cldr-core is not installed (scripts/setup installs it)";
    const struct { const char* code; bool western; } kCases[] = {
        {"en", false}, {"ar", false}, {"ar", true}, {"ur", false}, {"fa", false},
        {"tr", false}, {"bn", false}, {"bs", false}, {"de", false},
    };
    char path[] = "/tmp/dovenar-grid-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE* out = fdopen(fd, "w");
    for (const auto& c : kCases) {
        ASSERT_TRUE(UseLanguage(c.code, nullptr, 0));
        SetWesternDigits(c.western);
        MonthGridLayout layout;
        LayoutMonthGrid(kWidth, kHeight, kDays, 3, 0, &layout);
        ASSERT_EQ(layout.textCount, 7 + kDays);
        std::fprintf(out, "%s\t%s", c.code, c.western ? "western" : "own");
        for (int i = 0; i < layout.textCount; ++i) std::fprintf(out, "\t%s", layout.texts[i].text);
        std::fputc('\n', out);
    }
    SetWesternDigits(false);
    UseEnglish();
    std::fclose(out);
    std::string command = std::string("/usr/bin/python3 ") + DOVENAR_SOURCE_DIR +
                          "/tests/unit/data/check_cldr_names.py --grid " + path;
    EXPECT_EQ(std::system(command.c_str()), 0);
    unlink(path);
}

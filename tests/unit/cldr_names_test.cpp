// links: common
// The month, weekday and digit names the programs show: what CLDR's XML says (read by a
// checker of its own), and the names users expect in their language.
#include "common/cldr_names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Published names: CLDR's English, the Turkish and Indonesian Hijri months users ask for.
TEST(CldrNames, NamesUsersExpect)
{
    const struct { const char* code; int month; const char* hijri; } kCases[] = {
        {"en", 8, "Sha\xCA\xBB" "ban"},   // Shaʻban with the ʻayn as U+02BB
        {"en", 9, "Ramadan"},
        {"en", 12, "Dhu\xCA\xBBl-Hijjah"},
        {"tr", 1, "Muharrem"},
        {"tr", 2, "Safer"},
        {"tr", 9, "Ramazan"},
        {"id", 9, "Ramadan"},
        {"ar", 9, "\xD8\xB1\xD9\x85\xD8\xB6\xD8\xA7\xD9\x86"},   // رمضان
    };
    for (const auto& c : kCases) EXPECT_STREQ(CldrHijriMonth(FindCldrNames(c.code), c.month), c.hijri) << c.code;
    EXPECT_STREQ(CldrGregorianMonth(FindCldrNames("de"), 3), "M\xC3\xA4rz");
    EXPECT_STREQ(CldrWeekday(FindCldrNames("fr"), 5), "vendredi");
    EXPECT_STREQ(CldrHijriMonth(FindCldrNames("en"), 13), "");
    EXPECT_STREQ(CldrWeekday(FindCldrNames("en"), -1), "");
}

TEST(CldrNames, CodesFallBackToEnglish)
{
    EXPECT_STREQ(FindCldrNames("tr_TR.UTF-8")->code, "tr");
    EXPECT_STREQ(FindCldrNames("FA-IR")->code, "fa");
    EXPECT_STREQ(FindCldrNames("pt")->code, "en");
    EXPECT_STREQ(FindCldrNames("")->code, "en");
    EXPECT_STREQ(FindCldrNames(nullptr)->code, "en");
    EXPECT_STREQ(FindCldrNames("arabic")->code, "en");
    EXPECT_FALSE(HasCldrNames("C"));
    EXPECT_TRUE(HasCldrNames("bs_BA"));
    EXPECT_EQ(CldrLanguageCount(), 11);
}

TEST(CldrNames, OwnDigitsUnlessWestern)
{
    std::string arabic, persian, western, turkish;
    AppendLocalDigits(FindCldrNames("ar"), false, "05:39", &arabic);
    AppendLocalDigits(FindCldrNames("fa"), false, "19", &persian);
    AppendLocalDigits(FindCldrNames("ar"), true, "05:39", &western);
    AppendLocalDigits(FindCldrNames("tr"), false, "05:39", &turkish);
    EXPECT_EQ(arabic, "\xD9\xA0\xD9\xA5:\xD9\xA3\xD9\xA9");   // ٠٥:٣٩ (U+0660..)
    EXPECT_EQ(persian, "\xDB\xB1\xDB\xB9");                   // ۱۹ (U+06F0..)
    EXPECT_EQ(western, "05:39");
    EXPECT_EQ(turkish, "05:39");
    EXPECT_TRUE(FindCldrNames("ur")->rightToLeft);
    EXPECT_FALSE(FindCldrNames("bn")->rightToLeft);
}

// Every row, dumped and compared with the XML by tests/unit/data/check_cldr_names.py.
TEST(CldrNames, TableEqualsCldrXml)
{
    if (access("/usr/share/unicode/cldr/common/main/root.xml", R_OK) != 0)
        GTEST_SKIP() << "unicode-cldr-core is not installed (scripts/setup installs it)";
    char path[] = "/tmp/dovenar-cldr-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE* out = fdopen(fd, "w");
    for (int i = 0; i < CldrLanguageCount(); ++i) {
        const CldrNames* n = CldrLanguage(i);
        std::fputs(n->code, out);
        for (const char* m : n->gregorianMonths) std::fprintf(out, "\t%s", m);
        for (const char* m : n->hijriMonths) std::fprintf(out, "\t%s", m);
        for (const char* d : n->weekdays) std::fprintf(out, "\t%s", d);
        for (const char* d : n->weekdayAbbreviations) std::fprintf(out, "\t%s", d);
        for (const char* d : n->weekdayLetters) std::fprintf(out, "\t%s", d);
        for (const char* d : n->digits) std::fprintf(out, "\t%s", d);
        for (const char* p : n->datePatterns) std::fprintf(out, "\t%s", p);
        std::fprintf(out, "\t%s\t%s\n", n->rightToLeft ? "rtl" : "ltr", n->ownName);
    }
    std::fclose(out);
    std::string command = std::string("/usr/bin/python3 ") + DOVENAR_SOURCE_DIR +
                          "/tests/unit/data/check_cldr_names.py " + path;
    EXPECT_EQ(std::system(command.c_str()), 0);
    unlink(path);
}

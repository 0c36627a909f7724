// links: common
// The translations: the compiled catalogues lang/CODE.mo (made by GNU msgfmt from po/) read
// back, English where a text is not translated, the pseudo-language's marks, and
// catalogues that are damaged refused.
#include "common/messages.h"

#include "tests/unit/tool_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

static std::string Catalogue(const char* code)
{
    return ReadWholeFile(std::string(DOVENAR_BINARY_DIR) + "/lang/" + code + ".mo");
}

// The prayers' names each language's authorities print (the sources are named in po/CODE.po).
TEST(MessageCatalogue, PrayerNamesOfEachLanguage)
{
    const struct { const char* code; const char* english; const char* translated; } kCases[] = {
        {"tr", "Fajr", "\xC4\xB0msak"},          // İmsak (Diyanet)
        {"tr", "Asr", "\xC4\xB0kindi"},          // İkindi
        {"id", "Fajr", "Subuh"},                 {"id", "Dhuhr", "Zuhur"},  {"id", "Asr", "Asar"},
        {"id", "Maghrib", "Magrib"},             {"id", "Isha", "Isya"},
        {"ms", "Sunrise", "Syuruk"},             {"ms", "Isha", "Isyak"},   // JAKIM
        {"bs", "Isha", "Jacija"},                {"bs", "Dhuhr", "Podne"},  // the Vaktija
        {"ar", "Maghrib", "\xD8\xA7\xD9\x84\xD9\x85\xD8\xBA\xD8\xB1\xD8\xA8"},   // المغرب
        {"de", "Sunrise", "Sonnenaufgang"},
    };
    for (const auto& c : kCases) {
        std::string bytes = Catalogue(c.code);
        ASSERT_FALSE(bytes.empty()) << c.code;
        const char* found = FindInCatalogue(bytes.data(), bytes.size(), c.english);
        ASSERT_NE(found, nullptr) << c.code << " " << c.english;
        EXPECT_STREQ(found, c.translated) << c.code << " " << c.english;
    }
}

TEST(MessageCatalogue, UntranslatedTextsStayEnglish)
{
    static std::string bytes = Catalogue("tr");
    ASSERT_TRUE(UseLanguage("tr", bytes.data(), bytes.size()));
    EXPECT_STREQ(Tr("Fajr"), "\xC4\xB0msak");
    EXPECT_STREQ(Tr("A text no catalogue has"), "A text no catalogue has");
    EXPECT_STREQ(Tr(""), "");   // the catalogue's header is no translation
    EXPECT_STREQ(LanguageNames()->code, "tr");
    EXPECT_FALSE(UsingEnglish());
    UseEnglish();
    EXPECT_STREQ(Tr("Fajr"), "Fajr");
    EXPECT_TRUE(UsingEnglish());
}

TEST(MessageCatalogue, DamagedCataloguesAreRefused)
{
    std::string good = Catalogue("fr");
    unsigned count = 0;
    ASSERT_TRUE(IsMessageCatalogue(good.data(), good.size(), &count));
    EXPECT_GT(count, 40u);
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string farOffset = good;
    // The first original's offset (the table of originals starts at byte 28).
    std::memset(&farOffset[28 + 4], 0x7f, 4);
    const struct { const char* what; std::string bytes; } kCases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 20)},
        {"cut in its strings", good.substr(0, good.size() / 2)},
        {"wrong magic", badMagic},
        {"an offset past the end", farOffset},
    };
    for (const auto& c : kCases) {
        EXPECT_FALSE(IsMessageCatalogue(c.bytes.data(), c.bytes.size(), nullptr)) << c.what;
        EXPECT_EQ(FindInCatalogue(c.bytes.data(), c.bytes.size(), "Fajr"), nullptr) << c.what;
        EXPECT_FALSE(UseLanguage("fr", c.bytes.data(), c.bytes.size())) << c.what;
    }
    EXPECT_STREQ(Tr("Fajr"), "Fajr");   // the refused catalogue left English in use
}

// Every text of the template in the pseudo-language: no ASCII letter outside a printf
// directive, and at least 40% longer (in characters) than the English.
TEST(MessageCatalogue, PseudoLanguageMarksEveryText)
{
    std::string pseudo = Catalogue("qps");
    std::string pot = ReadWholeFile(std::string(DOVENAR_SOURCE_DIR) + "/po/dovenar.pot");
    ASSERT_FALSE(pseudo.empty());
    int checked = 0;
    for (size_t at = pot.find("\nmsgid \""); at != std::string::npos; at = pot.find("\nmsgid \"", at + 1)) {
        size_t start = at + 8, end = pot.find("\"\n", start);
        std::string english = pot.substr(start, end - start);
        if (english.empty() || english.find('\\') != std::string::npos) continue;   // multi-line texts
        const char* text = FindInCatalogue(pseudo.data(), pseudo.size(), english.c_str());
        ASSERT_NE(text, nullptr) << english;
        int characters = 0, englishCharacters = 0;
        for (const char* p = text; *p; ++p) characters += ((unsigned char)*p & 0xC0) != 0x80;
        for (char c : english) englishCharacters += ((unsigned char)c & 0xC0) != 0x80;
        EXPECT_GE(characters * 10, englishCharacters * 14) << english << " -> " << text;
        for (const char* p = text; *p; ++p) {
            if (*p == '%') {   // skip the directive: flags, width, precision, length, conversion
                ++p;
                while (*p && std::strchr("-+ #0123456789.", *p)) ++p;
                while (*p && std::strchr("hlLzjt", *p)) ++p;
                continue;
            }
            EXPECT_FALSE((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')) << english << " -> " << text;
        }
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

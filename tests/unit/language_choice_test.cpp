// links: common
// The language shown: the user's choice, else Windows' (language identifiers as
// Microsoft's [MS-LCID] lists them), else English; its catalogue read from lang/CODE.mo.
#include "common/language_choice.h"
#include "common/messages.h"

#include <gtest/gtest.h>

TEST(LanguageChoice, WindowsLanguageIdentifiers)
{
    const struct { unsigned id; const char* code; } kCases[] = {
        {0x0401, "ar"}, {0x0C01, "ar"},   // ar-SA, ar-EG
        {0x0420, "ur"}, {0x0429, "fa"}, {0x041F, "tr"}, {0x0421, "id"},
        {0x043E, "ms"}, {0x083E, "ms"},   // ms-MY, ms-BN
        {0x0445, "bn"}, {0x0845, "bn"},   // bn-IN, bn-BD
        {0x141A, "bs"}, {0x201A, "bs"},   // bs-Latn-BA, bs-Cyrl-BA
        {0x041A, "en"}, {0x081A, "en"},   // hr-HR, sr-Latn-CS: not ours
        {0x040C, "fr"}, {0x0407, "de"}, {0x0409, "en"}, {0x0419, "en"},   // ru-RU: not ours
    };
    for (const auto& c : kCases) EXPECT_STREQ(LanguageOfWindowsId(c.id), c.code) << std::hex << c.id;
}

TEST(LanguageChoice, ChoiceBeforeWindows)
{
    EXPECT_STREQ(ChooseLanguage("fa", 0x041F), "fa");
    EXPECT_STREQ(ChooseLanguage("", 0x041F), "tr");
    EXPECT_STREQ(ChooseLanguage(nullptr, 0x0401), "ar");
    EXPECT_STREQ(ChooseLanguage("xx", 0x0407), "de");   // a choice we no longer have
}

TEST(LanguageChoice, CatalogueFromTheProgramDirectory)
{
    ASSERT_TRUE(LoadLanguageFromDirectory(DOVENAR_BINARY_DIR, "ms", false));
    EXPECT_STREQ(Tr("Isha"), "Isyak");
    EXPECT_FALSE(LoadLanguageFromDirectory(DOVENAR_BINARY_DIR "/no-such-folder", "tr", false));
    EXPECT_STREQ(Tr("Isha"), "Isha");   // English after a missing file
    EXPECT_STREQ(LanguageFilePath("C:\\Dovenar", "tr").c_str(), "C:\\Dovenar/lang/tr.mo");
    ASSERT_TRUE(LoadLanguageFromDirectory(DOVENAR_BINARY_DIR, "en", true));
    EXPECT_TRUE(WesternDigits());
    SetWesternDigits(false);
}

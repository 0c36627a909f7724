// The language of a first start (no language chosen in the settings) follows Windows'
// user interface language, which Wine takes from LANG: run with LANG=tr_TR.UTF-8 the
// windows speak Turkish, with a locale the host does not have (LANG=xx) English. ctest
// runs this program twice, with LANG and DOVENAR_EXPECTED_LANGUAGE set (see
// CMakeLists.txt): Wine gives a program started from Linux the locale of its LANG, and
// every program started by that one the same, whatever the environment it is given.
// clock: 2024-03-20 15:00:00 Europe/Istanbul
#include "tests/gui/language_install.h"

#include "dovenar/resources/resource.h"

#include <cstring>
#include <string>

static const int kTodayTab = 5;
static const unsigned kTurkishTurkey = 0x041F;   // LANGID: LANG_TURKISH, SUBLANG_TURKISH_TURKEY

// What the windows say in each expected language: the Today tab (ANSI, the code pages of
// both hold it) and "Create Praying Times" (po/tr.po's translations).
struct ExpectedLanguage {
    const char* code;
    const char* todayTab;
    const wchar_t* create;
};
static const ExpectedLanguage kExpected[] = {
    {"tr", "Bug\xFCn", L"Namaz vakitlerini olu\x015Ftur"},
    {"en", "Today", L"Create Praying Times"},
};

static void FirstStartFollowsLang()
{
    char code[16] = "", lang[64] = "";
    GetEnvironmentVariableA("LANG", lang, sizeof lang);
    REQUIRE(GetEnvironmentVariableA("DOVENAR_EXPECTED_LANGUAGE", code, sizeof code) > 0);
    const ExpectedLanguage* expected = nullptr;
    for (const ExpectedLanguage& e : kExpected)
        if (std::strcmp(e.code, code) == 0) expected = &e;
    REQUIRE(expected != nullptr);
    std::printf("  LANG=%s: Windows' user interface language %04x\n", lang, GetUserDefaultUILanguage());
    // Without the host's locale (scripts/setup makes it) Wine falls back to English.
    if (std::strcmp(code, "tr") == 0) CHECK_EQ((unsigned)GetUserDefaultUILanguage(), kTurkishTurkey);

    MakeLanguageScreenshotFolder();
    TestProgram program;
    char directory[32];   // one of its own per run: ctest runs both at once
    std::snprintf(directory, sizeof directory, "first-%s", code);
    REQUIRE(StartWithLanguage(&program, directory, nullptr));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    HWND page = nullptr;
    REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr; }));
    char today[64] = "";
    GetTabText(&program, tab, kTodayTab, today, sizeof today);
    if (!CHECK(std::strcmp(today, expected->todayTab) == 0)) std::printf("  the Today tab says \"%s\"\n", today);
    CHECK(WideControlText(GetDlgItem(page, IDC_CREATE_REPORT)) == expected->create);
    // The language box says that Windows' language is followed.
    CHECK_EQ((int)SendMessageW(GetDlgItem(page, IDC_LANGUAGE), CB_GETCURSEL, 0, 0), 0);
    char name[64];
    std::snprintf(name, sizeof name, "lang\\from-LANG-%s-options", code);
    CHECK(SaveScreenshot(program.window, name));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"FirstStartFollowsLang", FirstStartFollowsLang},
};
GUI_TEST_MAIN(kTests)

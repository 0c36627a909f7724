// A first start in a fresh folder on a computer in India: the options page asks for the
// place, with the computer's zone taken ("Get" done once) and the nearest listed town of
// that zone proposed; the built-in Sampletown is not taken for the user's, so its noon
// (12:06 on its UTC+1 clock, 16:36 in India) passes without a reminder, on this start
// and the next, until a town is chosen.
// clock: 2024-03-20 16:35:50 Asia/Kolkata
#include "tests/gui/settings_bytes.h"
#include "tests/gui/zone_test_steps.h"

static const int kTodayTab = 5;
static const char kPrompt[] =
    "Welcome! Where do you pray? A town of your computer's time zone is proposed: check "
    "it, or choose or type yours, then click Create Praying Times. Reminders start then.";

static HWND OpenToday(ZonePage* options)
{
    SelectTab(options->tab, kTodayTab);
    HWND page = nullptr;
    WaitFor([&] { return (page = FindPage(options->tab)) != nullptr && GetDlgItem(page, IDC_TODAY_NEXT) != nullptr; });
    return page;
}

static void TheFirstStartAsksAndDoesNotRemind()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    CHECK_STREQ(BoxText(options.page, IDC_PLACE_PROMPT).c_str(), kPrompt);
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Asia/Kolkata (UTC+05:30)");
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "5:30");
    // tzdata's zone.tab places Asia/Kolkata at 22 32 N 88 22 E: the listed Kolkata.
    CHECK_STREQ(BoxText(options.page, IDC_TOWN_NAME).c_str(), "Kolkata, India");
    CHECK_STREQ(BoxText(options.page, IDC_LATITUDE).c_str(), "22.57");
    CHECK_STREQ(BoxText(options.page, IDC_LONGITUDE).c_str(), "88.37");
    HWND towns = GetDlgItem(options.page, IDC_TOWN_LIST);
    CHECK_STREQ(ComboItem(towns, (int)SendMessageA(towns, CB_GETCURSEL, 0, 0)).c_str(), "Kolkata, India");
    CHECK(SaveScreenshot(options.program.window, "options_first_start"));

    // Sampletown's noon passes: no reminder (the mark moves on to the afternoon).
    HWND today = OpenToday(&options);
    REQUIRE(today != nullptr);
    CHECK(WaitFor([&] { return BoxText(today, IDC_TODAY_MARK1 + 3) == "<- next"; }, 90000));
    Sleep(11000);   // two more looks at the clock
    CHECK_STREQ(BoxText(today, IDC_TODAY_REMINDED).c_str(), "");
    CHECK(CloseProgram(&options.program));
    // Nothing proposed was kept: the file holds the built-in place alone.
    std::string settings = FileOf(options.program.directory, "varkel.cfg");
    CHECK(settings == std::string((const char*)SettingsBytes(45.49, 15.59, "Sampletown", 1).data(), 280));

    // The next start still asks; choosing a town confirms it, and the page's own
    // instructions come back.
    REQUIRE(ReopenOptions(&options));
    CHECK_STREQ(BoxText(options.page, IDC_PLACE_PROMPT).c_str(), kPrompt);
    towns = GetDlgItem(options.page, IDC_TOWN_LIST);
    int delhi = -1;
    for (int i = 0; i < ComboCount(towns) && delhi < 0; ++i)
        if (ComboItem(towns, i) == "New Delhi, India") delhi = i;
    REQUIRE(delhi >= 0);
    ChooseComboItem(towns, delhi);
    CHECK(WaitFor([&] { return BoxText(options.page, IDC_TOWN_NAME) == "New Delhi, India"; }));
    CHECK(Holds(BoxText(options.page, IDC_PLACE_PROMPT), "Select your town in the box above."));
    CHECK(CloseProgram(&options.program));
    settings = FileOf(options.program.directory, "varkel.cfg");
    CHECK(settings.compare(16, 17, "New Delhi, India\0", 17) == 0);
}

static const GuiTest kTests[] = {
    {"TheFirstStartAsksAndDoesNotRemind", TheFirstStartAsksAndDoesNotRemind},
};
GUI_TEST_MAIN(kTests)

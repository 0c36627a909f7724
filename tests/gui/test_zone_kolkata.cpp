// The options page in India (UTC+5:30, no summer time): New Delhi chosen from the town
// list brings its zone and the table is on +5:30; "Get" keeps the half hour; the
// chooser's list follows what is typed; the zone and the offset outlive a restart.
// clock: 2024-06-15 10:00:00 Asia/Kolkata
#include "tests/gui/zone_test_steps.h"

static int FindTown(HWND towns, const char* name)
{
    for (int i = 0; i < ComboCount(towns); ++i)
        if (ComboItem(towns, i) == name) return i;
    return -1;
}

static void NewDelhiFromTheTownListIsOnFiveThirty()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    HWND towns = GetDlgItem(options.page, IDC_TOWN_LIST);
    int delhi = FindTown(towns, "New Delhi, India");
    REQUIRE(delhi >= 0);
    ChooseComboItem(towns, delhi);
    CHECK(WaitFor([&] { return BoxText(options.page, IDC_TOWN_NAME) == "New Delhi, India"; }));
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Asia/Kolkata (UTC+05:30)");
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "5:30");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(), "No summer time (UTC+05:30).");
    CHECK(SaveScreenshot(options.program.window, "options_zone_new_delhi"));
    std::string inZone = CreateReport(&options);

    // The same place on the plain offsets: 5:30 gives the same table, 5 one that is
    // half an hour earlier every day.
    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "5:30");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Asia/Kolkata (UTC+05:30)");   // the zone's own offset
    SetText(GetDlgItem(options.page, IDC_ZONE), "");   // emptied: the plain offset holds
    std::string halfHour = CreateReport(&options);
    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "5");
    std::string wholeHours = CreateReport(&options);
    CHECK(inZone == halfHour);
    std::vector<ReportDay> zoneDays = ReportDays(inZone), hourDays = ReportDays(wholeHours);
    REQUIRE(CHECK_EQ((int)zoneDays.size(), 30) && CHECK_EQ((int)hourDays.size(), 30));
    for (int day = 1; day <= 30; ++day) CHECK(DayShiftedBy(zoneDays, hourDays, day, 30, 1));
    CHECK(CloseProgram(&options.program));
}

static void GetKeepsTheHalfHourAndNamesTheZone()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "9");
    CHECK(ClickHandled(GetDlgItem(options.page, IDC_GET_TIME_ZONE)));   // no message box
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "5:30");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Asia/Kolkata (UTC+05:30)");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(), "No summer time (UTC+05:30).");
    CHECK(CloseProgram(&options.program));
}

// Typing shrinks the list to the zones that match, an old name finds its zone, and a
// text that names no zone is refused by "Create Praying Times".
static void TheListFollowsWhatIsTyped()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    HWND zones = GetDlgItem(options.page, IDC_ZONE);
    CHECK(ComboCount(zones) > 300);
    TypeInZoneBox(options.page, "kolk");
    CHECK(WaitFor([&] { return ComboCount(zones) == 1; }));
    CHECK_STREQ(ComboItem(zones, 0).c_str(), "Asia/Kolkata (UTC+05:30)");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "kolk");   // the typed text stays
    CHECK(SaveScreenshot(options.program.window, "options_zone_typing"));
    ChooseComboItem(zones, 0);
    CHECK(WaitFor([&] { return BoxText(options.page, IDC_ZONE) == "Asia/Kolkata (UTC+05:30)"; }));
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "5:30");

    TypeInZoneBox(options.page, "Asia/Calcutta");
    CHECK(WaitFor([&] { return ComboCount(zones) >= 1 && ComboItem(zones, 0) == "Asia/Kolkata (UTC+05:30)"; }));
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(), "No summer time (UTC+05:30).");

    TypeInZoneBox(options.page, "Atlantis");
    CHECK(WaitFor([&] { return ComboCount(zones) == 0; }));
    PostClick(GetDlgItem(options.page, IDC_CREATE_REPORT));
    HWND box = WaitForMessageBox(&options.program);
    REQUIRE(box != nullptr);
    char text[512];
    GetMessageBoxText(box, text, sizeof text);
    CHECK(Holds(text, "not one of the list"));
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));
    CHECK_EQ(SelectedTab(options.tab), 0);
    CHECK(CloseProgram(&options.program));
}

// The record keeps whole hours cut toward zero; the zone and the minutes go in the
// block after it; the next start shows them again.
static void ZoneAndMinutesOutliveARestart()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    CHECK(ClickHandled(GetDlgItem(options.page, IDC_GET_TIME_ZONE)));
    CreateReport(&options);
    CHECK(CloseProgram(&options.program));
    std::string settings = FileOf(options.program.directory, "varkel.cfg");
    REQUIRE(settings.size() > 280u);
    std::int32_t hours = 0;
    std::memcpy(&hours, settings.data() + 276, 4);
    CHECK_EQ(hours, 5);
    CHECK(settings.compare(280, 4, "DVB1") == 0);
    CHECK(Holds(settings.substr(280), "Asia/Kolkata"));

    REQUIRE(ReopenOptions(&options));
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Asia/Kolkata (UTC+05:30)");
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "5:30");
    // A plain offset west of Greenwich with minutes: -3 in the record.
    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "-3:30");
    CreateReport(&options);
    CHECK(CloseProgram(&options.program));
    settings = FileOf(options.program.directory, "varkel.cfg");
    REQUIRE(settings.size() > 280u);
    std::memcpy(&hours, settings.data() + 276, 4);
    CHECK_EQ(hours, -3);
    CHECK(!Holds(settings.substr(280), "Asia/Kolkata"));

    REQUIRE(ReopenOptions(&options));
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "-3:30");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(), "No zone chosen: the offset above holds all month.");
    CHECK(CloseProgram(&options.program));
}

// "Save this Town info" writes the zone chosen as the line's fourth field; the town
// chosen again on the next start brings it back.
static void ASavedTownKeepsItsZone()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    HWND zones = GetDlgItem(options.page, IDC_ZONE);
    TypeInZoneBox(options.page, "kolk");
    CHECK(WaitFor([&] { return ComboCount(zones) == 1; }));
    ChooseComboItem(zones, 0);
    SetText(GetDlgItem(options.page, IDC_TOWN_NAME), "Riverbank");
    SetText(GetDlgItem(options.page, IDC_LATITUDE), "13.08");
    SetText(GetDlgItem(options.page, IDC_LONGITUDE), "80.27");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Asia/Kolkata (UTC+05:30)");   // coordinates keep it
    CHECK(ClickHandled(GetDlgItem(options.page, IDC_SAVE_TOWN)));   // no message: saved
    std::string list = FileOf(options.program.directory, "ptdata.txt");
    const std::string line = "\r\nRiverbank;13.08;80.27;Asia/Kolkata;\r\n";
    CHECK(list.size() > line.size() && list.compare(list.size() - line.size(), line.size(), line) == 0);
    // A plain offset made the one in use: the next start chooses the town, which brings
    // its zone.
    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "2");
    CreateReport(&options);
    CHECK(CloseProgram(&options.program));

    REQUIRE(ReopenOptions(&options));
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "");
    HWND towns = GetDlgItem(options.page, IDC_TOWN_LIST);
    int riverbank = FindTown(towns, "Riverbank");
    REQUIRE(riverbank >= 0);
    ChooseComboItem(towns, riverbank);
    CHECK(WaitFor([&] { return BoxText(options.page, IDC_ZONE) == "Asia/Kolkata (UTC+05:30)"; }));
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "5:30");
    CHECK(CloseProgram(&options.program));
}

static const GuiTest kTests[] = {
    {"ASavedTownKeepsItsZone", ASavedTownKeepsItsZone},
    {"NewDelhiFromTheTownListIsOnFiveThirty", NewDelhiFromTheTownListIsOnFiveThirty},
    {"GetKeepsTheHalfHourAndNamesTheZone", GetKeepsTheHalfHourAndNamesTheZone},
    {"TheListFollowsWhatIsTyped", TheListFollowsWhatIsTyped},
    {"ZoneAndMinutesOutliveARestart", ZoneAndMinutesOutliveARestart},
};
GUI_TEST_MAIN(kTests)

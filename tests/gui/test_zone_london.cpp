// The options page in London in summer: "Get" names the zone and says summer time is
// on, with no message box; a zone's table follows the clock day by day across the
// changes of March and October (each day equals the plain offset then in force).
// clock: 2024-06-15 10:00:00 Europe/London
#include "tests/gui/zone_test_steps.h"

static void GetNamesTheZoneInSummer()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    CHECK(ClickHandled(GetDlgItem(options.page, IDC_GET_TIME_ZONE)));   // no message box
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "1");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Europe/London (UTC+01:00)");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(), "Summer time is in force now (UTC+01:00).");
    CHECK(SaveScreenshot(options.program.window, "options_zone_get_london"));
    CHECK(CloseProgram(&options.program));
}

// The month's table of the zone and of the plain offsets 0 and 1, for a month of 2024.
struct MonthTables {
    std::vector<ReportDay> zone, winter, summer;
};

// The month's report (the page made anew shows the clock's month again).
static std::vector<ReportDay> MonthReport(ZonePage* options, int month)
{
    ChooseComboItem(GetDlgItem(options->page, IDC_MONTH), month - 1);
    ChooseComboItem(GetDlgItem(options->page, IDC_YEAR), 0);   // 2024, the clock's year
    return ReportDays(CreateReport(options));
}

static bool MakeMonthTables(ZonePage* options, int month, MonthTables* tables)
{
    TypeInZoneBox(options->page, "Europe/London");
    HWND zones = GetDlgItem(options->page, IDC_ZONE);
    if (!CHECK(WaitFor([&] { return ComboCount(zones) == 1; }))) return false;
    ChooseComboItem(zones, 0);
    tables->zone = MonthReport(options, month);
    SetText(GetDlgItem(options->page, IDC_ZONE), "");   // the zone let go: the offset holds
    SetText(GetDlgItem(options->page, IDC_TIME_ZONE), "0");
    tables->winter = MonthReport(options, month);
    SetText(GetDlgItem(options->page, IDC_TIME_ZONE), "1");
    tables->summer = MonthReport(options, month);
    return CHECK_EQ((int)tables->zone.size(), 31) && CHECK_EQ((int)tables->winter.size(), 31) &&
           CHECK_EQ((int)tables->summer.size(), 31);
}

static void TheTableFollowsTheClockChanges()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    // Summer time from 31 March 2024 (01:00 UTC) to 27 October 2024 (01:00 UTC): every
    // time of those days is after the change, so each day is wholly one offset.
    MonthTables march;
    REQUIRE(MakeMonthTables(&options, 3, &march));
    for (int day = 1; day <= 31; ++day) {
        const std::vector<ReportDay>& expected = day < 31 ? march.winter : march.summer;
        CHECK_STREQ(march.zone[day - 1].line.c_str(), expected[day - 1].line.c_str());
    }
    MonthTables october;
    REQUIRE(MakeMonthTables(&options, 10, &october));
    for (int day = 1; day <= 31; ++day) {
        const std::vector<ReportDay>& expected = day < 27 ? october.summer : october.winter;
        CHECK_STREQ(october.zone[day - 1].line.c_str(), expected[day - 1].line.c_str());
    }
    CHECK(CloseProgram(&options.program));
}

static const GuiTest kTests[] = {
    {"GetNamesTheZoneInSummer", GetNamesTheZoneInSummer},
    {"TheTableFollowsTheClockChanges", TheTableFollowsTheClockChanges},
};
GUI_TEST_MAIN(kTests)

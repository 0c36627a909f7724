// A refused offset costs nothing: with Europe/London chosen in summer, an offset of 15
// hours is refused and the zone stays; 0 typed after it still gives the zone's clock
// (London's noon near 13:01 summer time, not 12:01), and the zone is kept for the next
// start. An offset the zone never shows lets it go.
// clock: 2024-06-15 10:00:00 Europe/London
#include "tests/gui/zone_test_steps.h"

// "Create Praying Times" refused: its message box, read and dismissed.
static std::string RefusedCreate(ZonePage* options)
{
    PostClick(GetDlgItem(options->page, IDC_CREATE_REPORT));
    HWND box = WaitForMessageBox(&options->program);
    if (box == nullptr) return "<no message box>";
    char text[512];
    GetMessageBoxText(box, text, sizeof text);
    DismissMessageBox(box);
    WaitFor([&] { return !IsWindow(box); });
    return text;
}

// Dhuhr of 15 June in minutes after midnight, from a report of June.
static int JuneDhuhr(const std::string& report)
{
    std::vector<ReportDay> days = ReportDays(report);
    return days.size() >= 15 ? days[14].minutes[2] : -1;
}

static void ARefusedOffsetKeepsTheZone()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    SetText(GetDlgItem(options.page, IDC_LATITUDE), "51.5");
    SetText(GetDlgItem(options.page, IDC_LONGITUDE), "-0.12");
    TypeInZoneBox(options.page, "Europe/London");
    HWND zones = GetDlgItem(options.page, IDC_ZONE);
    REQUIRE(WaitFor([&] { return ComboCount(zones) == 1; }));
    ChooseComboItem(zones, 0);
    REQUIRE(CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Europe/London (UTC+01:00)"));

    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "15");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Europe/London (UTC+01:00)");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(),
                "The clock of Europe/London holds; empty the zone box to use the offset all month.");
    CHECK(SaveScreenshot(options.program.window, "options_zone_offset_typed"));
    CHECK(Holds(RefusedCreate(&options), "The time zone must be an offset"));
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Europe/London (UTC+01:00)");

    // 0 is taken, and the zone's clock holds: London's solar noon on 15 June is about
    // 12:01 UTC (0.12 degrees west, the equation of time near zero then), 13:01 on the
    // summer clock.
    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "0");
    int dhuhr = JuneDhuhr(CreateReport(&options));
    CHECK(dhuhr >= 13 * 60 && dhuhr <= 13 * 60 + 8);
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Europe/London (UTC+01:00)");
    CHECK(CloseProgram(&options.program));

    REQUIRE(ReopenOptions(&options));
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "Europe/London (UTC+01:00)");
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "1");

    // An offset London's clock never shows is a plain offset: the zone is let go.
    SetText(GetDlgItem(options.page, IDC_TIME_ZONE), "10");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(), "No zone chosen: the offset above holds all month.");
    dhuhr = JuneDhuhr(CreateReport(&options));
    CHECK(dhuhr >= 22 * 60 && dhuhr <= 22 * 60 + 8);
    CHECK(CloseProgram(&options.program));
}

static const GuiTest kTests[] = {
    {"ARefusedOffsetKeepsTheZone", ARefusedOffsetKeepsTheZone},
};
GUI_TEST_MAIN(kTests)

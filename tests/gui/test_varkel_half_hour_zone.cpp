// The companion's "Get" in a zone with a half-hour offset: the half hour is kept.
// clock: 2024-06-15 10:00:00 Asia/Kolkata
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "varkel/resources/resource.h"

static const int kCreateButton = IDC_CREATE_TIMES_BUTTON;
static const int kTimeZone = IDC_TIME_ZONE, kCancel = IDC_CANCEL, kGet = IDC_GET_TIME_ZONE;

static void GetKeepsTheHalfHourOfTheBias()
{
    TestProgram program;
    REQUIRE(MakeFreshDirectory("program", program.directory) && InstallProgram("varkel", program.directory));
    char exe[MAX_PATH];
    JoinPath(exe, program.directory, "varkel.exe");
    REQUIRE(StartProgram(&program, exe, program.directory, "VivadezAvizu", "Varkel"));
    PostClick(GetDlgItem(program.window, kCreateButton));
    HWND dialog = nullptr;
    WaitFor([&] { return (dialog = FindTopWindow(program.process.dwProcessId, "#32770", "Varkel - Praying times")) != nullptr; });
    REQUIRE(dialog != nullptr);
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    CHECK_EQ(zone.Bias, -330);   // the zone this test runs in
    Click(GetDlgItem(dialog, kGet));
    char text[32];
    GetText(GetDlgItem(dialog, kTimeZone), text, sizeof text);
    CHECK_STREQ(text, "5.50");
    PostClick(GetDlgItem(dialog, kCancel));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"GetKeepsTheHalfHourOfTheBias", GetKeepsTheHalfHourOfTheBias},
};

GUI_TEST_MAIN(kTests)

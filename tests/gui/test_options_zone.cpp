// "Get" on the options page in a zone of 3 1/2 hours west of Greenwich (bias 210 minutes,
// standard time): the whole hours of the zone, -3; the half hour is lost.
// clock: 2031-01-15 10:00:00 America/St_Johns
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

static const int kTabControlId = IDC_TAB;
static const int kGet = IDC_GET_TIME_ZONE, kTimeZone = IDC_TIME_ZONE;

static void GetGivesTheWholeHoursOfTheZone()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = FindPage(GetDlgItem(program.window, kTabControlId));
    REQUIRE(page != nullptr && GetDlgItem(page, kGet) != nullptr);
    DWORD_PTR result;
    // Standard time: no message box, so the click returns when it has been handled.
    CHECK(SendMessageTimeoutA(GetDlgItem(page, kGet), BM_CLICK, 0, 0, SMTO_NORMAL, kWindowTimeoutMs, &result));
    char text[32];
    GetText(GetDlgItem(page, kTimeZone), text, sizeof text);
    CHECK_STREQ(text, "-3");
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"GetGivesTheWholeHoursOfTheZone", GetGivesTheWholeHoursOfTheZone},
};
GUI_TEST_MAIN(kTests)

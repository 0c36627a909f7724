// "Get" on the options page in a zone 3 1/2 hours west of Greenwich (bias 210 minutes,
// standard time): the minutes are kept, and the zone is named.
// clock: 2031-01-15 10:00:00 America/St_Johns
#include "tests/gui/zone_test_steps.h"

static void GetKeepsTheMinutesWestOfGreenwich()
{
    ZonePage options;
    REQUIRE(OpenOptions(&options));
    // Standard time: no message box, so the click returns when it has been handled.
    CHECK(ClickHandled(GetDlgItem(options.page, IDC_GET_TIME_ZONE)));
    CHECK_STREQ(BoxText(options.page, IDC_TIME_ZONE).c_str(), "-3:30");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE).c_str(), "America/St_Johns (UTC-03:30)");
    CHECK_STREQ(BoxText(options.page, IDC_ZONE_STATUS).c_str(),
                "Standard time now (UTC-03:30); summer time in other months.");
    CHECK(CloseProgram(&options.program));
}

static const GuiTest kTests[] = {
    {"GetKeepsTheMinutesWestOfGreenwich", GetKeepsTheMinutesWestOfGreenwich},
};
GUI_TEST_MAIN(kTests)

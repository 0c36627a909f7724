// Sydney (33 52 S, 151 12 E, zone 10, "Daylight saving time" checked) made on a
// computer set to Paris: with Australia/Sydney chosen in the companion, noon falls on
// Sydney's clock in June (standard time) and December (summer time), as an independent
// sun (tests/unit/reference_sun.h) and Sydney's tz rules put it; without a zone, the
// Paris computer's rules are not applied to Sydney's offset. The place, the zone and the
// daylight choice come back at the next start, from the companion's own file. A
// decimal in a whole-degrees box and an empty town name are refused. Paris's chosen
// high-latitude rule reaches the report and is kept across a restart.
// clock: 2024-06-15 10:00:00 Europe/Paris
#include "tests/gui/companion_dialog_steps.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/unit/reference_sun.h"

#include "varkel/resources/resource.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>


// A place typed into the dialog: hemisphere buttons, name, degrees and minutes, zone.
struct TypedPlace {
    int hemisphere, side;
    const char *town, *latitudeDegrees, *latitudeMinutes, *longitudeDegrees, *longitudeMinutes, *timeZone;
};

static void TypePlace(HWND dialog, const TypedPlace& place)
{
    Click(GetDlgItem(dialog, place.hemisphere));
    Click(GetDlgItem(dialog, place.side));
    SetText(GetDlgItem(dialog, IDC_TOWN_NAME), place.town);
    SetText(GetDlgItem(dialog, IDC_LATITUDE_DEGREES), place.latitudeDegrees);
    SetText(GetDlgItem(dialog, IDC_LATITUDE_MINUTES), place.latitudeMinutes);
    SetText(GetDlgItem(dialog, IDC_LONGITUDE_DEGREES), place.longitudeDegrees);
    SetText(GetDlgItem(dialog, IDC_LONGITUDE_MINUTES), place.longitudeMinutes);
    SetText(GetDlgItem(dialog, IDC_TIME_ZONE), place.timeZone);
}

static void TypeSydney(HWND dialog)
{
    TypePlace(dialog, {IDC_SOUTH, IDC_EAST, "Sydney", "33", "52", "151", "12", "10"});
    if (!BoxChecked(dialog, IDC_DAYLIGHT)) Click(GetDlgItem(dialog, IDC_DAYLIGHT));
}

// "Create Times" for the month of 2024; the noon of day 15 in minutes on the report's
// 12-hour clock (0..719), or -1.
static int NoonOfThe15th(TestProgram* program, HWND dialog, int month)
{
    ChooseComboItem(GetDlgItem(dialog, IDC_MONTH_LIST), month - 1);
    ChooseComboItem(GetDlgItem(dialog, IDC_YEAR_LIST), 0);
    PostClick(GetDlgItem(dialog, IDC_CREATE_TIMES));
    HWND box = WaitForOwnedBox(program, dialog);
    if (!CHECK(box != nullptr)) return -1;
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    std::string report = FileText(program->directory, "ptimes.dat");
    size_t start = 0;
    while (start < report.size()) {
        size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(start, end - start);
        start = end + 1;
        int day, h[3], m[3];
        char weekday[8];
        if (std::sscanf(line.c_str(), "%d %7s %d:%d %d:%d %d:%d", &day, weekday, &h[0], &m[0], &h[1], &m[1], &h[2],
                        &m[2]) == 8 &&
            day == 15)
            return (h[2] * 60 + m[2]) % 720;
    }
    return -1;
}

// The sun's transit over 151 12 E on 15 June or December 2024 on a clock `hours` ahead
// of UT, in minutes on the 12-hour clock.
static int ReferenceNoon(int month, int hours)
{
    double jd = reference_sun::Transit(reference_sun::JulianDateAt0h(2024, month, 15) + 0.5 - 10.0 / 24.0, 151.2);
    double ut = (jd - reference_sun::JulianDateAt0h(2024, month, 15)) * 24.0;
    double local = std::fmod(ut + hours + 48.0, 12.0);
    return (int)std::floor(local * 60.0);
}

static bool Near(int minutes, int reference, int slack)
{
    int difference = minutes - reference;
    if (difference > 360) difference -= 720;
    if (difference < -360) difference += 720;
    if (difference < -slack || difference > slack) {
        std::printf("  noon %d:%02d, reference %d:%02d\n", minutes / 60, minutes % 60, reference / 60, reference % 60);
        return false;
    }
    return true;
}

static const int kSlackMinutes = 3;   // the report's minutes and its own sun

static void SydneyOnAParisComputer()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenCompanionDialog(&program);
    REQUIRE(dialog != nullptr);
    TypeSydney(dialog);
    // No zone chosen and Sydney's offset: Paris's rules are not Sydney's.
    CHECK_STREQ(ControlText(dialog, IDC_DAYLIGHT_RULES).c_str(),
                "No summer time hour: the offset is not this computer's. Choose the place's zone below.");
    // The zone found by typing its city, chosen from the list.
    HWND zones = GetDlgItem(dialog, IDC_ZONE);
    HWND edit = FindWindowExA(zones, nullptr, "Edit", nullptr);
    SetText(edit, "");
    for (const char* c = "sydney"; *c; ++c) PostMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)*c, 1);
    // All six keys handled before the list is read ("syd" alone already lists one zone).
    REQUIRE(WaitFor([&] {
        char typed[64];
        GetText(edit, typed, sizeof typed);
        return std::strcmp(typed, "sydney") == 0;
    }));
    REQUIRE(WaitFor([&] { return ComboCount(zones) == 1; }));
    ChooseComboItem(zones, 0);
    CHECK(WaitFor([&] { return ControlText(dialog, IDC_ZONE) == "Australia/Sydney (UTC+10:00)"; }));
    CHECK(ControlText(dialog, IDC_TIME_ZONE).rfind("10", 0) == 0);
    CHECK_STREQ(ControlText(dialog, IDC_DAYLIGHT_RULES).c_str(), "Summer time by the rules of Australia/Sydney.");
    CHECK(SaveScreenshot(dialog, "varkel_dialog_zone"));
    // June: standard time (UTC+10); December: summer time (UTC+11), tz rules of Sydney.
    CHECK(Near(NoonOfThe15th(&program, dialog, 6), ReferenceNoon(6, 10), kSlackMinutes));
    dialog = OpenCompanionDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK(Near(NoonOfThe15th(&program, dialog, 12), ReferenceNoon(12, 11), kSlackMinutes));
    CHECK(CloseProgram(&program));
    CHECK(!FileExists(PathIn(program.directory, "varkel.cfg").c_str()));   // the main program's file

    // The next start: the place, the zone and the daylight choice as they were.
    char exe[MAX_PATH];
    JoinPath(exe, program.directory, "varkel.exe");
    REQUIRE(StartProgram(&program, exe, program.directory, "VivadezAvizu", "Varkel"));
    dialog = OpenCompanionDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK_STREQ(ControlText(dialog, IDC_TOWN_NAME).c_str(), "Sydney");
    CHECK(BoxChecked(dialog, IDC_SOUTH) && BoxChecked(dialog, IDC_EAST) && BoxChecked(dialog, IDC_DAYLIGHT));
    CHECK_STREQ(ControlText(dialog, IDC_LATITUDE_DEGREES).c_str(), "33");
    CHECK_STREQ(ControlText(dialog, IDC_LONGITUDE_MINUTES).c_str(), "12");
    CHECK_STREQ(ControlText(dialog, IDC_ZONE).c_str(), "Australia/Sydney (UTC+10:00)");
    CHECK_STREQ(ControlText(dialog, IDC_DAYLIGHT_RULES).c_str(), "Summer time by the rules of Australia/Sydney.");

    // Refused: a decimal in a whole-degrees box, an empty name; nothing is written.
    struct Refusal {
        int box;
        const char* text;
        const char* message;
    } refusals[] = {
        {IDC_LATITUDE_DEGREES, "48.85", "48.85 is not a whole number: type 48 degrees and 51 minutes."},
        {IDC_TOWN_NAME, "", "Please type the town name first."},
        {IDC_ZONE, "Atlantis", "The time zone is not one of the list."},
    };
    std::string before = FileText(program.directory, "ptimes.dat");
    for (const Refusal& r : refusals) {
        std::string kept = ControlText(dialog, r.box);
        SetText(GetDlgItem(dialog, r.box), r.text);
        PostClick(GetDlgItem(dialog, IDC_CREATE_TIMES));
        HWND box = WaitForOwnedBox(&program, dialog);
        REQUIRE(box != nullptr);
        char message[512];
        GetMessageBoxText(box, message, sizeof message);
        CHECK(std::strstr(message, r.message) != nullptr);
        if (r.box == IDC_LATITUDE_DEGREES) CHECK(SaveScreenshot(box, "varkel_decimal_refused"));
        DismissMessageBox(box);
        CHECK(WaitFor([&] { return !IsWindow(box); }));
        CHECK(IsWindow(dialog));
        SetText(GetDlgItem(dialog, r.box), kept.c_str());
    }
    CHECK(FileText(program.directory, "ptimes.dat") == before);
    PostClick(GetDlgItem(dialog, IDC_CANCEL));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

// A town of the town list beside the tool, typed while no zone is chosen, brings its
// zone (as choosing it does on the main program's options page); a town the list does
// not have leaves the box empty.
static void AListedTownBringsItsZone()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    REQUIRE(WriteText(program.directory, "ptdata.txt",
                      "Paris, France;48.87;2.33;Europe/Paris;\r\nSydney, Australia;-33.88;151.22;Australia/Sydney;\r\n"));
    HWND dialog = OpenCompanionDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK_STREQ(ControlText(dialog, IDC_ZONE).c_str(), "");
    SetText(GetDlgItem(dialog, IDC_TOWN_NAME), "Atlantis");
    CHECK_STREQ(ControlText(dialog, IDC_ZONE).c_str(), "");
    SetText(GetDlgItem(dialog, IDC_TOWN_NAME), "sydney");
    CHECK(WaitFor([&] { return ControlText(dialog, IDC_ZONE) == "Australia/Sydney (UTC+10:00)"; }));
    CHECK(ControlText(dialog, IDC_TIME_ZONE).rfind("10", 0) == 0);
    // Chosen, the zone stays when another listed town is typed.
    SetText(GetDlgItem(dialog, IDC_TOWN_NAME), "Paris, France");
    CHECK_STREQ(ControlText(dialog, IDC_ZONE).c_str(), "Australia/Sydney (UTC+10:00)");
    PostClick(GetDlgItem(dialog, IDC_CANCEL));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

// The main window: the program's icon, name and what it does above the two buttons, all
// centred; it may be minimised, not maximised.
static void TheWindowSaysWhatItIs()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND window = program.window;
    char caption[64];
    GetWindowTextA(window, caption, sizeof caption);
    CHECK_STREQ(caption, "Varkel");
    LONG style = GetWindowLongA(window, GWL_STYLE);
    CHECK((style & WS_MINIMIZEBOX) != 0);
    CHECK((style & (WS_MAXIMIZEBOX | WS_THICKFRAME)) == 0);
    RECT client;
    GetClientRect(window, &client);
    for (int id : {IDC_CREATE_TIMES_BUTTON, IDC_HIJRI_DATE_BUTTON}) {
        RECT place;
        GetWindowRect(GetDlgItem(window, id), &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        int left = place.left, right = client.right - place.right;
        CHECK(left - right <= 1 && right - left <= 1);
    }
    // Something is drawn above the buttons, left and right of the middle alike.
    Capture capture;
    REQUIRE(CaptureWindow(window, &capture));
    POINT corner = {0, 0};
    ClientToScreen(window, &corner);
    RECT frame;
    GetWindowRect(window, &frame);
    int cx = corner.x - frame.left, cy = corner.y - frame.top;
    int leftInk = 0, rightInk = 0, iconInk = 0;
    COLORREF background = GetSysColor(COLOR_WINDOW);
    for (int y = 10; y < 100; ++y)
        for (int x = 0; x < client.right; ++x) {
            if (PixelAt(capture, cx + x, cy + y) == background) continue;
            if (y < 46 && x > client.right / 2 - 16 && x < client.right / 2 + 16) ++iconInk;
            if (x < client.right / 2) ++leftInk;
            else ++rightInk;
        }
    CHECK(iconInk > 200);
    CHECK(leftInk > 100 && rightInk > 100);
    CHECK(leftInk < 2 * rightInk && rightInk < 2 * leftInk);
    SaveCapturePng(capture, "varkel_window");
    CHECK(CloseProgram(&program));
}

// Paris (48 51 N, 2 21 E, zone 1) with "Middle of the night" chosen in June: on the
// 21st, where the sun does not reach 18 degrees, dawn and night both fall at the middle
// of the night, about twelve hours after noon on the 12-hour clock; the choice is kept
// in the companion's own file and comes back at the next start.
static void ParisHighLatitudeRuleKept()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenCompanionDialog(&program);
    REQUIRE(dialog != nullptr);
    HWND rules = GetDlgItem(dialog, IDC_HIGH_LATITUDE);
    REQUIRE(rules != nullptr);
    CHECK_EQ(ComboCount(rules), 4);
    CHECK_EQ((int)SendMessageA(rules, CB_GETCURSEL, 0, 0), 0);   // one seventh, the default
    TypePlace(dialog, {IDC_NORTH, IDC_EAST, "Paris", "48", "51", "2", "21", "1"});
    ChooseComboItem(rules, 2);
    CHECK(WaitFor([&] { return ControlText(dialog, IDC_HIGH_LATITUDE) == "Middle of the night"; }));
    CHECK(SaveScreenshot(dialog, "varkel_dialog_high_latitude"));
    ChooseComboItem(GetDlgItem(dialog, IDC_MONTH_LIST), 5);
    ChooseComboItem(GetDlgItem(dialog, IDC_YEAR_LIST), 0);
    PostClick(GetDlgItem(dialog, IDC_CREATE_TIMES));
    HWND box = WaitForOwnedBox(&program, dialog);
    REQUIRE(box != nullptr);
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    std::string report = FileText(program.directory, "ptimes.dat");
    size_t at = report.find("\n21   Fri");
    REQUIRE(at != std::string::npos);
    int day, h[6], m[6];
    char weekday[8];
    REQUIRE(std::sscanf(report.c_str() + at + 1, "%d %7s %d:%d %d:%d %d:%d %d:%d %d:%d %d:%d", &day, weekday, &h[0],
                        &m[0], &h[1], &m[1], &h[2], &m[2], &h[3], &m[3], &h[4], &m[4], &h[5], &m[5]) == 14);
    CHECK(h[0] == h[5] && m[0] == m[5]);   // dawn and night at one instant
    int dawn = (h[0] % 12) * 60 + m[0], noon = (h[2] % 12) * 60 + m[2];
    CHECK(Near(dawn, noon, 2));
    CHECK(std::strstr(FileText(program.directory, "varkel-place.txt").c_str(), "high latitude=middle\r\n") !=
          nullptr);
    CHECK(CloseProgram(&program));

    char exe[MAX_PATH];
    JoinPath(exe, program.directory, "varkel.exe");
    REQUIRE(StartProgram(&program, exe, program.directory, "VivadezAvizu", "Varkel"));
    dialog = OpenCompanionDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK_STREQ(ControlText(dialog, IDC_TOWN_NAME).c_str(), "Paris");
    CHECK_STREQ(ControlText(dialog, IDC_HIGH_LATITUDE).c_str(), "Middle of the night");
    CHECK(SaveScreenshot(dialog, "varkel_dialog_high_latitude_restart"));
    PostClick(GetDlgItem(dialog, IDC_CANCEL));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"ParisHighLatitudeRuleKept", ParisHighLatitudeRuleKept},
    {"SydneyOnAParisComputer", SydneyOnAParisComputer},
    {"TheWindowSaysWhatItIs", TheWindowSaysWhatItIs},
    {"AListedTownBringsItsZone", AListedTownBringsItsZone},
};
GUI_TEST_MAIN(kTests)

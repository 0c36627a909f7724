// The companion's "Daylight saving time" box applies the summer-time rules of a
// real zone: the zone chosen in its dialog (Sydney in the south, Zagreb in the north),
// else the computer's own while the offset is the computer's, else none; in June and in
// December. The zone the main program keeps in varkel.cfg plays no part.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/companion_dialog_steps.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "common/settings_block.h"
#include "varkel/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const char kWindowClass[] = "VivadezAvizu";

struct Place {
    bool south;
    const char* latitudeDegrees;
    const char* latitudeMinutes;
    const char* longitudeDegrees;
    const char* longitudeMinutes;
    const char* timeZone;
    const char* zone;   // the chooser's text
};
static const Place kSydney = {true, "33", "52", "151", "12", "10", "Australia/Sydney"};
static const Place kZagreb = {false, "45", "49", "15", "59", "1", "Europe/Zagreb"};
static const Place kZagrebWithoutZone = {false, "45", "49", "15", "59", "1", ""};
static const Place kSydneyWithoutZone = {true, "33", "52", "151", "12", "10", ""};

// varkel installed in a fresh directory, started there; with a zone, the main program's
// settings file beside it keeps that zone (which the companion does not follow).
static bool StartVarkelWithZone(TestProgram* program, const char* zone)
{
    if (!MakeFreshDirectory("program", program->directory) || !InstallProgram("varkel", program->directory))
        return false;
    if (zone != nullptr) {
        std::vector<unsigned char> bytes = SettingsBytes(45.8, 16.0, "Town", 1);
        SettingsBlock block;
        SetDefaultSettingsBlock(&block);
        std::strncpy(block.zoneName, zone, sizeof block.zoneName - 1);
        EncodeSettingsBlock(block, &bytes);
        char path[MAX_PATH];
        if (!JoinPath(path, program->directory, "varkel.cfg") || !WriteFileBytes(path, bytes.data(), bytes.size()))
            return false;
    }
    char exe[MAX_PATH];
    JoinPath(exe, program->directory, "varkel.exe");
    return StartProgram(program, exe, program->directory, kWindowClass, "Varkel");
}

// Sets the daylight box as a user's click does (BN_CLICKED reaches the dialog).
static void SetDaylight(HWND dialog, bool on)
{
    if (BoxChecked(dialog, IDC_DAYLIGHT) != on) Click(GetDlgItem(dialog, IDC_DAYLIGHT));
}

// The report of a month of 2024 at the place, with the daylight box as given: the
// minutes of the day of its six times on each day (its clock shows 12 hours).
static std::vector<std::vector<int>> MonthTimes(TestProgram* program, const Place& place, int month, bool daylight,
                                                std::string* rulesLine)
{
    std::vector<std::vector<int>> days;
    HWND dialog = OpenCompanionDialog(program);
    if (!CHECK(dialog != nullptr)) return days;
    Click(GetDlgItem(dialog, place.south ? IDC_SOUTH : IDC_NORTH));
    Click(GetDlgItem(dialog, IDC_EAST));
    SetText(GetDlgItem(dialog, IDC_LATITUDE_DEGREES), place.latitudeDegrees);
    SetText(GetDlgItem(dialog, IDC_LATITUDE_MINUTES), place.latitudeMinutes);
    SetText(GetDlgItem(dialog, IDC_LONGITUDE_DEGREES), place.longitudeDegrees);
    SetText(GetDlgItem(dialog, IDC_LONGITUDE_MINUTES), place.longitudeMinutes);
    SetText(GetDlgItem(dialog, IDC_ZONE), place.zone);
    SetText(GetDlgItem(dialog, IDC_TIME_ZONE), place.timeZone);
    ChooseComboItem(GetDlgItem(dialog, IDC_MONTH_LIST), month - 1);
    ChooseComboItem(GetDlgItem(dialog, IDC_YEAR_LIST), 0);   // 2024
    SetDaylight(dialog, daylight);
    if (rulesLine != nullptr) *rulesLine = ControlText(dialog, IDC_DAYLIGHT_RULES);

    PostClick(GetDlgItem(dialog, IDC_CREATE_TIMES));
    HWND box = WaitForOwnedBox(program, dialog);
    if (!CHECK(box != nullptr)) return days;
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));

    char path[MAX_PATH];
    JoinPath(path, program->directory, "ptimes.dat");
    std::vector<unsigned char> bytes;
    if (!CHECK(ReadFileBytes(path, &bytes))) return days;
    std::string report(bytes.begin(), bytes.end());
    size_t start = 0;
    while (start < report.size()) {
        size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(start, end - start);
        start = end + 1;
        int day, h[6], m[6];
        char weekday[8];
        if (std::sscanf(line.c_str(), "%d %7s %d:%d %d:%d %d:%d %d:%d %d:%d %d:%d", &day, weekday, &h[0], &m[0], &h[1],
                        &m[1], &h[2], &m[2], &h[3], &m[3], &h[4], &m[4], &h[5], &m[5]) != 14)
            continue;
        std::vector<int> times;
        for (int i = 0; i < 6; ++i) times.push_back(h[i] * 60 + m[i]);
        days.push_back(times);
    }
    return days;
}

// How many minutes every time of `with` lies after that of `without` on the 12-hour
// clock, when it is the same for every time of the month; else -1.
static int MonthShift(const std::vector<std::vector<int>>& with, const std::vector<std::vector<int>>& without)
{
    static const int kMinutesOnTheClock = 12 * 60;
    if (with.empty() || with.size() != without.size()) return -1;
    int shift = -2;
    for (size_t d = 0; d < with.size(); ++d) {
        for (int i = 0; i < 6; ++i) {
            int s = ((with[d][i] - without[d][i]) % kMinutesOnTheClock + kMinutesOnTheClock) % kMinutesOnTheClock;
            if (shift == -2) shift = s;
            if (s != shift) {
                std::printf("  day %d, time %d: %d minutes, not %d\n", (int)d + 1, i + 1, s, shift);
                return -1;
            }
        }
    }
    return shift;
}

// The hour in June and in December, in a month's report: with the box against without.
static void ExpectHours(TestProgram* program, const Place& place, int juneHour, int decemberHour, const char* rules)
{
    std::string line;
    std::vector<std::vector<int>> juneWith = MonthTimes(program, place, 6, true, &line);
    CHECK_STREQ(line.c_str(), rules);
    std::vector<std::vector<int>> juneWithout = MonthTimes(program, place, 6, false, &line);
    CHECK_STREQ(line.c_str(), "No summer time hour.");
    std::vector<std::vector<int>> decemberWith = MonthTimes(program, place, 12, true, nullptr);
    std::vector<std::vector<int>> decemberWithout = MonthTimes(program, place, 12, false, nullptr);
    CHECK_EQ(MonthShift(juneWith, juneWithout), juneHour * 60);
    CHECK_EQ(MonthShift(decemberWith, decemberWithout), decemberHour * 60);
}

static void SydneysRulesInTheSouth()
{
    TestProgram program;
    REQUIRE(StartVarkelWithZone(&program, "Europe/Zagreb"));   // the main program's, not followed
    HWND dialog = OpenCompanionDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK(BoxChecked(dialog, IDC_DAYLIGHT));
    CHECK_STREQ(ControlText(dialog, IDC_ZONE).c_str(), "");
    SetText(GetDlgItem(dialog, IDC_ZONE), "Australia/Sydney");
    SetText(GetDlgItem(dialog, IDC_TIME_ZONE), "10");   // its change redraws the line
    CHECK_STREQ(ControlText(dialog, IDC_DAYLIGHT_RULES).c_str(), "Summer time by the rules of Australia/Sydney.");
    CHECK(SaveScreenshot(dialog, "varkel_daylight_rules"));
    PostClick(GetDlgItem(dialog, IDC_CANCEL));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    ExpectHours(&program, kSydney, 0, 1, "Summer time by the rules of Australia/Sydney.");
    CHECK(CloseProgram(&program));
}

static void ZagrebsRulesInTheNorth()
{
    TestProgram program;
    REQUIRE(StartVarkelWithZone(&program, "Australia/Sydney"));
    ExpectHours(&program, kZagreb, 1, 0, "Summer time by the rules of Europe/Zagreb.");
    CHECK(CloseProgram(&program));
}

// No zone chosen and the computer's own offset (this test runs in Europe/Zagreb): the
// computer's zone decides.
static void WithoutAZoneTheComputersRules()
{
    TestProgram program;
    REQUIRE(StartVarkelWithZone(&program, nullptr));
    ExpectHours(&program, kZagrebWithoutZone, 1, 0, "Summer time by the rules of this computer's time zone.");
    CHECK(CloseProgram(&program));
}

// No zone chosen and another offset than the computer's: the computer's rules are not
// the place's, so no hour is added in either season, and the line says so.
static void AnotherOffsetWithoutAZoneGetsNoRules()
{
    TestProgram program;
    REQUIRE(StartVarkelWithZone(&program, nullptr));
    ExpectHours(&program, kSydneyWithoutZone, 0, 0,
                "No summer time hour: the offset is not this computer's. Choose the place's zone below.");
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"SydneysRulesInTheSouth", SydneysRulesInTheSouth},
    {"ZagrebsRulesInTheNorth", ZagrebsRulesInTheNorth},
    {"WithoutAZoneTheComputersRules", WithoutAZoneTheComputersRules},
    {"AnotherOffsetWithoutAZoneGetsNoRules", AnotherOffsetWithoutAZoneGetsNoRules},
};
GUI_TEST_MAIN(kTests)

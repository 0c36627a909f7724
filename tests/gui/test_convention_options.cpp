// The calculation convention on the options page: the Method and Asr boxes and the
// "More..." dialog make the month's table the command-line tool makes with the same
// options, and the choice is kept in the settings file across a restart.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/chosen_place.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const int kTabControlId = IDC_TAB;
static const int kLatitude = IDC_LATITUDE, kLongitude = IDC_LONGITUDE, kTimeZone = IDC_TIME_ZONE;
static const int kCreate = IDC_CREATE_REPORT, kTownName = IDC_TOWN_NAME;
static const int kMethod = IDC_METHOD, kAsr = IDC_ASR_SCHOOL, kMore = IDC_CONVENTION_MORE, kRule = IDC_HIGH_LATITUDE;
static const int kAdjustFajr = IDC_ADJUST_FAJR, kAdjustIsha = IDC_ADJUST_ISHA, kElevation = IDC_ELEVATION;
static const char kMoreCaption[] = "More calculation settings";

static std::string Text(HWND window, int id)
{
    char text[256];
    GetText(GetDlgItem(window, id), text, sizeof text);
    return text;
}

static int SelectedItem(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

static HWND OpenPage(TestProgram* program)
{
    HWND tab = GetDlgItem(program->window, kTabControlId);
    HWND page = FindPage(tab);
    return CHECK(page != nullptr && GetDlgItem(page, kMethod) != nullptr) ? page : nullptr;
}

static HWND OpenMore(TestProgram* program, HWND page)
{
    PostClick(GetDlgItem(page, kMore));
    HWND dialog = nullptr;
    WaitFor([&] { return (dialog = FindTopWindow(program->process.dwProcessId, "#32770", kMoreCaption)) != nullptr; });
    CHECK(dialog != nullptr);
    return dialog;
}

static bool StartNative(char* line)
{
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("  cannot run %s (error %lu)\n", line, GetLastError());
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

static bool NativeCli(char* path)
{
    std::snprintf(path, MAX_PATH, "Z:%s/../native/tools/dovenar-cli/dovenar-cli", DOVENAR_BINARY_DIR);
    for (char* c = path; *c; ++c)
        if (*c == '/') *c = '\\';
    return CHECK(FileExists(path));
}

static void ChosenConventionMakesTheTableAndIsKept()
{
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));
    HWND page = OpenPage(&program);
    REQUIRE(page != nullptr);
    HWND method = GetDlgItem(page, kMethod), asr = GetDlgItem(page, kAsr);
    // Classic and the standard Asr are preset; the full names are listed.
    CHECK_EQ(ComboCount(method), 15);
    CHECK_EQ(SelectedItem(method), 0);
    CHECK_EQ(SelectedItem(asr), 0);
    char text[128];
    CHECK(GetComboText(method, 1, text, sizeof text) && std::strcmp(text, "Muslim World League") == 0);

    SetText(GetDlgItem(page, kTownName), "Oslo");
    SetText(GetDlgItem(page, kLatitude), "59.91");
    SetText(GetDlgItem(page, kLongitude), "10.75");
    SetText(GetDlgItem(page, kTimeZone), "1");
    ChooseComboItem(method, 1);
    ChooseComboItem(asr, 1);
    CHECK(WaitFor([&] { return SelectedItem(asr) == 1; }));

    HWND dialog = OpenMore(&program, page);
    REQUIRE(dialog != nullptr);
    // A refused elevation says so and keeps the dialog open.
    SetText(GetDlgItem(dialog, kElevation), "high");
    PostClick(GetDlgItem(dialog, IDOK));
    HWND box = WaitForMessageBox(&program);
    REQUIRE(box != nullptr);
    GetMessageBoxText(box, text, sizeof text);
    CHECK(std::strstr(text, "Elevation") != nullptr);
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));
    CHECK(IsWindow(dialog));

    ChooseComboItem(GetDlgItem(dialog, kRule), 3);   // one seventh of the night
    SetText(GetDlgItem(dialog, kAdjustFajr), "2");
    SetText(GetDlgItem(dialog, kAdjustIsha), "-3");
    SetText(GetDlgItem(dialog, kElevation), "100");
    CHECK(SaveScreenshot(dialog, "convention_more_dialog"));
    PostClick(GetDlgItem(dialog, IDOK));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(SaveScreenshot(program.window, "options_page_convention"));

    DWORD_PTR result;
    CHECK(SendMessageTimeoutA(GetDlgItem(page, kCreate), BM_CLICK, 0, 0, SMTO_NORMAL, kWindowTimeoutMs, &result) != 0);
    std::string report = FileText(program.directory, "VivadezAvizu.txt");
    char cli[MAX_PATH], expected[MAX_PATH], line[3 * MAX_PATH];
    REQUIRE(NativeCli(cli));
    std::snprintf(expected, sizeof expected, "%s\\expected.txt", program.directory);
    std::string unixExpected = expected + 2;
    for (char& c : unixExpected)
        if (c == '\\') c = '/';
    std::snprintf(line, sizeof line,
                  "%s report --lat 59.91 --lon 10.75 --tz 1 --year 2024 --month 6 --method mwl --asr hanafi "
                  "--high-lat seventh --adjust fajr=2,isha=-3 --elevation 100 --out %s",
                  cli, unixExpected.c_str());
    REQUIRE(StartNative(line));
    CHECK(WaitFor([&] { return FileExists(expected); }));
    CHECK(report == FileText(program.directory, "expected.txt"));
    CHECK(report.size() > 400 && report.find("June  2024") != std::string::npos);
    CHECK(CloseProgram(&program));

    // The block after the place record holds the choice; a restart shows it again.
    CHECK(FileText(program.directory, "varkel.cfg").size() > 280);
    char exe[MAX_PATH];
    JoinPath(exe, program.directory, "dovenar.exe");
    REQUIRE(StartProgram(&program, exe, program.directory, "Dovenar", "Dovenar"));
    page = OpenPage(&program);
    REQUIRE(page != nullptr);
    CHECK_EQ(SelectedItem(GetDlgItem(page, kMethod)), 1);
    CHECK_EQ(SelectedItem(GetDlgItem(page, kAsr)), 1);
    dialog = OpenMore(&program, page);
    REQUIRE(dialog != nullptr);
    CHECK_EQ(SelectedItem(GetDlgItem(dialog, kRule)), 3);
    CHECK_STREQ(Text(dialog, kAdjustFajr).c_str(), "2");
    CHECK_STREQ(Text(dialog, kAdjustIsha).c_str(), "-3");
    CHECK_STREQ(Text(dialog, kElevation).c_str(), "100");
    PostClick(GetDlgItem(dialog, IDCANCEL));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

// Going back to Classic with nothing else changed leaves the 280-byte file of before.
static void ClassicKeepsTheOldFile()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenPage(&program);
    REQUIRE(page != nullptr);
    ChooseComboItem(GetDlgItem(page, kMethod), 4);
    CHECK(WaitFor([&] { return SelectedItem(GetDlgItem(page, kMethod)) == 4; }));
    ChooseComboItem(GetDlgItem(page, kMethod), 0);
    CHECK(WaitFor([&] { return SelectedItem(GetDlgItem(page, kMethod)) == 0; }));
    CHECK(CloseProgram(&program));
    CHECK_EQ(FileText(program.directory, "varkel.cfg").size(), 280u);
}

// The arrow keys on the closed Method box choose as well: the next start shows the choice.
static void ArrowKeysChooseTheMethod()
{
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));
    HWND page = OpenPage(&program);
    REQUIRE(page != nullptr);
    HWND method = GetDlgItem(page, kMethod);
    PostKey(method, VK_DOWN);
    PostKey(method, VK_DOWN);
    CHECK(WaitFor([&] { return SelectedItem(method) == 2; }));
    CHECK(CloseProgram(&program));
    std::string settings = FileText(program.directory, "varkel.cfg");
    CHECK(settings.size() > 280 && settings.find("isna") != std::string::npos);
    char exe[MAX_PATH];
    JoinPath(exe, program.directory, "dovenar.exe");
    REQUIRE(StartProgram(&program, exe, program.directory, "Dovenar", "Dovenar"));
    page = OpenPage(&program);
    REQUIRE(page != nullptr);
    CHECK_EQ(SelectedItem(GetDlgItem(page, kMethod)), 2);
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"ArrowKeysChooseTheMethod", ArrowKeysChooseTheMethod},
    {"ChosenConventionMakesTheTableAndIsKept", ChosenConventionMakesTheTableAndIsKept},
    {"ClassicKeepsTheOldFile", ClassicKeepsTheOldFile},
};
GUI_TEST_MAIN(kTests)

// The calculation convention on the options page: the Method and Asr boxes and the
// "More..." dialog make the month's table the command-line tool makes with the same
// options, and the choice is kept in the settings file across a restart.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Drives the options page of the running program as a user would and checks both what it writes
// and what it remembers. The main case enters a place and a convention, has the program write its
// report, runs the command-line tool with the same options and compares the two files. Each case
// then closes the program and looks at varkel.cfg, and two of them start it again in the same
// directory to see the choice restored. The item numbers chosen in the boxes and the option words
// given to the tool must stay in step.
static const int kTabControlId = IDC_TAB;
static const int kLatitude = IDC_LATITUDE, kLongitude = IDC_LONGITUDE, kTimeZone = IDC_TIME_ZONE;
static const int kCreate = IDC_CREATE_REPORT, kTownName = IDC_TOWN_NAME;
static const int kMethod = IDC_METHOD, kAsr = IDC_ASR_SCHOOL, kMore = IDC_CONVENTION_MORE, kRule = IDC_HIGH_LATITUDE;
static const int kAdjustFajr = IDC_ADJUST_FAJR, kAdjustIsha = IDC_ADJUST_ISHA, kElevation = IDC_ELEVATION;
// OpenMore finds the dialog by this exact title, so it has to match the title the program shows.
static const char kMoreCaption[] = "More calculation settings";

static std::string Text(HWND window, int id)
{
    char text[256];
    GetText(GetDlgItem(window, id), text, sizeof text);
    return text;
}

// With nothing selected the result is CB_ERR (-1), so an empty box is not mistaken for item 0.
static int SelectedItem(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

// Returns null, with a failed check recorded, when the open page has no Method box. Call it again
// after a restart: the handles of the earlier run's windows are no longer valid.
static HWND OpenPage(TestProgram* program)
{
    HWND tab = GetDlgItem(program->window, kTabControlId);
    HWND page = FindPage(tab);
    return CHECK(page != nullptr && GetDlgItem(page, kMethod) != nullptr) ? page : nullptr;
}

// The click is posted, so the test goes on to look for the dialog while the program is busy
// showing it. "#32770" is the system's window class for dialogs, and the search is limited to this
// program's process. After a timeout the result is null, which callers must check.
static HWND OpenMore(TestProgram* program, HWND page)
{
    PostClick(GetDlgItem(page, kMore));
    HWND dialog = nullptr;
    WaitFor([&] { return (dialog = FindTopWindow(program->process.dwProcessId, "#32770", kMoreCaption)) != nullptr; });
    CHECK(dialog != nullptr);
    return dialog;
}

// "Create Praying Times" on the page writes the month's table that dovenar-cli report
// writes with `arguments`; the table is returned.
static std::string ReportMatchesCli(TestProgram* program, HWND page, const char* arguments)
{
    DWORD_PTR sent;
    CHECK(SendMessageTimeoutA(GetDlgItem(page, kCreate), BM_CLICK, 0, 0, SMTO_NORMAL, kWindowTimeoutMs, &sent) != 0);
    std::string report = FileText(program->directory, "VivadezAvizu.txt");
    char cli[MAX_PATH], expected[MAX_PATH], line[3 * MAX_PATH];
    if (!NativeCli(cli)) return report;
    std::snprintf(expected, sizeof expected, "%s\\expected.txt", program->directory);
    std::string unixExpected = expected + 2;
    for (char& c : unixExpected)
        if (c == '\\') c = '/';
    std::snprintf(line, sizeof line, "%s report %s --out %s", cli, arguments, unixExpected.c_str());
    if (!CHECK(StartNative(line))) return report;
    CHECK(WaitFor([&] { return FileExists(expected); }));
    CHECK(report == FileText(program->directory, "expected.txt"));
    return report;
}

static void ChosenConventionMakesTheTableAndIsKept()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenPage(&program);
    REQUIRE(page != nullptr);
    HWND method = GetDlgItem(page, kMethod), asr = GetDlgItem(page, kAsr);
    // Classic and the standard Asr are preset; the full names are listed.
    CHECK_EQ(ComboCount(method), 24);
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

    // A minute box takes a whole number only ("2x" is refused, blanks around are not).
    SetText(GetDlgItem(dialog, kElevation), "100");
    SetText(GetDlgItem(dialog, kAdjustFajr), "2x");
    PostClick(GetDlgItem(dialog, IDOK));
    box = WaitForMessageBox(&program);
    REQUIRE(box != nullptr);
    GetMessageBoxText(box, text, sizeof text);
    CHECK(std::strstr(text, "Fajr: type whole minutes from -120 to 120") != nullptr);
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));
    CHECK(IsWindow(dialog));

    // The rules: the method's own, then the seven (nearest latitude is the sixth).
    CHECK_EQ(ComboCount(GetDlgItem(dialog, kRule)), 8);
    ChooseComboItem(GetDlgItem(dialog, kRule), 6);   // nearest latitude, 48.5 degrees
    SetText(GetDlgItem(dialog, kAdjustFajr), "2");
    SetText(GetDlgItem(dialog, kAdjustIsha), " -3 ");
    SetText(GetDlgItem(dialog, kElevation), "100");
    CHECK(SaveScreenshot(dialog, "convention_more_dialog"));
    PostClick(GetDlgItem(dialog, IDOK));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(SaveScreenshot(program.window, "options_page_convention"));

    std::string report = ReportMatchesCli(&program, page,
                                          "--lat 59.91 --lon 10.75 --tz 1 --year 2024 --month 6 --method mwl "
                                          "--asr hanafi --high-lat nearest-latitude --adjust fajr=2,isha=-3 "
                                          "--elevation 100");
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
    CHECK_EQ(SelectedItem(GetDlgItem(dialog, kRule)), 6);
    CHECK_STREQ(Text(dialog, kAdjustFajr).c_str(), "2");
    CHECK_STREQ(Text(dialog, kAdjustIsha).c_str(), "-3");
    CHECK_STREQ(Text(dialog, kElevation).c_str(), "100");
    PostClick(GetDlgItem(dialog, IDCANCEL));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

// "My mosque...": a week of Ankara's times as Diyanet's method gives them (dovenar-cli
// day --method turkey), pasted as a spreadsheet gives them, is found to be that method;
// "Use it" makes it the page's method, and the month's table is the command line's.
static void MatchMyMosqueMakesTheTable()
{
    static const char kWeek[] =
        "2024-06-01\t03:24\t05:14\t12:52\t16:49\t20:19\t22:03\r\n"
        "2024-06-02\t03:23\t05:14\t12:52\t16:49\t20:20\t22:04\r\n"
        "2024-06-03\t03:22\t05:14\t12:52\t16:49\t20:20\t22:05\r\n"
        "2024-06-04\t03:22\t05:13\t12:52\t16:49\t20:21\t22:06\r\n"
        "2024-06-05\t03:21\t05:13\t12:53\t16:50\t20:22\t22:07\r\n"
        "2024-06-06\t03:20\t05:13\t12:53\t16:50\t20:22\t22:07\r\n";
    static const char kSeventh[] = "2024-06-07\t03:20\t05:13\t12:53\t16:50\t20:23\t22:08\r\n";
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenPage(&program);
    REQUIRE(page != nullptr);
    SetText(GetDlgItem(page, kTownName), "Ankara");
    SetText(GetDlgItem(page, kLatitude), "39.93");
    SetText(GetDlgItem(page, kLongitude), "32.86");
    SetText(GetDlgItem(page, kTimeZone), "3");
    PostClick(GetDlgItem(page, IDC_MATCH_MOSQUE));
    HWND dialog = nullptr;
    WaitFor([&] {
        return (dialog = FindTopWindow(program.process.dwProcessId, "#32770", "Match my mosque")) != nullptr;
    });
    REQUIRE(dialog != nullptr);
    CHECK(!IsWindowEnabled(GetDlgItem(dialog, IDOK)));

    // Six days are too few: said so, the dialog stays.
    SetText(GetDlgItem(dialog, IDC_MATCH_TIMES), kWeek);
    PostClick(GetDlgItem(dialog, IDC_MATCH_FIT));
    HWND box = WaitForMessageBox(&program);
    REQUIRE(box != nullptr);
    char text[256];
    GetMessageBoxText(box, text, sizeof text);
    CHECK(std::strstr(text, "fewer than 7 days") != nullptr);
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));

    SetText(GetDlgItem(dialog, IDC_MATCH_TIMES), (std::string(kWeek) + kSeventh).c_str());
    PostClick(GetDlgItem(dialog, IDC_MATCH_FIT));
    HWND result = GetDlgItem(dialog, IDC_MATCH_RESULT);
    CHECK(WaitFor([&] {
        char shown[4096];
        GetText(result, shown, sizeof shown);
        return std::strstr(shown, "--method turkey") != nullptr;
    }));
    char shown[4096];
    GetText(result, shown, sizeof shown);
    CHECK(std::strstr(shown, "Method: Diyanet, Turkey (turkey)") != nullptr);
    CHECK(std::strstr(shown, "on the minute: 42;") != nullptr);
    CHECK(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    CHECK(SaveScreenshot(dialog, "match_my_mosque_dialog"));
    PostClick(GetDlgItem(dialog, IDOK));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK_EQ(SelectedItem(GetDlgItem(page, kMethod)), 12);   // Diyanet, Turkey

    std::string report =
        ReportMatchesCli(&program, page, "--lat 39.93 --lon 32.86 --tz 3 --year 2024 --month 6 --method turkey");
    CHECK(report.size() > 400);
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
    // Waiting here makes sure the method really changed before it is set back to Classic.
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
    REQUIRE(StartDovenar(&program));
    HWND page = OpenPage(&program);
    REQUIRE(page != nullptr);
    HWND method = GetDlgItem(page, kMethod);
    // From the preset item 0, two presses lead to item 2. The keys are posted, so the selection is
    // waited for before closing.
    PostKey(method, VK_DOWN);
    PostKey(method, VK_DOWN);
    CHECK(WaitFor([&] { return SelectedItem(method) == 2; }));
    CHECK(CloseProgram(&program));
    std::string settings = FileText(program.directory, "varkel.cfg");
    // "isna" is the word the file keeps for item 2, and a size above 280 shows that it was added
    // after the place record.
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
    {"MatchMyMosqueMakesTheTable", MatchMyMosqueMakesTheTable},
};
GUI_TEST_MAIN(kTests)

// The options page: the month and year boxes (kept for the run), the town list (choose,
// find by typing, Escape, save, duplicates, refused names), "Get", "Create Praying
// Times" and the checks of the typed place.
// clock: 2031-03-15 10:00:00 Europe/Zagreb
#include "tests/gui/chosen_place.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const int kTabControlId = IDC_TAB;
static const int kLatitude = IDC_LATITUDE, kLongitude = IDC_LONGITUDE, kMonth = IDC_MONTH, kYear = IDC_YEAR;
static const int kGet = IDC_GET_TIME_ZONE, kTimeZone = IDC_TIME_ZONE, kCreate = IDC_CREATE_REPORT;
static const int kTownName = IDC_TOWN_NAME, kTownList = IDC_TOWN_LIST, kSaveTown = IDC_SAVE_TOWN;
static const int kSavedTown = IDC_SAVED_TOWN;
static const int kReportText = IDC_REPORT_TEXT;
static const int kZone = IDC_ZONE, kZoneStatus = IDC_ZONE_STATUS;

struct OptionsPage {
    TestProgram program;
    HWND tab;
    HWND page;
};

static std::string Text(HWND page, int id)
{
    char text[1024];
    GetText(GetDlgItem(page, id), text, sizeof text);
    return text;
}

static void SetBox(HWND page, int id, const char* text) { SetText(GetDlgItem(page, id), text); }

static bool Open(OptionsPage* options)
{
    if (!StartDovenarWithPlaceChosen(&options->program)) return false;   // no first-start proposal
    options->tab = GetDlgItem(options->program.window, kTabControlId);
    options->page = FindPage(options->tab);
    return CHECK(options->page != nullptr && GetDlgItem(options->page, kTownList) != nullptr);
}

// Starts dovenar again in its directory (its files as the last run left them).
static bool Reopen(OptionsPage* options)
{
    char exe[MAX_PATH];
    JoinPath(exe, options->program.directory, "dovenar.exe");
    if (!StartProgram(&options->program, exe, options->program.directory, "Dovenar", "Dovenar")) return false;
    options->tab = GetDlgItem(options->program.window, kTabControlId);
    options->page = FindPage(options->tab);
    return CHECK(options->page != nullptr);
}

// Starts dovenar in a fresh installation whose town list is `towns`.
static bool OpenWithTowns(OptionsPage* options, const std::string& towns)
{
    char directory[MAX_PATH], exe[MAX_PATH];
    if (!MakeFreshDirectory("program", directory) || !InstallProgram("dovenar", directory) ||
        !WriteText(directory, "ptdata.txt", towns) || !WriteChosenPlaceSettings(directory) ||
        !JoinPath(exe, directory, "dovenar.exe"))
        return false;
    if (!StartProgram(&options->program, exe, directory, "Dovenar", "Dovenar")) return false;
    options->tab = GetDlgItem(options->program.window, kTabControlId);
    options->page = FindPage(options->tab);
    return CHECK(options->page != nullptr);
}

// A click that must not open a message box: it is handled when the send returns.
static bool ClickWithoutMessage(HWND button)
{
    DWORD_PTR result;
    return SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, kWindowTimeoutMs, &result) != 0;
}

// A click that opens a message box: returns its text, after closing it.
static std::string ClickForMessage(OptionsPage* options, HWND button)
{
    PostClick(button);
    HWND box = WaitForMessageBox(&options->program);
    if (!CHECK(box != nullptr)) return "<no message>";
    char text[1024];
    GetMessageBoxText(box, text, sizeof text);
    char caption[64];
    GetText(box, caption, sizeof caption);
    CHECK_STREQ(caption, "Dovenar");
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));
    return text;
}

static bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The program's own input state: its active window and the box with its keyboard focus.
static GUITHREADINFO InputOf(const OptionsPage& options)
{
    GUITHREADINFO info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    GetGUIThreadInfo(options.program.process.dwThreadId, &info);
    return info;
}

// Clicks a button whose action refuses a box: returns the message (after closing it)
// once the focus is seen in that box. Tests running at the same time open windows that
// take the activation, and the program's focus with it; the dialog manager gives the
// focus back to the control that had it when the window is activated again. So while
// the program is not active it is activated again, and its focus is read only while its
// main window is the active one.
static std::string RefusedWithFocus(OptionsPage* options, HWND button, int id)
{
    HWND box = GetDlgItem(options->page, id);
    HWND window = options->program.window;
    std::string message = ClickForMessage(options, button);
    HWND focus = nullptr;
    bool focused = WaitFor([&] {
        GUITHREADINFO input = InputOf(*options);
        focus = input.hwndFocus;
        if (focus == box) return true;
        if (input.hwndActive != window || GetForegroundWindow() != window) SetForegroundWindow(window);
        return false;
    });
    if (!focused) std::printf("  the focus is in %d, not in %d\n", GetDlgCtrlID(focus), id);
    CHECK(focused);
    return message;
}

static int FindComboItem(HWND combo, const char* text)
{
    char item[256];
    for (int i = 0; i < ComboCount(combo); ++i)
        if (GetComboText(combo, i, item, sizeof item) && !std::strcmp(item, text)) return i;
    return -1;
}

static int SelectedItem(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

// Fields of the 280-byte place record that starts the settings file.
struct SavedPlace {
    double latitude, longitude;
    std::string name;
    int timeZone;
};

static bool ReadSettings(const char* directory, SavedPlace* place)
{
    std::string bytes = FileText(directory, "varkel.cfg");
    if (!CHECK(bytes.size() >= 280u)) return false;
    std::memcpy(&place->latitude, bytes.data(), 8);
    std::memcpy(&place->longitude, bytes.data() + 8, 8);
    place->name = std::string(bytes.c_str() + 16);
    std::memcpy(&place->timeZone, bytes.data() + 276, 4);
    return true;
}

// ---- Cases ---------------------------------------------------------------------------

static void OpensWithTheMonthAndYearOfTheClock()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    HWND month = GetDlgItem(options.page, kMonth), year = GetDlgItem(options.page, kYear);
    char text[64];
    CHECK_EQ(ComboCount(month), 12);
    CHECK(GetComboText(month, SelectedItem(month), text, sizeof text));
    CHECK_STREQ(text, "3");
    CHECK_EQ(ComboCount(year), 20);
    CHECK_EQ(SelectedItem(year), 0);
    CHECK(GetComboText(year, 0, text, sizeof text));
    CHECK_STREQ(text, "2031");
    CHECK(GetComboText(year, 19, text, sizeof text));
    CHECK_STREQ(text, "2050");

    // The built-in place, shown as it is used, and the shipped towns in file order.
    CHECK_STREQ(Text(options.page, kTownName).c_str(), "Sampletown");
    CHECK_STREQ(Text(options.page, kLatitude).c_str(), "45.49");
    CHECK_STREQ(Text(options.page, kLongitude).c_str(), "15.59");
    CHECK_STREQ(Text(options.page, kTimeZone).c_str(), "1");
    HWND towns = GetDlgItem(options.page, kTownList);
    CHECK(ComboCount(towns) > 300);
    CHECK(GetComboText(towns, 0, text, sizeof text));
    CHECK_STREQ(text, "Abha, Saudi Arabia");
    CHECK_EQ(SelectedItem(towns), -1);   // Sampletown is not in the list
    CHECK(SaveScreenshot(options.program.window, "options_page"));
    CHECK(CloseProgram(&options.program));
}

static void ChoosingATownFillsItAndBringsItsZone()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    HWND towns = GetDlgItem(options.page, kTownList);
    int mecca = FindComboItem(towns, "Mecca, Saudi Arabia");
    REQUIRE(mecca >= 0);
    SetBox(options.page, kTimeZone, "7");   // typed, never used
    ChooseComboItem(towns, mecca);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Mecca, Saudi Arabia"; }));
    CHECK_STREQ(Text(options.page, kLatitude).c_str(), "21.43");
    CHECK_STREQ(Text(options.page, kLongitude).c_str(), "39.83");
    // The shipped line names the town's zone: it is chosen, with its offset.
    CHECK_STREQ(Text(options.page, kTimeZone).c_str(), "3");
    CHECK_STREQ(Text(options.page, kZone).c_str(), "Asia/Riyadh (UTC+03:00)");
    CHECK(CloseProgram(&options.program));

    // The chosen town is the place in use, with its zone, and the next start selects
    // it in the town box.
    SavedPlace saved;
    REQUIRE(ReadSettings(options.program.directory, &saved));
    CHECK(saved.latitude == 21.43 && saved.longitude == 39.83);
    CHECK_STREQ(saved.name.c_str(), "Mecca, Saudi Arabia");
    CHECK_EQ(saved.timeZone, 3);
    REQUIRE(Reopen(&options));
    CHECK_EQ(SelectedItem(GetDlgItem(options.page, kTownList)), mecca);
    CHECK(CloseProgram(&options.program));
}

// Hand-edited lines that are no towns are left out of the box, the towns are listed by
// name whatever their order in the file, and each item still reads its own line.
static void SkippedLinesDoNotShiftTheChoice()
{
    OptionsPage options;
    REQUIRE(OpenWithTowns(&options, "Gamma;-5.25;6;\r\nthis line is broken\r\nalpha;1;2;\r\n"));
    HWND towns = GetDlgItem(options.page, kTownList);
    REQUIRE(ComboCount(towns) == 2);
    ChooseComboItem(towns, 1);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Gamma"; }));
    CHECK_STREQ(Text(options.page, kLatitude).c_str(), "-5.25");
    CHECK_STREQ(Text(options.page, kLongitude).c_str(), "6");
    // A line without a zone leaves the offset and the (empty) zone as they were.
    CHECK_STREQ(Text(options.page, kTimeZone).c_str(), "1");
    CHECK_STREQ(Text(options.page, kZone).c_str(), "");
    ChooseComboItem(towns, 0);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "alpha"; }));
    CHECK_STREQ(Text(options.page, kLatitude).c_str(), "1");
    CHECK(CloseProgram(&options.program));
}

// A town line whose zone the data does not know: the zone chosen stays, and the line
// below the chooser says why.
static void AnUnknownZoneOfATownLineIsSaid()
{
    OptionsPage options;
    REQUIRE(OpenWithTowns(&options, "Oddtown;1.00;2.00;Mars/Olympus;\r\nZagtown;45.81;15.98;Europe/Zagreb;\r\n"));
    HWND towns = GetDlgItem(options.page, kTownList);
    REQUIRE(ComboCount(towns) == 2);
    ChooseComboItem(towns, 1);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Zagtown"; }));
    std::string zagreb = Text(options.page, kZone);
    CHECK(zagreb.rfind("Europe/Zagreb", 0) == 0);
    ChooseComboItem(towns, 0);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Oddtown"; }));
    CHECK_STREQ(Text(options.page, kZone).c_str(), zagreb.c_str());
    CHECK_STREQ(Text(options.page, IDC_ZONE_STATUS).c_str(),
                "The town's zone Mars/Olympus is not a zone of the tz database; the zone chosen is kept.");
    CHECK(SaveScreenshot(options.program.window, "options_unknown_town_zone"));
    CHECK(CloseProgram(&options.program));
}

// A listed town may have a longer name than can be typed (the list is edited by hand):
// chosen, it is the place in use whole, and "Create Praying Times" makes its report.
static void ALongListedNameIsUsedWhole()
{
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory));
    REQUIRE(InstallProgram("dovenar", directory));
    std::string name = "Llanfairpwllgwyngyll";
    while (name.size() < 150) name += " and more";
    REQUIRE(WriteText(directory, "ptdata.txt", "Alpha;1;2;\r\n" + name + ";53.22;-4.2;\r\n"));
    OptionsPage options;
    char exe[MAX_PATH];
    JoinPath(exe, directory, "dovenar.exe");
    REQUIRE(WriteChosenPlaceSettings(directory));
    REQUIRE(StartProgram(&options.program, exe, directory, "Dovenar", "Dovenar"));
    options.tab = GetDlgItem(options.program.window, kTabControlId);
    options.page = FindPage(options.tab);
    REQUIRE(options.page != nullptr);
    HWND towns = GetDlgItem(options.page, kTownList);
    REQUIRE(ComboCount(towns) == 2);
    ChooseComboItem(towns, 1);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == name; }));
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kCreate)));
    CHECK_EQ(SelectedTab(options.tab), 1);
    CHECK(FileText(directory, "VivadezAvizu.txt") != "<missing>");
    CHECK(CloseProgram(&options.program));
    SavedPlace saved;
    REQUIRE(ReadSettings(directory, &saved));
    CHECK_STREQ(saved.name.c_str(), name.c_str());
    CHECK(saved.latitude == 53.22 && saved.longitude == -4.2);
}

static void SavingATownTwiceAddsOneLine()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    std::string before = FileText(options.program.directory, "ptdata.txt");
    SetBox(options.page, kTownName, "Riverton");
    SetBox(options.page, kLatitude, "45.49");
    SetBox(options.page, kLongitude, "-73.56");
    SetBox(options.page, kTimeZone, "not read by the save");
    CHECK_STREQ(Text(options.page, kSavedTown).c_str(), "");
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kSaveTown)));
    std::string once = FileText(options.program.directory, "ptdata.txt");
    CHECK(once == before + "Riverton;45.49;-73.56;\r\n");

    // The page says so, and the town box lists the new town at once, in its place by
    // name and chosen; the item reads its own line.
    CHECK_STREQ(Text(options.page, kSavedTown).c_str(), "Saved: Riverton");
    HWND towns = GetDlgItem(options.page, kTownList);
    int riverton = FindComboItem(towns, "Riverton");
    CHECK(riverton > 0 && riverton == FindComboItem(towns, "Riyadh, Saudi Arabia") - 1);
    CHECK_EQ(SelectedItem(towns), riverton);
    CHECK(SaveScreenshot(options.program.window, "options_page_saved"));
    SetBox(options.page, kTownName, "typed over");
    ChooseComboItem(towns, riverton);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Riverton"; }));
    CHECK_STREQ(Text(options.page, kLongitude).c_str(), "-73.56");

    SetBox(options.page, kTownName, "RIVERTON");
    CHECK_STREQ(ClickForMessage(&options, GetDlgItem(options.page, kSaveTown)).c_str(),
                "This town is already in the list");
    CHECK(FileText(options.program.directory, "ptdata.txt") == once);
    CHECK(CloseProgram(&options.program));
}

static void SavingWithoutATownListCreatesIt()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    char path[MAX_PATH];
    JoinPath(path, options.program.directory, "ptdata.txt");
    REQUIRE(DeleteFileA(path));
    SetBox(options.page, kTownName, "Riverton");
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kSaveTown)));
    CHECK_STREQ(FileText(options.program.directory, "ptdata.txt").c_str(), "Riverton;45.49;15.59;\r\n");
    CHECK(CloseProgram(&options.program));
}

static void ANameWithASemicolonIsRefused()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    std::string before = FileText(options.program.directory, "ptdata.txt");
    SetBox(options.page, kTownName, "River;ton");
    std::string message = RefusedWithFocus(&options, GetDlgItem(options.page, kSaveTown), kTownName);
    CHECK(Contains(message, "';'"));
    CHECK(FileText(options.program.directory, "ptdata.txt") == before);
    CHECK(CloseProgram(&options.program));
}

static void GetTakesTheZoneOfTheSystem()
{
    // Winter in Zagreb: standard time, no message.
    OptionsPage options;
    REQUIRE(Open(&options));
    SetBox(options.page, kTimeZone, "9");
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kGet)));
    CHECK_STREQ(Text(options.page, kTimeZone).c_str(), "1");
    CHECK(CloseProgram(&options.program));

    // Summer: no message; the summer offset, and the page says summer time is on.
    REQUIRE(SetClockForNextStart(2031, 7, 1, 10, 0, 0));
    REQUIRE(Open(&options));
    char month[16];   // the program runs on the summer clock
    CHECK(GetComboText(GetDlgItem(options.page, kMonth), SelectedItem(GetDlgItem(options.page, kMonth)), month,
                       sizeof month));
    CHECK_STREQ(month, "7");
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kGet)));
    CHECK_STREQ(Text(options.page, kTimeZone).c_str(), "2");
    CHECK(Contains(Text(options.page, kZoneStatus), "Summer time is in force now (UTC+02:00)"));
    CHECK(Contains(Text(options.page, kZone), "Europe/"));
    // Zagreb chosen with its town: "Get" keeps it, as it is one of Windows' zone.
    HWND towns = GetDlgItem(options.page, kTownList);
    int zagreb = FindComboItem(towns, "Zagreb, Croatia");
    REQUIRE(zagreb >= 0);
    ChooseComboItem(towns, zagreb);
    CHECK(WaitFor([&] { return Text(options.page, kZone) == "Europe/Zagreb (UTC+02:00)"; }));
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kGet)));
    CHECK_STREQ(Text(options.page, kZone).c_str(), "Europe/Zagreb (UTC+02:00)");
    CHECK(CloseProgram(&options.program));
    SavedPlace saved;
    REQUIRE(ReadSettings(options.program.directory, &saved));
    CHECK_EQ(saved.timeZone, 2);
}

static void CreatingTheReportWritesTheChosenMonth()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    SetBox(options.page, kTownName, "Sydney");
    SetBox(options.page, kLatitude, "-33.87");
    SetBox(options.page, kLongitude, " 151.21");
    SetBox(options.page, kTimeZone, "+10");
    ChooseComboItem(GetDlgItem(options.page, kMonth), 4);   // May
    ChooseComboItem(GetDlgItem(options.page, kYear), 1);    // 2032
    CHECK(WaitFor([&] { return SelectedItem(GetDlgItem(options.page, kYear)) == 1; }));
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kCreate)));

    // The same bytes as the command-line tool writes for the same place and month.
    std::string report = FileText(options.program.directory, "VivadezAvizu.txt");
    char cli[MAX_PATH], expected[MAX_PATH], line[3 * MAX_PATH];
    REQUIRE(NativeCli(cli));
    std::snprintf(expected, sizeof expected, "%s\\expected.txt", options.program.directory);
    std::string unixExpected = expected + 2;   // the native tool takes the Unix path
    for (char& c : unixExpected)
        if (c == '\\') c = '/';
    std::snprintf(line, sizeof line,
                  "%s report --lat -33.87 --lon 151.21 --tz 10 --year 2032 --month 5 --out %s", cli,
                  unixExpected.c_str());
    REQUIRE(StartNative(line));
    CHECK(WaitFor([&] { return FileExists(expected); }));
    CHECK(report == FileText(options.program.directory, "expected.txt"));
    CHECK(Contains(report.substr(0, 80), "May  2032"));

    // It lands on the view page, which shows the new file.
    CHECK_EQ(SelectedTab(options.tab), 1);
    HWND view = FindPage(options.tab);
    REQUIRE(view != nullptr && GetDlgItem(view, kReportText) != nullptr);
    std::vector<char> shown(16384);
    GetText(GetDlgItem(view, kReportText), shown.data(), static_cast<int>(shown.size()));
    CHECK(report == shown.data());

    // Back on the options page the place shows as it was typed and used.
    SelectTab(options.tab, 0);
    options.page = FindPage(options.tab);
    REQUIRE(options.page != nullptr && GetDlgItem(options.page, kLatitude) != nullptr);
    CHECK_STREQ(Text(options.page, kLatitude).c_str(), "-33.87");
    CHECK_STREQ(Text(options.page, kLongitude).c_str(), "151.21");
    CHECK_STREQ(Text(options.page, kTimeZone).c_str(), "10");
    CHECK_STREQ(Text(options.page, kTownName).c_str(), "Sydney");
    CHECK(CloseProgram(&options.program));
}

static void BadPlaceInputChangesNothing()
{
    struct Case {
        const char* latitude;
        const char* longitude;
        const char* zone;
        int refusedBox;
        const char* range;
    } cases[] = {
        {"95", "151.21", "10", kLatitude, "-90 to 90"},
        {"north", "151.21", "10", kLatitude, "-90 to 90"},
        {"-33.87", "200", "10", kLongitude, "-180 to 180"},
        {"-33.87", "151.21", "15", kTimeZone, "-12 to 14"},
        {"-33.87", "151.21", "5:75", kTimeZone, "-12 to 14"},
        {"-33.87", "151.21", "+15:00", kTimeZone, "-12 to 14"},
    };
    OptionsPage options;
    REQUIRE(Open(&options));
    for (const Case& c : cases) {
        SetBox(options.page, kLatitude, c.latitude);
        SetBox(options.page, kLongitude, c.longitude);
        SetBox(options.page, kTimeZone, c.zone);
        std::string message = RefusedWithFocus(&options, GetDlgItem(options.page, kCreate), c.refusedBox);
        CHECK(Contains(message, c.range));
        CHECK_EQ(SelectedTab(options.tab), 0);
        CHECK(FindPage(options.tab) == options.page);
    }
    CHECK_STREQ(FileText(options.program.directory, "VivadezAvizu.txt").c_str(), "<missing>");
    CHECK(CloseProgram(&options.program));
    SavedPlace saved;
    REQUIRE(ReadSettings(options.program.directory, &saved));
    CHECK(saved.latitude == 45.49 && saved.longitude == 15.59 && saved.timeZone == 1);
}

// The report cannot be written (its name is taken by a folder): the message names the
// file, the page stays, and the program goes on and still saves its settings.
static void UnwritableReportIsReported()
{
    char directory[MAX_PATH], blocked[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory));
    REQUIRE(InstallProgram("dovenar", directory));
    JoinPath(blocked, directory, "VivadezAvizu.txt");
    REQUIRE(CreateDirectoryA(blocked, nullptr));
    OptionsPage options;
    char exe[MAX_PATH];
    JoinPath(exe, directory, "dovenar.exe");
    REQUIRE(WriteChosenPlaceSettings(directory));
    REQUIRE(StartProgram(&options.program, exe, directory, "Dovenar", "Dovenar"));
    options.tab = GetDlgItem(options.program.window, kTabControlId);
    options.page = FindPage(options.tab);
    REQUIRE(options.page != nullptr);
    std::string message = ClickForMessage(&options, GetDlgItem(options.page, kCreate));
    CHECK_STREQ(message.c_str(), (std::string("Cannot write the file ") + blocked).c_str());
    CHECK_EQ(SelectedTab(options.tab), 0);
    CHECK(WaitForSingleObject(options.program.process.hProcess, 0) == WAIT_TIMEOUT);
    CHECK(CloseProgram(&options.program));
    SavedPlace saved;
    CHECK(ReadSettings(directory, &saved));
}

// The month and year chosen stay chosen when the page is left and shown again, and the
// report is made for them.
static void TheChosenMonthIsKeptForTheRun()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    ChooseComboItem(GetDlgItem(options.page, kMonth), 10);   // November
    ChooseComboItem(GetDlgItem(options.page, kYear), 3);     // 2034
    SelectTab(options.tab, 2);
    CHECK(WaitFor([&] { return FindPage(options.tab) != options.page; }));
    SelectTab(options.tab, 0);
    CHECK(WaitFor([&] {
        options.page = FindPage(options.tab);
        return options.page != nullptr && GetDlgItem(options.page, kYear) != nullptr;
    }));
    REQUIRE(options.page != nullptr);
    HWND month = GetDlgItem(options.page, kMonth), year = GetDlgItem(options.page, kYear);
    char text[16];
    CHECK(GetComboText(month, SelectedItem(month), text, sizeof text));
    CHECK_STREQ(text, "11");
    CHECK(GetComboText(year, SelectedItem(year), text, sizeof text));
    CHECK_STREQ(text, "2034");
    CHECK(GetComboText(year, 0, text, sizeof text));   // the list still starts at the clock's year
    CHECK_STREQ(text, "2031");
    CHECK(ClickWithoutMessage(GetDlgItem(options.page, kCreate)));
    std::string report = FileText(options.program.directory, "VivadezAvizu.txt");
    CHECK(Contains(report.substr(0, 80), "November  2034"));
    CHECK(CloseProgram(&options.program));
}

static void TypeInto(HWND box, const char* letters)
{
    for (const char* c = letters; *c; ++c) PostMessageA(box, WM_CHAR, static_cast<WPARAM>(*c), 1);
}

// Letters typed in quick succession select the first town that begins with them and
// fill in its place; after a pause the next letter starts a new search.
// The page is kept while another tab is shown. Back on it, it shows the settings as they
// are (what was typed and not used is let go, the zone list is whole again, the saved
// town's line is gone) and the town list as the file holds it now.
static void ReturningShowsTheSettingsAndTheListAsTheyAreNow()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    HWND page = options.page;
    const std::string latitude = Text(page, kLatitude), name = Text(page, kTownName);
    const std::string offset = Text(page, kTimeZone), zone = Text(page, kZone);
    HWND zones = GetDlgItem(page, kZone);
    const int allZones = ComboCount(zones);
    CHECK(allZones > 300);
    CHECK(ComboCount(GetDlgItem(page, kTownList)) > 100);   // the shipped list
    SetBox(page, kLatitude, "12.5");
    SetBox(page, kTownName, "Typed only");
    SetBox(page, kSavedTown, "Saved: something");
    HWND edit = FindWindowExA(zones, nullptr, "Edit", nullptr);
    SetText(edit, "");
    for (const char* c = "Asia/Tok"; *c != '\0'; ++c) PostMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)*c, 1);
    CHECK(WaitFor([&] { return ComboCount(zones) < 5; }));   // the list follows the typing
    PostMessageA(zones, CB_SHOWDROPDOWN, FALSE, 0);
    REQUIRE(WriteText(options.program.directory, "ptdata.txt",
                      "Alpha;10.00;20.00;\r\nBeta;11.00;21.00;\r\nGamma;12.00;22.00;\r\n"));

    SelectTab(options.tab, 5);
    CHECK(WaitFor([&] { return FindPage(options.tab) != page; }));
    SelectTab(options.tab, 0);
    CHECK(WaitFor([&] { return FindPage(options.tab) == page; }));   // the same page, kept
    CHECK_STREQ(Text(page, kLatitude).c_str(), latitude.c_str());
    CHECK_STREQ(Text(page, kTownName).c_str(), name.c_str());
    CHECK_STREQ(Text(page, kTimeZone).c_str(), offset.c_str());
    CHECK_STREQ(Text(page, kZone).c_str(), zone.c_str());
    CHECK_STREQ(Text(page, kSavedTown).c_str(), "");
    CHECK_EQ(ComboCount(zones), allZones);
    CHECK_EQ(ComboCount(GetDlgItem(page, kTownList)), 3);
    CHECK(CloseProgram(&options.program));
}

static void TypedLettersFindTheTown()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    HWND towns = GetDlgItem(options.page, kTownList);
    int london = FindComboItem(towns, "London, United Kingdom");
    REQUIRE(london > 0);
    TypeInto(towns, "Lon");
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "London, United Kingdom"; }));
    CHECK_EQ(SelectedItem(towns), london);
    CHECK_STREQ(Text(options.page, kLatitude).c_str(), "51.5");
    CHECK_STREQ(Text(options.page, kLongitude).c_str(), "-0.12");
    CHECK(Contains(Text(options.page, kZone), "London"));   // the town's zone comes with it

    // Small letters find the same; "los" goes on to the next town.
    Sleep(1200);   // longer than the pause that ends a search
    TypeInto(towns, "los");
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Los Angeles, United States"; }));
    Sleep(1200);
    TypeInto(towns, "Pari");
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Paris, France"; }));

    // In the open list the letters only move the highlight; Enter takes the town.
    Sleep(1200);
    SendMessageA(towns, CB_SHOWDROPDOWN, TRUE, 0);
    TypeInto(towns, "Rom");
    CHECK(WaitFor([&] { return SelectedItem(towns) == FindComboItem(towns, "Rome, Italy"); }));
    CHECK_STREQ(Text(options.page, kTownName).c_str(), "Paris, France");
    PostKey(towns, VK_RETURN);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Rome, Italy"; }));
    CHECK(CloseProgram(&options.program));
}

// A town highlighted in the open list and left with Escape: the box shows the town of
// the fields again, or nothing when the fields hold no listed town.
static void EscapeShowsTheTownOfTheFields()
{
    OptionsPage options;
    REQUIRE(Open(&options));
    HWND towns = GetDlgItem(options.page, kTownList);
    int mecca = FindComboItem(towns, "Mecca, Saudi Arabia");
    REQUIRE(mecca > 0);
    ChooseComboItem(towns, mecca);
    CHECK(WaitFor([&] { return Text(options.page, kTownName) == "Mecca, Saudi Arabia"; }));

    struct Case { const char* name; int shown; } cases[] = {
        {"Mecca, Saudi Arabia", mecca}, {"Somewhere else", -1},
    };
    for (const Case& c : cases) {
        SetBox(options.page, kTownName, c.name);
        SendMessageA(towns, CB_SHOWDROPDOWN, TRUE, 0);
        SendMessageA(towns, CB_SETCURSEL, 0, 0);   // "Abha" highlighted
        PostKey(towns, VK_ESCAPE);
        CHECK(WaitFor([&] { return !SendMessageA(towns, CB_GETDROPPEDSTATE, 0, 0) && SelectedItem(towns) == c.shown; }));
        if (SelectedItem(towns) != c.shown) std::printf("  %s: the box shows item %d\n", c.name, SelectedItem(towns));
        CHECK_STREQ(Text(options.page, kTownName).c_str(), c.name);
        CHECK_STREQ(Text(options.page, kLatitude).c_str(), "21.43");
    }
    CHECK(CloseProgram(&options.program));
}

static const GuiTest kTests[] = {
    {"TheChosenMonthIsKeptForTheRun", TheChosenMonthIsKeptForTheRun},
    {"ReturningShowsTheSettingsAndTheListAsTheyAreNow", ReturningShowsTheSettingsAndTheListAsTheyAreNow},
    {"TypedLettersFindTheTown", TypedLettersFindTheTown},
    {"EscapeShowsTheTownOfTheFields", EscapeShowsTheTownOfTheFields},
    {"OpensWithTheMonthAndYearOfTheClock", OpensWithTheMonthAndYearOfTheClock},
    {"ChoosingATownFillsItAndBringsItsZone", ChoosingATownFillsItAndBringsItsZone},
    {"SkippedLinesDoNotShiftTheChoice", SkippedLinesDoNotShiftTheChoice},
    {"ALongListedNameIsUsedWhole", ALongListedNameIsUsedWhole},
    {"SavingATownTwiceAddsOneLine", SavingATownTwiceAddsOneLine},
    {"SavingWithoutATownListCreatesIt", SavingWithoutATownListCreatesIt},
    {"ANameWithASemicolonIsRefused", ANameWithASemicolonIsRefused},
    {"GetTakesTheZoneOfTheSystem", GetTakesTheZoneOfTheSystem},
    {"CreatingTheReportWritesTheChosenMonth", CreatingTheReportWritesTheChosenMonth},
    {"BadPlaceInputChangesNothing", BadPlaceInputChangesNothing},
    {"UnwritableReportIsReported", UnwritableReportIsReported},
    {"AnUnknownZoneOfATownLineIsSaid", AnUnknownZoneOfATownLineIsSaid},
};
GUI_TEST_MAIN(kTests)

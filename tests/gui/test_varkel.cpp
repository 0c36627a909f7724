// The companion tool varkel: its window and buttons, the input dialog with its initial
// values, checks and lists, the Hijri date box, and the report file it writes.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
// gui: serial (it reads the window's pixels; one was another colour once while other
// tests' windows came and went beside it)
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "varkel/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const char kWindowClass[] = "VivadezAvizu";
static const char kDialogCaption[] = "Varkel - Praying times";
static const char kHijriCaption[] = "Varkel - Hijri date";
static const int kCreateButton = IDC_CREATE_TIMES_BUTTON;
static const int kHijriButton = IDC_HIJRI_DATE_BUTTON;

// Input dialog controls.
static const int kCreateTimes = IDC_CREATE_TIMES, kCancel = IDC_CANCEL, kHelp = IDC_HELP_BUTTON;
static const int kTimeZone = IDC_TIME_ZONE, kTown = IDC_TOWN_NAME;
static const int kMonthList = IDC_MONTH_LIST, kYearList = IDC_YEAR_LIST;
static const int kSouth = IDC_SOUTH, kNorth = IDC_NORTH, kWest = IDC_WEST, kEast = IDC_EAST;
static const int kLatDegrees = IDC_LATITUDE_DEGREES, kLatMinutes = IDC_LATITUDE_MINUTES;
static const int kLonDegrees = IDC_LONGITUDE_DEGREES, kLonMinutes = IDC_LONGITUDE_MINUTES;
static const int kDaylight = IDC_DAYLIGHT, kGet = IDC_GET_TIME_ZONE;

static const char kLatitudeWarning[] = "Illegal data for geographical latitude!\nMust be between 0 and 90 degrees and 0 and 59 minutes";
static const char kLongitudeWarning[] = "Illegal data for geographical longitude!\nMust be between 0 and 180 degrees and 0 and 59 minutes";

// ---- Helpers -------------------------------------------------------------------------

// Starts varkel.exe installed in a fresh directory, with `startDirectory` (NULL: the
static HWND OpenDialog(TestProgram* program)
{
    PostClick(GetDlgItem(program->window, kCreateButton));
    HWND dialog = WaitForOwnedBox(program, program->window);
    if (dialog) {
        char caption[128];
        GetWindowTextA(dialog, caption, sizeof caption);
        if (std::strcmp(caption, kDialogCaption) != 0) return nullptr;
    }
    return dialog;
}

static std::string Text(HWND dialog, int id)
{
    char text[512];
    GetText(GetDlgItem(dialog, id), text, sizeof text);
    return text;
}

static void Type(HWND dialog, int id, const char* text)
{
    SetText(GetDlgItem(dialog, id), text);
}

static bool Checked(HWND dialog, int id)
{
    return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

static bool Gone(HWND window)
{
    return WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

// The text of a window of another process in UTF-8 (read in UTF-16: the ANSI form
// would turn the degree sign into the code page of this test).
static std::string Utf8Text(HWND window)
{
    wchar_t wide[1024];
    wide[0] = L'\0';
    SendMessageW(window, WM_GETTEXT, sizeof wide / sizeof wide[0], reinterpret_cast<LPARAM>(wide));
    char text[3 * 1024];
    if (!WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr)) return "";
    return text;
}

struct MessageSeen {
    std::string caption;
    bool icon;   // the box shows an icon
    int informationPixels, errorPixels;   // blue of the information icon, red of the error icon
};

// Presses "Create Times" and returns the text of the box that follows (owned by the
// dialog), dismissed; "" when none came. *seen (when given) gets its caption and icon.
static std::string CreateTimes(TestProgram* program, HWND dialog, MessageSeen* seen = nullptr)
{
    PostClick(GetDlgItem(dialog, kCreateTimes));
    HWND box = WaitForOwnedBox(program, dialog);
    if (!box) return "";
    std::string text = Utf8Text(GetDlgItem(box, 0xFFFF));
    if (seen) {
        seen->caption = Utf8Text(box);
        HWND icon = nullptr;   // the message box's icon: a visible static of the icon kind
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child) && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) icon = child;
        seen->icon = icon != nullptr;
        seen->informationPixels = seen->errorPixels = 0;
        Capture capture;
        RECT place, frame;
        // In the test's own slot no other test's window can cover it.
        if (seen->icon && MoveToScreenSlot(box) && GetWindowRect(icon, &place) && GetWindowRect(box, &frame) &&
            CaptureWindow(box, &capture)) {
            for (int y = place.top; y < place.bottom; ++y)
                for (int x = place.left; x < place.right; ++x) {
                    COLORREF c = PixelAt(capture, x - frame.left, y - frame.top);
                    seen->informationPixels += GetBValue(c) > GetRValue(c) + 80;
                    seen->errorPixels += GetRValue(c) > GetBValue(c) + 80 && GetRValue(c) > GetGValue(c) + 80;
                }
        }
        SaveCapturePng(capture, "varkel_report_written");
    }
    DismissMessageBox(box);
    Gone(box);
    return text;
}

// The confirmation of a report: where it was written and its Qiblah line's direction.
static std::string Confirmation(const std::string& path)
{
    std::vector<unsigned char> bytes;
    std::string report = ReadFileBytes(path.c_str(), &bytes) ? std::string(bytes.begin(), bytes.end()) : "";
    size_t at = report.find("Qiblah = ");
    if (at == std::string::npos) return "<no Qiblah line>";
    int degrees = 0, minutes = 0;
    char side = '?';
    std::sscanf(report.c_str() + at, "Qiblah = %d %d' %c", &degrees, &minutes, &side);
    char text[64];
    std::snprintf(text, sizeof text, ". Qiblah: %d\xC2\xB0 %02d' %c of north.", degrees, minutes, side);
    return "Written to " + path + text;
}

static std::string ReadText(const char* path)
{
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, &bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
}

static std::string ReportPathOf(const TestProgram& program)
{
    char path[MAX_PATH];
    JoinPath(path, program.directory, "ptimes.dat");
    return path;
}

// "Z:\a\b" as the host sees it: "/a/b".
static std::string HostPath(const std::string& path)
{
    std::string host = path.size() > 2 && (path[0] == 'Z' || path[0] == 'z') && path[1] == ':' ? path.substr(2) : path;
    for (char& c : host) {
        if (c == '\\') c = '/';
    }
    return host;
}

// Starts a program of the host (an ELF file, which Wine runs as it is). Wine gives no
// handle to wait on for such a process, so callers wait for what it writes.
static bool StartHostProgram(const std::string& commandLine)
{
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("  cannot start %s (error %lu)\n", line.data(), GetLastError());
        return false;
    }
    // For a host program Wine gives no process handle, and its thread handle is none of
    // ours to close: closing it has closed another handle of this driver (the started
    // varkel's, which then could not be waited for).
    if (process.hProcess != NULL) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return true;
}

// What `varkel-cli report` of the native build beside this one writes for the same
// inputs. The tool writes through a temporary file and a rename, so the file is whole
// once it is there.
static std::string CliReport(const char* arguments)
{
    char directory[MAX_PATH];
    if (!MakeFreshDirectory("cli", directory)) return "<no directory>";
    char out[MAX_PATH];
    JoinPath(out, directory, "ptimes.dat");
    std::string build = BuildDirectory();   // ...\build\win32
    std::string cli = build.substr(0, build.find_last_of('\\')) + "\\native\\tools\\varkel-cli\\varkel-cli";
    // The tool is started by its Windows name; its arguments reach it as they are.
    std::string line = cli + " report " + arguments + " --out " + HostPath(out);
    if (!StartHostProgram(line) || !WaitFor([&] { return FileExists(out); })) {
        std::printf("  %s wrote nothing (is the native build there?)\n", line.c_str());
        return "<cli failed>";
    }
    return ReadText(out);
}

// ---- Cases ---------------------------------------------------------------------------

static void WindowHasItsTwoButtons()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND window = program.window;
    RECT rect;
    GetClientRect(window, &rect);
    CHECK_EQ(rect.right - rect.left, 360);   // a small fixed window, its buttons centred
    CHECK_EQ(rect.bottom - rect.top, 204);
    LONG style = GetWindowLongA(window, GWL_STYLE);
    CHECK((style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)) == (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    CHECK_EQ(GetClassLongA(window, GCL_STYLE), CS_HREDRAW | CS_VREDRAW);

    struct Button { int id; const char* caption; int x, y; } buttons[] = {
        {kCreateButton, "Create Praying times", 60, 112}, {kHijriButton, "Hijri Gregorian date", 60, 152},
    };
    for (const Button& b : buttons) {
        HWND button = GetDlgItem(window, b.id);
        REQUIRE(button != nullptr);
        char text[128];
        GetClassNameOf(button, text, sizeof text);
        CHECK(lstrcmpiA(text, "Button") == 0);
        GetText(button, text, sizeof text);
        CHECK_STREQ(text, b.caption);
        RECT place;
        GetWindowRect(button, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        CHECK_EQ(place.left, b.x);
        CHECK_EQ(place.top, b.y);
        CHECK_EQ(place.right - place.left, 240);
        CHECK_EQ(place.bottom - place.top, 30);
    }

    // The client area is the window colour beside the icon, the name and the line.
    Capture capture;
    REQUIRE(CaptureWindow(window, &capture));
    POINT corner = {0, 0};
    ClientToScreen(window, &corner);
    RECT frame;
    GetWindowRect(window, &frame);
    int cx = corner.x - frame.left, cy = corner.y - frame.top;
    CHECK_EQ(PixelAt(capture, cx + 5, cy + 5), GetSysColor(COLOR_WINDOW));
    CHECK_EQ(PixelAt(capture, cx + 30, cy + 130), GetSysColor(COLOR_WINDOW));
    // A button is drawn there: its frame and caption (with the version-6 controls the
    // face itself may be the window colour).
    int drawn = 0;
    for (int y = 112; y < 142; ++y)
        for (int x = 60; x < 300; ++x) drawn += PixelAt(capture, cx + x, cy + y) != GetSysColor(COLOR_WINDOW);
    CHECK(drawn > 300);
    SaveCapturePng(capture, "varkel_window");

    DWORD code = 99;
    CHECK(CloseProgram(&program, &code));
    CHECK_EQ(code, 0);
}

static void DialogShowsTheBuiltInPlaceThenTheLastInputs()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK(!IsWindowEnabled(program.window));   // modal
    CHECK_STREQ(Text(dialog, kLatDegrees).c_str(), "45");
    CHECK_STREQ(Text(dialog, kLatMinutes).c_str(), "49");
    CHECK_STREQ(Text(dialog, kLonDegrees).c_str(), "15");
    CHECK_STREQ(Text(dialog, kLonMinutes).c_str(), "59");
    CHECK_STREQ(Text(dialog, kTimeZone).c_str(), "1.00");
    CHECK_STREQ(Text(dialog, kTown).c_str(), "Sampletown");
    CHECK(Checked(dialog, kNorth) && !Checked(dialog, kSouth));
    CHECK(Checked(dialog, kEast) && !Checked(dialog, kWest));
    CHECK(Checked(dialog, kDaylight));

    HWND months = GetDlgItem(dialog, kMonthList), years = GetDlgItem(dialog, kYearList);
    REQUIRE(ComboCount(months) == 12 && ComboCount(years) == 20);
    char item[32];
    GetComboText(months, 0, item, sizeof item);
    CHECK_STREQ(item, "1");
    GetComboText(months, 11, item, sizeof item);
    CHECK_STREQ(item, "12");
    CHECK_EQ(SendMessageA(months, CB_GETCURSEL, 0, 0), 5);   // June, the UTC month
    GetComboText(years, 0, item, sizeof item);
    CHECK_STREQ(item, "2024");
    GetComboText(years, 19, item, sizeof item);
    CHECK_STREQ(item, "2043");
    CHECK_EQ(SendMessageA(years, CB_GETCURSEL, 0, 0), 0);
    SaveScreenshot(dialog, "varkel_dialog");

    // New inputs, accepted: the file is what varkel-cli writes for them.
    Type(dialog, kLatDegrees, "33");
    Type(dialog, kLatMinutes, "55");
    Click(GetDlgItem(dialog, kSouth));
    Type(dialog, kLonDegrees, "18");
    Type(dialog, kLonMinutes, "25");
    Type(dialog, kTimeZone, "-10");
    Type(dialog, kTown, "Cape Town");
    Click(GetDlgItem(dialog, kDaylight));
    std::string path = ReportPathOf(program);
    MessageSeen seen;
    std::string message = CreateTimes(&program, dialog, &seen);
    CHECK(Gone(dialog));
    // A confirmation, not an error: where the file went and the Qiblah.
    CHECK_STREQ(message.c_str(), Confirmation(path).c_str());
    CHECK(message.find(" E of north.") != std::string::npos);   // from Cape Town
    CHECK_STREQ(seen.caption.c_str(), "Varkel");
    CHECK(seen.icon);
    if (!CHECK(seen.informationPixels > 20 && seen.errorPixels == 0))
        std::printf("  icon: %d blue pixels, %d red\n", seen.informationPixels, seen.errorPixels);
    std::string written = ReadText(path.c_str());
    CHECK(written == CliReport("--town \"Cape Town\" --lat 33:55S --lon 18:25E --tz -10 --date 2024-06-15 --no-dst"));
    std::string heading = "For: Cape Town at June 15, 2024\r\n";
    CHECK(written.compare(0, heading.size(), heading) == 0);

    dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK_STREQ(Text(dialog, kLatDegrees).c_str(), "33");
    CHECK_STREQ(Text(dialog, kLatMinutes).c_str(), "55");
    CHECK_STREQ(Text(dialog, kLonDegrees).c_str(), "18");
    CHECK_STREQ(Text(dialog, kLonMinutes).c_str(), "25");
    CHECK_STREQ(Text(dialog, kTimeZone).c_str(), "-10.");
    CHECK_STREQ(Text(dialog, kTown).c_str(), "Cape Town");
    CHECK(Checked(dialog, kSouth) && !Checked(dialog, kNorth));
    CHECK(Checked(dialog, kEast));
    CHECK(!Checked(dialog, kDaylight));
    PostClick(GetDlgItem(dialog, kCancel));
    CHECK(Gone(dialog));
    CHECK(CloseProgram(&program));

    // A new start of the tool has the built-in place again.
    REQUIRE(StartVarkel(&program));
    dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK_STREQ(Text(dialog, kLatDegrees).c_str(), "45");
    CHECK_STREQ(Text(dialog, kTown).c_str(), "Sampletown");
    PostClick(GetDlgItem(dialog, kCancel));
    CHECK(Gone(dialog));
    CHECK(!FileExists(ReportPathOf(program).c_str()));
    CHECK(CloseProgram(&program));
}

static void OutOfRangeInputWarnsAndWritesNothing()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    std::string path = ReportPathOf(program);

    struct Case { int id; const char* text; const char* warning; } cases[] = {
        {kLatDegrees, "300", kLatitudeWarning}, {kLatDegrees, "-1", kLatitudeWarning},
        {kLatMinutes, "60", kLatitudeWarning},  {kLonDegrees, "181", kLongitudeWarning},
    };
    for (const Case& c : cases) {
        std::string before = Text(dialog, c.id);
        Type(dialog, c.id, c.text);
        CHECK_STREQ(CreateTimes(&program, dialog).c_str(), c.warning);
        CHECK(IsWindow(dialog) && IsWindowVisible(dialog));   // open for correction
        CHECK_STREQ(Text(dialog, c.id).c_str(), c.text);      // 300 did not become 44
        CHECK(!FileExists(path.c_str()));
        Type(dialog, c.id, before.c_str());
    }
    Type(dialog, kTimeZone, "abc");
    std::string warning = CreateTimes(&program, dialog);
    CHECK(warning.find("time zone") != std::string::npos);
    CHECK(!FileExists(path.c_str()));

    // Corrected, the same dialog writes the report; 120 degrees east is a longitude.
    Type(dialog, kTimeZone, "8");
    Type(dialog, kLonDegrees, "120");
    CHECK(CreateTimes(&program, dialog).find("Written to ") == 0);
    std::string written = ReadText(path.c_str());
    CHECK(written.find("Longitude = 120 59' E\r\n") != std::string::npos);
    // UTC+8 is not this computer's offset (Zagreb) and no zone is chosen: no summer hour.
    CHECK(written == CliReport("--town Sampletown --lat 45:49N --lon 120:59E --tz 8 --date 2024-06-15 --no-dst"));
    CHECK(CloseProgram(&program));
}

static void GetFillsTheStandardHours()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    Type(dialog, kTimeZone, "7");
    Click(GetDlgItem(dialog, kGet));
    CHECK_STREQ(Text(dialog, kTimeZone).c_str(), "1.00");   // Zagreb in summer: daylight not included
    PostClick(GetDlgItem(dialog, kCancel));
    CHECK(Gone(dialog));
    CHECK(CloseProgram(&program));
}

// 00:30 on 12 March in Zagreb is still 11 March in universal time.
static void JustAfterLocalMidnightTheUtcDateCounts()
{
    REQUIRE(SetClockForNextStart(2024, 3, 12, 0, 30, 0));
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    PostClick(GetDlgItem(program.window, kHijriButton));
    HWND box = WaitForOwnedBox(&program, program.window);
    REQUIRE(box != nullptr);
    char text[256];
    GetWindowTextA(box, text, sizeof text);
    CHECK_STREQ(text, kHijriCaption);
    GetMessageBoxText(box, text, sizeof text);
    CHECK_STREQ(text, "HIJRI / GREGORIAN DATE:\nMonday 30, SHa`baan, 1445 A.H.");
    SaveScreenshot(box, "varkel_hijri_date");
    DismissMessageBox(box);
    CHECK(Gone(box));

    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(dialog, kMonthList), CB_GETCURSEL, 0, 0), 2);
    CHECK(CreateTimes(&program, dialog).find("Written to ") == 0);
    std::string written = ReadText(ReportPathOf(program).c_str());
    std::string heading = "For: Sampletown at March 11, 2024\r\n"
                          "Gregorian/Hijri date: Monday 30 SHa`baan 1445 A.H.\r\n";
    CHECK(written.compare(0, heading.size(), heading) == 0);
    // Summer time by the computer's rules (Zagreb's: from 31 March), as the tool applies
    // the zone's.
    CHECK(written == CliReport("--town Sampletown --lat 45:49N --lon 15:59E --tz 1 --date 2024-03-11 --zone Europe/Zagreb"));
    CHECK(CloseProgram(&program));
}

// The lists choose the report's month: today's day in it, cut to its length.
static void ListsChooseTheReportMonth()
{
    REQUIRE(SetClockForNextStart(2024, 1, 31, 12, 0, 0));
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    ChooseComboItem(GetDlgItem(dialog, kMonthList), 1);   // February
    ChooseComboItem(GetDlgItem(dialog, kYearList), 1);    // 2025
    WaitFor([&] { return SendMessageA(GetDlgItem(dialog, kYearList), CB_GETCURSEL, 0, 0) == 1; });
    CHECK(CreateTimes(&program, dialog).find("Written to ") == 0);
    std::string written = ReadText(ReportPathOf(program).c_str());
    CHECK(written == CliReport("--town Sampletown --lat 45:49N --lon 15:59E --tz 1 --date 2025-02-28"));
    std::string heading = "For: Sampletown at February 28, 2025\r\n";
    CHECK(written.compare(0, heading.size(), heading) == 0);
    CHECK(CloseProgram(&program));
}

// Paris in June: its nights fall after midnight and stay in the Evening column (on
// 3 June about 1:04, not that day's dawn), and the window's file is what varkel-cli
// writes.
static void NightsAfterMidnightStayInTheEveningColumn()
{
    REQUIRE(SetClockForNextStart(2024, 6, 15, 10, 0, 0));
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    Type(dialog, kLatDegrees, "48");
    Type(dialog, kLatMinutes, "51");
    Type(dialog, kLonDegrees, "2");
    Type(dialog, kLonMinutes, "21");
    Type(dialog, kTimeZone, "1");
    Type(dialog, kTown, "Paris");
    CHECK(CreateTimes(&program, dialog).find("Written to ") == 0);
    std::string written = ReadText(ReportPathOf(program).c_str());
    CHECK(written == CliReport("--town Paris --lat 48:51N --lon 2:21E --tz 1 --date 2024-06-15"));
    std::string line = written.substr(written.find("\r\n 3   Mon") + 2, 68);
    CHECK(line.substr(58, 10) != line.substr(8, 10));   // night, dawn
    CHECK(line.substr(58, 9) == "      1:0");            // 1:04 by the sun, to two minutes
    CHECK(CloseProgram(&program));
}

static void UnwritableStartDirectoryGivesAnError()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program, "Z:\\proc"));   // no file can be made there
    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    std::string text = CreateTimes(&program, dialog);
    CHECK_STREQ(text.c_str(), "The praying times could not be saved in the file:\nZ:\\proc\\ptimes.dat");
    CHECK(Gone(dialog));
    CHECK(WaitForOwnedBox(&program, dialog, 300) == nullptr);   // and no success message
    CHECK(CloseProgram(&program));
}

// The town box scrolls with the text, so a name longer than the box can be typed.
static void ALongTownNameCanBeTyped()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program));
    HWND dialog = OpenDialog(&program);
    REQUIRE(dialog != nullptr);
    HWND town = GetDlgItem(dialog, kTown);
    Type(dialog, kTown, "");
    const char* typed = "Sveti Ivan Zelina near Zagreb, Croatia";
    for (const char* c = typed; *c; ++c) SendMessageA(town, WM_CHAR, static_cast<WPARAM>(*c), 1);
    CHECK_STREQ(Text(dialog, kTown).c_str(), typed);
    PostClick(GetDlgItem(dialog, kCancel));
    CHECK(Gone(dialog));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"WindowHasItsTwoButtons", WindowHasItsTwoButtons},
    {"DialogShowsTheBuiltInPlaceThenTheLastInputs", DialogShowsTheBuiltInPlaceThenTheLastInputs},
    {"OutOfRangeInputWarnsAndWritesNothing", OutOfRangeInputWarnsAndWritesNothing},
    {"GetFillsTheStandardHours", GetFillsTheStandardHours},
    {"JustAfterLocalMidnightTheUtcDateCounts", JustAfterLocalMidnightTheUtcDateCounts},
    {"ListsChooseTheReportMonth", ListsChooseTheReportMonth},
    {"NightsAfterMidnightStayInTheEveningColumn", NightsAfterMidnightStayInTheEveningColumn},
    {"UnwritableStartDirectoryGivesAnError", UnwritableStartDirectoryGivesAnError},
    {"ALongTownNameCanBeTyped", ALongTownNameCanBeTyped},
};

GUI_TEST_MAIN(kTests)

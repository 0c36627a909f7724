// Broken files and faults around the programs: a read-only program directory, a settings
// file of random bytes or of 10 MB, town lists of 100,000 lines or with a line of 1 MB,
// a report file that is locked or whose name is taken by a folder, a frame file cut
// short, and the companion's report locked. Each one behaves as the program promises,
// with its message where one is due, and loses nothing.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/companion_ids.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const int kTabControlId = IDC_TAB;
static const int kLatitude = IDC_LATITUDE, kLongitude = IDC_LONGITUDE, kTimeZone = IDC_TIME_ZONE;
static const int kCreate = IDC_CREATE_REPORT;
static const int kTownName = IDC_TOWN_NAME, kTownList = IDC_TOWN_LIST, kSaveTown = IDC_SAVE_TOWN;
static const int kReportText = IDC_REPORT_TEXT;
static const int kViewTab = 1, kAnimationTab = 3;
static const int kAnimationPrayers = IDC_ANIMATION_PRAYERS, kAnimationStrip = IDC_ANIMATION_STRIP;
static const int kAnimationDelay = IDC_ANIMATION_DELAY, kAnimationApplyDelay = IDC_ANIMATION_APPLY_DELAY;

// ---- Files --------------------------------------------------------------------------

// Bytes that look like nothing in particular, the same in every run.
static std::vector<unsigned char> NoiseBytes(size_t count, unsigned seed)
{
    std::vector<unsigned char> bytes(count);
    unsigned state = seed;
    for (unsigned char& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<unsigned char>(state >> 16);
    }
    return bytes;
}

// The cases' work directories under build\gui-work\test_faults, writable again: a run
// that stopped half-way must not leave a directory that cannot be removed.
static void UnlockWorkDirectories()
{
    std::string work = std::string(BuildDirectory()) + "\\gui-work\\test_faults";
    std::string path = UnixPath(work.c_str());
    if (path.empty() || GetFileAttributesA(work.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    RunShell("chattr -R -i '" + path + "' 2>/dev/null; chmod -R u+w '" + path + "'", BuildDirectory());
}

// Makes the directory and every file in it unchangeable: no file can be created,
// renamed, replaced or written there, as in an installation the user may not write to.
// The immutable attribute holds for root too; without it, write permission is taken away
// (enough for any other user). Returns false when the directory stays writable.
static bool MakeReadOnly(const char* directory, const char* workDirectory)
{
    std::string path = UnixPath(directory);
    std::string answer = RunShell("cd '" + path + "' && { chattr +i * . 2>/dev/null || chmod a-w * .; }; "
                                  "if touch probe 2>/dev/null; then rm -f probe; echo writable; else echo read-only; fi",
                                  workDirectory);
    std::printf("  program directory made unwritable: %s", answer.c_str());
    return answer == "read-only\n";
}

static void MakeWritable(const char* directory, const char* workDirectory)
{
    std::string path = UnixPath(directory);
    RunShell("cd '" + path + "' && { chattr -i . * 2>/dev/null; chmod u+w . *; }", workDirectory);
}

// ---- The program --------------------------------------------------------------------

struct Dovenar {
    TestProgram program;
    HWND tab;
    HWND page;
};

// Starts dovenar installed in `directory` (files prepared there first).
static bool Start(Dovenar* dovenar, const char* directory)
{
    std::strcpy(dovenar->program.directory, directory);
    std::string exe = PathIn(directory, "dovenar.exe");
    if (!StartProgram(&dovenar->program, exe.c_str(), directory, "Dovenar", "Dovenar")) return false;
    dovenar->tab = GetDlgItem(dovenar->program.window, kTabControlId);
    dovenar->page = FindPage(dovenar->tab);
    return CHECK(dovenar->page != nullptr);
}

static bool Install(const char* name, char* directory)
{
    return MakeFreshDirectory(name, directory) && InstallProgram("dovenar", directory);
}

static std::string Text(HWND page, int id)
{
    char text[1024];
    GetText(GetDlgItem(page, id), text, sizeof text);
    return text;
}

// A click that opens a message box: its text, after closing it.
static std::string ClickForMessage(Dovenar* dovenar, int id)
{
    PostClick(GetDlgItem(dovenar->page, id));
    HWND box = WaitForMessageBox(&dovenar->program);
    if (!CHECK(box != nullptr)) return "<no message>";
    char text[1024];
    GetMessageBoxText(box, text, sizeof text);
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));
    return text;
}

static bool StillRunning(const Dovenar& dovenar)
{
    return WaitForSingleObject(dovenar.program.process.hProcess, 0) == WAIT_TIMEOUT;
}

static bool CloseNormally(Dovenar* dovenar)
{
    DWORD exitCode = 1;
    return CHECK(CloseProgram(&dovenar->program, &exitCode)) && CHECK_EQ(exitCode, 0);
}

static void ShowTab(Dovenar* dovenar, int index)
{
    SelectTab(dovenar->tab, index);
    CHECK(WaitFor([&] {
        dovenar->page = FindPage(dovenar->tab);
        return dovenar->page && GetDlgItem(dovenar->page, index == kViewTab ? kReportText : kCreate);
    }));
}

static void ChooseTown(Dovenar* dovenar, int index)
{
    HWND box = GetDlgItem(dovenar->page, kTownList);
    ChooseComboItem(box, index);
}

// The strip's pixels x..x+width, y..y+height (strip coordinates, rows from the top) as
// the screen shows them; empty when the window cannot be captured.
static std::vector<COLORREF> StripPixels(const Dovenar& dovenar, int x, int y, int width, int height)
{
    std::vector<COLORREF> pixels;
    Capture window;
    if (!CaptureWindow(dovenar.program.window, &window)) return pixels;
    HWND strip = GetDlgItem(dovenar.page, kAnimationStrip);
    RECT windowRect;
    GetWindowRect(dovenar.program.window, &windowRect);
    POINT origin = {0, 0};
    ClientToScreen(strip, &origin);
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            pixels.push_back(PixelAt(window, origin.x - windowRect.left + column, origin.y - windowRect.top + row));
    return pixels;
}

static bool AllBlack(const std::vector<COLORREF>& pixels)
{
    for (COLORREF pixel : pixels) {
        if (pixel != RGB(0, 0, 0)) return false;
    }
    return true;
}

static bool NoTemporaryFiles(const char* directory)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(PathIn(directory, "*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    std::printf("  left behind: %s\n", found.cFileName);
    FindClose(search);
    return false;
}

// ---- Cases --------------------------------------------------------------------------

static const char kTwoTowns[] = "Alpha;10.00;20.00;\r\nBeta;-30.50;40.25;\r\n";
static const char kOldReport[] = "the report of an earlier run\r\n";

// Nothing can be written in the program directory: the new town and the report are
// refused with their messages, and the program still closes normally; every file stays
// as it was, and no temporary file is left. Where the host cannot make a directory
// read-only for the user the tests run as (root without the immutable attribute), the
// case is not run (it says so): no stand-in makes every save fail, since the temporary
// files have names of their own.
static void ReadOnlyProgramDirectoryLosesNothing()
{
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    const std::vector<unsigned char> settings = SettingsBytes(12.5, -7.25, "Testville", -5);
    REQUIRE(WriteFileBytes(PathIn(directory, "varkel.cfg").c_str(), settings.data(), settings.size()));
    REQUIRE(WriteText(directory, "ptdata.txt", kTwoTowns));
    REQUIRE(WriteText(directory, "VivadezAvizu.txt", kOldReport));
    if (!MakeReadOnly(directory, BuildDirectory())) {
        MakeWritable(directory, BuildDirectory());
        std::printf("  not run: this host cannot make a directory read-only for this user\n");
        return;
    }

    Dovenar dovenar;
    if (Start(&dovenar, directory)) {
        CHECK_STREQ(Text(dovenar.page, kTownName).c_str(), "Testville");
        SetText(GetDlgItem(dovenar.page, kTownName), "Newtown");
        std::string refused = ClickForMessage(&dovenar, kSaveTown);
        CHECK_STREQ(refused.c_str(), ("Cannot save the town in the file " + PathIn(directory, "ptdata.txt") +
                                      ": the file or its folder may not be written (no permission, or read-only)")
                                         .c_str());
        SetText(GetDlgItem(dovenar.page, kTownName), "Testville");
        std::string message = ClickForMessage(&dovenar, kCreate);
        CHECK_STREQ(message.c_str(), ("Cannot write the file " + PathIn(directory, "VivadezAvizu.txt")).c_str());
        CHECK_EQ(SelectedTab(dovenar.tab), 0);
        CHECK(StillRunning(dovenar));
        CHECK(SaveScreenshot(dovenar.program.window, "faults_read_only_directory"));
        CloseNormally(&dovenar);   // the place is as it was read: nothing to save, no message
    }
    MakeWritable(directory, BuildDirectory());

    std::vector<unsigned char> kept;
    CHECK(ReadFileBytes(PathIn(directory, "varkel.cfg").c_str(), &kept) && kept == settings);
    CHECK_STREQ(FileText(directory, "ptdata.txt").c_str(), kTwoTowns);
    CHECK_STREQ(FileText(directory, "VivadezAvizu.txt").c_str(), kOldReport);
    CHECK(NoTemporaryFiles(directory));
}

// A settings file of random bytes: whatever numbers and name they make are shown and
// refused where they are no place, and closing (nothing changed) leaves the file as it
// was, byte for byte. These bytes
// make a latitude and a longitude too small to show (both "0"), a name of 260 bytes
// without a NUL, and a time zone of 1344410642 hours.
static void SettingsOfRandomBytes()
{
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    std::vector<unsigned char> noise = NoiseBytes(280, 8);
    REQUIRE(WriteFileBytes(PathIn(directory, "varkel.cfg").c_str(), noise.data(), noise.size()));

    Dovenar dovenar;
    REQUIRE(Start(&dovenar, directory));
    CHECK_STREQ(Text(dovenar.page, kLatitude).c_str(), "0");
    CHECK_STREQ(Text(dovenar.page, kLongitude).c_str(), "0");
    CHECK_STREQ(Text(dovenar.page, kTimeZone).c_str(), "1344410642");
    CHECK_EQ(Text(dovenar.page, kTownName).size(), 259);
    std::string message = ClickForMessage(&dovenar, kCreate);
    CHECK(message.compare(0, 21, "The time zone must be") == 0);
    CHECK_STREQ(FileText(directory, "VivadezAvizu.txt").c_str(), "<missing>");
    CHECK(SaveScreenshot(dovenar.program.window, "faults_random_settings"));
    CloseNormally(&dovenar);

    std::vector<unsigned char> saved;
    CHECK(ReadFileBytes(PathIn(directory, "varkel.cfg").c_str(), &saved) && saved == noise);
}

// A settings file of 10 MB: its first 280 bytes are the place, the program starts as
// quickly as ever, and closing (nothing changed) leaves the file as it was.
static void TenMegabyteSettings()
{
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    std::vector<unsigned char> big = NoiseBytes(10 * 1024 * 1024, 7);
    std::vector<unsigned char> record = SettingsBytes(-33.87, 151.21, "Bigfile", 10);
    std::memcpy(big.data(), record.data(), record.size());
    REQUIRE(WriteFileBytes(PathIn(directory, "varkel.cfg").c_str(), big.data(), big.size()));

    Dovenar dovenar;
    REQUIRE(Start(&dovenar, directory));
    CHECK_STREQ(Text(dovenar.page, kTownName).c_str(), "Bigfile");
    CHECK_STREQ(Text(dovenar.page, kLatitude).c_str(), "-33.87");
    CHECK_STREQ(Text(dovenar.page, kTimeZone).c_str(), "10");
    CloseNormally(&dovenar);
    std::vector<unsigned char> saved;
    CHECK(ReadFileBytes(PathIn(directory, "varkel.cfg").c_str(), &saved) && saved == big);
}

static std::string NumberedTown(int i)
{
    char line[64];
    std::snprintf(line, sizeof line, "Town%06d;%.2f;%.2f;\r\n", i, (i % 18000) / 100.0 - 90.0,
                  (i % 36000) / 100.0 - 180.0);
    return line;
}

// 100,000 towns, written last name first: all are listed by name, the last one is
// chosen from its own line (the file's first), and a duplicate of it is found.
static void HundredThousandTowns()
{
    const int kTowns = 100000;
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    std::string list;
    for (int i = kTowns - 1; i >= 0; --i) list += NumberedTown(i);
    REQUIRE(WriteText(directory, "ptdata.txt", list));

    Dovenar dovenar;
    REQUIRE(Start(&dovenar, directory));
    HWND box = GetDlgItem(dovenar.page, kTownList);
    CHECK_EQ(ComboCount(box), kTowns);
    char item[64];
    CHECK(GetComboText(box, kTowns - 1, item, sizeof item) && !std::strcmp(item, "Town099999"));
    ChooseTown(&dovenar, kTowns - 1);
    CHECK(WaitFor([&] { return Text(dovenar.page, kTownName) == "Town099999"; }));
    CHECK_STREQ(Text(dovenar.page, kLatitude).c_str(), "9.99");
    CHECK_STREQ(Text(dovenar.page, kLongitude).c_str(), "99.99");
    CHECK_STREQ(ClickForMessage(&dovenar, kSaveTown).c_str(), "This town is already in the list");
    CHECK(SaveScreenshot(dovenar.program.window, "faults_hundred_thousand_towns"));
    CloseNormally(&dovenar);
    CHECK(FileText(directory, "ptdata.txt") == list);
}

// A line of 1 MB (a name far too long, and one without any ';') is no town; the towns
// around it are listed, and choosing the one after it reads its own line.
static void MegabyteLineInTheTownList()
{
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    std::string list = "Alpha;1.00;2.00;\r\n" + std::string(1024 * 1024, 'X') + ";3.00;4.00;\r\n" +
                       std::string(1024 * 1024, 'Y') + "\r\nOmega;5.00;6.00;\r\n";
    REQUIRE(WriteText(directory, "ptdata.txt", list));

    Dovenar dovenar;
    REQUIRE(Start(&dovenar, directory));
    HWND box = GetDlgItem(dovenar.page, kTownList);
    CHECK_EQ(ComboCount(box), 2);
    ChooseTown(&dovenar, 1);
    CHECK(WaitFor([&] { return Text(dovenar.page, kTownName) == "Omega"; }));
    CHECK_STREQ(Text(dovenar.page, kLatitude).c_str(), "5");
    CHECK_STREQ(Text(dovenar.page, kLongitude).c_str(), "6");
    CloseNormally(&dovenar);
    CHECK(FileText(directory, "ptdata.txt") == list);
}

// The report is held open by another program that shares it with no one: creating the
// report says it cannot, the old report stays, the view shows nothing it cannot read;
// once the file is free, creating works again.
static void LockedReport()
{
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    REQUIRE(WriteText(directory, "VivadezAvizu.txt", kOldReport));
    std::string report = PathIn(directory, "VivadezAvizu.txt");
    HANDLE lock = CreateFileA(report.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE(lock != INVALID_HANDLE_VALUE);

    Dovenar dovenar;
    if (Start(&dovenar, directory)) {
        std::string message = ClickForMessage(&dovenar, kCreate);
        CHECK_STREQ(message.c_str(), ("Cannot write the file " + report).c_str());
        CHECK_EQ(SelectedTab(dovenar.tab), 0);
        CHECK(StillRunning(dovenar));
        ShowTab(&dovenar, kViewTab);
        CHECK_STREQ(Text(dovenar.page, kReportText).c_str(), "");
        CloseHandle(lock);
        lock = INVALID_HANDLE_VALUE;
        CHECK_STREQ(FileText(directory, "VivadezAvizu.txt").c_str(), kOldReport);
        CHECK(NoTemporaryFiles(directory));

        ShowTab(&dovenar, 0);
        PostClick(GetDlgItem(dovenar.page, kCreate));
        CHECK(WaitFor([&] { return SelectedTab(dovenar.tab) == kViewTab; }));
        CHECK(WaitFor([&] {
            HWND page = FindPage(dovenar.tab);
            return page && Text(page, kReportText).find("Praying times for a month: June  2024") != std::string::npos;
        }));
        CloseNormally(&dovenar);
    }
    if (lock != INVALID_HANDLE_VALUE) CloseHandle(lock);
    CHECK(FileText(directory, "VivadezAvizu.txt").find("Praying times for a month: June  2024") == 15);
}

// The report's name is taken by a folder: the view page stays empty and creating the
// report says it cannot; the folder is left alone.
static void ReportNameTakenByAFolder()
{
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    std::string report = PathIn(directory, "VivadezAvizu.txt");
    REQUIRE(CreateDirectoryA(report.c_str(), nullptr));

    Dovenar dovenar;
    REQUIRE(Start(&dovenar, directory));
    ShowTab(&dovenar, kViewTab);
    CHECK_STREQ(Text(dovenar.page, kReportText).c_str(), "");
    ShowTab(&dovenar, 0);
    CHECK_STREQ(ClickForMessage(&dovenar, kCreate).c_str(), ("Cannot write the file " + report).c_str());
    CHECK(StillRunning(dovenar));
    CloseNormally(&dovenar);
    DWORD attributes = GetFileAttributesA(report.c_str());
    CHECK(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
    CHECK(NoTemporaryFiles(directory));
}

// The frame file cut short in the middle of frame 25 (the man's opening picture, of
// which the lower 60 of its 120 rows remain): the animation page says "Error while
// loading praying animations" once for each of the 18 frames after it, and only on its
// first opening. Then the prayer plays: the man's picture shows its lower half, and the
// woman's place keeps the picture it had, frame 31 being empty.
static void TruncatedFrameFile()
{
    const size_t kFrameRecordBytes = 8 + 120 * 120;
    const int kWholeFrames = 25, kRowsLeft = 60, kReportedFrames = 44 - kWholeFrames - 1;
    char directory[MAX_PATH];
    REQUIRE(Install("program", directory));
    std::vector<unsigned char> frames;
    REQUIRE(ReadFileBytes(PathIn(directory, "panim.dat").c_str(), &frames));
    REQUIRE(frames.size() == 44 * kFrameRecordBytes);
    frames.resize(kWholeFrames * kFrameRecordBytes + 8 + kRowsLeft * 120);
    REQUIRE(WriteFileBytes(PathIn(directory, "panim.dat").c_str(), frames.data(), frames.size()));

    Dovenar dovenar;
    REQUIRE(Start(&dovenar, directory));
    // A posted click: the page opens behind the messages, which wait for their OK.
    REQUIRE(PostClickTab(&dovenar.program, dovenar.tab, kAnimationTab));
    int reported = 0;
    for (;;) {
        // Every expected box may take a while on a loaded machine; one too many, briefly.
        HWND box = WaitForMessageBox(&dovenar.program, reported < kReportedFrames ? kWindowTimeoutMs : 2000);
        if (!box) break;
        char text[256];
        GetMessageBoxText(box, text, sizeof text);
        CHECK_STREQ(text, "Error while loading praying animations");
        DismissMessageBox(box);
        CHECK(WaitFor([&] { return !IsWindow(box); }));
        if (++reported > 44) break;
    }
    CHECK_EQ(reported, kReportedFrames);
    REQUIRE(WaitFor([&] {
        dovenar.page = FindPage(dovenar.tab);
        return dovenar.page && GetDlgItem(dovenar.page, kAnimationStrip);
    }));

    // Before a prayer: the figure's frame 0 beside the man's frame 25 and the woman's
    // empty frame 31. Then the morning prayer, one step a second: the same two.
    std::vector<COLORREF> figure, woman;
    REQUIRE(WaitFor([&] {
        figure = StripPixels(dovenar, 10, 0, 120, 120);
        return !figure.empty() && !AllBlack(figure);
    }));
    woman = StripPixels(dovenar, 410, 0, 120, 120);
    SetText(GetDlgItem(dovenar.page, kAnimationDelay), "1000");
    Click(GetDlgItem(dovenar.page, kAnimationApplyDelay));
    ChooseComboItem(GetDlgItem(dovenar.page, kAnimationPrayers), 0);
    CHECK(WaitFor([&] {
        return AllBlack(StripPixels(dovenar, 260, 0, 120, 120 - kRowsLeft)) &&     // the rows lost
               !AllBlack(StripPixels(dovenar, 260, 120 - kRowsLeft, 120, kRowsLeft));  // the rows read
    }));
    CHECK(StripPixels(dovenar, 410, 0, 120, 120) == woman);
    CHECK(SaveScreenshot(dovenar.program.window, "faults_truncated_frames"));

    // Loaded once per run: coming back says nothing more.
    REQUIRE(PostClickTab(&dovenar.program, dovenar.tab, 0));
    CHECK(WaitFor([&] { HWND page = FindPage(dovenar.tab); return page && GetDlgItem(page, kCreate); }));
    REQUIRE(PostClickTab(&dovenar.program, dovenar.tab, kAnimationTab));
    CHECK(WaitFor([&] { HWND page = FindPage(dovenar.tab); return page && GetDlgItem(page, kAnimationStrip); }));
    CHECK(WaitForMessageBox(&dovenar.program, 1000) == nullptr);
    CHECK(StillRunning(dovenar));
    CloseNormally(&dovenar);
}

// ---- The companion tool -------------------------------------------------------------

// The dialog or message box that `owner` opens after a posted click on `button`.
static HWND ClickForOwnedBox(TestProgram* program, HWND owner, HWND button)
{
    PostClick(button);
    return WaitForOwnedBox(program, owner);
}

// The companion's report "ptimes.dat" is held open by another program: "Create Times"
// says it could not be saved (and never that it was), and the old file stays whole.
static void LockedCompanionReport()
{
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("varkel", directory));
    REQUIRE(WriteText(directory, "ptimes.dat", kOldReport));
    std::string report = PathIn(directory, "ptimes.dat");
    HANDLE lock = CreateFileA(report.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE(lock != INVALID_HANDLE_VALUE);

    TestProgram varkel;
    std::string exe = PathIn(directory, "varkel.exe");
    if (StartProgram(&varkel, exe.c_str(), directory, "VivadezAvizu", "Varkel")) {
        HWND button = GetDlgItem(varkel.window, kCompanionCreateTimesButton);
        HWND dialog = ClickForOwnedBox(&varkel, varkel.window, button);
        CHECK(dialog != nullptr);
        HWND box = dialog ? ClickForOwnedBox(&varkel, dialog, GetDlgItem(dialog, kCompanionCreateTimes)) : nullptr;
        if (CHECK(box != nullptr)) {
            char text[1024];
            GetMessageBoxText(box, text, sizeof text);
            CHECK_STREQ(text, ("The praying times could not be saved in the file:\n" + report).c_str());
            DismissMessageBox(box);
            CHECK(WaitFor([&] { return !IsWindow(box); }));
        }
        DWORD exitCode = 1;
        CHECK(CloseProgram(&varkel, &exitCode));
        CHECK_EQ(exitCode, 0);
    }
    CloseHandle(lock);
    CHECK_STREQ(FileText(directory, "ptimes.dat").c_str(), kOldReport);
    CHECK(NoTemporaryFiles(directory));
}

static void Run(void (*test)())
{
    UnlockWorkDirectories();
    test();
}

#define FAULT_CASE(name) {#name, [] { Run(name); }}
static const GuiTest kTests[] = {
    FAULT_CASE(ReadOnlyProgramDirectoryLosesNothing),
    FAULT_CASE(SettingsOfRandomBytes),
    FAULT_CASE(TenMegabyteSettings),
    FAULT_CASE(HundredThousandTowns),
    FAULT_CASE(MegabyteLineInTheTownList),
    FAULT_CASE(LockedReport),
    FAULT_CASE(ReportNameTakenByAFolder),
    FAULT_CASE(TruncatedFrameFile),
    FAULT_CASE(LockedCompanionReport),
};
GUI_TEST_MAIN(kTests)

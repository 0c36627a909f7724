// Nothing lost with two copies of the program at once, on a full disk, or in a folder
// whose name is too long for a data file's path: both copies' towns are kept, a copy
// never writes its old settings over the other's newer ones, a full disk is reported and
// leaves every file as it was, and a path that does not fit names its folder.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const int kTabControlId = IDC_TAB;
static const int kLatitude = IDC_LATITUDE, kLongitude = IDC_LONGITUDE, kTimeZone = IDC_TIME_ZONE;
static const int kCreate = IDC_CREATE_REPORT, kTownName = IDC_TOWN_NAME, kSaveTown = IDC_SAVE_TOWN;
static const int kViewTab = 1;

static std::vector<unsigned char> Bytes(const char* directory, const char* name)
{
    std::vector<unsigned char> bytes;
    ReadFileBytes(PathIn(directory, name).c_str(), &bytes);
    return bytes;
}

// The names of the files in a directory that end in `suffix`.
static std::vector<std::string> FilesEndingIn(const char* directory, const char* suffix)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(PathIn(directory, (std::string("*") + suffix).c_str()).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// ---- The program ------------------------------------------------------------------------

struct Dovenar {
    TestProgram program;
    HWND tab;
};

static bool Start(Dovenar* dovenar, const char* exe, const char* directory)
{
    std::strcpy(dovenar->program.directory, directory);
    if (!StartProgram(&dovenar->program, exe, directory, "Dovenar", "Dovenar")) return false;
    dovenar->tab = GetDlgItem(dovenar->program.window, kTabControlId);
    return CHECK(WaitFor([&] { HWND page = FindPage(dovenar->tab); return page && GetDlgItem(page, kCreate); }));
}

static HWND OptionsPage(const Dovenar& dovenar) { return FindPage(dovenar.tab); }

static void Type(const Dovenar& dovenar, int id, const char* text)
{
    SetText(GetDlgItem(OptionsPage(dovenar), id), text);
}

static void TypePlace(const Dovenar& dovenar, const char* name, const char* latitude, const char* longitude)
{
    Type(dovenar, kTownName, name);
    Type(dovenar, kLatitude, latitude);
    Type(dovenar, kLongitude, longitude);
}

// A click that opens a message box: its text, after closing it.
static std::string MessageAfter(Dovenar* dovenar, HWND button)
{
    PostClick(button);
    HWND box = WaitForMessageBox(&dovenar->program);
    if (!CHECK(box != nullptr)) return "<no message>";
    char text[1024];
    GetMessageBoxText(box, text, sizeof text);
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));
    return text;
}

static bool CloseNormally(Dovenar* dovenar)
{
    DWORD exitCode = 1;
    return CHECK(CloseProgram(&dovenar->program, &exitCode)) && CHECK_EQ(exitCode, 0);
}

// "Create Praying Times" that succeeds: the view page follows.
static void CreateReport(Dovenar* dovenar)
{
    Click(GetDlgItem(OptionsPage(*dovenar), kCreate));
    CHECK(WaitFor([&] { return SelectedTab(dovenar->tab) == kViewTab; }));
    SelectTab(dovenar->tab, 0);
    CHECK(WaitFor([&] { HWND page = OptionsPage(*dovenar); return page && GetDlgItem(page, kCreate); }));
}

// ---- Two copies -------------------------------------------------------------------------

// Two copies save towns at the same moment, 25 rounds: every town of both is in the list
// once, on a line of its own, and the towns that were there stay byte for byte.
static void TwoCopiesSavingTownsLoseNone()
{
    const int kRounds = 25;
    const std::string kBefore = "Alpha;10.00;20.00;\r\nBeta;-30.50;40.25;\r\n";
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    REQUIRE(WriteText(directory, "ptdata.txt", kBefore));
    std::string exe = PathIn(directory, "dovenar.exe");
    Dovenar first, second;
    REQUIRE(Start(&first, exe.c_str(), directory));
    REQUIRE(Start(&second, exe.c_str(), directory));
    std::string expected = kBefore;
    for (int round = 0; round < kRounds; ++round) {
        char a[32], b[32], latitude[16];
        std::snprintf(a, sizeof a, "First%02d", round);
        std::snprintf(b, sizeof b, "Second%02d", round);
        std::snprintf(latitude, sizeof latitude, "%d.25", round);
        TypePlace(first, a, latitude, "1.5");
        TypePlace(second, b, latitude, "-1.5");
        PostClick(GetDlgItem(OptionsPage(first), kSaveTown));
        PostClick(GetDlgItem(OptionsPage(second), kSaveTown));
        std::string lineA = std::string(a) + ";" + latitude + ";1.50;\r\n";
        std::string lineB = std::string(b) + ";" + latitude + ";-1.50;\r\n";
        bool both = WaitFor([&] {
            std::string text = FileText(directory, "ptdata.txt");
            return text.find(lineA) != std::string::npos && text.find(lineB) != std::string::npos;
        });
        if (!CHECK(both)) std::printf("  round %d: %s\n", round, FileText(directory, "ptdata.txt").c_str());
        expected += lineA;   // the order of the two within a round is not fixed
    }
    CHECK(WaitForMessageBox(&first.program, 200) == nullptr);
    CHECK(WaitForMessageBox(&second.program, 200) == nullptr);
    std::string text = FileText(directory, "ptdata.txt");
    CHECK(text.compare(0, kBefore.size(), kBefore) == 0);
    int lines = 0;
    for (char c : text) lines += c == '\n';
    CHECK_EQ(lines, 2 + 2 * kRounds);
    CHECK(FilesEndingIn(directory, ".tmp").empty());
    CloseNormally(&first);
    CloseNormally(&second);
}

// Both copies read Testville. The first makes a report for Alpha (saved at once), the
// second then changes only the time zone: the file holds Alpha with the second's zone,
// and closing either copy (nothing changed since) writes nothing more.
static void ACopyNeverWritesItsOldSettingsOverNewerOnes()
{
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    std::vector<unsigned char> testville = SettingsBytes(12.5, -7.25, "Testville", -5);
    REQUIRE(WriteFileBytes(PathIn(directory, "varkel.cfg").c_str(), testville.data(), testville.size()));
    std::string exe = PathIn(directory, "dovenar.exe");
    Dovenar first, second;
    REQUIRE(Start(&first, exe.c_str(), directory));
    REQUIRE(Start(&second, exe.c_str(), directory));

    TypePlace(first, "Alpha", "10", "20");
    Type(first, kTimeZone, "3");
    CreateReport(&first);
    CHECK(Bytes(directory, "varkel.cfg") == SettingsBytes(10, 20, "Alpha", 3));

    Type(second, kTimeZone, "7");
    CreateReport(&second);
    std::vector<unsigned char> merged = SettingsBytes(10, 20, "Alpha", 7);
    CHECK(Bytes(directory, "varkel.cfg") == merged);

    CloseNormally(&first);
    CHECK(Bytes(directory, "varkel.cfg") == merged);
    CloseNormally(&second);
    CHECK(Bytes(directory, "varkel.cfg") == merged);
    CHECK(FilesEndingIn(directory, ".tmp").empty());
}

// The Today page of a copy, once shown.
static HWND OpenToday(const Dovenar& dovenar)
{
    const int kTodayTab = 5;
    SelectTab(dovenar.tab, kTodayTab);
    HWND page = nullptr;
    WaitFor([&] {
        page = FindPage(dovenar.tab);
        return page != nullptr && GetDlgItem(page, IDC_REMIND_MINUTES) != nullptr;
    });
    return page;
}

// The value of entry `tag` of the settings block (little-endian 32 bits), or -1 when the
// block has none: magic at 280, the payload's length at 286, the entries from 290.
static long BlockValue(const std::vector<unsigned char>& file, unsigned tag)
{
    if (file.size() < 294) return -1;
    std::size_t payload = file[286] | file[287] << 8 | file[288] << 16 | (std::size_t)file[289] << 24;
    std::size_t at = 290, end = 290 + payload;
    if (end > file.size()) return -1;
    while (at + 4 <= end) {
        unsigned entryTag = file[at] | file[at + 1] << 8;
        std::size_t length = file[at + 2] | file[at + 3] << 8;
        if (entryTag == tag && length == 4 && at + 8 <= end)
            return (long)(file[at + 4] | file[at + 5] << 8 | file[at + 6] << 16 | (unsigned long)file[at + 7] << 24);
        at += 4 + length;
    }
    return -1;
}

// Two copies change different reminder settings: A unticks the night and sets 25
// minutes before and closes; B, started before, then ticks sunrise and closes. The file
// keeps all three: each entry of the block goes over the file on its own.
static void TwoCopiesKeepEachOthersBlockSettings()
{
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    std::string exe = PathIn(directory, "dovenar.exe");
    Dovenar a, b;
    REQUIRE(Start(&a, exe.c_str(), directory));
    REQUIRE(Start(&b, exe.c_str(), directory));

    HWND page = OpenToday(a);
    REQUIRE(page != nullptr);
    Click(GetDlgItem(page, IDC_REMIND1 + 5));   // the night off
    HWND minutes = GetDlgItem(page, IDC_REMIND_MINUTES);
    SendMessageA(minutes, EM_SETSEL, 0, -1);
    for (const char* c = "25"; *c; ++c) SendMessageA(minutes, WM_CHAR, static_cast<WPARAM>(*c), 1);
    CloseNormally(&a);
    const long kFajrDhuhrAsrMaghrib = 1 | 4 | 8 | 16, kSunrise = 2;
    std::vector<unsigned char> afterA = Bytes(directory, "varkel.cfg");
    CHECK_EQ(BlockValue(afterA, 32), kFajrDhuhrAsrMaghrib);
    CHECK_EQ(BlockValue(afterA, 33), 25);

    page = OpenToday(b);
    REQUIRE(page != nullptr);
    Click(GetDlgItem(page, IDC_REMIND1 + 1));   // sunrise on
    CloseNormally(&b);
    std::vector<unsigned char> afterB = Bytes(directory, "varkel.cfg");
    CHECK_EQ(BlockValue(afterB, 32), kFajrDhuhrAsrMaghrib | kSunrise);
    CHECK_EQ(BlockValue(afterB, 33), 25);
    CHECK(FilesEndingIn(directory, ".tmp").empty());
}

// Another program holds the town list's lock (here the driver, as a second copy would)
// while "Save this Town info" is pressed: the page says it waits and is drawn meanwhile,
// then says the list is busy; once let go, the town is saved.
static void TheWaitForTheTownListIsShown()
{
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    std::string exe = PathIn(directory, "dovenar.exe");
    Dovenar dovenar;
    REQUIRE(Start(&dovenar, exe.c_str(), directory));
    TypePlace(dovenar, "Waittown", "11.5", "22.5");
    HANDLE lock = CreateFileA(PathIn(directory, "ptdata.txt.lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(lock != INVALID_HANDLE_VALUE);
    REQUIRE(LockFile(lock, 0, 0, 1, 0));
    PostClick(GetDlgItem(OptionsPage(dovenar), kSaveTown));
    HWND saved = GetDlgItem(OptionsPage(dovenar), IDC_SAVED_TOWN);
    char text[128] = "";
    CHECK(WaitFor([&] {
        GetText(saved, text, sizeof text);
        return std::strcmp(text, "Waiting for another program to finish with the town list...") == 0;
    }, 3000));
    CHECK(SaveScreenshot(dovenar.program.window, "options_town_list_wait"));
    HWND box = WaitForMessageBox(&dovenar.program, 10000);
    if (CHECK(box != nullptr)) {
        char message[1024];
        GetMessageBoxText(box, message, sizeof message);
        CHECK(std::strstr(message, "another program is changing it. Try again in a moment.") != nullptr);
        DismissMessageBox(box);
        CHECK(WaitFor([&] { return !IsWindow(box); }));
    }
    GetText(saved, text, sizeof text);
    CHECK_STREQ(text, "");
    UnlockFile(lock, 0, 0, 1, 0);
    CloseHandle(lock);
    CHECK(FileText(directory, "ptdata.txt").find("Waittown;11.50;22.50;\r\n") == std::string::npos);
    Click(GetDlgItem(OptionsPage(dovenar), kSaveTown));
    CHECK(FileText(directory, "ptdata.txt").find("Waittown;11.50;22.50;\r\n") != std::string::npos);
    CloseNormally(&dovenar);
}

// ---- A full disk ------------------------------------------------------------------------

// The program directory on a small disk of its own (a tmpfs of 4 MB mounted there),
// filled up after the program and its files are in place. Saving a town and creating
// the report say why they cannot, closing says once that the settings could not be
// saved, and every file is as it was, with no temporary file and no cut line.
static void FullDiskIsReportedAndLosesNothing()
{
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory));
    std::string unixDirectory = UnixPath(directory);
    // A disk an earlier run left mounted (it was ended half-way) goes first.
    RunShell("while umount '" + unixDirectory + "' 2>/dev/null; do :; done", BuildDirectory());
    std::string mounted = RunShell("mount -t tmpfs -o size=4m dovenar-full '" + unixDirectory +
                                   "' && echo mounted", BuildDirectory());
    if (mounted != "mounted\n") {
        std::printf("  not run: no small disk could be mounted here (%s)\n", mounted.c_str());
        return;
    }
    const std::string kTowns = "Alpha;10.00;20.00;\r\nBeta;-30.50;40.25;\r\n";
    const std::string kReport = "the report of an earlier run\r\n";
    const std::vector<unsigned char> settings = SettingsBytes(12.5, -7.25, "Testville", -5);
    bool ready = InstallProgram("dovenar", directory) && WriteText(directory, "ptdata.txt", kTowns) &&
                 WriteText(directory, "VivadezAvizu.txt", kReport) &&
                 WriteFileBytes(PathIn(directory, "varkel.cfg").c_str(), settings.data(), settings.size());
    // Filled to the last page, which any new file's first byte would need.
    std::string full = RunShell("cd '" + unixDirectory + "' && { dd if=/dev/zero of=filler bs=4096 2>/dev/null; "
                                "df -k . | tail -1; }", BuildDirectory());
    std::printf("  the disk after filling: %s", full.c_str());
    std::string exe = PathIn(directory, "dovenar.exe");
    Dovenar dovenar;
    if (CHECK(ready) && Start(&dovenar, exe.c_str(), directory)) {
        HWND page = OptionsPage(dovenar);
        TypePlace(dovenar, "FullTown", "1.5", "2.5");
        CHECK_STREQ(MessageAfter(&dovenar, GetDlgItem(page, kSaveTown)).c_str(),
                    ("Cannot save the town in the file " + PathIn(directory, "ptdata.txt") + ": the disk is full")
                        .c_str());
        Type(dovenar, kTimeZone, "4");
        CHECK_STREQ(MessageAfter(&dovenar, GetDlgItem(page, kCreate)).c_str(),
                    ("Cannot write the file " + PathIn(directory, "VivadezAvizu.txt")).c_str());
        CHECK(SaveScreenshot(dovenar.program.window, "full_disk_options_page"));
        // The place changed in this run: closing tries to save it, and says it could not.
        PostMessageA(dovenar.program.window, WM_CLOSE, 0, 0);
        HWND box = WaitForMessageBox(&dovenar.program);
        if (CHECK(box != nullptr)) {
            char text[1024];
            GetMessageBoxText(box, text, sizeof text);
            CHECK_STREQ(text, ("The settings could not be saved in " + PathIn(directory, "varkel.cfg") +
                               ": the disk is full.").c_str());
            CHECK(SaveScreenshot(box, "full_disk_settings_message"));
            DismissMessageBox(box);
        }
        DWORD exitCode = 1;
        CHECK(WaitForExit(&dovenar.program, kWindowTimeoutMs, &exitCode));
        CHECK_EQ(exitCode, 0);
    }
    CHECK(FileText(directory, "ptdata.txt") == kTowns);
    CHECK(FileText(directory, "VivadezAvizu.txt") == kReport);
    CHECK(Bytes(directory, "varkel.cfg") == settings);
    CHECK(FilesEndingIn(directory, ".tmp").empty());
    RunShell("umount '" + unixDirectory + "'", BuildDirectory());
}

// ---- A long folder name -----------------------------------------------------------------

// The program's folder is 245 characters long: the report's path would be longer than
// the 259 characters a path may have, so creating the report says so and names the
// folder, instead of trying a file without a name.
static void PathTooLongNamesTheFolder()
{
    char installed[MAX_PATH], base[MAX_PATH];
    REQUIRE(MakeFreshDirectory("installed", installed) && InstallProgram("dovenar", installed));
    REQUIRE(MakeFreshDirectory("long", base));
    std::string folder = base;
    while (folder.size() < 245) {
        size_t room = 245 - folder.size() - 1;
        folder += "\\" + std::string(room < 60 ? room : 60, 'd');
        if (folder.size() > 245) folder.resize(245);
        REQUIRE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    }
    REQUIRE(folder.size() == 245);
    DeleteFileA((folder + "\\varkel.cfg").c_str());
    std::string exe = PathIn(installed, "dovenar.exe");
    Dovenar dovenar;
    REQUIRE(Start(&dovenar, exe.c_str(), folder.c_str()));
    std::string message = MessageAfter(&dovenar, GetDlgItem(OptionsPage(dovenar), kCreate));
    CHECK_STREQ(message.c_str(), ("Cannot use the file VivadezAvizu.txt in the folder " + folder +
                                  ": its path would be longer than 259 characters.").c_str());
    CHECK_EQ(SelectedTab(dovenar.tab), 0);
    CloseNormally(&dovenar);
}

static const GuiTest kTests[] = {
    {"TwoCopiesSavingTownsLoseNone", TwoCopiesSavingTownsLoseNone},
    {"ACopyNeverWritesItsOldSettingsOverNewerOnes", ACopyNeverWritesItsOldSettingsOverNewerOnes},
    {"TwoCopiesKeepEachOthersBlockSettings", TwoCopiesKeepEachOthersBlockSettings},
    {"TheWaitForTheTownListIsShown", TheWaitForTheTownListIsShown},
    {"FullDiskIsReportedAndLosesNothing", FullDiskIsReportedAndLosesNothing},
    {"PathTooLongNamesTheFolder", PathTooLongNamesTheFolder},
};
GUI_TEST_MAIN(kTests)

// The installer and the portable zip, in a fresh Wine prefix of their own (see
// run-installer-test): silent and wizard installs for all users and for one user; the
// installed programs started from the Start menu or from any folder find their data (the
// town list fills the box, the report and the settings go there, the animation has its
// frames); the version-6 controls and the pages' fit; an update; the silent uninstall
// that keeps the user's files and the uninstall wizard that removes them when asked; the
// zip run from its own folder. The cases run in order and build on each other, as a
// machine's history does.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/gui/companion_ids.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/installer/installation.h"
#include "tests/gui/settings_bytes.h"

#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/resources/resource.h"

static const char kSetupCaption[] = "Dovenar " DOVENAR_VERSION " Setup";
static const char kUninstallCaption[] = "Dovenar " DOVENAR_VERSION " Uninstall";
// A folder for the programs with spaces in its name, given to the silent setup by /D=.
static const char kAllUsersFolder[] = "C:\\Dovenar Test Apps\\Dovenar";
static const char kWizardFolder[] = "C:\\Wizard Apps\\Dovenar";
// What run-installer-test links the all-users data directory to, in its first run.
static const char kLinkTarget[] = "C:\\elsewhere";

static const char* const kDataFiles[] = {"panim.dat", "ptdata.txt"};
// The pages the author page and the Start menu open: with the programs, which users may
// not change, not in the data directory.
static const char* const kProgramPages[] = {"manual.html", "prayer-times.html", "recitations.txt"};
static const char* const kShortcuts[] = {"Dovenar manual.lnk", "Dovenar.lnk", "Uninstall Dovenar.lnk", "Varkel.lnk"};
// The translations beside the programs: for each language of po/LINGUAS its catalogue and
// the manual's first page in it.
static std::vector<std::string> TranslationFiles()
{
    std::vector<std::string> names;
    for (const char* code : {"ar", "bn", "bs", "de", "fa", "fr", "id", "ms", "tr", "ur"}) {
        names.push_back(std::string(code) + ".mo");
        names.push_back(std::string("manual-") + code + ".html");
    }
    std::sort(names.begin(), names.end());
    return names;
}
static const char kAddedTown[] = "Installtown;12.34;56.78;\r\n";

static const int kTabControl = IDC_TAB;
static const int kTabCount = 5;
static const int kViewTab = 1;
static const int kLatitudeBox = IDC_LATITUDE, kLongitudeBox = IDC_LONGITUDE, kTimeZoneBox = IDC_TIME_ZONE;
static const int kTownNameBox = IDC_TOWN_NAME;
static const int kTownList = IDC_TOWN_LIST, kCreatePrayingTimes = IDC_CREATE_REPORT;
static const int kReportBox = IDC_REPORT_TEXT;
static const int kAnimationTab = 3;
static const int kPictureStrip = IDC_ANIMATION_STRIP;
// The pictures of the first step hold a figure drawn in many shades; without its frames
// the strip is one colour.
static const int kFewestColoursOfAFigure = 16;
// The setup wizard's own controls (NSIS's identifiers, not ours).
static const int kWizardNext = 1;            // Next, I Agree, Install, Finish, Close
static const int kWizardDirectoryEdit = 1019;
static const char kVarkelWindowClass[] = "VivadezAvizu";
static const char kVarkelDialogCaption[] = "Varkel - Praying times";

// ---- Where things go --------------------------------------------------------------------

static std::string AllUsersDataDirectory() { return Join(KnownFolder(CSIDL_COMMON_APPDATA), "Dovenar"); }
static std::string OneUserDataDirectory() { return Join(KnownFolder(CSIDL_LOCAL_APPDATA), "Dovenar"); }
static std::string AllUsersMenu() { return Join(KnownFolder(CSIDL_COMMON_PROGRAMS), "Dovenar"); }
static std::string OneUserMenu() { return Join(KnownFolder(CSIDL_PROGRAMS), "Dovenar"); }

static bool Exists(const std::string& path) { return FileExists(path.c_str()); }

static std::vector<std::string> Names(const char* const* names, std::size_t count)
{
    return std::vector<std::string>(names, names + count);
}

static std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::vector<unsigned char> bytes;
    ReadFileBytes(path.c_str(), &bytes);
    return bytes;
}

// ---- Checks of an installation ------------------------------------------------------------

// The programs and their pages in their folder, the shipped data files in the data
// directory (each as the sources hold it), and both programs with their version and
// manifest.
static void CheckInstalledFiles(const std::string& folder, const std::string& data)
{
    std::vector<std::string> programs = {"dovenar.exe", "manual.html", "prayer-times.html", "recitations.txt",
                                         "uninstall.exe", "varkel.exe"};
    CHECK(FileNamesIn(folder) == programs);
    CHECK(FileNamesIn(Join(folder, "lang")) == TranslationFiles());
    struct Shipped { const char* const* names; int count; const std::string& where; } shipped[] = {
        {kDataFiles, 2, data}, {kProgramPages, 3, folder},
    };
    for (const Shipped& files : shipped) {
        for (int i = 0; i < files.count; ++i) {
            const char* name = files.names[i];
            std::string source = SourceFile((std::string("dovenar\\resources\\") + name).c_str());
            if (!CHECK(SameFileBytes(Join(files.where, name), source)))
                std::printf("  %s differs from %s\n", name, source.c_str());
        }
    }
    for (const char* exe : {"dovenar.exe", "varkel.exe"}) {
        std::string path = Join(folder, exe);
        CHECK_STREQ(VersionString(path, "CompanyName").c_str(), "Dovenar software");
        CHECK_STREQ(VersionString(path, "ProductVersion").c_str(), DOVENAR_VERSION);
        std::string manifest = ManifestOf(path);
        CHECK(manifest.find("level=\"asInvoker\"") != std::string::npos);
        CHECK(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") != std::string::npos);
    }
}

// The Start-menu folder: the four shortcuts, the programs' starting in the data directory.
static void CheckShortcuts(const std::string& menu, const std::string& folder, const std::string& data)
{
    CHECK(FileNamesIn(menu) == Names(kShortcuts, 4));
    struct Expected { const char* link; const char* target; } expected[] = {
        {"Dovenar.lnk", "dovenar.exe"}, {"Varkel.lnk", "varkel.exe"}, {"Uninstall Dovenar.lnk", "uninstall.exe"},
    };
    for (const Expected& e : expected) {
        Shortcut shortcut;
        if (!CHECK(ReadShortcut(Join(menu, e.link), &shortcut))) continue;
        CHECK(lstrcmpiA(shortcut.target.c_str(), Join(folder, e.target).c_str()) == 0);
        CHECK(lstrcmpiA(shortcut.workingDirectory.c_str(), data.c_str()) == 0);
    }
    Shortcut manual;
    CHECK(ReadShortcut(Join(menu, "Dovenar manual.lnk"), &manual) &&
          lstrcmpiA(manual.target.c_str(), Join(folder, "manual.html").c_str()) == 0);
}

// The entry of Add/Remove Programs under root.
static void CheckUninstallEntry(HKEY root, const std::string& folder, const char* mode)
{
    std::string text;
    CHECK(ReadRegistryString(root, kUninstallKey, "DisplayName", &text) && text == "Dovenar");
    CHECK(ReadRegistryString(root, kUninstallKey, "DisplayVersion", &text) && text == DOVENAR_VERSION);
    CHECK(ReadRegistryString(root, kUninstallKey, "Publisher", &text) && text == "Dovenar software");
    CHECK(ReadRegistryString(root, kUninstallKey, "UninstallString", &text) &&
          text == "\"" + Join(folder, "uninstall.exe") + "\" /" + mode);
    CHECK(ReadRegistryString(root, kUninstallKey, "QuietUninstallString", &text) &&
          text == "\"" + Join(folder, "uninstall.exe") + "\" /" + mode + " /S");
}

// Removes what an earlier case that failed left installed, so that the next starts on a
// clean machine (that case has reported its failure already).
static void UninstallLeftovers()
{
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        if (!RegistryKeyExists(root, kUninstallKey)) continue;
        std::printf("  removing the installation an earlier case left\n");
        UninstallSilently(root);
    }
}

// ---- Programs --------------------------------------------------------------------------------

// Starts the program of a Start-menu shortcut as the shell does: its target, in its
// working directory.
static bool StartFromShortcut(TestProgram* program, const std::string& link, const char* windowClass,
                              const char* caption)
{
    Shortcut shortcut;
    if (!CHECK(ReadShortcut(link, &shortcut))) return false;
    lstrcpynA(program->directory, shortcut.workingDirectory.c_str(), MAX_PATH);
    return StartProgram(program, shortcut.target.c_str(), shortcut.workingDirectory.c_str(), windowClass, caption);
}

static bool StartDovenarFromShortcut(TestProgram* program, const std::string& menu)
{
    return StartFromShortcut(program, Join(menu, "Dovenar.lnk"), "Dovenar", "Dovenar");
}

// In a running varkel: "Create Praying times", then "Create Times" with the inputs the
// dialog offers; returns the text of the confirmation box ("" when none came).
static std::string CreateCompanionReport(TestProgram* program)
{
    PostClick(GetDlgItem(program->window, kCompanionCreateTimesButton));
    HWND dialog = WaitForOwnedBox(program, program->window);
    char text[1024] = "";
    if (!CHECK(dialog != nullptr)) return "";
    GetWindowTextA(dialog, text, sizeof text);
    CHECK_STREQ(text, kVarkelDialogCaption);
    PostClick(GetDlgItem(dialog, kCompanionCreateTimes));
    HWND box = WaitForOwnedBox(program, dialog);
    if (!CHECK(box != nullptr)) return "";
    GetMessageBoxText(box, text, sizeof text);
    DismissMessageBox(box);
    WaitFor([&] { return !IsWindow(dialog); });
    return text;
}

// Writes a settings file into the data directory, starts dovenar with `current` as its
// current directory, closes it, and checks that the file was read and written back
// there (the program keeps a place it read) and nowhere else.
static void CheckSettingsKeptIn(const std::string& data, const std::string& exe, const char* current)
{
    std::string settingsPath = Join(data, "varkel.cfg");
    std::vector<unsigned char> settings = SettingsBytes(-33.87, 151.21, "Datatown", 10);
    REQUIRE(WriteFileBytes(settingsPath.c_str(), settings.data(), settings.size()));
    TestProgram program;
    REQUIRE(StartProgram(&program, exe.c_str(), current, "Dovenar", "Dovenar"));
    CHECK(CloseProgram(&program));
    CHECK(ReadBytes(settingsPath) == settings);
    if (lstrcmpiA(current, data.c_str()) != 0) CHECK(!Exists(Join(current, "varkel.cfg")));
}

static std::string BoxText(HWND page, int id)
{
    char text[1024];
    GetText(GetDlgItem(page, id), text, sizeof text);
    return text;
}

// The options page of a running dovenar (the first page, shown at the start).
static HWND OptionsPage(const TestProgram& program)
{
    HWND tab = GetDlgItem(program.window, kTabControl);
    HWND page = tab ? FindPage(tab) : nullptr;
    return page && GetDlgItem(page, kTownList) ? page : nullptr;
}

// The town box holds one entry a line of the data directory's town list.
static void CheckTownBoxFilledFrom(const TestProgram& program, const std::string& data)
{
    HWND page = OptionsPage(program);
    if (!CHECK(page != nullptr)) return;
    std::vector<unsigned char> list = ReadBytes(Join(data, "ptdata.txt"));
    int lines = 0;
    for (std::size_t i = 1; i < list.size(); ++i) lines += list[i - 1] == '\r' && list[i] == '\n';
    CHECK(lines > 0);
    CHECK_EQ(ComboCount(GetDlgItem(page, kTownList)), lines);
}

// Types a place into the options page and presses "Create Praying Times": the report is
// written into the data directory and shown on the view page.
static void CheckReportCreatedIn(const TestProgram& program, const std::string& data)
{
    HWND page = OptionsPage(program);
    if (!CHECK(page != nullptr)) return;
    SetText(GetDlgItem(page, kTownNameBox), "Installtown");
    SetText(GetDlgItem(page, kLatitudeBox), "12.34");
    SetText(GetDlgItem(page, kLongitudeBox), "56.78");
    SetText(GetDlgItem(page, kTimeZoneBox), "3");
    DWORD_PTR result;
    CHECK(SendMessageTimeoutA(GetDlgItem(page, kCreatePrayingTimes), BM_CLICK, 0, 0, SMTO_NORMAL, kWindowTimeoutMs,
                              &result));
    HWND tab = GetDlgItem(program.window, kTabControl);
    CHECK_EQ(SelectedTab(tab), kViewTab);
    std::vector<unsigned char> report = ReadBytes(Join(data, "VivadezAvizu.txt"));
    CHECK(report.size() > 1000);
    HWND view = FindPage(tab);
    std::vector<char> shown(report.size() + 16);
    if (CHECK(view != nullptr && GetDlgItem(view, kReportBox) != nullptr))
        GetText(GetDlgItem(view, kReportBox), shown.data(), static_cast<int>(shown.size()));
    CHECK(std::string(shown.data()) == std::string(report.begin(), report.end()));
}

// The number of colours in the animation page's picture strip, on the screen.
static int StripColours(const TestProgram& program)
{
    HWND tab = GetDlgItem(program.window, kTabControl);
    SelectTab(tab, kAnimationTab);
    HWND page = nullptr;
    if (!CHECK(WaitFor([&] { return (page = FindPage(tab)) != nullptr && GetDlgItem(page, kPictureStrip); })))
        return 0;
    Capture window;
    if (!CHECK(CaptureWindow(program.window, &window))) return 0;
    HWND strip = GetDlgItem(page, kPictureStrip);
    RECT windowRect, client;
    GetWindowRect(program.window, &windowRect);
    GetClientRect(strip, &client);
    POINT origin = {0, 0};
    ClientToScreen(strip, &origin);
    std::vector<COLORREF> seen;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            COLORREF colour = PixelAt(window, origin.x - windowRect.left + x, origin.y - windowRect.top + y);
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
        }
    }
    return static_cast<int>(seen.size());
}

// ---- Cases: all users ---------------------------------------------------------------------

static void AllUsersSilentInstallPutsEverythingInPlace()
{
    REQUIRE(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    std::string arguments = std::string("/S /D=") + kAllUsersFolder;  // /D= comes last, unquoted
    REQUIRE(RunSetup(arguments.c_str()) == 0);
    std::string data = AllUsersDataDirectory();
    CheckInstalledFiles(kAllUsersFolder, data);
    CHECK(FileNamesIn(data) == Names(kDataFiles, 2));

    std::string text;
    CHECK(ReadRegistryString(HKEY_LOCAL_MACHINE, kAppPathsKey, "", &text) &&
          text == Join(kAllUsersFolder, "dovenar.exe"));
    CHECK(ReadRegistryString(HKEY_LOCAL_MACHINE, kAppPathsKey, "Path", &text) && text == data);
    CheckUninstallEntry(HKEY_LOCAL_MACHINE, kAllUsersFolder, "AllUsers");
    CHECK(!RegistryKeyExists(HKEY_CURRENT_USER, kUninstallKey));
    CheckShortcuts(AllUsersMenu(), kAllUsersFolder, data);
}

static void InstalledProgramFindsItsDataFromAnyDirectory()
{
    REQUIRE(RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    std::string data = AllUsersDataDirectory();
    // First run from the Start menu, no settings yet: the defaults are saved there.
    TestProgram program;
    REQUIRE(StartDovenarFromShortcut(&program, AllUsersMenu()));
    CheckTownBoxFilledFrom(program, data);
    CHECK(CloseProgram(&program));
    CHECK(ReadBytes(Join(data, "varkel.cfg")) == SettingsBytes(45.49, 15.59, "Sampletown", 1));

    // Started from any other folder, the App Paths entry leads it to the same files: the
    // town list, the report it writes, the place it keeps for the next run.
    char elsewhere[MAX_PATH];
    REQUIRE(MakeFreshDirectory("elsewhere", elsewhere));
    std::string exe = Join(kAllUsersFolder, "dovenar.exe");
    REQUIRE(StartProgram(&program, exe.c_str(), elsewhere, "Dovenar", "Dovenar"));
    CheckTownBoxFilledFrom(program, data);
    CheckReportCreatedIn(program, data);
    int colours = StripColours(program);
    std::printf("  the animation's first pictures hold %d colours\n", colours);
    CHECK(colours >= kFewestColoursOfAFigure);
    CHECK(CloseProgram(&program));
    REQUIRE(StartProgram(&program, exe.c_str(), elsewhere, "Dovenar", "Dovenar"));
    HWND page = OptionsPage(program);
    if (CHECK(page != nullptr)) {
        CHECK_STREQ(BoxText(page, kTownNameBox).c_str(), "Installtown");
        CHECK_STREQ(BoxText(page, kLatitudeBox).c_str(), "12.34");
        CHECK_STREQ(BoxText(page, kTimeZoneBox).c_str(), "3");
    }
    CHECK(CloseProgram(&program));
    for (const char* name : {"varkel.cfg", "VivadezAvizu.txt"}) {
        CHECK(!Exists(Join(elsewhere, name)));
        CHECK(!Exists(Join(kAllUsersFolder, name)));
    }
}

static void CompanionFromItsShortcutWritesItsReportInTheDataDirectory()
{
    std::string data = AllUsersDataDirectory();
    TestProgram program;
    REQUIRE(StartFromShortcut(&program, Join(AllUsersMenu(), "Varkel.lnk"), kVarkelWindowClass, "Varkel"));
    std::string message = CreateCompanionReport(&program);
    CHECK(message.find(Join(data, "ptimes.dat")) != std::string::npos);
    CHECK(Exists(Join(data, "ptimes.dat")));
    CHECK(CloseProgram(&program));
    CHECK(!Exists(Join(kAllUsersFolder, "ptimes.dat")));
}

// Every control of the page inside the part of it that shows: the tab control's area
// below the tabs (a page taller than that is cut off at the bottom; it is said, and
// only matters when a control is cut). Returns false when a control sticks out.
static bool PageFits(TestProgram* program, HWND tab, HWND page, int index)
{
    RECT tabArea, item, pageRect;
    GetClientRect(tab, &tabArea);
    if (!GetTabRect(program, tab, kTabCount - 1, &item)) return CHECK(!"tab rectangle read");
    tabArea.top = item.bottom;
    GetWindowRect(page, &pageRect);
    MapWindowPoints(nullptr, tab, reinterpret_cast<POINT*>(&pageRect), 2);
    RECT shown;
    IntersectRect(&shown, &pageRect, &tabArea);
    if (!EqualRect(&shown, &pageRect))
        std::printf("  page %d at (%ld,%ld)-(%ld,%ld) reaches past the tab area (%ld,%ld)-(%ld,%ld)\n", index,
                    pageRect.left, pageRect.top, pageRect.right, pageRect.bottom, tabArea.left, tabArea.top,
                    tabArea.right, tabArea.bottom);
    bool fits = true;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT rect, inside;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, tab, reinterpret_cast<POINT*>(&rect), 2);
        IntersectRect(&inside, &rect, &shown);
        if (EqualRect(&inside, &rect)) continue;
        std::printf("  page %d: control %d at (%ld,%ld)-(%ld,%ld) is cut off by (%ld,%ld)-(%ld,%ld)\n", index,
                    GetDlgCtrlID(child), rect.left, rect.top, rect.right, rect.bottom, shown.left, shown.top,
                    shown.right, shown.bottom);
        fits = false;
    }
    return fits;
}

static void PagesFitTheirTabsWithTheVersion6Controls()
{
    TestProgram program;
    REQUIRE(StartDovenarFromShortcut(&program, AllUsersMenu()));
    std::string controls = LoadedCommonControls(program.process.hProcess);
    std::printf("  dovenar.exe uses %s\n", controls.c_str());
    CharLowerA(&controls[0]);
    CHECK(controls.find("common-controls_6595b64144ccf1df_6.") != std::string::npos);

    HWND tab = GetDlgItem(program.window, kTabControl);
    REQUIRE(tab != nullptr);
    for (int index = 0; index < kTabCount; ++index) {
        HWND before = FindPage(tab);
        if (index > 0) SelectTab(tab, index);
        HWND page = nullptr;
        CHECK(WaitFor([&] { return (page = FindPage(tab)) != nullptr && (index == 0 || page != before); }));
        if (!page) continue;
        CHECK(PageFits(&program, tab, page, index));
        char name[64];
        std::snprintf(name, sizeof name, "installed_dovenar_tab%d", index);
        CHECK(SaveScreenshot(program.window, name));
    }
    CHECK(CloseProgram(&program));

    // The companion's window and dialog, drawn with the same controls.
    TestProgram companion;
    REQUIRE(StartFromShortcut(&companion, Join(AllUsersMenu(), "Varkel.lnk"), kVarkelWindowClass, "Varkel"));
    controls = LoadedCommonControls(companion.process.hProcess);
    CharLowerA(&controls[0]);
    CHECK(controls.find("common-controls_6595b64144ccf1df_6.") != std::string::npos);
    CHECK(SaveScreenshot(companion.window, "installed_varkel_window"));
    PostClick(GetDlgItem(companion.window, kCompanionCreateTimesButton));
    HWND dialog = WaitForOwnedBox(&companion, companion.window);
    if (CHECK(dialog != nullptr)) {
        RECT inside;
        GetClientRect(dialog, &inside);
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT rect;
            GetWindowRect(child, &rect);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
            CHECK(rect.left >= 0 && rect.top >= 0 && rect.right <= inside.right && rect.bottom <= inside.bottom);
        }
        MoveToScreenSlot(dialog);
        CHECK(SaveScreenshot(dialog, "installed_varkel_dialog"));
        PostClick(GetDlgItem(dialog, IDCANCEL));
        WaitFor([&] { return !IsWindow(dialog); });
    }
    CHECK(CloseProgram(&companion));
}

static void UpdateKeepsTheFolderAndTheAddedTowns()
{
    std::string data = AllUsersDataDirectory();
    std::string towns = Join(data, "ptdata.txt");
    REQUIRE(AppendText(towns, kAddedTown));
    std::vector<unsigned char> extended = ReadBytes(towns);
    REQUIRE(DeleteFileA(Join(data, "panim.dat").c_str()));
    // No /D= this time: the update finds the folder of the installation.
    REQUIRE(RunSetup("/S") == 0);
    CHECK(Exists(Join(kAllUsersFolder, "dovenar.exe")));
    CHECK(!Exists(Join(KnownFolder(CSIDL_PROGRAM_FILES), "Dovenar")));
    CHECK(ReadBytes(towns) == extended);
    CHECK(SameFileBytes(Join(data, "panim.dat"), SourceFile("dovenar\\resources\\panim.dat")));
}

static void SilentUninstallKeepsTheUserFiles()
{
    std::string data = AllUsersDataDirectory();
    std::vector<unsigned char> towns = ReadBytes(Join(data, "ptdata.txt"));
    REQUIRE(UninstallSilently(HKEY_LOCAL_MACHINE));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    CHECK(!Exists(kAllUsersFolder));
    CHECK(!Exists(AllUsersMenu()));
    // Settings, the town list with the user's towns, the companion's report and place.
    std::vector<std::string> kept = {"VivadezAvizu.txt", "ptdata.txt", "ptimes.dat", "varkel-place.txt", "varkel.cfg"};
    CHECK(FileNamesIn(data) == kept);
    CHECK(ReadBytes(Join(data, "ptdata.txt")) == towns);
}

static void UninstallWizardRemovesTheUserFilesWhenTicked()
{
    std::string data = AllUsersDataDirectory();
    REQUIRE(Exists(Join(data, "varkel.cfg")));
    REQUIRE(RunSetup("/S") == 0);
    std::string folder;
    REQUIRE(ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation", &folder));
    std::string command = "\"" + Join(folder, "uninstall.exe") + "\"";
    REQUIRE(RunCommand(command.c_str()) == 0);  // it hands over to a copy of itself at once

    HWND wizard = WaitForWindowCaption(kUninstallCaption);
    REQUIRE(wizard != nullptr);
    HANDLE process = OpenWindowProcess(wizard);
    MoveToScreenSlot(wizard);
    CHECK(SaveScreenshot(wizard, "uninstaller_confirm"));
    PostClick(GetDlgItem(wizard, kWizardNext));
    HWND tree = nullptr;
    REQUIRE(WaitFor([&] { return (tree = FindDescendant(wizard, "SysTreeView32")) != nullptr; }));
    // The second section, "Remove my files too", off at first.
    HTREEITEM first = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    HTREEITEM second = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, (LPARAM)first));
    REQUIRE(second != nullptr);
    LRESULT off = SendMessageA(tree, TVM_GETITEMSTATE, (WPARAM)second, TVIS_STATEIMAGEMASK);
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)second);
    PostKey(tree, VK_SPACE);  // a user's tick
    CHECK(WaitFor([&] { return SendMessageA(tree, TVM_GETITEMSTATE, (WPARAM)second, TVIS_STATEIMAGEMASK) != off; }));
    CHECK(SaveScreenshot(wizard, "uninstaller_components"));
    PostClick(GetDlgItem(wizard, kWizardNext));  // "Uninstall"
    HWND close = GetDlgItem(wizard, kWizardNext);
    CHECK(WaitFor([&] {
        char text[64];
        GetText(close, text, sizeof text);
        return IsWindowEnabled(close) && std::strcmp(text, "&Close") == 0;
    }, 30000));
    CHECK(SaveScreenshot(wizard, "uninstaller_done"));
    PostClick(close);
    if (process) {
        CHECK(WaitForSingleObject(process, 10000) == WAIT_OBJECT_0);
        CloseHandle(process);
    }
    CHECK(!Exists(data));
    CHECK(!Exists(folder));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
}

// The program for web pages, in this test's own prefix: a copy of this driver that
// records the command line it was started with beside itself (see main).
static const char kRecorderFolder[] = "C:\\page recorder";
static const char kRecord[] = "browser-command-line.txt";

static bool RegisterPageRecorder()
{
    char me[MAX_PATH];
    GetModuleFileNameA(nullptr, me, sizeof me);
    CreateDirectoryA(kRecorderFolder, nullptr);
    std::string recorder = Join(kRecorderFolder, "recorder.exe");
    DeleteFileA(Join(kRecorderFolder, kRecord).c_str());
    std::string command = "\"" + recorder + "\" \"%1\"";
    return CopyFileA(me, recorder.c_str(), FALSE) &&
           RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, "htmlfile", 8) == ERROR_SUCCESS &&
           RegSetValueA(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", REG_SZ, command.c_str(),
                        (DWORD)command.size()) == ERROR_SUCCESS;
}

static void SetupWizardInstallsIntoTheChosenFolder()
{
    UninstallLeftovers();
    REQUIRE(RegisterPageRecorder());
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION setup;
    std::string line = "\"" + SetupPath() + "\"";
    REQUIRE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &setup));
    CloseHandle(setup.hThread);
    HWND wizard = WaitForWindowCaption(kSetupCaption);
    if (!CHECK(wizard != nullptr)) {
        TerminateProcess(setup.hProcess, 1);
        CloseHandle(setup.hProcess);
        return;
    }
    MoveToScreenSlot(wizard);
    char text[256];
    HWND next = GetDlgItem(wizard, kWizardNext);
    CHECK(WaitFor([&] {  // the licence comes first
        GetText(next, text, sizeof text);
        return std::strcmp(text, "I &Agree") == 0;
    }));
    CHECK(SaveScreenshot(wizard, "setup_licence"));
    PostClick(next);
    CHECK(WaitFor([&] { return FindDescendant(wizard, "Button", "Install for anyone using this computer"); }));
    CHECK(SaveScreenshot(wizard, "setup_install_mode"));
    PostClick(next);
    HWND directory = nullptr;
    CHECK(WaitFor([&] { return (directory = FindControl(wizard, kWizardDirectoryEdit)) && IsWindowVisible(directory); }));
    if (directory) {
        GetText(directory, text, sizeof text);
        CHECK(lstrcmpiA(text, Join(KnownFolder(CSIDL_PROGRAM_FILES), "Dovenar").c_str()) == 0);
        SetText(directory, kWizardFolder);
    }
    CHECK(SaveScreenshot(wizard, "setup_directory"));
    PostClick(next);  // "Install"; the progress page goes on to the last page by itself
    HWND start = nullptr, manual = nullptr;
    CHECK(WaitFor([&] {
        start = FindDescendant(wizard, "Button", "Start Dovenar");
        manual = FindDescendant(wizard, "Button", "Show the manual");
        return start && manual;
    }, 30000));
    CHECK(SaveScreenshot(wizard, "setup_finish"));
    // Not started; the manual shown: it opens in the program registered for web pages.
    if (start && SendMessageA(start, BM_GETCHECK, 0, 0) == BST_CHECKED) Click(start);
    if (manual && SendMessageA(manual, BM_GETCHECK, 0, 0) != BST_CHECKED) Click(manual);
    PostClick(next);  // "Finish"
    CHECK(WaitForSingleObject(setup.hProcess, 10000) == WAIT_OBJECT_0);
    CloseHandle(setup.hProcess);
    std::string recorded;
    CHECK(WaitFor([&] {
        std::vector<unsigned char> bytes = ReadBytes(Join(kRecorderFolder, kRecord));
        recorded.assign(bytes.begin(), bytes.end());
        return !recorded.empty();
    }));
    std::printf("  the manual was opened by: %s\n", recorded.c_str());
    CHECK(recorded.find("\"" + Join(kWizardFolder, "manual.html") + "\"") != std::string::npos);

    CheckInstalledFiles(kWizardFolder, AllUsersDataDirectory());
    std::string value;
    CHECK(ReadRegistryString(HKEY_LOCAL_MACHINE, kAppPathsKey, "", &value) && value == Join(kWizardFolder, "dovenar.exe"));
    CHECK(UninstallSilently(HKEY_LOCAL_MACHINE));
}

// ---- Cases: one user, the zip, a linked data directory -------------------------------------

static void OneUserInstallUsesOnlyTheUsersFolders()
{
    UninstallLeftovers();
    REQUIRE(RunSetup("/S /CurrentUser") == 0);
    std::string folder, data = OneUserDataDirectory();
    REQUIRE(ReadRegistryString(HKEY_CURRENT_USER, kUninstallKey, "InstallLocation", &folder));
    std::string local = KnownFolder(CSIDL_LOCAL_APPDATA);
    CHECK(lstrcmpiA(folder.substr(0, local.size()).c_str(), local.c_str()) == 0);  // the user's own
    CheckInstalledFiles(folder, data);
    CheckUninstallEntry(HKEY_CURRENT_USER, folder, "CurrentUser");
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));  // HKLM is not the user's
    CheckShortcuts(OneUserMenu(), folder, data);

    // Without the App Paths entry the Start menu's working directory leads the way.
    TestProgram program;
    REQUIRE(StartDovenarFromShortcut(&program, OneUserMenu()));
    CheckTownBoxFilledFrom(program, data);
    CHECK(CloseProgram(&program));
    std::vector<unsigned char> defaults = SettingsBytes(45.49, 15.59, "Sampletown", 1);
    CHECK(ReadBytes(Join(data, "varkel.cfg")) == defaults);
    CHECK(!Exists(Join(folder, "varkel.cfg")));

    REQUIRE(UninstallSilently(HKEY_CURRENT_USER));
    CHECK(!Exists(OneUserMenu()));
    std::vector<std::string> kept = {"ptdata.txt", "varkel.cfg"};
    CHECK(FileNamesIn(data) == kept);
    CHECK(ReadBytes(Join(data, "varkel.cfg")) == defaults);
}

static void PortableZipRunsFromItsOwnFolder()
{
    char unpacked[MAX_PATH];
    REQUIRE(GetEnvironmentVariableA("DOVENAR_UNPACKED_ZIP", unpacked, sizeof unpacked) > 0);
    UninstallLeftovers();
    REQUIRE(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    std::vector<std::string> files = {"LICENSE.txt", "dovenar.exe", "manual.html", "panim.dat",
                                      "prayer-times.html", "ptdata.txt", "recitations.txt", "varkel.exe"};
    CHECK(FileNamesIn(unpacked) == files);
    CHECK(FileNamesIn(Join(unpacked, "lang")) == TranslationFiles());
    CheckSettingsKeptIn(unpacked, Join(unpacked, "dovenar.exe"), unpacked);
    TestProgram program;
    REQUIRE(StartProgram(&program, Join(unpacked, "dovenar.exe").c_str(), unpacked, "Dovenar", "Dovenar"));
    CheckTownBoxFilledFrom(program, unpacked);
    CheckReportCreatedIn(program, unpacked);
    CHECK(CloseProgram(&program));

    TestProgram companion;
    REQUIRE(StartProgram(&companion, Join(unpacked, "varkel.exe").c_str(), unpacked, kVarkelWindowClass,
                         "Varkel"));
    CreateCompanionReport(&companion);
    CHECK(Exists(Join(unpacked, "ptimes.dat")));
    CHECK(CloseProgram(&companion));
}

static void SetupRefusesALinkedDataDirectory()
{
    DWORD attributes = GetFileAttributesA(AllUsersDataDirectory().c_str());
    REQUIRE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT));
    CHECK_EQ(RunSetup("/S /AllUsers"), 2);
    CHECK(FileNamesIn(kLinkTarget).empty());
    CHECK(!Exists(Join(KnownFolder(CSIDL_PROGRAM_FILES), "Dovenar")));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    CHECK(!Exists(AllUsersMenu()));
}

// What run-installer-test plants in the all-users data directory, which it makes
// beforehand as a user could: links to files elsewhere under the names the setup writes
// and removes (panim.dat and manual.html symbolic links, prayer-times.html a hard link).
static const char* const kPlantedFileLinks[] = {"panim.dat", "manual.html", "prayer-times.html"};
static const char kPlantedFolderLink[] = "frames";
static const char kOutsideText[] = "outside, not the setup's\n";

// What the links point to keeps its bytes.
static void CheckOutsideUntouched(std::size_t files)
{
    std::vector<std::string> outside = FileNamesIn(kLinkTarget);
    CHECK_EQ(outside.size(), files);
    for (const std::string& name : outside) {
        std::vector<unsigned char> bytes = ReadBytes(Join(kLinkTarget, name.c_str()));
        if (!CHECK(std::string(bytes.begin(), bytes.end()) == kOutsideText))
            std::printf("  %s was written through a link (%u bytes)\n", name.c_str(), unsigned(bytes.size()));
    }
}

// Nothing installed, nothing written into the data directory.
static void CheckRefused()
{
    CHECK_EQ(RunSetup("/S /AllUsers"), 2);
    CHECK(FileNamesIn(AllUsersDataDirectory()).empty());
    CHECK(!Exists(Join(KnownFolder(CSIDL_PROGRAM_FILES), "Dovenar")));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kAppPathsKey));
    CHECK(!RegistryKeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
    CHECK(!Exists(AllUsersMenu()));
}

// The links are replaced by the setup's files, or removed (the links themselves: what
// they point to keeps its bytes).
static void SetupReplacesLinksToFilesInAPreparedDataDirectory()
{
    std::string data = AllUsersDataDirectory();
    for (const char* name : kPlantedFileLinks) REQUIRE(Exists(Join(data, name)));
    CHECK_EQ(RunSetup("/S /AllUsers"), 0);
    CheckOutsideUntouched(3);
    CHECK(FileNamesIn(data) == Names(kDataFiles, 2));
    std::string folder;
    REQUIRE(ReadRegistryString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation", &folder));
    CheckInstalledFiles(folder, data);
    CHECK(UninstallSilently(HKEY_LOCAL_MACHINE));
}

// A link to a folder inside the data directory: refused, the link and its folder left.
static void SetupRefusesADataDirectoryHoldingALink()
{
    std::string link = Join(AllUsersDataDirectory(), kPlantedFolderLink);
    REQUIRE(GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    CheckRefused();
    CHECK(GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
    CHECK(GetFileAttributesA(kLinkTarget) != INVALID_FILE_ATTRIBUTES);
    CheckOutsideUntouched(0);
}

// A data directory that another user made (here: owned by another Unix user, which Wine
// gives as the owner S-1-5-7) is refused as a link is.
static void SetupRefusesADataDirectoryOfAnotherOwner()
{
    REQUIRE(GetFileAttributesA(AllUsersDataDirectory().c_str()) != INVALID_FILE_ATTRIBUTES);
    CheckRefused();
}

static const GuiTest kTests[] = {
    {"AllUsersSilentInstallPutsEverythingInPlace", AllUsersSilentInstallPutsEverythingInPlace},
    {"InstalledProgramFindsItsDataFromAnyDirectory", InstalledProgramFindsItsDataFromAnyDirectory},
    {"CompanionFromItsShortcutWritesItsReportInTheDataDirectory",
     CompanionFromItsShortcutWritesItsReportInTheDataDirectory},
    {"PagesFitTheirTabsWithTheVersion6Controls", PagesFitTheirTabsWithTheVersion6Controls},
    {"UpdateKeepsTheFolderAndTheAddedTowns", UpdateKeepsTheFolderAndTheAddedTowns},
    {"SilentUninstallKeepsTheUserFiles", SilentUninstallKeepsTheUserFiles},
    {"UninstallWizardRemovesTheUserFilesWhenTicked", UninstallWizardRemovesTheUserFilesWhenTicked},
    {"SetupWizardInstallsIntoTheChosenFolder", SetupWizardInstallsIntoTheChosenFolder},
    {"OneUserInstallUsesOnlyTheUsersFolders", OneUserInstallUsesOnlyTheUsersFolders},
    {"PortableZipRunsFromItsOwnFolder", PortableZipRunsFromItsOwnFolder},
};

static const GuiTest kLinkedDataDirectoryTests[] = {
    {"SetupRefusesALinkedDataDirectory", SetupRefusesALinkedDataDirectory},
};

static const GuiTest kPreparedDataDirectoryTests[] = {
    {"SetupReplacesLinksToFilesInAPreparedDataDirectory", SetupReplacesLinksToFilesInAPreparedDataDirectory},
};

static const GuiTest kDataDirectoryWithALinkTests[] = {
    {"SetupRefusesADataDirectoryHoldingALink", SetupRefusesADataDirectoryHoldingALink},
};

static const GuiTest kForeignDataDirectoryTests[] = {
    {"SetupRefusesADataDirectoryOfAnotherOwner", SetupRefusesADataDirectoryOfAnotherOwner},
};

// "--linked-data-directory" first: the run in which the data directory is a link;
// "--prepared-data-directory": a folder with links to files in it;
// "--data-directory-with-a-link": one with a link to a folder; "--foreign-data-directory":
// a folder of another owner.
// Started as the program for web pages (recorder.exe): the command line is recorded.
int main(int argc, char** argv)
{
    char me[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, me, sizeof me);
    if (length > 13 && lstrcmpiA(me + length - 13, "\\recorder.exe") == 0) {
        std::string part = Join(kRecorderFolder, kRecord) + ".part";
        const char* line = GetCommandLineA();
        bool written = WriteFileBytes(part.c_str(), line, std::strlen(line)) &&
                       MoveFileExA(part.c_str(), Join(kRecorderFolder, kRecord).c_str(), MOVEFILE_REPLACE_EXISTING);
        return written ? 0 : 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "--linked-data-directory") == 0)
        return RunGuiTests(kLinkedDataDirectoryTests, 1, argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "--prepared-data-directory") == 0)
        return RunGuiTests(kPreparedDataDirectoryTests, 1, argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "--data-directory-with-a-link") == 0)
        return RunGuiTests(kDataDirectoryWithALinkTests, 1, argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "--foreign-data-directory") == 0)
        return RunGuiTests(kForeignDataDirectoryTests, 1, argc - 1, argv + 1);
    return RunGuiTests(kTests, sizeof kTests / sizeof kTests[0], argc, argv);
}

// The settings file "varkel.cfg": read when the main window opens, written when it closes
// by Esc or by the close box (where the user changed the place, or there is no file yet);
// looked for in the current directory of the program.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "dovenar/resources/resource.h"

#include <cstdlib>
#include <cstring>
#include <string>

static const int kTabControlId = IDC_TAB;
static const int kTownNameBox = IDC_TOWN_NAME, kTownList = IDC_TOWN_LIST;

static std::vector<unsigned char> TestvilleSettings()
{
    std::vector<unsigned char> bytes = SettingsBytes(12.5, -7.25, "Testville", -5);
    std::memcpy(&bytes[16 + 10], "leftover", 8);  // bytes after the NUL are kept
    return bytes;
}

static void CheckSettingsFile(const char* directory, const std::vector<unsigned char>& expected)
{
    char path[MAX_PATH], temporary[MAX_PATH];
    JoinPath(path, directory, "varkel.cfg");
    JoinPath(temporary, directory, "varkel.cfg.tmp");
    std::vector<unsigned char> saved;
    CHECK(ReadFileBytes(path, &saved));
    CHECK_EQ(saved.size(), 280);
    CHECK(saved == expected);
    CHECK(!FileExists(temporary));
}

// The first town of the town list installed with the program: its line's first three
// fields, and its zone (the fourth).
static bool FirstListedTown(const char* directory, std::string* name, double* latitude, double* longitude,
                            std::string* zone)
{
    char path[MAX_PATH];
    std::vector<unsigned char> bytes;
    JoinPath(path, directory, "ptdata.txt");
    if (!ReadFileBytes(path, &bytes)) return false;
    std::string line(bytes.begin(), bytes.end());
    size_t first = line.find(';'), second = line.find(';', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    *name = line.substr(0, first);
    *latitude = std::strtod(line.c_str() + first + 1, nullptr);
    *longitude = std::strtod(line.c_str() + second + 1, nullptr);
    size_t third = line.find(';', second + 1), fourth = line.find(';', third + 1);
    if (third == std::string::npos || fourth == std::string::npos) return false;
    *zone = line.substr(third + 1, fourth - third - 1);
    return true;
}

// Starts dovenar on a settings file, chooses the first town of the list (which changes
// the place and, as its line names one, the zone, but saves nothing yet) and closes it
// with the given action: the file then holds the chosen town, the zone's whole hours in
// the record and the zone in the block after it.
static void SettingsSurviveAClose(void (*close)(const TestProgram&))
{
    TestProgram program;
    REQUIRE(MakeFreshDirectory("program", program.directory));
    REQUIRE(InstallProgram("dovenar", program.directory));
    char path[MAX_PATH], exe[MAX_PATH];
    JoinPath(path, program.directory, "varkel.cfg");
    JoinPath(exe, program.directory, "dovenar.exe");
    const std::vector<unsigned char> settings = TestvilleSettings();
    REQUIRE(WriteFileBytes(path, settings.data(), settings.size()));
    std::string town, zone;
    double latitude = 0, longitude = 0;
    REQUIRE(FirstListedTown(program.directory, &town, &latitude, &longitude, &zone));
    REQUIRE(zone == "Asia/Riyadh");   // UTC+3 all year
    REQUIRE(StartProgram(&program, exe, program.directory, "Dovenar", "Dovenar"));
    HWND page = FindPage(GetDlgItem(program.window, kTabControlId));
    REQUIRE(page != nullptr);
    ChooseComboItem(GetDlgItem(page, kTownList), 0);
    std::vector<unsigned char> unchanged;
    CHECK(ReadFileBytes(path, &unchanged) && unchanged == settings);   // not saved before the close
    close(program);
    DWORD exitCode = 1;
    CHECK(WaitForExit(&program, kWindowTimeoutMs, &exitCode));
    CHECK_EQ(exitCode, 0);
    std::vector<unsigned char> saved;
    REQUIRE(ReadFileBytes(path, &saved) && saved.size() > 280);
    std::vector<unsigned char> record(saved.begin(), saved.begin() + 280);
    CHECK(record == SettingsBytes(latitude, longitude, town.c_str(), 3));
    std::string block(saved.begin() + 280, saved.end());
    CHECK(block.compare(0, 4, "DVB1") == 0 && block.find("Asia/Riyadh") != std::string::npos);
}

static void EscapeSavesTheSettings()
{
    SettingsSurviveAClose([](const TestProgram& program) {
        PostKey(GetDlgItem(program.window, kTabControlId), VK_ESCAPE);
    });
}

static void CloseBoxSavesTheSettings()
{
    SettingsSurviveAClose([](const TestProgram& program) {
        PostMessageA(program.window, WM_SYSCOMMAND, SC_CLOSE, 0);  // what the close box sends
    });
}

static void MissingFileGivesTheDefaults()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    CHECK(CloseProgram(&program));
    CheckSettingsFile(program.directory, SettingsBytes(45.49, 15.59, "Sampletown", 1));
}

static void DataFilesAreInTheCurrentDirectory()
{
    // The program file in one directory, started with another as its current directory,
    // which holds a short settings file (no time zone): it is read there, and since the
    // user changes nothing it is left there as it was; nothing goes beside the program.
    char installed[MAX_PATH], current[MAX_PATH], exe[MAX_PATH], path[MAX_PATH];
    REQUIRE(MakeFreshDirectory("installed", installed));
    REQUIRE(MakeFreshDirectory("current", current));
    REQUIRE(InstallProgram("dovenar", installed));
    JoinPath(exe, installed, "dovenar.exe");
    JoinPath(path, current, "varkel.cfg");
    std::vector<unsigned char> settings = SettingsBytes(30.0, 31.0, "Currentdir", 0);
    REQUIRE(WriteFileBytes(path, settings.data(), 276));

    TestProgram program;
    REQUIRE(StartProgram(&program, exe, current, "Dovenar", "Dovenar"));
    HWND page = FindPage(GetDlgItem(program.window, kTabControlId));
    char name[64] = "";
    if (CHECK(page != nullptr)) GetText(GetDlgItem(page, kTownNameBox), name, sizeof name);
    CHECK_STREQ(name, "Currentdir");
    CHECK(CloseProgram(&program));
    std::vector<unsigned char> kept;
    CHECK(ReadFileBytes(path, &kept) && kept == std::vector<unsigned char>(settings.begin(), settings.begin() + 276));
    JoinPath(path, installed, "varkel.cfg");
    CHECK(!FileExists(path));
}

static const GuiTest kTests[] = {
    {"EscapeSavesTheSettings", EscapeSavesTheSettings},
    {"CloseBoxSavesTheSettings", CloseBoxSavesTheSettings},
    {"MissingFileGivesTheDefaults", MissingFileGivesTheDefaults},
    {"DataFilesAreInTheCurrentDirectory", DataFilesAreInTheCurrentDirectory},
};
GUI_TEST_MAIN(kTests)

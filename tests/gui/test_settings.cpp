// The settings file "varkel.cfg": read when the main window opens, written when it closes
// by Esc or by the close box; looked for in the current directory of the program.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "dovenar/resources/resource.h"

#include <cstring>

static const int kTabControlId = IDC_TAB;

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

// Starts dovenar on a settings file and closes it with the given action.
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
    REQUIRE(StartProgram(&program, exe, program.directory, "Dovenar", "Dovenar"));
    close(program);
    DWORD exitCode = 1;
    CHECK(WaitForExit(&program, kWindowTimeoutMs, &exitCode));
    CHECK_EQ(exitCode, 0);
    std::vector<unsigned char> saved;
    CHECK(ReadFileBytes(path, &saved) && saved.size() == 280 && saved[276] == 0xFB && saved[277] == 0xFF &&
          saved[278] == 0xFF && saved[279] == 0xFF);
    CheckSettingsFile(program.directory, settings);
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
    // which holds a short settings file (no time zone): it is read there and written back
    // there whole, with the zone of the defaults.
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
    CHECK(CloseProgram(&program));
    CheckSettingsFile(current, SettingsBytes(30.0, 31.0, "Currentdir", 1));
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

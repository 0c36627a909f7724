// The registry's App Paths entry of the program names the directory of its data files.
// It changes the registry that every test's program reads, so it runs alone.
// gui: serial
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include <cstdio>
#include <string>

static const char kAppPathsKey[] = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Dovenar";

static void RemoveAppPaths()
{
    char command[512];
    std::snprintf(command, sizeof command, "reg.exe delete \"%s\" /f", kAppPathsKey);
    RunCommand(command);
}

static bool SetAppPathsValue(const char* value)
{
    char command[1024];
    if (value) std::snprintf(command, sizeof command, "reg.exe add \"%s\" /v Path /t REG_SZ /d \"%s\" /f", kAppPathsKey, value);
    else std::snprintf(command, sizeof command, "reg.exe add \"%s\" /f", kAppPathsKey);
    return RunCommand(command) == 0;
}

enum Where { kInRegistryDirectory, kInCurrentDirectory };

// Starts dovenar from "installed" with "current" as its current directory and the App
// Paths value given, then tells which of the directories received the settings file.
static void FindSettingsWith(const char* label, const char* value, Where expected)
{
    std::printf("  case: %s\n", label);
    char installed[MAX_PATH], current[MAX_PATH], registry[MAX_PATH], exe[MAX_PATH];
    REQUIRE(MakeFreshDirectory("installed", installed));
    REQUIRE(MakeFreshDirectory("current", current));
    REQUIRE(MakeFreshDirectory("registry", registry));
    REQUIRE(InstallProgram("dovenar", installed));
    JoinPath(exe, installed, "dovenar.exe");
    // A settings file that only the registry's directory holds, to see it read there.
    char path[MAX_PATH];
    JoinPath(path, registry, "varkel.cfg");
    std::vector<unsigned char> settings = SettingsBytes(21.42, 39.83, "Registrytown", 3);
    REQUIRE(WriteFileBytes(path, settings.data(), settings.size()));

    RemoveAppPaths();
    std::string directory = value ? value : "";
    if (value && std::string(value) == "@registry") directory = registry;
    REQUIRE(SetAppPathsValue(value ? directory.c_str() : nullptr));

    TestProgram program;
    bool started = StartProgram(&program, exe, current, "Dovenar", "Dovenar");
    RemoveAppPaths();  // read at start only; other tests must not see it
    REQUIRE(started);
    CHECK(CloseProgram(&program));

    char inCurrent[MAX_PATH], inInstalled[MAX_PATH];
    JoinPath(inCurrent, current, "varkel.cfg");
    JoinPath(inInstalled, installed, "varkel.cfg");
    std::vector<unsigned char> saved;
    CHECK(!FileExists(inInstalled));
    if (expected == kInRegistryDirectory) {
        CHECK(!FileExists(inCurrent));
        CHECK(ReadFileBytes(path, &saved) && saved == settings);
    } else {
        CHECK(ReadFileBytes(inCurrent, &saved) && saved == SettingsBytes(45.49, 15.59, "Sampletown", 1));
    }
}

static void AppPathsValueNamesTheDataDirectory()
{
    FindSettingsWith("the value names a directory", "@registry", kInRegistryDirectory);
}

static void WithoutAUsableValueTheCurrentDirectoryIsUsed()
{
    FindSettingsWith("the key without a Path value", nullptr, kInCurrentDirectory);
    // Longer than a directory of the program can be (259 characters): not used at all.
    std::string tooLong = "C:\\" + std::string(290, 'x');
    FindSettingsWith("a value too long for a directory", tooLong.c_str(), kInCurrentDirectory);
}

static const GuiTest kTests[] = {
    {"AppPathsValueNamesTheDataDirectory", AppPathsValueNamesTheDataDirectory},
    {"WithoutAUsableValueTheCurrentDirectoryIsUsed", WithoutAUsableValueTheCurrentDirectoryIsUsed},
};
GUI_TEST_MAIN(kTests)

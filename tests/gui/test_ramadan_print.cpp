// The view page's "Ramadan timetable...": the Ramadan under way on 20 March 2024 (1445)
// for the place in use is written beside the report as one page and opened with the
// program registered for web pages (here a recorder of the test's own).
// clock: 2024-03-20 10:00:00 Europe/Zagreb
// gui: serial (it changes the program registered for web pages)
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>

static const int kViewTab = 1;
static const char kRecord[] = "browser-command-line.txt";
static const char kRecorderName[] = "recorder.exe";
static const char kHtmlCommandKey[] = "htmlfile\\shell\\open\\command";
static const char kHtmlExtensionKey[] = ".html";

struct SavedValue {
    const char* key;
    bool existed;
    std::string value;
};

static SavedValue SaveDefaultValue(const char* key)
{
    SavedValue saved = {key, false, ""};
    char value[1024];
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key, value, &size) == ERROR_SUCCESS) {
        saved.existed = true;
        saved.value = value;
    }
    return saved;
}

static bool SetDefaultValue(const char* key, const std::string& value)
{
    return RegSetValueA(HKEY_CLASSES_ROOT, key, REG_SZ, value.c_str(), (DWORD)value.size()) == ERROR_SUCCESS;
}

static void RestoreDefaultValue(const SavedValue& saved)
{
    if (saved.existed) SetDefaultValue(saved.key, saved.value);
    else RegDeleteKeyA(HKEY_CLASSES_ROOT, saved.key);
}

static void TheComingRamadanIsPrinted()
{
    SavedValue association = SaveDefaultValue(kHtmlCommandKey);
    SavedValue extension = SaveDefaultValue(kHtmlExtensionKey);
    TestProgram program;
    char directory[MAX_PATH], me[MAX_PATH], recorder[MAX_PATH], exe[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    GetModuleFileNameA(nullptr, me, sizeof me);
    JoinPath(recorder, directory, kRecorderName);
    REQUIRE(CopyFileA(me, recorder, FALSE));
    REQUIRE(SetDefaultValue(kHtmlExtensionKey, "htmlfile"));
    REQUIRE(SetDefaultValue(kHtmlCommandKey, "\"" + std::string(recorder) + "\" \"%1\""));
    JoinPath(exe, directory, "dovenar.exe");
    std::memcpy(program.directory, directory, MAX_PATH);
    if (StartProgram(&program, exe, directory, "Dovenar", "Dovenar")) {
        HWND tab = GetDlgItem(program.window, IDC_TAB);
        SelectTab(tab, kViewTab);
        HWND view = nullptr;
        CHECK(WaitFor([&] { return (view = FindPage(tab)) != nullptr && GetDlgItem(view, IDC_RAMADAN_TIMETABLE); }));
        if (view != nullptr) {
            Click(GetDlgItem(view, IDC_RAMADAN_TIMETABLE));
            CHECK(WaitFor([&] { return FileText(directory, kRecord) != "<missing>"; }));
            std::string commandLine = FileText(directory, kRecord);
            char page[MAX_PATH];
            JoinPath(page, directory, "ramadan.html");
            CHECK(commandLine.find(std::string("\"") + page + "\"") != std::string::npos);
            std::string html = FileText(directory, "ramadan.html");
            CHECK(html.find("<h1>Ramadan 1445 AH \xE2\x80\x94 Sampletown</h1>") != std::string::npos);
            CHECK(html.find("Monday 11 March 2024 to Tuesday 9 April 2024 (30 days)") != std::string::npos);
            CHECK(html.find("<td class=\"hijri\">Eid al-Fitr</td><td class=\"date\">10 Apr</td>") != std::string::npos);
            CHECK(WaitForMessageBox(&program, 500) == nullptr);
            CHECK(SaveScreenshot(program.window, "view_page_ramadan_button"));
        }
        CHECK(CloseProgram(&program));
    } else {
        CHECK(false);
    }
    RestoreDefaultValue(extension);
    RestoreDefaultValue(association);
}

static const GuiTest kTests[] = {
    {"TheComingRamadanIsPrinted", TheComingRamadanIsPrinted},
};

static bool EndsWithNoCase(const char* text, const char* end)
{
    size_t length = std::strlen(text), endLength = std::strlen(end);
    return length >= endLength && !lstrcmpiA(text + length - endLength, end);
}

// Started as the browser: write the command line beside the program file (aside first,
// then renamed: the test reads it as soon as it is there).
static int RecordStart(const char* me)
{
    char folder[MAX_PATH], record[MAX_PATH];
    lstrcpynA(folder, me, MAX_PATH);
    *std::strrchr(folder, '\\') = '\0';
    JoinPath(record, folder, kRecord);
    std::string part = std::string(record) + ".part";
    const char* line = GetCommandLineA();
    bool written = WriteFileBytes(part.c_str(), line, std::strlen(line)) &&
                   MoveFileExA(part.c_str(), record, MOVEFILE_REPLACE_EXISTING);
    return written ? 0 : 1;
}

int main(int argc, char** argv)
{
    char me[MAX_PATH];
    GetModuleFileNameA(nullptr, me, sizeof me);
    if (EndsWithNoCase(me, "\\recorder.exe")) return RecordStart(me);
    return RunGuiTests(kTests, sizeof kTests / sizeof kTests[0], argc, argv);
}

// The view page's "Ramadan timetable...": the Ramadan under way on 20 March 2024 (1445)
// for the place in use is written beside the report as one page and opened with the
// program registered for web pages (here a recorder of the test's own).
// clock: 2024-03-20 10:00:00 Europe/Zagreb
// gui: serial (it changes the program registered for web pages)
#include "tests/gui/browser_recorder.h"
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

static void TheComingRamadanIsPrinted()
{
    SavedValue association = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey);
    SavedValue extension = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey);
    TestProgram program;
    char directory[MAX_PATH], me[MAX_PATH], recorder[MAX_PATH], exe[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    GetModuleFileNameA(nullptr, me, sizeof me);
    JoinPath(recorder, directory, kRecorderName);
    REQUIRE(CopyFileA(me, recorder, FALSE));
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey, "htmlfile"));
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey, "\"" + std::string(recorder) + "\" \"%1\""));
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

int main(int argc, char** argv)
{
    char me[MAX_PATH];
    GetModuleFileNameA(nullptr, me, sizeof me);
    if (EndsWithNoCase(me, "\\recorder.exe")) return RecordStart(me, kRecord);
    return RunGuiTests(kTests, sizeof kTests / sizeof kTests[0], argc, argv);
}

// The author page's buttons open the pages installed with the program in the user's
// default browser: never a program planted in the current directory (an "Iexplore.exe"
// beside the data files), then a browser registered by its full path, else the message.
// The main window stays as it is and the page is still drawn when it is shown again.
// clock: 2031-03-15 10:00:00 Europe/Zagreb
// gui: serial (it changes the program registered for web pages and App Paths)
#include "tests/gui/browser_recorder.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"

#include "common/settings_block.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const int kTabControlId = IDC_TAB;
static const int kOptionsTab = 0, kAuthorTab = 4;
static const int kSuiteList = IDC_SUITE_LIST, kManualButton = IDC_MANUAL_BUTTON;
static const int kTimesButton = IDC_TIMES_PAGE_BUTTON;
// What a browser of the test's own writes beside itself: its command line.
static const char kRecord[] = "browser-command-line.txt";
// What the planted program writes beside itself if it is ever started.
static const char kPlantedRecord[] = "planted-program-ran.txt";
static const char kRecorderName[] = "recorder.exe";
static const char kPlantedName[] = "Iexplore.exe";

static const char kHtmlCommandKey[] = "htmlfile\\shell\\open\\command";
// Windows names the class of web pages by their extension; a fresh Wine prefix does not,
// and would hand the page to the host's own browser.
static const char kHtmlExtensionKey[] = ".html";
static const char kIexploreKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE";

// ---- The program and its folder -------------------------------------------------------

// dovenar installed in a fresh folder with the test's recorder and the planted program
// beside it; started there, so the planted program lies in its current directory.
static bool StartWithPlantedProgram(TestProgram* program, char* directory, char* recorder)
{
    char me[MAX_PATH], planted[MAX_PATH], exe[MAX_PATH];
    if (!MakeFreshDirectory("program", directory) || !InstallProgram("dovenar", directory)) return false;
    GetModuleFileNameA(nullptr, me, sizeof me);
    JoinPath(recorder, directory, kRecorderName);
    JoinPath(planted, directory, kPlantedName);
    if (!CopyFileA(me, recorder, FALSE) || !CopyFileA(me, planted, FALSE)) return false;
    JoinPath(exe, directory, "dovenar.exe");
    std::memcpy(program->directory, directory, MAX_PATH);
    return StartProgram(program, exe, directory, "Dovenar", "Dovenar");
}

// The recorder, started as the browser, was given the document (a path in directory) as
// one quoted argument.
static void CheckBrowserStartedWith(const char* directory, const char* documentName)
{
    CHECK(WaitFor([&] { return FileText(directory, kRecord) != "<missing>"; }));
    char document[MAX_PATH];
    JoinPath(document, directory, documentName);
    std::string commandLine = FileText(directory, kRecord);
    std::printf("  the browser was started as: %s\n", commandLine.c_str());
    CHECK(commandLine.find(std::string("\"") + document + "\"") != std::string::npos);
}

static HWND ShowAuthorPage(HWND tab)
{
    SelectTab(tab, kAuthorTab);
    HWND page = nullptr;
    WaitFor([&] {
        page = FindPage(tab);
        return page && GetDlgItem(page, kSuiteList);
    });
    return page && GetDlgItem(page, kSuiteList) ? page : nullptr;
}

// The list of the suite's parts as the screen shows it, and whether it holds more than
// the one colour of an empty page.
static bool CaptureList(HWND page, Capture* capture)
{
    if (!CaptureWindow(GetDlgItem(page, kSuiteList), capture)) return false;
    for (COLORREF pixel : capture->pixels) {
        if (pixel != capture->pixels[0]) return true;
    }
    return false;
}

// The planted program was not started (given a moment after the browser was).
static bool PlantedProgramNeverRan(const char* directory)
{
    Sleep(500);
    return FileText(directory, kPlantedRecord) == "<missing>";
}

// After a button: the main window as it was, the page still there and drawn as before,
// and again after a visit to another tab.
static void CheckPageAfterTheButton(TestProgram* program, HWND tab, HWND page, const Capture& before,
                                    const char* screenshot)
{
    CHECK(!IsIconic(program->window));
    CHECK(IsWindowVisible(program->window));
    CHECK(IsWindowVisible(page));
    CHECK_EQ(SelectedTab(tab), kAuthorTab);
    Capture after;
    CHECK(WaitFor([&] { return CaptureList(page, &after) && after.pixels == before.pixels; }));
    SelectTab(tab, kOptionsTab);
    CHECK(WaitFor([&] { HWND options = FindPage(tab); return options && !GetDlgItem(options, kSuiteList); }));
    HWND again = ShowAuthorPage(tab);
    REQUIRE(again != nullptr);
    CHECK(WaitFor([&] { return CaptureList(again, &after) && after.pixels == before.pixels; }));
    CHECK(SaveScreenshot(program->window, screenshot));
}

// ---- Cases ------------------------------------------------------------------------------

// The default browser (the program registered for web pages) gets the document's full
// path in the program's folder; the planted Iexplore.exe in the current directory never
// runs, and the main window is not minimised.
static void ButtonsOpenTheDocumentInTheDefaultBrowser()
{
    struct Case { int button; const char* document; } cases[] = {
        {kManualButton, "manual.html"}, {kTimesButton, "prayer-times.html"},
    };
    SavedValue association = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey);
    SavedValue extension = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey);
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey, "htmlfile"));
    for (const Case& c : cases) {
        std::printf("  case: %s\n", c.document);
        char directory[MAX_PATH], recorder[MAX_PATH];
        TestProgram program;
        REQUIRE(StartWithPlantedProgram(&program, directory, recorder));
        REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey, "\"" + std::string(recorder) + "\" \"%1\""));
        HWND tab = GetDlgItem(program.window, kTabControlId);
        HWND page = ShowAuthorPage(tab);
        REQUIRE(page != nullptr);
        Capture before;
        REQUIRE(WaitFor([&] { return CaptureList(page, &before); }));
        Click(GetDlgItem(page, c.button));
        CheckBrowserStartedWith(directory, c.document);
        CHECK(PlantedProgramNeverRan(directory));
        CHECK(WaitForMessageBox(&program, 500) == nullptr);
        CheckPageAfterTheButton(&program, tab, page, before, "author_page_after_a_button");
        CHECK(CloseProgram(&program));
    }
    RestoreDefaultValue(extension);
    RestoreDefaultValue(association);
}

// No program is registered for web pages (the one named is gone): the browser registered
// under App Paths is started by its full path with the page's address; still not the
// planted one.
static void WithoutADefaultBrowserTheRegisteredOneIsStarted()
{
    SavedValue association = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey);
    SavedValue iexplore = SaveDefaultValue(HKEY_LOCAL_MACHINE, kIexploreKey);
    SavedValue extension = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey);
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey, "htmlfile"));
    char directory[MAX_PATH], recorder[MAX_PATH];
    TestProgram program;
    REQUIRE(StartWithPlantedProgram(&program, directory, recorder));
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey, "\"C:\\no such folder\\browser.exe\" \"%1\""));
    REQUIRE(SetDefaultValue(HKEY_LOCAL_MACHINE, kIexploreKey, recorder));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    HWND page = ShowAuthorPage(tab);
    REQUIRE(page != nullptr);
    Capture before;
    REQUIRE(WaitFor([&] { return CaptureList(page, &before); }));
    Click(GetDlgItem(page, kManualButton));
    CHECK(WaitFor([&] { return FileText(directory, kRecord) != "<missing>"; }));
    std::string url = "file:///";
    for (const char* p = directory; *p; ++p) {
        if (*p == '\\') url += '/';
        else if (*p == ' ') url += "%20";
        else url += *p;
    }
    url += "/manual.html";
    std::string commandLine = FileText(directory, kRecord);
    CHECK(commandLine.size() >= url.size() &&
          commandLine.compare(commandLine.size() - url.size(), url.size(), url) == 0);
    CHECK(PlantedProgramNeverRan(directory));
    CheckPageAfterTheButton(&program, tab, page, before, "author_page_registered_browser");
    CHECK(CloseProgram(&program));
    RestoreDefaultValue(extension);
    RestoreDefaultValue(iexplore);
    RestoreDefaultValue(association);
}

// No browser at all: the message, the page as it was, and the planted program not run.
static void WithoutAnyBrowserTheMessageIsShown()
{
    SavedValue association = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey);
    SavedValue iexplore = SaveDefaultValue(HKEY_LOCAL_MACHINE, kIexploreKey);
    SavedValue extension = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey);
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey, "htmlfile"));
    char directory[MAX_PATH], recorder[MAX_PATH];
    TestProgram program;
    REQUIRE(StartWithPlantedProgram(&program, directory, recorder));
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey, "\"C:\\no such folder\\browser.exe\" \"%1\""));
    REQUIRE(SetDefaultValue(HKEY_LOCAL_MACHINE, kIexploreKey, "C:\\no such folder\\iexplore.exe"));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    HWND page = ShowAuthorPage(tab);
    REQUIRE(page != nullptr);
    PostClick(GetDlgItem(page, kTimesButton));
    HWND box = WaitForMessageBox(&program);
    if (CHECK(box != nullptr)) {
        char text[256];
        GetMessageBoxText(box, text, sizeof text);
        CHECK_STREQ(text, "Error while opening Netscape.exe or Iexplore.exe");
        DismissMessageBox(box);
        CHECK(WaitFor([&] { return !IsWindow(box); }));
    }
    CHECK(IsWindowVisible(page));
    CHECK(!IsIconic(program.window));
    CHECK(PlantedProgramNeverRan(directory));
    CHECK(FileText(directory, kRecord) == "<missing>");
    CHECK(CloseProgram(&program));
    RestoreDefaultValue(extension);
    RestoreDefaultValue(iexplore);
    RestoreDefaultValue(association);
}

// In German, the manual's button opens the manual's first page in German beside the
// program (lang\manual-de.html); where the build's German page is not there, the whole
// manual in English.
static void TheManualOpensInTheLanguageInUse()
{
    SavedValue association = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey);
    SavedValue extension = SaveDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey);
    REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlExtensionKey, "htmlfile"));
    struct Case { bool pageBeside; const char* document; } cases[] = {
        {true, "lang\\manual-de.html"}, {false, "manual.html"},
    };
    for (const Case& c : cases) {
        std::printf("  case: %s\n", c.document);
        char directory[MAX_PATH], recorder[MAX_PATH], exe[MAX_PATH], lang[MAX_PATH];
        REQUIRE(MakeFreshDirectory(c.pageBeside ? "german" : "german-without-page", directory));
        REQUIRE(InstallProgram("dovenar", directory));
        JoinPath(recorder, directory, kRecorderName);
        GetModuleFileNameA(nullptr, exe, sizeof exe);
        REQUIRE(CopyFileA(exe, recorder, FALSE));
        JoinPath(lang, directory, "lang");
        CreateDirectoryA(lang, nullptr);
        for (const char* file : {"de.mo", "manual-de.html"}) {
            if (!c.pageBeside && std::strcmp(file, "manual-de.html") == 0) continue;
            char from[MAX_PATH], to[MAX_PATH];
            std::snprintf(from, sizeof from, "%s\\dovenar\\lang\\%s", BuildDirectory(), file);
            JoinPath(to, lang, file);
            REQUIRE(CopyFileA(from, to, FALSE));
        }
        std::vector<unsigned char> bytes = SettingsBytes(52.52, 13.40, "Berlin", 1);
        SettingsBlock block;
        SetDefaultSettingsBlock(&block);
        std::snprintf(block.language, sizeof block.language, "de");
        EncodeSettingsBlock(block, &bytes);
        char settings[MAX_PATH];
        JoinPath(settings, directory, "varkel.cfg");
        REQUIRE(WriteFileBytes(settings, bytes.data(), bytes.size()));
        REQUIRE(SetDefaultValue(HKEY_CLASSES_ROOT, kHtmlCommandKey, "\"" + std::string(recorder) + "\" \"%1\""));
        TestProgram program;
        JoinPath(exe, directory, "dovenar.exe");
        REQUIRE(StartProgram(&program, exe, directory, "Dovenar", nullptr));
        lstrcpynA(program.directory, directory, MAX_PATH);
        HWND tab = GetDlgItem(program.window, kTabControlId);
        HWND page = ShowAuthorPage(tab);
        REQUIRE(page != nullptr);
        Click(GetDlgItem(page, kManualButton));
        CheckBrowserStartedWith(directory, c.document);
        CHECK(CloseProgram(&program));
    }
    RestoreDefaultValue(extension);
    RestoreDefaultValue(association);
}

static const GuiTest kTests[] = {
    {"ButtonsOpenTheDocumentInTheDefaultBrowser", ButtonsOpenTheDocumentInTheDefaultBrowser},
    {"WithoutADefaultBrowserTheRegisteredOneIsStarted", WithoutADefaultBrowserTheRegisteredOneIsStarted},
    {"WithoutAnyBrowserTheMessageIsShown", WithoutAnyBrowserTheMessageIsShown},
    {"TheManualOpensInTheLanguageInUse", TheManualOpensInTheLanguageInUse},
};

int main(int argc, char** argv)
{
    char me[MAX_PATH];
    GetModuleFileNameA(nullptr, me, sizeof me);
    if (EndsWithNoCase(me, "\\recorder.exe")) return RecordStart(me, kRecord);
    if (EndsWithNoCase(me, "\\Iexplore.exe")) return RecordStart(me, kPlantedRecord);
    return RunGuiTests(kTests, sizeof kTests / sizeof kTests[0], argc, argv);
}

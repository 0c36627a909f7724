// A probe, not a check of speed: prints how long a change to the options page takes
// (the program's handling of it, and until the page is painted) with the shipped town
// list and with 100,000 towns, and how long the program takes from its start to its
// first painted window. Medians of 7; the figures are printed, never asserted (a loaded
// machine would make a timed test fail at random).
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

static const int kRuns = 7;
static const int kManyTowns = 100000;

static double NowMs()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * (double)now.QuadPart / (double)frequency.QuadPart;
}

static double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

static void PrintFigure(const char* what, const std::vector<double>& values)
{
    std::printf("  FIGURE %s: median %.1f ms (min %.1f, max %.1f, %d runs)\n", what, Median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
                (int)values.size());
}

struct TabChangeTimes {
    std::vector<double> handled;   // the synchronous tab change: all the program does
    std::vector<double> painted;   // until the page and all in it are painted
};

static bool Painted(HWND window);

// One change to the options page (from the last tab, whose page is light): the
// notification is synchronous, so its round trip is the program's whole handling of it
// (the page shown again from memory, or made anew); then the wait for its paint.
static void TimeOneChange(HWND tab, TabChangeTimes* times)
{
    SelectTab(tab, TabCount(tab) - 1);
    Sleep(100);   // that page painted, out of the way
    double start = NowMs();
    SelectTab(tab, 0);
    times->handled.push_back(NowMs() - start);
    HWND page = FindPage(tab);
    bool painted = WaitFor([&] { return page != nullptr && Painted(page); }, kWindowTimeoutMs);
    CHECK(painted);
    if (painted) times->painted.push_back(NowMs() - start);
}

static void PrintChanges(const std::string& what, int runs, HWND tab)
{
    TabChangeTimes times;
    for (int run = 0; run < runs; ++run) TimeOneChange(tab, &times);
    PrintFigure((what + ", tab change handled").c_str(), times.handled);
    if (!times.painted.empty()) PrintFigure((what + ", tab change to painted page").c_str(), times.painted);
}

static void OptionsPageOwnWork()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    HWND page = FindPage(tab);
    int shipped = ComboCount(GetDlgItem(page, IDC_TOWN_LIST));
    CHECK(shipped > 100);
    PrintChanges("options page, shipped list (" + std::to_string(shipped) + " towns)", kRuns, tab);

    std::string many;
    char line[80];
    for (int i = 0; i < kManyTowns; ++i) {
        std::snprintf(line, sizeof line, "Town %06d;%.2f;%.2f;\r\n", i, (i % 17999) / 100.0 - 89.99,
                      (i % 35999) / 100.0 - 179.99);
        many += line;
    }
    CHECK(WriteText(program.directory, "ptdata.txt", many));
    // The first visit after the file changed reads it and fills the box; later ones keep it.
    PrintChanges("options page, 100,000 towns, first visit after the file changed", 1, tab);
    PrintChanges("options page, 100,000 towns", kRuns, tab);
    CHECK_EQ(ComboCount(GetDlgItem(FindPage(tab), IDC_TOWN_LIST)), kManyTowns);
    Sleep(400);   // the new page reaches the screen a little after it is made
    CHECK(SaveScreenshot(program.window, "options_page_many_towns"));
    CHECK(CloseProgram(&program));
}

static BOOL CALLBACK NoteUnpaintedChild(HWND child, LPARAM context)
{
    if (!IsWindowVisible(child) || !GetUpdateRect(child, nullptr, FALSE)) return TRUE;
    *reinterpret_cast<bool*>(context) = false;
    return FALSE;
}

// Whether the window and every window in it are visible with nothing left to paint.
static bool Painted(HWND window)
{
    if (!IsWindowVisible(window) || GetUpdateRect(window, nullptr, FALSE)) return false;
    bool allPainted = true;
    EnumChildWindows(window, NoteUnpaintedChild, reinterpret_cast<LPARAM>(&allPainted));
    return allPainted;
}

static void StartToFirstPaint()
{
    char directory[MAX_PATH], exe[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    JoinPath(exe, directory, "dovenar.exe");
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        char commandLine[MAX_PATH + 4];
        std::snprintf(commandLine, sizeof commandLine, "\"%s\"", exe);
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        double start = NowMs();
        REQUIRE(CreateProcessA(exe, commandLine, nullptr, nullptr, FALSE, 0, nullptr, directory, &startup, &process));
        HWND window = nullptr;
        bool painted = WaitFor([&] {
            if (!window) window = FindTopWindow(process.dwProcessId, "Dovenar", "Dovenar");
            return window != nullptr && Painted(window);
        }, kWindowTimeoutMs);
        double took = NowMs() - start;
        CHECK(painted);
        if (painted) times.push_back(took);
        if (window) PostMessageA(window, WM_CLOSE, 0, 0);
        CHECK(WaitForSingleObject(process.hProcess, kWindowTimeoutMs) == WAIT_OBJECT_0);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    REQUIRE(!times.empty());
    PrintFigure("dovenar, start to first painted window", times);
}

static const GuiTest kTests[] = {
    {"OptionsPageOwnWork", OptionsPageOwnWork},
    {"StartToFirstPaint", StartToFirstPaint},
};
GUI_TEST_MAIN(kTests)

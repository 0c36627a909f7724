// The main window: its template, the five tabs with their icons, one page at a time.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

static const int kTabControlId = IDC_TAB;
static const char* const kTabCaptions[] = {
    "Praying times calculation", "Praying times view", "Hijri / Gregorian calendar",
    "Praying animation", "Author", "Today",
};

// The pages shown under the tabs (the options page, kept, is there hidden on other tabs).
static int CountPages(HWND tab)
{
    int count = 0;
    for (HWND page = FindWindowExA(tab, nullptr, "#32770", nullptr); page;
         page = FindWindowExA(tab, page, "#32770", nullptr))
        count += (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE) != 0;
    return count;
}

// Pixels of exactly colour inside rect (window coordinates) of the capture.
static int CountColour(const Capture& capture, const RECT& rect, COLORREF colour)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) count += PixelAt(capture, x, y) == colour;
    return count;
}

static void MainWindowIsAsItsTemplateSays()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND window = program.window;
    char text[256];
    GetClassNameOf(window, text, sizeof text);
    CHECK_STREQ(text, "Dovenar");
    LONG style = GetWindowLongA(window, GWL_STYLE);
    CHECK((style & WS_CAPTION) == WS_CAPTION);
    CHECK(style & WS_SYSMENU);
    CHECK(style & WS_MINIMIZEBOX);
    CHECK(!(style & WS_MAXIMIZEBOX));
    CHECK(!(style & WS_THICKFRAME));

    HWND tab = GetDlgItem(window, kTabControlId);
    REQUIRE(tab != nullptr);
    GetClassNameOf(tab, text, sizeof text);
    CHECK_STREQ(text, "SysTabControl32");
    LONG tabStyle = GetWindowLongA(tab, GWL_STYLE);
    CHECK(tabStyle & TCS_FOCUSONBUTTONDOWN);
    CHECK(!(tabStyle & WS_TABSTOP));  // it takes the focus only when pressed
    REQUIRE(TabCount(tab) == 6);   // the five of old in their places, then "Today"
    for (int i = 0; i < 6; ++i) {
        CHECK(GetTabText(&program, tab, i, text, sizeof text));
        CHECK_STREQ(text, kTabCaptions[i]);
    }
    CHECK_EQ(SelectedTab(tab), 0);
    CHECK_EQ(CountPages(tab), 1);

    // Each tab shows its own icon: the clock's red minute hand on the first tab, the blue
    // disk of the "i" on the last, and neither colour on a tab that does not hold it.
    Capture capture;
    REQUIRE(CaptureWindow(window, &capture));
    RECT windowRect;
    GetWindowRect(window, &windowRect);
    RECT tabs[6];
    for (int i = 0; i < 6; ++i) {
        REQUIRE(GetTabRect(&program, tab, i, &tabs[i]));
        MapWindowPoints(tab, nullptr, reinterpret_cast<POINT*>(&tabs[i]), 2);
        OffsetRect(&tabs[i], -windowRect.left, -windowRect.top);
    }
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0);
    RECT caption = {0, 0, 30, GetSystemMetrics(SM_CYCAPTION) + 4};  // the program's crescent
    CHECK(CountColour(capture, caption, yellow) >= 10);
    CHECK(CountColour(capture, tabs[0], red) >= 3);
    CHECK(CountColour(capture, tabs[4], blue) >= 40);
    CHECK_EQ(CountColour(capture, tabs[4], red), 0);
    CHECK_EQ(CountColour(capture, tabs[1], blue), 0);
    CHECK(CountColour(capture, tabs[5], yellow) >= 40);   // the bell of the today page
    // All six tabs in one row, inside the window.
    CHECK_EQ(tabs[5].top, tabs[0].top);
    CHECK(tabs[5].right <= windowRect.right - windowRect.left);
    CHECK(SaveCapturePng(capture, "main_window"));
    CHECK(CloseProgram(&program));
}

static void EachTabReplacesThePage()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    REQUIRE(tab != nullptr);
    POINT tabOrigin = {0, 0};
    ClientToScreen(tab, &tabOrigin);

    SIZE pageSize[5] = {};
    HWND page = FindPage(tab);
    REQUIRE(page != nullptr);
    const HWND options = page;
    const int order[] = {1, 2, 3, 4, 0, 3};
    for (int index : order) {
        HWND old = page;
        SelectTab(tab, index);
        page = FindPage(tab);
        CHECK_EQ(SelectedTab(tab), index);
        CHECK(page != nullptr && page != old);
        // The options page is made once and kept hidden; the others are made anew.
        if (old == options) CHECK(IsWindow(old) && !IsWindowVisible(old));
        else CHECK(!IsWindow(old));
        if (index == 0) CHECK(page == options);
        CHECK_EQ(CountPages(tab), 1);
        RECT rect;
        REQUIRE(page && GetWindowRect(page, &rect));
        CHECK_EQ(rect.left - tabOrigin.x, 12);  // where every page lies in the tab control
        CHECK_EQ(rect.top - tabOrigin.y, 28);
        pageSize[index].cx = rect.right - rect.left;
        pageSize[index].cy = rect.bottom - rect.top;
    }
    // The right template for each tab: all are 420 units wide, the options page 187 units
    // high and the others 200; the author page's larger font makes its units taller.
    for (int i = 1; i < 4; ++i) {
        CHECK_EQ(pageSize[i].cx, pageSize[0].cx);
        CHECK_EQ(pageSize[i].cy, pageSize[1].cy);
    }
    CHECK(std::abs(pageSize[0].cy * 200 - pageSize[1].cy * 187) <= 2 * 200);
    CHECK(pageSize[4].cy > pageSize[1].cy);
    CHECK(CloseProgram(&program));
}

static void ClickingTheSelectedTabKeepsThePage()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    REQUIRE(tab != nullptr);
    HWND first = FindPage(tab);
    REQUIRE(PostClickTab(&program, tab, 2));
    CHECK(WaitFor([&] { return SelectedTab(tab) == 2 && FindPage(tab) != first; }));
    HWND calendar = FindPage(tab);
    CHECK(!IsWindowVisible(first));   // the options page, kept

    // Clicked again: no change is notified. The posted TCM_SETCURSEL after it (which shows
    // no page) tells when the click has been handled.
    REQUIRE(PostClickTab(&program, tab, 2));
    PostMessageA(tab, TCM_SETCURSEL, 0, 0);
    CHECK(WaitFor([&] { return SelectedTab(tab) == 0; }));
    CHECK(FindPage(tab) == calendar);
    CHECK(IsWindow(calendar));
    CHECK_EQ(CountPages(tab), 1);
    CHECK(CloseProgram(&program));
}

// The program file itself: its version block, its name string and its icons.
static void ProgramFileCarriesItsResources()
{
    char directory[MAX_PATH], exe[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory));
    REQUIRE(InstallProgram("dovenar", directory));
    JoinPath(exe, directory, "dovenar.exe");

    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(exe, &handle);
    REQUIRE(size > 0);
    std::vector<unsigned char> version(size);
    REQUIRE(GetFileVersionInfoA(exe, 0, size, version.data()));
    struct Expected {
        const char* name;
        const char* value;
    };
    const Expected strings[] = {{"CompanyName", "Dovenar software"}, {"FileVersion", "1.10"}, {"ProductName", "Dovenar"}};
    for (const Expected& expected : strings) {
        char query[128];
        std::snprintf(query, sizeof query, "\\StringFileInfo\\040904E4\\%s", expected.name);
        char* value = nullptr;
        UINT length = 0;
        CHECK(VerQueryValueA(version.data(), query, reinterpret_cast<void**>(&value), &length));
        CHECK_STREQ(value ? value : "", expected.value);
    }

    HMODULE module = LoadLibraryExA(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    REQUIRE(module != nullptr);
    char name[32] = "";
    CHECK(LoadStringA(module, IDS_PRODUCT_NAME, name, sizeof name) > 0);
    CHECK_STREQ(name, "Dovenar");
    // The program's icon has a 32x32 and a 16x16 image; each tab icon a 16x16 one.
    struct IconImages {
        const char* icon;
        int side;
    };
    const IconImages icons[] = {
        {"IDI_APPICON", 32}, {"IDI_APPICON", 16}, {"IDI_TAB_CALCULATE", 16}, {"IDI_TAB_TEXT", 16},
        {"IDI_TAB_CALENDAR", 16}, {"IDI_TAB_ANIMATION", 16}, {"IDI_TAB_AUTHOR", 16},
    };
    for (const IconImages& image : icons) {
        HICON icon = static_cast<HICON>(LoadImageA(module, image.icon, IMAGE_ICON, image.side, image.side, 0));
        CHECK(icon != nullptr);
        ICONINFO info;
        if (icon && GetIconInfo(icon, &info)) {
            BITMAP mask;
            GetObjectA(info.hbmMask, sizeof mask, &mask);
            CHECK_EQ(mask.bmWidth, image.side);
            DeleteObject(info.hbmMask);
            DeleteObject(info.hbmColor);
        }
        if (icon) DestroyIcon(icon);
    }
    CHECK(FindResourceA(module, "IDD_PT", reinterpret_cast<LPCSTR>(RT_DIALOG)) != nullptr);
    CHECK(FindResourceA(module, reinterpret_cast<LPCSTR>(1), reinterpret_cast<LPCSTR>(24)) != nullptr);  // manifest
    FreeLibrary(module);
}

// The window keeps its size and place whatever asks it to maximise: the system menu's
// command, and a start or a shell that shows it maximised.
static void TheWindowIsNeverMaximised()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND window = program.window;
    RECT before;
    GetWindowRect(window, &before);
    PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Sleep(300);
    ShowWindow(window, SW_MAXIMIZE);
    Sleep(300);
    RECT after;
    CHECK(WaitFor([&] { return !IsZoomed(window); }));
    GetWindowRect(window, &after);
    CHECK(EqualRect(&before, &after));
    CHECK(SaveScreenshot(window, "main_window_after_maximise"));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"ProgramFileCarriesItsResources", ProgramFileCarriesItsResources},
    {"MainWindowIsAsItsTemplateSays", MainWindowIsAsItsTemplateSays},
    {"EachTabReplacesThePage", EachTabReplacesThePage},
    {"ClickingTheSelectedTabKeepsThePage", ClickingTheSelectedTabKeepsThePage},
    {"TheWindowIsNeverMaximised", TheWindowIsNeverMaximised},
};
GUI_TEST_MAIN(kTests)

// The today page at a fixed moment, a reminder at the afternoon prayer shown once, and
// the reminders' choices kept in the settings.
// clock: 2024-03-20 15:28:15 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Sampletown (45.49 N, 15.59 E, UTC+1) on 20 March 2024, as its month's report has it:
// 04:15 06:00 12:06 15:28 18:10 19:40; the afternoon falls at 15:28:39.
static const int kTodayTab = 5;
static const char* const kTimes[6] = {"04:15", "06:00", "12:06", "15:28", "18:10", "19:40"};

static HWND OpenTodayPage(HWND window)
{
    HWND tab = GetDlgItem(window, IDC_TAB);
    SelectTab(tab, kTodayTab);
    HWND page = nullptr;
    WaitFor([&] {
        page = FindPage(tab);
        return page != nullptr && GetDlgItem(page, IDC_TODAY_NEXT) != nullptr;
    });
    return page;
}

static std::string Text(HWND page, int id)
{
    char text[256];
    GetText(GetDlgItem(page, id), text, sizeof text);
    return text;
}

// The balloon of a notification: a visible balloon tooltip of the notification area's
// process (Wine's tray is the standalone "Wine System Tray" window of explorer.exe).
struct BalloonSearch {
    DWORD trayProcess;
    HWND found;
};

static BOOL CALLBACK MatchBalloon(HWND window, LPARAM context)
{
    BalloonSearch* search = reinterpret_cast<BalloonSearch*>(context);
    char name[64];
    DWORD process = 0;
    GetClassNameA(window, name, sizeof name);
    GetWindowThreadProcessId(window, &process);
    if (process != search->trayProcess || std::strcmp(name, "tooltips_class32") != 0 || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

static HWND FindBalloon()
{
    HWND tray = FindWindowA("__winex11_standalone_tray", nullptr);
    if (tray == nullptr) tray = FindWindowA("Shell_TrayWnd", nullptr);
    BalloonSearch search = {0, nullptr};
    if (tray == nullptr) return nullptr;
    GetWindowThreadProcessId(tray, &search.trayProcess);
    EnumWindows(MatchBalloon, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

static void TodayAtAGlanceAndTheAfternoonReminderOnce()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    CHECK_EQ(TabCount(tab), 6);
    char caption[32];
    CHECK(GetTabText(&program, tab, kTodayTab, caption, sizeof caption));
    CHECK_STREQ(caption, "Today");
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    CHECK_STREQ(Text(page, IDC_TODAY_GREGORIAN).c_str(), "Wednesday 20 March 2024");
    CHECK_STREQ(Text(page, IDC_TODAY_HIJRI).c_str(), "10 Ramadan 1445 AH");
    CHECK_STREQ(Text(page, IDC_TODAY_PLACE).c_str(), "Sampletown");
    for (int i = 0; i < 6; ++i) CHECK_STREQ(Text(page, IDC_TODAY_TIME1 + i).c_str(), kTimes[i]);
    CHECK_STREQ(Text(page, IDC_TODAY_MARK1 + 3).c_str(), "<- next");
    CHECK(Text(page, IDC_TODAY_NEXT).rfind("Next: Asr at 15:28, in 0:0", 0) == 0);
    CHECK(SaveScreenshot(program.window, "today_page"));

    // At 15:28:39 the afternoon's reminder; then the next prayer is the sunset.
    CHECK(WaitFor([&] { return Text(page, IDC_TODAY_REMINDED) == "Reminded: Asr 15:28"; }, 40000));
    CHECK(WaitFor([&] { return Text(page, IDC_TODAY_MARK1 + 4) == "<- next"; }, 10000));
    CHECK(Text(page, IDC_TODAY_NEXT).rfind("Next: Maghrib at 18:10, in 2:4", 0) == 0);
    CHECK(SaveScreenshot(program.window, "today_page_after_reminder"));
    HWND balloon = nullptr;
    CHECK(WaitFor([&] { return (balloon = FindBalloon()) != nullptr; }, 20000));
    if (balloon != nullptr) CHECK(SaveScreenshot(balloon, "reminder_balloon"));
    Sleep(11000);   // two more looks at the clock: no second reminder
    CHECK_STREQ(Text(page, IDC_TODAY_REMINDED).c_str(), "Reminded: Asr 15:28");
    CHECK(CloseProgram(&program));
}

static void TheChoicesAreKept()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 1), BM_GETCHECK, 0, 0), BST_UNCHECKED);   // sunrise
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 3), BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(GetDlgItem(page, IDC_REMIND1 + 1));
    Click(GetDlgItem(page, IDC_REMIND1 + 3));
    HWND minutes = GetDlgItem(page, IDC_REMIND_MINUTES);
    SendMessageA(minutes, EM_SETSEL, 0, -1);
    for (const char* c = "15"; *c; ++c) SendMessageA(minutes, WM_CHAR, static_cast<WPARAM>(*c), 1);
    ChooseComboItem(GetDlgItem(page, IDC_REMIND_SOUND), 1);
    CHECK(CloseProgram(&program));

    char exe[MAX_PATH];
    REQUIRE(JoinPath(exe, program.directory, "dovenar.exe"));
    TestProgram again;
    REQUIRE(StartProgram(&again, exe, program.directory, "Dovenar", "Dovenar"));
    page = OpenTodayPage(again.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 1), BM_GETCHECK, 0, 0), BST_CHECKED);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 3), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    CHECK_STREQ(Text(page, IDC_REMIND_MINUTES).c_str(), "15");
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND_SOUND), CB_GETCURSEL, 0, 0), 1);
    CHECK(CloseProgram(&again));
}

// Asked to, the program stays in the notification area when its window is closed; a
// click on the icon brings the window back; without the choice, closing ends it.
static void KeptInTheNotificationAreaWhenAsked()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    Click(GetDlgItem(page, IDC_KEEP_IN_TRAY));
    PostMessageA(program.window, WM_CLOSE, 0, 0);
    CHECK(WaitFor([&] { return !IsWindowVisible(program.window); }));
    CHECK(WaitForSingleObject(program.process.hProcess, 1000) == WAIT_TIMEOUT);   // still running
    const UINT kTrayMessage = WM_APP + 20;
    PostMessageA(program.window, kTrayMessage, 1, WM_LBUTTONUP);
    CHECK(WaitFor([&] { return IsWindowVisible(program.window) != FALSE; }));
    page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_KEEP_IN_TRAY), BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(GetDlgItem(page, IDC_KEEP_IN_TRAY));
    CHECK(CloseProgram(&program));   // the default again: closing ends the program
}

// The reminder's case comes first: it starts 24 seconds before the afternoon prayer,
// room for a slow start on a loaded machine.
static const GuiTest kTests[] = {
    {"TodayAtAGlanceAndTheAfternoonReminderOnce", TodayAtAGlanceAndTheAfternoonReminderOnce},
    {"KeptInTheNotificationAreaWhenAsked", KeptInTheNotificationAreaWhenAsked},
    {"TheChoicesAreKept", TheChoicesAreKept},
};
GUI_TEST_MAIN(kTests)

// The today page at a fixed moment, a reminder at the afternoon prayer shown once, and
// the reminders' choices kept in the settings.
// clock: 2024-03-20 15:28:15 Europe/Zagreb
#include "tests/gui/congregation_steps.h"
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/chosen_place.h"
#include "tests/gui/settings_bytes.h"
#include "tests/gui/tray_balloon.h"

#include "dovenar/resources/resource.h"

#include <cmath>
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

// dovenar started again in the directory of an earlier run, with the files it left.
static bool StartAgain(const TestProgram& earlier, TestProgram* again)
{
    char exe[MAX_PATH];
    return JoinPath(exe, earlier.directory, "dovenar.exe") &&
           StartProgram(again, exe, earlier.directory, "Dovenar", "Dovenar");
}

static std::string Text(HWND page, int id)
{
    char text[256];
    GetText(GetDlgItem(page, id), text, sizeof text);
    return text;
}

static void TodayAtAGlanceAndTheAfternoonReminderOnce()
{
    TestProgram program;
    REQUIRE(StartDovenarWithPlaceChosen(&program));   // reminders are for a chosen place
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
    CHECK_STREQ(Text(page, IDC_TODAY_JAMAAH).c_str(), "");   // no congregation times set
    CHECK_STREQ(Text(page, IDC_TODAY_IQAMAH1).c_str(), "");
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
    // The times' method and Asr school are named; with "No sound" there is nothing to play.
    CHECK_STREQ(Text(page, IDC_TODAY_CONVENTION).c_str(), "Method: Classic, Dovenar's own. Asr: Standard (Shafi'i).");
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND_SOUND), CB_GETCURSEL, 0, 0), 0);
    CHECK(!IsWindowEnabled(GetDlgItem(page, IDC_REMIND_PLAY)));
    CHECK(SaveScreenshot(program.window, "today_page_no_sound"));
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND_CONGREGATION), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Click(GetDlgItem(page, IDC_REMIND1 + 1));
    Click(GetDlgItem(page, IDC_REMIND1 + 3));
    Click(GetDlgItem(page, IDC_REMIND_CONGREGATION));
    HWND minutes = GetDlgItem(page, IDC_REMIND_MINUTES);
    SendMessageA(minutes, EM_SETSEL, 0, -1);
    for (const char* c = "15"; *c; ++c) SendMessageA(minutes, WM_CHAR, static_cast<WPARAM>(*c), 1);
    ChooseComboItem(GetDlgItem(page, IDC_REMIND_SOUND), 1);
    CHECK(WaitFor([&] { return IsWindowEnabled(GetDlgItem(page, IDC_REMIND_PLAY)) != FALSE; }));   // the chime
    CHECK(CloseProgram(&program));

    TestProgram again;
    REQUIRE(StartAgain(program, &again));
    page = OpenTodayPage(again.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 1), BM_GETCHECK, 0, 0), BST_CHECKED);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 3), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    CHECK_STREQ(Text(page, IDC_REMIND_MINUTES).c_str(), "15");
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND_SOUND), CB_GETCURSEL, 0, 0), 1);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND_CONGREGATION), BM_GETCHECK, 0, 0), BST_CHECKED);
    CHECK(SaveScreenshot(again.window, "today_page_reminder_choices"));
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

// The rose's box, its colours as the page draws them, and the bearings at the fixed
// moment: the Qiblah of 45.49 N 15.59 E is 132 deg 26' E (the companion's report), the
// sun at 14:28 UTC stands at azimuth 240.0, 26.4 deg up (the almanac's low-precision sun).
static const COLORREF kNeedleColour = RGB(0, 100, 40);
static const COLORREF kSunColour = RGB(230, 150, 0);
static const double kQiblahBearing = 132.43;
static const double kSunAzimuth = 240.0;

static std::wstring WideText(HWND page, int id)
{
    wchar_t text[128];
    SendMessageW(GetDlgItem(page, id), WM_GETTEXT, 128, (LPARAM)text);
    return text;
}

// Whether `colour` is found within `slack` pixels of the point at `share` of the half
// side from the rose box's centre toward `degrees` east of north (screen: y down).
static bool ColourToward(const Capture& capture, const RECT& box, double degrees, double share, int slack,
                         COLORREF colour)
{
    const double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    double half = (box.right - box.left < box.bottom - box.top ? box.right - box.left : box.bottom - box.top) / 2.0;
    int x = (box.left + box.right) / 2 + (int)std::lround(std::sin(degrees * kRadiansPerDegree) * share * half);
    int y = (box.top + box.bottom) / 2 - (int)std::lround(std::cos(degrees * kRadiansPerDegree) * share * half);
    for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx)
            if (PixelAt(capture, x + dx, y + dy) == colour) return true;
    return false;
}

// The Qiblah's direction and distance beside the times, and the rose: the needle toward
// the Kaaba (not away from it), the sun's mark where the sun stands now.
static void TheQiblahAndItsCompassRose()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    CHECK(WideText(page, IDC_TODAY_QIBLAH) == L"Qiblah 132.4\u00b0 E");
    CHECK(WideText(page, IDC_TODAY_MECCA) == L"Mecca 3,467 km");
    HWND compass = GetDlgItem(page, IDC_TODAY_COMPASS);
    REQUIRE(compass != nullptr);
    RECT window, box;
    GetWindowRect(program.window, &window);
    GetWindowRect(compass, &box);
    OffsetRect(&box, -window.left, -window.top);
    Capture capture, again;
    // A fresh page reaches the screen a little after it is shown: wait for two captures alike.
    CHECK(WaitFor([&] {
        if (!CaptureWindow(program.window, &capture)) return false;
        Sleep(100);
        return CaptureWindow(program.window, &again) && capture.pixels == again.pixels &&
               ColourToward(capture, box, kQiblahBearing, 0.5, 1, kNeedleColour);
    }));
    CHECK(ColourToward(capture, box, kQiblahBearing, 0.65, 2, kNeedleColour));
    CHECK(!ColourToward(capture, box, kQiblahBearing + 180.0, 0.6, 2, kNeedleColour));
    CHECK(!ColourToward(capture, box, kQiblahBearing + 90.0, 0.5, 2, kNeedleColour));
    CHECK(ColourToward(capture, box, kSunAzimuth, 0.78, 3, kSunColour));
    CHECK(!ColourToward(capture, box, kSunAzimuth + 180.0, 0.78, 4, kSunColour));
    CHECK(SaveCapturePng(capture, "today_page_qiblah"));
    CHECK(CloseProgram(&program));
}

// Congregation times set in the options page's dialog stand beside the times: Fajr 20
// minutes after 04:15, Asr at its fixed 15:40; Dhuhr has none on this Wednesday.
static void TheCongregationColumn()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    const char* const boxes[5] = {"+20", "", "15:40", "", "+10"};
    REQUIRE(SetCongregationTimes(&program, boxes, "13:15"));
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    CHECK(WaitFor([&] { return Text(page, IDC_TODAY_IQAMAH1) == "04:35"; }));
    CHECK_STREQ(Text(page, IDC_TODAY_BEGINS).c_str(), "Begins");
    CHECK_STREQ(Text(page, IDC_TODAY_JAMAAH).c_str(), "Jama'ah");
    CHECK_STREQ(Text(page, IDC_TODAY_IQAMAH1 + 1).c_str(), "");
    CHECK_STREQ(Text(page, IDC_TODAY_IQAMAH1 + 2).c_str(), "");
    CHECK_STREQ(Text(page, IDC_TODAY_IQAMAH1 + 3).c_str(), "15:40");
    CHECK_STREQ(Text(page, IDC_TODAY_IQAMAH1 + 5).c_str(), "19:50");
    CHECK_STREQ(Text(page, IDC_TODAY_TIME1 + 3).c_str(), "15:28");
    Sleep(400);   // the fresh page reaches the screen
    CHECK(SaveScreenshot(program.window, "today_page_congregation"));
    CHECK(CloseProgram(&program));
}

// The reminder's case comes first: it starts 24 seconds before the afternoon prayer,
// room for a slow start on a loaded machine.
// A change on the page, then Windows ends the session (the two messages it sends, then
// the process ended): the change is in the settings when the program starts again.
static void KeptWhenTheSessionEnds()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 5), BM_GETCHECK, 0, 0), BST_CHECKED);   // night
    Click(GetDlgItem(page, IDC_REMIND1 + 5));
    DWORD_PTR answer = 0;
    CHECK(SendMessageTimeoutA(program.window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                              &answer) != 0);
    CHECK_EQ(answer, (DWORD_PTR)TRUE);
    CHECK(SendMessageTimeoutA(program.window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                              &answer) != 0);
    TerminateProcess(program.process.hProcess, 0);
    WaitForSingleObject(program.process.hProcess, 5000);

    TestProgram again;
    REQUIRE(StartAgain(program, &again));
    page = OpenTodayPage(again.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND1 + 5), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Click(GetDlgItem(page, IDC_REMIND1 + 5));
    CHECK(CloseProgram(&again));
}

// The further times of the day, off by default: the reminders' choices shown; asked for,
// Imsak, the night, Ishraq and the three windows in the reminders' place, each line's
// time as dovenar-cli day --lat 45.49 --lon 15.59 --date 2024-03-20 --zone Europe/Zagreb
// --extra --method classic --format json gives it for Sampletown today (04:05:40,
// 00:04:25, 02:02:22, 06:30:34, 06:00:09-06:30:34, 11:56:04-12:06:04,
// 17:40:06-18:10:35), overlapping no other control and inside the page, whose size
// stays; the choice kept for the next start, and the reminders back when it is undone.
static const char* const kFurtherTitles[7] = {
    "Imsak", "Midnight", "Last third of the night", "Ishraq", "No prayer: sunrise", "No prayer: zawal",
    "No prayer: before sunset"};
static const wchar_t* const kFurtherTexts[7] = {
    L"04:05", L"00:04", L"02:02", L"06:30", L"06:00\u201306:30", L"11:56\u201312:06", L"17:40\u201318:10"};

static bool FurtherTimesShown(HWND page)
{
    for (int i = 0; i < 7; ++i) {
        if (WideText(page, IDC_TODAY_FURTHER1 + i) != kFurtherTexts[i]) return false;
        if (!IsWindowVisible(GetDlgItem(page, IDC_TODAY_FURTHER1 + i))) return false;
        if (!IsWindowVisible(GetDlgItem(page, IDC_TODAY_FURTHER_TITLE1 + i))) return false;
    }
    return true;
}

// The reminders' own choices visible (true) or all hidden (false).
static bool RemindersShown(HWND page, bool shown)
{
    const int ids[] = {IDC_REMIND1, IDC_REMIND1 + 5, IDC_REMIND_MINUTES, IDC_REMIND_SOUND, IDC_REMIND_PLAY,
                       IDC_REMIND_CONGREGATION, IDC_REMIND_ALSO, IDC_REMIND_SOUND_LABEL};
    for (int id : ids)
        if ((IsWindowVisible(GetDlgItem(page, id)) != FALSE) != shown) return false;
    for (int i = 0; i < 7; ++i)
        if ((IsWindowVisible(GetDlgItem(page, IDC_TODAY_FURTHER1 + i)) != FALSE) == shown) return false;
    return true;
}

// Visible controls of the page (group boxes aside) whose rectangles meet one of the
// further times' or their titles', and those not wholly inside the page.
static int OverlapsOfTheFurtherTimes(HWND page)
{
    int overlaps = 0;
    RECT pageRect;
    GetWindowRect(page, &pageRect);
    for (int i = -1; i < 14; ++i) {
        int id = i < 0 ? IDC_TODAY_SHOW_FURTHER : i < 7 ? IDC_TODAY_FURTHER1 + i : IDC_TODAY_FURTHER_TITLE1 + i - 7;
        HWND mine = GetDlgItem(page, id);
        RECT a, b, both;
        GetWindowRect(mine, &a);
        if (a.left < pageRect.left || a.right > pageRect.right || a.top < pageRect.top || a.bottom > pageRect.bottom) {
            ++overlaps;
            std::printf("  control %d outside the page\n", id);
        }
        for (HWND other = GetWindow(page, GW_CHILD); other != nullptr; other = GetWindow(other, GW_HWNDNEXT)) {
            if (other == mine || !IsWindowVisible(other)) continue;
            char kind[32];
            GetClassNameA(other, kind, sizeof kind);
            if (!lstrcmpiA(kind, "Button") && (GetWindowLongA(other, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX) continue;
            GetWindowRect(other, &b);
            if (IntersectRect(&both, &a, &b)) {
                ++overlaps;
                std::printf("  control %d meets control %d\n", id, GetDlgCtrlID(other));
            }
        }
    }
    return overlaps;
}

static SIZE WindowSize(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

static void TheFurtherTimesOnRequest()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    SIZE windowBefore = WindowSize(program.window), pageBefore = WindowSize(page);
    HWND box = GetDlgItem(page, IDC_TODAY_SHOW_FURTHER);
    CHECK_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    CHECK(WaitFor([&] { return Text(page, IDC_TODAY_TIME1) == "04:15"; }));
    CHECK(RemindersShown(page, true));
    CHECK_STREQ(Text(page, IDC_REMIND_GROUP).c_str(), "Reminders");
    Click(box);
    CHECK(WaitFor([&] { return FurtherTimesShown(page); }));
    CHECK(RemindersShown(page, false));
    CHECK_STREQ(Text(page, IDC_REMIND_GROUP).c_str(), "Further times of the day");
    for (int i = 0; i < 7; ++i) CHECK_STREQ(Text(page, IDC_TODAY_FURTHER_TITLE1 + i).c_str(), kFurtherTitles[i]);
    for (int i = 0; i < 6; ++i) CHECK_STREQ(Text(page, IDC_TODAY_TIME1 + i).c_str(), kTimes[i]);   // as they were
    CHECK(IsWindowVisible(GetDlgItem(page, IDC_TODAY_COMPASS)));
    CHECK(IsWindowVisible(GetDlgItem(page, IDC_KEEP_IN_TRAY)));
    CHECK_EQ(OverlapsOfTheFurtherTimes(page), 0);
    SIZE windowAfter = WindowSize(program.window), pageAfter = WindowSize(page);
    CHECK_EQ(windowAfter.cx, windowBefore.cx);
    CHECK_EQ(windowAfter.cy, windowBefore.cy);
    CHECK_EQ(pageAfter.cx, pageBefore.cx);
    CHECK_EQ(pageAfter.cy, pageBefore.cy);
    Sleep(400);   // the texts reach the screen
    CHECK(SaveScreenshot(program.window, "today_page_further_times"));
    CHECK(CloseProgram(&program));

    TestProgram again;
    REQUIRE(StartAgain(program, &again));
    page = OpenTodayPage(again.window);
    REQUIRE(page != nullptr);
    box = GetDlgItem(page, IDC_TODAY_SHOW_FURTHER);
    CHECK_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    CHECK(WaitFor([&] { return FurtherTimesShown(page); }));
    Click(box);   // off again: the reminders back
    CHECK(WaitFor([&] { return RemindersShown(page, true); }));
    CHECK_STREQ(Text(page, IDC_REMIND_GROUP).c_str(), "Reminders");
    CHECK(CloseProgram(&again));
}

// CRC-32 as in zip and PNG, for a settings block made here byte by byte.
static unsigned long Crc32(const unsigned char* bytes, std::size_t length)
{
    unsigned long crc = 0xFFFFFFFFul;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320ul & (0ul - (crc & 1ul)));
    }
    return crc ^ 0xFFFFFFFFul;
}

// The sound chosen is a file that is no WAV file: "Play" says so (the record of Sampletown,
// then a block: tag 34 the sound of a file, tag 35 its path).
static void ASoundThatCannotBePlayedIsTold()
{
    char directory[MAX_PATH];
    REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
    std::string sound = PathIn(directory, "notasound.wav");
    REQUIRE(WriteText(directory, "notasound.wav", "this is text, not a sound"));
    std::vector<unsigned char> payload = {34, 0, 1, 0, 2, 35, 0, (unsigned char)sound.size(), 0};
    payload.insert(payload.end(), sound.begin(), sound.end());
    std::vector<unsigned char> file = SettingsBytes(45.49, 15.59, "Sampletown", 1);
    std::size_t block = file.size();
    const unsigned char head[] = {'D', 'V', 'B', '1', 1, 0, (unsigned char)payload.size(), 0, 0, 0};
    file.insert(file.end(), head, head + sizeof head);
    file.insert(file.end(), payload.begin(), payload.end());
    unsigned long crc = Crc32(file.data() + block, file.size() - block);
    for (int i = 0; i < 4; ++i) file.push_back((unsigned char)(crc >> (8 * i)));
    REQUIRE(WriteFileBytes(PathIn(directory, "varkel.cfg").c_str(), file.data(), file.size()));

    TestProgram program;
    REQUIRE(StartProgram(&program, PathIn(directory, "dovenar.exe").c_str(), directory, "Dovenar", "Dovenar"));
    HWND page = OpenTodayPage(program.window);
    REQUIRE(page != nullptr);
    CHECK_EQ(SendMessageA(GetDlgItem(page, IDC_REMIND_SOUND), CB_GETCURSEL, 0, 0), 2);
    PostClick(GetDlgItem(page, IDC_REMIND_PLAY));
    HWND box = WaitForMessageBox(&program);
    if (CHECK(box != nullptr)) {
        char text[1024];
        GetMessageBoxText(box, text, sizeof text);
        std::string expected = "The reminder sound " + sound + " cannot be played: it is missing or no WAV file.";
        CHECK_STREQ(text, expected.c_str());
        DismissMessageBox(box);
        CHECK(WaitFor([&] { return !IsWindow(box); }));
    }
    CHECK(CloseProgram(&program));
}

// The reminder's case comes first: it starts 24 seconds before the afternoon prayer,
// room for a slow start on a loaded machine.
// A settings file whose place the options page would refuse (a latitude that is not a
// number; a zone of 99 hours): no times and no reminders, and the field named.
static void ABadSettingsFileShowsNoTimes()
{
    struct Case { double latitude; std::int32_t zone; const char* named; const char* shot; } cases[] = {
        {NAN, 1, "the latitude nan is outside -90..90 degrees", "today_page_bad_settings"},
        {45.49, 99, "the time zone 99 is outside -12..14 hours", nullptr},
    };
    for (const Case& c : cases) {
        char directory[MAX_PATH];
        REQUIRE(MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory));
        std::vector<unsigned char> bad = SettingsBytes(c.latitude, 15.59, "Sampletown", c.zone);
        REQUIRE(WriteFileBytes(PathIn(directory, "varkel.cfg").c_str(), bad.data(), bad.size()));
        TestProgram program;
        REQUIRE(StartProgram(&program, PathIn(directory, "dovenar.exe").c_str(), directory, "Dovenar", "Dovenar"));
        HWND page = OpenTodayPage(program.window);
        REQUIRE(page != nullptr);
        for (int i = 0; i < 6; ++i) CHECK_STREQ(Text(page, IDC_TODAY_TIME1 + i).c_str(), "--:--");
        CHECK_STREQ(Text(page, IDC_TODAY_GREGORIAN).c_str(), "");
        std::string next = Text(page, IDC_TODAY_NEXT);
        if (!CHECK(next.find(c.named) != std::string::npos)) std::printf("  next: %s\n", next.c_str());
        for (int i = 0; i < 6; ++i) CHECK_STREQ(Text(page, IDC_TODAY_MARK1 + i).c_str(), "");
        if (c.shot != nullptr) CHECK(SaveScreenshot(program.window, c.shot));
        CHECK(CloseProgram(&program));
    }
}

static const GuiTest kTests[] = {
    {"ABadSettingsFileShowsNoTimes", ABadSettingsFileShowsNoTimes},
    {"TodayAtAGlanceAndTheAfternoonReminderOnce", TodayAtAGlanceAndTheAfternoonReminderOnce},
    {"KeptInTheNotificationAreaWhenAsked", KeptInTheNotificationAreaWhenAsked},
    {"TheChoicesAreKept", TheChoicesAreKept},
    {"TheQiblahAndItsCompassRose", TheQiblahAndItsCompassRose},
    {"TheCongregationColumn", TheCongregationColumn},
    {"KeptWhenTheSessionEnds", KeptWhenTheSessionEnds},
    {"TheFurtherTimesOnRequest", TheFurtherTimesOnRequest},
    {"ASoundThatCannotBePlayedIsTold", ASoundThatCannotBePlayedIsTold},
};
GUI_TEST_MAIN(kTests)

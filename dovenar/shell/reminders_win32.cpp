#include "dovenar/shell/reminders_win32.h"

#include "dovenar/shell/convention_settings.h"
#include "dovenar/shell/first_place.h"
#include "dovenar/shell/reminders.h"
#include "dovenar/shell/shell_state_win32.h"
#include "dovenar/shell/today_view.h"
#include "dovenar/shell/zone_settings.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>

HWND TodayPageWindow;
bool ExitRequested;
char RemindedText[160];

static const UINT kTrayIconId = 1;
static const UINT kMenuShow = 1;
static const UINT kMenuExit = 2;
static const UINT kBalloonTimeoutMs = 15000;
// FILETIME counts 100 ns from 1601; Unix time from 1970.
static const ULONGLONG kFileTimeOf1970 = 116444736000000000ULL;
static const ULONGLONG kFileTicksPerSecond = 10000000ULL;

static ReminderClock Clock;
static bool IconAdded;
static char ShownTip[128];

static std::int64_t UtcNow()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULONGLONG ticks = ((ULONGLONG)now.dwHighDateTime << 32) | now.dwLowDateTime;
    return (std::int64_t)((ticks - kFileTimeOf1970) / kFileTicksPerSecond);
}

static TimesClock PlaceClock()
{
    TimesClock clock;
    int offsetMinutes;
    ClockOfSettings(CurrentLocation, CurrentSettingsBlock, &clock.zone, &offsetMinutes);
    clock.offsetMinutes = offsetMinutes;
    return clock;
}

// The three days around the place's today at `now`.
static void DaysAround(std::int64_t now, DayTimes days[3])
{
    int year, month, day;
    TimesClock clock = PlaceClock();
    CivilDateOnClock(now, clock, &year, &month, &day);
    ConventionChoice convention;
    ConventionChoiceFromSettings(CurrentSettingsBlock, &convention);
    ComputeDaysAround(CurrentLocation.latitude, CurrentLocation.longitude, clock, &convention, year, month, day,
                      CurrentSettingsBlock.hijriAdjustDays, days);
}

static void FillIconData(HWND mainWindow, NOTIFYICONDATAA* data)
{
    std::memset(data, 0, sizeof *data);
    data->cbSize = sizeof *data;
    data->hWnd = mainWindow;
    data->uID = kTrayIconId;
}

void StartReminders(HWND mainWindow)
{
    NOTIFYICONDATAA data;
    FillIconData(mainWindow, &data);
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = (HICON)LoadImageA(GetModuleHandleA(NULL), "IDI_APPICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                   GetSystemMetrics(SM_CYSMICON), 0);
    lstrcpynA(data.szTip, "Dovenar", sizeof data.szTip);
    IconAdded = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
    Clock.started = false;
    ShownTip[0] = '\0';
    SetTimer(mainWindow, kReminderTimer, kReminderPeriodMs, NULL);
    LookAtTheClock(mainWindow);
}

void StopReminders(HWND mainWindow)
{
    KillTimer(mainWindow, kReminderTimer);
    if (!IconAdded) return;
    NOTIFYICONDATAA data;
    FillIconData(mainWindow, &data);
    Shell_NotifyIconA(NIM_DELETE, &data);
    IconAdded = false;
}

void PlayReminderSound()
{
    if (CurrentSettingsBlock.reminderSound == kReminderChime)
        PlaySoundA("CHIME", GetModuleHandleA(NULL), SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
    else if (CurrentSettingsBlock.reminderSound == kReminderSoundFile && CurrentSettingsBlock.reminderSoundFile[0])
        PlaySoundA(CurrentSettingsBlock.reminderSoundFile, NULL, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

static void ShowBalloon(HWND mainWindow, const char* title, const char* text)
{
    if (!IconAdded) return;
    NOTIFYICONDATAA data;
    FillIconData(mainWindow, &data);
    data.uFlags = NIF_INFO;
    lstrcpynA(data.szInfoTitle, title, sizeof data.szInfoTitle);
    lstrcpynA(data.szInfo, text, sizeof data.szInfo);
    data.uTimeout = kBalloonTimeoutMs;
    data.dwInfoFlags = NIIF_INFO;
    Shell_NotifyIconA(NIM_MODIFY, &data);
}

static void ShowTip(HWND mainWindow, const char* tip)
{
    if (!IconAdded || std::strcmp(tip, ShownTip) == 0) return;
    NOTIFYICONDATAA data;
    FillIconData(mainWindow, &data);
    data.uFlags = NIF_TIP;
    lstrcpynA(data.szTip, tip, sizeof data.szTip);
    if (Shell_NotifyIconA(NIM_MODIFY, &data)) lstrcpynA(ShownTip, tip, sizeof ShownTip);
}

static const char kRemindedTitle[] = "Reminded: ";

// Adds a reminder to the list of those shown; the oldest go when it is full.
static void NoteReminder(const DayTimes& day, int slot, bool early)
{
    char at[8], item[32];
    FormatDayTime(day, slot, at, sizeof at);
    std::snprintf(item, sizeof item, "%s%s %s", early ? "before " : "", kTimeTitles[slot], at);
    const char* list = RemindedText[0] ? RemindedText + sizeof kRemindedTitle - 1 : "";
    char joined[sizeof RemindedText * 2];
    std::snprintf(joined, sizeof joined, "%s%s%s", list, *list ? ", " : "", item);
    const char* keep = joined;
    while (std::strlen(keep) + sizeof kRemindedTitle > sizeof RemindedText) {
        const char* comma = std::strchr(keep, ',');
        if (comma == NULL) break;
        keep = comma + 2;
    }
    std::snprintf(RemindedText, sizeof RemindedText, "%s%s", kRemindedTitle, keep);
}

void LookAtTheClock(HWND mainWindow)
{
    std::int64_t now = UtcNow();
    DayTimes days[3];
    DaysAround(now, days);

    ReminderEvent events[kMaxReminderEvents], due[kMaxReminderEvents];
    int count = ListReminderEvents(days, CurrentSettingsBlock.reminderPrayers,
                                   CurrentSettingsBlock.reminderMinutesBefore, events);
    int shown = DueReminders(events, count, now, &Clock, due);
    if (!PlaceIsChosen(CurrentLocation, CurrentSettingsBlock)) shown = 0;   // a place nobody chose
    for (int i = 0; i < shown; ++i) {
        // The day whose list holds the event: the one whose time it is.
        const DayTimes* day = &days[1];
        for (int d = 0; d < 3; ++d) {
            std::int64_t instant;
            if (TimeInstant(days[d], due[i].slot, &instant) &&
                instant == due[i].instant + (due[i].early ? CurrentSettingsBlock.reminderMinutesBefore * 60 : 0))
                day = &days[d];
        }
        char title[64], text[256];
        FormatReminder(*day, due[i].slot, due[i].early, CurrentSettingsBlock.reminderMinutesBefore,
                       CurrentLocation.townName, title, sizeof title, text, sizeof text);
        ShowBalloon(mainWindow, title, text);
        NoteReminder(*day, due[i].slot, due[i].early);
    }
    if (shown > 0) PlayReminderSound();

    TodayTexts texts;
    BuildTodayTexts(days, now, &texts);
    ShowTip(mainWindow, texts.tip);
    if (TodayPageWindow != NULL) SendMessageA(TodayPageWindow, kTodayRefreshMessage, 0, (LPARAM)&texts);
}

LRESULT OnTrayMessage(HWND mainWindow, WPARAM, LPARAM lParam)
{
    if (lParam == WM_LBUTTONUP || lParam == WM_LBUTTONDBLCLK) {
        ShowWindow(mainWindow, SW_SHOW);
        ShowWindow(mainWindow, SW_RESTORE);
        SetForegroundWindow(mainWindow);
        return 0;
    }
    if (lParam != WM_RBUTTONUP && lParam != WM_CONTEXTMENU) return 0;
    HMENU menu = CreatePopupMenu();
    if (menu == NULL) return 0;
    AppendMenuA(menu, MF_STRING, kMenuShow, "Show Dovenar");
    AppendMenuA(menu, MF_STRING, kMenuExit, "Exit");
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(mainWindow);   // so that the menu closes when the user clicks elsewhere
    UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, mainWindow, NULL);
    DestroyMenu(menu);
    if (chosen == kMenuShow) {
        ShowWindow(mainWindow, SW_SHOW);
        SetForegroundWindow(mainWindow);
    } else if (chosen == kMenuExit) {
        ExitRequested = true;
        PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    }
    return 0;
}

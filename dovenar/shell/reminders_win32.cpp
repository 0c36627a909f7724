#include "dovenar/shell/reminders_win32.h"

#include "common/messages.h"
#include "common/system_zone_win32.h"
#include "common/ui_text_win32.h"
#include "dovenar/shell/chime_sound.h"
#include "dovenar/shell/convention_settings.h"
#include "dovenar/shell/first_place.h"
#include "dovenar/shell/iqamah_settings.h"
#include "dovenar/shell/reminders.h"
#include "dovenar/shell/shell_state_win32.h"
#include "dovenar/shell/today_further.h"
#include "dovenar/shell/today_iqamah.h"
#include "dovenar/shell/today_view.h"
#include "dovenar/shell/wave_file.h"
#include "dovenar/shell/zone_settings.h"

#include <mmsystem.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>

HWND TodayPageWindow;
bool ExitRequested;
char RemindedText[480];

static const UINT kTrayIconId = 1;
static const UINT kMenuShow = 1;
static const UINT kMenuExit = 2;
static const UINT kBalloonTimeoutMs = 15000;

static ReminderClock Clock;
static bool IconAdded;
static bool SoundFailureTold;   // a sound that cannot be played is told once a run
static char ShownTip[384];   // UTF-8

// The three days around the place's today at `now`.
static void DaysAround(const PlaceOfSettings& place, std::int64_t now, DayTimes days[3])
{
    int year, month, day;
    CivilDateOnClock(now, place.clock, &year, &month, &day);
    ComputeDaysAround(place.latitude, place.longitude, place.clock, &place.convention, year, month, day,
                      place.hijriAdjustDays, days);
}

static void FillIconData(HWND mainWindow, NOTIFYICONDATAW* data)
{
    std::memset(data, 0, sizeof *data);
    data->cbSize = sizeof *data;
    data->hWnd = mainWindow;
    data->uID = kTrayIconId;
}

void StartReminders(HWND mainWindow)
{
    NOTIFYICONDATAW data;
    FillIconData(mainWindow, &data);
    data.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = (HICON)LoadImageA(GetModuleHandleA(NULL), "IDI_APPICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                   GetSystemMetrics(SM_CYSMICON), 0);
    lstrcpynW(data.szTip, L"Dovenar", sizeof data.szTip / sizeof data.szTip[0]);
    IconAdded = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    Clock.started = false;
    ShownTip[0] = '\0';
    SetTimer(mainWindow, kReminderTimer, kReminderPeriodMs, NULL);
    LookAtTheClock(mainWindow);
}

void StopReminders(HWND mainWindow)
{
    KillTimer(mainWindow, kReminderTimer);
    if (!IconAdded) return;
    NOTIFYICONDATAW data;
    FillIconData(mainWindow, &data);
    Shell_NotifyIconW(NIM_DELETE, &data);
    IconAdded = false;
}

// The chime, made the first time it is played and kept: an asynchronous sound plays
// from this memory after PlaySound has returned.
static unsigned char ChimeWave[kChimeWaveBytes];
static bool ChimeMade;

bool PlayReminderSound()
{
    if (CurrentSettingsBlock.reminderSound == kReminderChime) {
        if (!ChimeMade) MakeChimeWave(ChimeWave);
        ChimeMade = true;
        return PlaySoundA(reinterpret_cast<LPCSTR>(ChimeWave), NULL, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != FALSE;
    }
    if (CurrentSettingsBlock.reminderSound != kReminderSoundFile) return true;
    // PlaySound, asynchronous, may report no failure for a file it cannot play.
    const char* file = CurrentSettingsBlock.reminderSoundFile;
    return file[0] != '\0' && LooksLikeWaveFile(file) &&
           PlaySoundA(file, NULL, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

void FormatSoundFailure(char* text, int size)
{
    if (CurrentSettingsBlock.reminderSound == kReminderSoundFile)
        snprintf(text, size, Tr("The reminder sound %s cannot be played: it is missing or no WAV file."),
                 CurrentSettingsBlock.reminderSoundFile);
    else
        snprintf(text, size, "%s", Tr("The reminder's chime cannot be played on this computer."));
}

static void ShowBalloon(HWND mainWindow, const char* title, const char* text)
{
    if (!IconAdded) return;
    NOTIFYICONDATAW data;
    FillIconData(mainWindow, &data);
    data.uFlags = NIF_INFO;
    lstrcpynW(data.szInfoTitle, Utf8ToWide(title).data(), sizeof data.szInfoTitle / sizeof data.szInfoTitle[0]);
    lstrcpynW(data.szInfo, Utf8ToWide(text).data(), sizeof data.szInfo / sizeof data.szInfo[0]);
    data.uTimeout = kBalloonTimeoutMs;
    data.dwInfoFlags = NIIF_INFO;
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

static void ShowTip(HWND mainWindow, const char* tip)
{
    if (!IconAdded || std::strcmp(tip, ShownTip) == 0) return;
    NOTIFYICONDATAW data;
    FillIconData(mainWindow, &data);
    data.uFlags = NIF_TIP;
    lstrcpynW(data.szTip, Utf8ToWide(tip).data(), sizeof data.szTip / sizeof data.szTip[0]);
    if (Shell_NotifyIconW(NIM_MODIFY, &data)) lstrcpynA(ShownTip, tip, sizeof ShownTip);
}

void LookAtTheClock(HWND mainWindow)
{
    std::int64_t now = (std::int64_t)SystemUtcSeconds();
    PlaceOfSettings place;
    char problem[160];
    if (!ReadPlaceOfSettings(CurrentLocation, CurrentSettingsBlock, &place, problem, sizeof problem)) {
        // No times for a place the options page would refuse, so no reminders either.
        TodayTexts refused;
        BuildRefusedTodayTexts(problem, &refused);
        ShowTip(mainWindow, refused.tip);
        if (TodayPageWindow != NULL) SendMessageA(TodayPageWindow, kTodayRefreshMessage, 0, (LPARAM)&refused);
        return;
    }
    DayTimes days[3];
    DaysAround(place, now, days);

    IqamahRules iqamah;
    IqamahRulesFromSettings(CurrentSettingsBlock, &iqamah);
    static IqamahDay congregation[3];
    bool remindCongregation = CurrentSettingsBlock.remindAtCongregation && HasIqamahRules(iqamah);
    if (remindCongregation)
        for (int d = 0; d < 3; ++d) ComputeIqamahDay(days[d], place.clock, iqamah, &congregation[d]);
    static ReminderEvent events[kMaxReminderEvents], due[kMaxReminderEvents];
    int count = ListReminderEvents(days, CurrentSettingsBlock.reminderPrayers,
                                   CurrentSettingsBlock.reminderMinutesBefore, events,
                                   remindCongregation ? congregation : NULL);
    int shown = DueReminders(events, count, now, &Clock, due);
    if (!PlaceIsChosen(CurrentLocation, CurrentSettingsBlock)) shown = 0;   // a place nobody chose
    // A sound that cannot be played is told once a run, in the reminder's balloon.
    bool tellSoundFailure = shown > 0 && !PlayReminderSound() && !SoundFailureTold;
    if (tellSoundFailure) SoundFailureTold = true;
    for (int i = 0; i < shown; ++i) {
        const DayTimes* day = &DayOfReminder(days, due[i], CurrentSettingsBlock.reminderMinutesBefore);
        char title[192], text[768];   // UTF-8, in the language in use
        if (due[i].congregation)
            FormatCongregationReminder(due[i], CurrentSettingsBlock.reminderMinutesBefore, title, sizeof title, text,
                                       sizeof text);
        else
            FormatReminder(*day, due[i].slot, due[i].early, CurrentSettingsBlock.reminderMinutesBefore,
                           CurrentLocation.townName, title, sizeof title, text, sizeof text);
        if (tellSoundFailure && i + 1 == shown) {
            char failure[sizeof text];
            FormatSoundFailure(failure, sizeof failure);
            std::size_t used = std::strlen(text);
            snprintf(text + used, sizeof text - used, "\n%s", failure);
        }
        ShowBalloon(mainWindow, title, text);
        if (due[i].congregation)
            NoteCongregationReminder(due[i], CurrentSettingsBlock.reminderMinutesBefore, RemindedText,
                                     sizeof RemindedText);
        else
            NoteReminder(*day, due[i].slot, due[i].early, RemindedText, sizeof RemindedText);
    }

    TodayTexts texts;
    BuildTodayTexts(days, now, &texts);
    texts.hasPlace = true;
    texts.latitude = place.latitude;
    texts.longitude = place.longitude;
    BuildTodayIqamahTexts(days[1], place.clock, iqamah, &texts);
    if (CurrentSettingsBlock.todayShowsFurtherTimes && TodayPageWindow != NULL)
        BuildTodayFurtherTexts(place.latitude, place.longitude, place.clock, place.convention, days[1], days[2],
                               &texts);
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
    AppendMenuW(menu, MF_STRING, kMenuShow, Utf8ToWide(Tr("Show Dovenar")).data());
    AppendMenuW(menu, MF_STRING, kMenuExit, Utf8ToWide(Tr("Exit")).data());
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

// The today page: today's dates and six times with the next prayer marked, kept current
// by the reminders' looks at the clock, the Qiblah and its compass rose, and the choices
// of the reminders, and on request the further times of the day.
#include "dovenar/resources/resource.h"
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "dovenar/shell/convention_settings.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/reminders_win32.h"
#include "dovenar/shell/shell_state_win32.h"
#include "dovenar/shell/today_view.h"
#include "dovenar/shell/today_compass_win32.h"

#include <commdlg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static const char kNextMark[] = N_("<- next");
static const char kRemindersTitle[] = N_("Reminders");
static const char kFurtherTitle[] = N_("Further times of the day");
static const int kMaxMinutesBefore = 120;
static const char* const kSoundChoices[] = {N_("No sound"), N_("Our chime"), N_("A sound file")};
static const int kSoundChoiceCount = 3;

// Sets a control's text only when it changes, so that a look every few seconds does not
// make the page flicker.
static void ShowText(HWND page, int id, const char* text)
{
    SetItemTextUtf8(page, id, text);   // UTF-8 texts of the language in use
}

static LRESULT OnRefresh(HWND page, WPARAM, LPARAM lParam)
{
    const TodayTexts* texts = (const TodayTexts*)lParam;
    ShowText(page, IDC_TODAY_GREGORIAN, texts->gregorianDate);
    ShowText(page, IDC_TODAY_HIJRI, texts->hijriDate);
    ShowText(page, IDC_TODAY_PLACE, CurrentLocation.townName);
    ShowText(page, IDC_TODAY_BEGINS, texts->hasIqamah ? Tr("Begins") : "");
    ShowText(page, IDC_TODAY_JAMAAH, texts->hasIqamah ? Tr("Jama'ah") : "");
    for (int i = 0; i < kTimesPerDay; ++i) {
        ShowText(page, IDC_TODAY_TIME1 + i, texts->times[i]);
        ShowText(page, IDC_TODAY_IQAMAH1 + i, texts->iqamah[i]);
        ShowText(page, IDC_TODAY_MARK1 + i, i == texts->nextSlot ? Tr(kNextMark) : "");
    }
    for (int i = 0; i < kTodayFurtherLines; ++i)
        ShowText(page, IDC_TODAY_FURTHER1 + i, texts->hasFurther ? texts->further[i] : "");
    ShowText(page, IDC_TODAY_NEXT, texts->next);
    ShowText(page, IDC_TODAY_REMINDED, RemindedText);
    ShowQiblah(page, *texts);
    return TRUE;
}

// The reminders' own choices, which the further times of the day replace while shown.
static const int kReminderChoiceControls[] = {
    IDC_REMIND1,          IDC_REMIND1 + 1,   IDC_REMIND1 + 2,        IDC_REMIND1 + 3,  IDC_REMIND1 + 4,
    IDC_REMIND1 + 5,      IDC_REMIND_ALSO,   IDC_REMIND_MINUTES,     IDC_REMIND_BEFORE, IDC_REMIND_SOUND_LABEL,
    IDC_REMIND_SOUND,     IDC_REMIND_CHOOSE, IDC_REMIND_FILE,        IDC_REMIND_PLAY,  IDC_REMIND_CONGREGATION};

// The right-hand group shows either the reminders' choices or the further times.
static void ShowFurtherOrReminders(HWND page, bool further)
{
    for (int id : kReminderChoiceControls) ShowWindow(GetDlgItem(page, id), further ? SW_HIDE : SW_SHOW);
    for (int i = 0; i < kTodayFurtherLines; ++i) {
        ShowWindow(GetDlgItem(page, IDC_TODAY_FURTHER_TITLE1 + i), further ? SW_SHOW : SW_HIDE);
        ShowWindow(GetDlgItem(page, IDC_TODAY_FURTHER1 + i), further ? SW_SHOW : SW_HIDE);
    }
    ShowText(page, IDC_REMIND_GROUP, Tr(further ? kFurtherTitle : kRemindersTitle));
}

static void ShowSoundFile(HWND page)
{
    bool file = CurrentSettingsBlock.reminderSound == kReminderSoundFile;
    ShowText(page, IDC_REMIND_FILE, file ? CurrentSettingsBlock.reminderSoundFile : "");
    EnableWindow(GetDlgItem(page, IDC_REMIND_CHOOSE), file);
    // With "No sound" there is nothing to play.
    EnableWindow(GetDlgItem(page, IDC_REMIND_PLAY), CurrentSettingsBlock.reminderSound != kReminderSilent);
}

static bool SettingUp;   // while the page fills its boxes, their notices are not the user's

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    SettingUp = true;
    for (int i = 0; i < kTimesPerDay; ++i)
        CheckDlgButton(page, IDC_REMIND1 + i,
                       (CurrentSettingsBlock.reminderPrayers & (1u << i)) ? BST_CHECKED : BST_UNCHECKED);
    char minutes[16];
    std::snprintf(minutes, sizeof minutes, "%d", (int)CurrentSettingsBlock.reminderMinutesBefore);
    SendDlgItemMessageA(page, IDC_REMIND_MINUTES, EM_LIMITTEXT, 3, 0);
    SetDlgItemTextA(page, IDC_REMIND_MINUTES, minutes);
    HWND sound = GetDlgItem(page, IDC_REMIND_SOUND);
    for (int i = 0; i < kSoundChoiceCount; ++i) AddComboTextUtf8(sound, Tr(kSoundChoices[i]));
    SendMessageA(sound, CB_SETCURSEL, CurrentSettingsBlock.reminderSound, 0);
    CheckDlgButton(page, IDC_KEEP_IN_TRAY, CurrentSettingsBlock.keepRunningInTray ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(page, IDC_REMIND_CONGREGATION,
                   CurrentSettingsBlock.remindAtCongregation ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(page, IDC_TODAY_SHOW_FURTHER,
                   CurrentSettingsBlock.todayShowsFurtherTimes ? BST_CHECKED : BST_UNCHECKED);
    ShowSoundFile(page);
    ShowFurtherOrReminders(page, CurrentSettingsBlock.todayShowsFurtherTimes);
    ConventionChoice convention;
    ConventionChoiceFromSettings(CurrentSettingsBlock, &convention);
    char line[480];   // UTF-8, in the language in use
    FormatConventionLine(convention, line, sizeof line);
    SetItemTextUtf8(page, IDC_TODAY_CONVENTION, line);   // in the language in use
    SettingUp = false;
    TodayPageWindow = page;
    LookAtTheClock(MainWindow);   // fills the page at once
    return TRUE;
}

static LRESULT OnDestroy(HWND page, WPARAM, LPARAM)
{
    if (TodayPageWindow == page) TodayPageWindow = NULL;
    return FALSE;
}

static LRESULT OnRemindChoice(HWND page, WORD, HWND)
{
    std::uint32_t choice = 0;
    for (int i = 0; i < kTimesPerDay; ++i)
        if (IsDlgButtonChecked(page, IDC_REMIND1 + i) == BST_CHECKED) choice |= 1u << i;
    CurrentSettingsBlock.reminderPrayers = choice;
    return TRUE;
}

// Minutes before: a whole number 0 to 120; other text keeps the last good value.
static LRESULT OnMinutes(HWND, WORD notifyCode, HWND box)
{
    if (notifyCode != EN_CHANGE || SettingUp) return TRUE;
    char text[16];
    GetWindowTextA(box, text, sizeof text);
    char* end;
    long minutes = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && minutes >= 0 && minutes <= kMaxMinutesBefore)
        CurrentSettingsBlock.reminderMinutesBefore = (std::int32_t)minutes;
    return TRUE;
}

static bool ChooseSoundFile(HWND page)
{
    // Wide, so that the type reads in any script; the kept path is the system code page's.
    wchar_t widePath[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, CurrentSettingsBlock.reminderSoundFile, -1, widePath, MAX_PATH))
        widePath[0] = L'\0';
    std::vector<wchar_t> name = Utf8ToWide(Tr("Sounds (*.wav)"));
    std::vector<wchar_t> filter(name);
    static const wchar_t kWavePattern[] = L"*.wav";
    filter.insert(filter.end(), kWavePattern, kWavePattern + sizeof kWavePattern / sizeof kWavePattern[0]);
    filter.push_back(L'\0');
    OPENFILENAMEW dialog;
    std::memset(&dialog, 0, sizeof dialog);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = page;
    dialog.lpstrFilter = filter.data();
    dialog.lpstrFile = widePath;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) return false;
    char path[MAX_PATH];
    BOOL lost = FALSE;
    if (!WideCharToMultiByte(CP_ACP, 0, widePath, -1, path, sizeof path, nullptr, &lost) || lost ||
        std::strlen(path) >= kSoundFileSize)
        return false;
    lstrcpynA(CurrentSettingsBlock.reminderSoundFile, path, kSoundFileSize);
    return true;
}

static LRESULT OnSound(HWND page, WORD notifyCode, HWND box)
{
    if ((notifyCode != CBN_SELENDOK && notifyCode != CBN_SELCHANGE) || SettingUp) return TRUE;
    LRESULT choice = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (choice < 0 || choice >= kSoundChoiceCount || choice == CurrentSettingsBlock.reminderSound) return TRUE;
    if (choice == kReminderSoundFile && CurrentSettingsBlock.reminderSoundFile[0] == '\0' && !ChooseSoundFile(page)) {
        SendMessageA(box, CB_SETCURSEL, CurrentSettingsBlock.reminderSound, 0);   // no file: as it was
        return TRUE;
    }
    CurrentSettingsBlock.reminderSound = (std::uint8_t)choice;
    ShowSoundFile(page);
    return TRUE;
}

static LRESULT OnChoose(HWND page, WORD, HWND)
{
    if (ChooseSoundFile(page)) ShowSoundFile(page);
    return TRUE;
}

static LRESULT OnPlay(HWND page, WORD, HWND)
{
    if (!PlayReminderSound()) {
        char message[kSoundFileSize + 100];
        FormatSoundFailure(message, sizeof message);
        ShowMessageUtf8(page, message, ProductName, MB_OK | MB_ICONWARNING);
    }
    return TRUE;
}

static LRESULT OnKeepInTray(HWND page, WORD, HWND)
{
    CurrentSettingsBlock.keepRunningInTray = IsDlgButtonChecked(page, IDC_KEEP_IN_TRAY) == BST_CHECKED;
    return TRUE;
}

static LRESULT OnRemindCongregation(HWND page, WORD, HWND)
{
    CurrentSettingsBlock.remindAtCongregation = IsDlgButtonChecked(page, IDC_REMIND_CONGREGATION) == BST_CHECKED;
    return TRUE;
}

// The further times shown in the reminders' place, or the reminders back, at once.
static LRESULT OnShowFurther(HWND page, WORD, HWND)
{
    CurrentSettingsBlock.todayShowsFurtherTimes = IsDlgButtonChecked(page, IDC_TODAY_SHOW_FURTHER) == BST_CHECKED;
    ShowFurtherOrReminders(page, CurrentSettingsBlock.todayShowsFurtherTimes);
    LookAtTheClock(MainWindow);
    return TRUE;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_DESTROY, OnDestroy},
    {kTodayRefreshMessage, OnRefresh},
    {WM_DRAWITEM, OnDrawCompass},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDC_REMIND1, OnRemindChoice},     {IDC_REMIND1 + 1, OnRemindChoice}, {IDC_REMIND1 + 2, OnRemindChoice},
    {IDC_REMIND1 + 3, OnRemindChoice}, {IDC_REMIND1 + 4, OnRemindChoice}, {IDC_REMIND1 + 5, OnRemindChoice},
    {IDC_REMIND_MINUTES, OnMinutes},
    {IDC_REMIND_SOUND, OnSound},
    {IDC_REMIND_CHOOSE, OnChoose},
    {IDC_REMIND_PLAY, OnPlay},
    {IDC_KEEP_IN_TRAY, OnKeepInTray},
    {IDC_REMIND_CONGREGATION, OnRemindCongregation},
    {IDC_TODAY_SHOW_FURTHER, OnShowFurther},
    {IDCANCEL, OnPageCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK TodayPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}

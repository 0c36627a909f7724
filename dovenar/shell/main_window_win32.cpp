#include "dovenar/shell/main_window_win32.h"

#include <commctrl.h>

#include "common/dispatch_win32.h"
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "dovenar/calendar/calendar_ink_win32.h"
#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/reminders_win32.h"
#include "dovenar/shell/shell_state_win32.h"

const char kMainWindowTemplate[] = "IDD_PT";

struct TabPage {
    const char* caption;
    const char* icon;          // 16x16 icon resource, its image in the tab
    const char* pageTemplate;  // child dialog template resource
    DLGPROC procedure;
    // Made once and kept, hidden while another tab is shown: a page whose making costs
    // more than its keeping (Wine makes the options page's many controls slowly).
    bool kept;
};

static const TabPage kTabPages[] = {
    {N_("Praying times calculation"), "IDI_TAB_CALCULATE", "IDD_PT_OPTIONS", OptionsPageProc, true},
    {N_("Praying times view"), "IDI_TAB_TEXT", "IDD_PT_TEXT", TextPageProc, false},
    {N_("Hijri / Gregorian calendar"), "IDI_TAB_CALENDAR", "IDD_PT_CALENDAR", CalendarPageProc, false},
    {N_("Praying animation"), "IDI_TAB_ANIMATION", "IDD_PT_ANIMATION", AnimationPageProc, false},
    {N_("Author"), "IDI_TAB_AUTHOR", "IDD_PT_AUTHOR", AuthorPageProc, false},
    {N_("Today"), "IDI_TAB_TODAY", "IDD_PT_TODAY", TodayPageProc, false},   // after the five, which keep their places
};
static const int kTabCount = sizeof kTabPages / sizeof kTabPages[0];

static const int kTabIconSide = 16;      // pixels
static const int kImageListInitial = 4;  // images the list has room for at first
static const int kImageListGrowth = 0;
static const int kTabItemSize = 24;      // TCM_SETITEMSIZE, both parameters
// Room beside each tab's icon and caption: less than the control's own 6 pixels, so that
// the six tabs fit the window's width in one row.
static const int kTabPaddingX = 3;
static const int kTabPaddingY = 3;

// GetVersion: the top bit is set outside the NT family; the low byte is the major version.
static const DWORD kVersionNotNT = 0x80000000u;
static const int kNT4MajorVersion = 4;

static HWND TabControl;
static HWND KeptPages[kTabCount];   // a kept page once made, by tab

static bool IsKeptPage(HWND page)
{
    for (HWND kept : KeptPages)
        if (kept != nullptr && kept == page) return true;
    return false;
}

// The page under the tab now: a kept page hidden (the focus, when in it, goes to the tab
// control, as it does from a destroyed page), any other destroyed.
static void PutAwayCurrentPage()
{
    if (!CurrentPage) return;
    if (IsKeptPage(CurrentPage)) {
        HWND focus = GetFocus();
        if (focus == CurrentPage || IsChild(CurrentPage, focus)) SetFocus(TabControl);
        ShowWindow(CurrentPage, SW_HIDE);
    } else {
        DestroyWindow(CurrentPage);
    }
    CurrentPage = nullptr;
}

// The pages' boxes of numbers, which read left to right also in a mirrored window.
static const int kNumberBoxes[] = {IDC_LATITUDE, IDC_LONGITUDE, IDC_TIME_ZONE, IDC_CALENDAR_YEAR, IDC_REMIND_MINUTES,
                                   IDC_ANIMATION_DELAY, IDC_ZONE, IDC_LANGUAGE};

void ShowSelectedPage()
{
    int index = static_cast<int>(SendMessageA(TabControl, TCM_GETCURSEL, 0, 0));
    PutAwayCurrentPage();
    if (index < 0 || index >= kTabCount) return;
    if (KeptPages[index] != nullptr) {
        // Brought up to date, shown, and the focus in its first control, as a page just
        // made has it.
        CurrentPage = KeptPages[index];
        SendMessageA(CurrentPage, kPageShownAgainMessage, 0, 0);
        ShowWindow(CurrentPage, SW_SHOW);
        HWND first = GetNextDlgTabItem(CurrentPage, nullptr, FALSE);
        if (first) SetFocus(first);
        return;
    }
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HRSRC resource = FindResourceA(instance, kTabPages[index].pageTemplate, reinterpret_cast<LPCSTR>(RT_DIALOG));
    HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    const void* pageTemplate = loaded ? LockResource(loaded) : nullptr;
    if (!pageTemplate) return;  // the area stays empty, silently
    // Wide, so that its boxes hold any script; its texts in the user's language.
    CurrentPage = CreateDialogIndirectParamW(instance, static_cast<LPCDLGTEMPLATEW>(pageTemplate),
                                             TabControl, kTabPages[index].procedure, 0);
    if (CurrentPage) TranslateWindowTexts(CurrentPage);
    if (CurrentPage) ShowLeftToRight(CurrentPage, kNumberBoxes, sizeof kNumberBoxes / sizeof kNumberBoxes[0]);
    if (kTabPages[index].kept) KeptPages[index] = CurrentPage;
}

// The tabs' icons, made once: a tab control made anew for another language takes them too.
static HIMAGELIST TabImages;

static void MakeTabImages(HINSTANCE instance)
{
    TabImages = ImageList_Create(kTabIconSide, kTabIconSide, ILC_MASK | ILC_COLOR4, kImageListInitial,
                                 kImageListGrowth);
    for (const TabPage& page : kTabPages) {
        // LoadImage at 16x16 takes the small image itself, and its icon is ours to destroy.
        HICON icon = static_cast<HICON>(LoadImageA(instance, page.icon, IMAGE_ICON, kTabIconSide, kTabIconSide, 0));
        ImageList_ReplaceIcon(TabImages, -1, icon);
        DestroyIcon(icon);
    }
}

static void FillTabs()
{
    SendMessageA(TabControl, TCM_SETITEMSIZE, kTabItemSize, kTabItemSize);
    SendMessageA(TabControl, TCM_SETPADDING, 0, MAKELPARAM(kTabPaddingX, kTabPaddingY));
    SendMessageA(TabControl, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(TabImages));
    // The language's face that has every caption's letters and signs.
    std::vector<wchar_t> captions(1, L'\0');
    for (int i = 0; i < kTabCount; ++i) {
        std::vector<wchar_t> caption = Utf8ToWide(Tr(kTabPages[i].caption));
        captions.insert(captions.end() - 1, caption.begin(), caption.end() - 1);
    }
    HFONT font = LanguageFont() ? LanguageFontForText(LanguageNames()->code, captions.data()) : nullptr;
    if (font) SendMessageW(TabControl, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (int i = 0; i < kTabCount; ++i) {
        std::vector<wchar_t> caption = Utf8ToWide(Tr(kTabPages[i].caption));
        TCITEMW item;
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = const_cast<wchar_t*>(caption.data());
        item.iImage = i;
        SendMessageW(TabControl, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
}

static LRESULT OnInitDialog(HWND window, WPARAM, LPARAM)
{
    MainWindow = window;
    TabControl = GetDlgItem(window, IDC_TAB);
    LoadSettings();
    DWORD version = GetVersion();
    IsWindowsNT4 = !(version & kVersionNotNT) && LOBYTE(LOWORD(version)) == kNT4MajorVersion;
    MakeCalendarDrawingObjects();
    MakeTabImages(GetModuleHandleA(nullptr));
    FillTabs();
    SendMessageA(TabControl, TCM_SETCURSEL, 0, 0);
    ShowSelectedPage();
    StartReminders(window);
    return 1;
}

// ---- Another language chosen ---------------------------------------------------------

static const int kOptionsTabIndex = 0;

// The window's own layout, mirrored for a right-to-left language or not; its frame and
// its drawing surface (the class keeps one) follow.
static void MirrorMainWindow(HWND window, bool rightToLeft)
{
    LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    LONG wanted = rightToLeft ? (exStyle | WS_EX_LAYOUTRTL) : (exStyle & ~WS_EX_LAYOUTRTL);
    if (wanted == exStyle) return;
    SetWindowLongW(window, GWL_EXSTYLE, wanted);
    HDC own = GetDC(window);
    SetLayout(own, rightToLeft ? LAYOUT_RTL : 0);
    ReleaseDC(window, own);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A tab control made anew at the old one's place, with its styles: a control takes its
// direction from its parent when it is made, so only a new one is mirrored (or not).
static void RemakeTabControl(HWND window, bool rightToLeft)
{
    RECT place = PlaceInParent(TabControl, window);
    LONG style = GetWindowLongW(TabControl, GWL_STYLE);
    LONG exStyle = GetWindowLongW(TabControl, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL;
    DestroyWindow(TabControl);
    MirrorMainWindow(window, rightToLeft);
    TabControl = CreateWindowExW(exStyle, WC_TABCONTROLW, L"", style, place.left, place.top, place.right - place.left,
                                 place.bottom - place.top, window, reinterpret_cast<HMENU>(IDC_TAB),
                                 GetModuleHandleA(nullptr), nullptr);
    // The template's font, as the dialog manager gave it to the first one.
    SendMessageW(TabControl, WM_SETFONT, SendMessageW(window, WM_GETFONT, 0, 0), FALSE);
}

// The windows in the language now chosen (the settings' language, "" for Windows'): the
// pages made again from their templates, the tabs' captions anew, the window mirrored or
// not. The tab shown stays, and what was typed on the options page and not used yet is
// put back into its new page.
static LRESULT OnLanguageChosen(HWND window, WPARAM, LPARAM)
{
    int shown = static_cast<int>(SendMessageA(TabControl, TCM_GETCURSEL, 0, 0));
    HWND options = KeptPages[kOptionsTabIndex];
    if (options) KeepOptionsPageTyping(options);
    PutAwayCurrentPage();
    for (HWND& kept : KeptPages) {
        if (kept) DestroyWindow(kept);
        kept = nullptr;
    }
    StartUserLanguage(CurrentSettingsBlock.language, CurrentSettingsBlock.westernDigits);
    RemakeTabControl(window, LanguageNames()->rightToLeft);
    FillTabs();
    SendMessageA(TabControl, TCM_SETCURSEL, shown, 0);
    ShowSelectedPage();
    if (options && shown == kOptionsTabIndex && CurrentPage) PutBackOptionsPageTyping(CurrentPage);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return 0;
}

static LRESULT OnNotify(HWND, WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == static_cast<UINT>(TCN_SELCHANGE)) ShowSelectedPage();
    return 0;
}

// Closing ends the program, or, when the user asked for it, only hides the window while
// the reminders go on in the notification area ("Exit" in the icon's menu ends it).
static LRESULT CloseMainWindow(HWND window)
{
    SaveSettingsAtClose(window);
    if (CurrentSettingsBlock.keepRunningInTray && !ExitRequested) {
        ShowWindow(window, SW_HIDE);
        return 0;
    }
    StopReminders(window);
    EndDialog(window, IDOK);
    return 0;
}

static LRESULT OnTimer(HWND window, WPARAM wParam, LPARAM)
{
    if (wParam == kReminderTimer) LookAtTheClock(window);
    return 0;
}

// The wall clock was changed, or the computer woke up: look again at once.
static LRESULT OnTimeChange(HWND window, WPARAM, LPARAM)
{
    LookAtTheClock(window);
    return 0;
}

static LRESULT OnPowerBroadcast(HWND window, WPARAM wParam, LPARAM)
{
    if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) LookAtTheClock(window);
    return TRUE;
}

// The pages have one size: the window is never maximised, whatever asks for it (a
// shortcut set to start maximised, the system menu, a double click on the caption).
static LRESULT OnSysCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    if ((wParam & 0xFFF0) == SC_MAXIMIZE) return 0;
    return DefDlgProcA(window, WM_SYSCOMMAND, wParam, lParam);
}

static LRESULT OnShowWindowState(HWND window, WPARAM wParam, LPARAM)
{
    if (wParam == SIZE_MAXIMIZED) ShowWindow(window, SW_RESTORE);
    return 0;
}

// Windows is ending the session: the settings are saved while there is time (without a
// message box, which would hold the session up), and once more when it ends for good,
// for a change made in between. The process may be ended at any moment after.
static LRESULT OnQueryEndSession(HWND, WPARAM, LPARAM)
{
    SaveSettings();
    return TRUE;
}

static LRESULT OnEndSession(HWND window, WPARAM ending, LPARAM)
{
    if (!ending) return 0;
    SaveSettings();
    StopReminders(window);
    return 0;
}

static LRESULT OnClose(HWND window, WPARAM, LPARAM) { return CloseMainWindow(window); }
static LRESULT OnCancel(HWND window, WORD, HWND) { return CloseMainWindow(window); }  // Esc

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_NOTIFY, OnNotify},
    {WM_CLOSE, OnClose},
    {WM_TIMER, OnTimer},
    {WM_TIMECHANGE, OnTimeChange},
    {WM_POWERBROADCAST, OnPowerBroadcast},
    {WM_QUERYENDSESSION, OnQueryEndSession},
    {WM_ENDSESSION, OnEndSession},
    {kTrayMessage, OnTrayMessage},
    {WM_SYSCOMMAND, OnSysCommand},
    {WM_SIZE, OnShowWindowState},
    {kLanguageChosenMessage, OnLanguageChosen},
};
static const CommandHandler kCommands[] = {
    {IDCANCEL, OnCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

// The window is a dialog of a class of its own, so the default procedure for what the
// tables leave is the dialog manager's: it keeps the keyboard focus on the page's
// control when the window is activated again, where DefWindowProc would leave it on
// the window itself.
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result;
    if (DispatchByTables(kTables, window, message, wParam, lParam, &result)) return result;
    return DefDlgProcA(window, message, wParam, lParam);
}

// The dialog procedure that DefDlgProc consults: the class procedure above has already
// handled everything of ours, so it handles nothing (and cannot loop back into it).
INT_PTR CALLBACK MainDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

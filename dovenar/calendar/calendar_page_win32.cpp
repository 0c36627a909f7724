// The Hijri / Gregorian calendar page: the twelve months of a Hijri or Gregorian year
// (today's, until the user picks another) as small grids. The grids are laid out by the portable calendar layout; this
// file only draws those lists with GDI and answers the page's messages.
#include "dovenar/calendar/calendar_ink_win32.h"
#include "dovenar/calendar/calendar_layout.h"
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/shell_state_win32.h"

#include <cstdio>
#include <cstring>
#include <vector>

// Which calendar is shown; outlives the page, so a later visit shows the last choice.
int CalendarMode = kCalendarHijri;

// The year shown in each calendar, 0 for today's; outlives the page as the mode does.
static int ShownYears[2];

// Today as it was when the page was created; nothing updates it while the page is open.
static CalendarToday Today;
static char HijriYearText[16];
static char GregorianYearText[16];

// The small type of the other calendar's day numbers, made on first use and left to the
// system at exit as the shared drawing objects are.
static HFONT OtherDayFont;
static const COLORREF kOtherDayColour = RGB(0, 0, 160);

static int ShownYear()
{
    return ShownYears[CalendarMode] != 0 ? ShownYears[CalendarMode] : CalendarTodayYear(Today, CalendarMode);
}

static const int kMonths = 12;

// The grids' letters and digits: "Small Fonts" has Latin letters and Western digits only;
// a language written in another script takes its own face at the same height. Made on
// first use, as the other calendar's type is.
static HFONT ScriptDayFont, ScriptOtherDayFont;
static bool ScriptFontsMade;

static HFONT GridTextFont(const GridText& text)
{
    if (!ScriptFontsMade) {
        ScriptFontsMade = true;
        ScriptDayFont = MakeLanguageFontOfHeight(LanguageCode(), kDayNumberFontHeight);
        ScriptOtherDayFont = MakeLanguageFontOfHeight(LanguageCode(), kOtherDayFontHeight);
    }
    if (text.small) return ScriptOtherDayFont != NULL ? ScriptOtherDayFont : OtherDayFont != NULL ? OtherDayFont : SmallFont;
    return ScriptDayFont != NULL ? ScriptDayFont : SmallFont;
}

// A segment from (x, y) to (x + dx, y + dy) in a solid pen of its own.
static void DrawLine(HDC dc, int x, int y, int dx, int dy, COLORREF colour, int width)
{
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    if (pen == NULL) return;
    SetROP2(dc, R2_COPYPEN);
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, x, y, NULL);
    LineTo(dc, x + dx, y + dy);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

static HBRUSH InkBrush(GridInk ink)
{
    switch (ink) {
    case kInkTodayHeader: return MauveBrush;
    case kInkHeader: return GreenBrush;
    default: return LightBrush;
    }
}

static COLORREF InkColour(GridInk ink)
{
    switch (ink) {
    case kInkLine: return MenuColor;
    case kInkWeekdayLetter: return HighlightColor;
    case kInkToday: return RedColor;
    case kInkOtherDay: return kOtherDayColour;
    default: return DarkShadowColor;
    }
}

// Draws month m into its grid control; with no device context, gets one of its own.
static void DrawMonthGrid(HWND control, HDC dc, int month)
{
    HDC own = NULL;
    if (dc == NULL) {
        dc = own = GetDC(control);
        if (dc == NULL) return;
    }
    RECT client;
    GetClientRect(control, &client);
    CalendarMonthFigures figures = CalendarMonthOfYear(Today, CalendarMode, ShownYear(), month);
    MonthGridLayout layout;
    if (CurrentSettingsBlock.calendarShowsOtherDay) {
        int otherDays[31];
        CalendarOtherDays(Today, CalendarMode, ShownYear(), month, otherDays);
        LayoutMonthGridWithOtherDays(client.right, client.bottom, figures.length, figures.firstWeekday,
                                     figures.todayDay, otherDays, &layout);
        if (OtherDayFont == NULL)
            OtherDayFont = CreateShellFont(FW_NORMAL, 0, kOtherDayFontHeight, DEFAULT_CHARSET, "Small Fonts");
    } else {
        LayoutMonthGrid(client.right, client.bottom, figures.length, figures.firstWeekday,
                        figures.todayDay, &layout);
    }

    for (const GridFill& fill : layout.fills) {
        RECT rect = {fill.left, fill.top, fill.right, fill.bottom};
        FillRect(dc, &rect, InkBrush(fill.ink));
    }
    for (const GridLine& line : layout.lines)
        DrawLine(dc, line.x, line.y, line.dx, line.dy, InkColour(line.ink), line.width);

    HGDIOBJ previousFont = SelectObject(dc, SmallFont);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < layout.textCount; ++i) {
        const GridText& text = layout.texts[i];
        SetTextColor(dc, InkColour(text.ink));
        SelectObject(dc, GridTextFont(text));
        std::vector<wchar_t> wide = Utf8ToWide(text.text);   // the language's letters and digits
        TextOutW(dc, text.x, text.y, wide.data(), (int)wide.size() - 1);
    }
    SelectObject(dc, previousFont);
    if (own != NULL) ReleaseDC(control, own);
}

static void SetMonthTitles(HWND page)
{
    for (int m = 1; m <= kMonths; ++m)
        SetItemTextUtf8(page, IDC_CALENDAR_TITLE1 + m - 1, CalendarMonthTitle(CalendarMode, m));   // CLDR, UTF-8
}

// While the page itself sets the year box, its change notice is not the user's typing.
static bool SettingYearBox;

static void ShowYearBox(HWND page)
{
    char text[16] = "";
    if (ShownYear() != 0) std::snprintf(text, sizeof text, "%d", ShownYear());  // 0: outside the table
    SettingYearBox = true;
    SetDlgItemTextA(page, IDC_CALENDAR_YEAR, text);
    SettingYearBox = false;
}

// Shows the mode's button, titles and both years; with redraw, draws all twelve grids now.
static void RefreshCalendarPage(HWND page, bool redraw)
{
    // Checking one button of the pair unchecks the other, also when the mode was not
    // set by a click.
    CheckRadioButton(page, IDC_CALENDAR_GREGORIAN, IDC_CALENDAR_HIJRI,
                     IDC_CALENDAR_GREGORIAN + CalendarMode);
    SetMonthTitles(page);
    FormatShownYearTexts(Today, CalendarMode, ShownYear(), GregorianYearText, HijriYearText, sizeof HijriYearText);
    SetDlgItemTextA(page, IDC_CALENDAR_HIJRI_YEAR, HijriYearText);
    SetDlgItemTextA(page, IDC_CALENDAR_GREGORIAN_YEAR, GregorianYearText);
    ShowYearBox(page);
    if (!redraw) return;
    for (int m = 1; m <= kMonths; ++m) DrawMonthGrid(GetDlgItem(page, IDC_CALENDAR_GRID1 + m - 1), NULL, m);
}

// Today again, with the Hijri date adjustment in force.
static void ReadToday()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    ComputeAdjustedCalendarToday(now.wYear, now.wMonth, now.wDay, now.wDayOfWeek,
                                 CurrentSettingsBlock.hijriAdjustDays, &Today);
}

static const char* const kAdjustmentTexts[] = {N_("-2 days"), N_("-1 day"), N_("none"), N_("+1 day"), N_("+2 days")};
static const int kAdjustmentChoices = 5;
static const int kNoAdjustmentChoice = 2;   // the choice of 0 days

static void FillAdjustmentBox(HWND page)
{
    HWND box = GetDlgItem(page, IDC_CALENDAR_HIJRI_ADJUST);
    for (int i = 0; i < kAdjustmentChoices; ++i) AddComboTextUtf8(box, Tr(kAdjustmentTexts[i]));
    SendMessageA(box, CB_SETCURSEL, CurrentSettingsBlock.hijriAdjustDays + kNoAdjustmentChoice, 0);
}

static LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    ReadToday();
    SendDlgItemMessageA(page, IDC_CALENDAR_YEAR, EM_LIMITTEXT, 4, 0);
    CheckDlgButton(page, IDC_CALENDAR_OTHER_DAYS,
                   CurrentSettingsBlock.calendarShowsOtherDay ? BST_CHECKED : BST_UNCHECKED);
    FillAdjustmentBox(page);
    RefreshCalendarPage(page, false);
    return TRUE;
}

static LRESULT OnDrawItem(HWND, WPARAM, LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = (const DRAWITEMSTRUCT*)lParam;
    int month = (int)item->CtlID - IDC_CALENDAR_GRID1 + 1;
    if (month >= 1 && month <= kMonths) DrawMonthGrid(item->hwndItem, item->hDC, month);
    return TRUE;
}

static LRESULT OnGregorian(HWND page, WORD, HWND)
{
    CalendarMode = kCalendarGregorian;
    RefreshCalendarPage(page, true);
    return TRUE;
}

static LRESULT OnHijri(HWND page, WORD, HWND)
{
    CalendarMode = kCalendarHijri;
    RefreshCalendarPage(page, true);
    return TRUE;
}

static void ShowYear(HWND page, int year)
{
    ShownYears[CalendarMode] = year == CalendarTodayYear(Today, CalendarMode) ? 0 : year;
    RefreshCalendarPage(page, true);
}

static LRESULT OnPreviousYear(HWND page, WORD, HWND)
{
    ShowYear(page, StepCalendarYear(CalendarMode, ShownYear(), -1));
    return TRUE;
}

static LRESULT OnNextYear(HWND page, WORD, HWND)
{
    ShowYear(page, StepCalendarYear(CalendarMode, ShownYear(), +1));
    return TRUE;
}

static LRESULT OnThisYear(HWND page, WORD, HWND)
{
    ShownYears[CalendarMode] = 0;
    RefreshCalendarPage(page, true);
    return TRUE;
}

// A typed year is shown as soon as it is one the page can show; the digits on the way
// to it (a "1" before "1447") change nothing.
static LRESULT OnYearTyped(HWND page, WORD notifyCode, HWND box)
{
    if (notifyCode != EN_CHANGE || SettingYearBox) return TRUE;
    char text[16];
    GetWindowTextA(box, text, sizeof text);
    int year;
    if (!ParseCalendarYear(CalendarMode, text, &year) || year == ShownYear()) return TRUE;
    ShownYears[CalendarMode] = year == CalendarTodayYear(Today, CalendarMode) ? 0 : year;
    FormatShownYearTexts(Today, CalendarMode, ShownYear(), GregorianYearText, HijriYearText, sizeof HijriYearText);
    SetDlgItemTextA(page, IDC_CALENDAR_HIJRI_YEAR, HijriYearText);
    SetDlgItemTextA(page, IDC_CALENDAR_GREGORIAN_YEAR, GregorianYearText);
    for (int m = 1; m <= kMonths; ++m) DrawMonthGrid(GetDlgItem(page, IDC_CALENDAR_GRID1 + m - 1), NULL, m);
    return TRUE;
}

static LRESULT OnOtherDays(HWND page, WORD, HWND)
{
    CurrentSettingsBlock.calendarShowsOtherDay = IsDlgButtonChecked(page, IDC_CALENDAR_OTHER_DAYS) == BST_CHECKED;
    RefreshCalendarPage(page, true);
    return TRUE;
}

static LRESULT OnAdjustment(HWND page, WORD notifyCode, HWND box)
{
    if (notifyCode != CBN_SELENDOK && notifyCode != CBN_SELCHANGE) return TRUE;
    LRESULT choice = SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (choice < 0 || choice >= kAdjustmentChoices) return TRUE;
    CurrentSettingsBlock.hijriAdjustDays = (int)choice - kNoAdjustmentChoice;
    // Today's Hijri date moves with the adjustment, and so may today's Hijri year.
    ShownYears[kCalendarHijri] = 0;
    ReadToday();
    RefreshCalendarPage(page, true);
    return TRUE;
}

static LRESULT OnCancel(HWND page, WORD, HWND)
{
    CalendarMode = IsDlgButtonChecked(page, IDC_CALENDAR_HIJRI) == BST_CHECKED ? kCalendarHijri
                                                                              : kCalendarGregorian;
    return TRUE;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_DRAWITEM, OnDrawItem},
    {WM_CLOSE, OnPageClose},
};
static const CommandHandler kCommands[] = {
    {IDC_CALENDAR_GREGORIAN, OnGregorian},
    {IDC_CALENDAR_HIJRI, OnHijri},
    {IDC_CALENDAR_PREVIOUS_YEAR, OnPreviousYear},
    {IDC_CALENDAR_NEXT_YEAR, OnNextYear},
    {IDC_CALENDAR_THIS_YEAR, OnThisYear},
    {IDC_CALENDAR_YEAR, OnYearTyped},
    {IDC_CALENDAR_OTHER_DAYS, OnOtherDays},
    {IDC_CALENDAR_HIJRI_ADJUST, OnAdjustment},
    {IDCANCEL, OnCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

INT_PTR CALLBACK CalendarPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}

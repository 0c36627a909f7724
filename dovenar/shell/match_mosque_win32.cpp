#include "dovenar/shell/match_mosque_win32.h"

#include "common/dispatch_win32.h"
#include "common/messages.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "common/ui_text_win32.h"
#include "dovenar/report/mosque_timetable.h"
#include "dovenar/resources/resource.h"
#include "dovenar/shell/convention_settings.h"
#include "dovenar/shell/shell_state_win32.h"

#include <cstdio>
#include <string>
#include <vector>

static const wchar_t kMatchDialog[] = L"IDD_PT_MATCH";

// What the open dialog works on (it is modal: one at a time).
struct MatchState {
    HWND page;
    double latitude, longitude;
    TimesClock clock;
    bool found;
    ConventionChoice choice;
};
static MatchState Match;

static std::string BoxText(HWND dialog, int id)
{
    HWND box = GetDlgItem(dialog, id);
    int length = GetWindowTextLengthA(box);
    std::string text(length + 1, '\0');
    GetWindowTextA(box, &text[0], length + 1);
    text.resize(length);
    return text;
}

// An edit box shows lines parted by CR LF.
static std::string WithCarriageReturns(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

static LRESULT OnFit(HWND dialog, WORD, HWND)
{
    std::vector<FitDay> days;
    std::string error;
    if (!ReadMosqueTimetable(BoxText(dialog, IDC_MATCH_TIMES), Match.clock, &days, &error)) {
        std::vector<char> message(error.size() + 512);
        std::snprintf(message.data(), message.size(), Tr("The timetable %s."), error.c_str());
        ShowMessageUtf8(dialog, message.data(), ProductName, MB_OK | MB_ICONERROR);
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_MATCH_TIMES)), TRUE);
        return 1;
    }
    FitResult result;
    std::vector<int> differences(days.size() * kMinuteTimes);
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    FitConvention(Match.latitude, Match.longitude, days.data(), (int)days.size(), &result, differences.data());
    SetCursor(previous);
    Match.found = true;
    Match.choice = result.choice;
    SetItemTextUtf8(dialog, IDC_MATCH_RESULT, WithCarriageReturns(FitReportText(days, result, differences)).c_str());
    EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
    return 1;
}

static LRESULT OnUse(HWND dialog, WORD, HWND)
{
    if (!Match.found) return 1;
    StoreConventionChoice(Match.choice, &CurrentSettingsBlock);
    SendDlgItemMessageA(Match.page, IDC_METHOD, CB_SETCURSEL, Match.choice.convention - kConventions, 0);
    SendDlgItemMessageA(Match.page, IDC_ASR_SCHOOL, CB_SETCURSEL, Match.choice.asrSchool, 0);
    EndDialog(dialog, IDOK);
    return 1;
}

static LRESULT OnInit(HWND dialog, WPARAM, LPARAM)
{
    TranslateWindowTexts(dialog);
    SendDlgItemMessageA(dialog, IDC_MATCH_TIMES, EM_LIMITTEXT, 0, 0);   // as much as the system allows
    // The differences stand in columns, in a fixed pitch unless the language's letters
    // need a face of their own.
    if (!LanguageFont())
        SendDlgItemMessageA(dialog, IDC_MATCH_RESULT, WM_SETFONT, (WPARAM)GetStockObject(ANSI_FIXED_FONT), FALSE);
    return 1;
}

static const MessageHandler kMatchMessages[] = {
    {WM_INITDIALOG, OnInit},
    {WM_CLOSE, OnModalDialogClose},
};
static const CommandHandler kMatchCommands[] = {
    {IDC_MATCH_FIT, OnFit},
    {IDOK, OnUse},
    {IDCANCEL, OnModalDialogCancel},
};
static const DispatchTables kMatchTables = MakeDispatchTables(kMatchMessages, kMatchCommands);

static INT_PTR CALLBACK MatchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchModalDialogMessage(kMatchTables, dialog, message, wParam, lParam);
}

void OpenMatchMosqueDialog(HWND page, double latitude, double longitude, const TimesClock& clock)
{
    Match.page = page;
    Match.latitude = latitude;
    Match.longitude = longitude;
    Match.clock = clock;
    Match.found = false;
    LanguageDialogBox(kMatchDialog, page, MatchDialogProc);
}

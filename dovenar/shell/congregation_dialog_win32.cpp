// "Congregation...": the congregation rules of the five prayers, their rounding, the
// Friday prayers and the mosque's lines on the printed timetable, read from and kept in
// the settings block (iqamah_settings.h).
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/congregation_dialog_win32.h"

#include "dovenar/resources/resource.h"
#include "dovenar/shell/iqamah_settings.h"
#include "common/dispatch_win32.h"
#include "common/messages.h"
#include "common/ui_text_win32.h"
#include "dovenar/shell/shell_state_win32.h"

#include <cstdio>

static const wchar_t kCongregationDialog[] = L"IDD_PT_CONGREGATION";
static const int kBoxTextSize = kLongestRuleBox + 8;
static const char* const kBoxNames[kCongregationBoxes + 2] = {N_("Fajr"), N_("Dhuhr"), N_("Asr"), N_("Maghrib"),
                                                              N_("Isha"), N_("Round"), N_("Friday prayers")};
static const char kRuleHelp[] = N_("type +MINUTES (0 to 180), HH:MM, HH:MM/MINUTES or a time per month as "
                                   "13:30@1-3,13:00@4-12, or leave it empty.");
static const char kRoundHelp[] = N_("type 1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30 or 60 minutes, or leave it empty.");
static const char kJumuahHelp[] = N_("type up to three times HH:MM separated by commas, or leave it empty.");

// The mosque's lines: their boxes and their fields in the settings block.
static const int kMosqueBoxes[3] = {IDC_MOSQUE_NAME, IDC_MOSQUE_ADDRESS, IDC_MOSQUE_NOTES};
static char* MosqueField(int line, std::size_t* size)
{
    char* const fields[3] = {CurrentSettingsBlock.mosqueName, CurrentSettingsBlock.mosqueAddress,
                             CurrentSettingsBlock.mosqueNotes};
    const std::size_t sizes[3] = {kMosqueNameSize, kMosqueAddressSize, kMosqueNotesSize};
    *size = sizes[line];
    return fields[line];
}
static const int kLongestMosqueLine = 200;   // characters; the field's bytes cut it further

// The kept text is UTF-8; one written by hand in another form is read as Windows-1252.
static void ShowMosqueLines(HWND dialog)
{
    for (int i = 0; i < 3; ++i) {
        std::size_t size;
        const char* kept = MosqueField(i, &size);
        wchar_t wide[kLongestMosqueLine + 1];
        if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, kept, -1, wide, kLongestMosqueLine + 1) == 0 &&
            MultiByteToWideChar(1252, 0, kept, -1, wide, kLongestMosqueLine + 1) == 0)
            wide[0] = L'\0';
        SetDlgItemTextW(dialog, kMosqueBoxes[i], wide);
        SendDlgItemMessageW(dialog, kMosqueBoxes[i], EM_LIMITTEXT, size - 1, 0);
    }
}

static void KeepMosqueLines(HWND dialog)
{
    for (int i = 0; i < 3; ++i) {
        wchar_t wide[kLongestMosqueLine + 1];
        char typed[kLongestMosqueLine * 3 + 1];
        GetDlgItemTextW(dialog, kMosqueBoxes[i], wide, kLongestMosqueLine + 1);
        if (WideCharToMultiByte(CP_UTF8, 0, wide, -1, typed, sizeof typed, nullptr, nullptr) == 0) typed[0] = '\0';
        std::size_t size;
        char* field = MosqueField(i, &size);
        KeepMosqueLine(typed, field, size);
    }
}

static int BoxId(int box)
{
    if (box == kRoundBox) return IDC_IQAMAH_ROUND;
    if (box == kJumuahBox) return IDC_JUMUAH_TIMES;
    return IDC_IQAMAH_FIRST + box;
}

// The rules are plain ASCII; a box's text in the wide form, anything beyond ASCII kept
// as a character the rules refuse.
static void SetBoxText(HWND dialog, int box, const char* text)
{
    wchar_t wide[kBoxTextSize];
    int i = 0;
    for (; text[i] && i < kBoxTextSize - 1; ++i) wide[i] = (wchar_t)(unsigned char)text[i];
    wide[i] = L'\0';
    SetDlgItemTextW(dialog, BoxId(box), wide);
}

static void GetBoxText(HWND dialog, int box, char* text)
{
    wchar_t wide[kBoxTextSize];
    GetDlgItemTextW(dialog, BoxId(box), wide, kBoxTextSize);
    int i = 0;
    for (; wide[i] && i < kBoxTextSize - 1; ++i) text[i] = wide[i] < 0x80 ? (char)wide[i] : '?';
    text[i] = '\0';
}

static LRESULT OnInit(HWND dialog, WPARAM, LPARAM)
{
    TranslateWindowTexts(dialog);
    IqamahRules rules;
    IqamahRulesFromSettings(CurrentSettingsBlock, &rules);
    char text[kBoxTextSize];
    for (int i = 0; i < kCongregationBoxes; ++i) {
        FormatIqamahRuleText(rules.prayers[kCongregationBoxSlots[i]], text, sizeof text);
        SetBoxText(dialog, i, text);
    }
    if (rules.roundMinutes > 1) std::snprintf(text, sizeof text, "%d", rules.roundMinutes);
    else text[0] = '\0';
    SetBoxText(dialog, kRoundBox, text);
    FormatJumuahTimes(rules, text, sizeof text);
    SetBoxText(dialog, kJumuahBox, text);
    for (int i = 0; i < kCongregationBoxes + 2; ++i)
        SendDlgItemMessageW(dialog, BoxId(i), EM_LIMITTEXT, i < kCongregationBoxes ? kLongestRuleBox : 20, 0);
    ShowMosqueLines(dialog);
    int times[kCongregationBoxes + 2];   // the time rules, the rounding and the Jumu'ah times
    for (int i = 0; i < kCongregationBoxes + 2; ++i) times[i] = BoxId(i);
    ShowLeftToRight(dialog, times, kCongregationBoxes + 2);
    return TRUE;
}

static LRESULT OnOk(HWND dialog, WORD, HWND)
{
    char texts[kCongregationBoxes + 2][kBoxTextSize];
    for (int i = 0; i < kCongregationBoxes + 2; ++i) GetBoxText(dialog, i, texts[i]);
    const char* rules[kCongregationBoxes];
    for (int i = 0; i < kCongregationBoxes; ++i) rules[i] = texts[i];
    IqamahRules read;
    int bad = 0;
    if (!IqamahRulesFromBoxes(rules, texts[kRoundBox], texts[kJumuahBox], &read, &bad) ||
        !IqamahRulesToSettings(read, &CurrentSettingsBlock)) {
        char message[600];
        const char* help = bad == kRoundBox ? kRoundHelp : bad == kJumuahBox ? kJumuahHelp : kRuleHelp;
        std::snprintf(message, sizeof message, "%s: %s", Tr(kBoxNames[bad]), Tr(help));
        ShowMessageUtf8(dialog, message, ProductName, MB_OK | MB_ICONERROR);
        SendMessageW(dialog, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dialog, BoxId(bad)), TRUE);
        return 1;
    }
    KeepMosqueLines(dialog);
    EndDialog(dialog, IDOK);
    return 1;
}

static const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInit},
    {WM_CLOSE, OnModalDialogClose},
};
static const CommandHandler kCommands[] = {
    {IDOK, OnOk},
    {IDCANCEL, OnModalDialogCancel},
};
static const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

static INT_PTR CALLBACK CongregationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchModalDialogMessage(kTables, dialog, message, wParam, lParam);
}

LRESULT OnCongregation(HWND page, WORD, HWND)
{
    LanguageDialogBox(kCongregationDialog, page, CongregationDialogProc);
    return 1;
}
